#!/usr/bin/env bash
# Checks the installation of a configured and built tree: installs it into a
# staging folder, validates the desktop entry, the AppStream data and the
# manual page, runs both staged programs, then builds the Debian package and
# shows its contents and control fields. Needs no display.
#   scripts/installation_pruefen.sh BUILD-VERZEICHNIS
set -euo pipefail

build=$(cd "${1:?Aufruf: installation_pruefen.sh BUILD-VERZEICHNIS}" && pwd)
bereit=$(mktemp -d)
trap 'rm -rf "$bereit"' EXIT

echo "== cmake --install nach $bereit"
DESTDIR="$bereit" cmake --install "$build" --prefix /usr >/dev/null
ziel="$bereit/usr"

fehlt=0
for datei in \
    bin/morvalen \
    bin/morvalen-umwerten \
    share/applications/io.github.morvalen.Morvalen.desktop \
    share/metainfo/io.github.morvalen.Morvalen.metainfo.xml \
    share/icons/hicolor/32x32/apps/morvalen.png \
    share/man/man1/morvalen-umwerten.1.gz \
    share/doc/morvalen/copyright; do
    if [ -e "$ziel/$datei" ]; then
        echo "   $datei"
    else
        echo "FEHLT: $datei" >&2
        fehlt=1
    fi
done
[ "$fehlt" -eq 0 ]
file "$ziel/share/icons/hicolor/32x32/apps/morvalen.png" | grep -q 'PNG image data, 32 x 32' ||
    { echo "Das Icon ist kein PNG von 32 x 32 Pixeln." >&2; exit 1; }

echo "== desktop-file-validate"
desktop-file-validate "$ziel/share/applications/io.github.morvalen.Morvalen.desktop"

echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$ziel/share/metainfo/io.github.morvalen.Morvalen.metainfo.xml"

echo "== Handbuchseite"
warnungen=$(zcat "$ziel/share/man/man1/morvalen-umwerten.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
if [ -n "$warnungen" ]; then
    echo "$warnungen" >&2
    exit 1
fi
zcat "$ziel/share/man/man1/morvalen-umwerten.1.gz" | groff -man -Tutf8 2>/dev/null |
    grep -q 'Härtewerte nach EN ISO 18265 umwerten' ||
    { echo "Die Handbuchseite zeigt ihren Namen nicht." >&2; exit 1; }

echo "== eine Version überall"
version=$("$ziel/bin/morvalen-umwerten" --version)
version=${version##* }
zcat "$ziel/share/man/man1/morvalen-umwerten.1.gz" | head -1 | grep -qF "\"Morvalen $version\"" ||
    { echo "Die Handbuchseite nennt nicht die Version $version." >&2; exit 1; }
grep -qF "<release version=\"$version\"" \
    "$ziel/share/metainfo/io.github.morvalen.Morvalen.metainfo.xml" ||
    { echo "Die AppStream-Daten nennen nicht die Version $version." >&2; exit 1; }
echo "   $version"

echo "== die installierten Programme"
ergebnis=$("$ziel/bin/morvalen-umwerten" --dezimal , B.2 HRC HV 45)
[ "$ergebnis" = "Umwertung ISO 18265 - 440 HV - B.2 - HRC" ] ||
    { echo "morvalen-umwerten gab: $ergebnis" >&2; exit 1; }
echo "   morvalen-umwerten: $ergebnis"
# The window has no option to quit at once; it must at least load its
# libraries and stay up under the offscreen platform until stopped.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$bereit" timeout 3 "$ziel/bin/morvalen" || status=$?
[ "${status:-0}" -eq 124 ] || { echo "morvalen endete mit ${status:-0}" >&2; exit 1; }
echo "   morvalen: startet"

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB >/dev/null)
paket=$(ls -t "$build"/morvalen_*.deb | head -1)
echo "   $paket"
echo "== dpkg-deb -I"
dpkg-deb -I "$paket"
echo "== dpkg-deb -c"
dpkg-deb -c "$paket"
abhaengig=$(dpkg-deb -f "$paket" Depends)
for p in libqt6widgets6 libqt6core6 libstdc++6 fonts-liberation; do
    grep -q "$p" <<<"$abhaengig" || { echo "Depends ohne $p: $abhaengig" >&2; exit 1; }
done
echo "== Installation in Ordnung"
