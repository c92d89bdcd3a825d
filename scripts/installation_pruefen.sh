#!/usr/bin/env bash
# Checks the installation of a configured and built tree: installs it into a
# staging folder, validates the desktop entry, the AppStream data and the
# manual page, runs both staged programs, then builds the Debian packages,
# shows their contents and control fields, runs lintian on each, installs
# them all and removes them again. Needs no display.
#   scripts/installation_pruefen.sh BUILD-VERZEICHNIS
set -euo pipefail
# With pipefail, a reader that stops early (head, grep -q) can fail the
# pipe by the writer's SIGPIPE once the text outgrows the pipe: the
# readers below read to the end.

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
    share/man/man1/morvalen-umwerten.1.gz \
    share/man/man1/morvalen.1.gz \
    share/doc/morvalen/copyright \
    include/morvalen/morvalen.h; do
    if [ -e "$ziel/$datei" ]; then
        echo "   $datei"
    else
        echo "FEHLT: $datei" >&2
        fehlt=1
    fi
done
[ "$fehlt" -eq 0 ]

echo "== Symbole: Alphakanal, Hintergrund und Ecken durchsichtig, kein Magenta"
for groesse in 16 22 24 32 48 64 128 256; do
    symbol="$ziel/share/icons/hicolor/${groesse}x${groesse}/apps/morvalen.png"
    [ -e "$symbol" ] || { echo "FEHLT: $symbol" >&2; exit 1; }
    file "$symbol" | grep -q "PNG image data, $groesse x $groesse, 8-bit/color RGBA" ||
        { echo "Kein RGBA-PNG von $groesse x $groesse: $(file -b "$symbol")" >&2; exit 1; }
done
/usr/bin/python3 - "$ziel/share/icons/hicolor" <<'PY'
import pathlib, sys
from PIL import Image
for datei in sorted(pathlib.Path(sys.argv[1]).glob("*/apps/morvalen.png")):
    bild = Image.open(datei).convert("RGBA")
    punkte = list(bild.getdata())
    magenta = sum(1 for r, g, b, a in punkte if a > 0 and r > 200 and g < 60 and b > 200)
    durchsichtig = sum(1 for p in punkte if p[3] == 0)
    b, h = bild.size
    ecken = [bild.getpixel(p)[3] for p in ((0, 0), (b - 1, 0), (0, h - 1), (b - 1, h - 1))]
    print(f"   {datei.parent.parent.name}: {durchsichtig} von {len(punkte)} Bildpunkten durchsichtig, {magenta} magenta")
    if magenta or not durchsichtig:
        sys.exit(f"{datei}: Magenta oder kein durchsichtiger Hintergrund")
    if any(ecken):
        sys.exit(f"{datei}: die Ecken sind nicht durchsichtig")
PY

echo "== desktop-file-validate"
desktop-file-validate "$ziel/share/applications/io.github.morvalen.Morvalen.desktop"

# Without --no-net: the file names no address, so there is nothing to fetch,
# and it passes on a machine with no network as on any other.
echo "== appstreamcli validate"
appstreamcli validate "$ziel/share/metainfo/io.github.morvalen.Morvalen.metainfo.xml"

echo "== Handbuchseiten"
for seite in morvalen-umwerten morvalen; do
    warnungen=$(zcat "$ziel/share/man/man1/$seite.1.gz" | groff -man -Tutf8 -ww -z 2>&1)
    if [ -n "$warnungen" ]; then
        echo "$seite.1: $warnungen" >&2
        exit 1
    fi
    zcat "$ziel/share/man/man1/$seite.1.gz" | groff -man -Tutf8 2>/dev/null |
        grep "^ *$seite - Härtewerte nach EN ISO 18265 umwerten" >/dev/null ||
        { echo "Die Handbuchseite $seite zeigt ihren Namen nicht." >&2; exit 1; }
    echo "   $seite.1"
done

echo "== eine Version überall"
version=$("$ziel/bin/morvalen-umwerten" --version)
version=${version##* }
zcat "$ziel/share/man/man1/morvalen-umwerten.1.gz" | sed -n 1p | grep -qF "\"Morvalen $version\"" ||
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
# The report's module is found where it was installed, from the installed
# program alone, and writes a real PDF.
modul=$(find "$ziel/lib" -name morvalen-pdf.so | head -1)
[ -n "$modul" ] || { echo "FEHLT: lib/.../morvalen/morvalen-pdf.so" >&2; exit 1; }
env -u MORVALEN_PDF_MODUL "$ziel/bin/morvalen-umwerten" --dezimal , --bericht "$bereit/bericht.pdf" \
    B.2 HRC HV 45 >/dev/null
pdftotext "$bereit/bericht.pdf" - | grep -xF "Umwertung ISO 18265 - 440 HV - B.2 - HRC" >/dev/null ||
    { echo "Der Bericht des installierten Programms zeigt die Ergebniszeile nicht." >&2; exit 1; }
echo "   morvalen-umwerten --bericht: ${modul#"$ziel/"}"
python=$(PYTHONPATH="$ziel/lib/python3/dist-packages" /usr/bin/python3 -c \
    'import morvalen; print(morvalen.umwerten("B.2", "HRC", "HV", 45).text)')
[ "$python" = "Umwertung ISO 18265 - 440 HV - B.2 - HRC" ] ||
    { echo "import morvalen gab: $python" >&2; exit 1; }
echo "   python3 -c 'import morvalen': $python"
# The window has no option to quit at once; it must at least load its
# libraries and stay up under the offscreen platform until stopped.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$bereit" timeout 3 "$ziel/bin/morvalen" || status=$?
[ "${status:-0}" -eq 124 ] || { echo "morvalen endete mit ${status:-0}" >&2; exit 1; }
echo "   morvalen: startet"

echo "== Debian-Pakete (scripts/debian_pakete.sh)"
pakete="$bereit/pakete"
bash "$(dirname "$0")/debian_pakete.sh" "$build" "$pakete"
erwartet=(libmorvalen1 libmorvalen-dev morvalen)
ls "$pakete"/python3-morvalen_*.deb >/dev/null 2>&1 && erwartet+=(python3-morvalen)
for name in "${erwartet[@]}"; do
    paket=$(ls "$pakete/${name}"_*.deb)
    echo "== $name: dpkg-deb -I"
    dpkg-deb -I "$paket" | sed -n '/^ Package:/,$p'
    echo "== $name: dpkg-deb -c"
    dpkg-deb -c "$paket"
    # Every file dated SOURCE_DATE_EPOCH: the release day unless set.
    daten=$(dpkg-deb --fsys-tarfile "$paket" | tar -tv --full-time | awk '{print $4" "$5}' | sort -u)
    [ "$(wc -l <<<"$daten")" -eq 1 ] || { echo "$name: Dateien verschieden datiert: $daten" >&2; exit 1; }
    echo "== $name: lintian"
    lintian --fail-on error,warning "$paket"
    echo "   lintian: keine Fehler, keine Warnungen"
done
abhaengig=$(dpkg-deb -f "$pakete"/morvalen_*.deb Depends)
for p in libqt6widgets6 libqt6core6 libstdc++6 fonts-liberation libqt6svg6 libcairo2 libpango-1.0-0 \
    librsvg2-2; do
    grep -q "$p" <<<"$abhaengig" || { echo "Depends ohne $p: $abhaengig" >&2; exit 1; }
done
grep -qx "libmorvalen1 (= [^)]*)" <<<"$(dpkg-deb -f "$pakete"/libmorvalen-dev_*.deb Depends)" ||
    { echo "libmorvalen-dev hängt nicht genau von libmorvalen1 ab" >&2; exit 1; }
# The private PDF module is no shared library for ldconfig; the library is.
dpkg-deb --ctrl-tarfile "$pakete"/morvalen_*.deb | tar -t | grep -qE 'postinst|postrm|triggers' &&
    { echo "morvalen hat Betreuerskripte oder Trigger" >&2; exit 1; }
[ "$(dpkg-deb --ctrl-tarfile "$pakete"/libmorvalen1_*.deb | tar -xO ./triggers)" = \
    "activate-noawait ldconfig" ] || { echo "libmorvalen1 ohne ldconfig-Trigger" >&2; exit 1; }

echo "== installieren: ${erwartet[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
dateien=()
for name in "${erwartet[@]}"; do dateien+=("$(ls "$pakete/${name}"_*.deb)"); done
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q \
    --no-install-recommends "${dateien[@]}" >/dev/null
entfernen() {
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get -o DPkg::Lock::Timeout=600 purge -y -q \
        "${erwartet[@]}" >/dev/null
}
trap 'entfernen || true; rm -rf "$bereit"' EXIT
ergebnis=$(/usr/bin/morvalen-umwerten --dezimal , B.2 HRC HV 45)
[ "$ergebnis" = "Umwertung ISO 18265 - 440 HV - B.2 - HRC" ] ||
    { echo "morvalen-umwerten gab: $ergebnis" >&2; exit 1; }
echo "   morvalen-umwerten: $ergebnis"
ldconfig -p | grep 'libmorvalen.so.1 ' >/dev/null || { echo "ldconfig kennt libmorvalen.so.1 nicht" >&2; exit 1; }
# shellcheck disable=SC2046
cc -o "$bereit/beispiel" "$(dirname "$0")/../beispiele/beispiel.c" $(pkg-config --cflags --libs morvalen)
ergebnis=$("$bereit/beispiel")
[ "$ergebnis" = "Umwertung ISO 18265 - 440 HV - B.2 - HRC" ] ||
    { echo "beispiel.c gab: $ergebnis" >&2; exit 1; }
echo "   beispiel.c mit pkg-config: $ergebnis"
if [[ " ${erwartet[*]} " == *" python3-morvalen "* ]]; then
    ergebnis=$(cd / && /usr/bin/python3 -c 'import morvalen; print(morvalen.umwerten("B.2","HRC","HV",45).text)')
    [ "$ergebnis" = "Umwertung ISO 18265 - 440 HV - B.2 - HRC" ] ||
        { echo "import morvalen gab: $ergebnis" >&2; exit 1; }
    echo "   python3 import morvalen: $ergebnis"
fi
echo "== entfernen: ${erwartet[*]}"
entfernen
trap 'rm -rf "$bereit"' EXIT
for name in "${erwartet[@]}"; do
    if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'installed'; then
        echo "$name ist noch installiert" >&2
        exit 1
    fi
done
[ ! -e /usr/bin/morvalen-umwerten ] && ! ldconfig -p | grep 'libmorvalen.so.1 ' >/dev/null ||
    { echo "Nach dem Entfernen ist noch etwas da" >&2; exit 1; }
echo "== Installation in Ordnung"
