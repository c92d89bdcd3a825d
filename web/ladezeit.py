#!/usr/bin/python3
"""Load time of the single file in headless Chromium: from navigation start
to the moment the page can convert (performance mark "bereit"), for a fresh
browser with a fresh profile each run (kalt) and for three reloads in that
browser after it (neu geladen). The baseline, in the same run and the same
way: an empty HTML file from file:// beside it, until its load event.
The pages take turns within a run, each run in another order, so that a
slow spell of the machine falls on all of them alike. The ratios are of the
medians.

  /usr/bin/python3 web/ladezeit.py [RUNS] [PAGE ...]

Several pages (another build, say) are measured in the same run, each
against the same empty page. Prints the sizes of the files too.

A second baseline, as large as the first page: the empty page with a
comment that makes up the bytes. What a page takes beyond it is its own
work; up to it, the browser's for a file of that size.
"""

import statistics
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

sys.path.insert(0, str(Path(__file__).resolve().parent / "tests"))
from conftest import CHROMIUM_SCHALTER, SEITE  # noqa: E402

BEREIT = "return performance.getEntriesByName('bereit')[0]?.startTime"
GELADEN = "const n = performance.getEntriesByType('navigation')[0]; return n?.loadEventEnd || null"
NEU_GELADEN = 3


def neuer_browser(profil):
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = "/usr/bin/chromium"
    for schalter in CHROMIUM_SCHALTER + [f"--user-data-dir={profil}"]:
        optionen.add_argument(schalter)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=optionen)


def lade(browser, seite=SEITE, marke=BEREIT):
    browser.get(seite.as_uri())
    for _ in range(2000):
        zeit = browser.execute_script(marke)
        if zeit is not None:
            return zeit
        time.sleep(0.01)
    raise RuntimeError("Die Seite wurde nicht bereit.")


def miss(ziel, marke):
    """(kalt, [neu geladen ...]) in ms, in a fresh browser and profile."""
    with tempfile.TemporaryDirectory() as profil:
        browser = neuer_browser(profil)
        try:
            kalt = lade(browser, ziel, marke)
            return kalt, [lade(browser, ziel, marke) for _ in range(NEU_GELADEN)]
        finally:
            browser.quit()


def main():
    laeufe = int(sys.argv[1]) if len(sys.argv) > 1 else 7
    seiten = [Path(s).resolve() for s in sys.argv[2:]] or [SEITE]
    with tempfile.TemporaryDirectory() as ordner:
        leer = Path(ordner) / "leer.html"
        leer.write_text("<!DOCTYPE html><title>leer</title>", encoding="utf-8")
        gross = Path(ordner) / "leer-gross.html"
        fuellung = max(0, seiten[0].stat().st_size - len(leer.read_bytes()) - 7)
        gross.write_text(leer.read_text() + "<!--" + "x" * fuellung + "-->", encoding="utf-8")
        ziele = [(leer, GELADEN), (gross, GELADEN)] + [(s, BEREIT) for s in seiten]
        werte = {z: ([], []) for z, _ in ziele}
        groessen = {z: z.stat().st_size for z, _ in ziele}
        for lauf in range(laeufe):
            versetzt = lauf % len(ziele)
            for ziel, marke in ziele[versetzt:] + ziele[:versetzt]:
                kalt, warm = miss(ziel, marke)
                werte[ziel][0].append(kalt)
                werte[ziel][1].extend(warm)
    wasm = SEITE.parent / "wasm" / "web" / "morvalen.wasm"
    if wasm.exists():
        print(f"morvalen.wasm: {wasm.stat().st_size} Bytes")
    basis = [statistics.median(w) for w in werte[leer]]
    print(f"leere Seite: Median kalt {basis[0]:.0f} ms, neu geladen {basis[1]:.0f} ms")
    for seite in [gross] + seiten:
        print(f"{seite.name} ({groessen[seite]} Bytes), {laeufe} Läufe:")
        for name, reihe, b in zip(("kalt", "neu geladen"), werte[seite], basis):
            m = statistics.median(reihe)
            print(f"  {name}: Median {m:.0f} ms (min {min(reihe):.0f}, max {max(reihe):.0f}, "
                  f"{len(reihe)} Ladungen); Verhältnis zur leeren Seite {m / b:.2f}, "
                  f"zur gleich großen {m / statistics.median(werte[gross][name != 'kalt']):.2f}")


if __name__ == "__main__":
    main()
