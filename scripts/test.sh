#!/usr/bin/env bash
# Installs what is missing, builds in build/ and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
morvalen_pakete_installieren

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMORVALEN_WERROR="$werror" -DMORVALEN_BENCH=ON
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
