# QOR's releases, read from packaging/changelog.in: a Debian changelog, newest first, the one place
# its history is written. Its newest entry must be this project(VERSION), so that the version set
# there is the one the program, the package, its changelog, the manual page and the AppStream
# metadata carry; a new version needs its entry first. Sets:
#   QOR_RELEASES_XML    the metainfo's <release> elements, newest first
#   QOR_RELEASE_MONTH   the newest release's month and year ("December 2026"), the manual page's date
set(QOR_CHANGELOG ${CMAKE_CURRENT_LIST_DIR}/changelog.in)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QOR_CHANGELOG})
file(STRINGS ${QOR_CHANGELOG} qor_changelog_lines REGEX "^(qor \\(| -- )")

set(qor_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(qor_month_names January February March April May June July August September October November
    December)
set(QOR_RELEASES_XML "")
set(QOR_RELEASE_MONTH "")
set(qor_versions "")
foreach(line IN LISTS qor_changelog_lines)
    if(line MATCHES "^qor \\(([^)]+)\\)")
        list(APPEND qor_versions ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND qor_months ${CMAKE_MATCH_2} month)
        if(month LESS 0)
            message(FATAL_ERROR "${QOR_CHANGELOG}: no month in \"${line}\"")
        endif()
        list(GET qor_versions -1 version)
        if(NOT QOR_RELEASE_MONTH)
            list(GET qor_month_names ${month} name)
            set(QOR_RELEASE_MONTH "${name} ${year}")
        endif()
        math(EXPR month "${month} + 1")
        string(LENGTH "${month}" digits)
        if(digits EQUAL 1)
            set(month 0${month})
        endif()
        string(LENGTH "${day}" digits)
        if(digits EQUAL 1)
            set(day 0${day})
        endif()
        string(APPEND QOR_RELEASES_XML "    <release version=\"${version}\" date=\"${year}-${month}-${day}\"/>\n")
    endif()
endforeach()

list(LENGTH qor_versions count)
if(count EQUAL 0)
    message(FATAL_ERROR "${QOR_CHANGELOG} has no entry")
endif()
list(GET qor_versions 0 newest)
if(NOT newest STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "project(VERSION) is ${PROJECT_VERSION} but the newest entry of ${QOR_CHANGELOG} "
                        "is ${newest}: write the entry for ${PROJECT_VERSION} there")
endif()
string(STRIP "${QOR_RELEASES_XML}" QOR_RELEASES_XML)
