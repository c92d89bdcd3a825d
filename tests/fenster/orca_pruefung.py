"""What Orca says to a user of the window, read from Orca's debug log.

Run by orca_pruefung.sh inside its own Xvfb and D-Bus session. Starts the
accessibility bus, a window manager (Orca follows the focus of the active
window), Orca with German texts and its debug log, and the window; then
acts by keys as a user would and waits, step by step, for Orca's speech
in the log. No speech server is needed: Orca logs each utterance
("SPEECH OUTPUT: '...'") before it hands it on.

The steps: another material by the arrow key (its name, table and scales
said once), the measured scale's list opened and a scale picked by keys
(the current scale, then the new one and the result's "?"), and a field
holding "420" focused (said whole, not "42"). Each step waits for what
must be said, bounded in time, then for Orca to fall quiet; what must not
be said is checked over everything Orca said.
Arguments: the window program.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

fenster = sys.argv[1]
arbeit = tempfile.mkdtemp(prefix="morvalen-orca-")
protokoll = os.path.join(arbeit, "orca.log")
gestartet = []


def fehler(meldung):
    print("FEHLER:", meldung)
    print("Orca sagte:")
    for zeile in gesagt():
        print("   ", zeile)
    sys.exit(1)


def gesagt(ab=0):
    """Orca's utterances in the log from byte `ab` on."""
    try:
        with open(protokoll, encoding="utf-8", errors="replace") as datei:
            datei.seek(ab)
            text = datei.read()
    except FileNotFoundError:
        return []
    # The utterance, then the voice it is given in, if any.
    return re.findall(r"SPEECH OUTPUT: '(.*?)' ?(?:\{.*\})?$", text, re.M)


def marke():
    try:
        return os.path.getsize(protokoll)
    except FileNotFoundError:
        return 0


def warte_auf(was, bedingung, ab, sekunden=60):
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        if bedingung(gesagt(ab)):
            return
        time.sleep(0.1)
    fehler("%s: nicht gesagt in %d s" % (was, sekunden))


def warte_auf_ruhe(sekunden=20, still=1.5):
    """Until the log has not grown for `still` seconds."""
    ende = time.monotonic() + sekunden
    groesse, seit = marke(), time.monotonic()
    while time.monotonic() < ende:
        time.sleep(0.1)
        if marke() != groesse:
            groesse, seit = marke(), time.monotonic()
        elif time.monotonic() - seit >= still:
            return


def tasten(*namen):
    for name in namen:
        subprocess.run(["xdotool", "key", "--delay", "80", name], check=True, timeout=30)


def starte(befehl, umgebung):
    prozess = subprocess.Popen(befehl, env=umgebung, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    gestartet.append(prozess)
    return prozess


def deutsche_umgebung():
    """Orca's German texts; its locale is made here when the system has none."""
    umgebung = dict(os.environ, HOME=arbeit, XDG_CONFIG_HOME=os.path.join(arbeit, "konfig"),
                    XDG_DATA_HOME=os.path.join(arbeit, "daten"),
                    XDG_CACHE_HOME=os.path.join(arbeit, "cache"),
                    LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="de")
    vorhanden = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if not any(n.lower().replace("-", "") == "de_de.utf8" for n in vorhanden):
        orte = os.path.join(arbeit, "locale")
        os.makedirs(orte)
        subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8",
                        os.path.join(orte, "de_DE.UTF-8")], check=True, timeout=120,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        umgebung["LOCPATH"] = orte
    return umgebung


# Orca as /usr/bin/orca starts it, but with its debug file written line by
# line, so that the log can be followed while it runs, and without its
# refusal to start beside another Orca of the same user elsewhere on the
# machine (another test, another session): ours has its own bus.
ORCA = """
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
einstellungen = orca.getSettingsManager()
einstellungen.activate(sys.argv[2], {})
sys.path.insert(0, einstellungen.getPrefsDir())
sys.exit(orca.main())
"""

try:
    umgebung = deutsche_umgebung()
    # The accessibility bus, switched on as a desktop does for a screen reader.
    starte(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], umgebung)
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    ende = time.monotonic() + 30
    while True:
        try:
            bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties",
                          "Set", GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled",
                                                         GLib.Variant("b", True))),
                          None, Gio.DBusCallFlags.NONE, 5000, None)
            break
        except GLib.Error:
            if time.monotonic() > ende:
                fehler("der Accessibility-Bus startet nicht")
            time.sleep(0.2)
    starte(["openbox", "--sm-disable"], umgebung)
    einstellungen = os.path.join(arbeit, "orca")
    os.makedirs(einstellungen)
    starte(["/usr/bin/python3", "-c", ORCA, protokoll, einstellungen], umgebung)
    warte_auf("Orca bereit", lambda s: len(s) > 0, 0, 120)

    fensterumgebung = dict(umgebung, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    fensterumgebung.pop("LOCPATH", None)
    ab = marke()
    starte([fenster], fensterumgebung)
    # The window manager activates the new window; the focus is on the material.
    warte_auf("das Fenster mit dem Werkstoff", lambda s: any("Radioknopf" in z for z in s), ab)
    warte_auf_ruhe()

    # Another material by the arrow key: the focus goes to Nr. 1, and the
    # material, its table and the scales now chosen are said, once.
    ab = marke()
    tasten("Down")
    werkstoff = "Werkstoff Vergütungsstahl im weichgeglühten und normalisierten Zustand, " \
                "Tabelle B.3. Messgröße HV, gesuchte Größe HB."
    warte_auf("der neue Werkstoff", lambda s: any(werkstoff in z for z in s), ab)
    warte_auf_ruhe()
    print("Werkstoff mit Pfeil ab:", " | ".join(gesagt(ab)))
    if sum(werkstoff in z for z in gesagt(ab)) != 1:
        fehler("der Werkstoff nicht genau einmal gesagt")
    if not any("Nr. 1" in z for z in gesagt(ab)):
        fehler("der Fokus in Nr. 1 nicht gesagt")

    # The measured scale's list by keys: the open list says its current
    # scale, a pick the new one and the result's "?".
    ab = marke()
    tasten("alt+Down")
    warte_auf("die geöffnete Liste", lambda s: any(z.startswith("HV") for z in s), ab)
    warte_auf_ruhe()
    print("Liste geöffnet:", " | ".join(gesagt(ab)))
    # The open list by its name, before its current scale.
    offen = [z.strip(" .") for z in gesagt(ab)]
    skala = next(i for i, z in enumerate(offen) if z.startswith("HV"))
    if "Messgröße" not in offen[:skala]:
        fehler("die geöffnete Liste ohne ihren Namen")
    ab = marke()
    tasten("Down")
    warte_auf_ruhe()
    print("In der Liste ab:", " | ".join(gesagt(ab)))
    ab = marke()
    tasten("Return")
    gewaehlt = re.compile(r"Messgröße (?!HV\.)\S+\. Ergebnis \?$")
    warte_auf("die gewählte Skala", lambda s: any(gewaehlt.search(z) for z in s), ab)
    warte_auf_ruhe()
    print("Skala gewählt:", " | ".join(gesagt(ab)))
    if sum(bool(gewaehlt.search(z)) for z in gesagt(ab)) != 1:
        fehler("die Skala nicht genau einmal gesagt")

    # A field holding "420", reached by Shift+Tab: Orca must say all of it.
    ab = marke()
    subprocess.run(["xdotool", "type", "--delay", "120", "420"], check=True, timeout=30)
    warte_auf("getippt", lambda s: sum(z.strip() in ("4", "2", "0") for z in s) >= 3, ab)
    ab = marke()
    tasten("Tab")
    warte_auf("Nr. 2", lambda s: any("Nr. 2" in z for z in s), ab)
    warte_auf_ruhe()
    ab = marke()
    tasten("shift+Tab")
    warte_auf("Nr. 1 mit 420", lambda s: any("420" in z for z in s), ab)
    warte_auf_ruhe()
    print("Fokus auf Nr. 1 mit 420:", " | ".join(gesagt(ab)))
    gekuerzt = [z for z in gesagt() if re.search(r"(?<![0-9,])42(?![0-9,])", z)]
    if gekuerzt:
        fehler("ohne die letzte Ziffer gesagt: %r" % gekuerzt)
finally:
    for prozess in reversed(gestartet):
        prozess.terminate()
    for prozess in reversed(gestartet):
        try:
            prozess.wait(10)
        except subprocess.TimeoutExpired:
            prozess.kill()
    shutil.rmtree(arbeit, ignore_errors=True)
