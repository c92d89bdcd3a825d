#!/usr/bin/env bash
# Builds the Debian packages of a configured and built tree, one per install
# component, as Debian splits a library:
#   laufzeit    -> libmorvalen1      (libmorvalen.so.1)
#   entwicklung -> libmorvalen-dev   (header, libmorvalen.so, CMake package, pkg-config)
#   python      -> python3-morvalen  (the Python module; left out while it installs nothing)
#   programm    -> morvalen          (window, command line, PDF module, manual pages)
# Each gets its copyright (DEP-5) and changelog.Debian.gz, stripped binaries,
# md5sums, dependencies from dpkg-shlibdeps, file dates from
# SOURCE_DATE_EPOCH (the release day when unset); libmorvalen1 its shlibs,
# symbols (checked against the library) and ldconfig trigger.
#   scripts/debian_pakete.sh BUILD-VERZEICHNIS [AUSGABE-VERZEICHNIS]
set -euo pipefail

build=$(cd "${1:?Aufruf: debian_pakete.sh BUILD-VERZEICHNIS [AUSGABE-VERZEICHNIS]}" && pwd)
ausgabe=${2:-$build/pakete}
# shellcheck source=/dev/null
source "$build/packaging/debian/werte.sh"
debian="$MORVALEN_QUELLEN/packaging/debian"
version="$MORVALEN_VERSION-1"
arch=$(dpkg --print-architecture)
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(date -u -d "$MORVALEN_RELEASE_DATUM" +%s)}

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
mkdir -p "$ausgabe" "$arbeit/debian"
rm -f "$ausgabe"/*.deb
# dpkg-shlibdeps and dpkg-gensymbols want to stand in a source tree.
printf 'Source: morvalen\n\nPackage: morvalen\nArchitecture: any\n' >"$arbeit/debian/control"

# The changelog, dated the release day.
sed -e "s/@VERSION@/$MORVALEN_VERSION/" -e "s/@BETREUER@/$MORVALEN_BETREUER/" \
    -e "s/@DATUM@/$(date -u -R -d "@$SOURCE_DATE_EPOCH")/" "$debian/changelog.in" \
    >"$arbeit/changelog.Debian"
gzip -9 -n -c "$arbeit/changelog.Debian" >"$arbeit/changelog.Debian.gz"

ist_elf() { [ "$(head -c 4 "$1" | od -An -c | tr -d ' ')" = '177ELF' ]; }

# Installs COMPONENT into a package root; false when it installs nothing.
installiere() {
    local komponente=$1 wurzel=$2
    DESTDIR="$wurzel" cmake --install "$build" --prefix /usr --component "$komponente" >/dev/null
    [ -n "$(find "$wurzel" -type f -print -quit 2>/dev/null)" ]
}

# Modes as Debian wants them, binaries stripped as dh_strip does.
richte_her() {
    local wurzel=$1 paket=$2 datei
    install -d "$wurzel/DEBIAN"
    find "$wurzel" -type d -exec chmod 0755 {} +
    find "$wurzel" -type f -exec chmod 0644 {} +
    while IFS= read -r -d '' datei; do
        ist_elf "$datei" || continue
        case "$datei" in
        *.so | *.so.*) strip --remove-section=.comment --remove-section=.note --strip-unneeded "$datei" ;;
        *) strip --remove-section=.comment --remove-section=.note "$datei" ;;
        esac
    done < <(find "$wurzel" -type f -print0)
    [ -d "$wurzel/usr/bin" ] && find "$wurzel/usr/bin" -type f -exec chmod 0755 {} +
    install -d "$wurzel/usr/share/doc/$paket"
    install -m 0644 "$debian/copyright" "$wurzel/usr/share/doc/$paket/copyright"
    install -m 0644 "$arbeit/changelog.Debian.gz" "$wurzel/usr/share/doc/$paket/changelog.Debian.gz"
    # The one tag that does not apply, as lintian's own explanation says:
    # these packages are a split of the package morvalen and not meant for
    # Debian's archive, so there is no ITP bug for the first entry to close.
    install -d "$wurzel/usr/share/lintian/overrides"
    printf '# A split of the package morvalen, not meant for the Debian archive: no ITP bug.\n%s: initial-upload-closes-no-bugs\n' \
        "$paket" >"$wurzel/usr/share/lintian/overrides/$paket"
}

# The shared libraries the package's binaries need, as Depends.
bibliotheksabhaengigkeiten() {
    local wurzel=$1 datei dateien=()
    while IFS= read -r -d '' datei; do
        ist_elf "$datei" && dateien+=("$datei")
    done < <(find "$wurzel" -type f ! -path '*/DEBIAN/*' -print0)
    [ ${#dateien[@]} -eq 0 ] && return 0
    (cd "$arbeit" && dpkg-shlibdeps -O -S"$arbeit/libmorvalen1" "${dateien[@]}") |
        sed -n 's/^shlibs:Depends=//p'
}

# Writes DEBIAN/control and md5sums, sets the dates, builds the package.
baue() {
    local paket=$1 wurzel=$2 abschnitt=$3 abhaengig=$4 empfohlen=$5 beschreibung=$6
    local groesse
    (cd "$wurzel" && find . -type f ! -path './DEBIAN/*' -printf '%P\0' | LC_ALL=C sort -z |
        xargs -0 md5sum) >"$arbeit/md5sums"
    install -d "$wurzel/DEBIAN"
    install -m 0644 "$arbeit/md5sums" "$wurzel/DEBIAN/md5sums"
    groesse=$(du -sk --exclude=DEBIAN "$wurzel" | cut -f1)
    {
        echo "Package: $paket"
        echo "Source: morvalen"
        echo "Version: $version"
        echo "Architecture: $arch"
        echo "Maintainer: $MORVALEN_BETREUER"
        echo "Installed-Size: $groesse"
        [ -n "$abhaengig" ] && echo "Depends: $abhaengig"
        [ -n "$empfohlen" ] && echo "Recommends: $empfohlen"
        echo "Section: $abschnitt"
        echo "Priority: optional"
        echo "Description: $beschreibung"
    } >"$wurzel/DEBIAN/control"
    find "$wurzel" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    dpkg-deb --root-owner-group -Zxz --build "$wurzel" "$ausgabe/${paket}_${version}_${arch}.deb" >/dev/null
    echo "   ${paket}_${version}_${arch}.deb"
}

# Dependencies: found ones first, then those named here, in one list.
verbinde() {
    local aus="" t
    for t in "$@"; do [ -n "$t" ] && aus="${aus:+$aus, }$t"; done
    echo "$aus"
}

gleich="(= $version)"

# libmorvalen1
wurzel="$arbeit/libmorvalen1"
installiere laufzeit "$wurzel" || { echo "Die Komponente laufzeit installiert nichts." >&2; exit 1; }
richte_her "$wurzel" libmorvalen1
bibliothek=$(find "$wurzel" -name 'libmorvalen.so.1.*' -type f | head -1)
install -d "$wurzel/DEBIAN"
echo "libmorvalen 1 libmorvalen1 (>= $MORVALEN_VERSION)" >"$wurzel/DEBIAN/shlibs"
# The symbols as they are in the library must be the ones listed, no more, no fewer.
(cd "$arbeit" && dpkg-gensymbols -q -c4 -plibmorvalen1 -v"$version" -P"$wurzel" \
    -e"$bibliothek" -I"$debian/libmorvalen1.symbols" -O"$arbeit/symbols")
install -m 0644 "$arbeit/symbols" "$wurzel/DEBIAN/symbols"
echo "activate-noawait ldconfig" >"$wurzel/DEBIAN/triggers"
chmod 0644 "$wurzel/DEBIAN/shlibs" "$wurzel/DEBIAN/triggers"
baue libmorvalen1 "$wurzel" libs "$(bibliotheksabhaengigkeiten "$wurzel")" "" \
    "Härtewerte nach EN ISO 18265 umwerten (Bibliothek)
 Die Umwertung von Morvalen als Bibliothek mit einer C-Schnittstelle:
 Härtewerte und Zugfestigkeit von Metallen und Hartmetall nach den
 Tabellen von EN ISO 18265, mit Grenzwertprüfung, den Tabellenzeilen
 hinter jedem Ergebnis und der Umwertungskurve.
 .
 Dieses Paket enthält die gemeinsam genutzte Bibliothek libmorvalen.so.1."

# libmorvalen-dev
wurzel="$arbeit/libmorvalen-dev"
installiere entwicklung "$wurzel" || { echo "Die Komponente entwicklung installiert nichts." >&2; exit 1; }
richte_her "$wurzel" libmorvalen-dev
baue libmorvalen-dev "$wurzel" libdevel "libmorvalen1 $gleich" "" \
    "Härtewerte nach EN ISO 18265 umwerten (Entwicklungsdateien)
 Die Umwertung von Morvalen als Bibliothek mit einer C-Schnittstelle:
 Härtewerte und Zugfestigkeit von Metallen und Hartmetall nach den
 Tabellen von EN ISO 18265.
 .
 Dieses Paket enthält den Header morvalen/morvalen.h, das CMake-Paket
 (find_package(Morvalen), Ziel Morvalen::morvalen) und morvalen.pc für
 pkg-config."

# python3-morvalen, once the module installs into its component.
wurzel="$arbeit/python3-morvalen"
if installiere python "$wurzel"; then
    richte_her "$wurzel" python3-morvalen
    baue python3-morvalen "$wurzel" python \
        "$(verbinde "$(bibliotheksabhaengigkeiten "$wurzel")" python3 python3-numpy)" \
        python3-pandas \
        "Härtewerte nach EN ISO 18265 umwerten (Python-Modul)
 Die Umwertung von Morvalen für Python: import morvalen, mit
 morvalen.umwerten für bis zu drei Messwerte und morvalen.umwerten_array
 für ganze numpy-Arrays, der Grenzwertprüfung und den Tabellen als
 pandas-DataFrames, wenn pandas installiert ist."
else
    echo "   python3-morvalen: die Komponente python installiert nichts, kein Paket"
fi

# morvalen: the window and the command line, as before. Loaded by name at
# run time, beside what the binaries link: Arial's metric twin, and Qt's
# SVG image plugin for the curve window.
wurzel="$arbeit/morvalen"
installiere programm "$wurzel" || { echo "Die Komponente programm installiert nichts." >&2; exit 1; }
richte_her "$wurzel" morvalen
baue morvalen "$wurzel" science \
    "$(verbinde "$(bibliotheksabhaengigkeiten "$wurzel")" fonts-liberation libqt6svg6)" \
    qt6-translations-l10n \
    "Härtewerte nach EN ISO 18265 umwerten
 Morvalen wertet Härtewerte und Zugfestigkeit von Metallen und Hartmetall
 nach den Tabellen von EN ISO 18265 um: Vickers HV, Brinell HB, die
 Rockwell-Skalen HRA bis HR45T, Zugfestigkeit in MPa und HV50, für sieben
 Werkstoffe. Das Fenster morvalen mittelt bis zu drei Messwerte und zeigt
 eine Ergebniszeile oder einen Satz, warum sich kein Wert angeben lässt.
 .
 morvalen-umwerten tut dasselbe auf der Kommandozeile, für einzelne Werte
 und für ganze Messreihen als CSV."
