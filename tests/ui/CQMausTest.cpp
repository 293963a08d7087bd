#include <gtest/gtest.h>

#include <string>

#include "tests/common/FallName.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQMaus.h"

namespace {

class MausTest : public ::testing::Test {
protected:
    void SetUp() override {
        maus.SetzQuelle(&quelle);
        quelle.Position(100, 50);
    }
    SkriptEingabe quelle;
    CQMaus maus;
};

struct HaltFall {
    CQEingabeQuelle::Knopf knopf;
    int32_t polls;  // polls held before the release
    int32_t weg;    // pixels the pointer moves right while the button is down
    bool klick;
};

class MausHalten : public MausTest, public ::testing::WithParamInterface<HaltFall> {};

const char* KnopfName(CQEingabeQuelle::Knopf k) {
    return k == CQEingabeQuelle::Links ? "Links" : k == CQEingabeQuelle::Rechts ? "Rechts" : "Mitte";
}

}  // namespace

// A release is a click however long the button was held, unless the pointer
// went further than the click distance; from the 7th poll held it drags.
TEST_P(MausHalten, KlickNahAmDruckZiehenAbDemSiebtenPoll) {
    const HaltFall& f = GetParam();
    const auto knopf = [&] {
        return f.knopf == CQEingabeQuelle::Links    ? std::make_tuple(&maus.Links, &maus.LinksKlick, &maus.LinksZieht)
               : f.knopf == CQEingabeQuelle::Rechts ? std::make_tuple(&maus.Rechts, &maus.RechtsKlick, &maus.RechtsZieht)
                                                    : std::make_tuple(&maus.Mitte, &maus.MitteKlick, &maus.MitteZieht);
    }();
    maus.Aktualisiere();
    for (int32_t i = 1; i <= f.polls; ++i) {
        quelle.Knopf[f.knopf] = true;
        // The way goes in the last poll held, so that it is the pointer's
        // place at the release.
        if (i == f.polls) quelle.Position(100 + f.weg, 50);
        EXPECT_TRUE(maus.Aktualisiere());
        EXPECT_EQ(*std::get<0>(knopf), i);
        EXPECT_EQ(*std::get<2>(knopf), i > CQMaus::KlickPolls) << i;
        EXPECT_FALSE(*std::get<1>(knopf));
    }
    quelle.Knopf[f.knopf] = false;
    EXPECT_EQ(maus.Aktualisiere(), f.klick);
    EXPECT_EQ(*std::get<0>(knopf), -1);
    EXPECT_EQ(*std::get<1>(knopf), f.klick);
    EXPECT_FALSE(*std::get<2>(knopf));
    // The next poll without the button: nothing left of the press.
    EXPECT_FALSE(maus.Aktualisiere());
    EXPECT_EQ(*std::get<0>(knopf), 0);
    EXPECT_FALSE(*std::get<1>(knopf));
}

INSTANTIATE_TEST_SUITE_P(Knoepfe, MausHalten,
                         ::testing::Values(HaltFall{CQEingabeQuelle::Links, 6, 0, true},
                                           HaltFall{CQEingabeQuelle::Links, 7, 0, true},
                                           HaltFall{CQEingabeQuelle::Links, 15, CQMaus::KlickWeg, true},
                                           HaltFall{CQEingabeQuelle::Links, 2, CQMaus::KlickWeg + 1, false},
                                           HaltFall{CQEingabeQuelle::Rechts, 1, 0, true},
                                           HaltFall{CQEingabeQuelle::Rechts, 7, 20, false},
                                           HaltFall{CQEingabeQuelle::Mitte, 6, 0, true},
                                           HaltFall{CQEingabeQuelle::Mitte, 30, 0, true},
                                           HaltFall{CQEingabeQuelle::Mitte, 30, -10, false}),
                         [](const auto& i) {
                             return FallName(KnopfName(i.param.knopf), i.param.polls, i.param.weg);
                         });

TEST_F(MausTest, ErsterPollOhneBewegung) {
    EXPECT_FALSE(maus.Aktualisiere());
    EXPECT_EQ(maus.X, 100);
    EXPECT_EQ(maus.Dx, 0);
    EXPECT_FALSE(maus.Bewegt);
    EXPECT_EQ(maus.PosX, 100);

    quelle.Position(103, 46);
    EXPECT_TRUE(maus.Aktualisiere());
    EXPECT_TRUE(maus.Bewegt);
    EXPECT_EQ(maus.Dx, 3);
    EXPECT_EQ(maus.Dy, -4);
    EXPECT_EQ(maus.BewegungX, 3);
    EXPECT_EQ(maus.PosXAlt, 100);

    // Still: the movement of the last poll is gone.
    EXPECT_FALSE(maus.Aktualisiere());
    EXPECT_EQ(maus.BewegungX, 0);
}

TEST_F(MausTest, RadAlleinIstEineAenderung) {
    maus.Aktualisiere();
    maus.AddRad(-2);
    EXPECT_TRUE(maus.Aktualisiere());
    EXPECT_TRUE(maus.Bewegt);
    EXPECT_EQ(maus.BewegungRad, -2);
    EXPECT_EQ(maus.Dx, 0);
}

TEST_F(MausTest, ZiehenMitBewegung) {
    quelle.Knopf[CQEingabeQuelle::Rechts] = true;
    for (int32_t i = 0; i < 7; ++i) maus.Aktualisiere();
    EXPECT_TRUE(maus.RechtsZieht);
    EXPECT_FALSE(maus.RechtsZiehtBewegt);
    quelle.Position(110, 50);
    maus.Aktualisiere();
    EXPECT_TRUE(maus.RechtsZiehtBewegt);
    EXPECT_FALSE(maus.LinksZiehtBewegt);
}

TEST_F(MausTest, DruckZwischenZweiPollsZaehltMitDenEreignissen) {
    maus.Aktualisiere();
    // Pressed and let go again before the next poll: the source shows it up.
    EXPECT_FALSE(maus.Aktualisiere());
    EXPECT_FALSE(maus.LinksKlick);
    EXPECT_EQ(maus.Links, 0);

    // The window's two events make it a click of this one poll.
    maus.MerkeKnopf(CQEingabeQuelle::Links, true, 100, 50);
    maus.MerkeKnopf(CQEingabeQuelle::Links, false, 101, 50);
    EXPECT_TRUE(maus.Aktualisiere());
    EXPECT_TRUE(maus.LinksKlick);
    EXPECT_EQ(maus.Links, -1);
    EXPECT_FALSE(maus.Aktualisiere());
    EXPECT_FALSE(maus.LinksKlick);
    EXPECT_EQ(maus.Links, 0);

    // A release event that comes one pump late still finds its press.
    maus.MerkeKnopf(CQEingabeQuelle::Rechts, true, 100, 50);
    EXPECT_FALSE(maus.Aktualisiere());
    maus.MerkeKnopf(CQEingabeQuelle::Rechts, false, 100, 50);
    EXPECT_TRUE(maus.Aktualisiere());
    EXPECT_TRUE(maus.RechtsKlick);

    // Let go far from the press: no click.
    maus.MerkeKnopf(CQEingabeQuelle::Mitte, true, 100, 50);
    maus.MerkeKnopf(CQEingabeQuelle::Mitte, false, 100, 50 + CQMaus::KlickWeg + 1);
    maus.Aktualisiere();
    EXPECT_FALSE(maus.MitteKlick);
}

// The press began where its event was, not where the next poll found the
// pointer.
TEST_F(MausTest, DruckBeginntAmOrtSeinesEreignisses) {
    maus.Aktualisiere();
    maus.MerkeKnopf(CQEingabeQuelle::Links, true, 100 - 2 * CQMaus::KlickWeg, 50);
    quelle.Knopf[CQEingabeQuelle::Links] = true;
    maus.Aktualisiere();
    quelle.Knopf[CQEingabeQuelle::Links] = false;
    maus.Aktualisiere();
    EXPECT_FALSE(maus.LinksKlick);
}

TEST_F(MausTest, OhneFokusBleibtAllesStehen) {
    quelle.Knopf[CQEingabeQuelle::Links] = true;
    maus.Aktualisiere();
    maus.SetzFokus(false);
    quelle.Knopf[CQEingabeQuelle::Links] = false;
    EXPECT_FALSE(maus.Aktualisiere());
    EXPECT_EQ(maus.Links, 1);
    EXPECT_FALSE(maus.LinksKlick);
    // The release is seen once the focus is back.
    maus.SetzFokus(true);
    EXPECT_TRUE(maus.Aktualisiere());
    EXPECT_TRUE(maus.LinksKlick);

    // The window's button events of an unfocused poll are dropped too.
    maus.SetzFokus(false);
    maus.MerkeKnopf(CQEingabeQuelle::Links, true, 100, 50);
    maus.MerkeKnopf(CQEingabeQuelle::Links, false, 100, 50);
    EXPECT_FALSE(maus.Aktualisiere());
    maus.SetzFokus(true);
    maus.Aktualisiere();
    EXPECT_FALSE(maus.LinksKlick);
}

TEST_F(MausTest, InitGibtDieStartwerte) {
    quelle.Knopf[CQEingabeQuelle::Links] = true;
    maus.Aktualisiere();
    maus.Cursor = 22;
    maus.SetzFokus(false);
    maus.Init();
    EXPECT_EQ(maus.Links, 0);
    EXPECT_EQ(maus.Cursor, 0);
    EXPECT_EQ(maus.PosX, -1);
    EXPECT_TRUE(maus.Aktiv);
    // The source stays.
    EXPECT_EQ(maus.GibQuelle(), &quelle);
}

TEST_F(MausTest, DruckGleichNachDemLoslassenZaehltEinenPollSpaeter) {
    quelle.Knopf[CQEingabeQuelle::Links] = true;
    maus.Aktualisiere();
    quelle.Knopf[CQEingabeQuelle::Links] = false;
    maus.Aktualisiere();
    EXPECT_EQ(maus.Links, -1);
    // Down again at once: the count rises from -1 to 0, still up.
    quelle.Knopf[CQEingabeQuelle::Links] = true;
    maus.Aktualisiere();
    EXPECT_EQ(maus.Links, 0);
    EXPECT_FALSE(maus.LinksUnten);
    maus.Aktualisiere();
    EXPECT_EQ(maus.Links, 1);
    EXPECT_TRUE(maus.LinksUnten);
}
