// The module morvalen-pdf: lays a report's blocks out on A4 pages with
// pango, writes them through cairo's PDF surface (fonts embedded as
// subsets, text as text) and draws the curve's SVG with librsvg as vectors.

#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pdfmodul.h"

namespace morvalen::umwerten {
namespace {

// A4 in points, and the margins.
constexpr double Breite = 595.276;
constexpr double Hoehe = 841.89;
constexpr double Rand = 56.7;  // 20 mm
constexpr double Unten = Hoehe - 62.0;
constexpr double Satzbreite = Breite - 2 * Rand;
constexpr double Zellrand = 3.0;

constexpr const char* Schrift = "Liberation Sans";

struct Farbe {
    double R, G, B;
};
constexpr Farbe Schwarz{0.0, 0.0, 0.0};
constexpr Farbe Grau{0.33, 0.33, 0.33};
constexpr Farbe Rot{0.62, 0.0, 0.0};
constexpr Farbe Kopfgrund{0.90, 0.90, 0.90};
constexpr Farbe Linienfarbe{0.6, 0.6, 0.6};

struct LayoutLoeschen {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::shared_ptr<PangoLayout>;

struct SvgLoeschen {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Svg = std::shared_ptr<RsvgHandle>;

// One thing drawn on a page.
struct Element {
    enum class Art { Text, Flaeche, Linie, Bild } Was = Art::Text;
    double X = 0, Y = 0, B = 0, H = 0;
    Layout Text;
    Svg Bild;
    Farbe F = Schwarz;
};

using Seite = std::vector<Element>;

class Setzer {
public:
    explicit Setzer(cairo_t* cr) : cr_(cr), kontext_(pango_cairo_create_context(cr))
    {
        // Unhinted metrics: a PDF is scaled by whoever shows it, and hinted
        // advances, rounded to whole points, space the words unevenly.
        cairo_font_options_t* optionen = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(optionen, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(optionen, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(kontext_, optionen);
        cairo_font_options_destroy(optionen);
        seiten_.emplace_back();
    }
    ~Setzer() { g_object_unref(kontext_); }
    Setzer(const Setzer&) = delete;
    Setzer& operator=(const Setzer&) = delete;

    Layout Text(const std::string& text, double groesse, bool fett, double breite,
                bool kursiv = false)
    {
        PangoLayout* l = pango_layout_new(kontext_);
        PangoFontDescription* d = pango_font_description_new();
        pango_font_description_set_family(d, Schrift);
        // In the surface's unit, points, whatever resolution pango assumes.
        pango_font_description_set_absolute_size(d, groesse * PANGO_SCALE);
        pango_font_description_set_weight(d, fett ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_style(d, kursiv ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
        pango_layout_set_font_description(l, d);
        pango_font_description_free(d);
        // A word wider than the whole line breaks where it must, but never
        // with a hyphen that is not in the text: an order number or a scale
        // name would read as another.
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
        PangoAttrList* merkmale = pango_attr_list_new();
        pango_attr_list_insert(merkmale, pango_attr_insert_hyphens_new(FALSE));
        pango_layout_set_attributes(l, merkmale);
        pango_attr_list_unref(merkmale);
        pango_layout_set_text(l, text.c_str(), static_cast<int>(text.size()));
        const Layout layout(l, LayoutLoeschen{});
        SetzeBreite(layout, breite);
        return layout;
    }

    static double Hoehe(const Layout& l)
    {
        int b = 0;
        int h = 0;
        pango_layout_get_size(l.get(), &b, &h);
        return pango_units_to_double(h);
    }
    static double Textbreite(const Layout& l)
    {
        int b = 0;
        int h = 0;
        pango_layout_get_size(l.get(), &b, &h);
        return pango_units_to_double(b);
    }

    // Calls `wort(anfang, ende)` for each word of the text laid out on one
    // line, in pango units from the start of its line: a word ends at a
    // blank or a line end.
    template <class Wort> static void JedesWort(PangoLayout* l, const std::string& text, Wort wort)
    {
        int gesamt = 0;
        int h = 0;
        pango_layout_get_size(l, &gesamt, &h);
        auto x = [&](std::size_t i) {
            if (i >= text.size())
                return gesamt;
            PangoRectangle r;
            pango_layout_index_to_pos(l, static_cast<int>(i), &r);
            return r.x;
        };
        std::size_t anfang = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != ' ' && text[i] != '\n')
                continue;
            if (i > anfang)
                wort(anfang, i, x(anfang), x(i));
            anfang = i + 1;
        }
    }

    // Sets the layout to `breite` points (0: one line), its lines broken at
    // blanks only: pango would break "A.1" or "B.3" after the point too.
    static void SetzeBreite(const Layout& layout, double breite)
    {
        PangoLayout* l = layout.get();
        pango_layout_set_width(l, -1);
        if (breite <= 0.0)
            return;
        const int grenze = pango_units_from_double(breite);
        std::string text = pango_layout_get_text(l);
        int zeilenanfang = 0;
        std::size_t luecke = std::string::npos;  // the blank after the line's last word
        // `text` is read as it is broken: a blank made a line end starts a line.
        JedesWort(l, text, [&](std::size_t anfang, std::size_t ende, int x0, int x1) {
            if (anfang == 0 || text[anfang - 1] == '\n') {
                zeilenanfang = x0;
            } else if (x1 - zeilenanfang > grenze && luecke != std::string::npos) {
                text[luecke] = '\n';
                zeilenanfang = x0;
            }
            luecke = ende < text.size() && text[ende] == ' ' ? ende : std::string::npos;
        });
        pango_layout_set_text(l, text.c_str(), static_cast<int>(text.size()));
        pango_layout_set_width(l, grenze);
    }

    // The widest word of a layout on one line.
    static double Wortbreite(const Layout& l)
    {
        int breiteste = 0;
        JedesWort(l.get(), pango_layout_get_text(l.get()),
                  [&](std::size_t, std::size_t, int x0, int x1) {
                      breiteste = std::max(breiteste, x1 - x0);
                  });
        return pango_units_to_double(breiteste);
    }

    // Room for `h` on this page, or a new page.
    void Platz(double h)
    {
        if (y_ + h > Unten && y_ > Rand + 1.0)
            NeueSeite();
    }
    void NeueSeite()
    {
        seiten_.emplace_back();
        y_ = Rand;
    }

    void Setze(const Layout& l, double x, double y, Farbe f = Schwarz)
    {
        Element e;
        e.Was = Element::Art::Text;
        e.X = x;
        e.Y = y;
        e.Text = l;
        e.F = f;
        seiten_.back().push_back(std::move(e));
    }
    void Flaeche(double x, double y, double b, double h, Farbe f, bool linie = false)
    {
        Element e;
        e.Was = linie ? Element::Art::Linie : Element::Art::Flaeche;
        e.X = x;
        e.Y = y;
        e.B = b;
        e.H = h;
        e.F = f;
        seiten_.back().push_back(std::move(e));
    }

    // A text block that stays together, with space before it.
    void Absatz(const std::string& text, double groesse, bool fett, double vorher,
                Farbe f = Schwarz, double einzug = 0.0, bool kursiv = false)
    {
        const Layout l = Text(text, groesse, fett, Satzbreite - einzug, kursiv);
        const double h = Hoehe(l);
        y_ += vorher;
        Platz(h);
        Setze(l, Rand + einzug, y_, f);
        y_ += h;
    }

    void Angaben(const Berichtsblock& b)
    {
        constexpr double Namensbreite = 150.0;
        y_ += 6.0;
        for (const Angabe& a : b.Angaben) {
            const Layout name = Text(a.Name, 9.5, true, Namensbreite - 8.0);
            const Layout wert = Text(a.Wert, 9.5, false, Satzbreite - Namensbreite);
            const double h = std::max(Hoehe(name), Hoehe(wert)) + 2.0;
            Platz(h);
            Setze(name, Rand, y_, Grau);
            Setze(wert, Rand + Namensbreite, y_);
            y_ += h;
        }
    }

    // Each column at least as wide as its widest word, so that a name or a
    // number ("HR30N", "1000") is never broken, and the narrow columns as
    // wide as their longest cell; only where even the widest words do not
    // fit beside each other (a long text in a field) does the widest column
    // give way.
    static std::vector<double> Spaltenbreiten(const std::vector<double>& wort,
                                              const std::vector<double>& zeile)
    {
        const std::size_t n = wort.size();
        double summeWort = 0.0;
        double summeZeile = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            summeWort += wort[i] + 2 * Zellrand;
            summeZeile += zeile[i] + 2 * Zellrand;
        }
        std::vector<double> breiten(n);
        if (summeZeile <= Satzbreite) {
            for (std::size_t i = 0; i < n; ++i)
                breiten[i] = zeile[i] + 2 * Zellrand +
                             (Satzbreite - summeZeile) * (zeile[i] + 2 * Zellrand) / summeZeile;
        } else if (summeWort <= Satzbreite) {
            // Columns no wider than a common measure keep their lines whole;
            // the wider ones share what is left at that measure.
            auto breiteBei = [&](double mass, std::size_t i) {
                return std::clamp(mass, wort[i], zeile[i]) + 2 * Zellrand;
            };
            double unten = 0.0;
            double oben = Satzbreite;
            for (int schritt = 0; schritt < 40; ++schritt) {
                const double mitte = (unten + oben) / 2;
                double summe = 0.0;
                for (std::size_t i = 0; i < n; ++i)
                    summe += breiteBei(mitte, i);
                (summe > Satzbreite ? oben : unten) = mitte;
            }
            for (std::size_t i = 0; i < n; ++i)
                breiten[i] = breiteBei(unten, i);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                breiten[i] = wort[i] + 2 * Zellrand;
            double zuviel = summeWort - Satzbreite;
            while (zuviel > 0.01) {
                const auto breiteste = std::max_element(breiten.begin(), breiten.end());
                const double platz = *breiteste - 2 * Zellrand - 12.0;
                if (platz <= 0.0)
                    break;
                const double weg = std::min(zuviel, platz);
                *breiteste -= weg;
                zuviel -= weg;
            }
        }
        return breiten;
    }

    void Tabelle(const Berichtsblock& b)
    {
        const std::size_t spalten = b.Kopf.size();
        // Every cell laid out once, measured, then set to its column's width.
        auto zellen = [&](const std::vector<std::string>& texte, bool kopf) {
            std::vector<Layout> layouts;
            for (std::size_t i = 0; i < spalten; ++i)
                layouts.push_back(
                    Text(i < texte.size() ? texte[i] : std::string(), 8.0, kopf, 0.0));
            return layouts;
        };
        std::vector<Layout> kopfLayouts = zellen(b.Kopf, true);
        std::vector<std::vector<Layout>> zeilenLayouts;
        zeilenLayouts.reserve(b.Zeilen.size());
        for (const std::vector<std::string>& texte : b.Zeilen)
            zeilenLayouts.push_back(zellen(texte, false));
        std::vector<double> wort(spalten, 0.0);
        std::vector<double> ganz(spalten, 0.0);
        auto miss = [&](const std::vector<Layout>& layouts) {
            for (std::size_t i = 0; i < spalten; ++i) {
                ganz[i] = std::max(ganz[i], Textbreite(layouts[i]));
                wort[i] = std::max(wort[i], Wortbreite(layouts[i]));
            }
        };
        miss(kopfLayouts);
        for (const std::vector<Layout>& layouts : zeilenLayouts)
            miss(layouts);
        const std::vector<double> breiten = Spaltenbreiten(wort, ganz);
        std::vector<double> x;
        double links = Rand;
        for (std::size_t i = 0; i < spalten; ++i) {
            x.push_back(links);
            links += breiten[i];
        }
        auto zeile = [&](const std::vector<Layout>& layouts) {
            double h = 0.0;
            for (std::size_t i = 0; i < spalten; ++i) {
                SetzeBreite(layouts[i], breiten[i] - 2 * Zellrand);
                h = std::max(h, Hoehe(layouts[i]));
            }
            return h + 2 * Zellrand;
        };
        const double kopfHoehe = zeile(kopfLayouts);
        auto setzeKopf = [&] {
            Flaeche(Rand, y_, Satzbreite, kopfHoehe, Kopfgrund);
            for (std::size_t i = 0; i < x.size(); ++i)
                Setze(kopfLayouts[i], x[i] + Zellrand, y_ + Zellrand);
            y_ += kopfHoehe;
        };
        y_ += 6.0;
        bool kopfGesetzt = false;
        for (const std::vector<Layout>& layouts : zeilenLayouts) {
            const double h = zeile(layouts);
            if (!kopfGesetzt || y_ + h > Unten) {
                if (kopfGesetzt)
                    NeueSeite();
                else
                    Platz(kopfHoehe + h);
                setzeKopf();
                kopfGesetzt = true;
            }
            for (std::size_t i = 0; i < x.size(); ++i)
                Setze(layouts[i], x[i] + Zellrand, y_ + Zellrand);
            y_ += h;
            Flaeche(Rand, y_, Satzbreite, 0.0, Linienfarbe, true);
        }
        if (!kopfGesetzt) {
            Platz(kopfHoehe);
            setzeKopf();
        }
    }

    // Side by side, each a line to sign on with the name above it and the
    // caption below, all on one page.
    static constexpr double Schreibraum = 24.0;
    void Unterschriften(const Berichtsblock& b)
    {
        if (b.Angaben.empty())
            return;
        constexpr double Abstand = 24.0;
        const double breite = (Satzbreite - Abstand * static_cast<double>(b.Angaben.size() - 1)) /
                              static_cast<double>(b.Angaben.size());
        std::vector<Layout> namen;
        std::vector<Layout> unter;
        double hName = 0.0;
        double hUnter = 0.0;
        for (const Angabe& a : b.Angaben) {
            namen.push_back(Text(a.Wert, 9.5, false, breite));
            unter.push_back(Text(a.Name, 8.0, false, breite));
            hName = std::max(hName, Hoehe(namen.back()));
            hUnter = std::max(hUnter, Hoehe(unter.back()));
        }
        y_ += 18.0;
        Platz(hName + Schreibraum + 3.0 + hUnter);
        for (std::size_t i = 0; i < b.Angaben.size(); ++i) {
            const double x = Rand + static_cast<double>(i) * (breite + Abstand);
            Setze(namen[i], x, y_);
            Flaeche(x, y_ + hName + Schreibraum, breite, 0.0, Schwarz, true);
            Setze(unter[i], x, y_ + hName + Schreibraum + 3.0, Grau);
        }
        y_ += hName + Schreibraum + 3.0 + hUnter;
    }

    // The curve at most this wide, its proportions kept: large enough to
    // read its ticks, small enough to leave a limit check on one page.
    static constexpr double Kurvenbreite = 0.72 * Satzbreite;
    static constexpr double Kurvenminimum = 0.45;

    // The SVG's size on the page, or nothing when it does not parse.
    static Svg LiesSvg(const Berichtsblock& b, double& breite, double& hoehe, std::string& fehler)
    {
        GError* err = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(b.Svg.data()), b.Svg.size(), &err);
        if (handle == nullptr) {
            fehler = err != nullptr ? err->message : "";
            if (err != nullptr)
                g_error_free(err);
            return nullptr;
        }
        Svg bild(handle, SvgLoeschen{});
        double w = 0.0;
        double h = 0.0;
        if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &w, &h) || w <= 0.0 || h <= 0.0) {
            w = 640.0;
            h = 400.0;
        }
        const double massstab = std::min(1.0, Kurvenbreite / w);
        breite = w * massstab;
        hoehe = h * massstab;
        return bild;
    }

    // What the curve block takes at the least: picture, caption and the
    // space between.
    // Whether Kurve, starting at y, sets the curve on this page: whole, or
    // shrunk when that keeps the closing blocks (rest) here too.
    bool KurveHier(const Berichtsblock& b, double y, double rest)
    {
        double w = 0.0;
        double h = 0.0;
        std::string fehler;
        if (!LiesSvg(b, w, h, fehler))
            return true;
        const double unten =
            b.Text.empty() ? 0.0 : Hoehe(Text(b.Text, 8.0, false, Satzbreite)) + 3.0;
        y += 8.0;
        return Unten - y - unten - rest >= h * Kurvenminimum || y + h + unten <= Unten;
    }

    // What the closing blocks from `ab` on take, when only they follow.
    double Resthoehe(const std::vector<Berichtsblock>& bloecke, std::size_t ab)
    {
        double h = 0.0;
        for (std::size_t i = ab; i < bloecke.size(); ++i) {
            const Berichtsblock& b = bloecke[i];
            if (b.Art == Blockart::Schluss) {
                h += 16.0 + Hoehe(Text(b.Text, 9.5, false, Satzbreite));
            } else if (b.Art == Blockart::Unterschriften) {
                h += 18.0 + Schreibraum + 3.0 + 2 * 12.0;
            } else {
                return 0.0;
            }
        }
        return h;
    }

    // The SVG centred, its caption below it on the same page.
    bool Kurve(const Berichtsblock& b, double rest, std::string& fehler)
    {
        Element e;
        e.Was = Element::Art::Bild;
        e.Bild = LiesSvg(b, e.B, e.H, fehler);
        if (!e.Bild)
            return false;
        const Layout unterschrift = Text(b.Text, 8.0, false, Satzbreite);
        const double unten = b.Text.empty() ? 0.0 : Hoehe(unterschrift) + 3.0;
        y_ += 8.0;
        // Smaller, down to Kurvenminimum, when that keeps what ends the
        // report on this page: a single conversion stays one sheet.
        if (const double frei = Unten - y_ - unten - rest;
            frei < e.H && frei >= e.H * Kurvenminimum) {
            e.B *= frei / e.H;
            e.H = frei;
        }
        Platz(e.H + unten);
        e.X = Rand + (Satzbreite - e.B) / 2;
        e.Y = y_;
        seiten_.back().push_back(std::move(e));
        y_ += e.H + 3.0;
        if (!b.Text.empty()) {
            Setze(unterschrift, Rand, y_, Grau);
            y_ += unten - 3.0;
        }
        return true;
    }

    // naechster: the block after b, or null.
    bool Block(const Berichtsblock& b, const Berichtsblock* naechster, double rest,
               std::string& fehler)
    {
        const Farbe f = b.Auffaellig ? Rot : Schwarz;
        switch (b.Art) {
        case Blockart::Titel:
            Absatz(b.Text, 16.0, true, 0.0);
            break;
        case Blockart::Angaben:
            Angaben(b);
            break;
        case Blockart::Ueberschrift: {
            // A heading stays with what follows it: the curve where Kurve
            // will set it (rest: what ends the report after the curve), else
            // a line or two.
            y_ += 14.0;
            if (naechster != nullptr && naechster->Art == Blockart::Kurve) {
                if (!KurveHier(*naechster, y_ + 22.0, rest) && y_ > Rand + 15.0)
                    NeueSeite();
            } else {
                Platz(40.0);
            }
            Absatz(b.Text, 11.5, true, 0.0);
            Flaeche(Rand, y_ + 1.5, Satzbreite, 0.0, Linienfarbe, true);
            y_ += 2.0;
            break;
        }
        case Blockart::Ergebnis:
            Absatz(b.Text, 11.0, true, 6.0, f);
            break;
        case Blockart::Absatz:
            Absatz(b.Text, 9.5, false, 4.0, f);
            break;
        case Blockart::Hinweis:
            Absatz(b.Text, 9.5, false, 4.0, Grau, 0.0, true);
            break;
        case Blockart::Tabelle:
            Tabelle(b);
            break;
        case Blockart::Kurve:
            return Kurve(b, rest, fehler);
        case Blockart::Schluss:
            Absatz(b.Text, 9.5, false, 16.0);
            break;
        case Blockart::Unterschriften:
            Unterschriften(b);
            break;
        }
        return true;
    }

    const std::vector<Seite>& Seiten() const { return seiten_; }

private:
    cairo_t* cr_;
    PangoContext* kontext_;
    std::vector<Seite> seiten_;
    double y_ = Rand;
};

void Zeichne(cairo_t* cr, const Element& e)
{
    cairo_set_source_rgb(cr, e.F.R, e.F.G, e.F.B);
    switch (e.Was) {
    case Element::Art::Text:
        cairo_move_to(cr, e.X, e.Y);
        pango_cairo_show_layout(cr, e.Text.get());
        break;
    case Element::Art::Flaeche:
        cairo_rectangle(cr, e.X, e.Y, e.B, e.H);
        cairo_fill(cr);
        break;
    case Element::Art::Linie:
        cairo_set_line_width(cr, 0.5);
        cairo_move_to(cr, e.X, e.Y);
        cairo_line_to(cr, e.X + e.B, e.Y);
        cairo_stroke(cr);
        break;
    case Element::Art::Bild: {
        const RsvgRectangle rahmen{e.X, e.Y, e.B, e.H};
        rsvg_handle_render_document(e.Bild.get(), cr, &rahmen, nullptr);
        break;
    }
    }
}

cairo_status_t Anhaengen(void* ziel, const unsigned char* daten, unsigned int laenge)
{
    static_cast<std::string*>(ziel)->append(reinterpret_cast<const char*>(daten), laenge);
    return CAIRO_STATUS_SUCCESS;
}

// The surface's or the context's failure in cairo's words; cairo draws
// nothing more on a context once it has failed.
Pdffehler Gescheitert(cairo_status_t status, std::string& grund)
{
    if (status == CAIRO_STATUS_SUCCESS)
        return Pdffehler::Keiner;
    grund = std::string("cairo: ") + cairo_status_to_string(status);
    return Pdffehler::Zeichnen;
}

Pdffehler Schreibe(const Bericht& bericht, Seitentext seitentext, std::string& pdf,
                   std::string& grund)
{
    cairo_surface_t* flaeche = cairo_pdf_surface_create_for_stream(Anhaengen, &pdf, Breite, Hoehe);
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_TITLE, bericht.Titel.c_str());
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_AUTHOR, bericht.Autor.c_str());
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATOR, bericht.Autor.c_str());
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATE_DATE,
                                   bericht.ErstelltIso.c_str());
    cairo_t* cr = cairo_create(flaeche);
    Pdffehler fehler = Pdffehler::Keiner;
    {
        Setzer setzer(cr);
        const std::vector<Berichtsblock>& bloecke = bericht.Bloecke;
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            // What ends the report after a curve, for the curve and its heading.
            const std::size_t nach = bloecke[i].Art == Blockart::Kurve ? i + 1 : i + 2;
            const double rest =
                bloecke[i].Art == Blockart::Kurve ||
                        (bloecke[i].Art == Blockart::Ueberschrift && i + 1 < bloecke.size() &&
                         bloecke[i + 1].Art == Blockart::Kurve)
                    ? setzer.Resthoehe(bloecke, nach)
                    : 0.0;
            if (!setzer.Block(bloecke[i], i + 1 < bloecke.size() ? &bloecke[i + 1] : nullptr, rest,
                              grund)) {
                fehler = Pdffehler::Kurve;
                break;
            }
        }
        const auto& seiten = setzer.Seiten();
        const int anzahl = static_cast<int>(seiten.size());
        for (int n = 0; fehler == Pdffehler::Keiner && n < anzahl; ++n) {
            for (const Element& e : seiten[static_cast<std::size_t>(n)])
                Zeichne(cr, e);
            const Layout fuss =
                setzer.Text(seitentext(bericht, n + 1, anzahl), 8.0, false, Satzbreite);
            pango_layout_set_alignment(fuss.get(), PANGO_ALIGN_RIGHT);
            cairo_set_source_rgb(cr, Grau.R, Grau.G, Grau.B);
            cairo_move_to(cr, Rand, Hoehe - 40.0);
            pango_cairo_show_layout(cr, fuss.get());
            // Checked before the page is given out: a failed context has
            // left the rest of it blank.
            fehler = Gescheitert(cairo_status(cr), grund);
            if (fehler == Pdffehler::Keiner)
                cairo_show_page(cr);
            if (fehler == Pdffehler::Keiner)
                fehler = Gescheitert(cairo_status(cr), grund);
        }
    }
    cairo_destroy(cr);
    cairo_surface_finish(flaeche);
    if (fehler == Pdffehler::Keiner)
        fehler = Gescheitert(cairo_surface_status(flaeche), grund);
    cairo_surface_destroy(flaeche);
    if (fehler != Pdffehler::Keiner)
        pdf.clear();
    return fehler;
}

}  // namespace
}  // namespace morvalen::umwerten

extern "C" __attribute__((visibility("default"))) morvalen::Pdffehler
morvalen_bericht_pdf(const morvalen::Bericht& bericht, morvalen::umwerten::Seitentext seitentext,
                     std::string& pdf, std::string& grund)
{
    // The caches of pango, cairo and fontconfig stay to the end of the
    // process: pango's worker thread may still hold the font map, so
    // freeing them here aborts at random. The leak checker is told of them
    // by tests/leckpruefung.supp.
    return morvalen::umwerten::Schreibe(bericht, seitentext, pdf, grund);
}
