#!/usr/bin/env bash
# Installs what is missing, builds in build/ and starts Morvalen.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/pakete.sh
# Only what the window needs: no test toolchain (test.sh installs that).
morvalen_nur_installieren "${MORVALEN_LAUF_PAKETE[@]}"

# Without the tests, which need GoogleTest and Qt Test, and without the
# Python module, which needs pybind11; test.sh turns both on again.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF -DMORVALEN_PYTHON_MODUL=OFF \
    >/dev/null
cmake --build build -j"$(nproc)" --target morvalen
exec build/ui/morvalen "$@"
