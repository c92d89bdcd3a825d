#!/usr/bin/env bash
# The library as its users get it: the runtime and development parts
# installed into a staging prefix, and the examples built against that
# prefix alone, by CMake and by pkg-config, then run.
#   installation_test.sh BUILD-VERZEICHNIS QUELLVERZEICHNIS
set -euo pipefail
build=$1
quellen=$2
arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
praefix="$arbeit/praefix"
erwartet="Umwertung ISO 18265 - 440 HV - B.2 - HRC"
for teil in laufzeit entwicklung; do
    cmake --install "$build" --prefix "$praefix" --component "$teil" >/dev/null
done

bibliothek=$(find "$praefix" -name 'libmorvalen.so.1' | head -1)
[ -n "$bibliothek" ] || { echo "FEHLT: libmorvalen.so.1" >&2; exit 1; }
readelf -d "$bibliothek" | grep -q 'Library soname: \[libmorvalen.so.1\]' ||
    { echo "libmorvalen.so.1 hat nicht den SONAME libmorvalen.so.1" >&2; exit 1; }
# Only the C interface leaves the library.
fremd=$(nm -D --defined-only "$bibliothek" | awk '{print $3}' | grep -v '^morvalen_[a-z_0-9]*@@MORVALEN_1$' |
    grep -v '^MORVALEN_1$' || true)
[ -z "$fremd" ] || { echo "Mehr als die C-Schnittstelle exportiert: $fremd" >&2; exit 1; }
for datei in include/morvalen/morvalen.h; do
    [ -e "$praefix/$datei" ] || { echo "FEHLT: $datei" >&2; exit 1; }
done

# With a sanitized library, the examples carry the sanitizers' runtime too.
zusatz=""
[ -n "${MORVALEN_SANITIZE:-}" ] && zusatz="-fsanitize=$MORVALEN_SANITIZE"

pruefe() {  # PROGRAMM: it must print the result line and end with 0
    local aus
    aus=$("$1")
    [ "$aus" = "$erwartet" ] || { echo "$1 gab: $aus" >&2; exit 1; }
    echo "   $(basename "$1"): $aus"
}

echo "== CMake: find_package(Morvalen)"
cmake -S "$quellen/beispiele" -B "$arbeit/cmake" -DCMAKE_PREFIX_PATH="$praefix" \
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF -DCMAKE_C_FLAGS="-Wall -Wextra -pedantic -Werror $zusatz" \
    -DCMAKE_CXX_FLAGS="-Wall -Wextra -pedantic -Werror $zusatz" -DCMAKE_EXE_LINKER_FLAGS="$zusatz" \
    >/dev/null
cmake --build "$arbeit/cmake" >/dev/null
pruefe "$arbeit/cmake/beispiel_c"
pruefe "$arbeit/cmake/beispiel_cpp"

echo "== pkg-config --cflags --libs morvalen"
export PKG_CONFIG_PATH
PKG_CONFIG_PATH=$(dirname "$(find "$praefix" -name morvalen.pc | head -1)")
flags=$(pkg-config --cflags --libs morvalen)
libdir=$(pkg-config --variable=libdir morvalen)
[ "$(cd "$libdir" && pwd -P)" = "$(cd "$(dirname "$bibliothek")" && pwd -P)" ] ||
    { echo "morvalen.pc zeigt auf $libdir" >&2; exit 1; }
# shellcheck disable=SC2086
cc -std=c99 -Wall -Wextra -pedantic -Werror $zusatz "$quellen/beispiele/beispiel.c" -o "$arbeit/pc_c" \
    $flags -Wl,-rpath,"$libdir"
# shellcheck disable=SC2086
c++ -std=c++17 -Wall -Wextra -pedantic -Werror $zusatz "$quellen/beispiele/beispiel.cpp" \
    -o "$arbeit/pc_cpp" $flags -Wl,-rpath,"$libdir"
pruefe "$arbeit/pc_c"
pruefe "$arbeit/pc_cpp"
echo "== in Ordnung"
