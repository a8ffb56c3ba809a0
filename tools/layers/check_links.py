#!/usr/bin/env python3
"""Fails when a layer's library needs a symbol that only a layer above it defines.

The include check cannot see a function declared by hand instead of included; the linker can.
Reads the order from cmake/Layers.cmake and the libraries veltrana_<layer> from a build folder:
    check_links.py <source dir> <build dir>
"""
import pathlib
import re
import subprocess
import sys


def layer_order(source: pathlib.Path) -> list[str]:
    text = (source / "cmake" / "Layers.cmake").read_text()
    match = re.search(r"set\(VELTRANA_LAYERS\s+([^)]*)\)", text)
    if not match:
        sys.exit("check_links: no VELTRANA_LAYERS list in cmake/Layers.cmake")
    return match.group(1).split()


def symbols(library: pathlib.Path, which: str) -> set[str]:
    option = "--defined-only" if which == "defined" else "--undefined-only"
    out = subprocess.run(["nm", option, "-g", str(library)], capture_output=True, text=True, check=True).stdout
    found = set()
    for line in out.splitlines():
        parts = line.split()
        # "file.o:" headers and blank lines carry no symbol.
        if len(parts) >= 2 and not line.endswith(":"):
            found.add(parts[-1])
    return found


def main() -> int:
    source, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    order = layer_order(source)
    libraries = {layer: build / f"libveltrana_{layer}.a" for layer in order}
    missing = [str(path) for path in libraries.values() if not path.exists()]
    if missing:
        sys.exit("check_links: not built: " + ", ".join(missing))
    defined = {layer: symbols(path, "defined") for layer, path in libraries.items()}
    faults = []
    for at, layer in enumerate(order):
        allowed = set().union(*(defined[lower] for lower in order[: at + 1]))
        for symbol in sorted(symbols(libraries[layer], "undefined") - allowed):
            owners = [higher for higher in order[at + 1 :] if symbol in defined[higher]]
            if owners:
                name = subprocess.run(["c++filt", symbol], capture_output=True, text=True).stdout.strip()
                faults.append(f"{layer} needs {name} from {', '.join(owners)}")
    for fault in faults:
        print(fault)
    print(f"check_links: {len(faults)} symbol(s) against the layer order ({' < '.join(order)})")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
