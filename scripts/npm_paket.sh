#!/usr/bin/env bash
# Builds the npm package morvalen from the WebAssembly build: the engine
# with Emscripten into build-web/wasm (beside the browser edition), then
# npm pack into build-web/npm-paket/morvalen-VERSION.tgz. Nothing is published.
set -euo pipefail
cd "$(dirname "$0")/.."

# As web_bauen.sh: em++ runs its tools with the machine's node, acorn from Debian.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=MinSizeRel -DMORVALEN_GUI=OFF \
    -DBUILD_TESTING=OFF -DMORVALEN_WERROR="${MORVALEN_WERROR:-OFF}" >/dev/null
cmake --build build-web/wasm -j"${MORVALEN_JOBS:-$(nproc)}" --target morvalen_npm

ziel=build-web/npm-paket
mkdir -p "$ziel"
rm -f "$ziel"/morvalen-*.tgz
# The npm that comes with the machine's node (see pakete.sh).
npm pack --silent --pack-destination "$ziel" ./build-web/wasm/bibliothek/npm/paket >/dev/null
ls "$ziel"/morvalen-*.tgz
