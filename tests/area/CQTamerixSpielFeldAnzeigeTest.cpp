#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQUbsFenster.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FallName.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// A level's area on a headless 800 x 600 window in kept mode, with the
// play-time display on.
class SpielZeit : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, P(4000, 3000), true));
        z = welt->GibZeichnen();
        ASSERT_NE(z, nullptr);
        area->SetzZeigeSpielZeit(true);
        welt->bSpielGestartet = true;
        z->RuckSetzen();
    }
    std::vector<ZeichenAuftrag> Zeilen() const { return TextAuftraege(*z, 900, 107); }
    CQZeichnen* z = nullptr;
};

struct RestFall {
    uint32_t g;
    int farbe;  // 0: no remaining-time line
};
class RestFarbe : public SpielZeit, public ::testing::WithParamInterface<RestFall> {};

}  // namespace

// L = 22500: above L/2 left 255, above L/8 253, above L/128 251, else 249;
// at L the remaining time is 0 and its line is gone.
TEST_P(RestFarbe, NachDemRest) {
    welt->lSpielZeit = 22500;
    welt->lSpielZeit2 = -1;
    welt->lSpielFrames = GetParam().g;
    area->SpielZeitSchritt(z);
    EXPECT_EQ(welt->lSpielZeit2, GetParam().g < 22500 ? static_cast<int32_t>(22500 - GetParam().g) : 0);
    const auto zeilen = Zeilen();
    if (GetParam().farbe == 0) {
        EXPECT_EQ(zeilen.size(), 2u);
        return;
    }
    ASSERT_EQ(zeilen.size(), 3u);
    EXPECT_EQ(zeilen[0].objekt->Farbe, GetParam().farbe);
}

INSTANTIATE_TEST_SUITE_P(
    Grenzen, RestFarbe,
    ::testing::Values(RestFall{0, 255}, RestFall{11249, 255}, RestFall{11250, 253},
                      RestFall{19687, 253}, RestFall{19688, 251}, RestFall{22000, 251},
                      RestFall{22325, 249}, RestFall{22499, 249}, RestFall{22500, 0},
                      RestFall{4000000000u, 0}),
    [](const auto& i) { return FallName(i.param.g); });

TEST_F(SpielZeit, FrameZeileMitTagStundeMinuteSekunde) {
    // One day, an hour, a minute and a second of frames.
    const uint32_t f = 25u * (86400u + 3600u + 60u + 1u);
    area->SetzFrameZahl(f);
    welt->lSpielFrames = f;
    area->SpielZeitSchritt(z);
    const auto zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0].Text(), "2251525#  0  0  0  0  1  1  1  1  ");
    EXPECT_EQ(zeilen[0].objekt->Farbe, 1);
    EXPECT_EQ(zeilen[1].Text(), "       J  M  T  S  m  s  ");
    EXPECT_EQ(zeilen[1].objekt->Farbe, 185);

    // The field's frames differ from the game's: both are shown.
    z->RuckSetzen();
    area->SetzFrameZahl(1500);
    welt->lSpielFrames = 4294967295u;
    area->SpielZeitSchritt(z);
    EXPECT_EQ(Zeilen()[0].Text(), "(4294967295)::1500#  0  0  0  0  0  0  1  0  ");
}

TEST_F(SpielZeit, KopfMitSpielerNameVorDemSpiel) {
    welt->bSpielGestartet = false;
    welt->sSpielerName = "Ida";
    area->SpielZeitSchritt(z);
    const auto zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1].Text(), "(Ida): T  S  m  s  ");
}

TEST_F(SpielZeit, AnzeigeNurWennSieLaeuft) {
    welt->lSpielZeit = 100;
    welt->lSpielFrames = 40;
    struct {
        bool zeigen, laeuft, ohneTexte;
    } faelle[] = {{false, true, false}, {true, false, false}, {true, true, true}};
    for (const auto& f : faelle) {
        z->RuckSetzen();
        area->SetzZeigeSpielZeit(f.zeigen);
        area->SetzLaeuft(f.laeuft);
        welt->bOhneTexte = f.ohneTexte;
        welt->lSpielZeit2 = 0;
        area->SpielZeitSchritt(z);
        // The count runs all the same.
        EXPECT_EQ(welt->lSpielZeit2, 60);
        EXPECT_TRUE(Zeilen().empty());
    }
    // Without a limit the remaining time is not touched.
    welt->lSpielZeit = 0;
    welt->lSpielZeit2 = 7;
    area->SpielZeitSchritt(nullptr);
    EXPECT_EQ(welt->lSpielZeit2, 7);
}

// --- frame-time bar ---

TEST_F(SpielZeit, LastBalkenMitMittelUndMinimum) {
    // Slack 1 ms of 100: load 0.1 in each of 25 frames.
    for (uint32_t frame = 1; frame <= 25; ++frame) area->MessLast(1, 100.0, frame);
    ASSERT_NEAR(area->GibLastMittel(), 0.1, 1e-12);
    area->SetzLastMinimum(0.1);
    area->ZeichneLastBalken(z);
    const auto rechtecke = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 100);
    ASSERT_EQ(rechtecke.size(), 2u);
    const CQZnObjekt& rahmen = *rechtecke[0].objekt;
    EXPECT_EQ(rahmen.Farbe, 169);
    EXPECT_EQ(rahmen.FuellFarbe, 251);
    EXPECT_DOUBLE_EQ(rahmen.Punkt1->Y(), 600.0 / 2.0 - 59.0 + 16.0);
    const CQZnObjekt& balken = *rechtecke[1].objekt;
    EXPECT_NEAR(balken.Punkt2->Y() - balken.Punkt1->Y(), 10.0, 1e-9);
    EXPECT_EQ(balken.FuellFarbe, 209);
    const auto marke = ArtAuftraege(*z, CQZnObjekt::ArtLinie, 100);
    ASSERT_EQ(marke.size(), 1u);
    EXPECT_NEAR(marke[0].objekt->Punkt1->Y() - balken.Punkt1->Y(), 10.0, 1e-9);

    // A frame later than 2 ms swaps the frame's colours; the bar is at
    // least a pixel high.
    z->RuckSetzen();
    for (uint32_t frame = 26; frame <= 50; ++frame) area->MessLast(-3, 100.0, frame);
    area->ZeichneLastBalken(z);
    const auto spaet = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 100);
    ASSERT_EQ(spaet.size(), 2u);
    EXPECT_EQ(spaet[0].objekt->Farbe, 251);
    EXPECT_EQ(spaet[0].objekt->FuellFarbe, 169);
    EXPECT_NEAR(spaet[1].objekt->Punkt2->Y() - spaet[1].objekt->Punkt1->Y(), 1.0, 1e-9);
    area->ZeichneLastBalken(nullptr);
}

struct LastFall {
    int32_t schlupf;
    int farbe;
};
class LastFarbe : public SpielZeit, public ::testing::WithParamInterface<LastFall> {};

TEST_P(LastFarbe, NachDemMittel) {
    for (uint32_t frame = 1; frame <= 25; ++frame) area->MessLast(GetParam().schlupf, 100.0, frame);
    area->ZeichneLastBalken(z);
    const auto rechtecke = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 100);
    ASSERT_EQ(rechtecke.size(), 2u);
    EXPECT_EQ(rechtecke[1].objekt->FuellFarbe, GetParam().farbe);
}

// Loads sqrt(s / 100): 0.1, 0.22, 0.45, 0.55, 1.
INSTANTIATE_TEST_SUITE_P(Mittel, LastFarbe,
                         ::testing::Values(LastFall{1, 209}, LastFall{5, 177}, LastFall{20, 177},
                                           LastFall{30, 185}, LastFall{100, 185}),
                         [](const auto& i) { return FallName(i.param.schlupf); });

// --- view moves ---

namespace {

// A world without window: a field of 1600 x 1200 on a screen of the same
// size, at zoom 2.
class SichtZuege : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        area = NeueArea(2.0, P(1600, 1200), kUrsprung, P(1600, 1200));
        ASSERT_DOUBLE_EQ(area->GibMassstab(), 2.0);
    }
    void ErwarteSicht(double massstab, double mx, double my) const {
        EXPECT_DOUBLE_EQ(area->GibMassstab(), massstab);
        EXPECT_DOUBLE_EQ(area->GibMitte().X(), mx);
        EXPECT_DOUBLE_EQ(area->GibMitte().Y(), my);
    }
};

}  // namespace

TEST_F(SichtZuege, GanzesFeldMitZoom1) {
    area->SetzMitte(P(300, 200), false);
    // No registry of its own and no current field: nothing moves.
    area->ZeigeGanzesFeld(nullptr);
    ErwarteSicht(2.0, 400.0, 300.0);
    area->ZeigeGanzesFeld(area->HolAreaObj());
    ErwarteSicht(1.0, 800.0, 600.0);
    EXPECT_DOUBLE_EQ(area->GibSichtGroesse().X(), 1600.0);
}

TEST_F(SichtZuege, FeldGroesseUndAlleObjekte) {
    area->SetzFeldGroesse(0.0, 600.0, 400.0, 300.0);
    ErwarteSicht(2.0, 800.0, 600.0);
    area->SetzFeldGroesse(400.0, -1.0, 400.0, 300.0);
    ErwarteSicht(2.0, 800.0, 600.0);
    area->SetzFeldGroesse(400.0, 300.0, 600.0, 500.0);
    ErwarteSicht(4.0, 600.0, 500.0);

    // Radar off and no mass: no centre of mass, the view stays.
    ASSERT_FALSE(area->IstRadarAn());
    ASSERT_DOUBLE_EQ(area->HolAreaObj()->GibAreaMasse(), 0.0);
    area->ZeigeAlleObjekte(area->HolAreaObj(), false);
    area->ZeigeAlleObjekte(area->HolAreaObj(), true);
    ErwarteSicht(4.0, 600.0, 500.0);
    // Radar on: the empty box around 0/0 with the margin, inside the field.
    area->SetzRadar(true);
    area->ZeigeAlleObjekte(area->HolAreaObj(), false);
    EXPECT_LT(area->GibMassstab(), 4.0);
    EXPECT_GE(area->GibSichtEcke().X(), 0.0);
    EXPECT_GE(area->GibSichtEcke().Y(), 0.0);
}

TEST_F(SichtZuege, ZentriereAufKoerper) {
    auto feld = NeueArea(1.0, P(100000, 100000), kUrsprung, P(1600, 1200));
    auto* g = new CQAreaGrv(feld.get(), CQString("ASTEROID.FELS"), 10.0, 1.0);
    g->SetzePosition(P(40000, 30000));
    // Without a body nothing moves; a body at rest is centred exactly, also
    // looking ahead.
    EXPECT_TRUE(feld->ZentriereAufObjekt(nullptr, 2.0, true));
    EXPECT_DOUBLE_EQ(feld->GibMassstab(), 1.0);
    EXPECT_TRUE(feld->ZentriereAufObjekt(g, 2.0, true));
    EXPECT_DOUBLE_EQ(feld->GibMassstab(), 2.0);
    EXPECT_DOUBLE_EQ(feld->GibMitte().X(), 40000.0);
    EXPECT_DOUBLE_EQ(feld->GibMitte().Y(), 30000.0);
    EXPECT_DOUBLE_EQ(feld->GibSichtEcke().X(), 40000.0 - 400.0);

    // Faster than 0.1 c straight down: s x c ahead; slower: 0.6 of it.
    g->SetzeRichtung(kPi / 2.0);
    g->SetzeGeschwindigkeit(40.0);
    feld->ZentriereAufObjekt(g, 0.0, true);
    EXPECT_DOUBLE_EQ(feld->GibMassstab(), 2.0);
    EXPECT_DOUBLE_EQ(feld->GibMitte().X(), 40000.0);
    EXPECT_DOUBLE_EQ(feld->GibMitte().Y(), 30000.0 + 40.0 * 300.0);
    g->SetzeRichtung(kPi);
    g->SetzeGeschwindigkeit(10.0);
    feld->ZentriereAufObjekt(g, 0.0, true);
    EXPECT_DOUBLE_EQ(feld->GibMitte().X(), 40000.0 - 0.6 * 10.0 * 300.0);
    EXPECT_DOUBLE_EQ(feld->GibMitte().Y(), 30000.0);
    feld->ZentriereAufObjekt(g, 0.0, false);
    EXPECT_DOUBLE_EQ(feld->GibMitte().X(), 40000.0);
}

// --- field border ---

using FeldRand = SpielZeit;

TEST_F(FeldRand, FeldRechteckUndBildRahmen) {
    area->ZeichneFeldRand(z, 10, 0, false, false, true);
    const auto rechtecke = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 10);
    ASSERT_EQ(rechtecke.size(), 2u);
    // The field of 4000 x 3000 around the view centre (2000, 1500), and the
    // same one pixel smaller.
    EXPECT_DOUBLE_EQ(rechtecke[0].objekt->Punkt1->X(), -1600.0);
    EXPECT_DOUBLE_EQ(rechtecke[0].objekt->Punkt2->Y(), 1800.0);
    EXPECT_DOUBLE_EQ(rechtecke[1].objekt->Punkt1->X(), -1599.0);
    EXPECT_DOUBLE_EQ(rechtecke[1].objekt->Punkt2->Y(), 1799.0);
    EXPECT_EQ(rechtecke[0].objekt->Farbe, 39);
    const auto linien = ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10);
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_EQ(linien[0].objekt->Farbe, 249);
    EXPECT_DOUBLE_EQ(linien[1].objekt->Punkt2->X(), 799.0);
    EXPECT_DOUBLE_EQ(linien[1].objekt->Punkt2->Y(), 599.0);

    z->RuckSetzen();
    area->ZeichneFeldRand(z, 10, 0, true, false, true);
    EXPECT_EQ(ArtAuftraege(*z, CQZnObjekt::ArtLinie, 10)[0].objekt->Farbe, 227);
    area->ZeichneFeldRand(nullptr, 10, 0, true, false, true);
}

struct RandFall {
    const char* name;
    int code;
    bool fokus;
    bool hervorheben;
    int farbe;
};
class RandFarbe : public SpielZeit, public ::testing::WithParamInterface<RandFall> {};

// As an overview window's border without fill: the background by colour
// code, grey without focus, dim without highlight.
TEST_P(RandFarbe, NachCodeUndFokus) {
    const RandFall& f = GetParam();
    welt->GibFenster()->Fokus = f.fokus;
    area->ZeichneFeldRand(z, 900, f.code, f.hervorheben, true, false);
    const auto rechtecke = ArtAuftraege(*z, CQZnObjekt::ArtRechtEck, 900);
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(rechtecke[0].objekt->Farbe, f.farbe);
    EXPECT_EQ(rechtecke[0].objekt->FuellFarbe, f.farbe);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, RandFarbe,
    ::testing::Values(RandFall{"Code0", 0, true, true, 201}, RandFall{"Code5", 5, true, true, 45},
                      RandFall{"Code7", 7, true, true, 251}, RandFall{"Unbekannt", 8, true, true, 177},
                      RandFall{"Negativ", -1, true, true, 177},
                      RandFall{"OhneFokus", 2, false, true, 253},
                      RandFall{"OhneHervorheben", 2, true, false, 251}),
    [](const auto& i) { return std::string(i.param.name); });

// --- zoom at the mouse ---

TEST_F(FeldRand, ZoomAufMaus) {
    CQMausImSpiel* maus = welt->HolBefehle() ? welt->HolBefehle()->GibMaus() : nullptr;
    ASSERT_NE(maus, nullptr);
    maus->WeltPunkt.Setze(1000.0, 900.0);
    // 0 only centres.
    EXPECT_TRUE(area->ZoomeAufMaus(0.0));
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 1.0);
    EXPECT_DOUBLE_EQ(area->GibMitte().X(), 1000.0);
    EXPECT_DOUBLE_EQ(area->GibMitte().Y(), 900.0);
    area->ZoomeAufMaus(1.5);
    EXPECT_DOUBLE_EQ(area->GibMassstab(), 1.5);

    // Over the overview window of the world's current area: the window's
    // point under the mouse becomes that area's view centre too.
    auto* aktuell = dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld());
    ASSERT_NE(aktuell, nullptr);
    CQUbsFenster* ubs = aktuell->HolUbsFenster();
    ASSERT_NE(ubs, nullptr);
    maus->UeberFenster = true;
    maus->BildPunkt.Setze(ubs->GibBildUrsprung().X() + ubs->GibBildGroesse().X() / 4.0,
                          ubs->GibBildUrsprung().Y() + ubs->GibBildGroesse().Y() / 4.0);
    const CQPunkt ziel = ubs->BildZuFeldKopie(maus->BildPunkt);
    aktuell->SetzMassstab(4.0);
    ubs->ZoomeAufMaus(0.0);
    EXPECT_DOUBLE_EQ(aktuell->GibMitte().X(), ziel.X());
    EXPECT_DOUBLE_EQ(aktuell->GibMitte().Y(), ziel.Y());
}
