#!/usr/bin/env bash
# Starts its own X server and D-Bus session and runs orca_pruefung.py in them.
#   orca_pruefung.sh FENSTERPROGRAMM
set -euo pipefail
hier=$(dirname "$0")
anzeige=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$anzeige" &
xserver=$!
trap 'kill "$xserver" 2>/dev/null; rm -f "$anzeige"' EXIT
for _ in $(seq 100); do [ -s "$anzeige" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$anzeige")"
dbus-run-session -- /usr/bin/python3 "$hier/orca_pruefung.py" "$@"
