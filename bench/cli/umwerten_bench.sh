#!/usr/bin/env bash
# Times `morvalen-umwerten --csv` against a trivial awk pass over the same
# file, in pairs (one run of each, in turn, so that both see the same load)
# and prints the median of the pairs' ratios, for wall time and CPU time.
# Use a Release build:
#   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-rel --target morvalen-umwerten
#   bench/cli/umwerten_bench.sh build-rel [ZEILEN]
# ART=einfach (the default): "A.1;HV;HRC;<HV with one decimal>" lines with a
# decimal comma, the file the awk pass reads as it is meant to.
# ART=gemischt: a lab's mixed series over all seven tables.
# PAARE: how many pairs (default 7).
set -euo pipefail

build=${1:?Aufruf: umwerten_bench.sh BUILD-VERZEICHNIS [ZEILEN]}
zeilen=${2:-1000000}
art=${ART:-einfach}
paare=${PAARE:-7}
programm="$build/cli/morvalen-umwerten"
[ -x "$programm" ] || { echo "Nicht gefunden: $programm" >&2; exit 2; }

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
daten="$arbeit/messwerte.csv"

case "$art" in
einfach)
    # 80,0 to 940,0 HV and round again: results, approximate values and
    # limit sentences among them.
    awk -v n="$zeilen" 'BEGIN {
        for (i = 0; i < n; i++) {
            z = 800 + (i * 37) % 8700
            print "A.1;HV;HRC;" int(z / 10) "," (z % 10)
        }
    }' > "$daten"
    ;;
gemischt)
    # Seven tables, one to three readings with German decimals.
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
    ;;
*)
    echo "ART ist einfach oder gemischt, nicht $art" >&2
    exit 2
    ;;
esac
echo "$art: $(wc -l < "$daten") Zeilen, $(du -h "$daten" | cut -f1), $paare Paare"

/usr/bin/python3 - "$programm" "$daten" "$paare" <<'PY'
import os, resource, statistics, subprocess, sys, time

programm, daten, paare = sys.argv[1], sys.argv[2], int(sys.argv[3])
laeufe = {
    "morvalen-umwerten": [programm, "--dezimal", ",", "--csv", daten],
    "awk": ["awk", "-F;", '{x=$4; sub(",",".",x); print $0";"x*1.1}', daten],
}

def lauf(befehl):
    """Wall and CPU seconds and output bytes of one run."""
    vorher = resource.getrusage(resource.RUSAGE_CHILDREN)
    anfang = time.perf_counter()
    with open(os.devnull, "wb") as nichts:
        aus = subprocess.run(befehl, stdout=subprocess.PIPE if zaehlen else nichts)
    wand = time.perf_counter() - anfang
    nachher = resource.getrusage(resource.RUSAGE_CHILDREN)
    cpu = (nachher.ru_utime - vorher.ru_utime) + (nachher.ru_stime - vorher.ru_stime)
    return wand, cpu, len(aus.stdout) if zaehlen else 0

zaehlen = True
groesse = {name: lauf(befehl)[2] for name, befehl in laeufe.items()}  # also warms the cache
zaehlen = False
wand, cpu = [], []
for _ in range(paare):
    m = lauf(laeufe["morvalen-umwerten"])
    a = lauf(laeufe["awk"])
    wand.append(m[0] / a[0])
    cpu.append(m[1] / a[1])
    print(f"  morvalen-umwerten {m[0]:.3f} s ({m[1]:.3f} s CPU), awk {a[0]:.3f} s ({a[1]:.3f} s CPU)")
print(f"morvalen-umwerten / awk, Median von {paare} Paaren: Wandzeit {statistics.median(wand):.2f}x"
      f" ({min(wand):.2f} bis {max(wand):.2f}), CPU-Zeit {statistics.median(cpu):.2f}x"
      f" ({min(cpu):.2f} bis {max(cpu):.2f}); Ausgabe {groesse['morvalen-umwerten'] / groesse['awk']:.1f}x so groß")
PY
