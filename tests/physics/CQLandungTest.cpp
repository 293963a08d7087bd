/*
 * Checks how a landing list stores, loads and changes the ids of craft standing on a body. The
 * first group feeds hand-built byte records through a memory stream and compares both the list and
 * the record written back. The fixture group uses an area with a planet as the list's owner, so
 * that landing and release also show on the craft. A missing list and an empty list are different
 * states here: the first is stored as the count -1, the second as 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQLandung.h"
#include "physics/CQMark.h"
#include "tests/common/Bytes.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {

using Ids = std::vector<uint32_t>;

const Bytes kOhneListe = {0xFF, 0xFF, 0xFF, 0xFF};
const Bytes kLeer = {0, 0, 0, 0};
// Two entries, ids 7 and 0x01020304.
const Bytes kZwei = {2, 0, 0, 0, 7, 0, 0, 0, 4, 3, 2, 1};

// Returns the id 99999 when there is no list, so that a comparison with an empty or filled
// expected list fails instead of reading through null.
Ids Liste(const CQLandung& l) { return l.GibListe() ? *l.GibListe() : Ids{99999}; }

TEST(CQLandungRecord, OhneListeMinusEinsUndZurueck) {
    CQLandung l;
    EXPECT_EQ(l.GibKlassenName(), "CQLandung");
    EXPECT_EQ(RecordVon(l), kOhneListe);
    CQSpeicherIStream is(kOhneListe);
    CQLandung geladen;
    geladen.Laden(is);
    EXPECT_EQ(geladen.GibListe(), nullptr);
    EXPECT_EQ(is.GibPosition(), 4u);
}

TEST(CQLandungRecord, LeereListeBleibtAlsListe) {
    CQSpeicherIStream is(kLeer);
    CQLandung l;
    l.Laden(is);
    ASSERT_NE(l.GibListe(), nullptr);
    EXPECT_TRUE(l.GibListe()->empty());
    EXPECT_EQ(RecordVon(l), kLeer);
}

TEST(CQLandungRecord, IdsInListenFolge) {
    CQSpeicherIStream is(kZwei);
    CQLandung l;
    l.Laden(is);
    EXPECT_EQ(Liste(l), (Ids{7, 0x01020304}));
    EXPECT_EQ(RecordVon(l), kZwei);
}

// A stored -1 leaves the ids already loaded in place, whereas a stored 0 replaces them with an
// empty list.
TEST(CQLandungRecord, LadenErsetztOderBehaeltDieListe) {
    CQLandung l;
    CQSpeicherIStream zwei(kZwei);
    l.Laden(zwei);
    CQSpeicherIStream minus(kOhneListe);
    l.Laden(minus);
    EXPECT_EQ(Liste(l), (Ids{7, 0x01020304}));
    CQSpeicherIStream leer(kLeer);
    l.Laden(leer);
    EXPECT_EQ(Liste(l), Ids{});
}

// The huge count does not decide the size of the list: reading stops when the stream fails, and
// the id read before that stays. A stream too short for the count itself leaves no list.
TEST(CQLandungRecord, UeberhoehteAnzahlEndetMitDemStrom) {
    // Count 0x7FFFFFFF but a single id.
    CQSpeicherIStream is({0xFF, 0xFF, 0xFF, 0x7F, 5, 0, 0, 0});
    CQLandung l;
    l.Laden(is);
    EXPECT_TRUE(is.Fail());
    EXPECT_EQ(Liste(l), Ids{5});

    CQSpeicherIStream leer(Bytes{});
    CQLandung m;
    m.Laden(leer);
    EXPECT_EQ(m.GibListe(), nullptr);
}

// A celestial body and craft in the registry of an area without window.
class Landung : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueFensterloseWelt(CQPunkt(2000, 1500));
        ASSERT_NE(area->HolAreaObj(), nullptr);
        planet = new CQAreaGrv(area.get(), CQString("PLANET.ERDE"), 10.0, 1.0);
        liste.SetzBesitzer(planet);
    }

    CQAreaMbl* Mobil() {
        auto* m = new CQAreaMbl(area.get(), 1, CQString("AREAMOBIL"));
        // The craft starts out moving, turned and spinning, so that landing has something to
        // reset.
        m->SetzeBewegt(true);
        m->SetzeRichtung(1.5);
        m->SetzeFreiDrehen(true);
        return m;
    }

    CQAreaGrv* planet = nullptr;
    CQLandung liste;
};

TEST_F(Landung, AufnehmenSetztDasFahrzeugAb) {
    CQAreaMbl* mbl = Mobil();
    CQMark* mark = mbl->ErzeugeMark();
    mark->bWoher = mark->bWohin = true;
    ASSERT_TRUE(liste.Aufnehmen(mbl));
    EXPECT_EQ(Liste(liste), Ids{mbl->GibId()});
    EXPECT_EQ(mbl->GibGelandetAuf(), int32_t(planet->GibId()));
    EXPECT_FALSE(mbl->IstBewegt());
    EXPECT_FALSE(mbl->IstFreiDrehen());
    EXPECT_EQ(mbl->GibRichtung(), 0.0);
    EXPECT_FALSE(mark->bWoher);
    EXPECT_FALSE(mark->bWohin);
}

TEST_F(Landung, OhneBesitzerOderFahrzeugNichts) {
    CQAreaMbl* mbl = Mobil();
    // Without an owner nothing may change: no list is created and the craft keeps moving, with 0
    // meaning not landed.
    CQLandung frei;
    EXPECT_FALSE(frei.Aufnehmen(mbl));
    EXPECT_EQ(frei.GibListe(), nullptr);
    EXPECT_EQ(mbl->GibGelandetAuf(), 0);
    EXPECT_TRUE(mbl->IstBewegt());
    EXPECT_FALSE(liste.Aufnehmen(nullptr));
    EXPECT_EQ(liste.GibListe(), nullptr);
}

TEST_F(Landung, ZweimalGelandetEinmalGestartet) {
    CQAreaMbl* a = Mobil();
    CQAreaMbl* b = Mobil();
    liste.Aufnehmen(a);
    liste.Aufnehmen(b);
    liste.Aufnehmen(a);
    EXPECT_EQ(Liste(liste), (Ids{a->GibId(), b->GibId(), a->GibId()}));
    // Removal takes the first match: [a, b, a] becomes [b, a]. The craft counts as started at
    // once, although a second entry for it is still listed.
    ASSERT_TRUE(liste.Entferne(a));
    EXPECT_EQ(Liste(liste), (Ids{b->GibId(), a->GibId()}));
    EXPECT_EQ(a->GibGelandetAuf(), 0);
    EXPECT_EQ(b->GibGelandetAuf(), int32_t(planet->GibId()));

    // All gone: an empty list that stores 0.
    liste.Entferne(b);
    liste.Entferne(a);
    EXPECT_FALSE(liste.Entferne(a));
    EXPECT_EQ(RecordVon(liste), kLeer);
}

TEST_F(Landung, LoeseAlleGibtJedesFahrzeugFrei) {
    CQAreaMbl* a = Mobil();
    CQAreaMbl* b = Mobil();
    liste.Aufnehmen(a);
    liste.Aufnehmen(b);
    // An id whose craft no longer exists is dropped.
    liste.pListe->push_back(40000);
    liste.LoeseAlle();
    EXPECT_EQ(a->GibGelandetAuf(), 0);
    EXPECT_EQ(b->GibGelandetAuf(), 0);
    EXPECT_EQ(liste.GibListe(), nullptr);
    EXPECT_EQ(RecordVon(liste), kOhneListe);
    // The list is already gone, so a second release must change nothing.
    liste.LoeseAlle();
    EXPECT_EQ(liste.GibListe(), nullptr);
}

TEST_F(Landung, LoeseAlleOhneBesitzerLaesstDieListe) {
    CQAreaMbl* a = Mobil();
    liste.Aufnehmen(a);
    // Without the owner the release stops before touching anything, so both the id and the craft's
    // landed state stay.
    liste.SetzBesitzer(nullptr);
    liste.LoeseAlle();
    EXPECT_EQ(Liste(liste), Ids{a->GibId()});
    EXPECT_EQ(a->GibGelandetAuf(), int32_t(planet->GibId()));
}

}  // namespace
