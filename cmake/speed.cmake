# Build speed, none of which changes what is built: ccache in front of the compiler, lld for
# linking, and where ccache is missing unity builds of the libraries and one precompiled header
# shared by the test programs. Each is used only where its tool is there, so a bare machine still
# builds; -DQOR_FAST_BUILD=OFF turns them all off to compare.
option(QOR_FAST_BUILD "ccache, lld, unity builds and precompiled headers where available" ON)
if(NOT QOR_FAST_BUILD)
    return()
endif()

# ccache, set up for this clone whoever starts the build (./test.sh, a package test's own build,
# a plain cmake --build): paths under the clone's top are hashed relative to it and the working
# directory not at all, so clones at other paths share the entries; the sloppiness is what
# ccache needs to cache compiles that use a precompiled header. Qt Test defines the test's source
# and build folders (QT_TESTCASE_*) as absolute paths for QFINDTESTDATA, which no test here uses:
# left out of the hash, they would otherwise keep every test file from being shared by clones.
if(NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(QOR_CCACHE ccache)
    if(QOR_CCACHE)
        set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
            CCACHE_NOHASHDIR=1 CCACHE_SLOPPINESS=pch_defines,time_macros
            CCACHE_IGNOREOPTIONS=-DQT_TESTCASE_* ${QOR_CCACHE})
    endif()
endif()

# lld relinks a test program about four times as fast as ld.bfd; every test program relinks
# after any change in a library.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld QOR_HAVE_LLD)
if(QOR_HAVE_LLD)
    # through qor_flags every target of ours, and the build's own tools
    target_link_options(qor_linker INTERFACE -fuse-ld=lld)
endif()

# Unity builds of the libraries and one precompiled header for the test programs (see
# tests/CMakeLists.txt) cut a build from nothing by about a third of its CPU time. But what they
# compile names the clone's absolute path (CMake's unity sources include each file by it, a
# precompiled header holds it), so ccache can't share them between clones: with ccache, files
# compiled one by one cost next to nothing in any clone of the same sources, far less than a
# third. So they are the default only where ccache is missing. keystate.cpp stays out of a unity
# source: Xlib's macros (None, KeyPress, Bool...) break the Qt headers that would come after it.
if(QOR_CCACHE OR CMAKE_CXX_COMPILER_LAUNCHER)
    set(unityDefault OFF)
else()
    set(unityDefault ON)
endif()
option(QOR_UNITY_PCH "Unity builds of the libraries and a precompiled header for the tests" ${unityDefault})
if(QOR_UNITY_PCH)
    function(qor_unity_libraries)
        foreach(library qorcurve qorio qorscale qorchart qorform qortools qorapp)
            set_target_properties(${library} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        endforeach()
        set_source_files_properties(${PROJECT_SOURCE_DIR}/form/keystate.cpp DIRECTORY ${PROJECT_SOURCE_DIR}/form
                                    PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endfunction()
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL qor_unity_libraries)
endif()

# Unity builds that ccache shares between clones, for the trees built from nothing and seldom
# rebuilt after a small change: the sanitized one, the package's Release one (test.sh and
# packaging/build-deb.sh turn them on). Each source of a library's batch is included by its path
# from the clone's top, as every header is, so the batch's text is the same in every clone, and
# the Qt headers are parsed once per batch instead of once per file: on a machine whose cache is
# empty, those trees compile in a fraction of the time. build/ keeps a file per object, so that a
# one-line change there recompiles one file. Files that include their own moc output, and
# keystate.cpp (see above), stay apart.
option(QOR_SHARED_UNITY "Unity builds of the libraries, shared by ccache between clones" OFF)
if(QOR_SHARED_UNITY AND NOT QOR_UNITY_PCH)
    function(qor_shared_unity)
        foreach(library qorcurve qorio qorscale qorchart qorform qortools qorapp)
            get_target_property(directory ${library} SOURCE_DIR)
            get_target_property(sources ${library} SOURCES)
            set(lines "")
            set(count 0)
            set(batch 0)
            foreach(source IN LISTS sources)
                cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${directory} NORMALIZE OUTPUT_VARIABLE path)
                cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} generated)
                if(NOT path MATCHES "\\.cpp$" OR generated OR path MATCHES "/keystate\\.cpp$")
                    continue()
                endif()
                file(STRINGS ${path} ownMoc REGEX "#include \".*\\.moc\"")
                if(ownMoc)
                    continue()
                endif()
                cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
                set_source_files_properties(${path} DIRECTORY ${directory} PROPERTIES HEADER_FILE_ONLY ON)
                string(APPEND lines "#include \"${relative}\"\n")
                math(EXPR count "${count} + 1")
                if(count EQUAL 8)
                    qor_write_batch()
                endif()
            endforeach()
            if(count GREATER 0)
                qor_write_batch()
            endif()
        endforeach()
    endfunction()
    # (a macro: it resets the caller's batch)
    macro(qor_write_batch)
        set(unitySource ${PROJECT_BINARY_DIR}/unity/${library}_${batch}.cpp)
        file(CONFIGURE OUTPUT ${unitySource} CONTENT "${lines}")
        target_sources(${library} PRIVATE ${unitySource})
        set(lines "")
        set(count 0)
        math(EXPR batch "${batch} + 1")
    endmacro()
    cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL qor_shared_unity)
endif()
