"""The built page in headless Chromium, and the command line to compare with.

MORVALEN_SEITE: the single file (default build-web/morvalen.html)
MORVALEN_UMWERTEN: the command line (default build/cli/morvalen-umwerten)

Every state of the page a test reaches goes through axe-core (AxeWache):
a test need not ask for it.
"""

import contextlib
import os
import subprocess
import sys
import tempfile
from pathlib import Path

import pytest
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.webelement import WebElement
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
    if not browser.execute_script("return typeof axe === 'object'"):
        browser.execute_script(AXE.read_text(encoding="utf-8"))
    # The page's scroll positions are put back: the test goes on from them.
    ergebnis = browser.execute_async_script(
        "const fertig = arguments[arguments.length - 1];"
        "axe.run(document, {resultTypes: ['violations'], restoreScroll: true})"
        ".then(r => fertig(r.violations.map(v => [v.id, v.impact,"
        " v.nodes.map(n => n.target.join(' '))])), e => fertig(String(e)));")
    assert isinstance(ergebnis, list), ergebnis
    return ergebnis


# What makes a state of the page for axe: each element shown, with its
# roles, states and whether it has a name or text of its own, but not the
# text itself; a state reached again with other numbers is the same state.
ZUSTAND = """
  if (document.documentElement.dataset.bereit !== 'ja') return null;
  const werte = new Set(['role', 'hidden', 'open', 'inert', 'tabindex', 'disabled', 'type',
    'readonly', 'aria-hidden', 'aria-modal', 'aria-expanded', 'aria-live', 'aria-pressed']);
  const teile = [innerWidth < 480 ? 'schmal' : 'breit'];
  for (const e of document.body.querySelectorAll('*')) {
    if (e.getClientRects().length === 0 && !e.hasAttribute('aria-live')) continue;
    const merkmale = [...e.attributes].filter((a) => a.name !== 'style' && a.name !== 'class'
        && !a.name.startsWith('data-') && a.name !== 'id' || a.name === 'data-urteil')
      .map((a) => werte.has(a.name) ? `${a.name}=${a.value}` : `${a.name}${a.value ? '+' : ''}`);
    const text = [...e.childNodes].some((k) => k.nodeType === 3 && k.textContent.trim());
    const sicht = getComputedStyle(e).visibility;
    teile.push(`${e.tagName}#${e.id}[${merkmale.join(',')}]${text ? 'T' : ''}${sicht[0]}`);
  }
  return teile.join(' ');
"""


class AxeWache:
    """axe-core in every state the tests reach: before and after each action
    a test takes on the page (a click, keys, a tap, a value typed or
    cleared) and once more at its end, the page as it stands is checked,
    each kind of state once per session; a state with findings fails every
    test that reaches it. Before an action catches what came meanwhile (a
    run's end, a text said later); after it, the last state of a test that
    puts the page back (a phone's size) before it ends."""

    def __init__(self):
        self.gesehen = {}
        self.test = None
        self.tiefe = 0

    def pruefe(self, browser, anlass):
        if self.test is None or self.tiefe:
            return
        with self.still():
            kennung = browser.execute_script(ZUSTAND)
            if kennung is None:
                return
            if kennung not in self.gesehen:
                self.gesehen[kennung] = (self.test, anlass, axe_befunde(browser))
            zuerst, vorher, befunde = self.gesehen[kennung]
            assert befunde == [], f"axe bei {anlass} (zuerst {zuerst}, bei {vorher}): {befunde}"

    @contextlib.contextmanager
    def still(self):
        """Nothing checked meanwhile: a chain of keys is one action, and a
        test's own scratch element is not the page's."""
        self.tiefe += 1
        try:
            yield
        finally:
            self.tiefe -= 1

    def umhuellt(self, methode, treiber):
        """`methode`, with the page checked before and after it."""
        wache = self

        def handlung(ziel, *argumente, **benannt):
            wache.pruefe(treiber(ziel), methode.__name__)
            with wache.still():
                ergebnis = methode(ziel, *argumente, **benannt)
            wache.pruefe(treiber(ziel), methode.__name__ + " danach")
            return ergebnis

        return handlung


WACHE = AxeWache()


def axe_pruefen(browser, zustand):
    """The page as it stands through axe, as before each action."""
    WACHE.pruefe(browser, zustand)


def ohne_axe():
    """For a test's scratch element on the page: no check while it is there."""
    return WACHE.still()


def pytest_configure(config):
    for klasse, namen, treiber in [
            (WebElement, ("click", "send_keys", "clear", "submit"), lambda e: e.parent),
            (ActionChains, ("perform",), lambda k: k._driver),
            (ActionBuilder, ("perform",), lambda b: b.driver)]:
        for name in namen:
            setattr(klasse, name, WACHE.umhuellt(getattr(klasse, name), treiber))


@pytest.hookimpl(hookwrapper=True)
def pytest_runtest_call(item):
    browser = next((item.funcargs[n] for n in ("seite", "telefon", "browser")
                    if n in item.funcargs), None)
    WACHE.test = item.nodeid if browser is not None else None
    try:
        ausgang = yield
        if browser is not None and ausgang.excinfo is None:
            WACHE.pruefe(browser, "dem Ende")
    finally:
        WACHE.test = None


def pytest_terminal_summary(terminalreporter):
    if WACHE.gesehen:
        terminalreporter.write_line(f"axe-core: {len(WACHE.gesehen)} Zustände der Seite geprüft")
