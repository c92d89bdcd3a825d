#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts Morvalen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
morvalen_pakete_installieren

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target morvalen
exec build/ui/morvalen "$@"
