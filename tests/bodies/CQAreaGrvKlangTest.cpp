// The body sounds: base loudness and pitch by kind, the distance falloff to
// the listener, the spread, the collision counter and the after-sound of an
// implosion, on a sound manager that notes what it is asked to play.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQElemente.h"
#include "game/CQZufall.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/KrachLog.h"

namespace {

// Eintrag() finds a sound by these names and the tests dereference the result unchecked, so a
// sound whose loudness or pitch is read back must be listed here.
constexpr const char* kNamen[] = {"ZerstorungGrv", "EinschlagGrv", "StossGrv", "ImplosionGrv",
                                  "ExplosionGrv", "ExNachKlang", "RandZoom"};

class GrvKlang : public GrvFeldTest {
protected:
    // The base set-up has to run first, because the log is installed in the world it provides.
    void SetUp() override {
        GrvFeldTest::SetUp();
        krach = SetzeKrachLog(welt.get());
        for (const char* name : kNamen) krach->LegeAn(name);
    }
    // A body of the type at the given share of the field diagonal from the
    // view centre (the listener without a player's craft).
    CQAreaGrv* Bei(const char* typ, double anteil) {
        CQAreaGrv* g = Neu(typ);
        CQPunkt ort = area->GibMitte();
        // The body is moved along x alone, so the share is its exact distance in diagonals; 0 puts
        // it on the listener, where distance takes nothing off.
        ort.SetzeX(ort.X() + anteil * area->GibFeldDiagonale());
        g->SetzePosition(ort);
        return g;
    }
    // The entry belongs to the log and is overwritten by the next play of the same sound, so a
    // value needed for comparison must be copied out first.
    const KrachEintrag* Eintrag(const char* name) const {
        return static_cast<const KrachEintrag*>(krach->Eintraege.Lookup(CQString(name)));
    }
    KrachLog* krach = nullptr;
};

// With the ring empty every draw is 0: the spread is its lower end.
struct KlangFall {
    const char* name;
    const char* typ;
    bool dichteNorm;  // asteroid density := NrmAstGa
    // A plain function pointer, so the lambdas in the tables must not capture anything. It hides
    // whether a sound is started on the body or on its GibEigen() object.
    void (*spiele)(CQAreaGrv&);
    const char* klang;
    double lautstaerke;
    double tonhoehe;
};

class GrvKlangTabelle : public GrvKlang, public ::testing::WithParamInterface<KlangFall> {};

TEST_P(GrvKlangTabelle, LautstaerkeUndTonhoehe) {
    const KlangFall& f = GetParam();
    CQAreaGrv* g = Bei(f.typ, 0.0);
    // Replaces the density that came with the type, so that the row's numbers rest on a known one.
    if (f.dichteNorm) g->SetzeDichteWert(E().GibNrmAstGa());
    krach->namen.clear();
    f.spiele(*g);
    // Comparing the whole list also catches an extra sound, not just a missing one.
    ASSERT_EQ(krach->namen, std::vector<std::string>{f.klang});
    EXPECT_DOUBLE_EQ(Eintrag(f.klang)->Lautstarke, f.lautstaerke);
    EXPECT_DOUBLE_EQ(Eintrag(f.klang)->Tonhohe, f.tonhoehe);
}

// Loudness and pitch already contain the lowest spread of 0.5: the gravitator's base values 70 and
// 0.1 appear as 35 and 0.05.
INSTANTIATE_TEST_SUITE_P(
    Arten, GrvKlangTabelle,
    ::testing::Values(
        KlangFall{"GravitatorZerfaellt", "GRAVITATOR.NORMAL", false, [](CQAreaGrv& g) { g.SpielZerstorungGrv(); },
                  "ZerstorungGrv", 35.0, 0.05},
        KlangFall{"PlanetSchwachGetroffen", "PLANET.NORMAL", false, [](CQAreaGrv& g) { g.SpielEinschlagGrv(false); },
                  "EinschlagGrv", 4.0, 0.8},
        KlangFall{"AsteroidStarkGetroffen", "ASTEROID.NORMAL", false, [](CQAreaGrv& g) { g.SpielEinschlagGrv(true); },
                  "EinschlagGrv", 64.0, 0.8},
        KlangFall{"AsteroidStoss", "ASTEROID.NORMAL", true, [](CQAreaGrv& g) { g.GibEigen()->SpielStossGrv(); },
                  "StossGrv", 5.0, 1.2},
        KlangFall{"AsteroidImplosion", "ASTEROID.NORMAL", true, [](CQAreaGrv& g) { g.SpielImplosionGrv(); },
                  "ImplosionGrv", 25.0, 1.5},
        KlangFall{"AsteroidExplosion", "ASTEROID.NORMAL", true, [](CQAreaGrv& g) { g.SpielExplosionGrv(); },
                  "ExplosionGrv", 5.0, 1.5},
        KlangFall{"AsteroidRandZoom", "ASTEROID.NORMAL", true, [](CQAreaGrv& g) { g.SpielRandZoom(); }, "RandZoom",
                  0.2, 0.15},
        KlangFall{"PlanetNachKlang", "PLANET.NORMAL", false, [](CQAreaGrv& g) { g.SpielExNachKlang(); },
                  "ExNachKlang", 5.0, 1.0}),
    [](const ::testing::TestParamInfo<KlangFall>& info) { return std::string(info.param.name); });

TEST_F(GrvKlang, StreuungZwischenHalbUndAnderthalb) {
    for (uint32_t n = 1; n <= 20; ++n) {
        // The product wraps around in 32 bits, which is well defined for unsigned values and
        // spreads the small n over the whole seed range.
        Ring(n * 2654435761u);
        Bei("GRAVITATOR.NORMAL", 0.0)->SpielZerstorungGrv();
        const KrachEintrag* e = Eintrag("ZerstorungGrv");
        // Dividing the pitch by its base of 0.1 recovers the spread that was drawn.
        const double h = e->Tonhohe / 0.1;
        EXPECT_GE(h, 0.5);
        EXPECT_LE(h, 1.5);
        // One draw serves both values, so the loudness can be predicted from the pitch. It is cut
        // at 100, which takes effect for a spread above about 1.43: 70 x 1.45 would be 101.5.
        EXPECT_NEAR(e->Lautstarke, std::min(100.0, 70.0 * h), 1e-9);
    }
}

struct FernFall {
    const char* name;
    double anteil;  // of the diagonal
    void (*spiele)(CQAreaGrv&);
};

class GrvKlangFern : public GrvKlang, public ::testing::WithParamInterface<FernFall> {};

TEST_P(GrvKlangFern, Still) {
    CQAreaGrv* g = Bei("GRAVITATOR.NORMAL", GetParam().anteil);
    krach->namen.clear();
    welt->HolZufall()->Saeen(7);
    const int32_t vorher = welt->HolZufall()->GibAnzahl();
    // Takes the first number of the seed as a reference; seeding again then puts the generator
    // back to its start before the sound is tried.
    const double erster = welt->HolZufall()->Naechster();
    welt->HolZufall()->Saeen(7);
    GetParam().spiele(*g);
    EXPECT_TRUE(krach->namen.empty());
    // Nothing was drawn.
    EXPECT_EQ(welt->HolZufall()->GibAnzahl(), vorher);
    // A sound out of reach has to give up before it draws. A number used here would shift the
    // sequence for whatever draws next, so hearing distance would alter later random results.
    EXPECT_EQ(welt->HolZufall()->Naechster(), erster);
}

// The explosion and the edge zoom are already silent at half a diagonal, so their falloff is
// checked closer in than that of the other two sounds.
INSTANTIATE_TEST_SUITE_P(
    Reichweite, GrvKlangFern,
    ::testing::Values(FernFall{"NeunZehntelDerDiagonale", 0.9, [](CQAreaGrv& g) { g.SpielImplosionGrv(); }},
                      FernFall{"EineDiagonale", 1.0, [](CQAreaGrv& g) { g.SpielZerstorungGrv(); }},
                      FernFall{"HalbeDiagonaleExplosion", 0.5, [](CQAreaGrv& g) { g.SpielExplosionGrv(); }},
                      FernFall{"HalbeDiagonaleRandZoom", 0.5, [](CQAreaGrv& g) { g.SpielRandZoom(); }}),
    [](const ::testing::TestParamInfo<FernFall>& info) { return std::string(info.param.name); });

TEST_F(GrvKlang, MegagravUndOhneManagerStill) {
    CQAreaGrv* mega = Bei("MEGAGRAV.NORMAL", 0.0);
    krach->namen.clear();
    mega->SpielZerstorungGrv();
    mega->SpielImplosionGrv();
    // The collision sound goes through the GibEigen() object and needs its own check for the kind.
    mega->GibEigen()->SpielStossGrv();
    EXPECT_TRUE(krach->namen.empty());
    CQAreaGrv* g = Bei("PLANET.NORMAL", 0.0);
    delete welt->pKrach;
    // Null is the state of a world without sound. The two calls after it have no expectation: the
    // test passes if they return. The fixture's krach is not read again from here on.
    welt->pKrach = nullptr;
    g->SpielZerstorungGrv();
    g->GibEigen()->SpielStossGrv();
}

TEST_F(GrvKlang, StossZaehler) {
    CQAreaGrv* g = Bei("PLANET.NORMAL", 0.0);
    // At a count of 5 the collision sound is dropped altogether, while a count of 2 below still
    // plays at half loudness and half pitch.
    g->SetzeKollisionZahl(5);
    krach->namen.clear();
    g->GibEigen()->SpielStossGrv();
    EXPECT_TRUE(krach->namen.empty());

    g->SetzeKollisionZahl(0);
    g->GibEigen()->SpielStossGrv();
    // Copied as numbers, because the play at count 2 writes to the same entry. The spread is equal
    // in both plays, so the ratio is exactly 2.
    const double laut0 = Eintrag("StossGrv")->Lautstarke;
    const double ton0 = Eintrag("StossGrv")->Tonhohe;
    g->SetzeKollisionZahl(2);
    g->GibEigen()->SpielStossGrv();
    EXPECT_DOUBLE_EQ(Eintrag("StossGrv")->Lautstarke, laut0 / 2.0);
    EXPECT_DOUBLE_EQ(Eintrag("StossGrv")->Tonhohe, ton0 / 2.0);
    // Counts the plays at 0 and at 2; the list was empty after the try at 5.
    EXPECT_EQ(krach->namen.size(), 2u);
}

// The after-sound follows only a dense body and a spread of 0.8 to 1.2.
TEST_F(GrvKlang, NachKlangNachImplosion) {
    // Counts the cases in which an after-sound was due. Without it the test would also pass if no
    // seed ever hit the range.
    int geprueft = 0;
    for (uint32_t n = 1; n <= 40; ++n) {
        const uint32_t saat = n * 2654435761u;  // spread seeds: the first draw follows a small seed
        for (const bool dicht : {false, true}) {
            CQAreaGrv* g = Bei("ASTEROID.NORMAL", 0.0);
            // 1.0 times the norm density does not count as dense, 1.5 times does; both run with
            // the same seed, so density is the only difference.
            g->SetzeDichteWert(E().GibNrmAstGa() * (dicht ? 1.5 : 1.0));
            // The ring is set after the body is built, so that draws made while building it cannot
            // shift the one looked at here.
            Ring(saat);
            // Works out the spread the implosion is going to use: a draw of 30 gives 0.8 and one
            // of 70 gives 1.2, the two ends of the range.
            const double h = welt->HolZufall()->Naechster() / 100.0 + 0.5;
            // Rewinds to the same seed, since the look ahead used up the draw that the implosion
            // must get.
            Ring(saat);
            krach->namen.clear();
            g->SpielImplosionGrv();
            std::vector<std::string> soll{"ImplosionGrv"};
            if (dicht && h >= 0.8 && h <= 1.2) {
                soll.push_back("ExNachKlang");
                ++geprueft;
            }
            // The order counts too: the implosion comes first, then its after-sound. The seed is
            // printed so that a failing case can be repeated.
            EXPECT_EQ(krach->namen, soll) << saat;
        }
    }
    EXPECT_GT(geprueft, 0);
}

}  // namespace
