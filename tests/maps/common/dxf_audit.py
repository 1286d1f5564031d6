"""Reads a DXF file with ezdxf, as a CAD office's tools would, and checks it.

Usage: dxf_audit.py FILE [EXPECTATION ...]

An expectation is one of:
  TYPE=COUNT          entities of that type in the model space (POLYLINE=1)
  TYPE@LAYER=COUNT    entities of that type on that layer (TEXT@sv_mwtext=12); the vertices
                      of the polylines count as VERTEX, their sequence ends as SEQEND without
                      a layer (ezdxf moves a sequence end to its polyline's layer as it reads)
  LAYERS=A,B,...      the layers of the model space's entities, exactly these
  @PATH               more expectations read from a file, separated by white space

Fails (exit 1) when the file cannot be read, when ezdxf's audit finds errors, or when an
expectation does not hold.
"""

import collections
import sys

import ezdxf


def expectations(args):
    for arg in args:
        if arg.startswith("@"):
            with open(arg[1:], encoding="ascii") as f:
                yield from f.read().split()
        else:
            yield arg


def main(argv):
    path = argv[1]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    counts = collections.Counter()
    layers = set()
    for e in doc.modelspace():
        counts[e.dxftype()] += 1
        counts[f"{e.dxftype()}@{e.dxf.layer}"] += 1
        layers.add(e.dxf.layer)
        if e.dxftype() == "POLYLINE":
            for v in e.vertices:
                counts["VERTEX"] += 1
                counts[f"VERTEX@{v.dxf.layer}"] += 1
            if e.seqend is not None:
                counts["SEQEND"] += 1
    print(f"{path}: {dict(counts)}; audit: {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
    failed = len(auditor.errors) > 0
    for expected in expectations(argv[2:]):
        key, value = expected.split("=", 1)
        if key == "LAYERS":
            wanted = set(value.split(","))
            if layers != wanted:
                print(f"expected the layers {sorted(wanted)}, found {sorted(layers)}")
                failed = True
        elif counts.get(key, 0) != int(value):
            print(f"expected {value} {key}, found {counts.get(key, 0)}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
