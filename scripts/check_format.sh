#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/, bench/ or fuzz/ differs from what clang-format makes
# of it (.clang-format at the top of the tree). To mend: clang-format -i on the named files.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' | sort)
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/strativa-format.$$; then
  grep -E '^[^ ]+:[0-9]+:[0-9]+: error:' /tmp/strativa-format.$$ | cut -d: -f1,2 | sort -u -t: -k1,1 | sed 's/^/format: /' >&2
  echo "format: the files above differ from clang-format's layout; run clang-format -i on them" >&2
  rm -f /tmp/strativa-format.$$
  exit 1
fi
rm -f /tmp/strativa-format.$$
