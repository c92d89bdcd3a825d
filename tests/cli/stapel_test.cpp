// The batch form through the real binary: the same conversions as the
// single form, bad lines, and a long input in bounded memory.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "formate/csvfeld.h"
#include "katalog.h"
#include "lauf.h"
#include "stapel/stapelstrom.h"
#include "stapel/stapeltext.h"
#include "stapel/stapelzeile.h"
#include "umwertfaelle.h"

namespace {

using morvalen::testdaten::BekannteTabellen;

const std::string Kopf = "Tabelle;Ein;Aus;Wert 1;Wert 2;Wert 3;Mittelwert;Ergebniswert;"
                         "Näherungswert;Tabellenzeile 1;Ein-Zelle 1;Aus-Zelle 1;Tabellenzeile "
                         "2;Ein-Zelle 2;Aus-Zelle 2;Abgeleitet;"
                         "Ergebnis\n";

// The seven columns of the rows behind a result, as a line shows them
// before its last field; empty for a sentence or a bad line.
const std::string OhneZeilen = ";;;;;;;";

std::string Verbunden(const std::vector<std::string>& teile, std::size_t bis)
{
    std::string text;
    for (std::size_t i = 0; i < bis; ++i)
        text += (i > 0 ? ";" : "") + (i < teile.size() ? teile[i] : std::string());
    return text;
}

// Each run of the binary is held against the engine's whole-text form too:
// the same output, and the same summary on standard error.
Lauf StarteCsv(const std::string& eingabe,
               const morvalen::Dezimalzeichen& dezimal = morvalen::Komma)
{
    Laufart art;
    art.Eingabe = eingabe;
    const Lauf lauf = Starte({"--csv", "--dezimal", std::string(dezimal.Text())}, art);
    const morvalen::Stapeltext text = morvalen::UmwerteStapeltext(eingabe, dezimal);
    EXPECT_EQ(text.Ausgabe, lauf.Aus);
    // And the form that takes the text in pieces, as the browser page reads a file.
    for (const std::size_t groesse : {std::size_t{1} << 16, std::size_t{4093}}) {
        morvalen::Stapelstrom strom(dezimal);
        std::string ausgabe;
        for (std::size_t i = 0; i < eingabe.size(); i += groesse)
            strom.Weiter(std::string_view(eingabe).substr(i, groesse), ausgabe);
        strom.Ende(ausgabe);
        EXPECT_EQ(ausgabe, lauf.Aus) << "in Stücken zu " << groesse << " Bytes";
    }
    const std::string satz = morvalen::Bilanzsatz(text.Bilanz);
    EXPECT_EQ(satz.empty() ? "" : "morvalen-umwerten: " + satz + "\n", lauf.Fehler);
    return lauf;
}

TEST(Stapelform, GibtJederZeileDasErgebnisDerEinzelform)
{
    std::string eingabe = "Tabelle;Ein;Aus;Werte\n";
    for (const Umwertfall& fall : Umwertfaelle())
        eingabe += Verbunden(fall.Argumente, fall.Argumente.size()) + "\n";
    const Lauf lauf = StarteCsv(eingabe);
    const std::vector<std::string> zeilen = Zeilen(lauf.Aus);
    ASSERT_EQ(zeilen.size(), 1 + Umwertfaelle().size());
    EXPECT_EQ(zeilen[0] + "\n", Kopf);
    std::size_t nr = 1;
    for (const Umwertfall& fall : Umwertfaelle()) {
        std::string erwartet = Verbunden(fall.Argumente, 6) + ";";
        if (fall.Fehlermeldung.empty())
            erwartet += fall.Mittelwert + ";" + fall.Ergebniswert + ";" + fall.Naeherungswert +
                        ";" + fall.Ergebnisfeld;
        else  // the overflow is a bad line, with the engine's sentence
            erwartet += ";;;Zeile " + std::to_string(nr + 1) +
                        ": Gleitkommaüberlauf bei der Summe der Messwerte.";
        // The rows behind a result have their own tests below; here they are
        // there exactly for the result lines.
        std::vector<std::string> felder;
        std::istringstream zeile(zeilen[nr]);
        for (std::string feld; felder.size() < 16 && std::getline(zeile, feld, ';');)
            felder.push_back(feld);
        ASSERT_EQ(felder.size(), 16u) << fall.Name;
        const std::size_t anfang = Verbunden(felder, 9).size() + 1;
        const std::size_t ende = Verbunden(felder, 16).size() + 1;
        const std::string zeilenfelder = zeilen[nr].substr(anfang, ende - anfang);
        if (fall.Ergebniswert.empty())
            EXPECT_EQ(zeilenfelder, OhneZeilen) << fall.Name;
        else
            EXPECT_TRUE(zeilenfelder.ends_with(";ja;") || zeilenfelder.ends_with(";nein;"))
                << fall.Name << ": " << zeilenfelder;
        EXPECT_EQ(zeilen[nr].substr(0, anfang) + zeilen[nr].substr(ende), erwartet) << fall.Name;
        ++nr;
    }
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Fehler, "morvalen-umwerten: 1 von " + std::to_string(Umwertfaelle().size()) +
                               " Zeilen fehlerhaft.\n");
}

TEST(Stapelform, FehlerhafteZeilenBekommenIhrenSatzUndDerLaufGehtWeiter)
{
    const Lauf lauf = StarteCsv("B.2;HRC;HV;45\n"
                                "X.9;HRC;HV;45\n"
                                "B.2;HRX;HV;45\n"
                                "B.2;HRC;HVX;45\n"
                                "B.2;HRC;HV;45.5\n"
                                "B.2;HRC;HV;45;46;47;48\n"
                                "B.2;HRC;HV\n"
                                "B.2;HRC;HV;45;;\n"
                                "A.1;HV;HRC;500\n");
    EXPECT_EQ(
        lauf.Aus,
        Kopf +
            "B.2;HRC;HV;45;;;45,0;440;nein;25;45,7;450;26;46,4;460;nein;Umwertung ISO 18265 - 440 "
            "HV "
            "- B.2 - HRC\n"
            "X.9;HRC;HV;45;;;;;;;;;;;;;Zeile 2: Unbekannte Tabelle „X.9“ (bekannt sind " +
            BekannteTabellen() +
            ").\n"
            "B.2;HRX;HV;45;;;;;;;;;;;;;Zeile 3: Die Skala „HRX“ gibt es in Tabelle B.2 nicht "
            "(bekannt sind HV, HB, HRA, HRB, HRC, HR15N, HR30N, HR45N, HR15T, HR30T, HR45T "
            "und MPa).\n"
            "B.2;HRC;HVX;45;;;;;;;;;;;;;Zeile 4: Die Skala „HVX“ gibt es in Tabelle B.2 nicht "
            "(bekannt sind HV, HB, HRA, HRB, HRC, HR15N, HR30N, HR45N, HR15T, HR30T, HR45T "
            "und MPa).\n"
            "B.2;HRC;HV;45.5;;;;;;;;;;;;;Zeile 5: „45.5“ ist kein gültiger Messwert "
            "(Dezimalzeichen „,“).\n"
            "B.2;HRC;HV;45;46;47;;;;;;;;;;;Zeile 6: Zu viele Felder: höchstens Tabelle, Ein, Aus "
            "und drei Werte.\n"
            "B.2;HRC;HV;;;;;;;;;;;;;;Zeile 7: Zu wenige Felder: mindestens Tabelle, Ein, Aus und "
            "ein Wert.\n"
            // Empty readings are emptied fields: Start writes "0" into them.
            "B.2;HRC;HV;45;;;45,0;440;nein;25;45,7;450;26;46,4;460;nein;Umwertung ISO 18265 - 440 "
            "HV "
            "- B.2 - HRC\n"
            "A.1;HV;HRC;500;;;500,0;49,1;nein;65;500;49,1;66;510;49,8;nein;Umwertung ISO 18265 - "
            "49,1 HRC - A.1 - HV\n");
    EXPECT_EQ(lauf.Status, 1);
    EXPECT_EQ(lauf.Fehler, "morvalen-umwerten: 6 von 9 Zeilen fehlerhaft.\n");
}

// The rows behind a result: row, input cell and output cell of both rows
// of the straight line, and whether one of the four cells is derived.
TEST(Stapelform, NenntDieZeilenHinterDemErgebnis)
{
    struct Fall {
        std::string zeile, zeilen;
    };
    const Fall faelle[] = {
        // 512 HV lies between rows 66 and 67; the line runs through 67 and 68.
        {"A.1;HV;HRC;512", "67;520;50,5;68;530;51,1;nein"},
        // Row 81 has no HB: the last two rows of the HB run.
        {"A.1;HV;HB;645", "79;640;608;80;650;618;nein"},
        {"E.2;HV50;HRA;860", "5;860;83,7;6;880;84;ja"},
        {"B.2;HV;HR15T;265", "7;270;93;8;280;93,4;ja"},
        {"A.1;HV;HRC;235", ";;;;;;"},   // no result: no line
        {"X.9;HRC;HV;45", ";;;;;;"},    // a bad line
        {"B.2;HRC;HV;45;x", ";;;;;;"},  // a refused reading
    };
    std::string eingabe;
    for (const Fall& f : faelle)
        eingabe += f.zeile + "\n";
    const std::vector<std::string> zeilen = Zeilen(StarteCsv(eingabe).Aus);
    ASSERT_EQ(zeilen.size(), 1 + std::size(faelle));
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        std::vector<std::string> felder;
        std::istringstream zeile(zeilen[i + 1]);
        for (std::string feld; std::getline(zeile, feld, ';');)
            felder.push_back(feld);
        ASSERT_GE(felder.size(), 17u) << zeilen[i + 1];
        EXPECT_EQ(Verbunden(std::vector(felder.begin() + 9, felder.begin() + 16), 7),
                  faelle[i].zeilen)
            << faelle[i].zeile;
    }
}

TEST(Stapelform, UeberspringtKopfBomCrUndLeereZeilen)
{
    const std::string lang(5000, '4');
    const Lauf lauf = StarteCsv("\xEF\xBB\xBFTabelle;Ein;Aus;Wert\r\n"
                                "B.2;HRC;HV;45\r\n"
                                "\r\n"
                                "\n"
                                "B.2;HRC;HV;" +
                                lang +
                                "\n"
                                "Tabelle;Ein;Aus;Wert\n"
                                "D.2;HRC;HV;62");  // no newline at the end
    EXPECT_EQ(
        lauf.Aus,
        Kopf +
            "B.2;HRC;HV;45;;;45,0;440;nein;25;45,7;450;26;46,4;460;nein;Umwertung ISO 18265 - 440 "
            "HV "
            "- B.2 - HRC\n"
            ";;;;;;;;;;;;;;;;Zeile 5: Die Zeile ist 5011 Zeichen lang, erlaubt sind 4096.\n"
            "Tabelle;Ein;Aus;Wert;;;;;;;;;;;;;Zeile 6: Unbekannte Tabelle „Tabelle“ (bekannt "
            "sind " +
            BekannteTabellen() +
            ").\n"
            "D.2;HRC;HV;62;;;62,0;758;nein;19;62,1;760;20;62,5;770;nein;Umwertung ISO 18265 - 758 "
            "HV "
            "- D.2 - HRC\n");
    EXPECT_EQ(lauf.Status, 1);
}

// What real exports look like: the header in any case, empty fields at
// the end of a line, and a comma-separated line that gets a hint.
TEST(Stapelform, NimmtWasExporteSchreiben)
{
    const std::string ergebnis45 =
        "B.2;HRC;HV;45;;;45,0;440;nein;25;45,7;450;26;46,4;460;nein;Umwertung ISO 18265 - 440 HV "
        "- B.2 - HRC\n";
    const Lauf lauf = StarteCsv("TABELLE;ein;AUS;Wert;;\r\n"
                                "B.2;HRC;HV;45;;\r\n"
                                "B.2;HRC;HV;45; ;\t\n"
                                "B.2,HRC,HV,45\n"
                                "B.2;HRC;HV;\n");
    EXPECT_EQ(lauf.Aus, Kopf + ergebnis45 + ergebnis45 +
                            "B.2,HRC,HV,45;;;;;;;;;;;;;;;;\"Zeile 4: Zu wenige Felder: mindestens "
                            "Tabelle, Ein, Aus und ein Wert. Die Zeile ist wohl durch „,“ "
                            "getrennt; erwartet wird „;“ zwischen den Feldern.\"\n"
                            // Down to four fields only: a line without a value stays one.
                            "B.2;HRC;HV;;;;;;;;;;;;;;Nichts zu berechnen !\n");
    EXPECT_EQ(lauf.Status, 1);
    // Six values with empty ones after them are still three too many.
    EXPECT_NE(StarteCsv("B.2;HRC;HV;1;2;3;4;;\n").Aus.find("Zu viele Felder"), std::string::npos);
}

TEST(Stapelform, RaenderDerEingabe)
{
    for (const std::string eingabe : {"", "\n", "\r\n\n", "Tabelle;Ein;Aus;Wert\n", "\xEF\xBB\xBF",
                                      "B.2;HRC;HV;45", "\nTabelle;Ein;Aus;Wert", ";;;\n"}) {
        SCOPED_TRACE(eingabe);
        EXPECT_TRUE(StarteCsv(eingabe).Aus.starts_with(Kopf));
    }
}

TEST(Stapelform, OhneFehlerhafteZeileEndetMitNullAuchBeiSaetzen)
{
    const Lauf lauf = StarteCsv("A.1;HV;HRC;70\nB.2;HRC;HRC;45\n");
    EXPECT_EQ(lauf.Status, 0);
    EXPECT_EQ(lauf.Fehler, "");
}

// ";" separates the fields, so the command line refuses it as the decimal
// separator of the batch form: "45;5" would be read as two readings. The
// engine's writer still quotes numbers that hold it.
TEST(Stapelform, SemikolonAlsDezimalzeichenSetztFelderInAnfuehrungszeichen)
{
    Laufart art;
    art.Eingabe = "B.2;HRC;HV;45;5\n";
    for (const std::vector<std::string>& argumente :
         {std::vector<std::string>{"--csv", "-", "--dezimal", ";"}, {"--dezimal=;", "--csv"}}) {
        const Lauf lauf = Starte(argumente, art);
        EXPECT_EQ(lauf.Status, 2);
        EXPECT_EQ(lauf.Aus, "");
        EXPECT_TRUE(lauf.Fehler.starts_with("morvalen-umwerten: „;“ trennt in einer CSV-Zeile die "
                                            "Felder und kann dort kein Dezimalzeichen sein.\n"))
            << lauf.Fehler;
    }
    // The single form takes it: "45;5" is one reading there.
    EXPECT_EQ(Starte({"--dezimal", ";", "B.2", "HRC", "HV", "45;5"}).Aus,
              "Umwertung ISO 18265 - 447 HV - B.2 - HRC\n");

    const morvalen::Stapeltext text =
        morvalen::UmwerteStapeltext("A.1;HV;HRC;500\n", morvalen::Dezimalzeichen(';'));
    EXPECT_EQ(text.Ausgabe, Kopf +
                                "A.1;HV;HRC;500;;;\"500;0\";\"49;1\";nein;65;500;\"49;1\";66;510;"
                                "\"49;8\";nein;\"Umwertung ISO 18265 - 49;1 HRC - A.1 - HV\"\n");
}

TEST(Stapelform, EchoUndSaetzeBleibenLesbaresCsv)
{
    const Lauf lauf = StarteCsv("A.1;HV;HRC;\"x\n"
                                "B.2;HRC;HV;4\r5\r\n"
                                "B\xC3.2;H\xED\xA0\x80V;HRC;\xF0\x9F\n"  // broken UTF-8
                                "X\"9;HV;HRC;5\n"
                                "B.4;HRC;HV;54;\"\n");
    EXPECT_EQ(lauf.Aus,
              Kopf +
                  "A.1;HV;HRC;\"\"\"x\";;;;;;;;;;;;;\"Zeile 1: „\"\"x“ ist kein gültiger Messwert "
                  "(Dezimalzeichen „,“).\"\n"
                  "B.2;HRC;HV;\"4\r5\";;;;;;;;;;;;;\"Zeile 2: „4\r5“ ist kein gültiger Messwert "
                  "(Dezimalzeichen „,“).\"\n"
                  "B\uFFFD.2;H\uFFFD\uFFFD\uFFFDV;HRC;\uFFFD;;;;;;;;;;;;;Zeile 3: Unbekannte "
                  "Tabelle „B\uFFFD.2“ (bekannt sind " +
                  BekannteTabellen() +
                  ").\n"
                  "\"X\"\"9\";HV;HRC;5;;;;;;;;;;;;;\"Zeile 4: Unbekannte Tabelle „X\"\"9“ (bekannt "
                  "sind " +
                  BekannteTabellen() +
                  ").\"\n"
                  "B.4;HRC;HV;54;\"\"\"\";;;;;;;;;;;;\"Zeile 5: „\"\"“ ist kein gültiger Messwert "
                  "(Dezimalzeichen „,“).\"\n");
    const std::vector<std::string> zeilen = Zeilen(lauf.Aus);
    ASSERT_EQ(zeilen.size(), 6u);
    for (const std::string& zeile : zeilen)
        EXPECT_EQ(CsvSpalten(zeile).size(), 17u) << zeile;
    EXPECT_EQ(CsvSpalten(zeilen[1])[3], "\"x");
    EXPECT_EQ(CsvSpalten(zeilen[5])[4], "\"");

    // A '"' as the separator is quoted as well.
    const Lauf quote = StarteCsv("A.1;HV;HRC;500\n", morvalen::Dezimalzeichen('"'));
    EXPECT_EQ(quote.Aus,
              Kopf + "A.1;HV;HRC;500;;;\"500\"\"0\";\"49\"\"1\";nein;65;500;\"49\"\"1\";66;510;"
                     "\"49\"\"8\";nein;\"Umwertung ISO 18265 - "
                     "49\"\"1 HRC - A.1 - HV\"\n");
}

// Fields in double quotes, as spreadsheets write text cells and as the
// batch form writes fields with ";", '"', CR or LF: read as RFC 4180 has
// it. Whatever the batch form writes of a field reads back as that field.
TEST(Stapelform, LiestFelderInAnfuehrungszeichen)
{
    const Lauf lauf = StarteCsv("\"Tabelle\";\"Ein\";\"Aus\";\"Wert\"\n"
                                "\"B.2\";\"HRC\";\"HV\";\"45\"\n"
                                "\"B.2\";HRC;HV;\"44\";46;\"\"\n"
                                "B.2;HRC;HV;\"4;5\"\n"
                                "B.2;HRC;HV;\"45\"x\n");
    const std::vector<std::string> zeilen = Zeilen(lauf.Aus);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[1], "B.2;HRC;HV;45;;;45,0;440;nein;25;45,7;450;26;46,4;460;nein;Umwertung ISO "
                         "18265 - 440 HV - B.2 - HRC");
    EXPECT_TRUE(zeilen[2].starts_with("B.2;HRC;HV;44;46;;45,0;440;")) << zeilen[2];
    // ";" inside quotes is text of the field; the echo quotes it again.
    EXPECT_EQ(zeilen[3], "B.2;HRC;HV;\"4;5\";;;;;;;;;;;;;\"Zeile 4: „4;5“ ist kein gültiger "
                         "Messwert (Dezimalzeichen „,“).\"");
    // Quotes that enclose no field are text, as before.
    EXPECT_EQ(zeilen[4], "B.2;HRC;HV;\"\"\"45\"\"x\";;;;;;;;;;;;;\"Zeile 5: „\"\"45\"\"x“ ist kein "
                         "gültiger Messwert (Dezimalzeichen „,“).\"");

    // The round trip: fields written by the program's own CSV writer, read
    // as a line, come back in the echo exactly as written.
    const std::vector<std::string> felder{"B.2", "H;RC", "H\"V", "45\r5", "\"", ";"};
    std::string zeile;
    for (const std::string& feld : felder)
        zeile += (zeile.empty() ? "" : ";") + morvalen::CsvFeld(feld);
    const Lauf zurueck = StarteCsv(zeile + "\n");
    const std::vector<std::string> aus = Zeilen(zurueck.Aus);
    ASSERT_EQ(aus.size(), 2u);
    EXPECT_TRUE(aus[1].starts_with(zeile + ";")) << aus[1];
    const std::vector<std::string> spalten = CsvSpalten(aus[1]);
    ASSERT_EQ(spalten.size(), 17u);
    EXPECT_EQ(std::vector(spalten.begin(), spalten.begin() + 6), felder);
    EXPECT_EQ(spalten[16],
              "Zeile 1: Die Skala „H;RC“ gibt es in Tabelle B.2 nicht (bekannt sind "
              "HV, HB, HRA, HRB, HRC, HR15N, HR30N, HR45N, HR15T, HR30T, HR45T und MPa).");
}

// The limit counts characters, as its sentence says, and the sentence
// names the line and its length; "ä" is two bytes and one character.
TEST(Stapelform, ZeilengrenzeZaehltZeichen)
{
    const std::string anfang = "B.2;HRC;HV;45;";
    const auto zeile = [&](std::size_t zeichen) {
        std::string text = anfang;
        for (std::size_t i = anfang.size(); i < zeichen; ++i)
            text += "ä";
        return text;
    };
    // 4096 characters (more than 4096 bytes) are a line; 4097 are too many,
    // and so are 9000 characters (18 000 bytes, more than a reader keeps).
    const Lauf lauf = StarteCsv(zeile(4096) + "\n" + zeile(4097) + "\n" + zeile(9000) + "\n");
    const std::vector<std::string> zeilen = Zeilen(lauf.Aus);
    ASSERT_EQ(zeilen.size(), 4u);
    EXPECT_NE(zeilen[1].find("Zeile 1: „ääää"), std::string::npos);
    EXPECT_EQ(zeilen[2],
              ";;;;;;;;;;;;;;;;Zeile 2: Die Zeile ist 4097 Zeichen lang, erlaubt sind 4096.");
    EXPECT_EQ(zeilen[3],
              ";;;;;;;;;;;;;;;;Zeile 3: Die Zeile ist 9000 Zeichen lang, erlaubt sind 4096.");
    EXPECT_EQ(morvalen::Zeichenzahl("Stahlguß"), 8u);
}

// The count is of the line's characters: neither the CR of a CRLF end nor
// the byte order mark before the first line is one, also where the line is
// longer than a reader keeps. 4096 characters of four bytes each with both
// are still a line.
TEST(Stapelform, ZeilengrenzeOhneZeilenendeUndBom)
{
    const std::string bom = "\xEF\xBB\xBF";
    std::string vierBytes = "B.2;HRC;HV;";
    while (morvalen::Zeichenzahl(vierBytes) < morvalen::MaxEingabezeichen)
        vierBytes += "\xF0\x9F\x98\x80";
    const std::string lang = "B.2;HRC;HV;" + std::string(20000, '4');
    const std::string satz = ": Die Zeile ist 20011 Zeichen lang, erlaubt sind 4096.";
    const struct {
        std::string eingabe;
        std::vector<std::string> saetze;  // of the lines too long
    } faelle[] = {
        {lang + "\r\n", {"Zeile 1" + satz}},
        {bom + lang + "\n", {"Zeile 1" + satz}},
        // The CR of a last line without "\n" is no character either.
        {bom + lang + "\r\nA.1;HV;HRC;237\r\n" + lang + "\r", {"Zeile 1" + satz, "Zeile 3" + satz}},
        {bom + vierBytes + "\r\n", {}},
    };
    for (const auto& fall : faelle) {
        std::vector<std::string> saetze;
        for (const std::string& zeile : Zeilen(StarteCsv(fall.eingabe).Aus)) {
            if (zeile.find("Zeichen lang") != std::string::npos)
                saetze.push_back(zeile.substr(zeile.find("Zeile ")));
        }
        EXPECT_EQ(saetze, fall.saetze) << fall.eingabe.size() << " Bytes";
    }
}

// The manual page is written by hand; it must name the limit the program has.
TEST(Stapelform, HandbuchNenntDieZeilengrenze)
{
    std::ifstream ein(MORVALEN_HANDBUCH);
    std::stringstream handbuch;
    handbuch << ein.rdbuf();
    EXPECT_NE(handbuch.str().find("mehr als " + std::to_string(morvalen::MaxEingabezeichen) + "\n"),
              std::string::npos);
}

TEST(Stapelform, LiestEineDatei)
{
    const std::string datei = Temporaerdatei("reihe.csv");
    std::ofstream(datei) << "B.4;HRC;HV;54\n";
    const Lauf lauf = Starte({"--csv", datei});
    EXPECT_EQ(lauf.Aus, Kopf +
                            "B.4;HRC;HV;54;;;54.0;580;nein;1;54;580;2;54.4;590;nein;Umwertung ISO "
                            "18265 - 580 HV - B.4 - HRC\n");
    EXPECT_EQ(lauf.Status, 0);

    const Lauf fehlt = Starte({"--csv", Temporaerdatei("fehlt.csv")});
    EXPECT_EQ(fehlt.Status, 3);
    EXPECT_EQ(fehlt.Aus, "");
    EXPECT_NE(fehlt.Fehler.find("lässt sich nicht lesen. Sie existiert nicht."), std::string::npos);
}

// A long series streams: the peak memory does not follow its length, and
// the lines come out in the order they went in, across all blocks.
TEST(Stapelform, LangeReiheInBegrenztemSpeicher)
{
    constexpr int Anzahl = 400000;
    const std::string datei = Temporaerdatei("lang.csv");
    {
        std::ofstream aus(datei);
        for (int i = 1; i <= Anzahl; ++i) {
            if (i % 1000 == 0)
                aus << "B.2;HRC;HV;x\n";  // a bad line, numbered
            else
                aus << "B.2;HRC;HV;" << 20 + i % 37 << "," << i % 10 << ";45\n";
        }
    }
    const std::string ergebnis = Temporaerdatei("lang.aus");
    // Under AddressSanitizer freed memory waits in a quarantine of 256 MB,
    // which would look like growth.
    const std::vector<std::string> umgebung{
        "LC_ALL=C", "ASAN_OPTIONS=quarantine_size_mb=1:thread_local_quarantine_size_kb=64"};
    Laufart art;
    art.AusgabeNach = ergebnis;
    art.Umgebung = umgebung;
    Laufart eineZeile;
    eineZeile.Eingabe = "B.2;HRC;HV;45\n";
    eineZeile.Umgebung = umgebung;
    const Lauf kurz = Starte({"--csv", "--dezimal", ",", "-"}, eineZeile);
    const Lauf lang = Starte({"--csv", datei, "--dezimal", ","}, art);
    ASSERT_EQ(lang.Status, 1) << lang.Fehler;
    EXPECT_EQ(lang.Fehler, "morvalen-umwerten: 400 von 400000 Zeilen fehlerhaft.\n");
    // About 8 MB in and 35 MB out.
    EXPECT_LT(lang.MaxRssKiB - kurz.MaxRssKiB, 5 * 1024)
        << "kurz " << kurz.MaxRssKiB << " KiB, lang " << lang.MaxRssKiB << " KiB";

    std::ifstream ein(ergebnis);
    std::string zeile;
    std::getline(ein, zeile);
    int zeilen = 0;
    int naechsteFehlerhafte = 1000;
    while (std::getline(ein, zeile)) {
        ++zeilen;
        const std::size_t satz = zeile.find(";;;;;;Zeile ");
        if (satz != std::string::npos) {
            ASSERT_EQ(zeile.substr(satz + 12, zeile.find(':', satz) - satz - 12),
                      std::to_string(naechsteFehlerhafte));
            naechsteFehlerhafte += 1000;
        }
    }
    EXPECT_EQ(zeilen, Anzahl);
    EXPECT_EQ(naechsteFehlerhafte, Anzahl + 1000);
}

}  // namespace
