"""A CSV file converted in the page, chosen or dropped, and downloaded: the
same bytes as morvalen-umwerten --csv writes for it; a large file in the
worker while the page answers, with its progress and cancel."""

import base64
import re
import time

import pytest
from selenium.webdriver.support.ui import WebDriverWait

from conftest import element, ohne_axe, umwerten

# Header, byte order mark and CRLF, a blank line, good lines of several
# tables (means with a short and a long text), approximate values, every
# kind of bad line, one too long, and a Latin-1 byte that must come back
# unchanged.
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
    # Longer than a reader keeps: its characters counted without the CR.
    "B.2;HRC;HV;" + "4" * 20000 + "\r\n"
).encode("utf-8") + b"C.2;HB;HV;595;\xe4\n"


# The address of the link last downloaded: a new run's link has another, and
# until the page has taken the new file, the old link may still be shown.
_zuletzt = {"adresse": None}


def heruntergeladen(seite, ordner, vorher={}, warten=10):
    link = element(seite, "StapelErgebnis")
    WebDriverWait(seite, warten).until(
        lambda b: link.is_displayed() and link.get_attribute("href") != _zuletzt["adresse"])
    name = link.get_attribute("download")
    _zuletzt["adresse"] = link.get_attribute("href")
    link.click()
    ziel = ordner / name
    for _ in range(1200):
        if ziel.exists() and ziel.stat().st_mtime_ns != vorher.get(name):
            inhalt = ziel.read_bytes()
            # Another run may give the same name within a second.
            ziel.unlink()
            return inhalt
        time.sleep(0.05)
    raise AssertionError(f"kein Download {name}")


TEILBYTES = 1 << 20


def arbeiterzahl(seite, groesse):
    """The workers the page gives a file of this size: one below a MiB,
    else at most four, one core left to the page."""
    kerne = seite.execute_script("return navigator.hardwareConcurrency || 1")
    return 1 if groesse < TEILBYTES else max(1, min(4, kerne - 1))


def arbeiter(seite):
    return seite.execute_script("return document.getElementById('StapelLauf').dataset.arbeiter")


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


def test_dieselbe_datei_geaendert_neu_gewaehlt(seite, download_ordner, tmp_path):
    # The same name chosen again after an edit: the new content is converted,
    # and the link names the file and the run.
    datei = tmp_path / "messwerte.csv"
    for inhalt in (b"A.1;HV;HRC;500\n", b"A.1;HV;HRC;600\nA.1;HV;HB;3x\n", b"A.1;HV;HRC;600\n"):
        datei.write_bytes(inhalt)
        element(seite, "StapelDatei").send_keys(str(datei))
        assert heruntergeladen(seite, download_ordner) == \
            umwerten("--dezimal", ",", "--csv", str(datei))
        name = element(seite, "StapelErgebnis").get_attribute("download")
        assert re.fullmatch(r"messwerte-umgewertet-\d{4}-\d\d-\d\d-\d{6}\.csv", name)
        assert name in element(seite, "StapelErgebnis").text


GROSS_ZEILEN = [
    "A.1;HV;HRC;{}", "B.2;HRC;HV;{}", "A.1;HV;HB;{};{}", "E.2;HRA;HV50;{}",
    "C.2;HB;HV;{}\r", "A.1;HV;HRC;x{}", "D.2;HRC;HV;{};Härte",
]


@pytest.fixture(scope="module")
def grosse_datei(tmp_path_factory):
    """About 30 MB of lines of several kinds, CRLF and UTF-8 among them, and
    the command line's output for it."""
    datei = tmp_path_factory.mktemp("gross") / "gross.csv"
    zeilen = []
    for i in range(1_600_000):
        muster = GROSS_ZEILEN[i % len(GROSS_ZEILEN)]
        wert = f"{50 + (i * 7919) % 900},{i % 10}"
        zeilen.append(muster.format(wert, wert))
    datei.write_bytes(("Tabelle;Ein;Aus;Wert\n" + "\n".join(zeilen) + "\n").encode("utf-8"))
    assert datei.stat().st_size > 30_000_000
    return datei, umwerten("--dezimal", ",", "--csv", str(datei))


def laeuft(seite):
    return seite.execute_script("return !document.getElementById('StapelLauf').hidden")


def anteil(seite):
    return seite.execute_script("return document.getElementById('StapelFortschritt').value")


def test_grosse_datei_im_hintergrund(seite, download_ordner, grosse_datei):
    datei, erwartet = grosse_datei
    # Each state of the progress, recorded by the page as it is set: a poll
    # from here may miss the steps of a quick run.
    seite.execute_script("""
        const fortschritt = document.getElementById('StapelFortschritt');
        const stand = document.getElementById('StapelStand');
        window.staende = [];
        new MutationObserver(() => staende.push([fortschritt.value, stand.textContent]))
            .observe(fortschritt, { attributes: true, attributeFilter: ['value'] });""")
    # No axe meanwhile: it would take the seconds the run lasts (the state
    # of a run is checked in test_viele_arbeiter_wie_die_befehlszeile).
    with ohne_axe():
        element(seite, "StapelDatei").send_keys(str(datei))
        assert laeuft(seite)
        # A page button answers meanwhile: its click is handled while the run
        # is still going, not after it ...
        element(seite, "SpeedButtonInfo2").click()
        assert element(seite, "SpeedButtonInfo2").get_attribute("aria-pressed") == "true"
        assert laeuft(seite)
    assert heruntergeladen(seite, download_ordner, warten=300) == erwartet
    assert not laeuft(seite)
    # ... and the progress advanced in steps while the run went on.
    unterwegs = [(wert, text) for wert, text in seite.execute_script("return staende")
                 if 0 < wert < 1]
    werte = [wert for wert, _ in unterwegs]
    assert len(set(werte)) >= 2 and werte == sorted(werte), werte
    assert all(text.endswith(" Zeilen") for _, text in unterwegs)


def test_abbrechen_laesst_keinen_link(seite, tmp_path, download_ordner, grosse_datei):
    datei, _ = grosse_datei
    with ohne_axe():
        element(seite, "StapelDatei").send_keys(str(datei))
        WebDriverWait(seite, 60, poll_frequency=0.01).until(lambda b: anteil(b) > 0)
        # All the workers stop, and none of them leaves a result.
        assert arbeiter(seite) == str(arbeiterzahl(seite, datei.stat().st_size))
        element(seite, "StapelAbbrechen").click()
    assert not laeuft(seite)
    assert element(seite, "StapelMeldung").text == \
        "Die Umwertung von „gross.csv“ wurde abgebrochen."
    time.sleep(1)
    link = element(seite, "StapelErgebnis")
    assert not link.is_displayed() and link.get_attribute("href") is None
    # The next file converts as ever, in a new worker.
    klein = tmp_path / "klein.csv"
    klein.write_bytes(b"A.1;HV;HRC;500\n")
    element(seite, "StapelDatei").send_keys(str(klein))
    assert heruntergeladen(seite, download_ordner) == umwerten("--dezimal", ",", "--csv", str(klein))


def test_neue_wahl_bricht_den_lauf_ab(seite, tmp_path, download_ordner, grosse_datei):
    datei, _ = grosse_datei
    klein = tmp_path / "klein.csv"
    klein.write_bytes(b"B.2;HRC;HV;45\n")
    with ohne_axe():
        element(seite, "StapelDatei").send_keys(str(datei))
        WebDriverWait(seite, 60, poll_frequency=0.01).until(lambda b: anteil(b) > 0)
        element(seite, "StapelDatei").send_keys(str(klein))
    assert heruntergeladen(seite, download_ordner) == umwerten("--dezimal", ",", "--csv", str(klein))
    assert element(seite, "StapelErgebnis").get_attribute("download").startswith("klein-")
    time.sleep(1)
    assert element(seite, "StapelErgebnis").get_attribute("download").startswith("klein-")


def gemischte_zeilen(i):
    """Line i of a file with every kind the reader must cut alike: CRLF and
    LF, blank lines, quoted fields (with ";", '"' and a "\\n" inside, which
    cuts the line as the command line does), UTF-8 and a Latin-1 byte,
    bad lines, and now and then a line too long, of "ä" too."""
    wert = f"{50 + (i * 7919) % 900},{i % 10}"
    art = i % 13
    if i % 997 == 500:
        return ("A.1;HV;HRC;" + ("ä" * 9000 if i % 2 else "4" * 17000)).encode("utf-8") + b"\r\n"
    return [
        f"A.1;HV;HRC;{wert}\r\n", f"B.2;HRC;HV;{wert}\n", "\r\n", "\n",
        f"\"A.1\";HV;\"HRC\";\"{wert}\"\n", f"\"A;1\";HV;HRC;{wert}\r\n",
        f"A.1;HV;HB;\"2\"\"3\";{wert}\n", f"\"A.1\n\";HV;HRC;{wert}\n",
        f"D.2;HRC;HV;{wert};Härte\r\n", f"E.2;HRA;HV50;{wert};91\n",
        f"X.9;HV;HB;{wert}\n", "A.1;HV\r\n", f"C.2;HB;HV;{wert};\xe4\n",
    ][art].encode("utf-8" if art != 12 else "latin-1")


def test_viele_arbeiter_wie_die_befehlszeile(seite, download_ordner, tmp_path):
    # A file cut into parts for several workers: a byte order mark and the
    # header at the start; a line longer than a whole worker's share, so that
    # a share holds no line start; at every part's start a line that would be
    # the header or carry a byte order mark as the file's first; no "\n" at
    # the end. Every sentence names its line, so every part's numbering shows.
    zeilen = ["\ufeffTabelle;Ein;Aus;Wert 1\r\n".encode("utf-8")]
    zeilen += [gemischte_zeilen(i) for i in range(60_000)]
    zeilen.append(b"B.2;HRC;HV;" + b"4" * (6 * TEILBYTES + 12345) + b"\r\n")
    zeilen += [gemischte_zeilen(i) for i in range(60_000, 120_000)]
    zeilen.append(b"A.1;HV;HRC;" + b"5" * 20000)
    # As the reader cuts them: a quoted "\n" ends a line too.
    zeilen = [teil for z in zeilen for teil in re.findall(rb"[^\n]*\n|[^\n]+", z)]
    groesse = sum(map(len, zeilen))
    n = arbeiterzahl(seite, groesse)
    # The line after the first "\n" at or after each share's start (or the
    # first after it that is not blank), made one of the same length that
    # begins as a header or with a byte order mark.
    anfang, j = 0, 0
    for i in range(1, n):
        grenze = i * groesse // n
        while anfang + len(zeilen[j]) <= grenze:
            anfang += len(zeilen[j])
            j += 1
        k = j + 1
        while len(zeilen[k]) < 16:
            k += 1
        laenge = len(zeilen[k])
        kopf = b"\xef\xbb\xbfTabelle;Ein" if i % 2 else b"Tabelle;Ein;Aus"
        zeilen[k] = (kopf + b";" * laenge)[:laenge - 2] + b"\r\n"
    inhalt = b"".join(zeilen)
    assert len(inhalt) == groesse
    if n > 2:
        grenzen = [i * groesse // n for i in range(n + 1)]
        assert any(inhalt.find(b"\n", grenzen[i]) >= grenzen[i + 1] for i in range(1, n))
    datei = tmp_path / "gemischt.csv"
    datei.write_bytes(inhalt)
    erwartet = umwerten("--dezimal", ",", "--csv", str(datei))
    element(seite, "StapelDatei").send_keys(str(datei))
    assert heruntergeladen(seite, download_ordner, warten=120) == erwartet
    assert arbeiter(seite) == str(n)
