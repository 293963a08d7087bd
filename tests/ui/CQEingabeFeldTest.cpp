/*
 * Builds text input fields for single frames and checks what they draw and how they treat a key. A
 * field picks up the pending key and the mouse position when it is constructed, so the tests set
 * both beforehand; Tastatur or TastaturIn then applies the key to the field's own text or to the
 * caller's. The blinking caret depends on one counter shared by all fields, which is why the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "tests/common/FallName.h"
#include "tests/ui/WidgetTest.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQSchreibMarke.h"

namespace {

using Zeilen = std::vector<std::string>;

class EingabeFeldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Puts the shared counter back to 1. TearDown does it again so that tests outside this
        // fixture do not inherit a changed value.
        CQSchreibMarke::Setze();
    }
    void TearDown() override {
        CQSchreibMarke::Setze();
        WidgetTest::TearDown();
    }
    // A field 200 wide at (10, 20); the mouse over it at (50, 30).
    CQEingabeFeld Feld(const char* text, int32_t maxLaenge, bool aktiv) {
        return CQEingabeFeld(grenze, welt.get(), 9, aktiv, CQPunkt(10, 20), text, maxLaenge, 200,
                             0, befehle, false);
    }
};

}  // namespace

// The counts 1 to 34 of one focused field each: the caret shows on the
// multiples of 7, 11 and 13.
TEST_F(EingabeFeldTest, SchreibMarkeBlinktNachDemGemeinsamenZaehler) {
    Maus(500, 500);
    // The caret is the last thing a focused field draws, so comparing the final request is enough
    // to tell whether it shows.
    const std::string marke = "R 29,23 36,38 251/253 2/104";
    std::vector<uint32_t> sichtbar;
    for (uint32_t zahl = 1; zahl <= 34; ++zahl) {
        NeuesBild();
        ASSERT_EQ(CQSchreibMarke::GibZaehler(), zahl);
        CQEingabeFeld e(grenze, welt.get(), 9, true, CQPunkt(10, 20), "ab", 0, 0, 0, befehle,
                        false);
        const Zeilen auftraege = Auftraege();
        if (!auftraege.empty() && auftraege.back() == marke) sichtbar.push_back(zahl);
    }
    // 7 gives 7, 14, 21 and 28, 11 gives 11, 22 and 33, and 13 gives 13 and 26. No two overlap
    // below 77.
    EXPECT_EQ(sichtbar, (std::vector<uint32_t>{7, 11, 13, 14, 21, 22, 26, 28, 33}));
    // The last field moved the counter on after using 34.
    EXPECT_EQ(CQSchreibMarke::GibZaehler(), 35u);
}

// The counter wraps to 1 and skips 0, which would count as a multiple of all three numbers.
TEST(SchreibMarke, NachDemHoechstenWertWiederEins) {
    CQSchreibMarke::Setze(4294967295u);
    EXPECT_FALSE(CQSchreibMarke::IstSichtbar());
    CQSchreibMarke::Weiter();
    EXPECT_EQ(CQSchreibMarke::GibZaehler(), 1u);
    CQSchreibMarke::Setze();
}

TEST_F(EingabeFeldTest, FokusZeigtTextUndMarkeOhneFokusDieUnterenKanten) {
    Maus(500, 500);
    // 7 is a count at which the caret shows.
    CQSchreibMarke::Setze(7);
    {
        CQEingabeFeld e(grenze, welt.get(), 9, true, CQPunkt(10, 20), "ab", 0, 0, 0, befehle,
                        false);
        // With no width given, the field takes it from its text: 27, from x 10 to 37 in the frame
        // drawn below.
        EXPECT_DOUBLE_EQ(e.Breite, 27);
    }
    // The text's label follows the mouse, not the focus, while the pointer
    // shows.
    EXPECT_EQ(Auftraege(), (Zeilen{"R 10,20 37,41 87/61 0/0", "R 13,23 34,38 50/78 0/0",
                                   TextZeile("ab", "LO", 16, 26, 9, 255),
                                   "R 29,23 36,38 251/253 2/104"}));
    NeuesBild();
    {
        CQEingabeFeld e(grenze, welt.get(), 9, false, CQPunkt(10, 20), "", 0, 0, 0, befehle,
                        false);
    }
    EXPECT_EQ(Auftraege(), (Zeilen{"R 10,20 21,41 87/61 0/0", "L 18,23 18,38 248",
                                   "L 18,38 13,38 248"}));
    // From 7 to 8: the focused field advanced the counter, the unfocused one left it alone.
    EXPECT_EQ(CQSchreibMarke::GibZaehler(), 8u);
}

namespace {

// One key press: the text before, the conditions, and the expected text, return value and
// confirmation.
struct TastenFall {
    const char* name;
    const char* text;
    int32_t maxLaenge;
    const char* taste;
    bool fokus;
    bool ueber;  // the mouse over the field
    const char* textNach;
    bool ergebnis;
    bool bestaetigt;
};

// GoogleTest finds this by its name and argument type, and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const TastenFall& f, std::ostream* os) { *os << f.name; }

// A caret introduces a named key, and a doubled one types the character itself. A maximum of 0
// sets no limit, while a negative one refuses every character but still allows deleting. Deleting
// in an empty text counts as handled, and Return confirms although Tastatur returns false.
const TastenFall kTasten[] = {
    {"Zeichen", "ab", 0, "c", true, true, "abc", true, false},
    {"Umlaut", "ab", 0, "\xFC", true, true, "ab\xFC", true, false},
    {"MehrereZeichenGanz", "ab", 0, "xyz", true, true, "abxyz", true, false},
    {"Zurueck", "ab", 0, "^BACK", true, true, "a", true, false},
    {"ZurueckAufLeer", "", 0, "^BACK", true, true, "", true, false},
    {"Eingabe", "ab", 0, "^RETURN", true, true, "ab", false, true},
    {"Escape", "ab", 0, "^ESC", true, true, "ab", false, false},
    {"Tabulator", "ab", 0, "^TAB", true, true, "ab", false, false},
    {"Zirkumflex", "ab", 0, "^^", true, true, "ab^", true, false},
    {"VollBeiMaximum", "abcde", 5, "f", true, true, "abcde", false, false},
    {"MaximumUnterTextlaenge", "abcde", 3, "f", true, true, "abcde", false, false},
    {"UnterMaximum", "abcd", 5, "f", true, true, "abcdf", true, false},
    {"NegativesMaximum", "ab", -1, "c", true, true, "ab", false, false},
    {"NegativesMaximumZurueck", "ab", -1, "^BACK", true, true, "a", true, false},
    {"ZeigerAusserhalb", "ab", 0, "c", true, false, "ab", false, false},
    {"OhneFokus", "ab", 0, "c", false, true, "ab", false, false},
};

class Tasten : public EingabeFeldTest, public ::testing::WithParamInterface<TastenFall> {};

}  // namespace

TEST_P(Tasten, TastaturAufDenText) {
    const TastenFall& f = GetParam();
    Maus(f.ueber ? 50 : 500, 30);
    // The key has to be pending before the field is built, because the constructor fetches it.
    Taste(f.taste);
    CQEingabeFeld e = Feld(f.text, f.maxLaenge, f.fokus);
    EXPECT_EQ(e.Tastatur(), f.ergebnis);
    EXPECT_EQ(e.GibText().GibText(), f.textNach);
    EXPECT_EQ(e.IstBestaetigt(), f.bestaetigt);
}

INSTANTIATE_TEST_SUITE_P(EingabeFeld, Tasten, ::testing::ValuesIn(kTasten),
                         [](const auto& info) { return FallName(info.param.name); });

// A maximum shorter than the initial text is raised to the text's length, 3 to 5 here. Zero and
// negative values keep their special meaning and stay as they are.
TEST_F(EingabeFeldTest, MaximumWaechstMitDemText) {
    Maus(500, 500);
    EXPECT_EQ(Feld("abcde", 3, false).MaxLaenge, 5);
    EXPECT_EQ(Feld("abcde", 7, false).MaxLaenge, 7);
    EXPECT_EQ(Feld("abcde", 0, false).MaxLaenge, 0);
    EXPECT_EQ(Feld("abcde", -2, false).MaxLaenge, -2);
}

TEST_F(EingabeFeldTest, VerborgenerZeigerNimmtKeineTaste) {
    maus->Zeiger = false;
    Maus(50, 30);
    Taste("c");
    CQEingabeFeld e = Feld("ab", 0, true);
    // With the pointer hidden, the key is not even picked up, although the position lies over the
    // field.
    EXPECT_EQ(e.TastenText.GetLength(), 0);
    EXPECT_FALSE(e.Tastatur());
}

TEST_F(EingabeFeldTest, TastaturInAufDenTextDesAufrufers) {
    Maus(50, 30);
    CQString text("abc");
    // Builds a new field per key, while the text lives on in the caller's string. The result is
    // true for Return alone; changes to the text are not reported, and the field's own flags stay
    // unset.
    auto taste = [&](const char* t, bool nurSchwebend) {
        Taste(t);
        CQEingabeFeld e = Feld("", 0, true);
        const bool ergebnis = e.TastaturIn(text, 4, nurSchwebend);
        EXPECT_FALSE(e.Bestaetigt || e.Geaendert);
        return ergebnis;
    };
    EXPECT_FALSE(taste("d", true));
    EXPECT_EQ(text.GibText(), "abcd");
    EXPECT_FALSE(taste("e", true));  // no room left
    EXPECT_EQ(text.GibText(), "abcd");
    EXPECT_FALSE(taste("^BACK", true));
    EXPECT_FALSE(taste("^^", true));
    // "abcd" loses its d, then the typed caret fills the freed fourth place.
    EXPECT_EQ(text.GibText(), "abc^");
    EXPECT_FALSE(taste("^ESC", true));
    EXPECT_TRUE(taste("^RETURN", true));
    EXPECT_EQ(text.GibText(), "abc^");

    // Only while hovered, unless the caller says otherwise.
    Maus(500, 30);
    EXPECT_FALSE(taste("^RETURN", true));
    EXPECT_FALSE(taste("^BACK", true));
    EXPECT_EQ(text.GibText(), "abc^");
    // Passing false drops the hover condition, so the same keys now work with the mouse far away.
    EXPECT_TRUE(taste("^RETURN", false));
    EXPECT_FALSE(taste("^BACK", false));
    EXPECT_EQ(text.GibText(), "abc");
}
