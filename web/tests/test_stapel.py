"""A CSV file converted in the page, chosen or dropped, and downloaded: the
same bytes as morvalen-umwerten --csv writes for it."""

import base64
import time

import pytest
from selenium.webdriver.support.ui import WebDriverWait

from conftest import element, umwerten

# Header, byte order mark and CRLF, a blank line, good lines of several
# tables (means with a short and a long text), approximate values, every
# kind of bad line, and a Latin-1 byte that must come back unchanged.
EINGABE = (
    "\ufeffTabelle;Ein;Aus;Wert 1;Wert 2;Wert 3\r\n"
    "B.2;HRC;HV;45\r\n"
    "A.1;HV;HRC;237\r\n"
    "\r\n"
    "A.1;HV;HB;200;;210\r\n"
    "E.2;HRA;HV50;90;91\r\n"
    "A.1;HV;HRC;70\r\n"
    "B.3;HV;HR45N;165\r\n"
    "A.1;HV;HV;300\r\n"
    "X.9;HV;HB;300\r\n"
    "A.1;HV;HRX;300\r\n"
    "A.1;HV;HB;3x\r\n"
    "A.1;HV\r\n"
    "D.2;HRC;HV;62;62,5;-1\r\n"
    "A.1;HV;HB;300;301;301\r\n"
).encode("utf-8") + b"C.2;HB;HV;595;\xe4\n"


def heruntergeladen(seite, ordner, vorher):
    link = element(seite, "StapelErgebnis")
    WebDriverWait(seite, 10).until(lambda b: link.is_displayed())
    name = link.get_attribute("download")
    link.click()
    ziel = ordner / name
    for _ in range(200):
        if ziel.exists() and ziel.stat().st_mtime_ns != vorher.get(name):
            return ziel.read_bytes()
        time.sleep(0.05)
    raise AssertionError(f"kein Download {name}")


@pytest.mark.parametrize("weg", ["gewaehlt", "gezogen"])
def test_wie_die_befehlszeile(seite, download_ordner, tmp_path, weg):
    datei = tmp_path / "messwerte.csv"
    datei.write_bytes(EINGABE)
    erwartet = umwerten("--dezimal", ",", "--csv", str(datei))
    vorher = {p.name: p.stat().st_mtime_ns for p in download_ordner.iterdir()}
    if weg == "gewaehlt":
        element(seite, "StapelDatei").send_keys(str(datei))
    else:
        seite.execute_script("""
            const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
            const uebergabe = new DataTransfer();
            uebergabe.items.add(new File([bytes], 'messwerte.csv', { type: 'text/csv' }));
            document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: uebergabe,
                                                               bubbles: true, cancelable: true }));
            """, base64.b64encode(EINGABE).decode("ascii"))
    assert heruntergeladen(seite, download_ordner, vorher) == erwartet
