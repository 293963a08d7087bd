/*
 * Checks how a body's impulse object decides whether two bodies touch, and what that decision
 * leaves behind. The fixture places bodies on one horizontal line, so the distance of a pair is
 * simply the difference of their x values. Each test then asks the owner for a verdict on its
 * partner and reads depth, contact point and flags from a KontaktDaten, or from the two output
 * arguments of the hull circle test. Collision codes and the contact switch stay on the bodies
 * themselves, so they are checked separately from the verdict.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaKug.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQMobile.h"

namespace {
// Centre as an offset from the body's position, radius, and the number that tells a main circle
// (0) from a detail circle (250).
struct Kreis { double x, y, r; int32_t index; };

class Kontakt : public ::testing::Test {
protected:
    void SetUp() override {
        RegistriereAlleKlassen();
        area.SetzeFeldUrsprung(CQPunkt(0.0, 0.0));
        area.UebernimmFeldGroesse(CQPunkt(10000.0, 10000.0));
        area.SetzSRT(false);
    }
    // The impulse object has to be created here, because the tests dereference GibGravImp()
    // without a check.
    std::unique_ptr<CQMobile> Neu(int32_t art, int32_t typus, double x, double radius = 20.0) {
        auto k = std::make_unique<CQMobile>(&area, art, typus, false);
        k->SetzeRadius(radius);
        k->SetzePosition(CQPunkt(x, 500.0));
        k->ErzeugeGravImp();
        return k;
    }
    // The order of the list is kept and matters: the hull circle test gives another verdict when
    // the same circles are swapped.
    static void SetzeKreise(CQMobile& m, std::initializer_list<Kreis> kreise) {
        auto* liste = new CQPkListe();
        for (const Kreis& k : kreise) {
            auto* p = new CQPunkt(k.x, k.y);
            p->SetzeRadius(k.r);
            p->SetzeNr(k.index);
            liste->AddEnde(p);
        }
        m.SetzeHuellKreise(liste, false);
    }
    // A body without a collision list yields an empty vector, so the tests cannot tell a missing
    // list from an empty one.
    static std::vector<uint32_t> Codes(const CQMobile& m) {
        return m.GibKollisionen() ? *m.GibKollisionen() : std::vector<uint32_t>();
    }
    // Bodies receive this area's address; as locals of a test they are destroyed before the
    // fixture and its area.
    CQTamerixArea area;
};

}  // namespace

TEST_F(Kontakt, RuhendeKoerperBeruehrenSichKnappUnterDemKontaktAbstand) {
    // Radii 20: D = 40.
    auto a = Neu(CQMobGeo::ArtGrv, 1, 1000.0);
    auto b = Neu(CQMobGeo::ArtGrv, 1, 1040.0);
    KontaktDaten k;
    // Distance 40 equals the contact distance, and the comparison is strict, so exact touching is
    // no contact.
    EXPECT_FALSE(a->GibGravImp()->KontaktTest(b.get(), false, k));
    EXPECT_EQ(k.dKontaktAbstand, 40.0);
    EXPECT_FALSE(k.bKandidat);
    EXPECT_TRUE(a->IstKontakt() && b->IstKontakt());  // within 2.5 D

    b->SetzePosition(CQPunkt(1039.99, 500.0));
    EXPECT_TRUE(a->GibGravImp()->KontaktTest(b.get(), false, k));
    EXPECT_NEAR(k.dTiefe, -0.01, 1e-9);
    // The point lies on the owner's rim, 1000 + 20, and not midway between the centres, which
    // would be 1019.995.
    EXPECT_NEAR(k.ptKontakt.X(), 1020.0, 1e-9);
    EXPECT_EQ(Codes(*a), std::vector<uint32_t>{0});
    EXPECT_EQ(Codes(*b), std::vector<uint32_t>{0});
}

// The pair overlaps by 10 in each case (distance 30, contact distance 40), so it stays a candidate
// and only the closing speed decides.
TEST_F(Kontakt, AuseinanderStrebendeKoerperBeruehrenSichNieLangsam) {
    struct Fall { double v1, r1, v2, r2; bool kontakt; };
    for (const Fall& f : {Fall{1.0, kPi, 0.0, 0.0, false},       // owner leaves
                          Fall{0.0, 0.0, 1.0, 0.0, false},       // partner leaves
                          Fall{1.0, kPi / 2, 0.0, 0.0, false},   // sideways: closing 0
                          Fall{1.0, 0.0, 1.0, 0.0, false},       // same velocity
                          Fall{1.0, 0.0, 0.0, 0.0, true}}) {     // owner closes in
        // New bodies for each case, so no codes or switches carry over from the one before.
        auto a = Neu(CQMobGeo::ArtGrv, 1, 1000.0);
        auto b = Neu(CQMobGeo::ArtGrv, 1, 1030.0);
        a->SetzeGeschwindigkeit(f.v1);
        a->SetzeRichtung(f.r1);
        b->SetzeGeschwindigkeit(f.v2);
        b->SetzeRichtung(f.r2);
        KontaktDaten k;
        EXPECT_EQ(a->GibGravImp()->KontaktTest(b.get(), false, k), f.kontakt)
            << f.v1 << " " << f.r1 << " " << f.v2;
        EXPECT_TRUE(k.bKandidat);
    }
}

TEST_F(Kontakt, HauptKreiseEntscheidenBeiFahrzeugen) {
    // Owner at 1000: main circle at -10, detail at +10; partner at 1030: main
    // at +10 (1040), detail at -10 (1020). Only the details overlap.
    auto a = Neu(CQMobGeo::ArtMbl, 1001, 1000.0);
    auto b = Neu(CQMobGeo::ArtMbl, 1001, 1030.0);
    SetzeKreise(*a, {{-10.0, 0.0, 6.0, 0}, {10.0, 0.0, 6.0, 250}});
    SetzeKreise(*b, {{10.0, 0.0, 6.0, 0}, {-10.0, 0.0, 6.0, 250}});
    double tiefe = 0.0;
    CQPunkt punkt;
    // The main circles lie at 990 and 1040, 50 apart with radii summing to 12, so the coarse pass
    // rejects the pair before the overlapping details count.
    EXPECT_FALSE(a->GibGravImp()->HuellKreisKontakt(b.get(), tiefe, punkt));
    EXPECT_TRUE(Codes(*a).empty());

    // With a detail circle first the coarse pass tests nothing.
    SetzeKreise(*a, {{10.0, 0.0, 6.0, 250}, {-10.0, 0.0, 6.0, 0}});
    EXPECT_TRUE(a->GibGravImp()->HuellKreisKontakt(b.get(), tiefe, punkt));
    // Details at 1010 and 1020 are 10 apart with radii summing to 12, hence a depth of -2.
    EXPECT_NEAR(tiefe, -2.0, 1e-9);
    EXPECT_NEAR(punkt.X(), 1016.0, 1e-9);  // owner circle moved by its radius
    EXPECT_EQ(Codes(*a), (std::vector<uint32_t>{100, 250}));
    EXPECT_EQ(Codes(*b), (std::vector<uint32_t>{100, 250}));
}

TEST_F(Kontakt, AbgefeuertesGeschossHaengtNichtsAn) {
    auto astr = Neu(CQMobGeo::ArtGrv, 0, 1000.0);
    auto kug = Neu(CQMobGeo::ArtKugel, 10001, 1021.0, 2.0);
    KontaktDaten k;
    // Distance 21 is below the radii 20 + 2, so the verdict is a contact although neither body
    // records a code.
    EXPECT_TRUE(astr->GibGravImp()->KontaktTestKugel(kug.get(), k));
    EXPECT_TRUE(Codes(*astr).empty());
    EXPECT_TRUE(Codes(*kug).empty());
    EXPECT_FALSE(astr->IstKontakt());  // projectiles raise no contact switch
}

TEST_F(Kontakt, SchnellesPaarUeberspringtDieHuellKreise) {
    // Speed 50 above the radius: W1 = 50, contact by the relativistic radii.
    auto a = Neu(CQMobGeo::ArtGrv, 1, 1000.0);
    auto b = Neu(CQMobGeo::ArtGrv, 1, 1035.0);
    a->SetzeGeschwindigkeit(50.0);
    // The owner flies away from its partner, which would rule out a contact for a slow pair; the
    // fast path still reports one.
    a->SetzeRichtung(kPi);
    KontaktDaten k;
    EXPECT_TRUE(a->GibGravImp()->KontaktTest(b.get(), false, k));
    EXPECT_TRUE(k.bSchnell);
    EXPECT_EQ(k.dTiefe, 0.0);
    // 70 is W1 = 50 plus the partner's radius 20, which puts the point at 982.5, behind the owner.
    EXPECT_NEAR(k.ptKontakt.X(), 1000.0 + (35.0 - 70.0) / 2.0, 1e-9);
    EXPECT_EQ(Codes(*a), std::vector<uint32_t>{0});
}

TEST_F(Kontakt, EigenerFrischerSchussBleibtNeunFramesUnbeachtet) {
    auto mbl = Neu(CQMobGeo::ArtMbl, 1001, 1000.0);
    CQAreaKug kug(&area, 10001, CQPunkt(1021.0, 500.0), 0.0, 0.0, -1);
    kug.SetzeRadius(2.0);
    // The projectile counts as the vehicle's own shot because its origin is the vehicle's id.
    kug.SetzUrsprungId(mbl->GibId());
    struct Fall { int32_t frames; bool kontakt; };
    // The frames 9 and 10 enclose the limit: the shot is ignored up to and including 9 and hits
    // from 10 on.
    for (const Fall& f : {Fall{0, false}, Fall{9, false}, Fall{10, true}}) {
        kug.SetzeZaehlerFrame(f.frames);
        KontaktDaten k;
        EXPECT_EQ(mbl->GibGravImp()->KontaktTestKugel(&kug, k), f.kontakt) << f.frames;
        // An ignored shot still counts as a candidate, since distance 21 is below 22; bIgnoriert
        // alone tells why there was no contact.
        EXPECT_TRUE(k.bKandidat);
        EXPECT_EQ(k.bIgnoriert, !f.kontakt);
    }
}
