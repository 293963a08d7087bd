#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvForm.h"
#include "base/CQPkListe.h"
#include "bodies/CQXploCo.h"
#include "physics/CQMobPkL.h"
#include "physics/CQNaheObjekte.h"
#include "tests/bodies/GrvFeld.h"
#include "tests/common/FallName.h"

namespace {

// A body to break up at the field centre, and what its break-up made.
class ZerlegeFeld : public GrvFeldTest {
protected:
    void SetUp() override {
        GrvFeldTest::SetUp();
        Ring(4711);
        reg = area->HolAreaObj();
        xplo = area->HolXploCo();
        ASSERT_NE(xplo, nullptr);
    }
    // Round (no hull circles) unless huelle; shown condition zustand.
    CQAreaGrv* Koerper(const char* typ, double r, double rho, const char* name, bool huelle = false,
                       double zustand = 1.0) {
        CQAreaGrv* b = Neu(typ, r, rho);
        if (!huelle) b->LoescheFormUndHuelle();
        b->SetzeName(CQString(name));
        b->SetzePositionUndBild(CQPunkt(4000.0, 3000.0));
        b->SetzeAnzeigeRadius(r);
        b->SetzeZustand(-zustand);
        vorher = reg->GibGrvListe().size();
        return b;
    }
    // The first draws as given, every later one 50.
    void Prozente(std::vector<double> erste) {
        erste.resize(erste.size() + 5000, 50.0);
        reg->SetzTestProzente(std::move(erste));
    }
    // Load factor by the frame slack in percent of the frame.
    void Last(int32_t prozent) { area->MessLast(prozent * prozent, 10000.0, 1); }
    std::vector<CQAreaGrv*> Fragmente() const {
        std::vector<CQAreaGrv*> neu;
        size_t i = 0;
        for (CQAreaGrv* g : reg->GibGrvListe())
            if (i++ >= vorher) neu.push_back(g);
        return neu;
    }
    static std::string Name(const CQAreaGrv* g) { return g->GibName().CStr(); }

    CQTamerixAreaObj* reg = nullptr;
    CQXploCo* xplo = nullptr;
    size_t vorher = 0;
};

struct SlotFall {
    const char* name;
    double radius;
    double dichte;    // of NrmAstGa
    uint32_t zerfall;
    int32_t last;     // load factor in percent
    int32_t slots;
};

class ZerlegeSlots : public ZerlegeFeld, public ::testing::WithParamInterface<SlotFall> {};

// The slot count shows in every fragment's name; the fragments are of the
// smaller kind, one generation on, of the parent's family.
TEST_P(ZerlegeSlots, ZahlDerPlaetze) {
    const SlotFall& f = GetParam();
    Last(f.last);
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", f.radius, f.dichte * E().GibNrmAstGa(), "Fels");
    // Fragment density 0.6 of the parent's, the largest count draw.
    Prozente({0.0, 100.0});
    EXPECT_TRUE(xplo->Zerlege(f.zerfall, b));
    EXPECT_TRUE(b->IstExodusion());
    EXPECT_FALSE(b->IstExodus());
    const std::vector<CQAreaGrv*> neu = Fragmente();
    ASSERT_FALSE(neu.empty());
    EXPECT_LE(neu.size(), static_cast<size_t>(f.slots));
    const std::string ende = "/" + std::to_string(f.slots);
    for (const CQAreaGrv* g : neu) {
        EXPECT_EQ(Name(g).substr(Name(g).size() - ende.size()), ende) << Name(g);
        EXPECT_EQ(g->GibTypus(), CQMobGeo::TypAsteroid);
        EXPECT_EQ(g->GibFragmentGeneration(), 1);
        EXPECT_GT(g->GibRadius(), 15.0);
        EXPECT_FALSE(g->IstSichtbar());  // held back one frame
        EXPECT_EQ(g->GibGruppe() != 0, g->GibSchonZeit() > 0);
        if (g->GibSchonZeit() > 0) {
            EXPECT_EQ(g->GibGruppe(), static_cast<int32_t>(b->GibId()));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plaetze, ZerlegeSlots,
                         ::testing::Values(SlotFall{"Radius20", 20.0, 1.0, 1, 50, 2},
                                           SlotFall{"Radius240", 240.0, 0.5, 1, 100, 8},
                                           SlotFall{"Radius100_k1", 100.0, 0.5, 1, 100, 8},
                                           SlotFall{"Radius100_k3", 100.0, 0.5, 3, 100, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

struct KeineFall {
    const char* name;
    uint32_t zerfall;
    double zustand;
    bool materie;
    double radius;
};

class ZerlegeOhneFragmente : public ZerlegeFeld, public ::testing::WithParamInterface<KeineFall> {};

// The fourth break-up of a frame, a worn-out body, matter off or a volume of
// at most three smallest bodies give no fragments; the body is given up.
TEST_P(ZerlegeOhneFragmente, NurAufgegeben) {
    const KeineFall& f = GetParam();
    area->SetzMaterie(f.materie);
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", f.radius, E().GibNrmAstGa(), "Fels", false, f.zustand);
    b->SetzeZerstoert(true);
    Prozente({100.0, 100.0});
    EXPECT_TRUE(xplo->Zerlege(f.zerfall, b));
    EXPECT_TRUE(b->IstExodusion());
    EXPECT_FALSE(b->IstZerstoert());
    EXPECT_TRUE(Fragmente().empty());
}

INSTANTIATE_TEST_SUITE_P(Faelle, ZerlegeOhneFragmente,
                         ::testing::Values(KeineFall{"Viertes", 4, 1.0, true, 100.0},
                                           KeineFall{"Abgenutzt", 1, 0.01, true, 100.0},
                                           KeineFall{"MaterieAus", 1, 1.0, false, 100.0},
                                           KeineFall{"KleinesVolumen", 1, 1.0, true, 2.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The old suffix is cut from the base name.
TEST_F(ZerlegeFeld, NamenOhneAltenZusatz) {
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", 20.0, E().GibNrmAstGa(), "Rock:1/3");
    Prozente({0.0, 100.0});
    xplo->Zerlege(1, b);
    std::vector<std::string> namen;
    for (const CQAreaGrv* g : Fragmente()) namen.push_back(Name(g));
    EXPECT_EQ(namen, (std::vector<std::string>{"Rock:0/2", "Rock:1/2"}));
}

struct ZustandFall {
    double zustand;
    std::vector<double> erwartet;
};

class ZerlegeZustand : public ZerlegeFeld, public ::testing::WithParamInterface<ZustandFall> {};

// Each fragment's condition lies halfway from the previous one to 0.5 or 1.
TEST_P(ZerlegeZustand, HalbeWegeZurGrenze) {
    Last(100);
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", 240.0, 0.5 * E().GibNrmAstGa(), "Fels", false, GetParam().zustand);
    Prozente({0.0, 100.0});
    xplo->Zerlege(1, b);
    const std::vector<CQAreaGrv*> neu = Fragmente();
    ASSERT_GE(neu.size(), GetParam().erwartet.size());
    for (size_t i = 0; i < GetParam().erwartet.size(); ++i) {
        EXPECT_NEAR(neu[i]->GibZustand(), GetParam().erwartet[i], 1e-12);
        EXPECT_NEAR(neu[i]->GibZustandAnzeige(), GetParam().erwartet[i], 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(Ketten, ZerlegeZustand,
                         ::testing::Values(ZustandFall{0.2, {0.35, 0.425, 0.4625}},
                                           ZustandFall{0.8, {0.9, 0.95, 0.975}}),
                         [](const auto& info) { return FallName("Zustand", info.param.zustand); });

struct LastFall {
    int32_t last;
    std::set<int32_t> slots;
};

class ZerlegeLast : public ZerlegeFeld, public ::testing::WithParamInterface<LastFall> {};

// Under load only every second or third fragment explodes.
TEST_P(ZerlegeLast, ExplosionenNachLast) {
    Last(GetParam().last);
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", 240.0, 0.5 * E().GibNrmAstGa(), "Fels");
    Prozente({0.0, 100.0});
    xplo->Zerlege(1, b);
    const std::vector<CQAreaGrv*> neu = Fragmente();
    ASSERT_EQ(neu.size(), 8u);
    std::set<uint32_t> explodiert;
    for (const CQAnimCoKugExploFE* e : reg->HolAnimCo()->GibExploFE())
        explodiert.insert(static_cast<uint32_t>(e->lUrsprungId));
    std::set<int32_t> slots;
    for (int32_t i = 0; i < 8; ++i)
        if (explodiert.count(neu[i]->GibId())) slots.insert(i);
    EXPECT_EQ(slots, GetParam().slots);
}

INSTANTIATE_TEST_SUITE_P(Lasten, ZerlegeLast,
                         ::testing::Values(LastFall{70, {0, 3, 6}}, LastFall{80, {0, 2, 4, 6}},
                                           LastFall{100, {0, 1, 2, 3, 4, 5, 6, 7}}),
                         [](const auto& info) { return FallName("Last", info.param.last); });

// What no fragment takes goes to the body that attracts the parent; without
// a density there are no fragments.
TEST_F(ZerlegeFeld, RestMasseZumAnziehenden) {
    CQAreaGrv* k = Neu("GRAVITATOR.ZUFALL", 100.0, E().GibNrmGrvGa());
    k->SetzePositionUndBild(CQPunkt(2000.0, 3000.0));
    const double r = k->GibRadius();
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", 100.0, E().GibNrmAstGa(), "Fels");
    b->SetzeDichteWert(0.0);
    b->GibNaheObjekte()->lNaechsterGrv = k->GibId();
    Prozente({0.0, 100.0});
    xplo->Zerlege(1, b);
    EXPECT_TRUE(Fragmente().empty());
    EXPECT_GT(k->GibRadius(), r);
}

// A body with hull circles falls apart into one body of its own kind per
// circle, named after its full name, with conditions drawn to 0.3 or past
// 0.75.
TEST_F(ZerlegeFeld, EntlangDerHuellKreise) {
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", 60.0, E().GibNrmAstGa(), "Rock:1/3", false, 0.2);
    b->GibForm()->DreiKreisForm();
    ASSERT_NE(b->GibHuellKreise(), nullptr);
    const CQPkListe* kreise = b->GibHuellKreise()->GibListe();
    const int32_t m = static_cast<int32_t>(kreise->pListe->size());
    ASSERT_GT(m, 0);
    vorher = reg->GibGrvListe().size();
    EXPECT_TRUE(xplo->Zerlege(1, b));
    EXPECT_TRUE(b->IstExodusion());
    const std::vector<CQAreaGrv*> neu = Fragmente();
    ASSERT_EQ(static_cast<int32_t>(neu.size()), m);
    double c = 0.2;
    for (int32_t j = 0; j < m; ++j) {
        EXPECT_EQ(Name(neu[j]), "Rock:1/3:" + std::to_string(j + 1) + "/" + std::to_string(m));
        EXPECT_EQ(neu[j]->GibTypus(), CQMobGeo::TypAsteroid);
        EXPECT_EQ(neu[j]->GibFragmentGeneration(), 1);
        EXPECT_DOUBLE_EQ(neu[j]->GibRadius(), std::max(0.85 * kreise->pListe->at(j)->dRadius, 15.0));
        c = std::max(c < 0.3 ? (c + 0.7) * 0.3 : (c + 3.0) * 0.25, 0.25);
        EXPECT_NEAR(neu[j]->GibZustand(), c, 1e-12);
    }
    EXPECT_NEAR(neu[0]->GibZustand(), 0.27, 1e-12);
}

// The movement phase hands a destroyed body to the break-up and dissolves
// it in the same frame.
TEST_F(ZerlegeFeld, BewegungsPhaseZerlegt) {
    CQAreaGrv* b = Koerper("ASTEROID.ZUFALL", 100.0, 0.5 * E().GibNrmAstGa(), "Fels");
    b->SetzeZerstoert(true);
    Prozente({0.0, 100.0});
    uint32_t zerfall = 0;
    b->BewegungsPhase(false, &zerfall);
    EXPECT_EQ(zerfall, 1u);
    EXPECT_TRUE(b->IstExodus());
    EXPECT_FALSE(Fragmente().empty());
}

}  // namespace
