#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The core library links Qt Core only: no Gui or Widgets header, no header of the gui library.
python3 scripts/check_core_includes.py
# Every C++ file is laid out as .clang-format says.
bash scripts/check_format.sh
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
