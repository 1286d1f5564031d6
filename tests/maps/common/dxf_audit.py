"""Reads a DXF file with ezdxf, as a CAD office's tools would, and checks it.

Usage: dxf_audit.py FILE [TYPE=COUNT ...]

Fails (exit 1) when the file cannot be read, when ezdxf's audit finds errors, or when the
model space does not hold the given number of entities of each given type.
"""

import collections
import sys

import ezdxf


def main(argv):
    path = argv[1]
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    counts = collections.Counter(e.dxftype() for e in doc.modelspace())
    print(f"{path}: {dict(counts)}; audit: {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
    failed = len(auditor.errors) > 0
    for expected in argv[2:]:
        kind, count = expected.split("=")
        if counts.get(kind, 0) != int(count):
            print(f"expected {count} {kind}, found {counts.get(kind, 0)}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
