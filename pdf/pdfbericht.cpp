// The module morvalen-pdf: lays a report's blocks out on A4 pages with
// pango, writes them through cairo's PDF surface (fonts embedded as
// subsets, text as text) and draws the curve's SVG with librsvg as vectors.

#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "pdfmodul.h"

namespace morvalen {
namespace {

// A4 in points, and the margins.
constexpr double Breite = 595.276;
// A4 height in points; with Breite it sizes the PDF surface in Schreibe, where both names still
// mean these page constants.
constexpr double Hoehe = 841.89;
constexpr double Rand = 56.7;  // 20 mm
// The lowest y a block may reach: 841.89 - 62 = 779.89, which keeps the body clear of the footer
// that Schreibe draws at Hoehe - 40 = 801.89.
constexpr double Unten = Hoehe - 62.0;
// The text width, 595.276 - 2 * 56.7 = 481.876 points; paragraphs, tables, the curve and the
// footer all measure against it.
constexpr double Satzbreite = Breite - 2 * Rand;
// Padding on every side of a table cell; a row is as tall as its tallest cell plus twice this.
constexpr double Zellrand = 3.0;

// The single family asked for by every layout, the footer included.
constexpr const char* Schrift = "Liberation Sans";

// Components in cairo's 0..1 range, handed unchanged to cairo_set_source_rgb.
struct Farbe {
    double R, G, B;
};
constexpr Farbe Schwarz{0.0, 0.0, 0.0};
constexpr Farbe Grau{0.33, 0.33, 0.33};
constexpr Farbe Rot{0.62, 0.0, 0.0};
// The fill behind a table's header row.
constexpr Farbe Kopfgrund{0.90, 0.90, 0.90};
// The hairlines under table rows and under headings.
constexpr Farbe Linienfarbe{0.6, 0.6, 0.6};

// Layouts are built while the pages are set and drawn only afterwards, so they are shared and keep
// their reference until the last Element or local holding them goes.
struct LayoutLoeschen {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using Layout = std::shared_ptr<PangoLayout>;

// Drops the handle's reference when the last Svg holding it goes; LiesSvg hands ownership to an
// Svg right after parsing.
struct SvgLoeschen {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Svg = std::shared_ptr<RsvgHandle>;

// One thing drawn on a page.
struct Element {
    // Was decides which fields Zeichne reads: Text uses X, Y and Text; Flaeche and Bild use X, Y,
    // B and H; Linie uses X, Y and B as its length.
    enum class Art { Text, Flaeche, Linie, Bild } Was = Art::Text;
    // Top-left corner and size in points, measured from the page's top-left with y growing
    // downwards.
    double X = 0, Y = 0, B = 0, H = 0;
    Layout Text;
    Svg Bild;
    Farbe F = Schwarz;
};

using Seite = std::vector<Element>;

// Lays the blocks out without drawing anything: each method moves the cursor y_ down and records
// Elements on the current last page. The page count is therefore known before Schreibe draws the
// first page's footer, which reads "n of m". Platz is called before anything is placed, so a page
// break only happens where the next piece does not fit.
class Setzer {
public:
    // The pango context comes from the cairo context, so layouts measure with the same target that
    // later draws them.
    explicit Setzer(cairo_t* cr) : cr_(cr), kontext_(pango_cairo_create_context(cr))
    {
        // Unhinted metrics: a PDF is scaled by whoever shows it, and hinted
        // advances, rounded to whole points, space the words unevenly.
        cairo_font_options_t* optionen = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(optionen, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(optionen, CAIRO_HINT_STYLE_NONE);
        pango_cairo_context_set_font_options(kontext_, optionen);
        cairo_font_options_destroy(optionen);
        // One empty page from the start, so seiten_.back() in Setze and Flaeche always has a page
        // to write to.
        seiten_.emplace_back();
    }
    ~Setzer() { g_object_unref(kontext_); }
    // Copying is deleted because each copy would unref the same context in its destructor.
    Setzer(const Setzer&) = delete;
    Setzer& operator=(const Setzer&) = delete;

    // Builds a wrapped layout but does not place it; callers measure it with Hoehe and place it
    // with Setze. WRAP_WORD_CHAR breaks between words and falls back to breaking inside a word
    // that is wider than the column, such as a long value in a narrow table cell.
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
        pango_layout_set_width(l, pango_units_from_double(breite));
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
        // The byte length is passed explicitly, so pango reads exactly text.size() bytes of UTF-8.
        pango_layout_set_text(l, text.c_str(), static_cast<int>(text.size()));
        return Layout(l, LayoutLoeschen{});
    }

    // Inside Setzer the name Hoehe means this function and not the page constant. It returns the
    // wrapped layout's logical height converted from pango units to points.
    static double Hoehe(const Layout& l)
    {
        int b = 0;
        int h = 0;
        pango_layout_get_size(l.get(), &b, &h);
        return pango_units_to_double(h);
    }

    // Room for `h` on this page, or a new page.
    void Platz(double h)
    {
        // A break happens only when h would pass Unten and the cursor is more than a point below
        // the top margin. At y_ = 700 with h = 100, 800 > 779.89 and a new page starts. A piece
        // taller than a whole page, placed at y_ = Rand, gets no further break and runs past Unten
        // instead of looping.
        if (y_ + h > Unten && y_ > Rand + 1.0)
            NeueSeite();
    }
    // Starts an empty element list and puts the cursor back at the top margin.
    void NeueSeite()
    {
        seiten_.emplace_back();
        y_ = Rand;
    }

    // Records the layout at x, y on the current page; it does not move y_, which each caller
    // advances itself.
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
    // Records a filled rectangle, or with linie a horizontal hairline of length b at y; Zeichne
    // ignores h for a line.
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
        // The width shrinks by einzug, so indented text still ends at the right margin.
        const Layout l = Text(text, groesse, fett, Satzbreite - einzug, kursiv);
        const double h = Hoehe(l);
        // The space before is added ahead of Platz; when Platz breaks the page it resets y_ to
        // Rand, so that space is dropped at the top of the new page.
        y_ += vorher;
        Platz(h);
        Setze(l, Rand + einzug, y_, f);
        y_ += h;
    }

    // Name and value pairs in two columns: the name in grey bold within 150 points, the value in
    // the rest of the width. Each pair is kept whole on one page.
    void Angaben(const Berichtsblock& b)
    {
        constexpr double Namensbreite = 150.0;
        y_ += 6.0;
        for (const Angabe& a : b.Angaben) {
            // Eight points narrower than its column, so a long name wraps before it reaches the
            // value.
            const Layout name = Text(a.Name, 9.5, true, Namensbreite - 8.0);
            const Layout wert = Text(a.Wert, 9.5, false, Satzbreite - Namensbreite);
            // Both cells take the taller one's height plus 2 points, so a name that wraps to two
            // lines pushes the next pair down past both lines.
            const double h = std::max(Hoehe(name), Hoehe(wert)) + 2.0;
            Platz(h);
            Setze(name, Rand, y_, Grau);
            Setze(wert, Rand + Namensbreite, y_);
            y_ += h;
        }
    }

    // Breiten are relative weights scaled to Satzbreite, and a missing weight counts as 1. With 3
    // header cells and Breiten {2, 1}, summe is 4 and the widths are 240.9, 120.5 and 120.5
    // points. The header sets the column count: extra weights and extra row cells are ignored, and
    // short rows get empty cells.
    void Tabelle(const Berichtsblock& b)
    {
        std::vector<double> x;
        std::vector<double> breiten;
        double summe = 0.0;
        for (std::size_t i = 0; i < b.Kopf.size(); ++i)
            summe += i < b.Breiten.size() ? b.Breiten[i] : 1.0;
        double links = Rand;
        for (std::size_t i = 0; i < b.Kopf.size(); ++i) {
            const double w = (i < b.Breiten.size() ? b.Breiten[i] : 1.0) / summe * Satzbreite;
            x.push_back(links);
            breiten.push_back(w);
            links += w;
        }
        // Lays out one row's cells (bold for the header) and returns them with the row height, the
        // tallest cell plus 2 * Zellrand.
        auto zeile = [&](const std::vector<std::string>& zellen, bool kopf) {
            std::vector<Layout> layouts;
            double h = 0.0;
            for (std::size_t i = 0; i < x.size(); ++i) {
                const std::string& t = i < zellen.size() ? zellen[i] : std::string();
                layouts.push_back(Text(t, 8.0, kopf, breiten[i] - 2 * Zellrand));
                h = std::max(h, Hoehe(layouts.back()));
            }
            return std::pair{layouts, h + 2 * Zellrand};
        };
        // The header is laid out once; the same layouts are placed again on every page the table
        // continues onto.
        const auto [kopfLayouts, kopfHoehe] = zeile(b.Kopf, true);
        auto setzeKopf = [&] {
            Flaeche(Rand, y_, Satzbreite, kopfHoehe, Kopfgrund);
            for (std::size_t i = 0; i < x.size(); ++i)
                Setze(kopfLayouts[i], x[i] + Zellrand, y_ + Zellrand);
            y_ += kopfHoehe;
        };
        y_ += 6.0;
        bool kopfGesetzt = false;
        for (const std::vector<std::string>& zellen : b.Zeilen) {
            const auto [layouts, h] = zeile(zellen, false);
            // Before the first row Platz reserves room for the header and that row together, so a
            // header never stands alone at a page's foot. Afterwards, a row that would pass Unten
            // starts a new page that opens with the header again.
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
            // A hairline along each row's lower edge.
            Flaeche(Rand, y_, Satzbreite, 0.0, Linienfarbe, true);
        }
        // A table without rows still shows its header.
        if (!kopfGesetzt) {
            Platz(kopfHoehe);
            setzeKopf();
        }
    }

    // The curve at most this wide, its proportions kept: large enough to
    // read its ticks, small enough to leave a limit check on one page.
    static constexpr double Kurvenbreite = 0.72 * Satzbreite;

    // The SVG's size on the page, or nothing when it does not parse.
    static Svg LiesSvg(const Berichtsblock& b, double& breite, double& hoehe, std::string& fehler)
    {
        // Parses b.Svg and sets breite and hoehe in points, taking the SVG's pixels as points. An
        // SVG with no usable intrinsic size counts as 640 by 400. The scale only ever shrinks the
        // picture: 640 wide gives min(1, 346.95 / 640) ≈ 0.542, so 346.95 by 216.8, while 300 wide
        // stays 300. On a parse failure it returns null and fehler holds the sentence, with "?"
        // when rsvg gave no error.
        GError* err = nullptr;
        RsvgHandle* handle = rsvg_handle_new_from_data(
            reinterpret_cast<const guint8*>(b.Svg.data()), b.Svg.size(), &err);
        if (handle == nullptr) {
            fehler = "Die Kurve lässt sich nicht zeichnen: " +
                     std::string(err != nullptr ? err->message : "?") + ".";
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

    // What the curve block takes: picture, caption and the space between.
    double KurvenHoehe(const Berichtsblock& b)
    {
        // Parses the SVG a second time only to measure it, so a heading can reserve room for the
        // whole curve. The arithmetic must match Kurve: 8 points before, the picture, then 3
        // points and the caption. A parse error yields 0 here and is reported when Kurve itself
        // meets the block.
        double w = 0.0;
        double h = 0.0;
        std::string fehler;
        if (!LiesSvg(b, w, h, fehler))
            return 0.0;
        return 8.0 + h + (b.Text.empty() ? 0.0 : 3.0 + Hoehe(Text(b.Text, 8.0, false, Satzbreite)));
    }

    // The SVG centred, its caption below it on the same page.
    bool Kurve(const Berichtsblock& b, std::string& fehler)
    {
        // LiesSvg writes the picture's size straight into e.B and e.H.
        Element e;
        e.Was = Element::Art::Bild;
        e.Bild = LiesSvg(b, e.B, e.H, fehler);
        if (!e.Bild)
            return false;
        const Layout unterschrift = Text(b.Text, 8.0, false, Satzbreite);
        const double unten = b.Text.empty() ? 0.0 : Hoehe(unterschrift) + 3.0;
        y_ += 8.0;
        // Picture and caption are reserved together, so the caption never lands on the page after
        // its picture.
        Platz(e.H + unten);
        // Centred in the text width: a 346.95 point picture gets X = 56.7 + (481.876 - 346.95) / 2
        // ≈ 124.16.
        e.X = Rand + (Satzbreite - e.B) / 2;
        e.Y = y_;
        seiten_.back().push_back(std::move(e));
        // The 3 points below the picture are added whether or not a caption follows.
        y_ += e.H + 3.0;
        if (!b.Text.empty()) {
            Setze(unterschrift, Rand, y_, Grau);
            // unten already holds those 3 points, so this adds just the caption's height.
            y_ += unten - 3.0;
        }
        return true;
    }

    // naechster: the block after b, or null.
    bool Block(const Berichtsblock& b, const Berichtsblock* naechster, std::string& fehler)
    {
        // Only Ergebnis and Absatz use this colour; the other kinds fix their own.
        const Farbe f = b.Auffaellig ? Rot : Schwarz;
        switch (b.Art) {
        case Blockart::Titel:
            // No space before, so a title as the first block sits exactly at the top margin.
            Absatz(b.Text, 16.0, true, 0.0);
            break;
        case Blockart::Angaben:
            Angaben(b);
            break;
        case Blockart::Ueberschrift: {
            // A heading stays with what follows it: a curve whole, else a line or two.
            y_ += 14.0;
            // Example: a curve 216.8 points high with a one-line caption makes the reservation 22
            // + 8 + 216.8 + 3 + the caption's height, so the heading moves to a new page together
            // with the curve. For any other next block the reservation is 40 points.
            Platz(naechster != nullptr && naechster->Art == Blockart::Kurve
                      ? 22.0 + KurvenHoehe(*naechster)
                      : 40.0);
            Absatz(b.Text, 11.5, true, 0.0);
            // The rule is drawn 1.5 points below the heading's text.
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
            // Only this kind can fail; its error stops the whole report in Schreibe.
            return Kurve(b, fehler);
        case Blockart::Schluss:
            Absatz(b.Text, 9.5, false, 16.0);
            break;
        }
        return true;
    }

    // Valid once every block has been set; Schreibe draws from it.
    const std::vector<Seite>& Seiten() const { return seiten_; }

private:
    cairo_t* cr_;
    PangoContext* kontext_;
    std::vector<Seite> seiten_;
    // The top of the next piece in points from the page's top edge.
    double y_ = Rand;
};

// The colour is set for every element; the SVG is drawn into the rectangle X, Y, B, H, and text
// starts at its top-left, the point pango_cairo_show_layout draws from.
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
        // The 0.5 point width stays set on cr, but only Linie strokes anything.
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

// cairo's write callback: appends each chunk to the std::string given as the closure and always
// reports success, so the whole PDF gathers in memory before anything reaches a file.
cairo_status_t Anhaengen(void* ziel, const unsigned char* daten, unsigned int laenge)
{
    static_cast<std::string*>(ziel)->append(reinterpret_cast<const char*>(daten), laenge);
    return CAIRO_STATUS_SUCCESS;
}

// Every block is set first, and pages are drawn only once the page count is known. A failing block
// leaves gut false, so no page is drawn, though the surface is still finished and destroyed.
bool Schreibe(const Bericht& bericht, std::string (*seitentext)(int, int), std::string& pdf,
              std::string& fehler)
{
    cairo_surface_t* flaeche = cairo_pdf_surface_create_for_stream(Anhaengen, &pdf, Breite, Hoehe);
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_TITLE, bericht.Titel.c_str());
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_AUTHOR, bericht.Autor.c_str());
    // The creator field gets the author's text as well.
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATOR, bericht.Autor.c_str());
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATE_DATE,
                                   bericht.ErstelltIso.c_str());
    cairo_t* cr = cairo_create(flaeche);
    bool gut = true;
    {
        // Scoped so the Setzer, and with it the pango context, is released before cr is destroyed.
        Setzer setzer(cr);
        const std::vector<Berichtsblock>& bloecke = bericht.Bloecke;
        for (std::size_t i = 0; i < bloecke.size(); ++i) {
            if (!setzer.Block(bloecke[i], i + 1 < bloecke.size() ? &bloecke[i + 1] : nullptr,
                              fehler)) {
                gut = false;
                break;
            }
        }
        const auto& seiten = setzer.Seiten();
        const int anzahl = static_cast<int>(seiten.size());
        for (int n = 0; gut && n < anzahl; ++n) {
            for (const Element& e : seiten[static_cast<std::size_t>(n)])
                Zeichne(cr, e);
            // Full text width and right alignment, so the footer ends at the right margin;
            // seitentext gets the page number counted from 1 and the total.
            const Layout fuss = setzer.Text(seitentext(n + 1, anzahl), 8.0, false, Satzbreite);
            pango_layout_set_alignment(fuss.get(), PANGO_ALIGN_RIGHT);
            cairo_set_source_rgb(cr, Grau.R, Grau.G, Grau.B);
            cairo_move_to(cr, Rand, Hoehe - 40.0);
            pango_cairo_show_layout(cr, fuss.get());
            // One page per entry in seiten_, which is never empty, so even a report without blocks
            // yields one page.
            cairo_show_page(cr);
        }
    }
    cairo_destroy(cr);
    // Finishing writes the rest of the document through Anhaengen; the status is read before the
    // surface is destroyed.
    cairo_surface_finish(flaeche);
    const cairo_status_t status = cairo_surface_status(flaeche);
    cairo_surface_destroy(flaeche);
    // An error from laying out the blocks takes precedence, and cairo's status only speaks when
    // everything before it succeeded.
    if (gut && status != CAIRO_STATUS_SUCCESS) {
        fehler = std::string("Das PDF lässt sich nicht erzeugen: ") +
                 cairo_status_to_string(status) + ".";
        gut = false;
    }
    return gut;
}

}  // namespace
}  // namespace morvalen

// Exported with default visibility so that the loader finds it by PdfFunktionsname; it passes
// straight through to Schreibe, which fills pdf or fehler.
extern "C" __attribute__((visibility("default"))) bool
morvalen_bericht_pdf(const morvalen::Bericht& bericht, std::string (*seitentext)(int, int),
                     std::string& pdf, std::string& fehler)
{
    // The caches of pango, cairo and fontconfig stay to the end of the
    // process: freeing them here raced with pango's own thread, and the
    // window calls the module again and again.
    return morvalen::Schreibe(bericht, seitentext, pdf, fehler);
}
