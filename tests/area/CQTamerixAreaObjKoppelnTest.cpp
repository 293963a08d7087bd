/*
 * Queues coupling requests on a registry, has them carried out and checks which bodies then hang
 * on which carrier, where they lie and what becomes of them when one is removed. A request passes
 * through two stages: Auftrag or a carrier's own check puts it in the queue, and
 * FuehreKoppelAuftraegeAus empties the queue and does the work. Frame strings both together with
 * the bodies' steps, so a request raised by a check takes effect only in the following walk. The
 * final test leaves coupling aside and launches projectiles whose speed is summed from several
 * parts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "base/Geometrie.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "physics/CQKoppelung.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/KoppelFeld.h"
#include "tests/common/SpeicherStream.h"

namespace {

// The coupling parts of a frame on a registry: the request walks, the
// carriers' checks (craft re-link first), then every body's step.
void Frame(CQTamerixAreaObj* r) {
    // The walk comes before the checks, so what a check queues further down is still pending when
    // Frame returns. EinzelneEinheitWirdImNaechstenLaufAufgeloest counts on this: after one Frame
    // it finds the unit alive and one request waiting.
    r->FuehreKoppelAuftraegeAus();
    for (CQAreaGrv* g : r->GibGrvListe())
        if (g->GibKoppelung() && g->IstGekoppelt()) g->PruefeKoppelung();
    for (CQAreaMbl* m : r->GibMblListe()) {
        // The head of a group is its own carrier, so a coupling without a carrier pointer is one
        // that is not linked yet. Linking must come before the next line, which asks for the
        // coupled state.
        if (m->GibKoppelung() && !m->GibTraeger()) m->GibKoppelung()->VerbindeNachLaden();
        if (m->GibKoppelung() && m->IstGekoppelt()) m->PruefeKoppelung();
    }
    // Bodies move only after the checks of both lists are through, craft first and gravitating
    // bodies after them.
    for (CQAreaMbl* m : r->GibMblListe()) m->Schritt(false);
    for (CQAreaGrv* g : r->GibGrvListe()) g->Schritt(false);
}

// Fixture that adds a shipyard scene to the coupling field. The four pointers stay null until
// BaueWerftUndSchiff runs, and one must not be followed once its body has been removed from the
// registry.
class Auftraege : public KoppelFeld {
protected:
    // Only queues; nothing changes before the next walk. The first id names the acting carrier,
    // the second its partner: shipyard then ship for a takeover and a hand-back alike, carrier
    // then 0 for a release.
    void Auftrag(uint32_t erstes, uint32_t zweites, int32_t art) {
        reg->AddKoppelAuftrag(KoppelAuftrag{erstes, zweites, art});
    }
    // A shipyard at (5000, 5000) and, 300 units east, a ship carrying two
    // asteroids.
    void BaueWerftUndSchiff() {
        werft = Craft(5000.0, 5000.0, 1e5, CQMobGeo::TypWerft, 50.0);
        schiff = Craft(5300.0, 5000.0);
        a1 = Asteroid(5400.0, 5000.0);
        a2 = Asteroid(5300.0, 5120.0);
        // The order of the two calls fixes the places in the group: a1 comes before a2, and a
        // later test looks up a2 as reserve entry 2.
        schiff->Kopple(a1, false, false, false, false, false, 1.0);
        schiff->Kopple(a2, false, false, false, false, false, 1.0);
    }
    ProbeMbl* werft = nullptr;
    ProbeMbl* schiff = nullptr;
    CQAreaGrv* a1 = nullptr;
    CQAreaGrv* a2 = nullptr;
};

// Offset in field coordinates, not turned into the carrier's frame, so a group put back at a wrong
// angle would show up as a difference.
CQPunkt Versatz(const CQMobile* von, const CQMobile* zu) {
    return CQPunkt(zu->GibPosition().X() - von->GibPosition().X(), zu->GibPosition().Y() - von->GibPosition().Y());
}

}  // namespace

// A shipyard takes over a docking craft with what it carries; when the
// craft's engine runs, the shipyard asks for the hand-back, and the next walk
// puts every body back at its old place about the craft.
TEST_F(Auftraege, UebernahmeUndRueckgabeStellenDieGruppeWiederHer) {
    BaueWerftUndSchiff();
    // Taken before the takeover, which moves the bodies: here v1 is (100, 0) and v2 is (0, 120).
    const CQPunkt v1 = Versatz(schiff, a1);
    const CQPunkt v2 = Versatz(schiff, a2);

    Auftrag(werft->GibId(), schiff->GibId(), KoppelAuftrag::Uebernehmen);
    reg->FuehreKoppelAuftraegeAus();
    EXPECT_TRUE(reg->KoppelAuftraege().empty());
    EXPECT_EQ(schiff->GibKoppelung(), nullptr);
    const CQKoppelung* k = werft->GibKoppelung();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GibPartnerId(), schiff->GibId());
    // The reserve remembers the ship and its two asteroids, 3 entries; the live group also counts
    // the shipyard itself, hence 4.
    EXPECT_EQ(k->GibReserveAnzahl(), 3);
    EXPECT_EQ(k->GibAnzahl(), 4);
    // The casts give the braced list one common element type; without them the loop could not
    // deduce it from craft and body pointers.
    for (CQMobile* m : {static_cast<CQMobile*>(schiff), static_cast<CQMobile*>(a1), static_cast<CQMobile*>(a2)})
        EXPECT_EQ(m->GibTraeger(), werft);
    // Taken-over bodies lie on the base-angle line at their distance.
    EXPECT_NEAR(a2->GibPosition().X(), 5000.0 + std::hypot(300.0, 120.0), 1e-9);
    // Only the distance to the shipyard survives the takeover, not the direction: a2 stood at
    // (300, 120) from it, which is 323.11 away, and now lies at (5323.11, 5000).
    EXPECT_NEAR(a2->GibPosition().Y(), 5000.0, 1e-9);

    Frame(reg);
    EXPECT_TRUE(reg->KoppelAuftraege().empty());  // engine off: the group stays
    schiff->ErzeugeTreibWerk()->SetzeLaeuft(true);
    // The running engine changes nothing by itself. The check notices it and queues the hand-back,
    // and the walk below carries it out.
    werft->PruefeKoppelung();
    ASSERT_EQ(reg->KoppelAuftraege().size(), 1u);
    EXPECT_EQ(reg->KoppelAuftraege()[0].lArt, KoppelAuftrag::Zurueckgeben);
    reg->FuehreKoppelAuftraegeAus();

    EXPECT_EQ(werft->GibKoppelung(), nullptr);
    EXPECT_FALSE(werft->IstGekoppelt());
    EXPECT_TRUE(werft->IstErreicht());
    const CQKoppelung* zurueck = schiff->GibKoppelung();
    ASSERT_NE(zurueck, nullptr);
    // The ship and its two asteroids; the shipyard's own group is gone altogether.
    EXPECT_EQ(zurueck->GibAnzahl(), 3);
    EXPECT_EQ(a1->GibTraeger(), schiff);
    EXPECT_EQ(schiff->GibTraeger(), schiff);
    // The line-up at the shipyard had lost the directions, so the old offsets can only come back
    // from what was kept at the takeover.
    EXPECT_NEAR(Versatz(schiff, a1).X(), v1.X(), 1e-9);
    EXPECT_NEAR(Versatz(schiff, a1).Y(), v1.Y(), 1e-9);
    EXPECT_NEAR(Versatz(schiff, a2).X(), v2.X(), 1e-9);
    EXPECT_NEAR(Versatz(schiff, a2).Y(), v2.Y(), 1e-9);
}

// A unit left with its carrier asks in the frame's check; the next walk
// releases it.
TEST_F(Auftraege, EinzelneEinheitWirdImNaechstenLaufAufgeloest) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    // Creates a coupling with nobody attached, which is the state a carrier is in after losing its
    // last partner.
    t->ErzeugeKoppelung();
    Frame(reg);
    EXPECT_NE(t->GibKoppelung(), nullptr);
    EXPECT_EQ(reg->KoppelAuftraege().size(), 1u);
    reg->FuehreKoppelAuftraegeAus();
    EXPECT_EQ(t->GibKoppelung(), nullptr);
    EXPECT_FALSE(t->IstGekoppelt());
    EXPECT_TRUE(reg->KoppelAuftraege().empty());
}

// A queued coupling switches on the centre-of-mass and turning flags by itself, while a release
// with a push frees the partner and gives it speed.
TEST_F(Auftraege, LoesenMitStossUndKoppeln) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    CQAreaGrv* a = Asteroid(5200.0, 5000.0);
    Auftrag(t->GibId(), a->GibId(), KoppelAuftrag::Koppeln);
    reg->FuehreKoppelAuftraegeAus();
    ASSERT_NE(t->GibKoppelung(), nullptr);
    EXPECT_TRUE(t->GibKoppelung()->IstSchwerpunkt());
    EXPECT_TRUE(t->GibKoppelung()->IstMitDrehen());
    EXPECT_EQ(a->GibTraeger(), t);

    // The second id is 0 because a release concerns the carrier's whole unit.
    Auftrag(t->GibId(), 0, KoppelAuftrag::LoesenMitStoss);
    reg->FuehreKoppelAuftraegeAus();
    EXPECT_EQ(t->GibKoppelung(), nullptr);
    EXPECT_FALSE(a->IstGekoppelt());
    // c 300: 0.075 times 0.85 ... 1.15.
    EXPECT_GE(a->GibGeschwindigkeit(), 0.075 * 0.85);
    // Together the bounds admit 0.06375 to 0.08625. A range is checked because the push varies by
    // up to 15 percent around 0.075.
    EXPECT_LE(a->GibGeschwindigkeit(), 0.075 * 1.15);
}

// One invalid request. The ids are given as selectors, since the real ones exist only after the
// test has created its bodies.
struct UngueltigFall {
    const char* name;
    int32_t art;
    int erstes;   // 0 none, 1 carrier, 2 body, 3 an ended body, 9 an unknown id
    int zweites;
};
class UngueltigeAuftraege : public Auftraege, public ::testing::WithParamInterface<UngueltigFall> {};

TEST_P(UngueltigeAuftraege, AendernNichtsUndVerschwinden) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    CQAreaGrv* a = Asteroid(5200.0, 5000.0);
    CQAreaGrv* weg = Asteroid(5300.0, 5000.0);
    t->Kopple(weg, false, false, false, false, false, 1.0);
    weg->SetzeExodusion(true);
    // Leaves t with a coupling that exists but is empty, so the count of 0 at the end can be read
    // without a null pointer and would rise if the request took effect.
    t->GibKoppelung()->LoeseAlle();
    // Turns a selector of the table into an id of this run; 4000000 stands for an id that no body
    // here has.
    auto id = [&](int wahl) -> uint32_t {
        switch (wahl) {
            case 1: return t->GibId();
            case 2: return a->GibId();
            case 3: return weg->GibId();
            case 9: return 4000000u;
            default: return 0u;
        }
    };
    Auftrag(id(GetParam().erstes), id(GetParam().zweites), GetParam().art);
    reg->FuehreKoppelAuftraegeAus();
    // An invalid request is dropped rather than kept for another try.
    EXPECT_TRUE(reg->KoppelAuftraege().empty());
    EXPECT_FALSE(a->IstGekoppelt());
    EXPECT_EQ(t->GibKoppelung()->GibAnzahl(), 0);
}

// The rows spoil the ids in different ways: missing, equal, unknown, ended, or naming a body
// without a unit. The last one passes two good ids, so that only the kind 7 can be the reason for
// refusing it.
INSTANTIATE_TEST_SUITE_P(
    Faelle, UngueltigeAuftraege,
    ::testing::Values(UngueltigFall{"koppelnOhneErstes", KoppelAuftrag::Koppeln, 0, 2},
                      UngueltigFall{"koppelnMitSich", KoppelAuftrag::Koppeln, 2, 2},
                      UngueltigFall{"koppelnUnbekannt", KoppelAuftrag::Koppeln, 1, 9},
                      UngueltigFall{"koppelnBeendet", KoppelAuftrag::Koppeln, 1, 3},
                      UngueltigFall{"uebernehmenBeendet", KoppelAuftrag::Uebernehmen, 3, 2},
                      UngueltigFall{"rueckgabeOhneErstes", KoppelAuftrag::Zurueckgeben, 0, 1},
                      UngueltigFall{"loesenOhneEinheit", KoppelAuftrag::Loesen, 2, 0},
                      UngueltigFall{"andereArt", 7, 1, 2}),
    [](const auto& i) { return FallName(i.param.name); });

// A reserve entry whose body the registry removed is never touched again.
TEST_F(Auftraege, EntfernterKoerperInDerReserveWirdVergessen) {
    BaueWerftUndSchiff();
    CQAreaGrv* bleibt = a1;
    CQAreaGrv* geht = a2;
    geht->SetzeExodusion(true);  // ended: taken into the reserve, not coupled
    Auftrag(werft->GibId(), schiff->GibId(), KoppelAuftrag::Uebernehmen);
    reg->FuehreKoppelAuftraegeAus();
    // The reserve lists ship, a1 and a2, but the live group holds only shipyard, ship and a1,
    // because the ended a2 was not coupled. Both counts are 3 for different reasons.
    ASSERT_EQ(werft->GibKoppelung()->GibReserveAnzahl(), 3);
    EXPECT_EQ(werft->GibKoppelung()->GibAnzahl(), 3);
    EXPECT_FALSE(geht->IstGekoppelt());

    ASSERT_TRUE(reg->EntferneGrv(geht->GibId()));
    // The entry keeps its place and only its pointer is cleared, so the hand-back that follows
    // finds null there instead of a deleted body.
    EXPECT_EQ(werft->GibKoppelung()->GibReserveEintrag(2)->pObjekt, nullptr);
    Auftrag(werft->GibId(), schiff->GibId(), KoppelAuftrag::Zurueckgeben);
    reg->FuehreKoppelAuftraegeAus();
    ASSERT_NE(schiff->GibKoppelung(), nullptr);
    EXPECT_EQ(schiff->GibKoppelung()->GibAnzahl(), 3);
    EXPECT_EQ(bleibt->GibTraeger(), schiff);
}

// Losing a carried craft bursts the group, and the remaining asteroid is set exploding. Losing the
// carrier itself ends what it carried.
TEST_F(Auftraege, EntferntesFahrzeugSprengtOderBeendetSeineGruppe) {
    ProbeMbl* t = Craft(5000.0, 5000.0);
    ProbeMbl* getragen = Craft(5100.0, 5000.0);
    CQAreaGrv* a = Asteroid(4900.0, 5000.0);
    t->Kopple(getragen, false, false, false, false, false, 1.0);
    t->Kopple(a, false, false, false, false, false, 1.0);
    ASSERT_TRUE(reg->EntferneMbl(getragen->GibId()));
    EXPECT_EQ(t->GibKoppelung(), nullptr);  // burst
    EXPECT_TRUE(a->IstExplosionsKrach());
    EXPECT_FALSE(a->IstGekoppelt());

    // The burst dissolved the first group, so the asteroid has to be coupled again before the
    // carrier's own removal can be tried.
    t->Kopple(a, false, false, false, false, false, 1.0);
    ASSERT_TRUE(reg->EntferneMbl(t->GibId()));
    EXPECT_TRUE(a->IstExodus());
    EXPECT_FALSE(a->IstGekoppelt());
    // The carrier object is gone by now, so a pointer left here would dangle.
    EXPECT_EQ(a->GibTraeger(), nullptr);
}

// A turning carrier flies with two asteroids; the group stays rigid, a save
// halfway goes on exactly as the original, and removing a carried body
// leaves nothing pointing at it.
TEST_F(Auftraege, TraegerMitZweiAsteroidenUeber500Frames) {
    ProbeMbl* t = Craft(5000.0, 5000.0, 1000.0);
    t->SetzeFreiDrehen(true);
    t->SetzeDrehDxDirekt(0.01);
    t->SetzeGeschwindigkeit(2.0);
    t->SetzeRichtung(0.3);
    CQAreaGrv* stein1 = Asteroid(5150.0, 5000.0);
    CQAreaGrv* stein2 = Asteroid(4900.0, 4950.0);
    t->Kopple(stein1, true, false, true, false, false, 1.0);
    t->Kopple(stein2, true, false, true, false, false, 1.0);
    // Entries follow the order of coupling: stein1 is number 1 and stein2 number 2. The distances
    // are measured to the anchor, not to the carrier.
    const double d1 = t->GibKoppelung()->GibEintrag(1)->dAbstand;
    const double d2 = t->GibKoppelung()->GibEintrag(2)->dAbstand;

    std::unique_ptr<CQTamerixArea> zweite;
    for (int frame = 1; frame <= 500; ++frame) {
        Frame(reg);
        // Asked for anew in each frame, as the anchor travels with the group.
        const CQPunkt& anker = t->GibKoppelung()->GibAnker();
        ASSERT_NEAR(stein1->GibPosition().Abstand(anker), d1, 1e-9) << frame;
        ASSERT_NEAR(stein2->GibPosition().Abstand(anker), d2, 1e-9) << frame;
        // Stepping the copy comes before the block that creates it, so the copy takes its first
        // step in frame 251 and both areas stand at frame 500 when they are compared.
        if (zweite) Frame(zweite->HolAreaObj());
        if (frame == 250) {
            zweite = NeueArea(1.0, CQPunkt(10000.0, 10000.0), kUrsprung, CQPunkt(800.0, 600.0));
            // Set before the copy's first step, since both runs agree to 1e-9 only if they move
            // under the same rules.
            zweite->SetzSRT(false);
            zweite->SetzGraviImpulsSRT(false);
            zweite->SetzStossImpulsSRT(false);
            // The record is written after the step of frame 250, so the copy starts from exactly
            // that state.
            CQSpeicherIStream is(RecordVon(*reg));
            zweite->HolAreaObj()->Laden(is);
            ASSERT_FALSE(is.Fail());
            zweite->HolAreaObj()->SetzBesitzer(zweite.get());
        }
    }
    // Guards the test itself: constant distances would say little about rigidity if the carrier
    // had never turned.
    EXPECT_GT(std::fabs(t->GibWinkel() - 0.0), 0.1);  // it did turn
    const CQTamerixAreaObj* geladen = zweite->HolAreaObj();
    for (const CQMobile* m : {static_cast<const CQMobile*>(t), static_cast<const CQMobile*>(stein1),
                              static_cast<const CQMobile*>(stein2)}) {
        // The copy has objects of its own, so partners are matched by id, which the record
        // preserves.
        const CQMobile* kopie = geladen->FindeMblOderGrv(m->GibId());
        ASSERT_NE(kopie, nullptr);
        EXPECT_NEAR(kopie->GibPosition().X(), m->GibPosition().X(), 1e-9);
        EXPECT_NEAR(kopie->GibPosition().Y(), m->GibPosition().Y(), 1e-9);
        EXPECT_NEAR(kopie->GibWinkel(), m->GibWinkel(), 1e-12);
        EXPECT_EQ(kopie->IstGekoppelt(), m->IstGekoppelt());
    }

    // Removing a carried body mid-run.
    const uint32_t id2 = stein2->GibId();
    // Kept only to compare addresses; the object is not touched through it after the removal.
    const CQMobile* alt = stein2;
    ASSERT_TRUE(reg->EntferneGrv(id2));
    for (int frame = 0; frame < 20; ++frame) Frame(reg);
    // The group may have been dissolved by the removal, so a missing coupling is accepted; if
    // there is one, no entry may hold the old address.
    if (const CQKoppelung* k = t->GibKoppelung()) {
        for (int32_t n = 0; n < k->GibAnzahl(); ++n) EXPECT_NE(k->GibEintrag(n)->pObjekt, alt);
    }
    EXPECT_EQ(reg->FindeGrv(id2), nullptr);
}

TEST_F(Auftraege, KugelAusSummeMitGeklemmtenKomponenten) {
    const double grenze = area->GibMaxVg();
    // Twice the limit along x and twice the limit along y. Each component is clipped to grenze by
    // itself, which gives the direction kPi / 4 and a speed of sqrt(2) times the limit.
    CQAreaKug* k = reg->ErzeugeKugel(CQPunkt(100.0, 100.0), 0.0, 2.0 * grenze, 1.0, 50, 101, 300u, kPi / 2,
                                     2.0 * grenze, 0.0, 0.0);
    ASSERT_NE(k, nullptr);
    EXPECT_NEAR(k->GibRichtung(), kPi / 4, 1e-12);
    EXPECT_NEAR(k->GibGeschwindigkeit(), std::sqrt(2.0) * grenze, 1e-9);
    EXPECT_EQ(k->GibUrsprungId(), 300u);
    EXPECT_EQ(reg->FindeKug(k->GibId()), k);

    // 3 forward and 1 backward leave 2 along x, with 4 along y across it: hypot(2, 4), about 4.47.
    CQAreaKug* summe = reg->ErzeugeKugel(CQPunkt(100.0, 100.0), 0.0, 3.0, 1.0, 50, 101, 0u, kPi, 1.0, kPi / 2, 4.0);
    ASSERT_NE(summe, nullptr);
    EXPECT_NEAR(summe->GibGeschwindigkeit(), std::hypot(2.0, 4.0), 1e-12);
    EXPECT_EQ(summe->GibUrsprungId(), 0u);
}
