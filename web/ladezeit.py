#!/usr/bin/python3
"""Load time of the single file in headless Chromium: from navigation start
to the moment the page can convert (performance mark "bereit"),
for a fresh browser each run (cold) and for reloads in one browser (warm).
As a baseline in the same run, an empty page's load event the same way.
Prints the sizes of the file and of the wasm as well.

  /usr/bin/python3 web/ladezeit.py [RUNS]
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


def main():
    laeufe = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    kalt, warm, leer_kalt, leer_warm = [], [], [], []
    with tempfile.TemporaryDirectory() as ordner:
        leer = Path(ordner) / "leer.html"
        leer.write_text("<!DOCTYPE html><title>leer</title>", encoding="utf-8")
        for _ in range(laeufe):
            for ziel, k, w, marke in ((leer, leer_kalt, leer_warm, GELADEN),
                                      (SEITE, kalt, warm, BEREIT)):
                with tempfile.TemporaryDirectory() as profil:
                    browser = neuer_browser(profil)
                    try:
                        k.append(lade(browser, ziel, marke))
                        w.extend(lade(browser, ziel, marke) for _ in range(3))
                    finally:
                        browser.quit()
    wasm = SEITE.parent / "wasm" / "web" / "morvalen.wasm"
    print(f"morvalen.html: {SEITE.stat().st_size} Bytes, morvalen.wasm: {wasm.stat().st_size} Bytes")
    for name, werte, basis in (("kalt", kalt, leer_kalt), ("neu geladen", warm, leer_warm)):
        m, b = statistics.median(werte), statistics.median(basis)
        print(f"bereit nach (ms), {name}: Median {m:.0f} (min {min(werte):.0f}, "
              f"max {max(werte):.0f}, {len(werte)} Läufe); leere Seite {b:.0f}, "
              f"Verhältnis {m / b:.1f}")


if __name__ == "__main__":
    main()
