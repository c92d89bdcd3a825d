"""The window on a real X server, seen over AT-SPI as a screen reader sees it.

Run by atspi_pruefung.sh inside its own Xvfb and D-Bus session. Keys alone
(xdotool) choose HRC as measured and HB as wanted scale, type 40 and press
Return; then the result line must reach an AT-SPI listener as a
notification that shows while the focus stays in Nr. 1, the scale lists
must give their scale as text and their items, and with the Vickers page in
front the controls of the converter page must not be showing.
Arguments: the window program, the command line program.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

fenster, kommandozeile = sys.argv[1], sys.argv[2]
ereignisse = []


def merke(ereignis):
    try:
        ereignisse.append((ereignis.type, ereignis.source.getRole(), ereignis.source.name,
                           ereignis.detail1))
    except Exception:  # a source gone meanwhile
        pass


def warte(sekunden, bedingung=lambda: False):
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        if bedingung():
            return True
        time.sleep(0.02)
    return bedingung()


def tasten(*namen):
    for name in namen:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=True)
        warte(0.15)


def finde(wurzel, passt):
    gefunden = []

    def gehe(objekt):
        if objekt is None:
            return
        if passt(objekt):
            gefunden.append(objekt)
        for i in range(objekt.childCount):
            gehe(objekt.getChildAtIndex(i))

    gehe(wurzel)
    return gefunden


def zeigt(objekt):
    return objekt.getState().contains(pyatspi.STATE_SHOWING)


def text(objekt):
    t = objekt.queryText()
    return t.getText(0, t.characterCount)


def fehler(meldung):
    print("FEHLER:", meldung)
    sys.exit(1)


pyatspi.Registry.registerEventListener(merke, "object:state-changed:showing")
umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                LC_ALL="de_DE.UTF-8")
programm = subprocess.Popen([fenster], env=umgebung)
try:
    app = None

    def angemeldet():
        global app
        for i in range(pyatspi.Registry.getDesktop(0).childCount):
            kind = pyatspi.Registry.getDesktop(0).getChildAtIndex(i)
            if kind is not None and kind.name.lower() == "morvalen" and kind.childCount:
                app = kind
                return True
        return False

    if not warte(20, angemeldet):
        fehler("das Fenster meldet sich nicht bei AT-SPI")
    fenster_id = subprocess.run(["xdotool", "search", "--sync", "--name", "^Morvalen$"],
                                capture_output=True, text=True, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", fenster_id], check=True)
    warte(0.5)

    feld = finde(app, lambda o: o.name == "Messwert Nr. 1")[0]
    ergebnis = finde(app, lambda o: o.name == "Ergebnis" and o.getRole() == pyatspi.ROLE_TEXT)[0]
    ein = [o for o in finde(app, lambda o: o.getRole() == pyatspi.ROLE_COMBO_BOX
                            and o.name == "Messgröße") if zeigt(o)]
    if len(ein) != 1:
        fehler("nicht genau eine Messgröße gezeigt: %d" % len(ein))
    ein = ein[0]
    if text(ein) != "HV" or ein.childCount != 1 or ein[0].childCount < 5:
        fehler("Messgröße ohne Skala oder Einträge: %r" % text(ein))
    skalen = [ein[0][i].name for i in range(ein[0].childCount)]

    # Keys alone: Tab to Nr. 1, the measured list, HRC; Tab to the result
    # field, the wanted list, HB; 40 and Return.
    tasten("Tab", "alt+Down", "Home", *["Down"] * skalen.index("HRC"), "Return")
    if text(ein) != "HRC":
        fehler("Messgröße nach den Tasten: %r" % text(ein))
    tasten("Tab", "Tab", "Tab", "F4", "Home", "Down", "Return")
    ereignisse.clear()
    tasten("4", "0", "Return")
    erwartet = subprocess.run([kommandozeile, "--dezimal", ",", "A.1", "HRC", "HB", "40"],
                              capture_output=True, text=True, check=True).stdout.strip()
    if not warte(3, lambda: text(ergebnis) == erwartet):
        fehler("Ergebnisfeld %r statt %r" % (text(ergebnis), erwartet))
    angesagt = lambda: any(t == "object:state-changed:showing" and r == pyatspi.ROLE_NOTIFICATION
                           and n == erwartet and d == 1 for t, r, n, d in ereignisse)
    if not warte(3, angesagt):
        fehler("keine Ansage des Ergebnisses: %r" % ereignisse)
    if not feld.getState().contains(pyatspi.STATE_FOCUSED):
        fehler("der Fokus ist nicht mehr in Nr. 1")
    print("Angesagt:", erwartet)

    # The Vickers page in front: the converter page's controls are covered.
    tasten("alt+v")
    sichtbar = [o.name for o in finde(app, lambda o: o.name in (
        "Messwert Nr. 1", "Ergebnis", "Messgröße", "Kaltarbeitsstahl")) if zeigt(o)]
    if sichtbar:
        fehler("verdeckt und doch gezeigt: %r" % sichtbar)
    print("Verdeckt: die Steuerelemente der Seite Umwerten")
finally:
    programm.terminate()
    programm.wait(10)
