#!/usr/bin/env python3
"""The window's start from outside, on an X server of its own (Xvfb).

  fenster_bench.py speicher FENSTER LEER [LAEUFE]
      resident memory after start: the window against a bare Qt window of
      the same size, and the ratio of their medians.
  fenster_bench.py start A B [PAARE]
      the time from exec to the window on the screen (its MapNotify), of two
      builds run in turn (A, B, B, A, ...), and the median of the pairs'
      ratios B/A.

"Started" is the moment the program's window is mapped; memory is read one
second after that, when the first paint is done and the program idles.
"""
import ctypes
import os
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class Anzeige:
    """An Xvfb and a connection that hears every window mapped on its root."""

    def __init__(self):
        lesen, schreiben = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset"], pass_fds=(schreiben,))
        os.close(schreiben)
        nummer = b""
        while not nummer.endswith(b"\n"):
            stueck = os.read(lesen, 16)
            if not stueck:
                raise SystemExit("Xvfb startet nicht")
            nummer += stueck
        os.close(lesen)
        self.name = ":" + nummer.decode().strip()
        self.x = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.verbindung = self.x.XOpenDisplay(self.name.encode())
        if not self.verbindung:
            raise SystemExit("Keine Verbindung zu " + self.name)
        wurzel = self.x.XDefaultRootWindow(self.verbindung)
        self.x.XSelectInput(self.verbindung, wurzel, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.verbindung)
        self.ereignis = ctypes.create_string_buffer(192)

    def warte_auf_fenster(self, frist=20.0):
        """Blocks until a window is mapped; the moment it was heard."""
        import select
        ende = time.perf_counter() + frist
        fd = self.x.XConnectionNumber(self.verbindung)
        while time.perf_counter() < ende:
            while self.x.XPending(self.verbindung):
                self.x.XNextEvent(self.verbindung, self.ereignis)
                if ctypes.c_int.from_buffer(self.ereignis).value == MAP_NOTIFY:
                    return time.perf_counter()
            select.select([fd], [], [], 0.05)
        raise SystemExit("Kein Fenster erschienen")

    def umgebung(self):
        u = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb")
        u.pop("QT_SCALE_FACTOR", None)
        u["XDG_RUNTIME_DIR"] = laufzeit
        return u

    def ende(self):
        self.server.terminate()
        self.server.wait()


def starte(anzeige, programm):
    anfang = time.perf_counter()
    p = subprocess.Popen([programm], env=anzeige.umgebung(),
                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return p, anzeige.warte_auf_fenster() - anfang


def beende(p):
    p.terminate()
    p.wait()


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for zeile in status:
            if zeile.startswith("VmRSS:"):
                return int(zeile.split()[1])
    return 0


def speicher(anzeige, fenster, leer, laeufe):
    def miss(programm):
        p, _ = starte(anzeige, programm)
        time.sleep(1.0)
        kb = rss_kb(p.pid)
        beende(p)
        return kb
    werte_f, werte_l = [], []
    for i in range(laeufe):
        for programm, werte in ((fenster, werte_f), (leer, werte_l))[:: 1 if i % 2 == 0 else -1]:
            werte.append(miss(programm))
    mf, ml = statistics.median(werte_f), statistics.median(werte_l)
    print(f"Läufe: {laeufe}")
    print(f"Fenster RSS Median: {mf / 1024:.1f} MB")
    print(f"Leeres Fenster RSS Median: {ml / 1024:.1f} MB")
    print(f"Fenster/leer: {mf / ml:.3f}")


def start(anzeige, a, b, paare):
    def lauf(programm):
        p, dauer = starte(anzeige, programm)
        beende(p)
        return dauer
    for _ in range(5):
        lauf(a)
        lauf(b)
    za, zb, v = [], [], []
    for i in range(paare):
        if i % 2 == 0:
            ta, tb = lauf(a), lauf(b)
        else:
            tb, ta = lauf(b), lauf(a)
        za.append(ta)
        zb.append(tb)
        v.append(tb / ta)
    print(f"Paare: {paare}")
    print(f"A Median: {statistics.median(za) * 1000:.1f} ms")
    print(f"B Median: {statistics.median(zb) * 1000:.1f} ms")
    print(f"B/A Median der Paare: {statistics.median(v):.3f}")


if __name__ == "__main__":
    if len(sys.argv) < 4 or sys.argv[1] not in ("speicher", "start"):
        raise SystemExit(__doc__)
    anzahl = int(sys.argv[4]) if len(sys.argv) > 4 else 0
    for programm in sys.argv[2:4]:
        if not os.access(programm, os.X_OK):
            raise SystemExit("Nicht gefunden: " + programm)
    with tempfile.TemporaryDirectory() as laufzeit:
        os.chmod(laufzeit, 0o700)
        anzeige = Anzeige()
        try:
            if sys.argv[1] == "speicher":
                speicher(anzeige, sys.argv[2], sys.argv[3], anzahl or 10)
            else:
                start(anzeige, sys.argv[2], sys.argv[3], anzahl or 40)
        finally:
            anzeige.ende()
