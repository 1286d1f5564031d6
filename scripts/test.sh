#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The core library links Qt Core only: no Gui or Widgets header, no header of the gui library.
python3 scripts/check_core_includes.py
bash scripts/build.sh
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
# Once more under a locale whose decimal separator is a comma: every number text the
# program reads or writes keeps its own fixed form whatever the desktop's language.
# They run in build/tests, as ctest runs them, so what they write stays there.
echo "Core and window tests under de_DE.UTF-8"
(cd build/tests && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ./core_tests --gtest_brief=1)
(cd build/tests && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 ./gui_tests --gtest_brief=1)
