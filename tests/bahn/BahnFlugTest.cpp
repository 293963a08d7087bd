// The level game's craft as they fly under its edition: the engine start
// that ramps the throttle by temperature and plant kind, the start effect
// behind the player's craft, the craft's step without the tractor range
// test, the tractor that unmarks what it couples, plain target circles as a
// ring, and the computer craft's approach that still gets thrust.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQPkListe.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "editions/bahn/CQEditionBahn.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tests/common/FallName.h"
#include "tests/craft/EigenFeld.h"
#include "tests/craft/MblTeilWelt.h"
#include "tests/craft/WerftFeld.h"

namespace {

// ------------------------------------------------------------ engine start

// A craft with a plant of the kind and a full engine of two nozzles, under
// the level game's edition.
class BahnStart : public MblTeilWelt {
protected:
    void SetUp() override {
        MblTeilWelt::SetUp();
        SetzeEdition(&bahn);
    }
    CQAreaMblTreibWerk* Werke(int32_t art) {
        mbl->SetzeKraftWerk(new CQAreaMblKraftWerk(mbl.get(), art, 12.0, 4.0, 2.0, 50.0, false, 100.0,
                                                   Zellen({5.0, 5.0, 5.0, 5.0}), CQString("KW"), nullptr, 2.0, 0.0,
                                                   4.0, Zellen({2.0, 2.0}), CQString("AKKU"), nullptr, 100.0));
        auto* werk = new CQAreaMblTreibWerk(mbl.get(), CQAreaMblTreibWerk::kTypNormal, 4.0, 6.0, 3.0,
                                            Zellen({2.0, 2.0}), CQString("TW"), nullptr, 2.0, 40.0,
                                            Zellen({4.0, 4.0}), CQString("TWTANK"), nullptr, false, false, 100.0);
        mbl->SetzeTreibWerk(werk);
        return werk;
    }
    // Engine frames until the throttle stands at its target; -1 after 1000.
    static int32_t FramesBisZiel(CQAreaMblTreibWerk& werk) {
        for (int32_t n = 0; n <= 1000; ++n) {
            if (werk.GibGas() >= werk.GibGasZiel()) return n;
            werk.Schritt();
        }
        return -1;
    }
    const CQEditionBahn bahn;
};

struct RampenFall {
    const char* name;
    int32_t promille;
    double temperatur;
    int32_t art;         // plant kind
    double gas;          // throttle at once
    double schritt;      // share of the target per frame
    int32_t frames;      // to the target
};

class BahnRampe : public BahnStart, public ::testing::WithParamInterface<RampenFall> {};

TEST_P(BahnRampe, GasZielSchrittUndFrames) {
    const RampenFall& f = GetParam();
    CQAreaMblTreibWerk* werk = Werke(f.art);
    werk->SetzeTemperatur(f.temperatur);
    werk->Starte(f.promille);
    ASSERT_TRUE(werk->IstAn());
    const double ziel = f.promille / 1000.0;
    EXPECT_DOUBLE_EQ(werk->GibGasZiel(), ziel);
    EXPECT_DOUBLE_EQ(werk->GibGasSchritt(), f.schritt * ziel);
    EXPECT_DOUBLE_EQ(werk->GibGas(), f.gas);
    EXPECT_EQ(werk->GibStartZahl(), 75);
    EXPECT_EQ(werk->GibStatusHalt(), 200);
    EXPECT_EQ(FramesBisZiel(*werk), f.frames);
    EXPECT_DOUBLE_EQ(werk->GibGas(), ziel);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, BahnRampe,
    ::testing::Values(RampenFall{"KaltFusion", 600, 3.0, CQAreaMblAkku::Fusion, 0.0, 1.0 / 112.5, 113},
                      RampenFall{"KaltUranLangsam", 600, 3.0, CQAreaMblAkku::Uran, 0.0, 1.0 / 150.0, 150},
                      RampenFall{"KaltProTecSchnell", 600, 4.9, CQAreaMblAkku::ProTec, 0.0, 1.0 / 75.0, 75},
                      RampenFall{"WarmAbHalb", 600, 10.0, CQAreaMblAkku::Fusion, 0.5, 1.0 / 25.0, 5},
                      RampenFall{"WarmUnterHalbGleichAmZiel", 400, 10.0, CQAreaMblAkku::Fusion, 0.4, 1.0 / 25.0, 0},
                      RampenFall{"WarmAuch25", 600, 25.0, CQAreaMblAkku::Fusion, 0.5, 1.0 / 25.0, 5},
                      RampenFall{"KaltAbFuenf", 600, 5.0, CQAreaMblAkku::Fusion, 0.5, 1.0 / 25.0, 5},
                      RampenFall{"HeissVoll", 1000, 26.0, CQAreaMblAkku::Fusion, 1.0, 1.0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

// A start without a value keeps the target of the last.
TEST_F(BahnStart, OhneWertBleibtDasZielDesLetztenStarts) {
    CQAreaMblTreibWerk* werk = Werke(CQAreaMblAkku::Fusion);
    werk->SetzeTemperatur(30.0);
    werk->Starte(300);
    EXPECT_DOUBLE_EQ(werk->GibGas(), 0.3);
    werk->Aus();
    werk->Starte(-1);
    EXPECT_DOUBLE_EQ(werk->GibGasZiel(), 0.3);
    EXPECT_DOUBLE_EQ(werk->GibGas(), 0.3);
}

// Without fuel the engine does not run; the countdown and the throttle are
// set all the same, and the frame cycle keeps the throttle at 0.
TEST_F(BahnStart, OhneTreibstoffAusMitZaehler) {
    CQAreaMblTreibWerk* werk = Werke(CQAreaMblAkku::Fusion);
    werk->SetzeInhalt(0.0);
    werk->SetzeTemperatur(10.0);
    werk->Starte(600);
    EXPECT_FALSE(werk->IstAn());
    EXPECT_EQ(werk->GibStartZahl(), 75);
    EXPECT_DOUBLE_EQ(werk->GibGas(), 0.5);
    werk->Schritt();
    EXPECT_EQ(werk->GibGas(), 0.0);
}

// The craft's start passes the throttle on; the engine's own edition starts
// at full throttle whatever it is given.
TEST_F(BahnStart, FahrzeugGibtDenWertWeiter) {
    CQAreaMblTreibWerk* werk = Werke(CQAreaMblAkku::Fusion);
    werk->SetzeTemperatur(10.0);
    mbl->StarteTreibWerk(700);
    EXPECT_DOUBLE_EQ(werk->GibGasZiel(), 0.7);
    EXPECT_DOUBLE_EQ(werk->GibGas(), 0.5);
    werk->Aus();
    SetzeEdition(nullptr);
    mbl->StarteTreibWerk(700);
    EXPECT_EQ(werk->GibGasZiel(), 1.0);
    EXPECT_EQ(werk->GibGas(), 1.0);
}

// A scripted brake starts a cold engine hot: the throttle stands at its
// target at once instead of ramping up for 150 frames.
TEST_F(BahnStart, BremsAufStartetDasTreibWerkHeiss) {
    CQAreaMblTreibWerk* werk = Werke(CQAreaMblAkku::Uran);
    werk->SetzeTemperatur(0.0);
    CQAfgb_BremsAuf bremse;
    bremse.BremsZiel = 1.0;
    bremse.Ausfuhren(mbl.get());
    ASSERT_TRUE(werk->IstAn());
    EXPECT_EQ(werk->GibTemperatur(), 50.0);
    EXPECT_GT(werk->GibGasZiel(), 0.0);
    EXPECT_EQ(werk->GibGas(), werk->GibGasZiel());
    EXPECT_EQ(FramesBisZiel(*werk), 0);
}

// ------------------------------------------------------------ start effect

// The player's craft of radius 10 at zoom 1 with a plant and an engine of
// two nozzles, in a kept-mode window.
class BahnStartEffekt : public WerftFeld {
protected:
    void SetUp() override {
        WerftFeld::SetUp();
        SetzeEdition(&bahn);
        m = Mbl("SCHIFF", kMitte, kMitte);
        m->SetzeAreaMobil(true);
        auto zellen = [] {
            auto* f = new CQPunktFolge;
            for (double y : {-3.0, 3.0}) {
                auto* p = new CQPunkt(-8.0, y);
                p->SetzeRadius(2.0);
                f->push_back(p);
            }
            return f;
        };
        m->SetzeKraftWerk(new CQAreaMblKraftWerk(m, CQAreaMblAkku::Fusion, 12.0, 4.0, 2.0, 50.0, false, 100.0,
                                                 zellen(), CQString("KW"), nullptr, 2.0, 0.0, 4.0, zellen(),
                                                 CQString("AKKU"), nullptr, 100.0));
        werk = new CQAreaMblTreibWerk(m, CQAreaMblTreibWerk::kTypNormal, 4.0, 6.0, 3.0, zellen(), CQString("TW"),
                                      nullptr, 2.0, 40.0, zellen(), CQString("TWTANK"), nullptr, false, false, 100.0);
        m->SetzeTreibWerk(werk);
        werk->SetzeTemperatur(10.0);
        werk->Starte(1000);
        werk->Schritt();
        ASSERT_TRUE(werk->IstAn());
        ASSERT_GT(werk->GibFluss(), 0.0);
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        WerftFeld::TearDown();
    }
    // The effect's requests of one drawing (value 127 on plane 20).
    std::vector<const CQZnObjekt*> Effekt(int32_t art) const {
        std::vector<const CQZnObjekt*> alle;
        for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen())
            if (e->Nr == 20)
                for (const CQZnLayer* layer : e->Layers)
                    for (const CQZnObjekt* o : layer->Objekte)
                        if (layer->Nr == 10001 && o->Kennung == 127 && o->Art == art) alle.push_back(o);
        return alle;
    }
    void Zeichne(bool pause = false) {
        welt->GibZeichnen()->RuckSetzen();
        werk->Zeichne(pause, 0.0);
    }
    static double Abstand(const CQPunkt* a, const CQPunkt* b) { return std::hypot(a->X() - b->X(), a->Y() - b->Y()); }
    // The points a kept request draws: its own copy or the caller's lent one.
    static const CQPunktFolge* Folge(const CQZnObjekt* o) { return o->Liste ? o->Liste : o->FremdListe; }

    const CQEditionBahn bahn;
    OffenMbl* m = nullptr;
    CQAreaMblTreibWerk* werk = nullptr;
};

// Per nozzle: three rungs on each fin, outline and fill of each; fins 16
// long and 8 wide for radius 10 at scale 1; outline and rungs in 253, the
// fills 255 with 169 and 185.
TEST_F(BahnStartEffekt, FlossenJeDuese) {
    ASSERT_LT(werk->GibGas(), 1.0);
    Zeichne();
    const std::vector<const CQZnObjekt*> linien = Effekt(CQZnObjekt::ArtLinie);
    const std::vector<const CQZnObjekt*> listen = Effekt(CQZnObjekt::ArtPLinie);
    ASSERT_EQ(linien.size(), 12u);
    ASSERT_EQ(listen.size(), 8u);
    for (const CQZnObjekt* l : linien) EXPECT_EQ(l->Farbe, 253);
    const CQZnObjekt* umriss = listen[0];
    ASSERT_EQ(umriss->Modus, 0);
    const CQPunktFolge* rand = Folge(umriss);
    ASSERT_TRUE(rand && rand->size() == 5u);
    EXPECT_NEAR(Abstand((*rand)[0], (*rand)[1]), 8.0, 1e-9);
    EXPECT_NEAR(Abstand((*rand)[1], (*rand)[2]), 16.0, 1e-9);
    EXPECT_EQ(umriss->Farbe, 253);
    EXPECT_EQ(umriss->FuellFarbe, 253);
    const CQZnObjekt* voll = listen[1];
    const CQZnObjekt* gas = listen[3];
    EXPECT_EQ(voll->Modus, 2);
    EXPECT_EQ(voll->Farbe, 255);
    EXPECT_EQ(voll->FuellFarbe, 169);
    EXPECT_EQ(gas->FuellFarbe, 185);
    // The second fin's fill reaches as far as the throttle.
    const CQPunktFolge* vollFolge = Folge(voll);
    const CQPunktFolge* gasFolge = Folge(gas);
    ASSERT_TRUE(vollFolge && gasFolge);
    EXPECT_NEAR(Abstand((*vollFolge)[0], (*vollFolge)[1]), 16.0, 1.0);
    EXPECT_NEAR(Abstand((*gasFolge)[0], (*gasFolge)[1]), 16.0 * werk->GibGas(), 1.0);
    // Each polygon of the frame keeps its own points: the second nozzle's
    // do not overwrite the first's.
    EXPECT_NE(Folge(listen[0]), Folge(listen[4]));
    EXPECT_EQ(werk->GibStatusHalt(), 198);
}

// Two nozzles count the 200 down in 100 drawings; the last 25 steps fade;
// a halted game keeps the count; full throttle draws no effect.
TEST_F(BahnStartEffekt, ZweiDuesenHundertFrames) {
    werk->SetzeGas(0.6);
    for (int i = 0; i < 87; ++i) Zeichne();
    EXPECT_EQ(werk->GibStatusHalt(), 26);
    Zeichne(true);
    EXPECT_EQ(werk->GibStatusHalt(), 26);
    EXPECT_EQ(Effekt(CQZnObjekt::ArtPLinie).size(), 8u);
    // The first nozzle draws at 25, the second at 24.
    Zeichne();
    ASSERT_EQ(werk->GibStatusHalt(), 24);
    const std::vector<const CQZnObjekt*> linien = Effekt(CQZnObjekt::ArtLinie);
    ASSERT_EQ(linien.size(), 12u);
    EXPECT_EQ(linien.front()->Farbe, 253);
    EXPECT_EQ(linien.back()->Farbe, 249);
    for (int i = 0; i < 12; ++i) Zeichne();
    EXPECT_EQ(werk->GibStatusHalt(), 0);
    const std::vector<const CQZnObjekt*> letzte = Effekt(CQZnObjekt::ArtPLinie);
    ASSERT_FALSE(letzte.empty());
    EXPECT_EQ(letzte.back()->Farbe, 251);
    EXPECT_EQ(letzte.back()->FuellFarbe, 251);
    Zeichne();
    EXPECT_TRUE(Effekt(CQZnObjekt::ArtPLinie).empty());

    werk->SetzeStatusText();
    werk->SetzeGas(1.0);
    Zeichne();
    EXPECT_TRUE(Effekt(CQZnObjekt::ArtPLinie).empty());
    EXPECT_EQ(werk->GibStatusHalt(), 200);
}

// The engine's own edition draws no start effect.
TEST_F(BahnStartEffekt, NurInDerBahn) {
    werk->SetzeGas(0.6);
    SetzeEdition(nullptr);
    Zeichne();
    EXPECT_TRUE(Effekt(CQZnObjekt::ArtPLinie).empty());
    EXPECT_EQ(werk->GibStatusHalt(), 200);
}

// ------------------------------------------------------------ tractor

// The player's craft with a charged plant and a tractor beside an asteroid
// within reach, the field's tractor on.
class BahnTraktor : public WerftFeld {
protected:
    void SetUp() override {
        WerftFeld::SetUp();
        SetzeEdition(&bahn);
        area->SetzTraktorModus(1);
        m = Mbl("SCHIFF", kMitte, kMitte);
        m->SetzeAreaMobil(true);
        m->lAlter = 1000;
        Ruesten(m, 1000.0, "Traktor");
        ast = Asteroid(kMitte + 60.0, kMitte);
        m->ErzeugeNaheObjekte()->lNaechsterAsteroid = ast->GibId();
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        WerftFeld::TearDown();
    }
    // The range circles, tagged with the craft.
    size_t Kreise() const { return Zeichnungen(20, m).size(); }

    const CQEditionBahn bahn;
    OffenMbl* m = nullptr;
    CQAreaGrv* ast = nullptr;
};

// No range circles from the step, neither in the level game nor later; the
// key's frame shows them and couples.
TEST_F(BahnTraktor, KreiseNurMitDerTaste) {
    for (int i = 0; i < 3; ++i) {
        welt->GibZeichnen()->RuckSetzen();
        m->Schritt(false);
        EXPECT_EQ(Kreise(), 0u) << "step " << i;
    }
    SetzeEdition(nullptr);
    welt->GibZeichnen()->RuckSetzen();
    m->Schritt(false);
    EXPECT_GT(Kreise(), 0u) << "the engine's step draws them";
    SetzeEdition(&bahn);
    welt->GibZeichnen()->RuckSetzen();
    m->SchaltTraktor();
    EXPECT_GT(Kreise(), 0u);
    EXPECT_TRUE(m->IstTraeger());
}

struct MarkenFall {
    const char* name;
    int32_t modus;       // the field's tractor setting
    bool markiertVorher;
    bool markiert;       // after the coupling
    bool spur;
};

class BahnTraktorMarke : public BahnTraktor, public ::testing::WithParamInterface<MarkenFall> {};

TEST_P(BahnTraktorMarke, SchalterDesZiels) {
    const MarkenFall& f = GetParam();
    area->SetzTraktorModus(f.modus);
    CQMark* mark = ast->ErzeugeMark();
    mark->bMarkiert = f.markiertVorher;
    mark->bSpur = true;
    mark->bWoher = false;
    m->SchaltTraktor();
    ASSERT_TRUE(m->IstTraeger());
    EXPECT_EQ(mark->IstMarkiert(), f.markiert);
    EXPECT_EQ(mark->bSpur, f.spur);
    EXPECT_EQ(mark->bWoher, f.modus == 2);
}

INSTANTIATE_TEST_SUITE_P(Modi, BahnTraktorMarke,
                         ::testing::Values(MarkenFall{"EinEntmarkiert", 1, true, false, true},
                                           MarkenFall{"EinUnmarkiertBleibt", 1, false, false, true},
                                           MarkenFall{"MarkMarkiert", 2, false, true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// "MARK" adds the target to the look-ahead list once, also when coupled a
// second time; without a list none is made.
TEST_F(BahnTraktor, MarkEinmalInDieVorausListe) {
    area->SetzTraktorModus(2);
    m->SchaltTraktor();
    ASSERT_TRUE(m->IstTraeger());
    EXPECT_EQ(reg->FindeGrvFlugbahn(), nullptr);
    m->SchaltTraktor();
    ASSERT_FALSE(m->IstTraeger());
    CQGrvFlugbahn* liste = reg->GibGrvFlugbahn();
    m->lZeit2 = 0;
    for (int mal = 0; mal < 2; ++mal) {
        m->SchaltTraktor();
        ASSERT_TRUE(m->IstTraeger()) << mal;
        EXPECT_TRUE(liste->IstUeberwacht(ast->GibId()));
        EXPECT_EQ(liste->GibEintraege().size(), 1u);
        m->SchaltTraktor();
        m->lZeit2 = 0;
    }
    EXPECT_EQ(liste->GibUmschaltZahl(), 1);
}

// ------------------------------------------------------------ target circles

struct KreisFall {
    const char* name;
    const char* kreis;
    bool aktiv;
    int32_t rand;
    int32_t fuellung;
};

class BahnZielKreis : public WerftFeld, public ::testing::WithParamInterface<KreisFall> {
protected:
    void TearDown() override {
        SetzeEdition(nullptr);
        WerftFeld::TearDown();
    }
    const CQEditionBahn bahn;
};

TEST_P(BahnZielKreis, RingUndFuellung) {
    const KreisFall& f = GetParam();
    TrageTypEin(*area, "ZIEL", CQMobGeo::TypZielKreis);
    OffenMbl* k = Mbl("ZIEL", kMitte, kMitte, 30.0);
    k->SetzeName(CQString(f.kreis));
    k->SetzAktiv(f.aktiv);
    SetzeEdition(&bahn);
    welt->GibZeichnen()->RuckSetzen();
    k->GibEigen()->ZeichneSonderObjekt();
    std::vector<Zeichnung> kreise;
    for (const Zeichnung& z : Zeichnungen(k->GibEbene(), k))
        if (z.art == CQZnObjekt::ArtKreis && z.radius == 30) kreise.push_back(z);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_EQ(kreise[0].farbe, f.rand);
    const CQZnObjekt* o = nullptr;
    for (const CQZnEbene* e : welt->GibZeichnen()->GibEbenen())
        for (const CQZnLayer* layer : e->Layers)
            for (const CQZnObjekt* x : layer->Objekte)
                if (x->Art == CQZnObjekt::ArtKreis && x->Kennung == static_cast<int32_t>(k->GibId())) o = x;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->FuellFarbe, f.fuellung);
}

INSTANTIATE_TEST_SUITE_P(Namen, BahnZielKreis,
                         ::testing::Values(KreisFall{"SchlichtAktivNurRing", "ZielKreis(1)", true, 242, 3},
                                           KreisFall{"SchlichtAusWieImSpiel", "ZielKreis(1)", false, 251, 3},
                                           KreisFall{"BonusWieImSpiel", "BonusA(250)", true, 53, 222},
                                           KreisFall{"BonusOhneKlammerSchlicht", "bonusX", true, 242, 3},
                                           KreisFall{"NoteOhneKlammerSchlicht", "NoteC", true, 242, 3}),
                         [](const auto& i) { return std::string(i.param.name); });

// A plain target circle whose countdown runs: the engine draws it inactive
// for the frame, the level game as its switch stands. Either way the
// switch is the same after the draw.
struct ZaehlFall {
    const char* name;
    bool bahn;
    int32_t zaehler;  // frames
    int32_t rand;
};

class BahnZaehlKreis : public WerftFeld, public ::testing::WithParamInterface<ZaehlFall> {
protected:
    void TearDown() override {
        SetzeEdition(nullptr);
        WerftFeld::TearDown();
    }
    const CQEditionBahn bahn;
};

TEST_P(BahnZaehlKreis, AktivTrotzZaehler) {
    const ZaehlFall& f = GetParam();
    TrageTypEin(*area, "ZIEL", CQMobGeo::TypZielKreis);
    OffenMbl* k = Mbl("ZIEL", kMitte, kMitte, 30.0);
    k->SetzeName(CQString("ZielKreis(1)"));
    k->SetzAktiv(true);
    k->lZeit1 = f.zaehler;
    if (f.bahn) SetzeEdition(&bahn);
    welt->GibZeichnen()->RuckSetzen();
    k->Zeichne(false);
    std::vector<Zeichnung> kreise;
    for (const Zeichnung& z : Zeichnungen(k->GibEbene(), k))
        if (z.art == CQZnObjekt::ArtKreis && z.radius == 30) kreise.push_back(z);
    ASSERT_EQ(kreise.size(), 1u);
    EXPECT_EQ(kreise[0].farbe, f.rand);
    EXPECT_TRUE(k->IstAktivSchalter());
}

INSTANTIATE_TEST_SUITE_P(Editionen, BahnZaehlKreis,
                         ::testing::Values(ZaehlFall{"EngineZaehlendInaktiv", false, 25, 251},
                                           ZaehlFall{"BahnZaehlendAktiv", true, 25, 242},
                                           ZaehlFall{"BahnOhneZaehlerAktiv", true, 0, 242}),
                         [](const auto& i) { return std::string(i.param.name); });

// ------------------------------------------------------------ approach

// A computer craft's approach starts its engine at full throttle: the ramp
// leads somewhere.
class BahnAnflug : public EigenFeld {
protected:
    void SetUp() override {
        EigenFeld::SetUp();
        Werk(mbl, 50.0, 50.0);
        RichteTankEin(mbl->ErzeugeTreibWerk()->GibTank());
        SetzeEdition(&bahn);
    }
    void TearDown() override {
        SetzeEdition(nullptr);
        EigenFeld::TearDown();
    }
    const CQEditionBahn bahn;
};

TEST_F(BahnAnflug, ComputerFahrzeugBekommtSchub) {
    CQPunkt ziel(mbl->GibPosition());
    VerschiebePolar(ziel, 0.05, 300.0);
    double bremsWeg = 0.0;
    EXPECT_FALSE(mbl->GibEigen()->FliegeZumZiel(mbl, 20.0, 0.1, ziel, 0.0, bremsWeg));
    CQAreaMblTreibWerk* werk = mbl->GibTreibWerk();
    ASSERT_TRUE(werk->IstAn());
    EXPECT_EQ(werk->GibGasZiel(), 1.0);
    EXPECT_EQ(werk->GibGas(), 0.0);  // cold
    werk->Schritt();
    EXPECT_GT(werk->GibGas(), 0.0);
}

}  // namespace
