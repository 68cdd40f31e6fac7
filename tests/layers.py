#!/usr/bin/env python3
"""The folders are layers, each including only those below it: app -> tools -> form -> chart ->
io -> curve, and chart/scale (the pure maths) nothing of the chart's widgets. A folder's private/
headers are its own (and its tests'). Reads every quoted include of the program's sources and
names each one that breaks the rule."""
import pathlib
import re
import sys

LAYERS = ["curve", "io", "chart/scale", "chart", "form", "tools", "app"]   # lowest first
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def layer_of(path):
    """The layer a path inside the project lies in (the longest folder that matches), or None."""
    found = None
    for layer in LAYERS:
        if path == layer or path.startswith(layer + "/"):
            if found is None or len(layer) > len(found):
                found = layer
    return found


def faults(top):
    for source in sorted(p for layer in LAYERS for p in (top / layer).rglob("*") if p.suffix in (".h", ".cpp")):
        own = source.relative_to(top).as_posix()
        own_layer = layer_of(own)
        for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
            if "/" not in included:   # generated beside the source (ui_Unit1.h)
                continue
            theirs = layer_of(included)
            if theirs is None:
                yield f"{own}: includes {included}, which is in no layer"
            elif LAYERS.index(theirs) > LAYERS.index(own_layer):
                yield f"{own}: includes {included} from {theirs}, a layer above {own_layer}"
            elif "/private/" in included and not own.startswith(included.split("/private/")[0] + "/"):
                yield f"{own}: includes {included}, private to {included.split('/private/')[0]}"


def main():
    top = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    found = list(faults(top))
    for fault in found:
        print(fault)
    print(f"{len(found)} includes against the layers")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
