// The craft's travel diagram: sized to the game window, its series filled
// only while the game runs and bounded by the point count, its labels below
// the window, and made by the player's info text on detail 128.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQReiseDiag.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/craft/AnzeigeWelt.h"
#include "ui/CQRahmen.h"

namespace {

class ReiseMbl : public AnzeigeMbl {
public:
    using AnzeigeMbl::AnzeigeMbl;
    using AnzeigeMbl::dWegSumme;
};

class ReiseDiagramm : public AnzeigeWelt {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueAnzeigeWelt(1366, 768);
    }
    ReiseMbl* Neu(const char* typ = "FLIEGER") {
        ReiseMbl* m = NeuesMbl<ReiseMbl>(typ, 10.0);
        m->SetzeAreaMobil(true);
        return m;
    }
    // One frame of the diagram, the scene cleared before.
    void Fuelle(CQReiseDiag& d, ReiseMbl* m) {
        welt->GibZeichnen()->RuckSetzen();
        d.FuelleDiagramm(m);
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> texte;
        for (const ZeichenAuftrag& a : TextAuftraege(*welt->GibZeichnen(), CQRahmen::Ebene)) texte.push_back(a.Text());
        return texte;
    }
    // The curve's dots in the series colour, newest first.
    std::vector<const CQZnObjekt*> Kurve(uint8_t farbe) const {
        std::vector<const CQZnObjekt*> punkte;
        for (const ZeichenAuftrag& a : ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtPixel, CQRahmen::Ebene))
            if (a.objekt->SymbolArt == 1 && a.objekt->Farbe == farbe) punkte.push_back(a.objekt);
        return punkte;
    }
    // The window's outer width: its widest rectangle.
    double FensterBreite() const {
        double breite = 0.0;
        for (const ZeichenAuftrag& a : ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, CQRahmen::Ebene))
            if (a.objekt->Punkt1 && a.objekt->Punkt2)
                breite = std::max(breite, std::fabs(a.objekt->Punkt2->X() - a.objekt->Punkt1->X()));
        return breite;
    }
};

// 1366 pixels: 1360 columns, 3 pixels from the left, 60 from the top; a
// quarter of the height for the plot.
TEST_F(ReiseDiagramm, FensterBreiteAufAchtGerundetUndMittig) {
    ReiseMbl* m = Neu();
    CQReiseDiag d(m);
    EXPECT_EQ(d.GibMobil(), m);
    EXPECT_EQ(d.lMaxWerte, 1360);
    EXPECT_DOUBLE_EQ(d.ptFenster.X(), 3.0);
    EXPECT_DOUBLE_EQ(d.ptFenster.Y(), 60.0);
    EXPECT_DOUBLE_EQ(d.dFensterBreite, 1366.0);
    EXPECT_DOUBLE_EQ(d.dFensterHoehe, 192.0);
    EXPECT_EQ(d.lRasterSchritt, 8);
    EXPECT_EQ(d.sTitel.GibText(), "ReiseDiagramm");
    EXPECT_EQ(d.sZusatz.GibText(), "^L");
    Fuelle(d, m);
    EXPECT_DOUBLE_EQ(FensterBreite(), 1365.0);

    CQReiseDiag ohne(nullptr);
    EXPECT_EQ(ohne.GibMobil(), nullptr);
    EXPECT_EQ(ohne.lMaxWerte, 0);
    EXPECT_DOUBLE_EQ(ohne.dFensterBreite, 600.0);
    EXPECT_TRUE(ohne.sTitel.GibText().empty());
}

// Halted: the lists are made but stay empty, every label shows 0 in its
// empty form, and no curve is drawn.
TEST_F(ReiseDiagramm, AngehaltenLeereListenUndNullLabels) {
    ReiseMbl* m = Neu();
    m->dWegSumme = 50.0;
    m->SetzeGeschwindigkeitXY(2.0, 0.0);
    welt->bPause = true;
    welt->lEinzelSchritte = 0;
    CQReiseDiag d(m);
    Fuelle(d, m);
    for (int32_t r = 0; r < CQReiseDiag::kReihen; ++r) {
        const CQVerlauf* reihe = d.GibReihe(static_cast<CQReiseDiag::Reihe>(r));
        ASSERT_NE(reihe, nullptr) << r;
        EXPECT_EQ(reihe->GibAnzahl(), 0u) << r;
    }
    EXPECT_EQ(Texte(), (std::vector<std::string>{"ReiseDiagramm", "Weg  = 0.000000000", "Vg   = 0.00",
                                                 "A    = 0.0000", "Schub= 0", "Masse= 0", "RelMa= 0"}));
    EXPECT_DOUBLE_EQ(d.dMaxVg, 0.0);
    for (uint8_t farbe : {193, 169, 177, 209, 185, 255}) EXPECT_TRUE(Kurve(farbe).empty()) << int(farbe);
}

// Running: the newest path value at four fifths of the plot, half of c
// shows 50 % after the speed, c itself on the top edge.
TEST_F(ReiseDiagramm, WegBeiVierFuenftelnUndTempoInProzentVonC) {
    ReiseMbl* m = Neu();
    const double c = area->GibC();
    ASSERT_GT(c, 0.0);
    CQReiseDiag d(m);
    m->dWegSumme = 80.0;
    m->SetzeGeschwindigkeitXY(0.5 * c, 0.0);
    Fuelle(d, m);
    const std::vector<std::string> texte = Texte();
    ASSERT_EQ(texte.size(), 7u);
    EXPECT_EQ(texte[1], "Weg  = 80.0");
    CQString vg;
    vg.Format("Vg   = %0.3f  (50 %%)", 0.5 * c);
    EXPECT_EQ(texte[2], vg.GibText());
    const std::vector<const CQZnObjekt*> weg = Kurve(193);
    ASSERT_EQ(weg.size(), 1u);
    const std::vector<const CQZnObjekt*> tempo = Kurve(169);
    ASSERT_EQ(tempo.size(), 1u);
    // The body's bottom edge: the path dot stands 4/5 of the plot above it.
    const double unten = weg[0]->Punkt1->Y() + 0.8 * d.dFensterHoehe;
    EXPECT_NEAR(tempo[0]->Punkt1->Y(), unten - 0.5 * d.dFensterHoehe, 1e-9);

    // The craft keeps just below c.
    m->SetzeGeschwindigkeitXY(c, 0.0);
    Fuelle(d, m);
    const std::vector<const CQZnObjekt*> oben = Kurve(169);
    ASSERT_FALSE(oben.empty());
    EXPECT_NEAR(oben[0]->Punkt1->Y(), unten - d.dFensterHoehe, 1e-6);
    EXPECT_NEAR(d.dMaxVg, c, 1e-6);
}

// N + 1 running frames leave N values, the oldest dropped; the largest
// values keep the highest ever seen.
TEST_F(ReiseDiagramm, NPlusEinsFrameBehaltenNWerte) {
    BaueAnzeigeWelt(100, 80);
    ReiseMbl* m = Neu();
    CQReiseDiag d(m);
    ASSERT_EQ(d.lMaxWerte, 96);
    for (int32_t i = 1; i <= 97; ++i) {
        m->SetzeGeschwindigkeitXY(i == 10 ? 5.0 : 0.01 * i, 0.0);
        d.FuelleDiagramm(m);
    }
    welt->GibZeichnen()->RuckSetzen();
    for (int32_t r = 0; r < CQReiseDiag::kReihen; ++r)
        EXPECT_EQ(d.GibReihe(static_cast<CQReiseDiag::Reihe>(r))->GibAnzahl(), 96u) << r;
    const CQVerlauf& vg = *d.GibReihe(CQReiseDiag::Vg);
    EXPECT_NEAR(vg.Wert(0), 0.02, 1e-12);
    EXPECT_NEAR(vg.Letzter(), 0.97, 1e-12);
    EXPECT_DOUBLE_EQ(d.dMaxVg, 5.0);
}

// A craft without an engine has no thrust series: five label rows, the
// mass rows moved up by one.
TEST_F(ReiseDiagramm, OhneTreibWerkKeineSchubReihe) {
    ReiseMbl* m = Neu("LEER");
    ASSERT_EQ(m->GibTreibWerk(), nullptr);
    CQReiseDiag d(m);
    Fuelle(d, m);
    EXPECT_EQ(d.GibReihe(CQReiseDiag::Schub), nullptr);
    const std::vector<std::string> texte = Texte();
    ASSERT_EQ(texte.size(), 6u);
    EXPECT_EQ(texte[4].rfind("Masse= ", 0), 0u) << texte[4];
}

// A record read from a file keeps its point count, within bounds.
TEST(ReiseDiagGrenze, PunktZahlAusDemRecordBegrenzt) {
    CQReiseDiag d;
    const std::pair<int32_t, std::size_t> faelle[] = {
        {-5, 1}, {0, 1}, {1360, 1360}, {CQReiseDiag::kMaxWerte + 1, CQReiseDiag::kMaxWerte}, {INT32_MAX, CQReiseDiag::kMaxWerte}};
    for (const auto& [werte, grenze] : faelle) {
        d.lMaxWerte = werte;
        EXPECT_EQ(d.GibGrenze(), grenze) << werte;
    }
}

// Detail 128 of the player's craft makes its diagram once and fills it
// every frame.
TEST_F(ReiseDiagramm, Detail128MachtDasDiagrammEinmal) {
    ReiseMbl* m = Neu();
    m->ErzeugeMark();
    EXPECT_EQ(m->GibReiseDiag(), nullptr);
    m->InfoText(true, false, false, false, false, true, false, false);
    CQReiseDiag* d = m->GibReiseDiag();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GibMobil(), m);
    m->InfoText(true, false, false, false, false, true, false, false);
    EXPECT_EQ(m->GibReiseDiag(), d);
    EXPECT_EQ(d->GibReihe(CQReiseDiag::Masse)->GibAnzahl(), 2u);
}

}  // namespace
