#!/usr/bin/python3
"""The page's batch against the command line's, timed from outside in one
run, and the page's memory on a large file:

  - 200 000 lines "A.1;HV;HRC;<HV with one decimal>" (decimal comma): the
    page from the choice of the file to its download link (performance
    marks "stapel-start" and "stapel-fertig"), the command line as a whole
    process, paired runs, ratio of medians;
  - a 60 MB file of the same lines: the renderer's peak resident memory
    (VmHWM) against its resident memory on the idle page, and what it holds
    after the link is released;
  - during a second run on the 60 MB file: how long a click on a page
    button takes, from the browser's input to the page's answer (a mouse
    press and release sent as input events, each returning once the page
    has handled it), against the same click on the idle page.

  /usr/bin/python3 web/stapelzeit.py [RUNS]
"""

import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

sys.path.insert(0, str(Path(__file__).resolve().parent / "tests"))
from conftest import CHROMIUM_SCHALTER, SEITE, UMWERTEN  # noqa: E402

DAUER = """const a = performance.getEntriesByName('stapel-start').at(-1);
           const e = performance.getEntriesByName('stapel-fertig').at(-1);
           return a && e && e.startTime > a.startTime ? e.startTime - a.startTime : null"""


def schreibe_zeilen(pfad, zeilen):
    with open(pfad, "w", encoding="ascii", newline="\n") as datei:
        for i in range(zeilen):
            datei.write(f"A.1;HV;HRC;{100 + (i * 7919) % 800},{i % 10}\n")


def kinder(pid):
    """Every process below `pid`."""
    alle = {}
    for stat in Path("/proc").glob("[0-9]*/stat"):
        try:
            teile = stat.read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        alle.setdefault(int(teile[1]), []).append(int(stat.parent.name))
    gefunden, offen = [], [pid]
    while offen:
        for kind in alle.get(offen.pop(), []):
            gefunden.append(kind)
            offen.append(kind)
    return gefunden


def speicher(pid, feld):
    """VmRSS or VmHWM of a process, in bytes."""
    for zeile in Path(f"/proc/{pid}/status").read_text().splitlines():
        if zeile.startswith(feld + ":"):
            return int(zeile.split()[1]) * 1024
    return 0


def renderer(browser):
    """The renderer of the page: of the browser's renderers the largest."""
    kandidaten = [p for p in kinder(browser.service.process.pid)
                  if b"--type=renderer" in Path(f"/proc/{p}/cmdline").read_bytes()]
    return max(kandidaten, key=lambda p: speicher(p, "VmRSS"))


def neuer_browser(profil, ordner):
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = "/usr/bin/chromium"
    for schalter in CHROMIUM_SCHALTER + [f"--user-data-dir={profil}", "--js-flags=--expose-gc"]:
        optionen.add_argument(schalter)
    # German, as the tests: the page then takes "," as its separator, as the
    # command line is told to.
    optionen.add_experimental_option("prefs", {"intl.accept_languages": "de-DE,de",
                                               "download.default_directory": str(ordner)})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=optionen)


def lade(browser):
    browser.get(SEITE.as_uri())
    for _ in range(2000):
        if browser.execute_script("return document.documentElement.dataset.bereit") == "ja":
            return
        time.sleep(0.01)
    raise RuntimeError("Die Seite wurde nicht bereit.")


def seitenlauf(browser, datei):
    browser.find_element(By.ID, "StapelDatei").send_keys(str(datei))
    for _ in range(60000):
        dauer = browser.execute_script(DAUER)
        if dauer is not None:
            return dauer / 1000
        time.sleep(0.005)
    raise RuntimeError("Der Lauf endete nicht.")


def ausgabebytes(browser):
    """The size of the last run's output, from the link's text."""
    return browser.execute_script(
        "return Number(document.getElementById('StapelErgebnis').textContent"
        ".match(/\\((\\d+) Bytes\\)/)[1])")


def klickzeiten(browser, anzahl, solange=None):
    """Durations in ms of clicks on a page button, sent as input events."""
    x, y = browser.execute_script(
        "const r = document.getElementById('SpeedButtonInfo2').getBoundingClientRect();"
        "return [r.x + r.width / 2, r.y + r.height / 2]")
    zeiten = []
    for _ in range(anzahl):
        if solange and not solange():
            break
        anfang = time.perf_counter()
        for art in ("mousePressed", "mouseReleased"):
            browser.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": art, "x": x, "y": y, "button": "left", "clickCount": 1})
        zeiten.append((time.perf_counter() - anfang) * 1000)
        time.sleep(0.05)
    return zeiten


def befehlszeile(datei):
    anfang = time.perf_counter()
    subprocess.run([str(UMWERTEN), "--dezimal", ",", "--csv", str(datei)], check=True,
                   stdout=subprocess.DEVNULL, env={"LANG": "C"})
    return time.perf_counter() - anfang


def main():
    laeufe = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    with tempfile.TemporaryDirectory() as ordner:
        ordner = Path(ordner)
        zeilen = ordner / "zeilen.csv"
        schreibe_zeilen(zeilen, 200_000)
        gross = ordner / "gross.csv"
        schreibe_zeilen(gross, 3_700_000)
        browser = neuer_browser(ordner / "profil", ordner)
        try:
            lade(browser)
            time.sleep(2)
            seite, cli = [], []
            for _ in range(laeufe):
                seite.append(seitenlauf(browser, zeilen))
                cli.append(befehlszeile(zeilen))
            # Both did the same work: the page's output is as long as the
            # command line's.
            erwartet = len(subprocess.run(
                [str(UMWERTEN), "--dezimal", ",", "--csv", str(zeilen)], check=True,
                capture_output=True, env={"LANG": "C"}).stdout)
            if ausgabebytes(browser) != erwartet:
                raise RuntimeError(f"Die Seite gab {ausgabebytes(browser)} Bytes aus, "
                                   f"die Befehlszeile {erwartet}.")
            m, b = statistics.median(seite), statistics.median(cli)
            print(f"200000 Zeilen ({zeilen.stat().st_size} Bytes): Seite Median {m * 1000:.0f} ms, "
                  f"Befehlszeile Median {b * 1000:.0f} ms, Verhältnis {m / b:.2f} "
                  f"({laeufe} gepaarte Läufe)")

            # The memory on a fresh page.
            lade(browser)
            time.sleep(3)
            pid = renderer(browser)
            leer = speicher(pid, "VmRSS")
            hoch_vorher = speicher(pid, "VmHWM")
            dauer = seitenlauf(browser, gross)
            ausgabe = ausgabebytes(browser)
            hoch = speicher(pid, "VmHWM")
            # The link released (a new run replaces it), the garbage collected.
            klein = ordner / "klein.csv"
            schreibe_zeilen(klein, 1)
            seitenlauf(browser, klein)
            browser.execute_script("gc()")
            time.sleep(3)
            browser.execute_script("gc()")
            time.sleep(1)
            danach = speicher(pid, "VmRSS")
            mb = 1 << 20
            print(f"{gross.stat().st_size / mb:.0f} MB Eingabe, {ausgabe / mb:.0f} MB Ausgabe, "
                  f"{dauer:.1f} s: Renderer leer {leer / mb:.0f} MB (Spitze beim Laden "
                  f"{hoch_vorher / mb:.0f} MB), Spitze im Lauf {hoch / mb:.0f} MB = "
                  f"{hoch / leer:.2f} x leer = leer + {(hoch - leer) / ausgabe:.2f} x Ausgabe; "
                  f"nach Freigabe des Links {danach / mb:.0f} MB = {danach / leer:.2f} x leer")

            # Clicks on the idle page, then during a run on the large file.
            ruhig = klickzeiten(browser, 9)
            browser.find_element(By.ID, "StapelDatei").send_keys(str(gross))
            laeuft = lambda: browser.execute_script(  # noqa: E731
                "return !document.getElementById('StapelLauf').hidden")
            im_lauf = klickzeiten(browser, 40, laeuft)
            print(f"Klick auf der ruhigen Seite: Median {statistics.median(ruhig):.0f} ms; "
                  f"im Lauf ({len(im_lauf)} Klicks): Median {statistics.median(im_lauf):.0f} ms, "
                  f"höchstens {max(im_lauf):.0f} ms, "
                  f"Verhältnis der Mediane {statistics.median(im_lauf) / statistics.median(ruhig):.2f}")
        finally:
            browser.quit()


if __name__ == "__main__":
    main()
