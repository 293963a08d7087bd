// The area's frame step and the registry's phases it runs: what a paused
// frame does and leaves alone, the first frames after a reset, delayed
// bodies, removal of gone objects, the target-circle switches, particle
// thinning, and a long headless run of a small level.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "area/CQaKmmnds.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobGravImp.h"
#include "tests/area/AreaFrameFeld.h"
#include "tests/common/FeldWeltTest.h"

namespace {

using frame::kMitte;
using frame::kSeite;

using S = CQTamerixAreaObj::Schalter;

class AreaFrame : public AreaFrameFeld {};

}  // namespace

// ---- paused frames ----------------------------------------------------------

TEST_F(AreaFrame, RuhigerFrameZaehltNichtUndBewegtNichts) {
    CQAreaGrv* a = Koerper(kMitte, kMitte);
    Koerper(kMitte + 300.0, kMitte);
    a->SetzeRichtung(0.0);
    a->SetzeGeschwindigkeit(2.0);
    a->GibMark()->bMarkierungAktiv = true;  // the view follows it

    ASSERT_TRUE(Frame(false));
    EXPECT_EQ(area->GibFrameZahl(), 1u);
    EXPECT_EQ(reg->HolZentrum(), a);
    EXPECT_EQ(reg->GibPaarZahl(), 0);  // the first frame meets nothing

    const CQPunkt ort = a->GibPosition();
    a->SetzeZaehlerFrame(5);
    reg->SetzSchalter(S::SchKollision, true);
    reg->HolKmmnds()->AddStartTreibWerk(0, 0, CQString());
    ASSERT_EQ(reg->HolKmmnds()->GibAnzahl(), 1);

    ASSERT_TRUE(Frame(true));
    EXPECT_EQ(area->GibFrameZahl(), 1u);
    EXPECT_TRUE(reg->GibSchalter(S::SchKollision)) << "the pre-step ran unasked";
    EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0) << "a due command did not run while paused";
    EXPECT_EQ(reg->GibPaarZahl(), 0) << "collisions while paused";
    EXPECT_EQ(a->GibZaehlerFrame(), 5) << "craft systems while paused";
    EXPECT_DOUBLE_EQ(a->GibPosition().X(), ort.X());
    EXPECT_DOUBLE_EQ(a->GibPosition().Y(), ort.Y());
    // The view stands on the centre object, not one step ahead of it.
    EXPECT_NEAR(area->GibMitte().X(), ort.X(), 1e-9);
    EXPECT_NEAR(area->GibMitte().Y(), ort.Y(), 1e-9);

    // Asked for, the pre-step runs once while paused.
    area->SetzVorSchrittFaellig(true);
    Frame(true);
    EXPECT_FALSE(reg->GibSchalter(S::SchKollision));
    EXPECT_FALSE(area->IstVorSchrittFaellig());
    EXPECT_EQ(area->GibFrameZahl(), 1u);

    // Running again: counted, the pair met, the systems reset, the view one
    // step ahead of where the body stood.
    Frame(false);
    EXPECT_EQ(area->GibFrameZahl(), 2u);
    EXPECT_EQ(reg->GibPaarZahl(), 1);
    EXPECT_EQ(a->GibZaehlerFrame(), 0);
    EXPECT_GT(a->GibPosition().X(), ort.X());
    EXPECT_NEAR(area->GibMitte().X(), a->GibPosition().X(), 1e-6);
}

TEST_F(AreaFrame, RuhigerFrameLaesstSpurenUndPartikelStehen) {
    // A marked asteroid with a trace of three points leaves the trace behind.
    reg->HolMarks()->SetzeSpur(true);
    CQAreaGrv* g = Koerper(kMitte, kMitte);
    ASSERT_NE(g->GibGeoSpur(), nullptr);
    CQTxGeoSpr* spur = g->GibGeoSpur();
    g->GibMark()->bMarkiert = true;
    g->GibMark()->SetzeSpur(true);
    for (int i = 0; i < 3; ++i) {
        g->SetzePosition(CQPunkt(kMitte + 10.0 * i, kMitte));
        spur->AddSpurPunkt(false, 1.0, 0.0, 0.0, 0u);
    }
    g->LoeseSpur(false);
    reg->AddLoseSpur(spur);
    ASSERT_EQ(spur->GibWoher()->GibAnzahl(), 3);

    CQAreaKug* k = Partikel(kMitte, kMitte + 500.0, 1000);
    area->MessLast(1, 40.0, 0u);
    k->SetzeAlter(13u * 40u + 1u);  // due for thinning now

    area->SetzFrameZahl(25);
    for (int i = 0; i < 3; ++i) Frame(true);
    EXPECT_EQ(spur->GibWoher()->GibAnzahl(), 3) << "a paused game loses trace points";
    EXPECT_EQ(k->GibLebensdauer(), 1000) << "a paused game thins particles";

    // The next multiple of 25 while running takes one point.
    area->SetzFrameZahl(49);
    Frame(false);
    ASSERT_EQ(reg->GibLoseSpuren().size(), 1u);
    EXPECT_EQ(spur->GibWoher()->GibAnzahl(), 2);
}

// ---- reset ------------------------------------------------------------------

TEST_F(AreaFrame, NachRuecksetzZeitErstDerZweiteFrameKollidiert) {
    area->SetzFrameZahl(1000);
    area->RuecksetzZeit();
    EXPECT_EQ(area->GibFrameZahl(), 0u);
    Koerper(kMitte, kMitte);
    Koerper(kMitte + 100.0, kMitte);

    Frame(false);
    EXPECT_EQ(area->GibFrameZahl(), 1u);
    EXPECT_EQ(reg->GibPaarZahl(), 0);
    Frame(false);
    EXPECT_EQ(area->GibFrameZahl(), 2u);
    EXPECT_EQ(reg->GibPaarZahl(), 1);
}

TEST_F(AreaFrame, OhneLaufOderOhneAktivWenigerSchritte) {
    CQAreaGrv* g = Koerper(kMitte, kMitte);
    g->SetzeExodus(true);
    area->SetzAktiv(false);
    Frame(false);
    // Not active: no housekeeping, so the gone body stays listed.
    EXPECT_EQ(reg->GibGrvListe().size(), 1u);
    area->SetzAktiv(true);
    Frame(false);
    EXPECT_TRUE(reg->GibGrvListe().empty());

    area->SetzLaeuft(false);
    const uint32_t vorher = area->GibFrameZahl();
    EXPECT_FALSE(Frame(false));
    EXPECT_EQ(area->GibFrameZahl(), vorher);
}

// ---- phases -----------------------------------------------------------------

TEST_F(AreaFrame, VerzoegerterKoerperWartetBisZuSeinerId) {
    CQAreaGrv* g = Koerper(kMitte, kMitte);
    Koerper(kMitte + 100.0, kMitte);
    g->SetzeRichtung(0.0);
    g->SetzeGeschwindigkeit(1.0);
    g->SetzeSchrittZahl(g->GibId() - 2u);
    g->SetzAktiv(false);
    const double x0 = g->GibPosition().X();

    Frame(false);
    Frame(false);
    EXPECT_EQ(g->GibSchrittZahl(), g->GibId());
    EXPECT_FALSE(g->IstAktivSchalter());
    EXPECT_DOUBLE_EQ(g->GibPosition().X(), x0);

    Frame(false);
    EXPECT_TRUE(g->IstAktivSchalter());
    EXPECT_GT(g->GibPosition().X(), x0);
}

TEST_F(AreaFrame, KoerperUnterZaehler256TrifftNiemanden) {
    CQAreaGrv* g = Koerper(kMitte, kMitte);
    Koerper(kMitte + 100.0, kMitte);
    g->SetzeSchrittZahl(100);
    for (int i = 0; i < 5; ++i) {
        Frame(false);
        EXPECT_EQ(reg->GibPaarZahl(), 0) << "frame " << i;
    }
}

// A craft the collision phase hits stays in the area: its own step hands
// the hit to its damage model, and the housekeeping keeps it.
TEST_F(AreaFrame, GetroffenesFahrzeugBleibtImFeld) {
    CQAreaMbl* m = Craft(kMitte, kMitte);
    CQAreaGrv* g = Koerper(kMitte - 30.0, kMitte, CQMobGeo::TypAsteroid, 20.0, 1e9);
    Frame(false);
    reg->Vorlauf();
    reg->Kollisionen();
    // What a body-craft pair that destroys the craft's side does.
    m->SetzeZerstoert(true);
    reg->ErgebnisGrvMbl(g, m, PaarErgebnis::ZweiterZerstoert);
    EXPECT_TRUE(m->IstWrack());
    EXPECT_TRUE(m->IstAktiv());
    reg->Bewegung(false);
    EXPECT_FALSE(m->IstWrack()) << "the craft's step did not take the hit";
    reg->Subsysteme();
    reg->Aufraeumen(false, true);
    ASSERT_EQ(std::count(reg->GibMblListe().begin(), reg->GibMblListe().end(), m), 1);
    EXPECT_FALSE(m->IstZerstoert());
    EXPECT_FALSE(m->IstExodus());
    EXPECT_EQ(reg->GibMobiKlammerZahl(), 1);
}

TEST_F(AreaFrame, WegesFahrzeugMitFremderIdGehtUndDasLebendeBleibt) {
    CQAreaMbl* lebend = Craft(kMitte, kMitte);
    area->RuecksetzIds();
    CQAreaMbl* weg = Craft(kMitte + 500.0, kMitte);
    ASSERT_EQ(weg->GibId(), lebend->GibId());
    ASSERT_EQ(reg->FindeMbl(lebend->GibId()), lebend);
    weg->SetzeExodus(true);

    Frame(false);
    ASSERT_EQ(reg->GibMblListe().size(), 1u);
    EXPECT_EQ(reg->GibMblListe().front(), lebend);
    EXPECT_EQ(reg->FindeMbl(lebend->GibId()), lebend);
    EXPECT_EQ(reg->GibMobiKlammerZahl(), 1);
}

struct ZielKreisFall {
    const char* name;
    int32_t kreise;    // 0 or 1
    bool an;
    bool erreicht;
    const char* kreisName;
    bool s13, s14, s15;
};
class ZielKreisSchalter : public AreaFrame, public ::testing::WithParamInterface<ZielKreisFall> {};

TEST_P(ZielKreisSchalter, NachDemAufraeumen) {
    const ZielKreisFall& f = GetParam();
    if (f.kreise > 0) {
        CQAreaMbl* z = Craft(kMitte, kMitte);
        z->SetzeTypus(CQMobGeo::TypZielKreis);
        z->SetzAktiv(f.an);
        z->SetzeErreicht(f.erreicht);
        z->SetzeName(CQString(f.kreisName));
    }
    Frame(false);
    EXPECT_EQ(reg->GibZkrsZahl(), f.kreise);
    EXPECT_EQ(reg->GibSchalter(S::SchKeinZielKreisAn), f.s13);
    EXPECT_EQ(reg->GibSchalter(S::SchAlleZielKreise), f.s14);
    EXPECT_EQ(reg->GibSchalter(S::SchAlleBenanntenZielKreise), f.s15);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZielKreisSchalter,
    ::testing::Values(ZielKreisFall{"OhneKreise", 0, false, false, "", false, false, false},
                      ZielKreisFall{"OffenUndAn", 1, true, false, "__A__", false, false, false},
                      ZielKreisFall{"OffenUnbenannt", 1, false, false, "A", true, false, true},
                      ZielKreisFall{"ErreichtUndAus", 1, false, true, "__A__", true, true, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(AreaFrame, PartikelVerlierenJedenDreizehntenSchrittEinViertel) {
    // 1200 projectiles and a slack of 1 ms: the lightest thinning.
    CQAreaKug* k = Partikel(kMitte, kMitte, 100000);
    for (int i = 1; i < 1200; ++i) Partikel(100.0 + (i % 40) * 200.0, 100.0 + (i / 40) * 200.0, -1);
    k->SetzeAlter(13u * 1000u);
    Frame(false);  // counts the projectiles for the next frame
    area->MessLast(1, 40.0, 0u);
    ASSERT_EQ(reg->GibKuglZahl(), 1200);

    int32_t viertel = 0;
    for (int i = 0; i < 26; ++i) {
        const int32_t vorher = k->GibLebensdauer();
        Frame(false);
        // Now and then a quarter of the lifetime.
        const int32_t rest = vorher;
        if (k->GibLebensdauer() == rest - rest / 4) {
            ++viertel;
            EXPECT_EQ(k->GibAlter() % 13u, 1u);
        } else {
            EXPECT_EQ(k->GibLebensdauer(), rest);
        }
    }
    EXPECT_EQ(viertel, 2);
}

// Which every-k-th rule the projectile count of the last housekeeping and
// the frame slack choose: a particle loses a quarter of its life exactly
// when its second step counter modulo k is 1.
struct DuennFall {
    const char* name;
    int32_t kugeln;
    int32_t schlupf;  // ms
    uint32_t k;       // 0: no thinning
};
class PartikelDuennung : public AreaFrame, public ::testing::WithParamInterface<DuennFall> {};

TEST_P(PartikelDuennung, JederKteSchritt) {
    const DuennFall& f = GetParam();
    CQAreaKug* k = Partikel(kMitte, kMitte, 100000);
    for (int32_t i = 1; i < f.kugeln; ++i)
        Partikel(100.0 + (i % 48) * 200.0, 100.0 + (i / 48) * 200.0, -1);
    Frame(false);
    ASSERT_EQ(reg->GibKuglZahl(), f.kugeln);
    area->MessLast(f.schlupf, 40.0, 0u);
    // After the step the counter is 14, 8 or 4: 1 modulo only one of 13, 7, 3.
    for (uint32_t nach : {14u, 8u, 4u}) {
        k->SetzeAlter(nach - 1u);
        const int32_t rest = k->GibLebensdauer();
        Frame(false);
        ASSERT_EQ(k->GibAlter(), nach);
        const bool faellig = f.k != 0 && nach % f.k == 1u;
        EXPECT_EQ(k->GibLebensdauer(), faellig ? rest - rest / 4 : rest) << "counter " << nach;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, PartikelDuennung,
    ::testing::Values(DuennFall{"Wenige_Knapp", 1200, 1, 13}, DuennFall{"Wenige_MinusFuenf", 1200, -5, 7},
                      DuennFall{"Wenige_MinusNeun", 1200, -9, 3}, DuennFall{"Zweitausend", 2000, 1, 7},
                      DuennFall{"GenugZeit", 1200, 2, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(AreaFrame, ObjektAufnahmeZaehlerBeginntJedeBewegungBeiNull) {
    Koerper(kMitte, kMitte);
    reg->ErzeugeKugel(CQPunkt(kMitte, kMitte + 200.0), 0.0, 1.0, 1.0, 100, 1, 0, 0.0, 0.0, 0.0, 0.0);
    Frame(false);
    EXPECT_EQ(reg->GibKuglKlammerZahl(), 0);
}

TEST_F(AreaFrame, VorlaufFindetMarkenWiederDieLetzteGewinnt) {
    CQAreaGrv* a1 = Koerper(kMitte, kMitte);
    CQAreaGrv* a2 = Koerper(kMitte + 200.0, kMitte);
    CQAreaGrv* p = Koerper(kMitte, kMitte + 200.0, CQMobGeo::TypPlanet);
    CQAreaMbl* m = Craft(kMitte - 200.0, kMitte);
    a1->GibMark()->bAusgewaehlt = true;
    a2->GibMark()->bAusgewaehlt = true;
    p->GibMark()->bMarkierungAktiv = true;
    m->GibMark()->bMarkierungAktiv = true;
    a2->GibMark()->bMarkiert = true;
    reg->SetzSchalter(S::SchTrefferErster, true);
    reg->SetzSchalter(S::SchExodusGrav, true);

    reg->Vorlauf();
    EXPECT_EQ(reg->HolEAstr(), a2);
    EXPECT_EQ(reg->HolEPlan(), nullptr);
    EXPECT_EQ(reg->HolZentrum(), m) << "craft come after bodies";
    EXPECT_TRUE(reg->HolMarks()->IstAusgewaehlt());
    EXPECT_TRUE(reg->HolMarks()->IstMarkierungAktiv());
    EXPECT_EQ(reg->GibMarkZahl(), 1);
    EXPECT_FALSE(reg->GibSchalter(S::SchTrefferErster));
    EXPECT_FALSE(reg->GibSchalter(S::SchExodusGrav));
    // Unmarked shown bodies and craft: not all are marked.
    EXPECT_FALSE(reg->GibSchalter(S::SchAlleGrvMarkiert));
    EXPECT_FALSE(reg->GibSchalter(S::SchAlleMblMarkiert));

    // With the marks gone the next pre-step forgets them.
    a1->GibMark()->bAusgewaehlt = a2->GibMark()->bAusgewaehlt = false;
    m->GibMark()->bMarkierungAktiv = p->GibMark()->bMarkierungAktiv = false;
    reg->Vorlauf();
    EXPECT_EQ(reg->HolEAstr(), nullptr);
    EXPECT_EQ(reg->HolZentrum(), nullptr);
    EXPECT_FALSE(reg->HolMarks()->IstMarkierungAktiv());
}

TEST_F(AreaFrame, NachbarDurchgangBewegtNichtsUndGibtFalsch) {
    CQAreaGrv* g = Koerper(kMitte, kMitte);
    CQAreaMbl* m = Craft(kMitte + 50.0, kMitte);
    Craft(kMitte + 80.0, kMitte);
    g->SetzeRichtung(0.0);
    g->SetzeGeschwindigkeit(3.0);
    EXPECT_FALSE(area->Wechselwirkung());
    EXPECT_DOUBLE_EQ(g->GibPosition().X(), kMitte);
    EXPECT_DOUBLE_EQ(m->GibPosition().X(), kMitte + 50.0);
    CQTamerixArea ohneTeile;
    EXPECT_FALSE(ohneTeile.Wechselwirkung());
}

// ---- a small level, headless --------------------------------------------------

// On a headless window, whose scene manager keeps what the frames draw.
class AreaFrameFenster : public AreaFrame {
protected:
    void Baue() override { ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(kSeite, kSeite), true)); }
    // Kept pixels of the trace overlay.
    int32_t Funken() const {
        int32_t n = 0;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                if (layer->EbenenNr == 200 && layer->Nr == 109)
                    for (const CQZnObjekt* o : layer->Objekte) n += o->Art == CQZnObjekt::ArtPixel ? 1 : 0;
        return n;
    }
};

TEST_F(AreaFrameFenster, MassenVerlustFunkelt) {
    area->SetzZeitStatistik(true);  // the statistics keep the start mass
    CQAreaGrv* g = Koerper(kMitte, kMitte);
    Koerper(kMitte + 300.0, kMitte);
    Frame(false);
    Frame(false);
    EXPECT_EQ(Funken(), 0) << "no mass lost yet";
    ASSERT_GT(reg->GibStartMasse(), 0.0);
    EXPECT_GE(reg->GibLoopG(), 0.0);

    g->SetzeExodus(true);
    Frame(false);  // the housekeeping takes the mass off
    ASSERT_LT(reg->GibAreaMasse(), reg->GibStartMasse());
    welt->ZeichnenRuecksetzen();
    int32_t funken = 0;
    for (int i = 0; i < 20; ++i) {
        Frame(false);
        funken += Funken();
        welt->ZeichnenRuecksetzen();
    }
    // Half the mass left: a sparkle in about half the frames, two pixels each.
    EXPECT_GT(funken, 0);
    EXPECT_EQ(funken % 2, 0);
    EXPECT_LE(funken, 40);
}

// ---- a small level, headless --------------------------------------------------

class AreaFrameLauf : public AreaFrameFenster {
protected:
    void SetUp() override {
        AreaFrameFenster::SetUp();
        ASSERT_NE(welt->HolSpielFelder(), nullptr);
        // The world's field pass steps the area like any field of its list.
        welt->HolSpielFelder()->push_back(area.get());
    }
    void TearDown() override {
        auto* felder = welt->HolSpielFelder();
        felder->erase(std::remove(felder->begin(), felder->end(), area.get()), felder->end());
        AreaFrameFenster::TearDown();
    }
};

TEST_F(AreaFrameLauf, TausendFramesMitPlanetAsteroidenUndFahrzeugen) {
    area->SetzMaterie(true);
    Koerper(kMitte, kMitte, CQMobGeo::TypPlanet, 64.0, 5e7);
    // Asteroids on both sides; two of them start in contact.
    std::vector<CQAreaGrv*> asteroiden;
    for (int i = 0; i < 6; ++i) {
        CQAreaGrv* a = Koerper(kMitte - 900.0 + i * 300.0, kMitte - 600.0, CQMobGeo::TypAsteroid, 10.0, 1e4);
        a->SetzeRichtung(0.5 * 3.14159265);
        a->SetzeGeschwindigkeit(0.5);
        asteroiden.push_back(a);
    }
    Koerper(kMitte + 400.0, kMitte + 400.0, CQMobGeo::TypAsteroid, 10.0, 1e4);
    Koerper(kMitte + 415.0, kMitte + 400.0, CQMobGeo::TypAsteroid, 10.0, 1e4);
    CQAreaMbl* spieler = Craft(kMitte + 2000.0, kMitte, 1);
    spieler->SetzeAreaMobil(true);
    CQAreaMbl* feind = Craft(kMitte - 2000.0, kMitte, 2);
    // One asteroid leaves the game in the middle of the run.
    CQAreaGrv* fort = asteroiden.back();
    const uint32_t fortId = fort->GibId();

    // Objects may break up or go during the run: they are found by id.
    const uint32_t ersterId = asteroiden.front()->GibId();
    const uint32_t spielerId = spieler->GibId();
    const uint32_t feindId = feind->GibId();
    const CQPunkt start = asteroiden.front()->GibPosition();
    bool kontakt = false;
    int32_t gezeichnet = 0;
    for (int f = 0; f < 1000; ++f) {
        if (f == 500) fort->SetzeExodus(true);
        welt->ZeichnenRuecksetzen();
        welt->SpielFelderSchritt(false);
        gezeichnet = std::max(gezeichnet, reg->GibGezeichnetZahl());
        kontakt = kontakt || reg->GibKontaktZahl() > 0;
    }
    EXPECT_EQ(area->GibFrameZahl(), 1000u);
    EXPECT_TRUE(kontakt) << "no pair ever touched";
    EXPECT_EQ(reg->FindeGrv(fortId), nullptr);
    EXPECT_TRUE(std::none_of(reg->GibGrvListe().begin(), reg->GibGrvListe().end(),
                             [fortId](const CQAreaGrv* g) { return g->GibId() == fortId; }));
    // The planet pulled the first asteroid toward where it stood.
    const CQAreaGrv* erster = reg->FindeGrv(ersterId);
    ASSERT_NE(erster, nullptr);
    const CQPunkt jetzt = erster->GibPosition();
    EXPECT_LT(std::hypot(jetzt.X() - kMitte, jetzt.Y() - kMitte), std::hypot(start.X() - kMitte, start.Y() - kMitte) - 100.0);

    // The counts of the last housekeeping match the lists.
    int32_t astr = 0, plan = 0;
    for (const CQAreaGrv* g : reg->GibGrvListe()) {
        if (g->GibTypus() == CQMobGeo::TypAsteroid) ++astr;
        if (g->GibTypus() == CQMobGeo::TypPlanet) ++plan;
    }
    EXPECT_EQ(reg->GibAstrZahl(), astr);
    EXPECT_EQ(reg->GibPlanZahl(), plan);
    EXPECT_EQ(reg->GibGrvZahl(), static_cast<int32_t>(reg->GibGrvListe().size()));
    EXPECT_EQ(reg->GibMobiKlammerZahl(), static_cast<int32_t>(reg->GibMblListe().size()));
    EXPECT_EQ(reg->GibKuglZahl(), static_cast<int32_t>(reg->GibKugListe().size()));
    EXPECT_EQ(reg->GibObjektZahl(), static_cast<int32_t>(reg->GibGrvListe().size() + reg->GibMblListe().size() +
                                                          reg->GibKugListe().size() + reg->GibBojListe().size()));
    EXPECT_GT(reg->GibAreaMasse(), 0.0);
    EXPECT_GT(gezeichnet, 0);
    EXPECT_NE(reg->FindeMbl(spielerId), nullptr);
    EXPECT_NE(reg->FindeMbl(feindId), nullptr);
}
