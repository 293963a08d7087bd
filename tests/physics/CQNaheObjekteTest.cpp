#include <gtest/gtest.h>

#include "physics/CQNaheObjekte.h"
#include "tests/common/Bytes.h"
#include "tests/common/SpeicherStream.h"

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
