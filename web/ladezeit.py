#!/usr/bin/python3
"""Load time of the single file in headless Chromium: from navigation start
to the moment the page can convert (performance mark "morvalen-bereit"),
for a fresh browser each run (cold) and for reloads in one browser (warm).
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

BEREIT = "return performance.getEntriesByName('morvalen-bereit')[0]?.startTime"


def neuer_browser(profil):
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = "/usr/bin/chromium"
    for schalter in CHROMIUM_SCHALTER + [f"--user-data-dir={profil}"]:
        optionen.add_argument(schalter)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=optionen)


def lade(browser):
    browser.get(SEITE.as_uri())
    for _ in range(2000):
        zeit = browser.execute_script(BEREIT)
        if zeit is not None:
            return zeit
        time.sleep(0.01)
    raise RuntimeError("Die Seite wurde nicht bereit.")


def main():
    laeufe = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    kalt, warm = [], []
    for _ in range(laeufe):
        with tempfile.TemporaryDirectory() as profil:
            browser = neuer_browser(profil)
            try:
                kalt.append(lade(browser))
                warm.extend(lade(browser) for _ in range(3))
            finally:
                browser.quit()
    wasm = SEITE.parent / "wasm" / "web" / "morvalen.wasm"
    print(f"morvalen.html: {SEITE.stat().st_size} Bytes, morvalen.wasm: {wasm.stat().st_size} Bytes")
    print(f"bereit nach (ms), kalt: Median {statistics.median(kalt):.0f}, "
          f"min {min(kalt):.0f}, max {max(kalt):.0f} ({laeufe} Läufe)")
    print(f"bereit nach (ms), neu geladen: Median {statistics.median(warm):.0f}, "
          f"min {min(warm):.0f}, max {max(warm):.0f} ({len(warm)} Läufe)")


if __name__ == "__main__":
    main()
