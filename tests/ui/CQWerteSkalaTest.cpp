#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "base/Geometrie.h"
#include "draw/CQZnObjekt.h"
#include "tests/common/FallName.h"
#include "tests/ui/WidgetWelt.h"
#include "ui/CQWerteSkala.h"

namespace {

const CQPunkt kOrt{100.0, 80.0};

class Skala : public WidgetWelt {
protected:
    // The instrument panel's form: side "Li", mode 0, height 67.
    void Zeichne(double wert, double minimum, double maximum, double marke1 = 0.0,
                 double marke2 = 0.0, uint8_t modus = 0, int32_t praezision = 0,
                 const char* label = "Tw") {
        skala->Zeichne(kOrt, 67.0, CQString("Li"), CQString(label), wert, praezision, minimum,
                      maximum, modus, marke1, marke2);
    }
    // Lines as "x1,y1 x2,y2 colour".
    std::vector<std::string> Linien() const {
        std::vector<std::string> l;
        for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtLinie))
            l.push_back(Pkt(*o->Punkt1) + " " + Pkt(*o->Punkt2) + " " + std::to_string(o->Farbe));
        return l;
    }
    std::vector<const CQZnObjekt*> Punkte() const { return VonArt(CQZnObjekt::ArtPixel); }
    bool HatLinie(const std::string& linie) const {
        const std::vector<std::string> l = Linien();
        return std::find(l.begin(), l.end(), linie) != l.end();
    }

    void SetUp() override {
        WidgetWelt::SetUp();
        skala = std::make_unique<CQWerteSkala>(kGrenze, welt.get(), 9, false, kOrt, 0.0, 0.0);
    }
    void TearDown() override {
        skala.reset();
        WidgetWelt::TearDown();
    }

    std::unique_ptr<CQWerteSkala> skala;
};

// "Tw", mode 0, height 67: label block 15, axis 42 long at x + 20 from
// y + 20 down to y + 62; the marker lines 24 and 32 long.
TEST_F(Skala, InstrumentenForm) {
    Zeichne(50.0, 0.0, 100.0, 30.0, 70.0);
    EXPECT_DOUBLE_EQ(skala->SkalaHoehe, 67.0);
    EXPECT_DOUBLE_EQ(skala->Laenge, 42.0);
    EXPECT_DOUBLE_EQ(skala->SkalaBreite, 40.0);
    EXPECT_EQ(Pkt(skala->Oben), "120,100");
    EXPECT_EQ(Pkt(skala->Unten), "120,142");
    EXPECT_TRUE(HatLinie("120,100 120,142 177"));
    EXPECT_TRUE(HatLinie("117,100 117,142 251"));
    EXPECT_TRUE(HatLinie("123,100 123,142 251"));
    EXPECT_TRUE(HatLinie("100,95 140,95 248"));  // under the label
    // 30 of 100 lies 12.6 above the bottom end.
    EXPECT_TRUE(HatLinie("108,129 132,129 185"));
    EXPECT_TRUE(HatLinie("104,113 136,113 169"));
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Tw", "50"}));
}

// Mode 1 puts the range texts at the axis ends; their width sets the column.
TEST_F(Skala, BereichsTexteImModus1) {
    Zeichne(50.0, 0.0, 100.0, 0.0, 0.0, 1, 1);
    EXPECT_DOUBLE_EQ(skala->SkalaBreite, 48.0);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"Tw", "100.0", "0.0", "50"}));
    EXPECT_DOUBLE_EQ(skala->Unten.Y() - skala->Oben.Y(), skala->Laenge);
    EXPECT_DOUBLE_EQ(skala->Oben.X(), 124.0);
    // A negative precision counts as 0.
    NeuesBild();
    CQWerteSkala neu(kGrenze, welt.get(), 9, false, kOrt, 0.0, 0.0);
    neu.Zeichne(kOrt, 67.0, CQString("Re"), CQString(), 50.0, -4, 0.0, 100.0, 1, 0.0, 0.0);
    EXPECT_EQ(Texte(), (std::vector<std::string>{"100", "0", "50"}));
}

// A value above the upper limit shows no dot, number or readout; one below
// the lower limit shows the exact value beside the dot, away from the axis.
TEST_F(Skala, GrenzenDesWertes) {
    Zeichne(80.0, 0.0, 100.0, 0.0, 70.0);
    EXPECT_TRUE(Punkte().empty());
    EXPECT_EQ(Texte(), std::vector<std::string>{"Tw"});
    NeuesBild();
    Zeichne(20.0, 0.0, 100.0, 30.0, 70.0, 0, 1);
    ASSERT_EQ(Punkte().size(), 1u);
    const CQPunkt p = *Punkte()[0]->Punkt1;
    const std::vector<const CQZnObjekt*> texte = VonArt(CQZnObjekt::ArtText);
    ASSERT_EQ(texte.size(), 3u);
    EXPECT_EQ(Zeile(*texte[2]), TextZeile("20.0", "LO", p.X() + 15.0, p.Y() - 4.5, 9, 255));
    EXPECT_EQ(texte[2]->FuellFarbe, 11);
}

struct WertFall {
    double minimum, maximum, wert;
    uint8_t farbe;
    double abstand;  // of the number from the dot
};
class SkalaWert : public Skala, public ::testing::WithParamInterface<WertFall> {};

// The dot's colour and the number's side switch at half the span above 0,
// not at the middle of the range.
TEST_P(SkalaWert, PunktFarbeUndZahlOrt) {
    const WertFall& f = GetParam();
    Zeichne(f.wert, f.minimum, f.maximum, f.minimum, f.maximum);
    ASSERT_EQ(Punkte().size(), 1u);
    const CQZnObjekt& punkt = *Punkte()[0];
    EXPECT_EQ(punkt.SymbolArt, 11);
    EXPECT_EQ(punkt.Farbe, f.farbe);
    const double h = 42.0 / (f.maximum - f.minimum) * (f.wert - f.minimum);
    EXPECT_DOUBLE_EQ(punkt.Punkt1->Y(), 142.0 - h);
    const std::vector<const CQZnObjekt*> texte = VonArt(CQZnObjekt::ArtText);
    ASSERT_EQ(texte.size(), 2u);
    EXPECT_EQ(texte[1]->Art, CQZnObjekt::ArtPixelText);
    EXPECT_EQ(texte[1]->FuellFarbe, 248);
    char zahl[16];
    std::snprintf(zahl, sizeof zahl, "%.0f", f.wert);
    EXPECT_EQ(Zeile(*texte[1]), TextZeile(zahl, "MM", 120.0, 142.0 - h + f.abstand, 9, 255));
}
INSTANTIATE_TEST_SUITE_P(
    Haelfte, SkalaWert,
    ::testing::Values(WertFall{0, 100, 49, 217, -12}, WertFall{0, 100, 50, 222, -12},
                      WertFall{0, 100, 51, 222, 9}, WertFall{20, 100, 39, 217, -12},
                      WertFall{20, 100, 40, 222, -12}, WertFall{20, 100, 41, 222, 9}),
    [](const ::testing::TestParamInfo<WertFall>& i) {
        return FallName("Von", i.param.minimum, "Wert", i.param.wert);
    });

// A marker value outside the range puts its line beyond the axis end.
TEST_F(Skala, MarkeUnterDemMinimum) {
    Zeichne(50.0, 0.0, 100.0, -10.0, 0.0);
    EXPECT_TRUE(HatLinie("108,146 132,146 185"));
}

struct TeilungsFall {
    double wert;
    int32_t teilung;
};
class SkalaTeilung : public Skala, public ::testing::WithParamInterface<TeilungsFall> {};

// The ticks: M + 1 of them, even ones 12 long in the rail colour, odd ones
// 18 long in the axis colour.
TEST_P(SkalaTeilung, TeilungenUndStriche) {
    const TeilungsFall& f = GetParam();
    EXPECT_EQ(CQWerteSkala::Teilung(f.wert), f.teilung);
    Zeichne(f.wert, 0.0, 100.0);
    int gerade = 0;
    int ungerade = 0;
    for (const CQZnObjekt* o : VonArt(CQZnObjekt::ArtLinie)) {
        const double laenge = o->Punkt2->X() - o->Punkt1->X();
        if (o->Punkt1->Y() != o->Punkt2->Y()) continue;
        if (laenge == 12.0 && o->Farbe == 251) ++gerade;
        if (laenge == 18.0 && o->Farbe == 177) ++ungerade;
    }
    EXPECT_EQ(gerade, f.teilung / 2 + 1);
    EXPECT_EQ(ungerade, f.teilung / 2);
}
INSTANTIATE_TEST_SUITE_P(
    Werte, SkalaTeilung,
    ::testing::Values(TeilungsFall{0.5, 2}, TeilungsFall{1, 2}, TeilungsFall{2, 2},
                      TeilungsFall{3, 4}, TeilungsFall{4.9, 4}, TeilungsFall{5, 6},
                      TeilungsFall{8, 8}, TeilungsFall{9, 10}, TeilungsFall{50, 10},
                      TeilungsFall{-3, 2}),
    [](const ::testing::TestParamInfo<TeilungsFall>& i) { return FallName("Wert", i.param.wert); });

// Without a span (or with one that is not a number) frame, label, axis and
// texts are drawn, but no ticks, marker lines or dot.
TEST_F(Skala, OhneSpanneKeinPunktUndKeineStriche) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double faelle[][3] = {{50, 50, 50}, {10, 100, 0}, {50, 0, nan}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f[0]);
        NeuesBild();
        CQWerteSkala s(kGrenze, welt.get(), 9, false, kOrt, 0.0, 0.0);
        s.Zeichne(kOrt, 67.0, CQString("Li"), CQString("Tw"), f[0], 0, f[1], f[2], 1, 0.0, 0.0);
        EXPECT_TRUE(Punkte().empty());
        EXPECT_EQ(VonArt(CQZnObjekt::ArtRechtEck).size(), 1u);
        // Label line, four column lines, three axis lines.
        EXPECT_EQ(Linien().size(), 8u);
    }
    // A value or markers that are not numbers: no dot, no marker lines.
    NeuesBild();
    Zeichne(nan, 0.0, 100.0, nan, nan);
    EXPECT_TRUE(Punkte().empty());
    EXPECT_EQ(Linien().size(), 1u + 3u + 3u);  // label, axis, ticks
}

}  // namespace
