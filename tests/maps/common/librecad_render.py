"""Prints DXF files to PDF with LibreCAD, as a CAD office would open them, and checks the pages.

Usage: librecad_render.py FILE.dxf [FILE.dxf ...]

LibreCAD's exit code says little (it may end 0 on a file it could not read, or crash while
closing after a good print), so each file is judged by the PDF it leaves: the PDF exists, is
not empty, and its first page, rendered by pdftoppm, has ink on it. The text that pdftotext
finds is shown for information only, since LibreCAD may draw texts as outlines.

Exits 77 (skipped) when librecad or pdftoppm is not installed, 1 when a file fails, else 0.
"""

import os
import shutil
import subprocess
import sys
import tempfile

SKIPPED = 77
# A page counts as drawn when this many pixels of its 30 dpi grey rendering are dark.
MIN_INK_PIXELS = 20


def run(command, env=None):
    """Runs a command and returns (exit code, its output); a time-out gives code 124."""
    try:
        done = subprocess.run(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=90,
                              check=False)
        return done.returncode, done.stdout.decode("utf-8", "replace")
    except subprocess.TimeoutExpired as e:
        return 124, (e.stdout or b"").decode("utf-8", "replace")


def read_pgm(path):
    """The width, height and grey bytes of a binary PGM (P5, 8-bit) file."""
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    if fields[0] != b"P5" or int(fields[3]) > 255:
        raise ValueError(f"{path}: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[pos + 1:pos + 1 + width * height]
    return width, height, pixels


def ink_pixels(pdf, work):
    """The dark pixels of the PDF's first page at 30 dpi, or None when it cannot be rendered."""
    stem = os.path.join(work, "page")
    code, output = run(["pdftoppm", "-r", "30", "-gray", "-f", "1", "-l", "1", "-singlefile", pdf, stem])
    page = stem + ".pgm"
    if code != 0 or not os.path.exists(page):
        print(f"  pdftoppm failed ({code}): {output.strip()}")
        return None
    width, height, pixels = read_pgm(page)
    dark = sum(1 for p in pixels if p < 128)
    print(f"  page 1: {width} x {height} pixels at 30 dpi, {dark} dark")
    return dark


def check(dxf, work):
    """True when LibreCAD printed the file to a PDF with a drawn first page."""
    name = os.path.splitext(os.path.basename(dxf))[0]
    out_dir = os.path.join(work, name)
    os.makedirs(out_dir)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen", XDG_CONFIG_HOME=os.path.join(work, "config"),
               XDG_RUNTIME_DIR=work)
    code, output = run(["timeout", "60", "librecad", "dxf2pdf", "-a", "-t", out_dir, dxf], env=env)
    print(f"{dxf}: librecad dxf2pdf ended with code {code} (not judged)")
    pdf = os.path.join(out_dir, name + ".pdf")
    if not os.path.exists(pdf):
        print(f"  no PDF written; librecad said:\n{output}")
        return False
    size = os.path.getsize(pdf)
    print(f"  {pdf}: {size} bytes")
    if size == 0:
        print("  the PDF is empty")
        return False
    if shutil.which("pdftotext"):
        _, text = run(["pdftotext", pdf, "-"])
        words = text.split()
        print(f"  pdftotext: {len(words)} words" + (f", e.g. {' '.join(words[:6])}" if words else ""))
    dark = ink_pixels(pdf, work)
    if dark is None:
        return False
    if dark < MIN_INK_PIXELS:
        print(f"  the page is blank (fewer than {MIN_INK_PIXELS} dark pixels)")
        return False
    return True


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    for tool in ("librecad", "pdftoppm"):
        if shutil.which(tool) is None:
            print(f"SKIPPED: {tool} is not installed, so the LibreCAD render check did not run")
            return SKIPPED
    failed = 0
    for dxf in argv[1:]:
        with tempfile.TemporaryDirectory() as work:
            if not check(os.path.abspath(dxf), work):
                failed += 1
    print(f"render check: {len(argv) - 1 - failed} of {len(argv) - 1} files drawn")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
