/*
 * Checks the colour tables that a CQPxlDrw surface carries in FarbTab. Each test builds its own
 * surface, then compares the tables with the palette in Farben, with lists of expected indices, or
 * with the result of asking a table for the colour at a percentage. TabFaelle holds the expected
 * ends by table number, and IndexOderStrich tells entries that were never filled from filled ones.
 * FarbeBeiProzent also writes its position into the table, so the tests that call it work on
 * non-const references.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "draw/CQFarbTab.h"
#include "draw/CQPxlDrw.h"

namespace {

constexpr int Strich = -1;  // entry left at its start value

// Ends of every table in field order, and one entry where a run turns.
struct TabFall {
    const char* name;
    int anzahl;
    int erstes;
    int letztes;
    // mitte is a position in the table and mitteIndex the palette index expected there: entry 24
    // of Schale8 holds 169 + 24 = 193.
    int mitte;
    int mitteIndex;
};

// The row number is the number passed to GibTabelle, so the order matters: row 12 has to stay
// Schale0, which the test below treats apart. The 0 given there as first index is not compared.
const TabFall TabFaelle[CQFarbTab::AnzahlTabellen] = {
    {"Asteroiden", 24, 237, 254, 12, 248},   {"Planeten", 24, 103, 176, 12, 71},
    {"Gravitatoren", 24, 255, 215, 12, 251}, {"Schale9", 30, 217, 246, 15, 232},
    {"Schale8", 48, 169, 216, 24, 193},      {"Schale7", 42, 127, 168, 21, 148},
    {"Schale6", 36, 91, 126, 18, 109},       {"Schale5", 30, 61, 90, 15, 76},
    {"Schale4", 24, 37, 60, 12, 49},         {"Schale3", 18, 19, 36, 9, 28},
    {"Schale2", 12, 7, 18, 6, 13},           {"Schale1", 6, 1, 6, 3, 4},
    {"Schale0", 18, 0, Strich, 16, 248},     {"0RotCyan", 34, 7, 232, 31, 192},
    {"0GelbBlau", 34, 9, 237, 30, 199},      {"0GrunMagenta", 34, 11, 242, 30, 207},
    {"0CyanRot", 34, 13, Strich, 9, 195},    {"0BlauGelb", 34, 15, 222, 24, 169},
    {"0MagentaGrun", 34, 17, 227, 16, 169},  {"0RotGelb", 18, 7, 222, 14, 175},
    {"0GelbGrun", 18, 9, 227, 16, 185},      {"0GrunCyan", 18, 11, 232, 16, 193},
    {"0CyanBlau", 18, 13, 237, 9, 194},      {"0BlauMagenta", 18, 15, 242, 16, 209},
    {"0MagentaRot", 18, 17, 217, 16, 169},   {"0Rot", 9, 248, 217, 1, 7},
    {"0Gelb", 9, 248, 222, 1, 9},            {"0Grun", 9, 248, 227, 1, 11},
    {"0Cyan", 9, 248, 232, 1, 13},           {"0Blau", 9, 5, 237, 1, 15},
    {"0Magenta", 9, 6, 242, 1, 17},          {"0Weiss", 9, 247, 255, 4, 251},
};

// Index of an entry, or Strich for an entry that kept the start value.
int IndexOderStrich(const CQFarbEintrag& e) {
    // Index 0 alone decides nothing, because palette entry 0 may be used on purpose; the opaque
    // black start colour has to match too. Where palette entry 0 is itself opaque black the two
    // cases still read alike, and the caller must look at Index.
    return (e.Index == 0 && e.Farbe == sf::Color(0, 0, 0, 255)) ? Strich : e.Index;
}

TEST(CQFarbTab, EndenAllerTabellen) {
    const CQPxlDrw flaeche(800, 600);
    const CQFarbTab& ft = *flaeche.FarbTab;
    // The numbers just outside 0 to AnzahlTabellen - 1 must give null, not a neighbouring table.
    EXPECT_EQ(ft.GibTabelle(-1), nullptr);
    EXPECT_EQ(ft.GibTabelle(CQFarbTab::AnzahlTabellen), nullptr);
    for (int nr = 0; nr < CQFarbTab::AnzahlTabellen; ++nr) {
        const TabFall& f = TabFaelle[nr];
        SCOPED_TRACE(f.name);
        const CQFarbTabSchale* tab = ft.GibTabelle(nr);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Anzahl, f.anzahl);
        EXPECT_EQ(tab->Aktuell, 0);
        EXPECT_EQ(tab->Gewaehlt, 0);
        // Schale0 starts with palette entry 0, which reads like a start value.
        if (nr != 12) {
            EXPECT_EQ(IndexOderStrich(tab->Eintraege[0]), f.erstes);
        }
        EXPECT_EQ(IndexOderStrich(tab->Eintraege[f.anzahl - 1]), f.letztes);
        EXPECT_EQ(tab->Eintraege[f.mitte].Index, f.mitteIndex);
        for (int i = 0; i < tab->Anzahl; ++i) {
            const CQFarbEintrag& e = tab->Eintraege[i];
            // This holds for unfilled entries only because palette entry 0 is opaque black in this
            // scheme, like the start colour. In scheme 1 it would fail for the last entry of
            // Schale0.
            EXPECT_EQ(e.Farbe, ft.Farben[e.Index].Farbe) << "entry " << i;
        }
    }
    // Named fields and the numbered access agree.
    EXPECT_EQ(ft.GibTabelle(0), ft.Asteroiden);
    EXPECT_EQ(ft.GibTabelle(4), ft.Schale8);
    EXPECT_EQ(ft.GibTabelle(16), ft.CyanRot);
    EXPECT_EQ(ft.GibTabelle(23), ft.BlauMagenta);
    EXPECT_EQ(ft.GibTabelle(31), ft.Weiss);
    EXPECT_EQ(ft.Quelle, &flaeche);
}

std::vector<int> Indizes(const CQFarbTabSchale& tab) {
    std::vector<int> v;
    for (int i = 0; i < tab.Anzahl; ++i) v.push_back(IndexOderStrich(tab.Eintraege[i]));
    return v;
}

TEST(CQFarbTab, UnregelmaessigeTabellenVollstaendig) {
    const CQPxlDrw flaeche(800, 600);
    const CQFarbTab& ft = *flaeche.FarbTab;
    // Written out in full because the indices jump: after 222 down to 217 the list goes on at 246,
    // which a check of ends and middle would miss.
    EXPECT_EQ(Indizes(*ft.Gravitatoren),
              (std::vector<int>{255, 222, 221, 220, 219, 218, 217, 246, 245, 244, 243, 242,
                                251, 177, 176, 175, 174, 173, 172, 171, 170, 169, 216, 215}));
    EXPECT_EQ(Indizes(*ft.CyanRot),
              (std::vector<int>{13,  28,  49,  76,  109, 148, 193, 232, 233, 195, 196, 197,
                                198, 199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209,
                                210, 211, 212, 213, 214, 215, 245, 246, 217, Strich}));
    // Schale0's first entry is palette entry 0 and its last the start value.
    std::vector<int> schale0 = Indizes(*ft.Schale0);
    schale0[0] = ft.Schale0->Eintraege[0].Index;
    EXPECT_EQ(schale0, (std::vector<int>{0, 247, 248, 249, 250, 251, 252, 253, 254, 255, 254, 253,
                                         252, 251, 250, 249, 248, Strich}));
}

struct ProzentFall {
    double wert;
    // True reads wert as a fraction of 1, false as a percentage: 0.5 and 50 both reach entry 15.
    bool bruch;
    int index;
    int aktuell;
};

TEST(CQFarbTab, FarbeBeiProzentSchale9) {
    const CQPxlDrw flaeche(800, 600);
    CQFarbTabSchale& tab = *flaeche.FarbTab->Schale9;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The position counts down from 100 %: (100 - percent) / 100 * 30, truncated, so 3.4 % gives
    // 28.98 and entry 28, index 245. At 0 % it is 30, one past the end; the colour then comes from
    // entry 29 while Aktuell keeps 30. Values out of range are clamped, and NaN acts like 100 %.
    const ProzentFall faelle[] = {
        {100, false, 217, 0}, {50, false, 232, 15}, {0, false, 246, 30}, {150, false, 217, 0},
        {-20, false, 246, 30}, {0.5, true, 232, 15}, {1.0, true, 217, 0}, {-0.1, true, 246, 30},
        {nan, false, 217, 0}, {inf, false, 217, 0}, {-inf, false, 246, 30}, {3.4, false, 245, 28},
    };
    // The cases share one table, so a call must overwrite what the last one left: NaN follows a
    // case that ended on 30 and must bring both fields back to 0.
    for (const ProzentFall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.wert << (f.bruch ? " fraction" : ""));
        EXPECT_EQ(tab.FarbeBeiProzent(f.wert, f.bruch), f.index);
        EXPECT_EQ(tab.Aktuell, f.aktuell);
        EXPECT_EQ(tab.Gewaehlt, f.aktuell);
    }
}

TEST(CQFarbTab, FarbeBeiProzentAndereTabellen) {
    const CQPxlDrw flaeche(800, 600);
    CQFarbTab& ft = *flaeche.FarbTab;
    // k = 0.018 and 1.008, truncated.
    EXPECT_EQ(ft.BlauMagenta->FarbeBeiProzent(99.9, false), 15);
    EXPECT_EQ(ft.BlauMagenta->FarbeBeiProzent(94.4, false), 31);
    EXPECT_EQ(ft.BlauMagenta->Gewaehlt, 1);
    // Tables that end in a start value give palette index 0 at 0 %.
    EXPECT_EQ(ft.CyanRot->FarbeBeiProzent(0, false), 0);
    EXPECT_EQ(ft.Schale0->FarbeBeiProzent(0, false), 0);
    // Aktuell equals Anzahl here, so it is not a valid subscript after a call with 0 %.
    EXPECT_EQ(ft.Schale0->Aktuell, 18);
    EXPECT_EQ(ft.Weiss->FarbeBeiProzent(0, false), 255);
    EXPECT_EQ(ft.Schale8->FarbeBeiProzent(50, false), 193);
}

TEST(CQFarbTab, HellesSchemaKopiertDieZweitePalette) {
    // With 1 as third argument the colours come from Palette2, while the table indices stay the
    // same: Asteroiden still starts at 237.
    const CQPxlDrw flaeche(800, 600, 1);
    const CQFarbTab& ft = *flaeche.FarbTab;
    for (int i = 0; i < CQPxlDrw::PalettenGroesse; ++i) {
        EXPECT_EQ(ft.Farben[i].Farbe, flaeche.Palette2[i].Farbe) << i;
        EXPECT_EQ(ft.Farben[i].Index, i);
    }
    EXPECT_EQ(ft.Asteroiden->Eintraege[0].Index, 237);
    EXPECT_EQ(ft.Asteroiden->Eintraege[0].Farbe, sf::Color(8, 8, 70, 255));
    EXPECT_EQ(ft.Weiss->Eintraege[0].Farbe, sf::Color::White);
    EXPECT_EQ(ft.Weiss->Eintraege[8].Farbe, sf::Color::Black);
    // Palette entry 0 is white here; an entry left at its start stays black.
    EXPECT_EQ(ft.Schale0->Eintraege[0].Farbe, sf::Color::White);
    EXPECT_EQ(ft.Schale0->Eintraege[17].Index, 0);
    EXPECT_EQ(ft.Schale0->Eintraege[17].Farbe, sf::Color(0, 0, 0, 255));
}

}  // namespace
