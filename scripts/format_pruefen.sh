#!/usr/bin/env bash
# Checks that every C++ source of the tree is laid out as .clang-format says;
# with --anwenden it formats them instead. Build folders are left out (git
# ignores them; outside a checkout, every build* folder). Hand-laid tables
# stand between "// clang-format off" and "// clang-format on".
# In a checkout it also checks the subjects of the new commits (those not
# on origin/main, or not on main where there is no origin/main): at most
# 72 characters each. Older history is left as it is.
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

# The subjects of the commits a branch brings.
if [ "${1:-}" != "--anwenden" ] && git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    basis=
    for ref in origin/main main; do
        if git rev-parse --verify --quiet "$ref^{commit}" >/dev/null; then
            basis=$ref
            break
        fi
    done
    if [ -n "$basis" ]; then
        # Characters, not bytes: an umlaut counts once.
        zu_lang=$(
            export LC_ALL=C.UTF-8
            git log --format='%h %s' "$basis..HEAD" | while IFS= read -r zeile; do
                betreff=${zeile#* }
                if [ "${#betreff}" -gt 72 ]; then printf '%s\n' "$zeile"; fi
            done
        )
        neu=$(git rev-list --count "$basis..HEAD")
        echo "== Betreffzeilen: $neu neue Commits gegen $basis"
        if [ -n "$zu_lang" ]; then
            printf '%s\n' "$zu_lang" >&2
            echo "Betreffzeilen über 72 Zeichen (git commit --amend oder git rebase -i ändert sie)." >&2
            exit 1
        fi
    fi
fi
