// The curve drawn as SVG text, and the same in words.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "bericht/kurve.h"
#include "formate/zahltext.h"

namespace morvalen {
namespace {

// The measures of a layout, in the drawing's own units (the viewBox).
struct Satzspiegel {
    // Breite is the viewBox width; a Hoehe of 0 leaves the height to the legend's layout, which
    // Legende sets.
    double Breite, Hoehe;  // 0: from what the drawing holds
    // The width and height attributes in pixels; 0 makes them equal to the viewBox units.
    int PixelBreite, PixelHoehe;
    // The frame's edges in units; a wrapping layout gets Oben and Unten from its heading lines
    // instead, so its zeros here are never used.
    double Links, Rechts, Oben, Unten;
    int Kopfschrift, Achsenschrift, Achsentitel, Zonenschrift, Grenzschrift, Ergebnisschrift,
        Legendenschrift;
    double Strichzahl;  // about as many ticks an axis takes at most
    bool Umbrechen;     // the heading and the legend broken into lines to fit
};

// 480 x 300, opened at 640 x 400 pixels: the file, the report, a wide page.
constexpr Satzspiegel Breit{480, 300, 640, 400, 58, 466, 44,  250,  11,
                            11,  12,  9,   10,  12, 10,  7.5, false};
// For a phone's column of about 330 pixels, drawn at about its own size so
// that no label comes out below 12 pixels; the heading and the legend take
// the lines they need, so the height follows from them.
constexpr Satzspiegel Schmal{320, 0, 0, 0, 52, 300, 0, 0, 13, 12, 13, 12, 12, 13, 12, 4.5, true};
// In a wrapping layout each heading line takes 16 units, the frame 190, and the legend's rows lie
// 18 apart.
constexpr double SchmalKopfzeile = 16;
constexpr double SchmalPlothoehe = 190;
constexpr double SchmalLegendenzeile = 18;

// About how wide a text is in Liberation Sans: 0.53 of the size a letter.
double Textbreite(std::string_view text, int schrift)
{
    // Counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so
    // "Näherungswert" counts 13 and at size 12 comes to 13 × 0.53 × 12 ≈ 82.7 units.
    std::size_t zeichen = 0;
    for (const char c : text)
        zeichen += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return static_cast<double>(zeichen) * 0.53 * schrift;
}

// Words put into lines no wider than `breite`.
std::vector<std::string> Umbruch(std::string_view text, int schrift, double breite)
{
    // Splits at single blanks only; a word wider than breite is never split but takes a line of
    // its own, and empty text gives no lines at all.
    std::vector<std::string> zeilen;
    std::string zeile;
    std::size_t anfang = 0;
    // The <= lets the text after the last blank be taken as a word; anfang then passes the end by
    // one and the loop stops.
    while (anfang <= text.size()) {
        std::size_t ende = text.find(' ', anfang);
        if (ende == std::string_view::npos)
            ende = text.size();
        const std::string_view wort = text.substr(anfang, ende - anfang);
        std::string probe = zeile.empty() ? std::string(wort) : zeile + ' ' + std::string(wort);
        // A line is closed only once it holds a word, so every line keeps at least one word.
        if (!zeile.empty() && Textbreite(probe, schrift) > breite) {
            zeilen.push_back(std::move(zeile));
            zeile = std::string(wort);
        } else {
            zeile = std::move(probe);
        }
        anfang = ende + 1;
    }
    if (!zeile.empty())
        zeilen.push_back(std::move(zeile));
    return zeilen;
}

constexpr std::string_view Kurvenfarbe = "#1f4e8c";
constexpr std::string_view Ergebnisfarbe = "#b3261e";
constexpr std::string_view Grenzfarbe = "#2e6b30";
constexpr std::string_view Messwertfarbe = "#b35900";
constexpr std::string_view Zonenfarbe = "#e6e6e6";
// A white edge around a text, so that lines behind it do not cut through it.
constexpr std::string_view Schriftrand =
    "stroke=\"#fff\" stroke-width=\"3\" paint-order=\"stroke\"";

// Text for XML character data and attribute values alike. Control
// characters XML cannot hold become U+FFFD.
void HaengeXmlAn(std::string& ziel, std::string_view text)
{
    // Bytes from 0x80 up pass through unchanged, so multibyte UTF-8 characters stay intact; only
    // the five XML specials are escaped.
    for (const char c : text) {
        switch (c) {
        case '&':
            ziel += "&amp;";
            break;
        case '<':
            ziel += "&lt;";
            break;
        case '>':
            ziel += "&gt;";
            break;
        case '"':
            ziel += "&quot;";
            break;
        case '\'':
            ziel += "&apos;";
            break;
        default:
            // Tab, line feed and carriage return are characters XML allows and are kept; other
            // bytes below 0x20 become the three bytes of U+FFFD.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                ziel += "\xEF\xBF\xBD";
            else
                ziel += c;
        }
    }
}

// Marks with a value beyond any number are left out, in the picture and
// in its description alike.
bool Zeigbar(const std::optional<Kurvengrenze>& g)
{
    // An absent mark is never shown; a present one only if each value it has is finite, so a limit
    // with only a finite Aus passes.
    return g && (!g->Ein || std::isfinite(*g->Ein)) && (!g->Aus || std::isfinite(*g->Aus));
}

bool Zeigbar(const std::optional<Kurvenergebnis>& e)
{
    return e && std::isfinite(e->Mittelwert) && std::isfinite(e->Wert);
}

// A coordinate: one decimal, "." whatever the user's separator.
void HaengeMassAn(std::string& ziel, double wert)
{
    // The cast to float and the fixed "." keep every coordinate independent of the user's
    // separator, since SVG numbers need a point.
    HaengeFestAn(ziel, static_cast<float>(wert), 1, Punkt);
}

struct Spanne {
    double Min = 0;
    double Max = 0;
    double Schritt = 1;
    int Dezimalen = 0;
    // Ticks from Min to Max inclusive: Min 20, Max 70 and Schritt 10 give 6; lround absorbs the
    // small error of the division.
    int Striche() const { return static_cast<int>(std::lround((Max - Min) / Schritt)) + 1; }
    double Strich(int i) const { return Min + i * Schritt; }
};

// Steps of 1, 2 or 5 times a power of ten, about five of them, with the
// ends on whole steps. The tables' spans lie between 1 and 4000.
Spanne Teilung(double min, double max, double strichzahl)
{
    // An empty or inverted span is widened by 1 on each side, so a single value 50 is plotted over
    // 49 to 51 and the step loop has a span to divide.
    if (!(max > min)) {
        min -= 1;
        max += 1;
    }
    Spanne s;
    s.Schritt = 0.01;
    s.Dezimalen = 2;
    // The step cycles through ×2, ×2.5 and ×2, dropping a decimal every third step, for at most 60
    // steps. For 20 to 68 with Strichzahl 7.5: 48 / 5 = 9.6 ticks are too many, 48 / 10 = 4.8 are
    // not, so Schritt is 10 with 0 decimals.
    for (int i = 0; (max - min) / s.Schritt > strichzahl && i < 60; ++i) {
        // 0.01, 0.02, 0.05, 0.1, 0.2, 0.5, 1 ...
        s.Schritt *= i % 3 == 1 ? 2.5 : 2;
        if (i % 3 == 2 && s.Dezimalen > 0)
            --s.Dezimalen;
    }
    // The ends are rounded outward to whole steps; the 1e-9 keeps an end already on a step from
    // moving out a whole step through rounding. In the example Min becomes 20 and Max 70.
    s.Min = std::floor(min / s.Schritt + 1e-9) * s.Schritt;
    s.Max = std::ceil(max / s.Schritt - 1e-9) * s.Schritt;
    return s;
}

// Builds the SVG body into s_: the constructor fixes the frame and the axes' ranges, then each
// call of Svg draws the parts in turn and wraps them once the height is known; each call appends
// to s_.
class Zeichnung {
public:
    Zeichnung(const Kurve& kurve, const Dezimalzeichen& dezimal, const Satzspiegel& mass)
        : k_(kurve), dezimal_(dezimal), m_(mass), Links(mass.Links), Rechts(mass.Rechts),
          Oben(mass.Oben), Unten(mass.Unten)
    {
        if (m_.Umbrechen) {
            // A wrapped heading pushes the frame down: with two lines Oben is 16 × 2 + 14 = 46 and
            // Unten 236; the 16 taken off the width leaves 8 units on each side, as the heading
            // starts at x 8.
            kopf_ = Umbruch(Kopftext(), m_.Kopfschrift, m_.Breite - 16);
            Oben = SchmalKopfzeile * static_cast<double>(kopf_.size()) + 14;
            Unten = Oben + SchmalPlothoehe;
        } else {
            kopf_ = {Kopftext()};
        }
        Bemesse();
    }

    std::string Svg(std::string_view beschreibung);

private:
    void Bemesse();
    // Each value maps linearly onto the frame over the tick range; Y runs the other way, as SVG's
    // y grows downward, so y_.Min lands on Unten.
    double X(double wert) const
    {
        return Links + (wert - x_.Min) / (x_.Max - x_.Min) * (Rechts - Links);
    }
    double Y(double wert) const
    {
        return Unten - (wert - y_.Min) / (y_.Max - y_.Min) * (Unten - Oben);
    }

    void Text(double x, double y, std::string_view text, std::string_view weitere = {});
    void Linie(double x1, double y1, double x2, double y2, std::string_view farbe,
               std::string_view weitere = {});
    void Zonen();
    void Achsen();
    void Stuecke();
    void Punkte();
    void Grenzen();
    void Messwerte();
    void Ergebnis();
    void Legende();

    std::string Kopftext() const { return "Tabelle " + k_.TabellenName + ": " + k_.Werkstoff; }
    // A font size as an attribute: font-size="11".
    static std::string Schrift(int groesse)
    {
        std::string t = "font-size=\"";
        HaengeGanzAn(t, static_cast<std::uint64_t>(groesse));
        t += '"';
        return t;
    }

    // Held by reference, so the Kurve must outlive the Zeichnung.
    const Kurve& k_;
    Dezimalzeichen dezimal_;
    Satzspiegel m_;
    // The frame edges that drawing uses, copied from the layout and reset by the constructor in a
    // wrapping layout.
    double Links, Rechts, Oben, Unten;
    std::vector<std::string> kopf_;
    double hoehe_ = 0;  // of the drawing, once the legend is laid out
    Spanne x_;
    Spanne y_;
    // Set by Zonen and read by Legende to decide on the Näherungswert entry, so Zonen has to run
    // first.
    bool zonen_ = false;
    // The SVG body; Svg wraps it in the document's header after Legende has fixed the height.
    std::string s_;
};

void Zeichnung::Bemesse()
{
    // Starting at infinities lets the first point set all four bounds; with neither points nor
    // pieces they stay infinite, which the checks below catch.
    double xMin = INFINITY, xMax = -INFINITY, yMin = INFINITY, yMax = -INFINITY;
    auto nimm = [&](double x, double y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    };
    for (const Kurvenpunkt& p : k_.Punkte)
        nimm(p.Ein, p.Aus);
    for (const Kurvenstueck& st : k_.Stuecke) {
        // A line continued back can fall below 0 at Von, so only its part from 0 up counts toward
        // the y range.
        nimm(st.Von, std::max(0.0f, st.Linie.Wert(st.Von)));
        nimm(st.Bis, st.Linie.Wert(st.Bis));
    }
    // The limits widen the plot so as to be seen, but by no more than the
    // curve's own span on either side: a limit far beyond the table would
    // shrink the curve to a corner, and one of 1e30 would ask for more
    // ticks than memory holds. Such a limit is left out of the picture.
    const double xSpanne = xMax - xMin, ySpanne = yMax - yMin;
    // For input cells from 20 to 68, a span of 48: a limit at 10 widens the x axis, being at or
    // above -28, while one at 200 lies beyond 116 and is left out.
    const double xVon = xMin - xSpanne, xBis = xMax + xSpanne;
    const double yVon = yMin - ySpanne, yBis = yMax + ySpanne;
    for (const auto& g : {k_.Unten, k_.Oben}) {
        // Limits are skipped while nothing has set a range, for the accepted window would then be
        // infinite.
        if (!Zeigbar(g) || !std::isfinite(xMin))
            continue;
        if (g->Ein && *g->Ein >= xVon && *g->Ein <= xBis) {
            xMin = std::min<double>(xMin, *g->Ein);
            xMax = std::max<double>(xMax, *g->Ein);
        }
        if (g->Aus && *g->Aus >= yVon && *g->Aus <= yBis) {
            yMin = std::min<double>(yMin, *g->Aus);
            yMax = std::max<double>(yMax, *g->Aus);
        }
    }
    // With nothing to show the axes still get 0 to 1, so Teilung and the mapping have a span to
    // work with.
    if (!std::isfinite(xMin)) {
        xMin = yMin = 0;
        xMax = yMax = 1;
    }
    x_ = Teilung(xMin, xMax, m_.Strichzahl);
    y_ = Teilung(yMin, yMax, m_.Strichzahl);
}

void Zeichnung::Text(double x, double y, std::string_view text, std::string_view weitere)
{
    // Coordinates go out with one decimal and the text is escaped; weitere is inserted as it
    // stands, as further attributes, so callers pass only attribute text they built themselves.
    s_ += "<text x=\"";
    HaengeMassAn(s_, x);
    s_ += "\" y=\"";
    HaengeMassAn(s_, y);
    s_ += '"';
    if (!weitere.empty()) {
        s_ += ' ';
        s_ += weitere;
    }
    s_ += '>';
    HaengeXmlAn(s_, text);
    s_ += "</text>\n";
}

void Zeichnung::Linie(double x1, double y1, double x2, double y2, std::string_view farbe,
                      std::string_view weitere)
{
    s_ += "<line x1=\"";
    HaengeMassAn(s_, x1);
    s_ += "\" y1=\"";
    HaengeMassAn(s_, y1);
    s_ += "\" x2=\"";
    HaengeMassAn(s_, x2);
    s_ += "\" y2=\"";
    HaengeMassAn(s_, y2);
    s_ += "\" stroke=\"";
    s_ += farbe;
    s_ += '"';
    if (!weitere.empty()) {
        s_ += ' ';
        s_ += weitere;
    }
    s_ += "/>\n";
}

void Zeichnung::Zonen()
{
    struct Zone {
        double X1, Y1, X2, Y2;
    };
    // At most two zones for each axis, so four fit.
    std::array<Zone, 4> zonen{};
    std::size_t anzahl = 0;
    if (k_.BereichEin) {
        // The input scale's defined range, clamped into the frame: the plot left of its lower
        // bound and right of its upper bound is shaded, each only if it has some width.
        const double unten = std::clamp<double>(X(k_.BereichEin->Unten), Links, Rechts);
        const double oben = std::clamp<double>(X(k_.BereichEin->Oben), Links, Rechts);
        if (unten > Links)
            zonen[anzahl++] = {Links, Oben, unten, Unten};
        if (oben < Rechts)
            zonen[anzahl++] = {oben, Oben, Rechts, Unten};
    }
    if (k_.BereichAus) {
        // On the vertical axis the lower bound maps to the larger y, so the strip below it runs
        // from that y down to Unten and the one above from Oben to the upper bound's y.
        const double unten = std::clamp<double>(Y(k_.BereichAus->Unten), Oben, Unten);
        const double oben = std::clamp<double>(Y(k_.BereichAus->Oben), Oben, Unten);
        if (unten < Unten)
            zonen[anzahl++] = {Links, unten, Rechts, Unten};
        if (oben > Oben)
            zonen[anzahl++] = {Links, Oben, Rechts, oben};
    }
    // Recorded for Legende, which names the shading only when some zone was drawn.
    zonen_ = anzahl > 0;
    if (!zonen_)
        return;
    s_ += "<g fill=\"";
    s_ += Zonenfarbe;
    s_ += "\">\n";
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Zone& z = zonen[i];
        s_ += "<rect x=\"";
        HaengeMassAn(s_, z.X1);
        s_ += "\" y=\"";
        HaengeMassAn(s_, z.Y1);
        s_ += "\" width=\"";
        HaengeMassAn(s_, z.X2 - z.X1);
        s_ += "\" height=\"";
        HaengeMassAn(s_, z.Y2 - z.Y1);
        s_ += "\"/>\n";
    }
    s_ += "</g>\n<g " + Schrift(m_.Zonenschrift) + " fill=\"#555\" text-anchor=\"middle\">\n";
    // Named inside where the zone has room for the word.
    const int gross = m_.Zonenschrift - 9;  // what a larger font needs beyond 9 units
    // A zone is labelled only if it is at least this wide and 13 + gross tall: in Breit gross is 0
    // and the width a fixed 66; in Schmal gross is 3 and the width about 82.7 + 6 = 88.7.
    const double breit = m_.Umbrechen ? Textbreite("Näherungswert", m_.Zonenschrift) + 6 : 66;
    for (std::size_t i = 0; i < anzahl; ++i) {
        const Zone& z = zonen[i];
        // The label sits near the zone's top edge, 12 units down in a zone at least 40 tall and 10
        // in a lower one, plus gross.
        if (z.X2 - z.X1 >= breit && z.Y2 - z.Y1 >= 13 + gross)
            Text((z.X1 + z.X2) / 2, z.Y1 + (z.Y2 - z.Y1 >= 40 ? 12 : 10) + gross, "Näherungswert");
    }
    s_ += "</g>\n";
}

void Zeichnung::Achsen()
{
    s_ += "<g stroke-width=\"0.5\">\n";
    // Grid lines run 4 units below the frame to serve as tick marks; the horizontal ones start 4
    // units left of it.
    for (int i = 0; i < x_.Striche(); ++i)
        Linie(X(x_.Strich(i)), Oben, X(x_.Strich(i)), Unten + 4, "#c8c8c8");
    for (int i = 0; i < y_.Striche(); ++i)
        Linie(Links - 4, Y(y_.Strich(i)), Rechts, Y(y_.Strich(i)), "#c8c8c8");
    s_ += "</g>\n";
    // The frame follows the grid so that its darker edge lies over the grid's ends.
    s_ += "<rect x=\"";
    HaengeMassAn(s_, Links);
    s_ += "\" y=\"";
    HaengeMassAn(s_, Oben);
    s_ += "\" width=\"";
    HaengeMassAn(s_, Rechts - Links);
    s_ += "\" height=\"";
    HaengeMassAn(s_, Unten - Oben);
    s_ += "\" fill=\"none\" stroke=\"#444\" stroke-width=\"0.8\"/>\n";
    s_ += "<g " + Schrift(m_.Achsenschrift) + " fill=\"#222\">\n<g text-anchor=\"middle\">\n";
    // Tick labels use the Spanne's decimal count and the user's separator, unlike the coordinates.
    for (int i = 0; i < x_.Striche(); ++i)
        Text(X(x_.Strich(i)), Unten + 4 + m_.Achsenschrift,
             FormatiereFest(static_cast<float>(x_.Strich(i)), x_.Dezimalen, dezimal_));
    s_ += "</g>\n<g text-anchor=\"end\">\n";
    for (int i = 0; i < y_.Striche(); ++i)
        Text(Links - 6, Y(y_.Strich(i)) + 4,
             FormatiereFest(static_cast<float>(y_.Strich(i)), y_.Dezimalen, dezimal_));
    s_ += "</g>\n";
    const std::string titel =
        Schrift(m_.Achsentitel) + " font-weight=\"bold\" text-anchor=\"middle\"";
    Text((Links + Rechts) / 2, Unten + 24 + m_.Achsentitel, k_.EinheitEin, titel);
    // rotate(-90) maps (x, y) to (y, -x) on screen, so this puts the output scale's name at x 3 +
    // size, centred on the frame's mid height and reading upward.
    Text(-(Oben + Unten) / 2, 3 + m_.Achsentitel, k_.EinheitAus,
         titel + " transform=\"rotate(-90)\"");
    s_ += "</g>\n";
}

void Zeichnung::Stuecke()
{
    s_ += "<g stroke-width=\"1.6\" stroke-linecap=\"round\">\n";
    for (const Kurvenstueck& st : k_.Stuecke) {
        // The one-cell first piece is a point, not a line, and draws nothing here.
        if (st.Von == st.Bis)
            continue;
        // Cut to the plot where the line leaves it (a line continued back
        // may run towards 0 and below).
        double x1 = st.Von, x2 = st.Bis;
        double y1 = st.Linie.Wert(st.Von), y2 = st.Linie.Wert(st.Bis);
        // kappe moves an end lying below grenze along the line up to grenze, or returns false when
        // both ends lie below; only one end can be below while the other is not, so the division
        // never meets y2 == y1.
        auto kappe = [&](double grenze) {
            if (y1 < grenze && y2 < grenze)
                return false;
            if (y1 < grenze) {
                x1 = x1 + (grenze - y1) / (y2 - y1) * (x2 - x1);
                y1 = grenze;
            } else if (y2 < grenze) {
                x2 = x2 + (grenze - y2) / (y1 - y2) * (x1 - x2);
                y2 = grenze;
            }
            return true;
        };
        // The cut is against y_.Min, the bottom of the y axis.
        if (!kappe(y_.Min))
            continue;
        // The data attributes carry the uncut Von and Bis and the line itself, so the file records
        // the lookup's values rather than the drawn ends.
        std::string daten = "data-von=\"";
        HaengeKurzAn(daten, st.Von, Punkt);
        daten += "\" data-bis=\"";
        HaengeKurzAn(daten, st.Bis, Punkt);
        daten += "\" data-zeilen=\"";
        HaengeGanzAn(daten, static_cast<std::uint64_t>(st.Zeilen[0]));
        daten += ' ';
        HaengeGanzAn(daten, static_cast<std::uint64_t>(st.Zeilen[1]));
        daten += "\" data-steigung=\"";
        HaengeKurzAn(daten, st.Linie.Steigung, Punkt);
        daten += "\" data-achsenabschnitt=\"";
        HaengeKurzAn(daten, st.Linie.Achsenabschnitt, Punkt);
        daten += '"';
        Linie(X(x1), Y(y1), X(x2), Y(y2), Kurvenfarbe, daten);
    }
    s_ += "</g>\n";
}

void Zeichnung::Punkte()
{
    s_ += "<g stroke=\"";
    s_ += Kurvenfarbe;
    s_ += "\" stroke-width=\"1.2\">\n";
    for (const Kurvenpunkt& p : k_.Punkte) {
        // A row with either cell derived gets a white fill inside the curve's stroke, drawn
        // hollow.
        const bool abgeleitet = p.EinAbgeleitet || p.AusAbgeleitet;
        s_ += "<circle cx=\"";
        HaengeMassAn(s_, X(p.Ein));
        s_ += "\" cy=\"";
        HaengeMassAn(s_, Y(p.Aus));
        s_ += "\" r=\"2.6\" fill=\"";
        s_ += abgeleitet ? std::string_view("#fff") : Kurvenfarbe;
        s_ += "\" data-zeile=\"";
        HaengeGanzAn(s_, static_cast<std::uint64_t>(p.Zeile));
        s_ += "\" data-ein=\"";
        HaengeZelleAn(s_, p.Ein, Punkt);
        s_ += "\" data-aus=\"";
        HaengeZelleAn(s_, p.Aus, Punkt);
        s_ += "\" data-abgeleitet=\"";
        s_ += p.EinAbgeleitet && p.AusAbgeleitet ? "ein aus"
              : p.EinAbgeleitet                  ? "ein"
              : p.AusAbgeleitet                  ? "aus"
                                                 : "";
        s_ += "\"/>\n";
    }
    s_ += "</g>\n";
}

// Worded for the mark and the description alike: the input value, " = " when both are set, then
// the output value, using g.Text where given so it reads as its line shows it, and the
// approximation note.
std::string Grenztext(const Kurvengrenze& g, bool unten, const Kurve& k,
                      const Dezimalzeichen& dezimal)
{
    std::string text = unten ? "untere Grenze " : "obere Grenze ";
    if (g.Ein) {
        HaengeKurzAn(text, *g.Ein, dezimal);
        text += ' ';
        text += k.EinheitEin;
        if (g.Aus)
            text += " = ";
    }
    if (g.Aus) {
        text += g.Text.empty() ? FormatiereKurz(*g.Aus, dezimal) : g.Text;
        text += ' ';
        text += k.EinheitAus;
    }
    if (g.Naeherungswert)
        text += " (Näherungswert)";
    return text;
}

void Zeichnung::Grenzen()
{
    s_ += "<g " + Schrift(m_.Grenzschrift) + " fill=\"";
    s_ += Grenzfarbe;
    s_ += "\">\n";
    for (const bool unten : {true, false}) {
        const std::optional<Kurvengrenze>& g = unten ? k_.Unten : k_.Oben;
        if (!Zeigbar(g))
            continue;
        // A value is drawn only inside the tick range; a limit Bemesse did not widen the axes for
        // lies outside it and is left out here.
        const bool ein = g->Ein && *g->Ein >= x_.Min && *g->Ein <= x_.Max;
        const bool aus = g->Aus && *g->Aus >= y_.Min && *g->Aus <= y_.Max;
        if (!ein && !aus)
            continue;
        const std::string text = Grenztext(*g, unten, k_, dezimal_);
        // The input value becomes a dotted vertical line and the output value a dashed horizontal
        // one; the name follows the horizontal line when there is one, otherwise the vertical, at
        // the bottom for the lower limit and the top for the upper.
        if (ein)
            Linie(X(*g->Ein), Oben, X(*g->Ein), Unten, Grenzfarbe, "stroke-dasharray=\"2 3\"");
        if (aus) {
            const double y = Y(*g->Aus);
            Linie(Links, y, Rechts, y, Grenzfarbe, "stroke-dasharray=\"6 3\"");
            // At the left, away from a rising curve: the lower limit's name
            // below its line, the upper one's above.
            Text(Links + 12, unten ? y + 1 + m_.Grenzschrift : y - 4, text, Schriftrand);
        } else {
            Text(X(*g->Ein) + 3, unten ? Unten - 5 : Oben + 1 + m_.Grenzschrift, text);
        }
    }
    s_ += "</g>\n";
}

void Zeichnung::Messwerte()
{
    s_ += "<g stroke=\"";
    s_ += Messwertfarbe;
    s_ += "\" stroke-width=\"1.5\">\n";
    // Each reading becomes a tick 8 units long pointing into the frame from the axis MesswertAchse
    // names.
    const Spanne& achse = k_.MesswertAchse == Kurvenachse::Ein ? x_ : y_;
    for (const float m : k_.Messwerte) {
        // The negated test also drops NaN, for which both comparisons are false.
        if (!(m >= achse.Min && m <= achse.Max))
            continue;
        if (k_.MesswertAchse == Kurvenachse::Ein)
            Linie(X(m), Unten, X(m), Unten - 8, Messwertfarbe);
        else
            Linie(Links, Y(m), Links + 8, Y(m), Messwertfarbe);
    }
    s_ += "</g>\n";
}

void Zeichnung::Ergebnis()
{
    // Dereferenced without a check: Svg calls this only when Zeigbar(k_.Ergebnis) holds.
    const Kurvenergebnis& e = *k_.Ergebnis;
    const double x = X(e.Mittelwert);
    const double y = Y(e.Wert);
    s_ += "<g stroke=\"";
    s_ += Ergebnisfarbe;
    s_ += "\" fill=\"none\">\n";
    // Dashed guides from the bottom axis up to the mark and from the left axis across to it: the
    // mean in, the result out.
    Linie(x, Unten, x, y, Ergebnisfarbe, "stroke-dasharray=\"3 2\"");
    Linie(Links, y, x, y, Ergebnisfarbe, "stroke-dasharray=\"3 2\"");
    s_ += "<circle cx=\"";
    HaengeMassAn(s_, x);
    s_ += "\" cy=\"";
    HaengeMassAn(s_, y);
    s_ += "\" r=\"4.5\" stroke-width=\"2\"/>\n</g>\n";
    std::string text = e.WertText;
    text += ' ';
    text += k_.EinheitAus;
    // Below right of the mark, where a rising curve leaves room, or above
    // left near the right edge.
    const bool links = x > Rechts - 90;
    // In Breit, with Rechts 466, a mark at x 400 lies within 90 of the edge, so its label goes
    // left of it, end-anchored, and below it only within 20 units of the top; a mark further left
    // gets its label to the right, below unless within 20 of the bottom.
    const bool drunter = links ? y < Oben + 20 : y < Unten - 20;
    std::string art = Schrift(m_.Ergebnisschrift) + " font-weight=\"bold\" fill=\"";
    art += Ergebnisfarbe;
    art += "\" ";
    art += Schriftrand;
    if (links)
        art += " text-anchor=\"end\"";
    Text(links ? x - 8 : x + 8, drunter ? y + 5 + m_.Ergebnisschrift : y - 8, text, art);
}

void Zeichnung::Legende()
{
    // One row above the plot, or below it in as many rows as it takes;
    // each entry its symbol and its word.
    double x = Links;
    // In Breit the row sits at y 31, between the heading at 15 and the frame at 44; in Schmal it
    // starts below the x axis title, which lies at Unten + 24 + Achsentitel.
    double y = m_.Umbrechen ? Unten + 46 + m_.Achsentitel : 31;
    // Before an entry's symbol is made: to the next row where it would not fit.
    auto platz = [&](std::string_view wort) {
        // A row breaks only in a wrapping layout and never before its first entry, so an overlong
        // entry still gets a row of its own.
        if (m_.Umbrechen && x > Links && x + 10 + Textbreite(wort, m_.Legendenschrift) > Rechts) {
            x = Links;
            y += SchmalLegendenzeile;
        }
    };
    auto eintrag = [&](std::string_view symbol, std::string_view wort) {
        s_ += symbol;
        Text(x + 10, y + 4, wort);
        // Each entry takes 10 units of symbol, its word's width and 14 of gap; the symbol string
        // was built from x before this advances it.
        x += 10 + Textbreite(wort, m_.Legendenschrift) + 14;
    };
    auto ganz = [](double wert) {
        std::string t;
        HaengeGanzAn(t, static_cast<std::uint64_t>(wert));
        return t;
    };
    auto kreis = [&](std::string_view fuellung, std::string_view farbe, std::string_view art) {
        std::string t = "<circle cx=\"";
        HaengeMassAn(t, x + 3);
        t += "\" cy=\"" + ganz(y) + "\" fill=\"";
        t += fuellung;
        t += "\" stroke=\"";
        t += farbe;
        t += "\" ";
        t += art;
        t += "/>\n";
        return t;
    };
    // A line from (x + x1, y1) to (x + x2, y2), the marks' own shape.
    auto strich = [&](double x1, double y1, double x2, double y2, std::string_view farbe,
                      std::string_view weitere) {
        std::string t = "<line x1=\"";
        HaengeMassAn(t, x + x1);
        t += "\" y1=\"";
        HaengeMassAn(t, y1);
        t += "\" x2=\"";
        HaengeMassAn(t, x + x2);
        t += "\" y2=\"";
        HaengeMassAn(t, y2);
        t += "\" stroke=\"";
        t += farbe;
        t += "\" ";
        t += weitere;
        t += "/>\n";
        return t;
    };
    constexpr std::string_view Punktart = "r=\"2.6\" stroke-width=\"1.2\"";
    s_ += "<g " + Schrift(m_.Legendenschrift) + " fill=\"#222\">\n";
    eintrag(kreis(Kurvenfarbe, Kurvenfarbe, Punktart), "gedruckt");
    // The derived entry appears only when some point is hollow, the shading entry only when Zonen
    // drew a zone.
    if (std::any_of(k_.Punkte.begin(), k_.Punkte.end(),
                    [](const Kurvenpunkt& p) { return p.EinAbgeleitet || p.AusAbgeleitet; })) {
        platz("abgeleitet");
        eintrag(kreis("#fff", Kurvenfarbe, Punktart), "abgeleitet");
    }
    if (zonen_) {
        platz("Näherungswert");
        std::string t = "<rect x=\"";
        HaengeMassAn(t, x - 2);
        t += "\" y=\"" + ganz(y - 5) + "\" width=\"10\" height=\"10\" fill=\"";
        t += Zonenfarbe;
        t += "\"/>\n";
        eintrag(t, "Näherungswert");
    }
    if (Zeigbar(k_.Ergebnis)) {
        platz("Ergebnis");
        eintrag(kreis("none", Ergebnisfarbe, "r=\"3.5\" stroke-width=\"1.6\""), "Ergebnis");
    }
    if (Zeigbar(k_.Unten) || Zeigbar(k_.Oben)) {
        platz("Grenze");
        eintrag(strich(-2, y, 8, y, Grenzfarbe, "stroke-dasharray=\"6 3\""), "Grenze");
    }
    if (!k_.Messwerte.empty()) {
        platz("Messwerte");
        const bool waagrecht = k_.MesswertAchse == Kurvenachse::Aus;
        // The symbol copies the readings' ticks: horizontal on the output axis, vertical on the
        // input axis.
        eintrag(waagrecht ? strich(-1, y, 7, y, Messwertfarbe, "stroke-width=\"1.5\"")
                          : strich(3, y - 4, 3, y + 4, Messwertfarbe, "stroke-width=\"1.5\""),
                "Messwerte");
    }
    s_ += "</g>\n";
    // A wrapping layout ends 14 units below its last legend row; the wide one keeps its fixed 300.
    hoehe_ = m_.Umbrechen ? y + 14 : m_.Hoehe;
}

std::string Zeichnung::Svg(std::string_view beschreibung)
{
    // The body first: a narrow drawing is as high as its legend needs.
    s_.reserve(16384);
    // Schmal puts heading line i at 16 × (i + 1); Breit has a single line at 15.
    for (std::size_t i = 0; i < kopf_.size(); ++i)
        Text(8, m_.Umbrechen ? SchmalKopfzeile * static_cast<double>(i + 1) : 15, kopf_[i],
             Schrift(m_.Kopfschrift) + " font-weight=\"bold\" fill=\"#222\"");
    // The order sets the stacking, later elements painting over earlier ones: the shading lies
    // under the grid, the pieces under the points, the marks and legend on top. Legende must also
    // finish before the header below, as it fixes hoehe_.
    Zonen();
    Achsen();
    Stuecke();
    Punkte();
    Grenzen();
    if (!k_.Messwerte.empty())
        Messwerte();
    if (Zeigbar(k_.Ergebnis))
        Ergebnis();
    Legende();

    auto ganz = [](double wert) {
        std::string t;
        HaengeGanzAn(t, static_cast<std::uint64_t>(std::lround(wert)));
        return t;
    };
    const std::string breite = ganz(m_.Breite);
    const std::string hoehe = ganz(hoehe_);
    std::string svg;
    svg.reserve(s_.size() + 2048);
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    // Breit opens at 640 × 400 pixels; Schmal gives no pixel size, so its pixels equal its units,
    // 320 wide and as high as the legend needed.
    svg += m_.PixelBreite > 0 ? ganz(m_.PixelBreite) : breite;
    svg += "\" height=\"";
    svg += m_.PixelHoehe > 0 ? ganz(m_.PixelHoehe) : hoehe;
    svg += "\" viewBox=\"0 0 " + breite + " " + hoehe +
           "\" font-family=\"Liberation Sans, sans-serif\">\n<title>";
    std::string titel = "Umwertungskurve Tabelle ";
    titel += k_.TabellenName;
    titel += ": ";
    titel += k_.EinheitEin;
    titel += " nach ";
    titel += k_.EinheitAus;
    HaengeXmlAn(svg, titel);
    svg += "</title>\n<desc>";
    HaengeXmlAn(svg, beschreibung);
    // The white background comes before the body so that everything lies on top of it.
    svg += "</desc>\n<rect width=\"" + breite + "\" height=\"" + hoehe + "\" fill=\"#fff\"/>\n";
    svg += s_;
    svg += "</svg>\n";
    return svg;
}

}  // namespace

std::string KurvenSvg(const Kurve& kurve, const Dezimalzeichen& dezimal, Kurvensatz satz)
{
    // A curve without a result gives a small fixed document holding its sentence twice, escaped:
    // as the description and as visible text.
    if (!kurve.Gueltig()) {
        std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"640\" height=\"80\" "
                        "viewBox=\"0 0 480 60\" font-family=\"Liberation Sans, sans-serif\">\n"
                        "<title>Keine Umwertungskurve</title>\n<desc>";
        HaengeXmlAn(s, kurve.Fehlersatz);
        s += "</desc>\n<text x=\"8\" y=\"30\" font-size=\"12\">";
        HaengeXmlAn(s, kurve.Fehlersatz);
        s += "</text>\n</svg>\n";
        return s;
    }
    // The description is worded first and embedded as the drawing's desc element.
    return Zeichnung(kurve, dezimal, satz == Kurvensatz::Schmal ? Schmal : Breit)
        .Svg(Kurvenbeschreibung(kurve, dezimal));
}

std::string Kurvenbeschreibung(const Kurve& kurve, const Dezimalzeichen& dezimal)
{
    if (!kurve.Gueltig())
        return kurve.Fehlersatz;
    const std::string& ein = kurve.EinheitEin;
    const std::string& aus = kurve.EinheitAus;
    std::string t = "Umwertungskurve nach EN ISO 18265, Tabelle " + kurve.TabellenName + " (" +
                    kurve.Werkstoff + "), von " + ein + " nach " + aus + ": ";
    const std::vector<Kurvenpunkt>& p = kurve.Punkte;
    // Counts rows, not cells: a row with both cells derived counts once.
    std::size_t abgeleitet = 0;
    for (const Kurvenpunkt& punkt : p)
        abgeleitet += punkt.EinAbgeleitet || punkt.AusAbgeleitet;
    if (p.empty()) {
        t += "keine Tabellenzeile hat beide Skalen.";
    } else {
        // The output range is found by search over all points, while the input range is read from
        // the first and last points in row order.
        auto [ausMin, ausMax] = std::minmax_element(
            p.begin(), p.end(), [](const auto& a, const auto& b) { return a.Aus < b.Aus; });
        t += FormatiereGanz(p.size()) + " Tabellenzeilen mit beiden Skalen, von " +
             FormatiereZelle(p.front().Ein, dezimal) + " bis " +
             FormatiereZelle(p.back().Ein, dezimal) + " " + ein + " und von " +
             FormatiereZelle(ausMin->Aus, dezimal) + " bis " +
             FormatiereZelle(ausMax->Aus, dezimal) + " " + aus + "; ";
        if (abgeleitet == 0)
            t += "alle Zellen gedruckt.";
        else
            t += FormatiereGanz(abgeleitet) +
                 (abgeleitet == 1 ? " Zeile hat eine abgeleitete Zelle, hohl gezeichnet."
                                  : " Zeilen haben eine abgeleitete Zelle, hohl gezeichnet.");
        t += " Die Punkte verbindet die Gerade der Umwertung.";
    }
    // One sentence for each scale that has a defined range, the input scale first.
    for (const auto& [skala, bereich] :
         {std::pair{ein, kurve.BereichEin}, std::pair{aus, kurve.BereichAus}}) {
        if (!bereich)
            continue;
        t += " " + skala + " ist von " + FormatiereKurz(bereich->Unten, dezimal) + " bis " +
             FormatiereKurz(bereich->Oben, dezimal) + " " + skala +
             " definiert; außerhalb ist ein Wert ein Näherungswert, grau hinterlegt.";
    }
    if (Zeigbar(kurve.Ergebnis)) {
        t += " Markiert: " + FormatiereKurz(kurve.Ergebnis->Mittelwert, dezimal) + " " + ein +
             " ergibt " + kurve.Ergebnis->WertText + " " + aus;
        t += kurve.Ergebnis->Naeherungswert ? ", ein Näherungswert." : ".";
    }
    // The result and the limits enter only when Zeigbar, the same test the picture applies, so the
    // words and the drawing agree.
    if (Zeigbar(kurve.Unten))
        t += " Die " + Grenztext(*kurve.Unten, true, kurve, dezimal) + ".";
    if (Zeigbar(kurve.Oben))
        t += " Die " + Grenztext(*kurve.Oben, false, kurve, dezimal) + ".";
    // Counts every finite reading, those outside the drawn range that Messwerte leaves unmarked
    // included.
    const auto messwerte = static_cast<std::size_t>(std::count_if(
        kurve.Messwerte.begin(), kurve.Messwerte.end(), [](float m) { return std::isfinite(m); }));
    if (messwerte > 0) {
        t += " " + FormatiereGanz(messwerte) + (messwerte == 1 ? " Messwert" : " Messwerte") +
             " in " + (kurve.MesswertAchse == Kurvenachse::Ein ? ein : aus) +
             " an der Achse markiert.";
    }
    return t;
}

}  // namespace morvalen
