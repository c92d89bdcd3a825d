/*
 * Builds the German sentences and captions of a report from the pieces its callers pass in, by
 * plain string concatenation; numbers go through FormatiereGanz. Each function stands alone and
 * keeps no state, so they may be called in any order.
 */
#include "texte/berichttexte.h"

#include "formate/zahltext.h"

namespace morvalen {

std::string_view Berichtsfeldname(Berichtsfeld feld)
{
    // Ordered as the enum Berichtsfeld, so the enum's value is the index: Pruefer, the fourth,
    // gives "Prüfer".
    static constexpr std::array<std::string_view, AnzahlBerichtsfelder> Namen{
        "Probe", "Auftrag", "Kunde", "Prüfer", "Freigabe", "Prüfgerät", "Prüfdatum"};
    return Namen[static_cast<std::size_t>(feld)];
}

std::string Tabellentext(std::string_view tabelle, std::string_view tabelle2013)
{
    return std::string(tabelle) + " (Ausgabe 2003); in der Ausgabe 2013 Tabelle " +
           std::string(tabelle2013);
}

std::string Quellentext(std::string_view quelle)
{
    return "Quelle der Werte: " + std::string(quelle);
}

std::string Quellenname(std::string_view tabelle)
{
    return "Quelle Tabelle " + std::string(tabelle);
}

std::string Abschlusssatz(std::string_view tabelle)
{
    std::string satz = "Umgewertete Werte sind Anhaltswerte: Sie gelten für die Werkstoffgruppe ";
    // An empty table, as for a report of several tables, gives "ihrer Tabelle"; "C.2" gives "der
    // Tabelle C.2".
    satz += tabelle.empty() ? std::string("ihrer Tabelle") : "der Tabelle " + std::string(tabelle);
    satz += " und ersetzen keine Prüfung im gesuchten Verfahren.";
    return satz;
}

std::string Bereichssatz(std::string_view wer, std::string_view wert, std::string_view skala,
                         std::string_view unten, std::string_view oben)
{
    // The scale appears three times: "Das Ergebnis", "15", "HRC", "20", "70" gives " Das Ergebnis
    // 15 HRC liegt außerhalb des Bereichs, in dem HRC definiert ist (20 bis 70 HRC)."
    const std::string s(skala);
    return " " + std::string(wer) + " " + std::string(wert) + " " + s +
           " liegt außerhalb des Bereichs, in dem " + s + " definiert ist (" + std::string(unten) +
           " bis " + std::string(oben) + " " + s + ").";
}

std::string_view Abgeleitethinweis(int anzahl)
{
    // Only exactly 1 picks the singular; every other count, 0 included, gets the plural.
    return anzahl == 1
               ? "Hinweis: Der Wert beruht auf einer abgeleiteten Zelle, die keine Ausgabe der "
                 "Norm druckt; die Herkunft nennt sie und die Regel, nach der sie berechnet ist."
               : "Hinweis: Der Wert beruht auf abgeleiteten Zellen, die keine Ausgabe der Norm "
                 "druckt; die Herkunft nennt sie und die Regel, nach der sie berechnet sind.";
}

std::string Zeilenpaartext(std::string_view erste, std::string_view zweite)
{
    return std::string(erste) + " und " + std::string(zweite);
}

std::string Abgeleitetzusatz(std::string_view zellen)
{
    return " (abgeleitet: " + std::string(zellen) + ")";
}

std::array<std::string_view, 3> Seitenzahlteile()
{
    return {"Seite ", " von ", ""};
}

std::string Seitenzahltext(int seite, int seiten)
{
    // Built from Seitenzahlteile, so the whole text and a footer that places its own numbers
    // between the parts read alike: 2 and 5 give "Seite 2 von 5".
    const std::array<std::string_view, 3> teile = Seitenzahlteile();
    return std::string(teile[0]) + FormatiereGanz(static_cast<std::uint64_t>(seite)) +
           std::string(teile[1]) + FormatiereGanz(static_cast<std::uint64_t>(seiten)) +
           std::string(teile[2]);
}

std::string Seitenfussvorsatz(std::string_view nummer)
{
    return "Bericht " + std::string(nummer) + " · ";
}

Berichtsbeschriftung Berichtsbeschriftungen()
{
    // The last field reuses the report's own caption, so the view names the free line as the
    // report does.
    return {"Bericht",
            "Drucken …",
            "Zurück zum Fenster",
            "Bericht zum Drucken",
            "Der Druckdialog des Browsers macht aus diesem Bericht ein PDF (A4): als Drucker "
            "„Als PDF speichern“ wählen.",
            berichtstext::Bezeichnung};
}

std::string Pdffehlertext(bool kurve, std::string_view grund)
{
    std::string satz = "Der Bericht lässt sich nicht schreiben: ";
    satz += kurve ? "Die Kurve lässt sich nicht zeichnen" : "Das PDF lässt sich nicht zeichnen";
    // The reason is added, in parentheses, only when one is given.
    if (!grund.empty())
        satz += " (" + std::string(grund) + ")";
    satz += "; es ist keine Datei geschrieben.";
    return satz;
}

std::string Berichtsgroessentext(std::uint64_t hoechstens, std::string_view was)
{
    return "Ein Bericht fasst höchstens " + FormatiereGanz(hoechstens) + " " + std::string(was) +
           "; die Eingabe hat mehr. Bitte teilen Sie sie auf und erstellen je Teil einen Bericht.";
}

}  // namespace morvalen
