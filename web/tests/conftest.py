"""The built page in headless Chromium, and the command line to compare with.

MORVALEN_SEITE: the single file (default build-web/morvalen.html)
MORVALEN_UMWERTEN: the command line (default build/cli/morvalen-umwerten)
"""

import os
import subprocess
import sys
import tempfile
from pathlib import Path

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

WURZEL = Path(__file__).resolve().parents[2]
# What the tests expect of the catalogue: tests/testdaten/katalog.py.
sys.path.insert(0, str(WURZEL / "tests" / "testdaten"))
SEITE = Path(os.environ.get("MORVALEN_SEITE", WURZEL / "build-web" / "morvalen.html")).resolve()
UMWERTEN = Path(os.environ.get("MORVALEN_UMWERTEN",
                     WURZEL / "build" / "cli" / "morvalen-umwerten")).resolve()

# As root and without a network Chromium hangs or retries unless told to
# leave the network alone.
CHROMIUM_SCHALTER = [
    "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-dev-shm-usage", "--force-device-scale-factor=1", "--window-size=640,560",
    "--lang=de-DE",
]


@pytest.fixture(scope="session")
def download_ordner():
    with tempfile.TemporaryDirectory(prefix="morvalen-download-") as ordner:
        yield Path(ordner)


@pytest.fixture(scope="session")
def browser(download_ordner):
    if not SEITE.exists():
        pytest.exit(f"Die Seite fehlt: {SEITE} (scripts/web_bauen.sh)", returncode=1)
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = "/usr/bin/chromium"
    for schalter in CHROMIUM_SCHALTER:
        optionen.add_argument(schalter)
    profil = tempfile.TemporaryDirectory(prefix="morvalen-chromium-")
    optionen.add_argument(f"--user-data-dir={profil.name}")
    optionen.add_experimental_option("prefs", {
        "intl.accept_languages": "de-DE,de",
        "download.default_directory": str(download_ordner),
        "download.prompt_for_download": False,
    })
    treiber = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=optionen)
    treiber.execute_cdp_cmd("Browser.setDownloadBehavior",
                            {"behavior": "allow", "downloadPath": str(download_ordner)})
    yield treiber
    treiber.quit()
    profil.cleanup()


@pytest.fixture
def seite(browser):
    """The page freshly loaded from file://, started and with nothing typed."""
    browser.get(SEITE.as_uri())
    WebDriverWait(browser, 20).until(
        lambda b: b.execute_script("return document.documentElement.dataset.bereit"))
    assert browser.execute_script("return document.documentElement.dataset.bereit") == "ja"
    return browser


def element(browser, ident):
    return browser.find_element(By.ID, ident)


def umwerten(*argumente, eingabe=None):
    """What the command line writes to standard output, as bytes."""
    if not UMWERTEN.exists():
        pytest.exit(f"Die Befehlszeile fehlt: {UMWERTEN}", returncode=1)
    lauf = subprocess.run([str(UMWERTEN), *argumente], input=eingabe, capture_output=True,
                          check=False, env={"LANG": "C"})
    return lauf.stdout


# axe-core from npm (scripts/pakete.sh installs it into build-web/npm).
AXE = Path(os.environ.get("MORVALEN_AXE",
                          WURZEL / "build-web" / "npm" / "node_modules" / "axe-core" / "axe.min.js"))


def axe_befunde(browser):
    """axe-core's violations on the page as it stands: [(rule, impact, [targets])]."""
    if not AXE.exists():
        pytest.exit(f"axe-core fehlt: {AXE} (scripts/pakete.sh)", returncode=1)
    browser.execute_script(AXE.read_text(encoding="utf-8"))
    ergebnis = browser.execute_async_script(
        "const fertig = arguments[arguments.length - 1];"
        "axe.run(document, {resultTypes: ['violations']})"
        ".then(r => fertig(r.violations.map(v => [v.id, v.impact,"
        " v.nodes.map(n => n.target.join(' '))])), e => fertig(String(e)));")
    assert isinstance(ergebnis, list), ergebnis
    return ergebnis
