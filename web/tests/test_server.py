"""The separate files served by a web server on loopback: the same page,
loading its wasm, scripts and pictures from its own origin only."""

import functools
import threading
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer

import pytest
from selenium.webdriver.support.ui import WebDriverWait

from conftest import SEITE, element, umwerten
from test_stapel import heruntergeladen
from test_umwertung import ergebnis_der_seite

ORDNER = SEITE.parent / "server"


class Stumm(SimpleHTTPRequestHandler):
    extensions_map = {**SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm",
                      ".js": "text/javascript"}

    def log_message(self, *args):
        pass


@pytest.fixture(scope="module")
def adresse():
    server = ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Stumm, directory=ORDNER))
    faden = threading.Thread(target=server.serve_forever, daemon=True)
    faden.start()
    yield f"http://127.0.0.1:{server.server_address[1]}/"
    server.shutdown()
    server.server_close()


def test_vom_server(browser, adresse):
    browser.get(adresse + "index.html")
    WebDriverWait(browser, 20).until(
        lambda b: b.execute_script("return document.documentElement.dataset.bereit"))
    assert browser.execute_script("return document.documentElement.dataset.bereit") == "ja"
    assert (ergebnis_der_seite(browser, 2, "HRC", "HV", ["45"])
            == "Umwertung ISO 18265 - 440 HV - B.2 - HRC")
    geholt = browser.execute_script(
        "return performance.getEntriesByType('resource').map(e => e.name)"
        ".filter(n => !n.startsWith('data:'))")
    assert geholt and all(n.startswith(adresse) for n in geholt)
    assert any(n.endswith("/morvalen.wasm") for n in geholt)
    assert element(browser, "Image1").get_attribute("naturalWidth") == "91"


def test_stapel_vom_server(browser, adresse, download_ordner, tmp_path):
    # The batch worker loads the engine's glue and wasm from the server too.
    browser.get(adresse + "index.html")
    WebDriverWait(browser, 20).until(
        lambda b: b.execute_script("return document.documentElement.dataset.bereit") == "ja")
    datei = tmp_path / "server.csv"
    datei.write_bytes(b"B.2;HRC;HV;45\nA.1;HV;HRC;3x\n")
    element(browser, "StapelDatei").send_keys(str(datei))
    assert heruntergeladen(browser, download_ordner) == \
        umwerten("--dezimal", ",", "--csv", str(datei))
