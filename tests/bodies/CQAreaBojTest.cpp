/*
 * Checks the buoy from creation to saving: which life, type name and text size a kind and duration
 * give, when stepping ends it, what it draws, and which bytes its record holds. Most tests let the
 * area object create the buoy, set its lines or anchor, call Zeichne and then read back the
 * drawing jobs queued in the world's drawing. The record tests use buoys on the stack that never
 * enter the area and compare their bytes with a record built by hand. Drawing jobs pile up within
 * a test, so a second drawing can be judged alone only after RuckSetzen.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaBoj.h"
#include "draw/CQSfmlWindow.h"
#include "physics/CQMark.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/InfoPlanet.h"
#include "tests/common/SpeicherStream.h"
#include "tests/common/ZeichenAuftraege.h"

namespace {

// A window of 1000 x 750 in kept mode showing 1000 x 750 at zoom 1.
class Boje : public FeldWeltTest {
protected:
    // A failed assertion in SetUp keeps the test body from running, so the tests can use welt and
    // area without checking them again.
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(1000, 750, 1.0, CQPunkt(1000, 750)));
    }
    // The buoy comes from the area object, and the tests only borrow the pointer and never delete
    // it. Adding one also changes the layer of the buoys already there.
    CQAreaBoj* Neu(int32_t art, int32_t dauer, const CQPunkt& ort = CQPunkt(500, 500)) {
        return area->HolAreaObj()->AddBoje(ort, art, dauer);
    }
    // Filters the queued jobs by object kind and by plane 900, the plane ArtUndLeben expects of
    // each kind of buoy; a job queued on another plane would not be counted.
    std::vector<ZeichenAuftrag> Von(int32_t art) const {
        return ArtAuftraege(*welt->GibZeichnen(), art, 900);
    }
    // The tail of the buoy's record after the body base's part.
    static Bytes Eigenes(const CQAreaBoj& b) {
        // The qualified call writes the base's part alone, and its length tells how many bytes to
        // cut from the front of the full record. This holds only while the buoy's record begins
        // with exactly that part.
        CQSpeicherOStream basis;
        b.CQMobGeo::Speichern(basis);
        const Bytes alles = RecordVon(b);
        return Bytes(alles.begin() + static_cast<std::ptrdiff_t>(basis.GibBytes().size()), alles.end());
    }
};

// The field leben is expected both as the remaining and as the initial duration, since no step has
// run yet.
struct DauerFall {
    const char* name;
    int32_t art;
    int32_t dauer;
    int32_t leben;
    const char* typName;
    uint8_t schrift;
};

class BojeDauer : public Boje, public ::testing::WithParamInterface<DauerFall> {};

TEST_P(BojeDauer, ArtUndLeben) {
    const DauerFall& f = GetParam();
    CQAreaBoj* b = Neu(f.art, f.dauer);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GibDauer(), f.leben);
    EXPECT_EQ(b->GibAnfangsDauer(), f.leben);
    EXPECT_EQ(b->GibTypName().GibText(), f.typName);
    EXPECT_EQ(b->GibSchriftGroesse(), f.schrift);
    EXPECT_EQ(b->GibEbene(), 900);
    EXPECT_EQ(b->GibLayer(), 1000);
}

// Only a duration of 0 is replaced, by 600; 125 and the negative -3 are kept as given. Kind 7
// matches none of the named kinds and falls back to the type name BOJE with text size 9.
INSTANTIATE_TEST_SUITE_P(
    Arten, BojeDauer,
    ::testing::Values(DauerFall{"BlaseDauer0", CQAreaBoj::ArtBlase, 0, 600, "BOJ_SPRECHBLASE", 9},
                      DauerFall{"UhrDauer125", CQAreaBoj::ArtBlase13, 125, 125, "BOJ_SPRECHBLASE", 13},
                      DauerFall{"KreisNegativ", CQAreaBoj::ArtKreisBlase, -3, -3, "BOJ_SPRECHBLASE", 13},
                      DauerFall{"Blase25", CQAreaBoj::ArtBlase25, 10, 10, "BOJ_SPRECHBLASE", 25},
                      DauerFall{"Blase40", CQAreaBoj::ArtBlase40, 10, 10, "BOJ_SPRECHBLASE", 40},
                      DauerFall{"StossDauer0", CQAreaBoj::ArtStoss, 0, 600, "BOJ_STOSS", 9},
                      DauerFall{"Fremd", 7, 10, 10, "BOJE", 9}),
    [](const auto& i) { return FallName(i.param.name); });

TEST_F(Boje, NegativeDauerEndetNie) {
    CQAreaBoj* b = Neu(CQAreaBoj::ArtBlase, -1);
    // 700 steps go beyond the default life of 600, so a buoy whose -1 had been taken for the
    // default would have ended by now.
    for (int i = 0; i < 700; ++i) b->Schritt(false);
    EXPECT_FALSE(b->IstExodus());
    CQAreaBoj* kurz = Neu(CQAreaBoj::ArtBlase, 2);
    kurz->Schritt(true);
    kurz->Schritt(false);
    EXPECT_FALSE(kurz->IstExodus());
    // The check before this step and the one after it fix the exact call at which a duration of 2
    // runs out: still there after two calls, gone after the third.
    kurz->Schritt(false);
    EXPECT_TRUE(kurz->IstExodus());
}

TEST_F(Boje, NeueSchicktAndereAufLayer1001) {
    CQAreaBoj* alt = Neu(CQAreaBoj::ArtBlase, 0);
    CQAreaBoj* neu = Neu(CQAreaBoj::ArtBlase, 0);
    // The layers change on adding alone, with no step or drawing in between: the newest buoy holds
    // 1000 and the older one moves to 1001.
    EXPECT_EQ(alt->GibLayer(), 1001);
    EXPECT_EQ(neu->GibLayer(), 1000);
}

TEST_F(Boje, OhneZeilenNichts) {
    CQAreaBoj* b = Neu(CQAreaBoj::ArtBlase, 0);
    // Zeichne returns true even though it queues nothing, so its result does not tell whether the
    // buoy was visible. The job list is checked over all kinds and planes here.
    EXPECT_TRUE(b->Zeichne(false));
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

// Size 9 at scale 1: margin 7, tip 3, tail 120; 10 characters of 8.
TEST_F(Boje, ZehnZeichenGeben94Mal26) {
    CQAreaBoj* b = Neu(CQAreaBoj::ArtBlase, 0);
    b->SetzeZeile(0, CQString("0123456789"));
    b->Zeichne(false);
    const std::vector<ZeichenAuftrag> rechtecke = Von(CQZnObjekt::ArtRechtEck);
    ASSERT_EQ(rechtecke.size(), 1u);
    const CQZnObjekt& r = *rechtecke[0].objekt;
    // The box is 10 x 8 + 2 x 7 = 94 wide and runs from x = 489 to 583. Punkt1 holds the smaller x
    // but the larger y: 380 against 354 for Punkt2.
    EXPECT_DOUBLE_EQ(r.Punkt1->X(), 500.0 + 3.0 - 14.0);
    EXPECT_DOUBLE_EQ(r.Punkt1->Y(), 500.0 - 120.0);
    EXPECT_DOUBLE_EQ(r.Punkt2->X() - r.Punkt1->X(), 94.0);
    EXPECT_DOUBLE_EQ(r.Punkt1->Y() - r.Punkt2->Y(), 26.0);
    EXPECT_EQ(r.Farbe, 57);
    EXPECT_EQ(Von(CQZnObjekt::ArtLinie).size(), 13u);
    const std::vector<ZeichenAuftrag> texte = TextAuftraege(*welt->GibZeichnen(), 900);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].Text(), "0123456789");
    EXPECT_EQ(texte[0].objekt->Farbe, 253);
}

struct FarbFall {
    const char* name;
    int32_t dauer;
    int32_t schema;
    uint8_t rahmen, schrift, fuellung;
};

class BojeFarben : public Boje, public ::testing::WithParamInterface<FarbFall> {};

TEST_P(BojeFarben, RahmenSchriftFuellung) {
    const FarbFall& f = GetParam();
    // The scheme is set on the window before drawing, because the colours are read back from the
    // queued jobs and a later change would not be seen in them.
    welt->GibZeichnen()->GibFenster()->Schema = f.schema;
    CQAreaBoj* b = Neu(CQAreaBoj::ArtBlase, f.dauer);
    b->SetzeZeile(0, CQString("x"));
    b->Zeichne(false);
    EXPECT_EQ(Von(CQZnObjekt::ArtLinie).front().objekt->Farbe, f.rahmen);
    EXPECT_EQ(TextAuftraege(*welt->GibZeichnen(), 900).front().objekt->Farbe, f.schrift);
    EXPECT_EQ(Von(CQZnObjekt::ArtRechtEck).front().objekt->Farbe, f.fuellung);
}

// The scheme picks the colours, but the duration can override them: the endless buoy gets its own
// frame and text colours in scheme 0. With 18 frames left in scheme 1 the text has the fill's
// colour, 249, so it no longer stands out from the box.
INSTANTIATE_TEST_SUITE_P(Farben, BojeFarben,
                         ::testing::Values(FarbFall{"Dunkel", 100, 0, 193, 253, 57},
                                           FarbFall{"Hell", 100, 1, 252, 217, 249},
                                           FarbFall{"Endlos", -1, 0, 253, 255, 57},
                                           FarbFall{"LetzteFrames", 18, 1, 251, 249, 249}),
                         [](const auto& i) { return FallName(i.param.name); });

TEST_F(Boje, StossOhneWerteVierStrahlenVon16) {
    CQMarks* marks = area->HolAreaObj()->HolMarks();
    ASSERT_NE(marks, nullptr);
    // Both switches belong to the area's marks, not to the buoy. Turning bTextAnzeige off later is
    // enough to suppress the next drawing, so the buoy obeys them at the time it draws.
    marks->bInfoKurz = marks->bTextAnzeige = true;
    CQAreaBoj* b = Neu(CQAreaBoj::ArtStoss, 0);
    // The anchor is put away from the buoy's place at (500, 500), so that counting lines that
    // start at (200, 300) proves the rays leave from the anchor. Four of the six lines do; the
    // other two have the same length but start elsewhere.
    b->ptAnker = CQPunkt(200, 300);
    b->Zeichne(false);
    const std::vector<ZeichenAuftrag> linien = Von(CQZnObjekt::ArtLinie);
    ASSERT_EQ(linien.size(), 6u);
    int strahlen = 0;
    for (const ZeichenAuftrag& l : linien) {
        EXPECT_NEAR(LinienLaenge(*l.objekt), 16.0, 1e-9);
        if (l.objekt->Punkt1->X() == 200.0 && l.objekt->Punkt1->Y() == 300.0) ++strahlen;
    }
    EXPECT_EQ(strahlen, 4);

    // Without this reset the six lines of the first drawing would still be queued and the check
    // for an empty list would fail.
    welt->GibZeichnen()->RuckSetzen();
    marks->bTextAnzeige = false;
    b->Zeichne(false);
    EXPECT_TRUE(AlleAuftraege(*welt->GibZeichnen()).empty());
}

TEST_F(Boje, RecordBytegenau) {
    CQAreaBoj b;
    b.dWertA = 1.5;
    b.dWinkelC = 2.0;
    b.SetzeZeile(1, CQString("ab"));
    b.SetzeSchriftGroesse(13);
    b.SetzeSchriftMasse();
    Bytes zeilen;
    for (int i = 0; i < CQAreaBoj::ZeilenGrenze; ++i) Haenge(zeilen, Text(i == 1 ? "ab" : ""));
    const Bytes erwartet = Folge({Ganz(0), Real(1.5), Real(0), Real(0), Real(2.0), Real(0), Real(0), Real(0), Real(0),
                                  Ganz(0), Ganz(0), Ganz(2), zeilen, Bytes{13}, Ganz(9), Ganz(11), Ganz(18),
                                  Ganz(13)});
    EXPECT_EQ(Eigenes(b), erwartet);
}

// The whole record of a buoy made by the class factory: the body base's
// record, no moving body's part, then the buoy's own fields.
TEST_F(Boje, RecordOhneTeilDesBewegtenKoerpers) {
    CQAreaBoj b;
    b.SetzeZeile(0, CQString("x"));
    b.dWertD = 3.0;
    Bytes zeilen = Text("x");
    for (int i = 1; i < CQAreaBoj::ZeilenGrenze; ++i) Haenge(zeilen, Text(""));
    const Bytes punkt = RecordVon(CQPunkt());
    const Bytes erwartet = Folge({
        // body base: no shapes, hull circles or guide line; position, screen point
        Ganz(0), Ganz(0), Ganz(0), punkt, punkt,
        // condition, shown condition, repair, angle, spin, radius, extra width,
        // volume, mass, largest mass, hit effect, gamma, scale, radii, mass
        Real(1.0), Real(1.0), Real(0.0), Real(0.0), Real(0.0), Real(0.0), Real(0.0),
        Real(0.0), Real(0.0), Real(0.0), Real(1.0), Real(1.0), Real(1.0), Real(0.0),
        Real(0.0), Real(0.0), Real(0.0),
        Ganz(0), {0},
        // plane 900, layer 1000, life 0, class code 3, type -1, display mode,
        // pixel size 1, picture codes, hits, no note (98)
        Ganz(900), Ganz(1000), Ganz(0), Ganz(3), Ganz(-1), Ganz(0), Ganz(1), Ganz(0), Ganz(0),
        Ganz(0), Ganz(98),
        {1, 2},
        Text("BOJE"), Text(""), Text(""), Text(""), Text(""), Text(""),
        {0, 0, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0},
        Ganz(0),
        // the buoy: initial duration, A, C, B, D, counters, lines, text size 9
        Ganz(0), Real(0), Real(0), Real(0), Real(0), Real(0), Real(0), Real(3.0), Real(0),
        Ganz(0), Ganz(0), Ganz(1), zeilen, Bytes{9}, Ganz(7), Ganz(8), Ganz(14), Ganz(9)});
    EXPECT_EQ(RecordVon(b), erwartet);

    // The hand-built bytes are loaded rather than the buoy's own output, so reader and writer are
    // each held to the same layout. No bytes left over and an equal second record show that no
    // field is skipped or swapped.
    CQSpeicherIStream is(erwartet);
    CQAreaBoj geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(is.GibRest(), 0u);
    EXPECT_EQ(geladen.GibZeile(0).GibText(), "x");
    EXPECT_EQ(RecordVon(geladen), erwartet);
}

struct LadeFall {
    const char* name;
    int32_t zeilen;
    uint8_t schrift;
    int32_t zeilenGeladen;
    uint8_t schriftGeladen;
    int32_t rand;
};

class BojeLaden : public Boje, public ::testing::WithParamInterface<LadeFall> {};

// A record whose line count and text size were written by another hand;
// the metrics follow the text size whatever was stored.
TEST_P(BojeLaden, GrenzenUndMasse) {
    const LadeFall& f = GetParam();
    CQAreaBoj quelle;
    CQSpeicherOStream basis;
    quelle.CQMobGeo::Speichern(basis);
    Bytes record = basis.GibBytes();
    Bytes zeilen;
    for (int i = 0; i < CQAreaBoj::ZeilenGrenze; ++i) Haenge(zeilen, Text("z"));
    // The line count is false on purpose while the record still holds ZeilenGrenze texts, so the
    // reader must take them all to reach the text size. The four numbers at the end are absurd
    // metrics; had the first been kept, GibRand would return it instead of the margin for the text
    // size.
    Haenge(record, Folge({Ganz(5), Real(0), Real(0), Real(0), Real(0), Real(0), Real(0), Real(0), Real(0), Ganz(0),
                          Ganz(0), Ganz(f.zeilen), zeilen, Bytes{f.schrift}, Ganz(1 << 30), Ganz(-5), Ganz(0),
                          Ganz(0x7fffffff)}));
    CQAreaBoj b;
    CQSpeicherIStream is(record);
    b.Laden(is);
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(b.GibZeilenZahl(), f.zeilenGeladen);
    EXPECT_EQ(b.GibSchriftGroesse(), f.schriftGeladen);
    EXPECT_EQ(b.GibRand(), f.rand);
    EXPECT_EQ(b.GibAnfangsDauer(), 5);
}

// The line count is held to 0 to 25: 1000 becomes 25 and -4 becomes 0. Text size 17 is not
// accepted and becomes 9 with margin 7, while 25 and 40 stay and bring their own margins.
INSTANTIATE_TEST_SUITE_P(Records, BojeLaden,
                         ::testing::Values(LadeFall{"Zeilen1000", 1000, 9, 25, 9, 7},
                                           LadeFall{"ZeilenNegativ", -4, 40, 0, 40, 40},
                                           LadeFall{"Schrift17", 3, 17, 3, 9, 7},
                                           LadeFall{"Schrift25", 3, 25, 3, 25, 28}),
                         [](const auto& i) { return FallName(i.param.name); });

}  // namespace
