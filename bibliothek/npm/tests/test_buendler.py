"""The package in a browser bundler: esbuild (Debian's) bundles a page's
module for the browser, which must take browser.js and not node.js, and the
bundle converts in headless Chromium with the wasm fetched from beside it."""

import functools
import http.server
import shutil
import subprocess
import tempfile
import threading

import pytest

webdriver = pytest.importorskip("selenium.webdriver")
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

EINTRAG = """
import { umwerten, umwertenArray, version } from 'morvalen';
const reihe = umwertenArray('B.2', 'HRC', 'HV', [45, 19, 80]);
document.getElementById('aus').textContent =
    [umwerten('B.2', 'HRC', 'HV', 45).text, Array.from(reihe.wert).join(' '), version].join('|');
document.documentElement.dataset.bereit = 'ja';
"""

SEITE = """<!doctype html><meta charset="utf-8"><title>morvalen</title>
<p id="aus"></p><script type="module" src="eintrag.js"></script>
"""


@pytest.fixture
def gebuendelt(ordner, tmp_path):
    (ordner / "eintrag.mjs").write_text(EINTRAG)
    seite = tmp_path / "seite"
    lauf = subprocess.run(["esbuild", "eintrag.mjs", "--bundle", "--format=esm",
                           "--platform=browser", f"--outfile={seite / 'eintrag.js'}"],
                          cwd=ordner, capture_output=True, text=True, check=False)
    assert lauf.returncode == 0, lauf.stderr
    # esbuild leaves new URL(..., import.meta.url) as it is: the wasm goes beside the bundle.
    shutil.copy(ordner / "node_modules" / "morvalen" / "morvalen-kern.wasm", seite)
    (seite / "index.html").write_text(SEITE)
    return seite


def test_buendel_nimmt_die_browserform(gebuendelt):
    buendel = (gebuendelt / "eintrag.js").read_text()
    assert "node:fs" not in buendel and "readFile" not in buendel
    assert "morvalen-kern.wasm" in buendel


def test_buendel_wertet_im_browser_um(gebuendelt):
    class Stumm(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript"}

        def log_message(self, *argumente):
            pass

    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(Stumm, directory=str(gebuendelt)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    optionen = webdriver.ChromeOptions()
    optionen.binary_location = "/usr/bin/chromium"
    for schalter in ("--headless=new", "--no-sandbox", "--disable-gpu", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update",
                     "--disable-dev-shm-usage"):
        optionen.add_argument(schalter)
    profil = tempfile.TemporaryDirectory(prefix="morvalen-npm-chromium-")
    optionen.add_argument(f"--user-data-dir={profil.name}")
    treiber = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=optionen)
    try:
        treiber.get(f"http://127.0.0.1:{server.server_port}/index.html")
        WebDriverWait(treiber, 60).until(lambda t: t.execute_script(
            "return document.documentElement.dataset.bereit === 'ja'"))
        text = treiber.execute_script("return document.getElementById('aus').textContent")
    finally:
        treiber.quit()
        profil.cleanup()
        server.shutdown()
    assert text.split("|")[:2] == ["Umwertung ISO 18265 - 440 HV - B.2 - HRC", "440 228 NaN"]
