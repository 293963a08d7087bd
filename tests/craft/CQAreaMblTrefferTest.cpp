// Hits, collisions and scrap of a craft: weighting, damage by part number,
// bonus points and the scrap asteroids.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "game/CQSpieler.h"
#include "tests/common/AnimElemente.h"
#include "tests/craft/WerftFeld.h"

namespace {

// A craft of party 1 with plant, weapon bay of one unit, crew, automatic
// repair and its systems on; a level with a player profile.
class Treffer : public WerftFeld {
protected:
    // Sets up the state that the tests vary: a whole and damageable craft, no peace, a level that
    // counts and a score that can change.
    void SetUp() override {
        WerftFeld::SetUp();
        xplo = area->HolXploCo();
        ASSERT_NE(xplo, nullptr);
        m = Mbl("SCHIFF", kMitte, kMitte);
        Ruesten(m, 1000.0, "KANONEN");
        // The single unit sits at index 0 of the weapon list, where the bay tests look for its
        // condition.
        m->GibWaffen()->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
        m->SetzeAbteilungen(new CQAreaMblAbteilungen());
        // Automatic repair decides what destruction means: with a value above 0 a destroyed craft
        // asks for scrap, at 0 it explodes.
        m->SetzeAutoReparatur(0.001);
        m->SetzAktiv(true);
        m->SetzeBeschaedigbar(true);
        m->SetzeBeschaedigbar2(true);
        m->SetzeZustand(1.0);
        area->SetzFrieden(false);
        eigen = m->GibEigen();
        ASSERT_NE(eigen, nullptr);
        // Level 0 gives no bonus points, as the case LevelNullOhneBonus shows, so the score tests
        // need a level above it.
        welt->SetzLevelNummer(1);
        // A profile may be there already, with a score of its own; tests that need an exact start
        // value therefore shift the score by its difference to Bonus().
        if (!welt->pSpieler) welt->pSpieler = new CQSpieler();
        welt->pSpieler->AddBonus(100);
        area->MessLast(40, 40.0, 0u);  // frames with time to spare: load factor 1
    }
    // A projectile at rest beside the craft, fired by the shooter (0: none).
    CQAreaKug* Kug(uint32_t schuetze) {
        auto* k = new CQAreaKug(area.get(), 101, CQPunkt(kMitte + 30.0, kMitte), 0.0, 0.0, -1);
        // Hit effect 1 rather than the kind's 5: the weights below stay plain.
        k->SetzeTrefferEffekt(1.0);
        k->SetzUrsprungId(schuetze);
        // The craft notes only the projectile's id. Nothing is struck until BehandleTreffer works
        // through the noted hits.
        m->AddTreffer(k->GibId());
        return k;
    }
    int32_t Bonus() const { return welt->pSpieler->GibBonus(); }
    bool Gespielt(const std::string& name) const {
        return std::find(krach->namen.begin(), krach->namen.end(), name) != krach->namen.end();
    }
    // The frame's struck parts.
    void Getroffen(std::initializer_list<uint32_t> teile) {
        // Parts struck earlier would take their share of the energy too, so the list starts empty.
        m->LoescheKollisionsListe();
        for (uint32_t n : teile) m->AddKollision(n);
    }

    CQXploCo* xplo = nullptr;
    OffenMbl* m = nullptr;
    CQAreaMblEigen* eigen = nullptr;
};

struct GewichtFall {
    const char* name;
    int32_t n;
    double s;
};
class TrefferGewicht : public ::testing::TestWithParam<GewichtFall> {};
// The weight is the sum 1 + 1/4 + 1/9 and so on over n hits: 1.25 for two, 1.3611 for three. Zero
// hits still give 1, so as a factor the weight cannot wipe out the energy.
TEST_P(TrefferGewicht, SummeDerKehrQuadrate) {
    EXPECT_NEAR(CQAreaMblEigen::TrefferGewicht(GetParam().n), GetParam().s, 1e-4);
}
INSTANTIATE_TEST_SUITE_P(Treffer, TrefferGewicht,
                         ::testing::Values(GewichtFall{"Einer", 1, 1.0}, GewichtFall{"Zwei", 2, 1.25},
                                           GewichtFall{"Drei", 3, 1.3611}, GewichtFall{"Keiner", 0, 1.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Treffer, DreiTrefferZweimalGewichtet) {
    // All three hits are noted before the one call, since the weight depends on how many are
    // handled together.
    std::vector<CQAreaKug*> kugeln{Kug(0), Kug(0), Kug(0)};
    eigen->BehandleTreffer(m);
    const double s = 1.0 + 0.25 + 1.0 / 9.0;
    // Hit effects 1: h grows 2, 4, 6 over the three; the first is last.
    // Each hit makes two impact animations at the front of their list; the
    // last hit's energy s² √0.5 · 6 lies above 5: the strongest row.
    ASSERT_GT(s * s * std::sqrt(0.5) * 6.0, 5.0);
    const auto& trfr = AnimVon(*area)->GibTrfrMbl();
    ASSERT_EQ(trfr.size(), 6u);
    EXPECT_EQ(ZahlVon(trfr, m->GibId()), 6);
    // New entries go to the front, so index 1 belongs to the pair of the last hit.
    EXPECT_EQ(trfr[1]->lArt, 10002);
    EXPECT_EQ(trfr[1]->lSchritte, 4);
    EXPECT_EQ(trfr[1]->lAnzahl, 7);
    EXPECT_EQ(m->GibTrefferZahl(), 3);
    // Handling a hit uses up its projectile.
    for (CQAreaKug* k : kugeln) EXPECT_TRUE(k->IstExodus());
    // Passes with the impact sound among the recorded names, or with no sound recorded at all.
    EXPECT_TRUE(Gespielt("EinschlagMbl") || krach->namen.empty());
}

struct ZustandFall {
    const char* name;
    double zustand;
    int32_t art;  // spark kind of the impact: its energy's row
};
class TrefferZustand : public Treffer, public ::testing::WithParamInterface<ZustandFall> {};
TEST_P(TrefferZustand, SchwacheFahrzeugeNehmenMehr) {
    // The same hit lands in another spark row when only the condition differs, because the energy
    // grows as the condition falls.
    m->SetzeZustand(GetParam().zustand);
    Kug(0);
    eigen->BehandleTreffer(m);
    // One hit of hit effect 1 on a craft of hit effect 1: h = 2, the energy
    // 2 √(0.5 / 0.1) = 3.16 (below 3.4) or 2 √0.5 = 1.41 (below 1.7).
    const auto& trfr = AnimVon(*area)->GibTrfrMbl();
    ASSERT_FALSE(trfr.empty());
    // One hit makes two animations, so the last entry is the same place in the pair as trfr[1] in
    // the test with three hits.
    EXPECT_EQ(trfr.back()->lArt, GetParam().art);
}
INSTANTIATE_TEST_SUITE_P(Treffer, TrefferZustand,
                         ::testing::Values(ZustandFall{"Zustand01", 0.1, 10006},
                                           ZustandFall{"Zustand1", 1.0, 10004}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BonusFall {
    const char* name;
    int32_t partei;
    int32_t schuetzenPartei;
    int32_t level;
    int32_t bonusVorher;
    int32_t bonus;
    int32_t neutral;
    bool warnung;
};
class TrefferBonus : public Treffer, public ::testing::WithParamInterface<BonusFall> {};
TEST_P(TrefferBonus, PunkteUndNeutralitaet) {
    const BonusFall& f = GetParam();
    welt->SetzLevelNummer(f.level);
    // AddBonus adds to what is there, so the wanted start value is reached by adding the
    // difference.
    welt->pSpieler->AddBonus(f.bonusVorher - Bonus());
    m->SetzePartei(f.partei);
    // The projectile carries just the shooter's id, so a real craft has to stand behind it for a
    // party to be found.
    OffenMbl* schuetze = Mbl("SCHIFF", kMitte - 300.0, kMitte);
    schuetze->SetzePartei(f.schuetzenPartei);
    Kug(schuetze->GibId());
    eigen->BehandleTreffer(m);
    // From 100, a hit by another party gives 125 and one by the same party 85. With only 10 points
    // the loss of 15 stops at 0. A hit on party 0 costs the same 15 and turns the neutral party
    // from 0 to -1.
    EXPECT_EQ(Bonus(), f.bonus);
    EXPECT_EQ(area->GibNeutralePartei(), f.neutral);
    EXPECT_EQ(Gespielt("Warnung"), f.warnung);
}
INSTANTIATE_TEST_SUITE_P(
    Treffer, TrefferBonus,
    ::testing::Values(BonusFall{"Feind", 1, 2, 1, 100, 125, 0, false},
                      BonusFall{"Freund", 1, 1, 1, 100, 85, 0, true},
                      BonusFall{"FreundNieUnterNull", 1, 1, 1, 10, 0, 0, true},
                      BonusFall{"ParteiNullEndetNeutralitaet", 0, 2, 1, 100, 85, -1, true},
                      BonusFall{"LevelNullOhneBonus", 1, 2, 0, 100, 100, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct BuchtFall {
    const char* name;
    uint32_t teil;
    double anteil;   // of the energy on the bay
    bool einheit;    // unit 0 hit as well
};
class TrefferBucht : public Treffer, public ::testing::WithParamInterface<BuchtFall> {};
TEST_P(TrefferBucht, NachTeilNummer) {
    const double e = 0.5;
    // The expected conditions come from the craft's own formula, starting at 1.0. With e = 0.5,
    // parts 700 and 702 put 0.125 on the bay and part 701 the full 0.5; part 702 also puts the
    // whole 0.5 on unit 0.
    const double bucht = m->ZustandNachTreffer(1.0, GetParam().anteil * e);
    const double einheit = GetParam().einheit ? m->ZustandNachTreffer(1.0, e) : 1.0;
    Getroffen({GetParam().teil});
    eigen->VerteileSchaden(m, e);
    EXPECT_DOUBLE_EQ(m->GibWaffen()->GibZustand(), bucht);
    ASSERT_EQ(m->GibWaffen()->GibWaffenListe().size(), 1u);
    EXPECT_DOUBLE_EQ(m->GibWaffen()->GibWaffenListe()[0]->dZustand, einheit);
    // Rules out a formula that returns 1 for this energy, with which the comparison of the bay's
    // condition would prove nothing.
    EXPECT_LT(bucht, 1.0);
}
INSTANTIATE_TEST_SUITE_P(Treffer, TrefferBucht,
                         ::testing::Values(BuchtFall{"Teil700", 700, 0.25, false},
                                           BuchtFall{"Teil701", 701, 1.0, false},
                                           BuchtFall{"Teil702", 702, 0.25, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Treffer, OhneSchadenBleibtDieBuchtGanz) {
    area->SetzMaterie(false);
    // A start at 0.5 tells restoring from leaving alone: with damage switched off the struck bay
    // is set back to 1, it does not just keep its condition.
    m->GibWaffen()->SetzeZustandDirekt(0.5);
    Getroffen({701});
    eigen->VerteileSchaden(m, 0.5);
    EXPECT_EQ(m->GibWaffen()->GibZustand(), 1.0);
}

class TrefferMannschaft : public Treffer, public ::testing::WithParamInterface<uint32_t> {};
TEST_P(TrefferMannschaft, NieUnter0115) {
    // An energy of a million would take the crew from 0.2 far below 0.115, so the result is the
    // floor itself. All four part numbers of the cases reach the crew.
    m->GibAbteilungen()->SetzeZustand(0.2);
    Getroffen({GetParam()});
    eigen->VerteileSchaden(m, 1.0e6);
    EXPECT_DOUBLE_EQ(m->GibAbteilungen()->GibZustand(), 0.115);
}
INSTANTIATE_TEST_SUITE_P(Treffer, TrefferMannschaft, ::testing::Values(600u, 699u, 800u, 900u),
                         [](const auto& info) { return "Teil" + std::to_string(info.param); });

TEST_F(Treffer, GeschlepptWirdNieSchrott) {
    // The switch alone counts: there is no coupling object, and scrap is refused all the same.
    m->SetzeGekoppelt(true);
    ASSERT_EQ(m->GibKoppelung(), nullptr);
    EXPECT_EQ(eigen->ZuSchrott(m), nullptr);
    EXPECT_FALSE(m->IstExodus());
    OffenMbl* o = Mbl("SCHIFF", kMitte + 100.0, kMitte);
    // The refusal holds for the pair. The partner is not towed, but it stays as well.
    EXPECT_EQ(eigen->FusionZuSchrott(o), nullptr);
    EXPECT_FALSE(o->IstExodus());
    // The same condition and hit lead to a scrap request in ZerstoertBittetUmSchrott; here the
    // towing suppresses it.
    m->SetzeZustand(0.01);
    Kug(0);
    eigen->BehandleTreffer(m);
    EXPECT_FALSE(m->IstSchrottAnfrage());
}

TEST_F(Treffer, ZerstoertBittetUmSchrott) {
    m->SetzeZustand(0.01);
    Kug(0);
    eigen->BehandleTreffer(m);
    // Handling the hit only raises the request; the craft has not been removed when the call
    // returns.
    EXPECT_TRUE(m->IstSchrottAnfrage());
    EXPECT_FALSE(m->IstExodus());
}

TEST_F(Treffer, OhneReparaturExplodiert) {
    m->SetzeAutoReparatur(0.0);
    CQAreaKug* k = Kug(0);
    eigen->BehandleTreffer(m);
    // It explodes: no scrap request, no energy spread.
    EXPECT_TRUE(m->IstExodusion());
    EXPECT_FALSE(m->IstSchrottAnfrage());
    EXPECT_TRUE(k->IstExodus());
    EXPECT_TRUE(AnimVon(*area)->GibTrfrMbl().empty());
}

TEST_F(Treffer, SchrottAusEinemFahrzeug) {
    // Null stands for the craft that eigen itself belongs to.
    CQAreaGrv* g = eigen->ZuSchrott(nullptr);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(m->IstExodus());
    EXPECT_DOUBLE_EQ(g->GibRadius(), 4.0);
    EXPECT_EQ(g->GibName(), CQString("Schrott"));
    EXPECT_EQ(g->GibPosition().x, kMitte);
}

TEST_F(Treffer, SchrottAusZweiFahrzeugen) {
    OffenMbl* o = Mbl("SCHIFF", kMitte + 100.0, kMitte);
    CQAreaGrv* g = eigen->FusionZuSchrott(o);
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(g->GibRadius(), 4.0);
    EXPECT_TRUE(m->IstExodus());
    EXPECT_TRUE(o->IstExodus());
    // Equal masses: halfway.
    EXPECT_DOUBLE_EQ(g->GibPosition().x, kMitte + 50.0);
}

TEST_F(Treffer, ZerstoertDurchFeindBringt5000) {
    // Clears the score so that the sum can be read directly: 25 for the hit and 5000 for the
    // destruction make 5025.
    welt->pSpieler->AddBonus(-Bonus());
    OffenMbl* schuetze = Mbl("SCHIFF", kMitte - 300.0, kMitte);
    schuetze->SetzePartei(2);
    m->SetzeZustand(0.01);
    Kug(schuetze->GibId());
    eigen->BehandleTreffer(m);
    EXPECT_EQ(Bonus(), 25 + 5000);
    EXPECT_TRUE(m->IstSchrottAnfrage());
}

TEST_F(Treffer, SchrottAusRadiusNullOhneKoerper) {
    m->SetzeRadius(0.0);
    // Null has two meanings for a caller: a towed craft is refused and stays, while a craft of
    // radius 0 is removed without leaving a body. IstExodus tells them apart.
    EXPECT_EQ(eigen->ZuSchrott(m), nullptr);
    EXPECT_TRUE(m->IstExodus());
}

TEST_F(Treffer, FusionOhneMasseBleibtBeimFahrzeug) {
    OffenMbl* o = Mbl("SCHIFF", kMitte + 100.0, kMitte, 10.0, 0.0);
    // Both masses are 0, so a mean weighted by mass would be 0 / 0; the scrap takes the position
    // of m instead.
    m->SetzeMassen(0.0, 0.0);
    CQAreaGrv* g = eigen->FusionZuSchrott(o);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->GibPosition().x, kMitte);
    EXPECT_TRUE(m->IstExodus());
}

struct KlangFall {
    const char* name;
    int32_t ereignis;  // 0 destruction, 1 impact, 2 loud impact, 3 collision
    double abstand;    // of the player's craft along both axes; 0: the craft is the player's
    const char* klang; // "" silent
};
class TrefferKlang : public Treffer, public ::testing::WithParamInterface<KlangFall> {};
TEST_P(TrefferKlang, LeiserMitDemAbstand) {
    const KlangFall& f = GetParam();
    // Loudness depends on the distance to the player's craft. At 0 the struck craft is itself the
    // player's, otherwise a second craft is placed that far away on both axes.
    if (f.abstand == 0.0) m->SetzeAreaMobil(true);
    else Mbl("SCHIFF", kMitte - f.abstand, kMitte - f.abstand)->SetzeAreaMobil(true);
    // Drops the names recorded during the set-up, so that only the sounds of the call below are
    // compared.
    krach->namen.clear();
    switch (f.ereignis) {
    case 0: eigen->SpielZerstorungMbl(m); break;
    case 1: eigen->SpielEinschlagMbl(m, false); break;
    case 2: eigen->SpielEinschlagMbl(m, true); break;
    default: eigen->SpielStossMbl(m); break;
    }
    const std::vector<std::string> erwartet =
        f.klang[0] ? std::vector<std::string>{f.klang} : std::vector<std::string>{};
    // 7500 on both axes is a distance of 10607, or 0.75 of the diagonal: base 20 gives 0.078 and
    // stays silent, base 40 gives 0.156 and is heard. For 30000 the quotient would be 3 and (1 -
    // 3)^4 = 16, louder than close by, so the distance has to be capped at the diagonal.
    EXPECT_EQ(krach->namen, erwartet);
}
// Field diagonal 14142, 7500 along both axes: (1 - d/D)^4 = 0.0039, below 0.1
// with the impact base 20, above with the doubled base.
INSTANTIATE_TEST_SUITE_P(
    Treffer, TrefferKlang,
    ::testing::Values(KlangFall{"SpielerZerstoerung", 0, 0.0, "EinschlagA1"},
                      KlangFall{"SpielerStoss", 3, 0.0, "StossA1"},
                      KlangFall{"NahZerstoerung", 0, 100.0, "ZerstorungMbl"},
                      KlangFall{"NahEinschlag", 1, 100.0, "EinschlagMbl"},
                      KlangFall{"NahStoss", 3, 100.0, "StossMbl"},
                      KlangFall{"FernEinschlagStill", 1, 7500.0, ""},
                      // Outside the field, beyond the diagonal: as far as the diagonal.
                      KlangFall{"JenseitsDerDiagonaleStill", 0, 30000.0, ""},
                      KlangFall{"FernEinschlagLautHoerbar", 2, 7500.0, "EinschlagMbl"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
