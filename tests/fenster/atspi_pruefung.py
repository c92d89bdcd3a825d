"""The window on a real X server, seen over AT-SPI as a screen reader sees it.

Run by atspi_pruefung.sh inside its own Xvfb and D-Bus session. Keys alone
(xdotool) choose HRC as measured and HB as wanted scale, type 40 and press
Return; then the result line must reach an AT-SPI listener as a
notification that shows while the focus stays in Nr. 1, the scale lists
must give their scale as text and their items (showing and focused only
while the list is open), and with the Vickers page in front the controls of
the converter page and its notifications must not be showing. Tab and
Shift+Tab go round the stops of each page, each focused and showing.
Before and after that, every text of the window must answer a screen
reader's questions for characters, words, sentences and lines at each
offset within a few seconds (a word asked of "?" never returned).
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


GRENZEN = {"Zeichen": pyatspi.TEXT_BOUNDARY_CHAR,
           "Wortanfang": pyatspi.TEXT_BOUNDARY_WORD_START,
           "Wortende": pyatspi.TEXT_BOUNDARY_WORD_END,
           "Satzanfang": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
           "Satzende": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
           "Zeilenanfang": pyatspi.TEXT_BOUNDARY_LINE_START,
           "Zeilenende": pyatspi.TEXT_BOUNDARY_LINE_END}


def fokus(wurzel):
    """The one control with the focus; the scale lists' items are not
    looked into, and a memo's inside is a filler that takes the memo's focus
    as its own."""
    gefunden = []

    def gehe(objekt):
        if objekt is None:
            return
        rolle = objekt.getRole()
        if rolle != pyatspi.ROLE_FILLER and objekt.getState().contains(pyatspi.STATE_FOCUSED):
            gefunden.append(objekt)
        if rolle != pyatspi.ROLE_LIST:
            for i in range(objekt.childCount):
                gehe(objekt.getChildAtIndex(i))

    gehe(wurzel)
    return gefunden[0] if len(gefunden) == 1 else None


def listeneintraege(wurzel, zustand):
    """The scale items showing and focused: only those of an open list."""
    eintraege = finde(wurzel, lambda o: o.getRole() == pyatspi.ROLE_LIST_ITEM)
    return ([o for o in eintraege if zeigt(o)],
            [o for o in eintraege if o.getState().contains(pyatspi.STATE_FOCUSED)])


def tab_runde(wurzel, seite, taste, stopps):
    """Tab and Shift+Tab a whole round from the page's key: every stop is the
    next of the page in front, focused and showing."""
    tasten(taste)
    namen = []
    for richtung in ("Tab", "shift+Tab"):
        for _ in range(stopps + 1):
            tasten(richtung)
            warte(3, lambda: fokus(wurzel) is not None)
            objekt = fokus(wurzel)
            if objekt is None:
                fehler("%s: nach %s nicht genau ein Fokus: %r" % (seite, richtung, [
                    (o.name, o.getRoleName()) for o in finde(wurzel, lambda o: o.getState(
                    ).contains(pyatspi.STATE_FOCUSED))]))
            if not zeigt(objekt):
                fehler("%s: %r hat den Fokus und ist nicht zu sehen" % (seite, objekt.name))
            namen.append(objekt.name)
    # Shift+Tab goes the same round backwards, stop for stop.
    vor, zurueck = namen[:stopps + 1], namen[stopps + 1:]
    if len(set(vor)) != stopps or vor[0] != vor[-1] \
            or zurueck != (vor[-2::-1] + vor[-2::-1])[:stopps + 1]:
        fehler("%s: keine Runde über %d Felder: %r" % (seite, stopps, namen))
    print("Tab-Runde %s: %s" % (seite, " > ".join(vor)))


def frage_alle_grenzen(wurzel, zustand):
    """Every text, every boundary type, at, before and after each offset
    (in a long memo at 25 places spread over it): each call must come back,
    with the text between the offsets it gives."""
    texte = []
    for objekt in finde(wurzel, lambda o: True):
        try:
            texte.append((objekt.name, objekt.queryText()))
        except NotImplementedError:
            pass
    if len(texte) < 4:
        fehler("%s: nur %d Texte gefunden" % (zustand, len(texte)))
    fragen = 0
    for name, t in texte:
        anzahl = t.characterCount
        ganz = t.getText(0, -1)
        schritt = max(1, anzahl // 25)
        for offset in sorted(set(range(-1, anzahl + 2, schritt)) | {anzahl - 1, anzahl}):
            for art, grenze in GRENZEN.items():
                for frage in (t.getTextAtOffset, t.getTextBeforeOffset, t.getTextAfterOffset):
                    try:
                        stueck, anfang, ende = frage(offset, grenze)
                    except Exception as e:  # no answer in time: the window hangs
                        fehler("%s: %s %r, %s bei %d: %s" % (zustand, frage.__name__, name,
                                                              art, offset, e))
                    fragen += 1
                    if anfang >= 0 and stueck != ganz[anfang:ende]:
                        fehler("%s: %s %r, %s bei %d: %r statt %r" % (
                            zustand, frage.__name__, name, art, offset, stueck,
                            ganz[anfang:ende]))
    print("%s: %d Texte, %d Fragen beantwortet" % (zustand, len(texte), fragen))


pyatspi.Registry.registerEventListener(merke, "object:state-changed:showing")
# A call that takes longer has hung: the window answers in milliseconds.
pyatspi.setTimeout(8000, 15000)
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

    frage_alle_grenzen(app, "Anfang")

    zeigend, fokussiert = listeneintraege(app, "Anfang")
    if zeigend or fokussiert:
        fehler("Einträge geschlossener Listen gezeigt: %d, mit Fokus: %d"
               % (len(zeigend), len(fokussiert)))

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
    tasten("Tab", "alt+Down")
    zeigend, fokussiert = listeneintraege(app, "offen")
    if not 0 < len(zeigend) <= 6 or [o.name for o in fokussiert] != ["HV"] \
            or zeigend[0].parent.name != "Messgröße":
        fehler("offene Liste: %r gezeigt, %r mit Fokus"
               % ([o.name for o in zeigend], [o.name for o in fokussiert]))
    tasten("Home", *["Down"] * skalen.index("HRC"), "Return")
    warte(0.5)
    zeigend, fokussiert = listeneintraege(app, "zu")
    if zeigend or fokussiert:
        fehler("nach dem Schließen gezeigt: %r, mit Fokus: %r"
               % ([o.name for o in zeigend], [o.name for o in fokussiert]))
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
    frage_alle_grenzen(app, "Ergebnis")

    # The Vickers page in front: the converter page's controls are covered.
    tasten("alt+v")
    sichtbar = [o.name for o in finde(app, lambda o: o.name in (
        "Messwert Nr. 1", "Ergebnis", "Messgröße", "Kaltarbeitsstahl")) if zeigt(o)]
    sichtbar += [o.name for o in finde(app, lambda o: o.getRole() in (
        pyatspi.ROLE_NOTIFICATION, pyatspi.ROLE_LIST_ITEM)) if zeigt(o)]
    if sichtbar:
        fehler("verdeckt und doch gezeigt: %r" % sichtbar)
    print("Verdeckt: die Steuerelemente der Seite Umwerten und ihre Ansagen")

    # Tab and Shift+Tab on every page: round its own stops only.
    for seite, taste, stopps in (("Umwerten", "alt+u", 5), ("Vickers", "alt+v", 1),
                                 ("Brinell", "alt+b", 1), ("Rockwell", "alt+r", 1),
                                 ("Hilfe", "alt+h", 1), ("Info", "alt+i", 1)):
        tab_runde(app, seite, taste, stopps)
finally:
    programm.terminate()
    programm.wait(10)
