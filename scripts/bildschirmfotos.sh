#!/usr/bin/env bash
# Takes the screenshots of the window at 1x, 1.25x, 1.75x and 2x with the
# built tool.
#   scripts/bildschirmfotos.sh BUILD-VERZEICHNIS [ZIELORDNER]
# Without a target folder the committed ones in docs/screenshots are
# rewritten. With --pruefen instead of a folder they are taken into a
# temporary folder and compared with the committed ones.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?Aufruf: bildschirmfotos.sh BUILD-VERZEICHNIS [ZIELORDNER | --pruefen]}
ziel=${2:-docs/screenshots}
werkzeug="$build/tools/bildschirmfotos/bildschirmfotos"
laufzeit=$(mktemp -d)
aufraeumen=("$laufzeit")
trap 'rm -rf "${aufraeumen[@]}"' EXIT
chmod 700 "$laufzeit"

pruefen=0
if [ "$ziel" = --pruefen ]; then
    pruefen=1
    ziel=$(mktemp -d)
    aufraeumen+=("$ziel")
fi
for massstab in 1 1.25 1.75 2; do
    # Without the offscreen platform's notes that popups cannot grab.
    XDG_RUNTIME_DIR="$laufzeit" QT_QPA_PLATFORM=offscreen "$werkzeug" "$ziel" "$massstab" \
        2> >(grep -v 'This plugin does not support' >&2)
done
if [ "$pruefen" -eq 1 ]; then
    abweichend=0
    for bild in "$ziel"/*.png; do
        if ! cmp -s "$bild" "docs/screenshots/$(basename "$bild")"; then
            echo "Bildschirmfoto weicht ab: docs/screenshots/$(basename "$bild")" >&2
            abweichend=1
        fi
    done
    [ "$abweichend" -eq 0 ] && echo "Bildschirmfotos 1x, 1.25x, 1.75x und 2x wie eingecheckt: $(ls "$ziel" | wc -l)"
    exit "$abweichend"
fi
ls "$ziel"
