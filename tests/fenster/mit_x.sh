#!/usr/bin/env bash
# Runs a command on an X server of its own, with Qt on it.
#   mit_x.sh PROGRAMM [ARGUMENT...]
set -euo pipefail
anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$anzeige" &
xserver=$!
trap 'kill "$xserver" 2>/dev/null; rm -f "$anzeige"' EXIT
for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$anzeige")"
export QT_QPA_PLATFORM=xcb
"$@"
