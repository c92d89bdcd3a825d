/*
 * Builds the German wording of a check against drawing limits from the texts, kinds and counts the
 * check passes in, and holds no state between calls. Each function returns either a view of a
 * string literal or a freshly assembled string. The line builders read a Grenzwortlaut, which
 * holds both limits, the two scales and U, and pick each limit through Seite. SeitenName,
 * Urteilstext and the local MitSkala supply the shared pieces, so a side name, a verdict word or
 * the "value scale" spacing reads the same in every sentence.
 */
#include "texte/grenztexte.h"

namespace morvalen {
namespace {

// Joins a number and its scale with one space, e.g. "58" and "HRC" give "58 HRC"; every value
// shown with a scale goes through here.
std::string MitSkala(std::string_view zahl, std::string_view skala)
{
    std::string text(zahl);
    text += ' ';
    text += skala;
    return text;
}

}  // namespace

std::string_view SeitenName(Grenzseite seite)
{
    // Always lower case, so a line that starts with the side name passes it through Gross.
    return seite == Grenzseite::Unten ? "untere Grenze" : "obere Grenze";
}

std::string_view Urteilstext(Urteil urteil)
{
    switch (urteil) {
    case Urteil::InOrdnung:
        return "in Ordnung";
    case Urteil::NichtInOrdnung:
        return "nicht in Ordnung";
    case Urteil::NichtBeurteilbar:
        return "nicht beurteilbar";
    case Urteil::NichtEntscheidbar:
        return "nicht entscheidbar";
    }
    // Reached only for a value outside the four enumerators; the caller then gets an empty view.
    return {};
}

std::string_view JaNein(bool ja)
{
    return ja ? "ja" : "nein";
}

std::string Gross(std::string_view text)
{
    std::string s(text);
    // Only the ASCII letters a to z are raised, so a text starting with an umlaut or a digit comes
    // back unchanged.
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

std::string Zahlsatz(std::string_view wer, std::string_view text, Zahlfehler fehler,
                     const Dezimalzeichen& dezimal)
{
    // An empty `wer` adds no leading space, so the sentence then starts directly with the opening
    // quote.
    std::string satz(wer);
    if (!satz.empty())
        satz += ' ';
    satz += "„";
    satz += text;
    // Only Ueberlauf gets the range sentence; every other Zahlfehler is reported as not a number,
    // naming the decimal separator in force.
    if (fehler == Zahlfehler::Ueberlauf)
        return satz + "“ liegt außerhalb des Zahlenbereichs.";
    satz += "“ ist keine Zahl (Dezimalzeichen „";
    satz += dezimal.Text();
    return satz + "“).";
}

std::string Grenzzahlsatz(Grenzseite seite, std::string_view text, Zahlfehler fehler,
                          const Dezimalzeichen& dezimal)
{
    // Puts "Die untere Grenze" or "Die obere Grenze" in front of the shared number sentence.
    return Zahlsatz("Die " + std::string(SeitenName(seite)), text, fehler, dezimal);
}

std::string Unsicherheitssatz(std::string_view text, const Dezimalzeichen& dezimal)
{
    return "Die Messunsicherheit „" + std::string(text) +
           "“ ist keine Zahl von 0 an (Dezimalzeichen „" + std::string(dezimal.Text()) + "“).";
}

std::string_view BeideGrenzenOffenSatz()
{
    return "Beide Grenzen sind offen: mindestens eine Grenze angeben "
           "(„-“ lässt eine Seite offen).";
}

std::string UntenUeberObenSatz(std::string_view unten, std::string_view oben,
                               std::string_view skala)
{
    return "Die untere Grenze " + MitSkala(unten, skala) + " liegt über der oberen Grenze " +
           MitSkala(oben, skala) + ".";
}

std::string ZuVieleMesswerteSatz(std::size_t anzahl, std::size_t hoechstens)
{
    return "Zu viele Messwerte: " + FormatiereGanz(anzahl) + ", höchstens " +
           FormatiereGanz(hoechstens) + ".";
}

std::string_view StreuungSatz()
{
    return "Die Messwerte liegen so weit auseinander, dass ihre Streuung "
           "außerhalb des Zahlenbereichs liegt.";
}

std::string MesswertNummerSatz(std::size_t nummer, std::string_view satz)
{
    return "Messwert " + FormatiereGanz(nummer) + " " + std::string(satz);
}

std::string KeineHaerteSatz(std::string_view text, bool zuGross, std::string_view hoechstens)
{
    // The shared start is built once; `zuGross` false gives the "größer als 0" ending, true the
    // ending with `hoechstens`.
    const std::string satz = "„" + std::string(text) + "“ kann keine Härte sein: ein Messwert ist ";
    if (!zuGross)
        return satz + "größer als 0.";
    return satz + "höchstens " + std::string(hoechstens) + ".";
}

std::string NotationLesung(std::string_view verstanden, std::string_view skala)
{
    return "Grenzen der Zeichnung: " + MitSkala(verstanden, skala);
}

std::string Grenzzeilentext(const Grenzwortlaut& w, Grenzseite seite)
{
    // The line starts with the side name capitalised, e.g. "Untere Grenze: ".
    const GrenzeImText& g = w.Seite(seite);
    std::string zeile = Gross(SeitenName(seite)) + ": ";
    switch (g.Art) {
    case Grenzart::Offen:
        return zeile + "offen";
    case Grenzart::Uebernommen:
        return zeile + MitSkala(g.EingabeText, w.SkalaGrenzen) +
               " (Skala der Messung, nicht umgewertet)";
    // A converted limit shows both readings, e.g. "45 HRC = 450 HV" followed by Start's result
    // line in brackets.
    case Grenzart::Umgewertet:
        return zeile + MitSkala(g.EingabeText, w.SkalaGrenzen) + " = " +
               MitSkala(g.WertText, w.SkalaMessung) + " (" + std::string(g.Ergebnis) + ")";
    // A limit the table refused keeps its drawn value and Start's sentence, because no value in
    // the measured scale exists for it.
    case Grenzart::Meldung:
        return zeile + MitSkala(g.EingabeText, w.SkalaGrenzen) +
               " nicht umgewertet: " + std::string(g.Ergebnis);
    }
    return zeile;
}

std::string Pruefregelsatz(const Grenzwortlaut& w)
{
    const GrenzeImText& u = w.Unten;
    const GrenzeImText& o = w.Oben;
    // A side counts as missing only when its kind is Meldung; an Offen side is not missing, it
    // simply sets no bound.
    const bool fehltUnten = u.Art == Grenzart::Meldung;
    const bool fehltOben = o.Art == Grenzart::Meldung;
    std::string satz = "Geprüft gegen die Grenzen, wie sie hier stehen: ";
    // With U the shown limits are not what passes; the rule's line says what does.
    const std::string mitU = w.MitU ? "; mit der Messunsicherheit gilt die Entscheidungsregel" : "";
    const std::string wer = w.MitU ? "die Toleranz reicht " : "in Ordnung ist ein Messwert ";
    // With both sides refused there is nothing to judge against, so the sentence ends here without
    // any range.
    if (fehltUnten && fehltOben)
        return satz + "ohne umgewertete Grenze ist kein Messwert beurteilbar.";
    // With exactly one side refused, the other side decides alone. If that other side is open too,
    // no reading can be judged. Otherwise the sentence names only the out-of-order direction, e.g.
    // an upper limit of "450 HV" with the lower refused gives "unter 450 HV ist ein Messwert nicht
    // in Ordnung" and leaves every other reading unjudged.
    if (fehltUnten || fehltOben) {
        const GrenzeImText& gilt = fehltUnten ? o : u;
        const Grenzseite fehlt = fehltUnten ? Grenzseite::Unten : Grenzseite::Oben;
        if (!gilt.Gilt())
            return satz + "ohne die " + std::string(SeitenName(fehlt)) +
                   " ist kein Messwert beurteilbar.";
        return satz + (fehltUnten ? "über " : "unter ") + MitSkala(gilt.WertText, w.SkalaMessung) +
               " ist ein Messwert nicht in Ordnung; ohne die " + std::string(SeitenName(fehlt)) +
               " ist jeder andere nicht beurteilbar" + mitU + ".";
    }
    // Neither side is refused here; the range covers whichever sides hold, and the last branch
    // uses the upper value.
    if (u.Gilt() && o.Gilt())
        satz += wer + "von " + MitSkala(u.WertText, w.SkalaMessung) + " bis " +
                MitSkala(o.WertText, w.SkalaMessung) + ", beide Grenzen eingeschlossen";
    else if (u.Gilt())
        satz += wer + "ab " + MitSkala(u.WertText, w.SkalaMessung) + ", die Grenze eingeschlossen";
    else
        satz += wer + "bis " + MitSkala(o.WertText, w.SkalaMessung) + ", die Grenze eingeschlossen";
    // Approximate limits are named after the range: both at once, or the single one by its value.
    if (u.Naeherungswert && o.Naeherungswert)
        satz += "; beide Grenzen sind Näherungswerte";
    else if (u.Naeherungswert || o.Naeherungswert)
        satz += "; " + MitSkala((u.Naeherungswert ? u : o).WertText, w.SkalaMessung) +
                " ist ein Näherungswert";
    return satz + mitU + ".";
}

std::string Entscheidungsregelsatz(const Grenzwortlaut& w, const Entscheidungsgrenzen& g)
{
    std::string satz = "Entscheidungsregel: ";
    // Without U the simple-acceptance rule is stated, and a reading exactly on a limit counts as
    // in order.
    if (!w.MitU)
        return satz + "einfache Annahme nach ISO 14253-1, ohne Messunsicherheit; ein Messwert "
                      "auf der Grenze ist in Ordnung.";
    satz += "ISO 14253-1 mit der Messunsicherheit U = " + MitSkala(w.UText, w.SkalaMessung);
    const auto text = [&](std::string_view wert) { return MitSkala(wert, w.SkalaMessung); };
    const bool unten = w.Unten.Gilt();
    const bool oben = w.Oben.Gilt();
    // With U but no holding limit, only U is named and no bounds follow.
    if (!unten && !oben)
        return satz + ".";
    // The bounds come ready formatted in `g`. Example with a lower limit only: AbUnten "60,4" and
    // UnterUnten "59,6" give "in Ordnung ist ein Messwert ab 60,4 HRC, nicht in Ordnung unter 59,6
    // HRC, dazwischen nicht entscheidbar."
    satz += ": in Ordnung ist ein Messwert ";
    if (unten && oben)
        satz += "von " + text(g.AbUnten) + " bis " + text(g.BisOben);
    else if (unten)
        satz += "ab " + text(g.AbUnten);
    else
        satz += "bis " + text(g.BisOben);
    satz += ", nicht in Ordnung ";
    if (unten)
        satz += "unter " + text(g.UnterUnten);
    if (unten && oben)
        satz += " und ";
    if (oben)
        satz += "über " + text(g.UeberOben);
    return satz + ", dazwischen nicht entscheidbar.";
}

std::string Messurteiltext(const Grenzwortlaut& w, std::size_t nummer, std::string_view wertText,
                           Urteil urteil, std::optional<Grenzseite> verletzt, bool naeherungswert)
{
    // The verdict line starts with the reading's number and its value in the measured scale, e.g.
    // "Messwert 3: 98,5 HRB ", and the verdict words follow.
    std::string zeile =
        "Messwert " + FormatiereGanz(nummer) + ": " + MitSkala(wertText, w.SkalaMessung) + " ";
    zeile += Urteilstext(urteil);
    switch (urteil) {
    case Urteil::InOrdnung:
        if (naeherungswert)
            zeile += " (gegen Näherungswert)";
        break;
    // For NichtInOrdnung and NichtEntscheidbar, `verletzt` is dereferenced, so the caller must
    // give the side that was broken or approached.
    case Urteil::NichtInOrdnung: {
        const GrenzeImText& g = w.Seite(*verletzt);
        zeile += *verletzt == Grenzseite::Unten ? ", unter der unteren Grenze "
                                                : ", über der oberen Grenze ";
        zeile += MitSkala(g.WertText, w.SkalaMessung);
        if (naeherungswert)
            zeile += " (Näherungswert)";
        break;
    }
    case Urteil::NichtEntscheidbar: {
        const GrenzeImText& g = w.Seite(*verletzt);
        zeile += " (näher als U = " + MitSkala(w.UText, w.SkalaMessung) + " an der " +
                 (*verletzt == Grenzseite::Unten ? "unteren Grenze " : "oberen Grenze ") +
                 MitSkala(g.WertText, w.SkalaMessung) + ")";
        break;
    }
    // The bracket names which side was refused: both, the lower, or otherwise the upper.
    case Urteil::NichtBeurteilbar:
        zeile += w.Unten.Art == Grenzart::Meldung && w.Oben.Art == Grenzart::Meldung
                     ? " (keine Grenze umgewertet)"
                 : w.Unten.Art == Grenzart::Meldung ? " (untere Grenze nicht umgewertet)"
                                                    : " (obere Grenze nicht umgewertet)";
        break;
    }
    return zeile;
}

std::string Statistiktext(const StatistikImText& s, std::string_view skala)
{
    std::string zeile = "Statistik: n = " + FormatiereGanz(s.Anzahl) + "; Mittelwert " +
                        MitSkala(s.Mittelwert, skala) + "; ";
    // Without a standard deviation, the place for s carries a fixed phrase instead, as happens for
    // a single reading.
    zeile += s.Standardabweichung ? "s = " + MitSkala(*s.Standardabweichung, skala)
                                  : std::string("s entfällt bei einem Messwert");
    zeile += "; kleinster Wert " + MitSkala(s.Kleinster, skala) + "; größter Wert " +
             MitSkala(s.Groesster, skala) + "; Spannweite " + MitSkala(s.Spannweite, skala);
    return zeile;
}

std::string Reihentext(const Grenzwortlaut& w, Urteil reihe, std::size_t nichtInOrdnung,
                       std::size_t anzahl, std::size_t unentschieden, bool naeherungswert)
{
    // Starts with Reihenvorsatz, so a part's line can reuse the rest of the wording without that
    // prefix.
    std::string zeile(Reihenvorsatz);
    zeile += Urteilstext(reihe);
    // The noun follows the count: anzahl 1 gives "0 von 1 Messwert", any other count "Messwerten".
    // The bracket opened here is closed on the return line.
    zeile += " (" + FormatiereGanz(nichtInOrdnung) + " von " + FormatiereGanz(anzahl) +
             (anzahl == 1 ? " Messwert" : " Messwerten") + " außerhalb der Grenzen";
    // An unjudgeable series names the refused side the same way Messurteiltext does.
    if (reihe == Urteil::NichtBeurteilbar)
        zeile += "; ohne umgewertete " +
                 std::string(w.Unten.Art == Grenzart::Meldung && w.Oben.Art == Grenzart::Meldung
                                 ? "Grenzen"
                             : w.Unten.Art == Grenzart::Meldung ? "untere Grenze"
                                                                : "obere Grenze");
    // The undecided count and the approximation note are added only when they apply, each after a
    // semicolon.
    if (unentschieden > 0)
        zeile += "; " + FormatiereGanz(unentschieden) + " nicht entscheidbar";
    if (naeherungswert)
        zeile += "; beruht auf einem Näherungswert";
    return zeile + ")";
}

std::string Hinweistext(const Grenzwortlaut& w)
{
    return "Hinweis: Umgewertete Werte sind Anhaltswerte für die Werkstoffgruppe der Tabelle " +
           std::string(w.TabellenName) + "; sie ersetzen keine Prüfung in " +
           std::string(w.SkalaMessung) + ".";
}

std::string_view Regelart(bool mitU)
{
    return mitU ? "ISO 14253-1 mit U" : "einfache Annahme";
}

std::string Notationssatz(std::string_view text, const Dezimalzeichen& dezimal)
{
    return "Die Grenzen „" + std::string(text) + "“ lassen sich nicht lesen; " +
           "geschrieben wie „58-62“, „58 bis 62“, „60±2“, „58+4“, „min 58“, „≥58“, „max 250“ "
           "oder „≤250“ (Dezimalzeichen „" +
           std::string(dezimal.Text()) + "“).";
}

std::string EinseitigVerstanden(bool unten, std::string_view grenze)
{
    return (unten ? "mindestens " : "höchstens ") + std::string(grenze);
}

std::string BereichVerstanden(std::string_view unten, std::string_view oben)
{
    return std::string(unten) + " bis " + std::string(oben);
}

std::string Skalenlesungstext(std::string_view geschrieben, std::string_view skala)
{
    return "„" + std::string(geschrieben) + "“ gelesen als " + std::string(skala);
}

std::string Vickerskraftsatz(std::string_view geschrieben, std::string_view tabelle,
                             bool alleKraefte)
{
    // `alleKraefte` selects between naming the full force list from VickersKraefte and naming HV50
    // alone.
    return "„" + std::string(geschrieben) + "“ lässt sich nicht umwerten: Die " +
           "Vickers-Spalte von Tabelle " + std::string(tabelle) +
           (alleKraefte ? " gilt für Prüfkräfte ab 98 N (" + std::string(VickersKraefte) + ")."
                        : " ist HV50.");
}

std::string_view LeereExportsatz()
{
    return "Die Datei hat keine Kopfzeile: sie ist leer.";
}

std::string_view LeererEingefuegtsatz()
{
    return "Der Export hat keine Kopfzeile: er ist leer.";
}

std::string Spaltensatz(std::string_view name, std::span<const std::string_view> kopf)
{
    std::string satz =
        "Die Spalte „" + std::string(name) + "“ gibt es in der Datei nicht (da sind ";
    // Each header column is named as its 1-based number plus its quoted name. Columns are joined
    // with commas, and the last two with "und", e.g. {"a","b","c"} gives "1 „a“, 2 „b“ und 3 „c“".
    // An empty header leaves "(da sind )".
    for (std::size_t i = 0; i < kopf.size(); ++i) {
        if (i > 0)
            satz += i + 1 == kopf.size() ? " und " : ", ";
        satz += FormatiereGanz(i + 1) + " „" + std::string(kopf[i]) + "“";
    }
    return satz + ").";
}

std::string Dateibilanztext(std::size_t teile, std::size_t aus, std::size_t offen,
                            std::size_t fehlerhaft)
{
    // Zero parts means the column held no reading, so the line says the file cannot be judged
    // instead of giving a count. Example: 3 parts, 1 out of order, 2 faulty rows give "Datei: 1
    // von 3 Teilen nicht in Ordnung; 2 Zeilen fehlerhaft".
    std::string z = teile == 0
                        ? std::string("Datei: nicht beurteilbar, kein Messwert in der Spalte")
                        : "Datei: " + FormatiereGanz(aus) + " von " + FormatiereGanz(teile) +
                              (teile == 1 ? " Teil" : " Teilen") + " nicht in Ordnung";
    if (offen > 0)
        z += "; " + FormatiereGanz(offen) + " nicht entschieden";
    if (fehlerhaft > 0)
        z += "; " + FormatiereGanz(fehlerhaft) + (fehlerhaft == 1 ? " Zeile" : " Zeilen") +
             " fehlerhaft";
    return z;
}

std::string Teilvorsatz(std::string_view teil)
{
    return "Teil „" + std::string(teil) + "“: ";
}

std::string Dateizeilenzusatz(std::uint64_t zeile)
{
    return " (Zeile " + FormatiereGanz(zeile) + ")";
}

std::string Fehlerzeilentext(std::uint64_t zeile, std::string_view satz)
{
    return "Zeile " + FormatiereGanz(zeile) + ": " + std::string(satz);
}

Grenzbeschriftung Grenzbeschriftungen()
{
    // The captions are initialised in member order, Ueberschrift through Teil, so a new caption
    // must go in the same place as its field. The views point at string literals, which stay valid
    // after the return.
    return {
        "Grenzwerte prüfen",
        "Tabelle (wie im Fenster gewählt)",
        "Skala der Zeichnung",
        "Untere Grenze (leer: offen)",
        "Obere Grenze (leer: offen)",
        "Gemessen in",
        "Messwerte (einer je Zeile, oder durch Leerzeichen oder Semikolon getrennt), oder "
        "ein eingefügter Export mit Kopfzeile",
        "Prüfen",
        "Messunsicherheit U in der gemessenen Skala (leer: einfache Annahme)",
        "Spalte der Messwerte im Export (Name oder Nummer; leer: kein Export)",
        "Spalte des Prüfstücks im Export (leer: eine Reihe)",
    };
}

}  // namespace morvalen
