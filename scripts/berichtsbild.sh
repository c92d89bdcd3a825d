#!/usr/bin/env bash
# Draws the first page of a report for the Overview's example into
# docs/screenshots/bericht-seite1.png (96 dpi, as a screen shows an A4 page
# at 100 %) and bericht-seite1@2x.png (192 dpi), with a fixed time so that
# the picture changes only when the report does.
#   scripts/berichtsbild.sh BUILD-VERZEICHNIS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?Aufruf: berichtsbild.sh BUILD-VERZEICHNIS}
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
# 2026-12-17 14:30:00 UTC
SOURCE_DATE_EPOCH=1797517800 "$build/cli/morvalen-umwerten" --dezimal , \
    --bericht "$arbeit/bericht.pdf" --probe "Welle 17/4" --auftrag 2026-113 \
    --kunde "Beispiel GmbH" --geraet "UH 250 Nr. 4711, kalibriert 03.11.2026" \
    --pruefdatum 16.12.2026 --pruefer "M. Beispiel" --freigabe "K. Muster" \
    A.1 HV HRC 640 >/dev/null
pdftoppm -png -r 96 -f 1 -l 1 -singlefile "$arbeit/bericht.pdf" docs/screenshots/bericht-seite1
pdftoppm -png -r 192 -f 1 -l 1 -singlefile "$arbeit/bericht.pdf" "docs/screenshots/bericht-seite1@2x"
echo "docs/screenshots/bericht-seite1.png, bericht-seite1@2x.png"
