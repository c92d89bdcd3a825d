#!/usr/bin/env bash
# Times the start-up of a plain conversion, `morvalen-umwerten B.2 HRC HV 45`,
# of two builds against each other: run by run in turn (A, B, B, A, ...) so
# that both see the same load, and prints the median of the pairs' ratios
# B/A with the medians of each, for wall time.
#   bench/cli/start_bench.sh PROGRAMM-A PROGRAMM-B [PAARE]
# For example the program of the main branch's build as A and this one's as B.
set -euo pipefail

a=${1:?Aufruf: start_bench.sh PROGRAMM-A PROGRAMM-B [PAARE]}
b=${2:?Aufruf: start_bench.sh PROGRAMM-A PROGRAMM-B [PAARE]}
paare=${3:-300}
for p in "$a" "$b"; do
    [ -x "$p" ] || { echo "Nicht gefunden: $p" >&2; exit 2; }
done

/usr/bin/python3 - "$a" "$b" "$paare" <<'PY'
import statistics, subprocess, sys, time

a, b, paare = sys.argv[1], sys.argv[2], int(sys.argv[3])
aufruf = ["B.2", "HRC", "HV", "45"]

def lauf(programm):
    anfang = time.perf_counter()
    subprocess.run([programm, *aufruf], stdout=subprocess.DEVNULL, check=True)
    return time.perf_counter() - anfang

for _ in range(20):  # the page cache warm for both
    lauf(a)
    lauf(b)
zeiten_a, zeiten_b, verhaeltnisse = [], [], []
for i in range(paare):
    if i % 2 == 0:
        ta = lauf(a)
        tb = lauf(b)
    else:
        tb = lauf(b)
        ta = lauf(a)
    zeiten_a.append(ta)
    zeiten_b.append(tb)
    verhaeltnisse.append(tb / ta)
print(f"Paare: {paare}")
print(f"A Median: {statistics.median(zeiten_a) * 1000:.3f} ms")
print(f"B Median: {statistics.median(zeiten_b) * 1000:.3f} ms")
print(f"B/A Median der Paare: {statistics.median(verhaeltnisse):.3f}")
PY
