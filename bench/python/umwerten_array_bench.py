#!/usr/bin/python3
"""morvalen.umwerten_array over N readings against morvalen-umwerten --csv
over the same readings as CSV lines, wall time, in pairs (one run of each in
turn, so that both see the same load); prints the median of the pairs'
ratios (array / command line; the goal is at most 0.5).

    bench/python/umwerten_array_bench.py build [N] [PAARE]

N defaults to 10 000 000, PAARE to 3. Use a Release or RelWithDebInfo build.
The readings are "A.1;HV;HRC;<HV with one decimal>" from 80.0 to 949.9 HV:
results, approximate values and limit sentences among them.
"""

import os
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time


def main() -> int:
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    build = pathlib.Path(sys.argv[1]).resolve()
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 10_000_000
    paare = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    programm = build / "cli" / "morvalen-umwerten"
    sys.path.insert(0, str(build / "bibliothek" / "python"))
    import numpy as np
    import morvalen

    i = np.arange(n, dtype=np.int64)
    zehntel = 800 + (i * 37) % 8700
    werte = zehntel / 10.0
    with tempfile.TemporaryDirectory() as arbeit:
        daten = pathlib.Path(arbeit) / "messwerte.csv"
        with open(daten, "w") as f:
            ganz, rest = np.divmod(zehntel, 10)
            for anfang in range(0, n, 1_000_000):
                teil = slice(anfang, anfang + 1_000_000)
                f.write("".join(f"A.1;HV;HRC;{g}.{r}\n" for g, r in zip(ganz[teil], rest[teil])))
        # Both once before timing: the file in the page cache, the module loaded.
        morvalen.umwerten_array("A.1", "HV", "HRC", werte[:1000])
        verhaeltnisse = []
        for _ in range(paare):
            anfang = time.perf_counter()
            with open(daten, "rb") as eingabe:
                subprocess.run([str(programm), "--dezimal", ".", "--csv"], stdin=eingabe,
                               stdout=subprocess.DEVNULL, check=True)
            befehlszeile = time.perf_counter() - anfang
            anfang = time.perf_counter()
            r = morvalen.umwerten_array("A.1", "HV", "HRC", werte)
            feld = time.perf_counter() - anfang
            verhaeltnisse.append(feld / befehlszeile)
            print(f"  --csv {befehlszeile:.2f} s, umwerten_array {feld:.2f} s, "
                  f"Verhältnis {feld / befehlszeile:.3f}")
        umgewertet = int((r.art == 0).sum())
    print(f"{n} Messwerte ({umgewertet} umgewertet): umwerten_array / --csv, Wandzeit, "
          f"Median aus {paare}: {statistics.median(verhaeltnisse):.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
