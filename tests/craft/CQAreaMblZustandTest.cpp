/*
 * Checks how a craft's condition follows from its parts and how setting or stepping it spreads
 * back to them. The fixture registers two bare craft types beside those of its base, and its
 * helpers add a silo or a power plant with batteries. The expected figures share one model: the
 * mean over compartments, silo and battery bank, times the square roots of the hull's and the
 * plant's condition. Steps stop at 0.01 and 1.0, except for weapons, which drop to 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "craft/CQSilo.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "tests/common/FallName.h"
#include "tests/craft/FahrzeugFeld.h"

namespace {

class Zustand : public FahrzeugFeld {
protected:
    void SetUp() override {
        FahrzeugFeld::SetUp();
        // Compartments alone, so that the whole-craft condition is theirs
        // and the silo's.
        CQDefAreaMbl* kabine = NeuerTyp(*area, "KABINE", 1002);
        // A volume is what gives KABINE its compartments; RUMPF below gets a hull and no such
        // volume, so its condition is the root of the hull's alone.
        kabine->dAbteilungenVolumen = 1.0;
        TrageTypEin(*area, kabine);
        CQDefAreaMbl* rumpf = NeuerTyp(*area, "RUMPF", 1003);
        rumpf->lHulleTyp = 1;
        rumpf->dHulleVolumen = 10.0;
        TrageTypEin(*area, rumpf);
    }
    // A craft of the type with a silo.
    CQAreaMbl* MitSilo(const char* typ) {
        CQAreaMbl* m = Neu(typ);
        m->SetzeRadius(10.0);
        m->ErzeugeSilo(0.0);
        return m;
    }
    // A power plant with a bank of four battery cells.
    static CQAreaMblKraftWerk* KraftWerk(CQAreaMbl* m) {
        auto* punkte = new CQPunktFolge();
        for (int i = 0; i < 4; ++i) punkte->push_back(new CQPunkt(2.0 * i, 0.0));
        auto* werk = new CQAreaMblKraftWerk(m, CQAreaMblAkku::Uran, 12.0, 2.0, 2.0, 50.0, false, 100.0,
                                            nullptr, CQString(), nullptr, 1.0, 0.0, 4.0, punkte,
                                            CQString("AKKU"), nullptr, 100.0);
        m->SetzeKraftWerk(werk);
        return werk;
    }
};

struct GesamtFall {
    const char* name;
    double c;
    double abteilungen;  // compartments after it
};
class GesamtZustand : public Zustand, public ::testing::WithParamInterface<GesamtFall> {};

TEST_P(GesamtZustand, AlleTeileAufDenWert) {
    const GesamtFall& f = GetParam();
    CQAreaMbl* m = MitSilo("SCHIFF");
    m->SetzeGesamtZustand(f.c);
    EXPECT_EQ(m->GibAbteilungen()->GibZustand(), f.abteilungen);
    EXPECT_EQ(m->GibHulle()->GibZustand(), f.c);
    EXPECT_EQ(m->GibSilo()->GibZustand(), f.c);
}

INSTANTIATE_TEST_SUITE_P(Werte, GesamtZustand,
                         ::testing::Values(GesamtFall{"Schwer", 0.05, 0.115}, GesamtFall{"Mild", 0.5, 0.5},
                                           GesamtFall{"Ueber", 1.5, 1.0}, GesamtFall{"Voll", 1.0, 1.0}),
                         [](const auto& i) { return std::string(i.param.name); });

// Zero is no target value: the parts stay as they were and only the craft's own condition is
// computed anew. Compartments 0.5 and silo 1.0 average 0.75, the root of hull 0.64 is 0.8, so the
// craft comes to 0.6.
TEST_F(Zustand, GesamtNullRechnetNurNeu) {
    CQAreaMbl* m = MitSilo("SCHIFF");
    m->GibHulle()->SetzeZustand(0.64);
    m->GibAbteilungen()->SetzeZustand(0.5);
    m->SetzeGesamtZustand(0.0);
    EXPECT_EQ(m->GibHulle()->GibZustand(), 0.64);
    EXPECT_EQ(m->GibAbteilungen()->GibZustand(), 0.5);
    EXPECT_EQ(m->GibSilo()->GibZustand(), 1.0);
    EXPECT_DOUBLE_EQ(m->GibZustand(), 0.75 * 0.8);
}

TEST_F(Zustand, ToteAkkuZellenBleibenUndZiehenDasMittel) {
    CQAreaMbl* m = Neu("SCHIFF");
    CQAreaMblKraftWerk* werk = KraftWerk(m);
    CQAreaMblAkku* akku = werk->GibAkku();
    ASSERT_EQ(akku->GibAkkuZellAnzahl(), 4);
    // A cell at 0.01 counts as dead: the later 0.5 passes it by, and the mean takes it as 0, not
    // as 0.01. Three cells at 0.5 over four give 0.375.
    akku->SetzeAkkuZellZustand(2, 0.01);
    m->SetzeGesamtZustand(0.5);
    EXPECT_EQ(akku->GibAkkuZellZustand(2), 0.01);
    EXPECT_EQ(akku->GibAkkuZellZustand(0), 0.5);
    EXPECT_DOUBLE_EQ(akku->GibAkkuMittlererZustand(), 0.5 * 3.0 / 4.0);
    EXPECT_EQ(werk->GibZustand(), 0.5);
    // Compartments and bank, times the roots of hull and plant.
    EXPECT_DOUBLE_EQ(m->GibZustand(), (0.5 + 0.375) / 2.0 * std::sqrt(0.5) * std::sqrt(0.5));
}

struct OhneTeileFall {
    const char* typ;
    double hulle;
    double erwartet;
};
class OhneTeile : public Zustand, public ::testing::WithParamInterface<OhneTeileFall> {};

// Without compartments, silo, engine, weapons and plant the craft counts as
// whole but for its hull.
TEST_P(OhneTeile, MittelIstEins) {
    CQAreaMbl* m = Neu(GetParam().typ);
    // MOBIL has no hull to set, so no root enters its product and it expects 1.0 although its row
    // lists a hull value of 0.0.
    if (m->GibHulle()) m->GibHulle()->SetzeZustand(GetParam().hulle);
    EXPECT_DOUBLE_EQ(m->BerechneZustand(), GetParam().erwartet);
    EXPECT_DOUBLE_EQ(m->GibZustand(), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Typen, OhneTeile,
                         ::testing::Values(OhneTeileFall{"MOBIL", 0.0, 1.0}, OhneTeileFall{"RUMPF", 0.64, 0.8}),
                         [](const auto& i) { return FallName(i.param.typ, i.param.hulle); });

TEST_F(Zustand, ZustandVorDerKlammerZurueck) {
    CQAreaMbl* m = Neu("RUMPF");
    m->GibHulle()->SetzeZustand(0.0001);
    EXPECT_DOUBLE_EQ(m->BerechneZustand(), 0.01);  // the root of 0.0001 lies at the limit
    m->GibHulle()->SetzeZustand(0.000001);
    EXPECT_DOUBLE_EQ(m->BerechneZustand(), 0.001);
    EXPECT_EQ(m->GibZustand(), 0.01);
}

// One condition step on a craft whose parts all start at the same value.
struct SchrittFall {
    const char* name;
    const char* typ;
    double start;
    double schritt;
    bool angedockt;
    bool materie;
    double erwartet;
};
class ZustandsSchritt : public Zustand, public ::testing::WithParamInterface<SchrittFall> {};

TEST_P(ZustandsSchritt, AendertJedenTeil) {
    const SchrittFall& f = GetParam();
    area->SetzMaterie(f.materie);
    CQAreaMbl* m = MitSilo(f.typ);
    CQAreaMbl* werft = Neu("WERFT");
    // Only this link makes the craft docked; the shipyard exists in the other cases too.
    if (f.angedockt) m->SetzeTraeger(werft);
    if (m->GibHulle()) m->GibHulle()->SetzeZustand(f.start);
    m->GibAbteilungen()->SetzeZustand(f.start);
    m->GibSilo()->SetzeZustand(f.start);
    m->AendereZustand(f.schritt);
    EXPECT_NEAR(m->GibAbteilungen()->GibZustand(), f.erwartet, 1e-12);
    EXPECT_NEAR(m->GibSilo()->GibZustand(), f.erwartet, 1e-12);
    if (m->GibHulle()) {
        EXPECT_NEAR(m->GibHulle()->GibZustand(), f.erwartet, 1e-12);
    }
    m->SetzeTraeger(nullptr);
}

// With SetzMaterie off, a step other than zero restores the parts to 1.0, even a damaging one.
// Docked, a repair is cut to 0.001 and doubled, so 0.3 becomes 0.302 for 0.001 and 0.01 alike.
// Undocked, the factor depends on the present value: 1 at 0.4, 2 at 0.6, 4 at 0.7, and 1.7 - 1.6 *
// 0.8 = 0.42 at 0.8, giving 0.8042. Damage is not scaled and stops at 0.01; a part already there
// is no longer repaired.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, ZustandsSchritt,
    ::testing::Values(
        SchrittFall{"ReparaturBeiVoll", "SCHIFF", 1.0, 0.001, false, true, 1.0},
        SchrittFall{"SchadenBeiVoll", "SCHIFF", 1.0, -0.001, false, true, 0.999},
        SchrittFall{"SchadenAus", "SCHIFF", 0.5, -0.1, false, false, 1.0},
        SchrittFall{"ReparaturAus", "SCHIFF", 0.5, 0.1, false, false, 1.0},
        SchrittFall{"AngedocktReparatur", "SCHIFF", 0.3, 0.001, true, true, 0.302},
        SchrittFall{"AngedocktGrosseReparatur", "SCHIFF", 0.3, 0.01, true, true, 0.302},
        SchrittFall{"AngedocktSchaden", "SCHIFF", 1.0, -0.001, true, true, 0.999},
        SchrittFall{"Unter05Schlicht", "KABINE", 0.4, 0.01, false, true, 0.41},
        SchrittFall{"Ueber05Doppelt", "KABINE", 0.6, 0.01, false, true, 0.62},
        SchrittFall{"Ueber067Vierfach", "KABINE", 0.7, 0.01, false, true, 0.74},
        SchrittFall{"Ueber075Gedaempft", "KABINE", 0.8, 0.01, false, true, 0.8 + 0.01 * (1.7 - 1.6 * 0.8)},
        SchrittFall{"AngedocktUngedaempft", "KABINE", 0.8, 0.001, true, true, 0.802},
        SchrittFall{"ZerstoertBleibt", "KABINE", 0.01, 0.5, false, true, 0.01},
        SchrittFall{"UntereGrenze", "KABINE", 0.3, -0.5, false, true, 0.01}),
    [](const auto& i) { return std::string(i.param.name); });

// A zero step must do nothing even with matter off, where another step would lift the hull from
// 0.5 to 1.0.
TEST_F(Zustand, NullAendertNichts) {
    area->SetzMaterie(false);
    CQAreaMbl* m = MitSilo("SCHIFF");
    m->GibHulle()->SetzeZustand(0.5);
    m->AendereZustand(0.0);
    EXPECT_EQ(m->GibHulle()->GibZustand(), 0.5);
}

TEST_F(Zustand, OhneSchadenKraftWerkAkkuUndWaffenAufEins) {
    area->SetzMaterie(false);
    CQAreaMbl* m = Neu("SCHIFF");
    CQAreaMblKraftWerk* werk = KraftWerk(m);
    werk->SetzeZustandDirekt(0.4);
    auto* waffen = new CQAreaMblWaffen();
    m->SetzeWaffen(waffen);
    waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    waffen->GibWaffenListe()[0]->dZustand = 0.3;
    // The weapons' own value differs from that of the single unit, 0.5 against 0.3, so the test
    // can tell which of the two the step writes.
    waffen->SetzeZustandDirekt(0.5);
    m->AendereZustand(-0.01);
    EXPECT_EQ(werk->GibZustand(), 1.0);
    EXPECT_EQ(werk->GibAkku()->GibAkkuMittlererZustand(), 1.0);
    EXPECT_EQ(waffen->GibMittlererZustand(), 1.0);
    EXPECT_EQ(waffen->GibWaffenListe()[0]->dZustand, 0.3);  // units are not touched
    EXPECT_EQ(m->GibZustand(), 1.0);
}

TEST_F(Zustand, WaffenWerkFaelltAus) {
    CQAreaMbl* m = Neu("SCHIFF");
    auto* waffen = new CQAreaMblWaffen();
    // 0.012 less 0.005 leaves 0.007, below the 0.01 at which compartments would stop; weapons go
    // to exactly 0 instead and count as destroyed.
    waffen->SetzeZustandDirekt(0.012);
    m->SetzeWaffen(waffen);
    m->AendereZustand(-0.005);
    EXPECT_EQ(waffen->GibZustand(), 0.0);
    EXPECT_TRUE(waffen->IstZerstoert());
}

}  // namespace
