/*
 * Draws the palette and the colour tables as labelled hexagon cells, anew on each call of Zeichne.
 * Zeichne derives one cell radius from the window size, lays out the rings and the greys, and
 * passes the radius on to ZeigeSchalen and ZeigeVerlaeufe. All cells go through ZeigeZelle to the
 * same plane and layer. The cycle position is kept in the tables themselves, not in the viewer,
 * and ZyklusEintrag moves it on; a second drawing within a frame that is a multiple of the period
 * therefore steps the tables twice.
 */
#include "draw/CQZeigFarbTab.h"

#include <algorithm>

#include "base/Geometrie.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"

namespace {
constexpr int32_t kEbene = 20;    // the foreground plane, drawn last
constexpr int32_t kLayer = 0;
constexpr int32_t kKennung = -1;
constexpr uint8_t kRand = 10;      // outline of the palette cells
constexpr uint8_t kTabRand = 255;  // outline of the table cells
constexpr uint8_t kHell = 255;     // label on dark cells
constexpr uint8_t kDunkel = 247;   // label on light cells
constexpr uint8_t kKeine = 3;      // no background
constexpr uint8_t kTextGroesse = 9;
constexpr uint32_t kPeriode = 25;  // frames per table step: one second

// Palette entries of the first palette light enough for a dark label.
bool IstHell(uint8_t f) {
    return f == 4 || (f >= 222 && f <= 224) || f >= 252;
}

CQPunkt Verschoben(const CQPunkt& p, double winkel, double abstand) {
    return CQPunkt(p.x + abstand * CosExakt(winkel), p.y + abstand * SinExakt(winkel));
}

const CQString& Mitte() {
    static const CQString anker("MM");
    return anker;
}

}  // namespace

uint8_t CQZeigFarbTab::ZyklusEintrag(CQFarbTabSchale& tabelle, uint32_t frame,
                                     uint32_t periode) {
    // Between steps the entry chosen last stays visible. With Anzahl = 3, Aktuell = 2 and period
    // 25, frame 50 shows entry 2 and sets Aktuell to 0; frames 51 to 74 still show entry 2 through
    // Gewaehlt, and frame 75 shows entry 0.
    int32_t gezeigt = tabelle.Gewaehlt;
    // A period of 0 never steps.
    if (periode != 0 && frame % periode == 0) {
        gezeigt = tabelle.Aktuell;
        tabelle.Gewaehlt = tabelle.Aktuell;
        // Added in 64 bits, so that the largest int32_t value does not overflow before the range
        // test.
        const int64_t naechster = static_cast<int64_t>(tabelle.Aktuell) + 1;
        tabelle.Aktuell =
            (naechster < 0 || naechster >= tabelle.Anzahl) ? 0 : static_cast<int32_t>(naechster);
    }
    // At least 1, because std::clamp needs a lower bound that is not above the upper one. A table
    // with Anzahl 0 therefore shows its entry 0.
    const int32_t anzahl = std::clamp<int32_t>(tabelle.Anzahl, 1, CQFarbTabSchale::MaxEintraege);
    // Beyond the end (a table left at k = Anzahl) shows the last entry.
    return tabelle.Eintraege[std::clamp<int32_t>(gezeigt, 0, anzahl - 1)].Index;
}

void CQZeigFarbTab::ZeigeZelle(const CQPunkt& position, int32_t radius, uint8_t rand,
                               uint8_t fuellung, const CQString& name) {
    CQZeichnen* zeichnen = Welt ? Welt->GibZeichnen() : nullptr;
    if (!zeichnen)
        return;
    CQString text;
    if (name.GetLength() == 0)
        text.Format("%d", fuellung);
    else
        text.Format("%s:%d", name.CStr(), fuellung);

    // The hexagon is asked of the layer directly, so the request has to be counted here by hand.
    CQZnEbene* ebene = zeichnen->FindeEbene(kEbene);
    CQZnLayer* layer = ebene ? ebene->ZielLayer(kLayer) : nullptr;
    if (layer && layer->SechsEck(zeichnen->PixelFlag(), zeichnen->GibPalette(), kKennung,
                                 position, radius, rand, fuellung))
        zeichnen->ZaehleAuftrag(ebene);

    // Sent after the hexagon so that the label follows it in the layer; it is sent even when the
    // hexagon failed.
    zeichnen->Text(zeichnen->PixelFlag(), kEbene, kLayer, kKennung, text, Mitte(), position,
                   kTextGroesse, IstHell(fuellung) ? kDunkel : kHell, kKeine);
}

int32_t CQZeigFarbTab::Zeichne() {
    CQSfmlWindow* fenster = Welt ? Welt->GibFenster() : nullptr;
    if (!fenster)
        return 0;
    const int32_t breite = std::max(0, fenster->GibBreite());
    const int32_t hoehe = std::max(0, fenster->GibHoehe());
    // Nine rings on both sides of the centre cell make 19 cells across. For 1920 x 1080 this gives
    // 1080 / 19 = 56 and r = 28; rounding down keeps the rings inside the window.
    const int32_t r = std::min(breite / 19, hoehe / 19) / 2;
    const double d = 2.0 * r;
    if (!Welt->GibZeichnen())
        return r;

    const CQString ohneName;
    const CQPunkt mitte(static_cast<double>(breite / 2), static_cast<double>(hoehe / 2));
    ZeigeZelle(mitte, r, kRand, 0, ohneName);

    // Rings 1 to 8 hold 6 i entries; ring 9 leaves out four cells a side to
    // end at 246.
    int32_t e = 1;
    for (int32_t i = 1; i <= 9; ++i) {
        for (int32_t k = 0; k < 6; ++k) {
            const double a = 1.5 * kPi + k * kPi / 3.0;
            CQPunkt p = Verschoben(mitte, a, i * d);
            for (int32_t j = 0; j < i; ++j) {
                if (i != 9 || j < 3 || j > 6) {
                    ZeigeZelle(p, r, kRand, static_cast<uint8_t>(e), ohneName);
                    ++e;
                }
                // Turning by 120 degrees from the corner's direction leads along the side, and i
                // steps of d reach the next corner. The step is also made for cells left out, or
                // the cells after the gap would close up.
                p = Verschoben(p, a + 2.0 * kPi / 3.0, d);
            }
        }
    }

    // The greys 247 to 255 in columns of 2, 3 and 4 cells.
    const CQPunkt grau(mitte.x + 8.0 * d, mitte.y);
    e = 247;
    for (int32_t c = 1; c <= 3; ++c) {
        // Column c starts half a cell higher than the column before and is one cell longer, so
        // each stays centred on the middle row: for c = 2 the cells lie at -d, 0 and +d.
        const CQPunkt oben = Verschoben(grau, -kPi / 6.0, c * d);
        for (int32_t n = 0; n <= c; ++n) {
            ZeigeZelle(CQPunkt(oben.x, oben.y + n * d), r, kRand, static_cast<uint8_t>(e),
                       ohneName);
            ++e;
        }
    }

    ZeigeSchalen(hoehe, r, kPeriode);
    ZeigeVerlaeufe(breite, hoehe, r, kPeriode);
    return r;
}

void CQZeigFarbTab::ZeigeSchalen(int32_t hoehe, int32_t radius, uint32_t periode) {
    CQSfmlWindow* fenster = Welt ? Welt->GibFenster() : nullptr;
    const CQFarbTab* tab = fenster ? fenster->FarbTab : nullptr;
    if (!tab)
        return;
    const uint32_t frame = fenster->FrameZahl;
    const double l = 2.5 * radius;
    // Rows 0 to 9 are centred on the window's middle: with a height of 1080 and radius 28, l is 70
    // and the rows run from 225 to 855.
    const double y0 = hoehe / 2 - 4.5 * l;

    struct Zelle {
        CQFarbTabSchale* tabelle;
        const char* name;
        double x;
        double y;  // in steps of l below y0
    };
    const Zelle zellen[] = {
        {tab->Schale9, "9", 1.0, 0.0},   {tab->Asteroiden, "A", 2.15, 0.0},
        {tab->Schale8, "8", 1.0, 1.0},   {tab->Schale7, "7", 1.0, 2.0},
        {tab->Schale6, "6", 1.0, 3.0},   {tab->Schale5, "5", 1.0, 4.0},
        {tab->Schale4, "4", 1.0, 5.0},   {tab->Planeten, "P", 2.15, 4.5},
        {tab->Schale3, "3", 1.0, 6.0},   {tab->Schale2, "2", 1.0, 7.0},
        {tab->Schale1, "1", 1.0, 8.0},   {tab->Schale0, "0", 1.0, 9.0},
        {tab->Gravitatoren, "G", 2.15, 9.0},
    };
    for (const Zelle& z : zellen) {
        if (!z.tabelle)
            continue;
        ZeigeZelle(CQPunkt(z.x * l, y0 + z.y * l), radius, kTabRand,
                   ZyklusEintrag(*z.tabelle, frame, periode), z.name);
    }
}

void CQZeigFarbTab::ZeigeVerlaeufe(int32_t breite, int32_t hoehe, int32_t radius,
                                   uint32_t periode) {
    CQSfmlWindow* fenster = Welt ? Welt->GibFenster() : nullptr;
    const CQFarbTab* tab = fenster ? fenster->FarbTab : nullptr;
    if (!tab)
        return;
    const uint32_t frame = fenster->FrameZahl;
    const double x = 2.5 * radius;
    const CQString ohneName;

    struct Reihe {
        CQFarbTabSchale* tabellen[6];
        double x0;
        double y0;
        double schritt;
    };
    // A negative step lets the top right row run inwards from its corner: with width 1920 and
    // radius 28 it goes from 1850 down to 1500. The pointers not given in the last row are null
    // and are skipped below.
    const Reihe reihen[] = {
        {{tab->RotCyan, tab->GelbBlau, tab->GrunMagenta, tab->CyanRot, tab->BlauGelb,
          tab->MagentaGrun},
         x, x, x},
        {{tab->RotGelb, tab->GelbGrun, tab->GrunCyan, tab->CyanBlau, tab->BlauMagenta,
          tab->MagentaRot},
         breite - x, x, -x},
        {{tab->Rot, tab->Gelb, tab->Grun, tab->Cyan, tab->Blau, tab->Magenta}, x, hoehe - x, x},
        {{tab->Weiss}, breite - x, hoehe - x, 0.0},
    };
    for (const Reihe& reihe : reihen) {
        for (int32_t n = 0; n < 6; ++n) {
            CQFarbTabSchale* tabelle = reihe.tabellen[n];
            if (!tabelle)
                continue;
            ZeigeZelle(CQPunkt(reihe.x0 + n * reihe.schritt, reihe.y0), radius, kTabRand,
                       ZyklusEintrag(*tabelle, frame, periode), ohneName);
        }
    }
}
