/*
 * Builds buttons, click boxes, text fields, value lines and input fields in a test world and
 * checks their measured sizes, their state and the exact drawing orders they issue. Apart from one
 * field built step by step, constructing a widget already measures it, tests it against the mouse
 * and draws it, so the pointer has to be placed before the constructor runs. Auftraege() gives the
 * orders as text in the order they were issued: R for a rectangle with its colours, L for a line,
 * TextZeile for a text. A test that looks at several pictures calls NeuesBild() before the next
 * one, because orders otherwise add up.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/common/FallName.h"
#include "tests/ui/WidgetTest.h"
#include "ui/CQBalken.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQKlickFeld.h"
#include "ui/CQTextFeld.h"
#include "ui/CQWerteFeld.h"

namespace {

using Zeilen = std::vector<std::string>;

// Selects which widget Groessen::Baue constructs for a table row.
enum class Art { Balken, KlickFeld, TextFeld, WerteFeld, EingabeFeld };

// breite and hoehe are the size handed to the constructor, where 0 leaves that side to be
// measured; breiteNach and hoeheNach are the outer size expected afterwards.
struct GroesseFall {
    const char* name;
    Art art;
    uint8_t schrift;
    const char* text;  // caption, label or the field's text
    const char* wert;  // value of a value line
    double breite;
    double hoehe;
    double breiteNach;
    double hoeheNach;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GroesseFall; without it a failing case would be printed as raw bytes.
void PrintTo(const GroesseFall& f, std::ostream* os) { *os << f.name; }

// Measured heights are the font size plus fixed borders: a button adds 18 (9 gives 27, 13 gives
// 31), a text field 6 (13 gives 19), an input field 12 (13 gives 25). The " OK " button is 49 wide
// because its text takes 37 and the two nested frames take 3 each on both sides. The 5x21 and 6x21
// boxes sit on either side of a limit: width 5 is replaced by the height, width 6 is kept.
const GroesseFall kGroessen[] = {
    {"Balken_OK", Art::Balken, 9, " OK ", "", 0, 0, 49, 27},
    {"Balken_OK_Schrift13", Art::Balken, 13, " OK ", "", 0, 0, 60, 31},
    {"Balken_ohne_Text", Art::Balken, 9, "", "", 0, 0, 17, 27},
    {"Balken_groesser_gegeben", Art::Balken, 9, " OK ", "", 100, 40, 100, 40},
    {"KlickFeld_5x21_quadratisch", Art::KlickFeld, 9, "", "", 5, 21, 21, 21},
    {"KlickFeld_6x21_bleibt", Art::KlickFeld, 9, "", "", 6, 21, 6, 21},
    {"KlickFeld_ohne_Groesse", Art::KlickFeld, 9, "", "", 0, 0, 15, 15},
    {"TextFeld_Breite0_Schrift13", Art::TextFeld, 13, "abc", "", 0, 0, 37, 19},
    {"TextFeld_Breite_gegeben", Art::TextFeld, 9, "abc", "", 50, 0, 50, 15},
    {"WerteFeld_verbreitert", Art::WerteFeld, 9, "abcde", "1234", 40, 0, 85, 15},
    {"WerteFeld_breit_genug", Art::WerteFeld, 9, "abcde", "1234", 80, 0, 80, 15},
    {"EingabeFeld_leer", Art::EingabeFeld, 9, "", "", 0, 0, 11, 21},
    {"EingabeFeld_Schrift13", Art::EingabeFeld, 13, "abc", "", 0, 0, 43, 25},
};

class Groessen : public WidgetTest, public ::testing::WithParamInterface<GroesseFall> {
protected:
    // Outer width and height of the widget as built.
    std::pair<double, double> Baue(const GroesseFall& f) {
        const CQPunkt ort(10, 20);
        CQTamerixWelt* w = welt.get();
        switch (f.art) {
        case Art::Balken: {
            CQBalken b(grenze, w, f.schrift, false, ort, f.text, f.breite, f.hoehe, befehle, false);
            return {b.BalkenBreite, b.BalkenHoehe};
        }
        case Art::KlickFeld: {
            CQKlickFeld k(grenze, w, f.schrift, false, ort, f.breite, f.hoehe, befehle, false);
            // The stored corners must agree with the stored width, also where the box was widened
            // to a square. EXPECT is required here, since the ASSERT macros return without a value
            // and do not compile in a function returning a pair.
            EXPECT_DOUBLE_EQ(k.KastenUntenRechts.X() - k.KastenObenLinks.X(), k.KastenBreite);
            return {k.KastenBreite, k.KastenHoehe};
        }
        case Art::TextFeld: {
            CQTextFeld t(grenze, w, f.schrift, false, f.text, ort, f.breite, f.hoehe, befehle,
                         false);
            return {t.Breite, t.Hoehe};
        }
        case Art::WerteFeld: {
            CQWerteFeld v(grenze, w, f.schrift, false, f.text, f.wert, ort, f.breite, f.hoehe,
                          befehle, false);
            return {v.Breite, v.Hoehe};
        }
        case Art::EingabeFeld: {
            CQEingabeFeld e(grenze, w, f.schrift, false, ort, f.text, 0, f.breite, f.hoehe,
                            befehle, false);
            // The field inside and the widget as a whole must report the same width.
            EXPECT_DOUBLE_EQ(e.FeldBreite, e.Breite);
            return {e.Breite, e.Hoehe};
        }
        }
        // Reached only for a value outside the enum; no row expects 0 x 0, so such a case would
        // fail.
        return {0.0, 0.0};
    }
};

}  // namespace

TEST_P(Groessen, MindestUndGemesseneGroesse) {
    // Far outside every widget of the table, the largest of which ends at (110, 60), so hovering
    // plays no part in the sizes.
    Maus(500, 500);
    const auto [breite, hoehe] = Baue(GetParam());
    EXPECT_DOUBLE_EQ(breite, GetParam().breiteNach);
    EXPECT_DOUBLE_EQ(hoehe, GetParam().hoeheNach);
}

INSTANTIATE_TEST_SUITE_P(Widgets, Groessen, ::testing::ValuesIn(kGroessen),
                         [](const auto& info) { return FallName(info.param.name); });

using BalkenTest = WidgetTest;

// Frame, caption label with its own frame, then the inner edges: raised
// while unmarked, pressed in while hovered.
TEST_F(BalkenTest, ErhabenUndGedrueckt) {
    for (const bool markiert : {false, true}) {
        NeuesBild();
        // The button covers (100, 100) to (149, 127), so x = 120 hovers it and x = 500 misses it.
        Maus(markiert ? 120 : 500, 110);
        {
            // The inner scope ends the button's life before the orders are compared, so the
            // expected list covers everything up to and including its destruction.
            CQBalken b(grenze, welt.get(), 9, false, CQPunkt(100, 100), " OK ", 0, 0, befehle,
                       false);
            EXPECT_EQ(b.Markiert, markiert);
            EXPECT_EQ(b.IstAktiv(), markiert);
        }
        // Left and top edges share one colour, right and bottom the other; hovering swaps the two,
        // which turns the raised look into the pressed one.
        const std::string oben = markiert ? " 248" : " 251";
        const std::string unten = markiert ? " 251" : " 248";
        const std::string balken = markiert ? "87/61" : "61/87";
        const std::string beschriftung = markiert ? "88/37" : "50/78";
        // The label frame lies 3 inside the button, and the text starts another 3 inside that, at
        // x = 106. With a text width of 37 its centre is 124.5, which is also the middle of 103
        // and 146. The comparison covers the order too, so the edges must come after the label
        // they border.
        const Zeilen erwartet{"R 100,100 149,127 " + balken + " 0/0",
                              "R 103,103 146,124 " + beschriftung + " 0/0",
                              TextZeile(" OK ", "MO", 106 + 37 / 2.0, 109, 9, markiert ? 227 : 255),
                              "L 103,124 103,103" + oben,
                              "L 103,103 146,103" + oben,
                              "L 146,103 146,124" + unten,
                              "L 146,124 103,124" + unten};
        EXPECT_EQ(Auftraege(), erwartet) << markiert;
    }
}

TEST_F(BalkenTest, OhneTextUndVerborgenerZeiger) {
    maus->Zeiger = false;
    Maus(120, 110);
    CQBalken b(grenze, welt.get(), 9, true, CQPunkt(100, 100), "", 0, 0, befehle, false);
    EXPECT_TRUE(b.Markiert);  // the caller's marked look
    EXPECT_FALSE(b.MausDrauf);
    // An empty caption leaves out both the label frame and the text. The edges follow Markiert and
    // are drawn pressed (248 first), while the outer frame keeps the pair 61/87 of a button that
    // is not hovered.
    EXPECT_EQ(Auftraege(), (Zeilen{"R 100,100 117,127 61/87 0/0", "L 103,124 103,103 248",
                                   "L 103,103 114,103 248", "L 114,103 114,124 251",
                                   "L 114,124 103,124 251"}));
}

using KlickFeldTest = WidgetTest;

TEST_F(KlickFeldTest, KlickSetztHakenErstHellDannGelb) {
    const Zeilen kasten{"R 100,100 121,121 88/37 0/0", "R 103,103 118,118 249/249 0/0",
                        "R 106,106 115,115 247/247 0/0"};
    // The widget is built anew for each picture, so the ticked state lives in this variable, as it
    // would with a caller.
    bool wert = false;
    for (const int32_t ereignis : {int32_t{CQMausImSpiel::LinksKlickCode}, int32_t{0}}) {
        NeuesBild();
        Maus(110, 110, ereignis);
        CQKlickFeld k(grenze, welt.get(), 9, wert, CQPunkt(100, 100), 21, 21, befehle, false);
        EXPECT_TRUE(k.Wert);
        const std::string farbe = ereignis ? "255" : "227";
        Zeilen erwartet = kasten;
        // The tick is two strokes meeting at (107, 118). It is 255 in the picture that handles the
        // click and 227 in the next, still hovered but without an event.
        erwartet.push_back("L 103,106 107,118 " + farbe);
        erwartet.push_back("L 107,118 118,103 " + farbe);
        EXPECT_EQ(Auftraege(), erwartet) << ereignis;
        // Hands the toggled value to the second pass; starting from false again, that pass would
        // have no click to set the tick.
        wert = k.Wert;
    }
}

TEST_F(KlickFeldTest, KlickNebenDemKastenAendertNichts) {
    // A click event is present but lies outside the box, which ends at (121, 121), so the value
    // passed in as true must survive.
    Maus(300, 300, CQMausImSpiel::LinksKlickCode);
    CQKlickFeld k(grenze, welt.get(), 9, true, CQPunkt(100, 100), 21, 21, befehle, false);
    EXPECT_TRUE(k.Wert);
    EXPECT_EQ(k.HakenFarbe, 227);
    // Without a shown pointer the bound flag is the highlight.
    EXPECT_FALSE(k.Hervorgehoben);
    maus->Zeiger = false;
    Maus(110, 110, CQMausImSpiel::LinksKlickCode);
    // This time the click position is inside the box, so the hidden pointer alone keeps the value
    // from toggling.
    CQKlickFeld verborgen(grenze, welt.get(), 9, true, CQPunkt(100, 100), 21, 21, befehle, false);
    EXPECT_TRUE(verborgen.Wert);
    EXPECT_TRUE(verborgen.Hervorgehoben);
}

namespace {

// One alignment marker with the text anchor it should produce; x is read only when anker is set.
struct AusrichtungFall {
    const char* ausrichtung;
    const char* anker;  // null: no text
    double x;
};

void PrintTo(const AusrichtungFall& f, std::ostream* os) { *os << f.ausrichtung; }

class Ausrichtung : public WidgetTest, public ::testing::WithParamInterface<AusrichtungFall> {};

}  // namespace

// A label 100 wide at (10, 20): inner corners (13, 23) and (107, 32), one
// line high, so the text is not moved down.
TEST_P(Ausrichtung, TextAmAnkerDerMarke) {
    const AusrichtungFall& f = GetParam();
    Maus(500, 500);
    CQTextFeld t(grenze, welt.get(), 9, false, "abc", CQPunkt(10, 20), f.ausrichtung, 100, 0,
                 befehle, false);
    Zeilen erwartet{"R 10,20 110,35 50/78 0/0"};
    // The frame is drawn for every marker; with a null anker it must be the only order.
    if (f.anker) erwartet.push_back(TextZeile("abc", f.anker, f.x, 23, 9, 255));
    EXPECT_EQ(Auftraege(), erwartet);
}

// The x values are the inner left edge 13, the inner right edge 107 and their middle 60. An
// unknown letter in a well-formed marker falls back to left, whereas "<LL>" and the empty marker
// draw no text at all.
INSTANTIATE_TEST_SUITE_P(TextFeld, Ausrichtung,
                         ::testing::Values(AusrichtungFall{"<L>", "LO", 13},
                                           AusrichtungFall{"<M>", "MO", 60},
                                           AusrichtungFall{"<R>", "RO", 107},
                                           AusrichtungFall{"<X>", "LO", 13},
                                           AusrichtungFall{"<LL>", nullptr, 0},
                                           AusrichtungFall{"", nullptr, 0}),
                         [](const auto& info) {
                             // Case names may hold only letters, digits and underscores, so a
                             // marker such as "<L>" cannot serve as a name as it stands.
                             return FallName("Marke", info.param.ausrichtung);
                         });

using TextFeldTest = WidgetTest;

TEST_F(TextFeldTest, UnterDerMausAktivUndMittigImHohenFeld) {
    Maus(50, 30);
    // This constructor takes no alignment marker, and the text comes out centred: x = 60 is the
    // middle of 10 and 110.
    CQTextFeld t(grenze, welt.get(), 13, false, "abc", CQPunkt(10, 20), 100, 40, befehle, false);
    EXPECT_TRUE(t.MausDrauf);
    EXPECT_TRUE(t.MausInnen);
    // Inner height 34 less size 13: the line moves down by 10.5.
    EXPECT_DOUBLE_EQ(t.TextObenLinks.Y(), 33.5);
    // The text box is exactly one font size high: 33.5 + 13.
    EXPECT_DOUBLE_EQ(t.TextUntenRechts.Y(), 46.5);
    EXPECT_EQ(Auftraege(), (Zeilen{"R 10,20 110,60 88/37 0/0",
                                   TextZeile("abc", "MO", 60, 33.5, 13, 227)}));
}

TEST_F(TextFeldTest, SchrittweiseGebautUndGemessen) {
    Maus(20, 25);
    CQTextFeld t;
    t.Init();
    // The qualified call runs the base class's layout instead of the text field's own, with width
    // and height 0.
    t.CQRahmen::Layout(grenze, welt.get(), 9, false, CQPunkt(10, 20), 0, 0, befehle, false, 0, 0,
                       false);
    EXPECT_FALSE(t.MausDrauf);  // no width yet: no hover test
    t.CQRahmen::Zeichne();      // nothing without an inner width
    t.Ruecksetzen();
    // Measuring "ab" gives 15 plus 3 on each side, so the field now spans x 10 to 31. The hover
    // test is made again with that width, and the mouse at (20, 25) lies inside the inner area as
    // well.
    t.Layout("ab", "<L>", 0, befehle);
    EXPECT_DOUBLE_EQ(t.Breite, 21);
    EXPECT_TRUE(t.MausDrauf);
    EXPECT_TRUE(t.MausInnen);
    t.Zeichne();
    // NeuesBild() was not called in between, so two orders in total also prove that the earlier
    // base-class Zeichne() drew nothing.
    EXPECT_EQ(Auftraege(),
              (Zeilen{"R 10,20 31,35 88/37 0/0", TextZeile("ab", "LO", 13, 23, 9, 227)}));
}

using WerteFeldTest = WidgetTest;

TEST_F(WerteFeldTest, BezeichnungLinksWertRechts) {
    Maus(500, 500);
    // The given width 40 is too small for both texts and grows to 85, which puts the right end at
    // 95 and the value's right anchor 3 inside it, at 92.
    CQWerteFeld v(grenze, welt.get(), 9, false, "abcde", "1234", CQPunkt(10, 20), 40, 0, befehle,
                  false);
    const std::string bezeichnung = TextZeile("abcde", "LO", 13, 23, 9, 255);
    const std::string wert = TextZeile("1234", "RO", 92, 23, 9, 255);
    // The frame as given, widened, then frame and texts.
    EXPECT_EQ(Auftraege(), (Zeilen{"R 10,20 50,35 50/78 0/0", "R 10,20 95,35 50/78 0/0",
                                   "R 10,20 95,35 50/78 0/0", bezeichnung, wert}));
    NeuesBild();
    // The colour applies to both texts only; the frame keeps 50/78, and with the width already
    // settled it is drawn once.
    v.ZeichneInFarbe(61);
    EXPECT_EQ(Auftraege(), (Zeilen{"R 10,20 95,35 50/78 0/0",
                                   TextZeile("abcde", "LO", 13, 23, 9, 61),
                                   TextZeile("1234", "RO", 92, 23, 9, 61)}));
}

TEST_F(WerteFeldTest, OhneWeltNichtsGezeichnet) {
    Maus(500, 500);
    // Layout and hover test must work without a world, with only the drawing left out. The
    // highlight is passed as true, yet with the mouse elsewhere the text colour ends as 255, not
    // the 227 of a hovered field.
    CQWerteFeld v(grenze, nullptr, 9, true, "a", "1", CQPunkt(10, 20), 100, 0, befehle, false);
    CQBalken b(grenze, nullptr, 9, true, CQPunkt(10, 20), "a", 0, 0, befehle, false);
    CQKlickFeld k(grenze, nullptr, 9, true, CQPunkt(10, 20), 21, 21, befehle, false);
    EXPECT_TRUE(Auftraege().empty());
    EXPECT_EQ(v.TextFarbe, 255);  // the hover test took the highlight
}
