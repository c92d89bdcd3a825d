#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format says;
# with --anwenden it formats them instead. Build folders are left out (git
# ignores them; outside a checkout, every build* folder). Hand-laid tables
# stand between "// clang-format off" and "// clang-format on".
#   scripts/format_pruefen.sh [--anwenden]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
morvalen_nur_installieren clang-format

# Other versions lay out some constructs differently; Debian 12 has 14.
format=clang-format
command -v clang-format-14 >/dev/null && format=clang-format-14

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t quellen < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
    mapfile -t quellen < <(find . -path './build*' -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print)
fi
echo "== $("$format" --version | head -1): ${#quellen[@]} Dateien"
if [ "${1:-}" = "--anwenden" ]; then
    "$format" -i "${quellen[@]}"
elif ! "$format" --dry-run --Werror "${quellen[@]}"; then
    echo "Nicht nach .clang-format gesetzt; scripts/format_pruefen.sh --anwenden formatiert." >&2
    exit 1
fi
