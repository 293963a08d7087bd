/*
 * Turns short lists of palette index runs into colour gradients that callers index by percentage.
 * The CQFarbTab constructor first copies the surface's palette into Farben, then allocates the
 * tables one after another and has Fuelle expand each run list into entries. FarbeBeiProzent later
 * maps a percentage to an entry and records the choice in the table itself, so a lookup changes
 * state seen by everyone who holds that table. GibTabelle gives the tables their numbers, and the
 * destructor walks the same numbers to free them.
 */
#include "draw/CQFarbTab.h"

#include <cmath>

#include "base/Geometrie.h"

namespace {

// A run of palette indices from von to bis, either way; von = -1 is one
// entry that keeps its start value (index 0, opaque black).
struct Lauf {
    // Signed and wider than a byte, because indices up to 255 and the marker -1 must both fit.
    int16_t von = 0;
    int16_t bis = 0;
};

constexpr Lauf L(int a) { return Lauf{static_cast<int16_t>(a), static_cast<int16_t>(a)}; }
// Both ends belong to the run: L(201, 193) stands for nine entries, taken downwards.
constexpr Lauf L(int a, int b) { return Lauf{static_cast<int16_t>(a), static_cast<int16_t>(b)}; }
// Fuelle tests only von for the marker; bis is not read for such a run.
constexpr Lauf Leer = Lauf{-1, -1};

// A repeated index widens that colour's share of the percentage scale: 252 fills three of the 24
// entries, which is 12.5 %.
const Lauf TabAsteroiden[] = {L(237), L(201, 193), L(231), L(230), L(248), L(248), L(249), L(249),
                              L(250), L(250), L(251), L(252), L(252), L(252), L(253), L(254)};
const Lauf TabPlaneten[] = {L(103), L(141, 134), L(178, 180), L(71), L(45, 41),
                            L(65),  L(95),       L(131),      L(174, 176)};
// The run lengths must add up to the table's Groesse, here 1 + 6 + 5 + 1 + 9 + 1 + 1 = 24.
const Lauf TabGravitatoren[] = {L(255), L(222, 217), L(246, 242), L(251), L(177, 169), L(216), L(215)};
// The tables Schale9 down to Schale1 split the indices 246 to 1 into adjoining ranges without gap
// or overlap.
const Lauf TabSchale9[] = {L(217, 246)};
const Lauf TabSchale8[] = {L(169, 216)};
const Lauf TabSchale7[] = {L(127, 168)};
const Lauf TabSchale6[] = {L(91, 126)};
const Lauf TabSchale5[] = {L(61, 90)};
const Lauf TabSchale4[] = {L(37, 60)};
const Lauf TabSchale3[] = {L(19, 36)};
const Lauf TabSchale2[] = {L(7, 18)};
const Lauf TabSchale1[] = {L(1, 6)};
// Rises from 247 to 255 and falls back from 254, so the peak is not doubled; 1 + 9 + 7 entries and
// one blank make 18.
const Lauf TabSchale0[] = {L(0), L(247, 255), L(254, 248), Leer};

// The first nine entries of the two-colour tables: the colour's darkest
// to brightest ring entry, then the next entry of the brightest ring.
#define CQ_FARBTAB_ANFANG(a, b, c, d, e, f, g, h, i) L(a), L(b), L(c), L(d), L(e), L(f), L(g), L(h), L(i)

// Nine leading entries, 23 from 170 to 192 and two single ones give 34.
const Lauf TabRotCyan[] = {CQ_FARBTAB_ANFANG(7, 19, 37, 61, 91, 127, 169, 217, 218), L(170, 192), L(231),
                           L(232)};
const Lauf TabGelbBlau[] = {CQ_FARBTAB_ANFANG(9, 22, 41, 66, 97, 134, 177, 222, 223), L(178, 199),
                            L(235, 237)};
const Lauf TabGrunMagenta[] = {CQ_FARBTAB_ANFANG(11, 25, 45, 71, 103, 141, 185, 227, 228), L(186, 207),
                               L(240, 242)};
// 9 + 21 + 3 entries come from the palette; the blank run accounts for the 34th.
const Lauf TabCyanRot[] = {CQ_FARBTAB_ANFANG(13, 28, 49, 76, 109, 148, 193, 232, 233), L(195, 215), L(245),
                           L(246), L(217), Leer};
// Index 216 is the last of the range used by Schale8, so the gradient goes on at that range's
// first index, 169.
const Lauf TabBlauGelb[] = {CQ_FARBTAB_ANFANG(15, 31, 53, 81, 115, 155, 201, 237, 238), L(202, 216),
                            L(169, 175), L(220, 222)};
const Lauf TabMagentaGrun[] = {CQ_FARBTAB_ANFANG(17, 34, 57, 86, 121, 162, 209, 242, 243), L(210, 216),
                               L(169, 183), L(225, 227)};
const Lauf TabRotGelb[] = {CQ_FARBTAB_ANFANG(7, 19, 37, 61, 91, 127, 169, 217, 218), L(170, 175),
                           L(220, 222)};
const Lauf TabGelbGrun[] = {CQ_FARBTAB_ANFANG(9, 22, 41, 66, 97, 134, 177, 222, 223), L(178, 185), L(227)};
const Lauf TabGrunCyan[] = {CQ_FARBTAB_ANFANG(11, 25, 45, 71, 103, 141, 185, 227, 228), L(186, 193),
                            L(232)};
const Lauf TabCyanBlau[] = {CQ_FARBTAB_ANFANG(13, 28, 49, 76, 109, 148, 193, 232, 233), L(194, 201),
                            L(237)};
const Lauf TabBlauMagenta[] = {CQ_FARBTAB_ANFANG(15, 31, 53, 81, 115, 155, 201, 237, 238), L(202, 209),
                               L(242)};
const Lauf TabMagentaRot[] = {CQ_FARBTAB_ANFANG(17, 34, 57, 86, 121, 162, 209, 242, 243), L(210, 216),
                              L(169), L(217)};

#undef CQ_FARBTAB_ANFANG

// Nine single entries: 100 % picks palette entry 248 and 0 % picks 217.
const Lauf TabRot[] = {L(248), L(7), L(19), L(37), L(61), L(91), L(127), L(169), L(217)};
const Lauf TabGelb[] = {L(248), L(9), L(22), L(41), L(66), L(97), L(134), L(177), L(222)};
const Lauf TabGrun[] = {L(248), L(11), L(25), L(45), L(71), L(103), L(141), L(185), L(227)};
const Lauf TabCyan[] = {L(248), L(13), L(28), L(49), L(76), L(109), L(148), L(193), L(232)};
const Lauf TabBlau[] = {L(5), L(15), L(31), L(53), L(81), L(115), L(155), L(201), L(237)};
const Lauf TabMagenta[] = {L(6), L(17), L(34), L(57), L(86), L(121), L(162), L(209), L(242)};
const Lauf TabWeiss[] = {L(247, 255)};

// Takes the array by reference, so N is deduced at compile time; a plain pointer does not compile
// here.
template <class T, int N>
constexpr int Laenge(const T (&)[N]) {
    return N;
}

// Resets the table's entries, then copies them from the palette by runs.
void Fuelle(CQFarbTabSchale& tab, const CQFarbEintrag* farben, const Lauf* laeufe, int anzahl) {
    // Entries that no run reaches, and those skipped by a blank run, keep this default value.
    for (int i = 0; i < tab.Anzahl; ++i) tab.Eintraege[i] = CQFarbEintrag();
    int e = 0;
    // Stops at whichever ends first, the runs or the table, so surplus runs are cut off instead of
    // written past Anzahl.
    for (int l = 0; l < anzahl && e < tab.Anzahl; ++l) {
        const Lauf& lauf = laeufe[l];
        if (lauf.von < 0) {
            ++e;
            continue;
        }
        const int richtung = lauf.bis >= lauf.von ? 1 : -1;
        // The end is tested after the copy, which makes bis inclusive and lets one loop serve both
        // directions and single-entry runs.
        for (int p = lauf.von; e < tab.Anzahl; p += richtung) {
            tab.Eintraege[e++] = farben[p];
            if (p == lauf.bis) break;
        }
    }
}

}  // namespace

// The clamp keeps Anzahl within the fixed array, which all later loops and lookups rely on.
CQFarbTabSchale::CQFarbTabSchale(int32_t anzahl) {
    if (anzahl < 0) anzahl = 0;
    if (anzahl > MaxEintraege) anzahl = MaxEintraege;
    Anzahl = anzahl;
}

// With 24 entries, 25 % gives (100 - 25) / 100 x 24 = 18, so entry 18; 0 % gives k = 24, one past
// the end, and returns entry 23.
uint8_t CQFarbTabSchale::FarbeBeiProzent(double wert, bool bruch) {
    double p = bruch ? wert * 100.0 : wert;
    // NaN fails every comparison, so it needs its own test to end up at the first entry.
    if (std::isnan(p) || p > 100.0) p = 100.0;
    if (p < 0.0) p = 0.0;
    const int32_t k = ZuInt32((100.0 - p) / 100.0 * Anzahl);
    Aktuell = k;
    Gewaehlt = k;
    // Comes after the two assignments, so even an empty table records its k; without it the next
    // line would read entry -1.
    if (Anzahl <= 0) return 0;
    return Eintraege[k < Anzahl ? k : Anzahl - 1].Index;
}

CQFarbTab::CQFarbTab(const CQPxlDrw& quelle) : Quelle(&quelle) {
    const CQFarbEintrag* palette = quelle.GibPalette();
    // The tables are filled from this copy, so it has to be complete before the first one is
    // built.
    for (int i = 0; i < CQPxlDrw::PalettenGroesse; ++i) Farben[i] = palette[i];

// Expands to two statements, so it cannot be the unbraced body of an if. The argument tab must be
// the array itself, since Laenge needs its size.
#define CQ_FARBTAB_BAUE(feld, Klasse, tab) \
    feld = new Klasse();                   \
    Fuelle(*feld, Farben, tab, Laenge(tab))

    CQ_FARBTAB_BAUE(Asteroiden, CQFarbTabAsteroiden, TabAsteroiden);
    CQ_FARBTAB_BAUE(Planeten, CQFarbTabPlaneten, TabPlaneten);
    CQ_FARBTAB_BAUE(Gravitatoren, CQFarbTabGravitatoren, TabGravitatoren);
    CQ_FARBTAB_BAUE(Schale9, CQFarbTabSchale9, TabSchale9);
    CQ_FARBTAB_BAUE(Schale8, CQFarbTabSchale8, TabSchale8);
    CQ_FARBTAB_BAUE(Schale7, CQFarbTabSchale7, TabSchale7);
    CQ_FARBTAB_BAUE(Schale6, CQFarbTabSchale6, TabSchale6);
    CQ_FARBTAB_BAUE(Schale5, CQFarbTabSchale5, TabSchale5);
    CQ_FARBTAB_BAUE(Schale4, CQFarbTabSchale4, TabSchale4);
    CQ_FARBTAB_BAUE(Schale3, CQFarbTabSchale3, TabSchale3);
    CQ_FARBTAB_BAUE(Schale2, CQFarbTabSchale2, TabSchale2);
    CQ_FARBTAB_BAUE(Schale1, CQFarbTabSchale1, TabSchale1);
    CQ_FARBTAB_BAUE(Schale0, CQFarbTabSchale0, TabSchale0);
    CQ_FARBTAB_BAUE(RotCyan, CQFarbTab0RotCyan, TabRotCyan);
    CQ_FARBTAB_BAUE(GelbBlau, CQFarbTab0GelbBlau, TabGelbBlau);
    CQ_FARBTAB_BAUE(GrunMagenta, CQFarbTab0GrunMagenta, TabGrunMagenta);
    CQ_FARBTAB_BAUE(CyanRot, CQFarbTab0CyanRot, TabCyanRot);
    CQ_FARBTAB_BAUE(BlauGelb, CQFarbTab0BlauGelb, TabBlauGelb);
    CQ_FARBTAB_BAUE(MagentaGrun, CQFarbTab0MagentaGrun, TabMagentaGrun);
    CQ_FARBTAB_BAUE(RotGelb, CQFarbTab0RotGelb, TabRotGelb);
    CQ_FARBTAB_BAUE(GelbGrun, CQFarbTab0GelbGrun, TabGelbGrun);
    CQ_FARBTAB_BAUE(GrunCyan, CQFarbTab0GrunCyan, TabGrunCyan);
    CQ_FARBTAB_BAUE(CyanBlau, CQFarbTab0CyanBlau, TabCyanBlau);
    CQ_FARBTAB_BAUE(BlauMagenta, CQFarbTab0BlauMagenta, TabBlauMagenta);
    CQ_FARBTAB_BAUE(MagentaRot, CQFarbTab0MagentaRot, TabMagentaRot);
    CQ_FARBTAB_BAUE(Rot, CQFarbTab0Rot, TabRot);
    CQ_FARBTAB_BAUE(Gelb, CQFarbTab0Gelb, TabGelb);
    CQ_FARBTAB_BAUE(Grun, CQFarbTab0Grun, TabGrun);
    CQ_FARBTAB_BAUE(Cyan, CQFarbTab0Cyan, TabCyan);
    CQ_FARBTAB_BAUE(Blau, CQFarbTab0Blau, TabBlau);
    CQ_FARBTAB_BAUE(Magenta, CQFarbTab0Magenta, TabMagenta);
    CQ_FARBTAB_BAUE(Weiss, CQFarbTab0Weiss, TabWeiss);

#undef CQ_FARBTAB_BAUE
}

CQFarbTab::~CQFarbTab() {
    // GibTabelle counts in field order.
    for (int nr = 0; nr < AnzahlTabellen; ++nr) delete GibTabelle(nr);
}

// The result stays owned by this object and must not be deleted by the caller. The numbers have to
// run without gaps from 0 to AnzahlTabellen - 1, because a table that is not reachable here is not
// freed.
CQFarbTabSchale* CQFarbTab::GibTabelle(int nr) const {
    switch (nr) {
        case 0: return Asteroiden;
        case 1: return Planeten;
        case 2: return Gravitatoren;
        case 3: return Schale9;
        case 4: return Schale8;
        case 5: return Schale7;
        case 6: return Schale6;
        case 7: return Schale5;
        case 8: return Schale4;
        case 9: return Schale3;
        case 10: return Schale2;
        case 11: return Schale1;
        case 12: return Schale0;
        case 13: return RotCyan;
        case 14: return GelbBlau;
        case 15: return GrunMagenta;
        case 16: return CyanRot;
        case 17: return BlauGelb;
        case 18: return MagentaGrun;
        case 19: return RotGelb;
        case 20: return GelbGrun;
        case 21: return GrunCyan;
        case 22: return CyanBlau;
        case 23: return BlauMagenta;
        case 24: return MagentaRot;
        case 25: return Rot;
        case 26: return Gelb;
        case 27: return Grun;
        case 28: return Cyan;
        case 29: return Blau;
        case 30: return Magenta;
        case 31: return Weiss;
        default: return nullptr;
    }
}
