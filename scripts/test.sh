#!/usr/bin/env bash
# Installs what is missing, builds in build/ and runs every test (the Python
# module's among them), then builds the browser edition and the npm package
# in build-web/ and tests them in headless Chromium and in Node.
# MORVALEN_OHNE_BROWSER=1 leaves the browser edition out (neither Emscripten
# nor Chromium is installed); CI runs everything, whatever it says.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh

browser=ja
if [ -n "${MORVALEN_OHNE_BROWSER:-}" ]; then
    if [ -n "${CI:-}" ]; then
        echo "MORVALEN_OHNE_BROWSER gilt nicht in CI: die Browser-Tests laufen mit."
    else
        browser=nein
    fi
fi
if [ "$browser" = ja ]; then
    morvalen_pakete_installieren "${MORVALEN_WEB_PAKETE[@]}"
else
    morvalen_pakete_installieren
fi

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVALEN_WERROR="$werror" -DMORVALEN_BENCH=ON \
    -DMORVALEN_PYTHON_MODUL=ON \
    -DBUILD_TESTING=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

if [ "$browser" = nein ]; then
    echo "Ohne Browser-Ausgabe und ihre Tests (MORVALEN_OHNE_BROWSER)."
    exit 0
fi
MORVALEN_WERROR="$werror" bash scripts/web_bauen.sh
morvalen_axe_installieren
MORVALEN_SEITE=build-web/morvalen.html MORVALEN_UMWERTEN=build/cli/morvalen-umwerten \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider web/tests

# The npm package from the same Emscripten build, installed from its
# tarball into an empty folder and held against the command line.
bash scripts/npm_paket.sh
MORVALEN_UMWERTEN=build/cli/morvalen-umwerten \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider bibliothek/npm/tests
