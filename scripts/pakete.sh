#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
# Sourced by run.sh (MORVALEN_LAUF_PAKETE only), test.sh and format_pruefen.sh.
set -euo pipefail

# What building the program and starting the window needs (run.sh): the
# compiler, Qt, the table generator's Python, the PDF module's libraries.
MORVALEN_LAUF_PAKETE=(
    cmake make g++ pkg-config
    qt6-base-dev libgl-dev qt6-translations-l10n fonts-liberation libqt6svg6
    python3
    libcairo2-dev libpango1.0-dev librsvg2-dev libfontconfig-dev
    nlohmann-json3-dev
)

# Everything else the tests, the checks and the packages need (test.sh).
MORVALEN_PAKETE=(
    "${MORVALEN_LAUF_PAKETE[@]}"
    qt6-base-private-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev clang-format
    desktop-file-utils appstream dpkg-dev file groff-base libxml2-utils lintian
    python3-pil poppler-utils
    xvfb xauth xdotool dbus-daemon at-spi2-core python3-pyatspi
    orca openbox locales
    pybind11-dev python3-dev python3-pytest python3-numpy python3-pandas
    python3-dask python3-distributed
)

# The browser edition and its tests (large: Chromium); test.sh installs them.
MORVALEN_WEB_PAKETE=(
    emscripten node-acorn node-typescript esbuild
    chromium chromium-driver python3-selenium python3-pytest
)

# Arguments: more packages to install with the common ones.
morvalen_pakete_installieren() {
    morvalen_nur_installieren "${MORVALEN_PAKETE[@]}" "$@"
}

# Arguments: the packages to install when missing, and no others.
morvalen_nur_installieren() {
    local fehlend=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            fehlend+=("$p")
        fi
    done
    [ ${#fehlend[@]} -eq 0 ] && return 0
    echo "Installiere: ${fehlend[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${fehlend[@]}"
}

# axe-core for the browser tests' accessibility check, from npm into
# build-web/npm (ignored by git), with the npm that comes with the
# machine's node; Debian's npm package would replace that node.
MORVALEN_AXE_VERSION=4.14.1
morvalen_axe_installieren() {
    local ziel=build-web/npm
    local paket="$ziel/node_modules/axe-core/package.json"
    if [ -f "$paket" ] && grep -q "\"version\": \"$MORVALEN_AXE_VERSION\"" "$paket"; then
        return 0
    fi
    if ! command -v npm >/dev/null; then
        echo "npm fehlt: axe-core kann nicht installiert werden" >&2
        return 1
    fi
    mkdir -p "$ziel"
    npm install --prefix "$ziel" --no-audit --no-fund --no-save --loglevel=error \
        "axe-core@$MORVALEN_AXE_VERSION"
}
