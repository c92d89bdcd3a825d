#!/usr/bin/env bash
# Converts a 1,000,000-line series with `morvalen-umwerten --csv` and, for
# scale, runs a trivial awk pass over the same file. Use a Release build:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-rel --target morvalen-umwerten
#   bench/cli/umwerten_bench.sh build-rel [ZEILEN]
# Measures with hyperfine, installed here when missing (a Debian package);
# if that fails, with the shell's time.
set -euo pipefail

if ! command -v hyperfine >/dev/null; then
    sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
        hyperfine >/dev/null 2>&1 || echo "hyperfine fehlt; gemessen wird mit time." >&2
fi

build=${1:?Aufruf: umwerten_bench.sh BUILD-VERZEICHNIS [ZEILEN]}
zeilen=${2:-1000000}
programm="$build/cli/morvalen-umwerten"
[ -x "$programm" ] || { echo "Nicht gefunden: $programm" >&2; exit 2; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
daten="$arbeit/messwerte.csv"

# A lab's mixed series: seven tables, one to three readings with German
# decimals; results, limit sentences and approximate values among them.
awk -v n="$zeilen" 'BEGIN {
    split("B.2;HRC;HV|A.1;HV;HRC|A.1;HV;HB|D.2;HRC;HV|C.2;HB;HV|B.3;HV;HR45N|B.4;HRC;HV|E.2;HV50;HRA|A.1;HRB;MPa|B.2;HR30N;HRC", art, "|")
    split("200|2400|3000|550|3000|1500|540|9000|600|400", basis, "|")   # tenths
    split("7|130|90|3|70|40|1|230|11|9", schritt, "|")
    print "Tabelle;Ein;Aus;Wert"
    for (i = 0; i < n; i++) {
        k = i % 10 + 1
        z = basis[k] + (int(i / 10) % 50) * schritt[k]
        w = int(z / 10) "," (z % 10)
        if (i % 3 == 0)
            print art[k] ";" w
        else if (i % 3 == 1)
            print art[k] ";" w ";" w
        else
            print art[k] ";" w ";0;" w
    }
}' > "$daten"
echo "$(wc -l < "$daten") Zeilen, $(du -h "$daten" | cut -f1)"

umwerten="$programm --dezimal , --csv $daten"
awk_lauf="awk -F';' '{x=\$4; sub(\",\",\".\",x); print \$0\";\"x*1.1}' $daten"

if command -v hyperfine >/dev/null; then
    hyperfine --warmup 1 --runs "${RUNS:-10}" --output=null -N \
        --command-name morvalen-umwerten "$umwerten" \
        --command-name awk "$awk_lauf"
else
    echo "morvalen-umwerten:"; time (eval "$umwerten" > /dev/null || true)
    echo "awk:"; time (eval "$awk_lauf" > /dev/null)
fi
