#!/usr/bin/env bash
# Builds the browser edition into build-web/: the engine with Emscripten,
# then the page, once as the single file morvalen.html and once as separate
# files for a web server (build-web/server/).
set -euo pipefail
cd "$(dirname "$0")/.."

# em++ runs its JavaScript tools with the machine's node; the modules they
# need (acorn) come from Debian's node packages.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=MinSizeRel -DMORVALEN_GUI=OFF \
    -DBUILD_TESTING=OFF -DMORVALEN_WERROR="${MORVALEN_WERROR:-OFF}" >/dev/null
cmake --build build-web/wasm -j"$(nproc)" --target morvalen_web
/usr/bin/python3 web/buendeln.py --wasm build-web/wasm/web --ziel build-web
