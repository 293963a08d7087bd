// Counters and sizes from a damaged quick-save: whatever 32-bit value the
// record holds, the game loads it, runs its frames and draws them without an
// integer overflow (the sanitizer build stops at the first one). At the
// limits the counts stay at the limit.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQString.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tests/area/AreaFrameFeld.h"

namespace {

using frame::kMitte;

// The megagrav flash count a fuzzed quick-save held.
constexpr int32_t kBlitzZaehler = 693871422;

// A kept-mode window over a running level area; its helpers are open to the
// table's cases.
class GespeicherteZaehler : public AreaBildFeld {
public:
    using AreaFrameFeld::Craft;
    using AreaFrameFeld::Frame;
    using AreaFrameFeld::Koerper;
    using AreaFrameFeld::Partikel;

    // Drawing requests of the body with the id, of the art, in the scene.
    int32_t Auftraege(uint32_t id, int32_t art) const {
        int32_t n = 0;
        for (const CQZnObjekt* o : FeldWeltTest::Auftraege())
            if (o->Kennung == static_cast<int32_t>(id) && o->Art == art) ++n;
        return n;
    }
};

// A planet generator whose field is on and whose flash count is the fuzzed
// one, saved by the world and loaded back: it flashes and counts down.
TEST_F(GespeicherteZaehler, BlitzZaehlerDesGeneratorsAusDemSpielStand) {
    CQAreaMbl* gen = Craft(kMitte, kMitte);
    gen->SetzeTypus(CQMobGeo::TypPlanetGenerator);
    gen->SetzeRadius(52.0);
    gen->BerechneGammaFaktor(0.0);
    gen->SetzeFeld(true);
    gen->SetzeZeit1(kBlitzZaehler);
    // Counted into the registry's lists as its housekeeping counts.
    reg->Aufraeumen(true, false);
    std::filesystem::create_directory("Save");
    // The area becomes the world's only field.
    welt->SetzSpielFeld(nullptr);
    welt->SetzSpielFeld(area.release());
    ASSERT_TRUE(welt->SichereSpielStand(CQString("Zaehler")));
    ASSERT_TRUE(welt->LadeSpielStand(CQString("Zaehler")));

    auto* feld = dynamic_cast<CQTamerixArea*>(welt->pSpielFeld);
    ASSERT_NE(feld, nullptr);
    CQAreaMbl* geladen = nullptr;
    for (CQAreaMbl* m : feld->HolAreaObj()->GibMblListe())
        if (m->GibTypus() == CQMobGeo::TypPlanetGenerator) geladen = m;
    ASSERT_NE(geladen, nullptr);
    ASSERT_EQ(geladen->GibZeit1(), kBlitzZaehler);
    ASSERT_TRUE(geladen->IstFeldAktiv());

    welt->SetzPause(false);
    constexpr int32_t kFrames = 40;
    int32_t linien = 0;
    for (int32_t i = 0; i < kFrames; ++i) {
        welt->GibZeichnen()->RuckSetzen();
        feld->FrameSchritt(false);
        linien += Auftraege(geladen->GibId(), CQZnObjekt::ArtLinie);
    }
    // The flashes came, about every second frame.
    EXPECT_GT(linien, 0);
    EXPECT_EQ(geladen->GibZeit1(), kBlitzZaehler - kFrames);
}

// ---- the other stored counts, at the limits of their range --------------

struct UeberlaufFall {
    const char* name;
    // Sets a stored count to a limit, runs the code that counts on with it
    // and checks the result.
    void (*lauf)(GespeicherteZaehler& t);
};

class GrenzZaehler : public GespeicherteZaehler, public ::testing::WithParamInterface<UeberlaufFall> {};

TEST_P(GrenzZaehler, OhneUeberlauf) { GetParam().lauf(*this); }

INSTANTIATE_TEST_SUITE_P(
    Faelle, GrenzZaehler,
    ::testing::Values(
        // A collision report adds 4 frames.
        UeberlaufFall{"KollisionsZaehler",
                      [](GespeicherteZaehler& t) {
                          CQAreaMbl* m = t.Craft(kMitte, kMitte);
                          m->SetzeKollisionZahl(INT32_MAX - 1);
                          m->SetzeKollision(true);
                          EXPECT_EQ(m->GibKollision(), INT32_MAX);
                      }},
        // The trace drawing adds each near pass.
        UeberlaufFall{"KollisionsGefahr",
                      [](GespeicherteZaehler& t) {
                          CQAreaMbl* m = t.Craft(kMitte, kMitte);
                          m->ErhoeheKollisionsGefahr(INT32_MAX - 3);
                          m->ErhoeheKollisionsGefahr(10);
                          EXPECT_EQ(m->GibKollisionsGefahr(), INT32_MAX);
                      }},
        UeberlaufFall{"TrefferDesFahrzeugs",
                      [](GespeicherteZaehler& t) {
                          CQAreaMbl* m = t.Craft(kMitte, kMitte);
                          m->ErhoeheTrefferZahl(INT32_MAX);
                          m->ErhoeheTrefferZahl(2);
                          EXPECT_EQ(m->GibTrefferZahl(), INT32_MAX);
                      }},
        UeberlaufFall{"TrefferDesKoerpers",
                      [](GespeicherteZaehler& t) {
                          CQAreaGrv* g = t.Koerper(kMitte, kMitte);
                          g->ZaehleTreffer(INT32_MAX);
                          g->ZaehleTreffer(2);
                          EXPECT_EQ(g->GibTrefferZahl(), INT32_MAX);
                      }},
        // A touching neighbour is held one frame more per touch.
        UeberlaufFall{"NachbarHalten",
                      [](GespeicherteZaehler&) {
                          CQNaheObjekte nahe;
                          NaheEintrag e;
                          e.lId = 7;
                          e.lHalten = INT32_MAX;
                          nahe.HolEintraege().push_back(e);
                          nahe.Eintragen(CQNaheObjekte::ArtAsteroid, 7, 0.0, 10.0, true);
                          ASSERT_EQ(nahe.GibEintraege().size(), 1u);
                          EXPECT_EQ(nahe.GibEintraege().front().lHalten, INT32_MAX);
                      }},
        // A particle at the top age leaves at its step.
        UeberlaufFall{"TeilchenAlter",
                      [](GespeicherteZaehler& t) {
                          CQAreaKug* k = t.Partikel(kMitte, kMitte, 100);
                          k->SetzeKugelAlter(INT32_MAX);
                          k->Schritt(false);
                          EXPECT_EQ(k->GibKugelAlter(), INT32_MAX);
                          EXPECT_TRUE(k->IstExodus());
                      }},
        // Places minus stock, stock plus the load.
        UeberlaufFall{"RaketenPlaetze",
                      [](GespeicherteZaehler& t) {
                          CQAreaMbl* m = t.Craft(kMitte, kMitte);
                          m->SetzeRaketenPlaetze(INT32_MAX);
                          m->SetzeRaketen(-1);
                          EXPECT_EQ(m->LadeRaketen(1), INT32_MAX - 1);
                          EXPECT_EQ(m->GibRaketen(), 0);
                          m->SetzeRaketen(INT32_MAX);
                          EXPECT_EQ(m->LadeRaketen(1), 0);
                          EXPECT_EQ(m->GibRaketen(), INT32_MAX);
                      }},
        UeberlaufFall{"SondenPlaetze",
                      [](GespeicherteZaehler& t) {
                          CQAreaMbl* m = t.Craft(kMitte, kMitte);
                          m->SetzeSondenPlaetze(INT32_MIN);
                          m->SetzeSonden(1);
                          EXPECT_EQ(m->LadeSonden(INT32_MAX), 0);
                          EXPECT_EQ(m->GibSonden(), INT32_MAX);
                      }},
        // A ready unit fires its salvo times the count asked for.
        UeberlaufFall{"SalvenGroesse",
                      [](GespeicherteZaehler& t) {
                          CQAreaMbl* m = t.Craft(kMitte, kMitte);
                          auto* bucht = new CQAreaMblWaffen(m, 20.0, 5.0, 1.0, nullptr, CQString("BUCHT"), nullptr);
                          m->SetzeWaffen(bucht);
                          bucht->AddWaffe(0.0, 20, 2, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
                          CQWaffeKK* w = bucht->GibWaffenListe().back();
                          w->bEnergieBereit = 1;
                          w->bGeladen = 1;
                          w->lSalve = INT32_MAX / 2 + 1;
                          bucht->Feuer(2, 3);
                          EXPECT_EQ(w->lAusstehend, INT32_MAX);
                      }},
        // A craft stowed for the lowest count comes back at the next frame.
        UeberlaufFall{"HyperRaumZeit",
                      [](GespeicherteZaehler& t) {
                          CQAreaMbl* m = t.Craft(kMitte, kMitte);
                          m->SetzeHyperRaumZeit(INT32_MIN);
                          m->SetzAktiv(false);
                          m->SetzeSichtbar(false);
                          t.Frame(false);
                          EXPECT_EQ(m->GibHyperRaumZeit(), 0);
                          EXPECT_TRUE(m->IstSichtbar());
                      }},
        // A thrown body that leaves gives its thrower the throw back.
        UeberlaufFall{"AuswurfZaehler",
                      [](GespeicherteZaehler& t) {
                          CQAreaGrv* eltern = t.Koerper(kMitte, kMitte);
                          CQAreaGrv* kind = t.Koerper(kMitte + 500.0, kMitte);
                          ASSERT_NE(eltern->GibEigen(), nullptr);
                          ASSERT_NE(kind->GibEigen(), nullptr);
                          eltern->GibEigen()->SetzeAuswurfZaehler(INT32_MIN);
                          kind->GibEigen()->SetzeAuswurfZaehler(1);
                          kind->SetzUrsprungId(eltern->GibId());
                          kind->SetzeExodus(true);
                          t.Frame(false);
                          EXPECT_EQ(eltern->GibEigen()->GibAuswurfZaehler(), 0);
                      }},
        // The keys that lengthen and shorten the trace and the look-ahead.
        UeberlaufFall{"SpurLaengeUndVorschau",
                      [](GespeicherteZaehler&) {
                          CQMark mark;
                          mark.lWoherPunkte = INT32_MAX;
                          mark.ErhoeheWoherPunkte();
                          EXPECT_EQ(mark.lWoherPunkte, 10000);
                          mark.lWoherPunkte = INT32_MIN;
                          mark.VerringereWoherPunkte();
                          EXPECT_GT(mark.lWoherPunkte, 0);
                          mark.lZeitWert = INT32_MAX;
                          mark.ErhoeheZeitWert();
                          EXPECT_EQ(mark.lZeitWert, 500);
                          mark.lZeitWert = INT32_MIN;
                          mark.VerringereZeitWert();
                          EXPECT_GT(mark.lZeitWert, 0);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
