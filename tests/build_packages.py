#!/usr/bin/env python3
"""The packages a build by hand needs, as README.md and docs/packaging.md list them: the same as
scripts/setup.sh installs to build (but for the tools that only make it faster, which README names
apart), and enough for every package CMakeLists.txt finds. Names each difference."""
import pathlib
import re
import sys

# What each thing CMakeLists.txt finds comes from on Debian (Qt's tools with their components).
FOUND_IN = {
    "Qt6::Core": {"qt6-base-dev", "qt6-base-dev-tools"},
    "Qt6::Gui": {"qt6-base-dev", "libgl-dev"},
    "Qt6::Widgets": {"qt6-base-dev"},
    "Qt6::PrintSupport": {"qt6-base-dev"},
    "Qt6::Test": {"qt6-base-dev"},
    "Qt6::Svg": {"qt6-svg-dev"},
    "Qt6::LinguistTools": {"qt6-tools-dev", "qt6-l10n-tools"},
    "X11": {"libx11-dev", "libxcb1-dev"},
}


def setup_list(text, name):
    """The packages scripts/setup.sh puts in the array `name` (NAME=(...) and NAME+=(...))."""
    packages = []
    for words in re.findall(rf"^{name}\+?=\(([^)]*)\)", text, re.M | re.S):
        packages += re.sub(r"#.*", "", words).split()
    return packages


def listed_after(text, lead):
    """The packages in the first `...` after `lead`, a pattern (a line break inside it is a space)."""
    m = re.search(lead + r"\s*`([^`]*)`", text)
    return m.group(1).split() if m else None


def found_by_cmake(text):
    found = set()
    m = re.search(r"set\(qtComponents ([^)]*)\)", text)
    found |= {"Qt6::" + c for c in m.group(1).split()}
    found |= {"Qt6::" + c for c in re.findall(r"list\(APPEND qtComponents (\w+)\)", text)}
    found |= set(re.findall(r"find_package\((\w+) REQUIRED\)", text))
    return found


def faults(top):
    setup = (top / "scripts/setup.sh").read_text(encoding="utf-8")
    readme = (top / "README.md").read_text(encoding="utf-8")
    packaging = (top / "docs/packaging.md").read_text(encoding="utf-8")
    build = setup_list(setup, "QOR_BUILD_PACKAGES")
    lists = {"README.md": listed_after(readme, "by hand a build needs"),
             "docs/packaging.md": listed_after(packaging, r"A plain build needs these Debian [\w ]+ packages:")}
    m = re.search(r"\(`([^`]*)` make it faster\)", readme)
    faster = m.group(1).split() if m else []
    if not faster:
        yield "README.md: names no tools that make the build faster (`ccache lld` make it faster)"
    needed = [p for p in build if p not in faster]
    for paper, listed in lists.items():
        if listed is None:
            yield f"{paper}: the list of packages a build needs is not where it was"
            continue
        for p in needed:
            if p not in listed:
                yield f"{paper}: leaves out {p}, which scripts/setup.sh installs to build"
        for p in listed:
            if p not in build:
                yield f"{paper}: lists {p}, which scripts/setup.sh does not install to build"
    for thing in sorted(found_by_cmake((top / "CMakeLists.txt").read_text(encoding="utf-8"))):
        if thing not in FOUND_IN:
            yield f"CMakeLists.txt: finds {thing}: name its package in tests/build_packages.py"
            continue
        for p in sorted(FOUND_IN[thing] - set(needed)):
            yield f"scripts/setup.sh and README.md: leave out {p}, which CMakeLists.txt needs for {thing}"


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = list(faults(top))
    for fault in found:
        print(fault)
    print(f"{len(found)} differences between the package lists")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
