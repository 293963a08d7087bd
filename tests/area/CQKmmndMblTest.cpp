// The craft and projectile commands run on the registry.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "area/CQKmmndMbl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "tests/area/KmmndMblFeld.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/SpeicherStream.h"

namespace {

// ---------------------------------------------------------------- the runs

// The craft "Boot" and the asteroid "Fels".
class KmmndMbl : public KmmndMblFeld {
protected:
    void SetUp() override {
        KmmndMblFeld::SetUp();
        ASSERT_NE(boot->GibTreibWerk(), nullptr);
        fels = new CQAreaGrv(area.get(), CQString("ASTEROID.FELS"), 20.0, 1.0);
        fels->SetzeName(CQString("Fels"));
        fels->SetzePosition(CQPunkt(5000.0, 5000.0));
    }

    // The command of the class read from a record: code of the class, due
    // frame, then the fields.
    std::unique_ptr<CQaKmmnd> Lade(const char* klasse, const Bytes& felder, uint32_t faellig = 0) const {
        std::unique_ptr<CQObjekt> o(ErzeugeObjekt(klasse));
        auto* k = dynamic_cast<CQaKmmnd*>(o.get());
        if (!k) return nullptr;
        o.release();
        const Bytes b = Folge({Ganz(k->GibCode()), Ganz(static_cast<int32_t>(faellig)), felder});
        CQSpeicherIStream is(b);
        k->Laden(is);
        return std::unique_ptr<CQaKmmnd>(k);
    }
    // Queued and run by the next pass at the world's game frame.
    void Laufe(std::unique_ptr<CQaKmmnd> k) {
        ASSERT_NE(k, nullptr);
        reg->HolKmmnds()->FuegeEin(k.release());
        EXPECT_EQ(reg->HolKmmnds()->FuehreFaelligeAus(welt->lSpielFrames), 1);
        EXPECT_EQ(reg->HolKmmnds()->GibAnzahl(), 0);
    }
    Bytes BootId() const { return Ganz(static_cast<int32_t>(boot->GibId())); }

    CQAreaGrv* fels = nullptr;
};

// --- the craft of the engine commands, by id or name ---

struct SucheFall {
    const char* name;
    bool mitId;        // the craft's id, else 0
    const char* text;  // the command's craft name
    bool gefunden;
};

class KmmndMblSuche : public KmmndMbl, public ::testing::WithParamInterface<SucheFall> {};

}  // namespace

// A name that is not empty replaces the id's craft, also when it names no
// craft or a body.
TEST_P(KmmndMblSuche, StartFindetDasFahrzeug) {
    const SucheFall& f = GetParam();
    ASSERT_FALSE(boot->GibTreibWerk()->IstAn());
    Laufe(std::make_unique<CQKmmndStartTreibWerkMbl>(0, f.mitId ? boot->GibId() : 0, CQString(f.text)));
    EXPECT_EQ(boot->GibTreibWerk()->IstAn(), f.gefunden);
    EXPECT_EQ(FindeKmmndMbl(reg, f.mitId ? boot->GibId() : 0, CQString(f.text)), f.gefunden ? boot : nullptr);
}

INSTANTIATE_TEST_SUITE_P(Suche, KmmndMblSuche,
                         ::testing::Values(SucheFall{"IdNullUndName", false, "Boot", true},
                                           SucheFall{"IdAllein", true, "", true},
                                           SucheFall{"IdUndName", true, "Boot", true},
                                           SucheFall{"IdUndFremderName", true, "Niemand", false},
                                           SucheFall{"IdUndKoerperName", true, "Fels", false},
                                           SucheFall{"WederIdNochName", false, "", false}),
                         [](const auto& info) { return FallName(info.param.name); });

// An engine that is off: course keeping goes off, no stop is asked for.
// A running one is asked to stop once.
TEST_F(KmmndMbl, StoppOhneLaufendesTriebwerkNurKursHaltenAus) {
    boot->SetzeKursHalten(true);
    Laufe(std::make_unique<CQKmmndStoppTreibWerkMbl>(0, 0, CQString("Boot")));
    EXPECT_FALSE(boot->IstKursHalten());
    EXPECT_FALSE(boot->IstTreibWerkStopp());

    boot->GibTreibWerk()->Starte(-1);
    ASSERT_TRUE(boot->IstTreibWerkAn());
    boot->SetzeKursHalten(true);
    Laufe(std::make_unique<CQKmmndStoppTreibWerkMbl>(0, boot->GibId(), CQString()));
    EXPECT_FALSE(boot->IstKursHalten());
    EXPECT_TRUE(boot->IstTreibWerkStopp());
}

// A craft that turns by itself turns one limited step; any other takes
// the bearing at once. Throttle 1003 leaves the throttle target.
TEST_F(KmmndMbl, OriDrehtUndSetztSchub) {
    boot->SetzeAusrichtung(0.0);
    boot->SetzeFreiDrehen(false);
    const double ziel = boot->GibTreibWerk()->GibGasZiel();
    Laufe(Lade("CQKmmndOriMbl", Folge({BootId(), Real(1.0), Real(9.0), Ganz(1003), Ganz(9)})));
    EXPECT_DOUBLE_EQ(boot->GibWinkel(), 1.0);
    EXPECT_DOUBLE_EQ(boot->GibTreibWerk()->GibGasZiel(), ziel);

    boot->SetzeAusrichtung(0.0);
    boot->SetzeFreiDrehen(true);
    Laufe(Lade("CQKmmndOriMbl", Folge({BootId(), Real(1.0), Real(0.0), Ganz(500), Ganz(0)})));
    EXPECT_GT(boot->GibWinkel(), 0.0);
    EXPECT_LT(boot->GibWinkel(), 1.0);
    EXPECT_DOUBLE_EQ(boot->GibTreibWerk()->GibGasZiel(), 0.5);
}

namespace {

// --- late placement ---

struct SpaetFall {
    const char* name;
    uint32_t vergangen;  // frames between due frame and the run
    double geschw;
};

class KmmndMblSpaet : public KmmndMbl, public ::testing::WithParamInterface<SpaetFall> {};

}  // namespace

// Placed as far along the direction as it would have flown since due; the
// command keeps the point it moved to; the craft's speed has no sign. The
// turning variant then takes the bearing.
TEST_P(KmmndMblSpaet, PlatziertUmVergangeneFrames) {
    const SpaetFall& f = GetParam();
    welt->lSpielFrames = 100;
    const uint32_t faellig = 100 - f.vergangen;
    const double x = 2000.0 + f.vergangen * f.geschw;

    CQKmmndPosVekMbl k(faellig, boot->GibId(), CQPunkt(2000.0, 3000.0), 0.0, f.geschw);
    k.AusfuhrenAreaObj(reg);
    EXPECT_NEAR(boot->GibPosition().X(), x, 1e-9);
    EXPECT_NEAR(boot->GibPosition().Y(), 3000.0, 1e-9);
    EXPECT_NEAR(k.GibPosition().X(), x, 1e-9);
    EXPECT_DOUBLE_EQ(boot->GibGeschwindigkeit(), std::fabs(f.geschw));

    boot->SetzeFreiDrehen(false);
    CQKmmndPosVekOriMbl o(faellig, boot->GibId(), CQPunkt(2500.0, 3000.0), 0.0, f.geschw, 2.0, 1003);
    o.AusfuhrenAreaObj(reg);
    EXPECT_NEAR(boot->GibPosition().X(), x + 500.0, 1e-9);
    EXPECT_NEAR(o.GibPosition().X(), x + 500.0, 1e-9);
    EXPECT_DOUBLE_EQ(boot->GibWinkel(), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Vergangen, KmmndMblSpaet,
                         ::testing::Values(SpaetFall{"Null", 0, 2.0}, SpaetFall{"Zehn", 10, 2.0},
                                           SpaetFall{"Fuenfundzwanzig", 25, 2.0},
                                           SpaetFall{"ZehnRueckwaerts", 10, -3.0}),
                         [](const auto& info) { return FallName(info.param.name); });

namespace {

// --- the commands on one craft ---

struct AktionFall {
    const char* klasse;
    Bytes mehr;  // fields after the craft id
    std::function<bool(const CQAreaMbl&, const CQTamerixAreaObj&)> wirkung;
};

class KmmndMblAktion : public KmmndMbl, public ::testing::WithParamInterface<AktionFall> {};

}  // namespace

// Each command acts on the craft of its id; an id that finds no craft does
// nothing, and the command is done either way.
TEST_P(KmmndMblAktion, WirktAufDasFahrzeugDerId) {
    const AktionFall& f = GetParam();
    const int32_t entfern = reg->GibEntfernZahl();
    Laufe(Lade(f.klasse, Folge({Ganz(4000000), f.mehr})));
    EXPECT_FALSE(f.wirkung(*boot, *reg));
    EXPECT_EQ(reg->GibEntfernZahl(), entfern);
    Laufe(Lade(f.klasse, Folge({BootId(), f.mehr})));
    EXPECT_TRUE(f.wirkung(*boot, *reg));
}

INSTANTIATE_TEST_SUITE_P(
    Klassen, KmmndMblAktion,
    ::testing::Values(
        AktionFall{"CQKmmndGravEnergieMbl", {}, [](const CQAreaMbl& m, const auto&) { return m.IstGravEnergieAnfrage(); }},
        AktionFall{"CQKmmndKollisionMbl", {}, [](const CQAreaMbl& m, const auto&) { return m.IstKollision(); }},
        AktionFall{"CQKmmndImplosionMbl", {}, [](const CQAreaMbl& m, const auto&) { return m.IstImplosionsAnfrage(); }},
        AktionFall{"CQKmmndExplosionMbl", {}, [](const CQAreaMbl& m, const auto&) { return m.IstExplosionsAnfrage(); }},
        AktionFall{"CQKmmndZerstorungMbl", {},
                   [](const CQAreaMbl& m, const CQTamerixAreaObj& r) {
                       return m.IstZerstoert() && r.GibEntfernZahl() == 1;
                   }},
        AktionFall{"CQKmmndExodusMbl", {}, [](const CQAreaMbl& m, const auto&) { return m.IstExodus(); }},
        AktionFall{"CQKmmndZustandMbl", Real(0.25),
                   [](const CQAreaMbl& m, const auto&) { return std::fabs(m.CQMobGeo::GibZustand() - 0.25) < 1e-12; }},
        AktionFall{"CQKmmndZustandNeuMbl", Real(0.25),
                   [](const CQAreaMbl& m, const auto&) { return std::fabs(m.CQMobGeo::GibZustand() - 0.25) < 1e-12; }},
        AktionFall{"CQKmmndFeuerMbl", Folge({Ganz(2), Ganz(5)}),
                   [](const CQAreaMbl& m, const auto&) {
                       return m.GibWaffen() && m.GibWaffen()->GibFeuerGruppe() == 2 &&
                              m.GibWaffen()->GibFeuerAnzahl() == 5;
                   }}),
    [](const auto& info) { return FallName(info.param.klasse); });

// Without the second craft nothing fuses.
TEST_F(KmmndMbl, FusionOhneZweitesFahrzeugNichts) {
    const size_t koerper = reg->GibGrvListe().size();
    Laufe(Lade("CQKmmndFusionZuSchrottMbl", Folge({BootId(), Ganz(4000000)})));
    EXPECT_TRUE(boot->IstAktiv());
    EXPECT_EQ(reg->GibGrvListe().size(), koerper);
}

// --- projectiles ---

TEST_F(KmmndMbl, ExodusKugNimmtDasGeschoss) {
    auto* kug = new CQAreaKug(area.get(), 101, CQPunkt(3000.0, 3000.0), 0.0, 1.0, 100);
    ASSERT_TRUE(kug->IstAktiv());
    Laufe(Lade("CQKmmndExodusKug", Ganz(static_cast<int32_t>(kug->GibId()))));
    EXPECT_TRUE(kug->IstExodus());
}

namespace {
KKugelWerte Geschoss(int32_t art, const CQPunkt& ort) {
    KKugelWerte w;
    w.lUrheber = 300;
    w.dRichtung = 0.5;
    w.dGeschw = 2.0;
    w.dTrefferFaktor = 2.0;
    w.lLebensDauer = 40;
    w.lArt = art;
    w.ptPosition = ort;
    return w;
}
}  // namespace

// Code 1000 makes nothing; 5000 makes the projectile itself, with its
// origin and the hit effect times a factor above 1.
TEST_F(KmmndMbl, AddKKugelNachCode) {
    const double treffer = (new CQAreaKug(area.get(), 101, CQPunkt(4000.0, 4000.0), 0.0, 0.0, 10))->GibTrefferEffekt();
    const size_t vorher = reg->GibKugListe().size();
    Laufe(std::make_unique<CQKmmndAddKKugel>(0, CQKmmnd::StandardCode, Geschoss(101, CQPunkt(3000.0, 3000.0))));
    EXPECT_EQ(reg->GibKugListe().size(), vorher);

    Laufe(std::make_unique<CQKmmndAddKKugel>(0, CQKmmndAddKKugel::kCodeDirekt, Geschoss(101, CQPunkt(3000.0, 3000.0))));
    ASSERT_EQ(reg->GibKugListe().size(), vorher + 1);
    const CQAreaKug* kug = reg->GibKugListe().back();
    EXPECT_EQ(kug->GibTypus(), 101);
    EXPECT_EQ(kug->GibUrsprungId(), 300u);
    EXPECT_NEAR(kug->GibPosition().X(), 3000.0, 1e-9);
    EXPECT_DOUBLE_EQ(kug->GibTrefferEffekt(), 2.0 * treffer);

    Laufe(std::make_unique<CQKmmndAddKKugel>(0, CQKmmndAddKKugel::kCodeErzeuge, Geschoss(101, CQPunkt(3100.0, 3000.0))));
    ASSERT_EQ(reg->GibKugListe().size(), vorher + 2);
    EXPECT_EQ(reg->GibKugListe().back()->GibUrsprungId(), 300u);
}

// A particle that the admission refuses is not made.
TEST_F(KmmndMbl, AddKKugelAbgewiesenesTeilchenNichts) {
    reg->SetzTestProzente(std::vector<double>(120, 99.5));
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(reg->LasseTeilchenZu());
    reg->SetzTestProzente({76.0});
    const size_t vorher = reg->GibKugListe().size();
    Laufe(std::make_unique<CQKmmndAddKKugel>(0, CQKmmndAddKKugel::kCodeDirekt,
                                             Geschoss(10001, CQPunkt(3000.0, 3000.0))));
    EXPECT_EQ(reg->GibKugListe().size(), vorher);
}

// A new projectile that does not come alive (outside the field) is deleted
// by the run; the living projectile that carries the same id stays.
TEST_F(KmmndMbl, AddKKugelTotgeborenesLaesstDenLebendenGleicherId) {
    auto* lebend = new CQAreaKug(area.get(), 101, CQPunkt(3000.0, 3000.0), 0.0, 1.0, 100);
    ASSERT_TRUE(lebend->IstAktiv());
    area->GibIdFrei(lebend->GibId());  // the next projectile takes this id again
    Laufe(std::make_unique<CQKmmndAddKKugel>(0, CQKmmndAddKKugel::kCodeDirekt,
                                             Geschoss(101, CQPunkt(-500.0, 3000.0))));
    EXPECT_EQ(reg->FindeKug(lebend->GibId()), lebend);
    EXPECT_TRUE(lebend->IstAktiv());
    EXPECT_EQ(area->GibLetzteObjektId(), lebend->GibId());
}
