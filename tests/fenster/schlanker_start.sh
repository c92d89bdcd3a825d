#!/usr/bin/env bash
# A plain start of the window loads none of the report's libraries (the
# module morvalen-pdf, cairo, pango, librsvg): the module comes with the
# first report. Runs on the X server of mit_x.sh.
#   schlanker_start.sh FENSTERPROGRAMM
set -euo pipefail
programm=${1:?Aufruf: schlanker_start.sh FENSTERPROGRAMM}
"$programm" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
xdotool search --sync --onlyvisible --pid "$pid" --name '^Morvalen$' >/dev/null
sleep 1  # painted, and idle

geladen() { grep -E -o "$1" "/proc/$pid/maps" | sort -u || true; }
# What the window is made of is there: the list is read right.
[ -n "$(geladen 'libQt6Widgets')" ] || { echo "Qt Widgets nicht in den maps" >&2; exit 1; }
nicht_erwartet='morvalen-pdf|libcairo|libpango|librsvg'
if [ -n "$(geladen "$nicht_erwartet")" ]; then
    echo "Beim Start geladen: $(geladen "$nicht_erwartet" | tr '\n' ' ')" >&2
    exit 1
fi
