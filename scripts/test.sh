#!/usr/bin/env bash
# Installs what is missing, builds in build/ and runs every test, then
# builds the browser edition in build-web/ and tests it in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
morvalen_pakete_installieren "${MORVALEN_WEB_PAKETE[@]}"

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVALEN_WERROR="$werror" -DMORVALEN_BENCH=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"

MORVALEN_WERROR="$werror" bash scripts/web_bauen.sh
morvalen_axe_installieren
MORVALEN_SEITE=build-web/morvalen.html MORVALEN_UMWERTEN=build/cli/morvalen-umwerten \
    /usr/bin/python3 -m pytest -q -p no:cacheprovider web/tests
