// Parts of the registry's frame phases around the walks: craft coming back
// from hyperspace, a thrown body giving its thrower back the throw, the
// connection lines, suns drawn without radar, the random cut of particles
// and the switch that draws the field's objects or not.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMark.h"
#include "physics/CQSprung.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/FeldWeltTest.h"

namespace {

using frame::kMitte;
using frame::kSeite;

class Phasen : public AreaFrameFeld {
protected:
    // A craft in hyperspace for the frames, hidden and off.
    CQAreaMbl* Verstaut(int32_t frames) {
        CQAreaMbl* m = Craft(kMitte, kMitte);
        m->SetzeHyperRaumZeit(frames);
        m->SetzAktiv(false);
        m->SetzeSichtbar(false);
        return m;
    }
};

// ---- back from hyperspace ---------------------------------------------------

TEST_F(Phasen, VerstautesFahrzeugOhneSprungTauchtAmAltenOrtAuf) {
    CQAreaMbl* m = Verstaut(2);
    Frame(true);
    EXPECT_EQ(m->GibHyperRaumZeit(), 2) << "a paused game counts hyperspace down";
    Frame(false);
    EXPECT_EQ(m->GibHyperRaumZeit(), 1);
    EXPECT_FALSE(m->IstSichtbar());
    Frame(false);
    EXPECT_EQ(m->GibHyperRaumZeit(), 0);
    EXPECT_TRUE(m->IstSichtbar());
    EXPECT_TRUE(m->IstAktivSchalter());
    EXPECT_EQ(m->GibPosition().X(), kMitte);
}

TEST_F(Phasen, SprungBringtDasFahrzeugAnDieAnkunft) {
    CQAreaMbl* m = Verstaut(1);
    CQSprung* sprung = m->ErzeugeSprung();
    sprung->SetzeZielAktiv(true);
    sprung->ptAnkunft.Setze(1000.0, 2000.0);
    Frame(false);
    EXPECT_EQ(m->GibHyperRaumZeit(), 0);
    EXPECT_FALSE(sprung->IstZielAktiv());
    EXPECT_TRUE(m->IstSichtbar());
    EXPECT_TRUE(m->IstAktivSchalter());
    EXPECT_EQ(m->GibPosition().X(), 1000.0);
    EXPECT_EQ(m->GibPosition().Y(), 2000.0);
}

// A target cancelled during the jump must not keep the craft away for good.
TEST_F(Phasen, AbgebrochenesZielBringtDasFahrzeugTrotzdemZurueck) {
    CQAreaMbl* m = Verstaut(1);
    CQSprung* sprung = m->ErzeugeSprung();
    sprung->ptAnkunft.Setze(1500.0, 2500.0);
    Frame(false);
    EXPECT_EQ(m->GibHyperRaumZeit(), 0);
    EXPECT_TRUE(m->IstSichtbar());
    EXPECT_TRUE(m->IstAktivSchalter());
    EXPECT_EQ(m->GibPosition().X(), 1500.0);
    EXPECT_EQ(m->GibPosition().Y(), 2500.0);
}

// ---- a thrown body leaves -----------------------------------------------------

struct WurfFall {
    const char* name;
    int32_t zaehlerKind;   // the thrown body's throw count
    bool mitEltern;        // it names its thrower
    int32_t zaehlerEltern;
    int32_t danach;        // the thrower's count after the housekeeping
};
class WurfFrei : public Phasen, public ::testing::WithParamInterface<WurfFall> {};

TEST_P(WurfFrei, ElternZaehlerSinkt) {
    const WurfFall& f = GetParam();
    CQAreaGrv* eltern = Koerper(kMitte, kMitte);
    CQAreaGrv* kind = Koerper(kMitte + 500.0, kMitte);
    ASSERT_NE(eltern->GibEigen(), nullptr);
    ASSERT_NE(kind->GibEigen(), nullptr);
    eltern->GibEigen()->SetzeAuswurfZaehler(f.zaehlerEltern);
    kind->GibEigen()->SetzeAuswurfZaehler(f.zaehlerKind);
    if (f.mitEltern) kind->SetzUrsprungId(eltern->GibId());
    const uint32_t kindId = kind->GibId();
    kind->SetzeExodus(true);
    Frame(false);
    EXPECT_EQ(reg->FindeGrv(kindId), nullptr);
    EXPECT_EQ(eltern->GibEigen()->GibAuswurfZaehler(), f.danach);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WurfFrei,
                         ::testing::Values(WurfFall{"Geworfen", 1, true, 1, 0},
                                           WurfFall{"NieUnterNull", 2, true, 0, 0},
                                           WurfFall{"OhneZaehler", 0, true, 1, 1},
                                           WurfFall{"OhneEltern", 1, false, 1, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Phasen, ElternSchonFortZaehltNichts) {
    CQAreaGrv* kind = Koerper(kMitte, kMitte);
    kind->GibEigen()->SetzeAuswurfZaehler(1);
    kind->SetzUrsprungId(4000000000u);  // no body of that id
    kind->SetzeExodus(true);
    Frame(false);
    EXPECT_EQ(reg->GibGrvListe().size(), 0u);
}

// ---- connection lines -----------------------------------------------------------

// Two marked bodies whose where-to traces meet: every connection pass
// raises both danger counts by 10.
TEST_F(Phasen, VerbindungenNurMitMarkierungSpurUndWohin) {
    ASSERT_NE(reg->HolMarks(), nullptr);
    CQAreaGrv* a = Koerper(kMitte, kMitte);
    CQAreaGrv* b = Koerper(kMitte + 100.0, kMitte);
    for (CQAreaGrv* g : {a, b}) {
        ASSERT_NE(g->GibGeoSpur(), nullptr);
        g->GibMark()->bMarkiert = true;
        g->GibMark()->SetzeWohin(true);
        g->GibGeoSpur()->GibWohin()->Leeren();
        g->GibGeoSpur()->GibWohin()->AddKopieEnde(CQPunkt(kMitte, kMitte));
    }
    area->SetzMarkierung(true);
    reg->HolMarks()->SetzeSpur(true);
    reg->Aufraeumen(false, true);
    EXPECT_EQ(a->GibKollisionsGefahr(), 0) << "without where-to";
    reg->HolMarks()->SetzeWohin(true);
    reg->Aufraeumen(false, true);
    EXPECT_EQ(a->GibKollisionsGefahr(), 10);
    EXPECT_EQ(b->GibKollisionsGefahr(), 10);
    reg->Aufraeumen(true, false);
    EXPECT_EQ(a->GibKollisionsGefahr(), 20) << "paused frames draw them too";
    area->SetzMarkierung(false);
    reg->Aufraeumen(false, true);
    EXPECT_EQ(a->GibKollisionsGefahr(), 20);
}

// ---- drawing without radar --------------------------------------------------------

TEST_F(Phasen, SonnenAuchOhneRadarGezeichnet) {
    for (int32_t typus : {CQMobGeo::TypAsteroid, CQMobGeo::TypPlanet, CQMobGeo::TypGravitator,
                          CQMobGeo::TypMegaGravitator}) {
        CQAreaGrv* g = Koerper(kMitte + 200.0 * typus, kMitte, typus);
        g->SetzAktiv(true);
        g->SetzeSichtbar(true);
        g->SetzeImRadar(false);
    }
    reg->Aufraeumen(false, true);
    EXPECT_EQ(reg->GibGezeichnetZahl(), 2);
}

// ---- the random cut -----------------------------------------------------------------

// On a headless window, which brings the world's random ring.
class PhasenFenster : public Phasen {
protected:
    void Baue() override { ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(kSeite, kSeite), true)); }
};

TEST_F(PhasenFenster, ZufallsSchnittBeendetPartikelImNaechstenSchritt) {
    ASSERT_NE(welt->HolZufall(), nullptr);
    welt->HolZufall()->Saeen(4711);
    std::vector<CQAreaKug*> partikel;
    for (int i = 0; i < 40; ++i) {
        auto* k = new CQAreaKug(area.get(), 10000, CQPunkt(100.0 + i * 200.0, 100.0), 0.0, 0.0, 1000);
        k->SetzeLebensdauer(1000);
        partikel.push_back(k);
    }
    auto* endlos = new CQAreaKug(area.get(), 10000, CQPunkt(100.0, 900.0), 0.0, 0.0, -1);
    endlos->SetzeLebensdauer(-1);
    const uint32_t endlosId = endlos->GibId();
    Frame(false);
    // Far behind: no table row holds, so the random cut thins.
    area->MessLast(-20, 40.0, 0u);
    Frame(false);
    int32_t geschnitten = 0;
    for (const CQAreaKug* k : partikel) geschnitten += k->GibLebensdauer() == 0 ? 1 : 0;
    EXPECT_GT(geschnitten, 0);
    EXPECT_LT(geschnitten, 40);
    EXPECT_EQ(endlos->GibLebensdauer(), -1) << "an endless particle is never cut";
    // The cut ones end in the next step and leave with its housekeeping.
    area->MessLast(5, 40.0, 0u);
    Frame(false);
    EXPECT_EQ(reg->GibKugListe().size(), static_cast<size_t>(41 - geschnitten));
    bool endlosDa = false;
    for (const CQAreaKug* k : reg->GibKugListe()) endlosDa = endlosDa || k->GibId() == endlosId;
    EXPECT_TRUE(endlosDa);
}

// ---- the object-drawing switch ---------------------------------------------------

class ObjekteZeichnen : public AreaBildFeld {};

// Off, a sun and a craft send the scene manager nothing (the frame draws
// nothing else), while their drawing still runs: the craft's countdowns go
// on falling. On again, they show as before.
TEST_F(ObjekteZeichnen, AusZeigtNichtsUndDerFrameLaeuftWeiter) {
    CQAreaGrv* sonne = Koerper(kMitte, kMitte, CQMobGeo::TypGravitator, 40.0);
    CQAreaMbl* m = Craft(kMitte + 200.0, kMitte);
    for (CQMobile* k : {static_cast<CQMobile*>(sonne), static_cast<CQMobile*>(m)}) {
        k->SetzAktiv(true);
        k->SetzeSichtbar(true);
        k->SetzeImRadar(true);
    }
    m->SetzeZeit1(10);
    welt->bPause = false;
    const auto frame = [this] {
        z->RuckSetzen();
        reg->Aufraeumen(false, false);
    };
    frame();
    const uint32_t an = z->GibZeichenZahl();
    ASSERT_GT(an, 0u);
    ASSERT_EQ(m->GibZeit1(), 9);

    area->SetzObjekteZeichnen(false);
    frame();
    EXPECT_EQ(z->GibZeichenZahl(), 0u);
    EXPECT_EQ(m->GibZeit1(), 8);
    EXPECT_EQ(reg->GibGezeichnetZahl(), 1) << "drawn, unseen";
    EXPECT_FALSE(z->IstStumm());

    area->SetzObjekteZeichnen(true);
    frame();
    EXPECT_EQ(z->GibZeichenZahl(), an);
}

}  // namespace
