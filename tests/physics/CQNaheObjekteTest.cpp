#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQLandung.h"
#include "physics/CQNaheObjekte.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"
#include "tests/craft/MblTyp.h"

namespace {

const Bytes kNull8(8, 0);
const Bytes kEins{0, 0, 0, 0, 0, 0, 0xF0, 0x3F};   // 1.0
const Bytes kZwei{0, 0, 0, 0, 0, 0, 0x00, 0x40};   // 2.0

}  // namespace

TEST(NaheObjekte, RecordOhneWinkelDerEintraege) {
    CQNaheObjekte n;
    n.SetzeNaechstes(CQNaheObjekte::ArtPlanet, 300, 2.0, 1.0, true, true);
    n.lNaechsterFreund = 400;

    Bytes erwartet = Folge({Ganz(0), Ganz(300), Ganz(0), Ganz(0), Ganz(0), Ganz(400),
                            kNull8, kNull8, kEins, kZwei});
    for (int i = 0; i < 8; ++i) Haenge(erwartet, kNull8);
    // One entry: kind, id, distance, contact, hold count; no bearing.
    Haenge(erwartet, Folge({Ganz(1), Ganz(1), Ganz(300), kEins, {1}, Ganz(2)}));
    EXPECT_EQ(RecordVon(n), erwartet);

    CQNaheObjekte geladen;
    geladen.Eintragen(0, 500, 1.0, 9.0, false);
    CQSpeicherIStream is(erwartet);
    geladen.Laden(is);
    EXPECT_EQ(is.GibPosition(), erwartet.size());
    EXPECT_EQ(geladen.lNaechsterPlanet, 300u);
    EXPECT_EQ(geladen.dWinkelPlanet, 2.0);
    ASSERT_EQ(geladen.GibEintraege().size(), 2u);
    // Appended behind what the list held; the bearing comes back as 0.
    const NaheEintrag& e = geladen.GibEintraege()[1];
    EXPECT_EQ(e.lId, 300u);
    EXPECT_EQ(e.lArt, 1);
    EXPECT_EQ(e.dAbstand, 1.0);
    EXPECT_EQ(e.bKontakt, 1);
    EXPECT_EQ(e.lHalten, 2);
    EXPECT_EQ(e.dWinkel, 0.0);
}

TEST(NaheObjekte, BeschaedigteAnzahlEndetMitDemStrom) {
    Bytes b(6 * 4 + 12 * 8, 0);
    Haenge(b, Ganz(2000000000));
    Haenge(b, Folge({Ganz(0), Ganz(300), kEins, {0}, Ganz(0)}));
    CQNaheObjekte n;
    CQSpeicherIStream is(b);
    n.Laden(is);
    EXPECT_EQ(n.GibEintraege().size(), 1u);
}

TEST(NaheObjekte, SlotsUndEintraege) {
    CQNaheObjekte n;
    // Without the record switch the list stays untouched.
    n.SetzeNaechstes(CQNaheObjekte::ArtAsteroid, 300, 0.5, 10.0, false, true);
    EXPECT_EQ(n.lNaechsterAsteroid, 300u);
    EXPECT_TRUE(n.GibEintraege().empty());

    // Megagravs share the gravitator slot; other kinds empty the vehicle slot.
    n.SetzeNaechstes(CQNaheObjekte::ArtMegaGrv, 301, 0.0, 5.0, false, false);
    EXPECT_EQ(n.lNaechsterGrv, 301u);
    n.lNaechsterMbl = 900;
    n.SetzeNaechstes(7, 302, 1.0, 1.0, false, false);
    EXPECT_EQ(n.lNaechsterMbl, 1u);

    // Contact twice in a row: held 2, then 3; a refresh without contact drops to 0.
    n.Eintragen(2, 500, 0.0, 3.0, true);
    n.Eintragen(2, 500, 0.0, 3.0, true);
    EXPECT_EQ(n.GibEintraege().back().lHalten, 3);
    n.Eintragen(2, 500, 0.0, 3.0, false);
    EXPECT_EQ(n.GibEintraege().back().lHalten, 0);
    n.Eintragen(2, 0, 0.0, 3.0, true);
    EXPECT_EQ(n.GibEintraege().size(), 1u);

    // New recorded slot objects go to the front.
    n.SetzeNaechstes(CQNaheObjekte::ArtPlanet, 600, 0.0, 1.0, true, false);
    EXPECT_EQ(n.GibEintraege().front().lId, 600u);
}

TEST(NaheObjekte, AufraeumenBehaeltSlotsGehalteneUndBeruehrte) {
    CQNaheObjekte n;
    n.SetzeNaechstes(CQNaheObjekte::ArtPlanet, 300, 0.0, 1.0, true, false);  // slot
    n.Eintragen(2, 400, 0.0, 1.0, true);                                     // held 2
    n.Eintragen(2, 500, 0.0, 1.0, false);                                    // nothing
    n.Eintragen(2, 600, 0.0, 1.0, false);
    n.lNaechsterFreund = 600;                                                // friends do not keep

    n.Aufraeumen();
    ASSERT_EQ(n.GibEintraege().size(), 2u);
    EXPECT_EQ(n.GibEintraege()[0].lId, 300u);
    EXPECT_EQ(n.GibEintraege()[1].lId, 400u);
    EXPECT_EQ(n.GibEintraege()[1].lHalten, 1);
    EXPECT_EQ(n.GibEintraege()[1].bKontakt, 0);

    n.Aufraeumen();  // held 1 -> 0, still kept this frame
    n.Aufraeumen();
    ASSERT_EQ(n.GibEintraege().size(), 1u);
    EXPECT_EQ(n.GibEintraege()[0].lId, 300u);

    n.Leeren();
    EXPECT_TRUE(n.GibEintraege().empty());
    EXPECT_EQ(n.lNaechsterPlanet, 0u);
}

namespace {
// Bodies of an area without window: parties 1 and 2 are hostile.
class NaheMelden : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000, 1500));
        ASSERT_NE(area->HolAreaObj(), nullptr);
        area->SetzFrieden(false);
        // Craft of no built-in type, so that they carry no systems.
        TrageTypEin(*area, "MOBIL", 0);
    }

    CQAreaGrv* Grv(int32_t typus, double x, double y) {
        auto* g = new CQAreaGrv(area.get(), CQString("PLANET.ERDE"), 10.0, 1.0);
        g->SetzeTypus(typus);
        g->SetzePosition(CQPunkt(x, y));
        g->ErzeugeNaheObjekte();
        return g;
    }
    CQAreaMbl* Mbl(int32_t partei, double x, double y) {
        auto* m = new CQAreaMbl(area.get(), partei, CQString("MOBIL"));
        m->SetzePosition(CQPunkt(x, y));
        m->ErzeugeNaheObjekte();
        return m;
    }
};

}  // namespace

TEST_F(NaheMelden, KegelWaehltDasNaechsteImWinkel) {
    CQAreaMbl* eigner = Mbl(1, 100, 100);
    CQAreaMbl* feind = Mbl(2, 200, 100);
    CQAreaMbl* freund = Mbl(1, 150, 100);
    freund->SetzeTypus(1002);
    CQNaheObjekte& n = *eigner->GibNaheObjekte();
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 0.0, 0.5, 0, false, false), 0u);  // empty list

    n.Eintragen(0, 300, 0.1, 50.0, false);               // asteroid in the cone
    n.Eintragen(1, 301, 3.0, 5.0, false);                // planet behind
    n.Eintragen(3, 302, 0.0, 1.0, false);                // kind 3 never counts
    n.Eintragen(2, 999, 0.0, 2.0, false);                // no such vehicle
    n.Eintragen(2, freund->GibId(), 6.2, 10.0, false);   // just below 2π: inside
    n.Eintragen(2, feind->GibId(), 0.2, 20.0, false);
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 0.0, 0.5, 0, false, false), freund->GibId());
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 0.0, 0.5, 0, true, false), feind->GibId());
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 0.0, 0.5, 0, false, true), 300u);
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 3.0, 0.5, 0, false, false), 301u);
    // The type filter skips vehicles of that type.
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 0.0, 0.5, 1002, false, false), feind->GibId());

    // Nothing in the cone: the hostile slot, then the asteroid slot.
    n.lNaechsterAsteroid = 400;
    n.lNaechsterFeind = 401;
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 1.5, 0.2, 0, false, false), 401u);
    n.lNaechsterFeind = 0;
    EXPECT_EQ(n.SucheImKegel(eigner, nullptr, 1.5, 0.2, 0, false, false), 400u);

    // Another body's list is searched in place of the own.
    CQNaheObjekte andere;
    andere.Eintragen(1, 500, 1.5, 1.0, false);
    EXPECT_EQ(n.SucheImKegel(eigner, &andere, 1.5, 0.2, 0, false, false), 500u);
}

TEST_F(NaheMelden, HimmelskoerperSlots) {
    CQAreaMbl* r = Mbl(1, 0, 0);
    r->ErzeugeWaffen()->SetzeReichweite(100.0);
    CQAreaGrv* nah = Grv(CQMobGeo::TypAsteroid, 50, 0);
    CQAreaGrv* fern = Grv(CQMobGeo::TypAsteroid, 0, 110);
    CQAreaGrv* weit = Grv(CQMobGeo::TypAsteroid, 0, 500);
    CQNaheObjekte& n = *r->GibNaheObjekte();

    CQNaheObjekte::MeldeNachbarn(r, nah);
    EXPECT_EQ(n.lNaechsterAsteroid, nah->GibId());
    EXPECT_DOUBLE_EQ(n.dAbstandAsteroid, 50.0);
    // The way back: the bearing turned by π.
    EXPECT_EQ(nah->GibNaheObjekte()->lNaechsterMbl, r->GibId());
    EXPECT_NEAR(nah->GibNaheObjekte()->dWinkelMbl, kPi, 1e-12);

    // Farther: only an entry, and only within 1.2 × weapon range.
    CQNaheObjekte::MeldeNachbar(r, fern, 110.0, kPi / 2, false);
    CQNaheObjekte::MeldeNachbar(r, weit, 500.0, kPi / 2, false);
    EXPECT_EQ(n.lNaechsterAsteroid, nah->GibId());
    ASSERT_EQ(n.GibEintraege().size(), 2u);
    EXPECT_EQ(n.GibEintraege()[1].lId, fern->GibId());
    EXPECT_EQ(n.GibEintraege()[1].lArt, 0);

    // Contact takes the slot whatever the distance.
    CQNaheObjekte::MeldeNachbar(r, weit, 500.0, kPi / 2, true);
    EXPECT_EQ(n.lNaechsterAsteroid, weit->GibId());

    // A slot whose body is gone is cleared and the new one not taken.
    area->HolAreaObj()->EntferneGrv(weit->GibId());
    CQNaheObjekte::MeldeNachbar(r, nah, 50.0, 0.0, false);
    EXPECT_EQ(n.lNaechsterAsteroid, 0u);
    CQNaheObjekte::MeldeNachbar(r, nah, 50.0, 0.0, false);
    EXPECT_EQ(n.lNaechsterAsteroid, nah->GibId());
}

TEST_F(NaheMelden, ZielKreisUndGetrageneBleibenDraussen) {
    CQAreaMbl* r = Mbl(1, 0, 0);
    CQAreaGrv* g = Grv(CQMobGeo::TypPlanet, 50, 0);
    CQAreaMbl* kreis = Mbl(1, 10, 0);
    kreis->SetzeTypus(CQMobGeo::TypZielKreis);
    CQNaheObjekte::MeldeNachbarn(r, kreis);
    CQNaheObjekte::MeldeNachbarn(kreis, g);
    EXPECT_EQ(r->GibNaheObjekte()->lNaechsterMbl, 0u);
    EXPECT_EQ(g->GibNaheObjekte()->lNaechsterMbl, 0u);
    r->SetzeGekoppelt(true);  // carried without an own coupling unit
    CQNaheObjekte::MeldeNachbarn(r, g);
    EXPECT_EQ(r->GibNaheObjekte()->lNaechsterPlanet, 0u);
}

struct BedrohungFall {
    double abstand;
    bool waffen;
    double zustand;
    int32_t stufe;
};
class Bedrohung : public NaheMelden, public ::testing::WithParamInterface<BedrohungFall> {};

// Weapon range 100 (C = 120), radar 400 (half 200).
TEST_P(Bedrohung, NachAbstandZumFeind) {
    const BedrohungFall& f = GetParam();
    CQAreaMbl* r = Mbl(1, 0, 0);
    if (f.waffen) r->ErzeugeWaffen()->SetzeReichweite(100.0);
    r->SetzeRadarRadius(400.0);
    r->SetzeZustand(f.zustand);
    CQAreaMbl* feind = Mbl(2, f.abstand, 0);
    CQNaheObjekte::MeldeNachbar(r, feind, f.abstand, 0.0, false);
    EXPECT_EQ(r->GibNaheObjekte()->lNaechsterFeind, feind->GibId());
    EXPECT_EQ(r->GibBedrohung(), f.stufe);
}
INSTANTIATE_TEST_SUITE_P(Stufen, Bedrohung, ::testing::Values(
    BedrohungFall{59.0, true, 1.0, 3},     // D = min(120, 60 / 1)
    BedrohungFall{61.0, true, 1.0, 2},
    BedrohungFall{100.0, true, 0.25, 3},   // D = min(120, 60 / 0.5)
    BedrohungFall{119.0, true, 1.0, 2},
    BedrohungFall{150.0, true, 1.0, 1},
    BedrohungFall{50.0, false, 1.0, 1},    // without weapons only the radar counts
    BedrohungFall{250.0, true, 1.0, 0}),
    [](const auto& i) { return FallName(i.param.abstand, i.param.waffen, i.param.zustand); });

TEST_F(NaheMelden, FeindUndFreundSlotsDesSpielers) {
    CQAreaMbl* r = Mbl(1, 0, 0);
    r->SetzeAreaMobil(true);
    r->SetzeRadarRadius(400.0);
    CQAreaMbl* freund = Mbl(1, 30, 0);
    CQAreaMbl* feind = Mbl(2, 40, 0);
    CQNaheObjekte& n = *r->GibNaheObjekte();
    // Without radar display new craft start detected; these two start out.
    freund->SetzeImRadar(false);
    feind->SetzeImRadar(false);

    // Out of radar the player's craft takes neither slot.
    CQNaheObjekte::MeldeNachbar(r, freund, 30.0, 0.0, false);
    CQNaheObjekte::MeldeNachbar(r, feind, 40.0, 0.0, false);
    EXPECT_EQ(n.lNaechsterFreund, 0u);
    EXPECT_EQ(n.lNaechsterFeind, 0u);
    EXPECT_EQ(n.lNaechsterMbl, freund->GibId());  // the vehicle slot regardless
    // A craft records no entry for its vehicle slot; the farther hostile is
    // an entry: within half the radar radius.
    ASSERT_EQ(n.GibEintraege().size(), 1u);
    EXPECT_EQ(n.GibEintraege()[0].lId, feind->GibId());
    EXPECT_EQ(n.GibEintraege()[0].lArt, 2);

    freund->SetzeImRadar(true);
    feind->SetzeImRadar(true);
    CQNaheObjekte::MeldeNachbar(r, freund, 30.0, 0.0, false);
    CQNaheObjekte::MeldeNachbar(r, feind, 40.0, 0.0, false);
    EXPECT_EQ(n.lNaechsterFreund, freund->GibId());
    EXPECT_EQ(n.lNaechsterFeind, feind->GibId());
    EXPECT_EQ(n.GibEintraege().size(), 1u);
}

TEST_F(NaheMelden, LandungUndAbheben) {
    CQAreaGrv* g = Grv(CQMobGeo::TypPlanet, 0, 0);
    CQAreaMbl* tanker = Mbl(1, 10, 0);
    tanker->SetzeTypus(1015);
    EXPECT_FALSE(g->Landung(tanker, false));
    EXPECT_FALSE(g->Landung(nullptr, false));
    EXPECT_EQ(g->GibLandung(), nullptr);

    CQAreaMbl* m = Mbl(1, 20, 0);
    ASSERT_TRUE(g->Landung(m, false));
    EXPECT_EQ(m->GibGelandetAuf(), int32_t(g->GibId()));
    m->Abheben();
    EXPECT_EQ(m->GibGelandetAuf(), 0);
    EXPECT_TRUE(g->GibLandung()->GibListe()->empty());

    // A body that no longer exists only clears the landed-on id.
    m->SetzGelandetAuf(99999);
    m->Abheben();
    EXPECT_EQ(m->GibGelandetAuf(), 0);
}
