#!/usr/bin/env python3
"""Fails when a file of the core library includes a Qt Gui or Widgets header, or a header
of the gui library.

The core library (strativa_core) links Qt Core only, but the include path would still let
a Gui header compile into it. The core's files are read from the target_sources(strativa_core
...) lists of the CMakeLists.txt files under src/, with the header beside each listed .cpp,
and every header of src/ that they include, followed transitively. Each finding is printed
as "file:line: reason"; the exit status is 1 when there is any.

Usage: check_core_includes.py [REPO_ROOT]
"""

import collections
import glob
import os
import re
import subprocess
import sys

CORE, GUI = "strativa_core", "strativa_gui"

# Qt modules the core may use; any other Qt module's header is refused.
CORE_MODULES = {"QtCore"}

# Used when the Qt headers cannot be found to tell a Core class from a Gui one.
FALLBACK_GUI_CLASSES = {
    "QAction", "QApplication", "QBrush", "QClipboard", "QColor", "QCursor", "QFont",
    "QFontDatabase", "QFontInfo", "QFontMetrics", "QFontMetricsF", "QGuiApplication", "QIcon",
    "QImage", "QKeyEvent", "QMouseEvent", "QPageLayout", "QPageSize", "QPaintDevice",
    "QPaintEvent", "QPainter", "QPainterPath", "QPalette", "QPdfWriter", "QPen", "QPixmap",
    "QPolygon", "QPolygonF", "QPrinter", "QPrinterInfo", "QRegion", "QScreen",
    "QTextDocument", "QTransform", "QValidator", "QDoubleValidator", "QIntValidator",
    "QWidget", "QWindow",
}

TARGET_SOURCES = re.compile(r"target_sources\s*\(\s*(\w+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def qt_headers():
    """Maps each Qt header name (QPainter, qpainter.h, QtGui/QPainter) to its module."""
    roots = []
    try:
        out = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_HEADERS"], capture_output=True,
                             text=True, check=False).stdout.strip()
        if out:
            roots.append(out)
    except OSError:
        pass
    roots += glob.glob("/usr/include/*/qt6") + glob.glob("/usr/include/qt6")
    modules = {}
    for root in roots:
        if not os.path.isdir(root):
            continue
        for module in os.listdir(root):
            folder = os.path.join(root, module)
            if not module.startswith("Qt") or not os.path.isdir(folder):
                continue
            for name in os.listdir(folder):
                # A class name belongs to the first module that has it; QtCore wins.
                if name not in modules or module in CORE_MODULES:
                    modules[name] = module
        if modules:
            break
    return modules


def read_targets(src):
    """Maps each file listed in a target_sources() under src/ to its target."""
    targets = {}
    for cmake in glob.glob(os.path.join(src, "**", "CMakeLists.txt"), recursive=True):
        folder = os.path.dirname(cmake)
        with open(cmake, encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for target, body in TARGET_SOURCES.findall(text):
            for item in body.split():
                if item in ("PRIVATE", "PUBLIC", "INTERFACE") or "$" in item:
                    continue
                targets[os.path.normpath(os.path.join(folder, item))] = target
    return targets


def sibling_header(path):
    base, ext = os.path.splitext(path)
    return base + ".h" if ext == ".cpp" else None


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    src = os.path.join(root, "src")
    targets = read_targets(src)
    modules = qt_headers()

    gui_headers = {}  # header of a gui source -> that source
    for path, target in targets.items():
        if target == GUI:
            header = sibling_header(path) or path
            gui_headers[header] = path

    def qt_module(name):
        if name.split("/")[0].startswith("Qt") and "/" in name:
            return name.split("/")[0]
        if name in ("QtGui", "QtWidgets", "QtPrintSupport"):
            return name
        if modules:
            return modules.get(name)
        return "QtGui" if name in FALLBACK_GUI_CLASSES else None

    # The core's files: its listed sources and the headers beside them.
    pending = collections.deque()
    for path, target in sorted(targets.items()):
        if target != CORE:
            continue
        pending.append((path, None))
        header = sibling_header(path)
        if header and os.path.isfile(header):
            pending.append((header, None))

    findings = []
    seen = set()
    while pending:
        path, via = pending.popleft()
        if path in seen or not os.path.isfile(path):
            continue
        seen.add(path)
        rel = os.path.relpath(path, root)
        reached = f" (reached from {os.path.relpath(via, root)})" if via else ""
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                kind, name = m.groups()
                if kind == "<":
                    module = qt_module(name)
                    if module and module not in CORE_MODULES:
                        findings.append(f"{rel}:{number}: the core library includes <{name}>, a {module} header"
                                        f"{reached}")
                    continue
                included = os.path.normpath(os.path.join(src, name))
                if not os.path.isfile(included):
                    included = os.path.normpath(os.path.join(os.path.dirname(path), name))
                if not os.path.isfile(included) or not included.startswith(src + os.sep):
                    continue
                if included in gui_headers:
                    findings.append(f'{rel}:{number}: the core library includes "{name}", a header of the gui '
                                    f"library ({os.path.relpath(gui_headers[included], root)} is in {GUI})"
                                    f"{reached}")
                    continue
                pending.append((included, via or path))

    for finding in sorted(findings):
        print(finding)
    if findings:
        print(f"check_core_includes: {len(findings)} include(s) of Qt Gui/Widgets or gui-library headers "
              f"in {CORE}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
