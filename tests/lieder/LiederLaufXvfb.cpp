// Whole runs of the song program as a player plays them: the program started
// with /LvlName=, dialogs closed with Enter, the craft put at each circle in
// turn through its own setters between frames, at rest.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/CQPunkt.h"
#include "draw/CQSfmlWindow.h"
#include "editions/lieder/CQEditionLieder.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "levels/CQLevelSpiel.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "tests/common/FahrerTest.h"
#include "tests/common/NotenKlaenge.h"

#include <X11/keysym.h>

namespace {

// Bounds in frames.
constexpr int32_t kImKreis = 200;
constexpr int32_t kDialogTasten = 40;
constexpr int32_t kBisDialog = 200;
constexpr int32_t kBisEnde = 400;
constexpr int32_t kBisNotenKlang = 3;

class LiederLauf : public FahrerTest<CQEditionLieder> {
protected:
    void TearDown() override {
        FahrerTest<CQEditionLieder>::TearDown();
        MusikAn = false;
    }

    // The craft held at rest in the circle name until bedingung holds;
    // false when the circle is missing or the bound came first.
    template <class B>
    bool HalteIn(const char* name, B bedingung) {
        const CQMobile* kreis = fahrer->Objekt(name);
        return kreis && HalteSpielerBis(kreis->GibPosition(), bedingung, kImKreis);
    }
    // The craft held in the circle until the circle has left the field.
    bool Weg(const char* name) {
        return HalteIn(name, [&] { return fahrer->Objekt(name) == nullptr; });
    }
};

TEST_F(LiederLauf, KK1NeunToeneDannErfolg) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_KK1"}, fehler)) << fehler;
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_NE(welt->HolMusik(), nullptr) << "no music list: is the music check file laid out?";
    ASSERT_TRUE(LevelLaeuft("Note0(E)")) << "KK1 did not start";
    EXPECT_EQ(welt->GibLevelNummer(), 1);

    // Each circle first sounds the note of its name, which has no octave
    // digit, then its task plays the note text: index by index.
    const struct {
        const char* kreis;
        int32_t name, text;
    } kNoten[] = {{"Note0(E)", 19, 19}, {"Note1(F)", 20, 20}, {"Note2(G)", 22, 22},
                  {"Note3(A)", 12, 24}, {"Note4(H)", 14, 26}, {"Note5(C)", 15, 27},
                  {"Note6(D)", 17, 29}, {"Note7(E)", 19, 31}, {"Note8(F)", 20, 32}};
    CQMusik* instrument = GeladenesInstrument(welt->HolMusik());
    ASSERT_NE(instrument, nullptr) << "no note player";
    for (const auto& n : kNoten) {
        instrument->StoppAlle(false, false);
        // The wait inside ends on the frame of entry, the played note follows.
        int32_t drinnen = 0;
        ASSERT_TRUE(HalteIn(n.kreis, [&] { return ++drinnen > kBisNotenKlang; })) << n.kreis;
        const std::vector<int32_t> klingt = KlingendeNoten(instrument);
        ASSERT_TRUE(Weg(n.kreis)) << n.kreis << " not taken";
        for (int32_t index : {n.name, n.text})
            EXPECT_NE(std::find(klingt.begin(), klingt.end(), index), klingt.end()) << n.kreis << " " << index;
    }
    ASSERT_TRUE(HalteIn("__OK.1__", [&] {
        const CQMobile* bonus = fahrer->Objekt("BonusA(1)");
        return bonus && bonus->IstAktivSchalter();
    })) << "the OK circle did not open the bonus";
    ASSERT_TRUE(Weg("BonusA(1)"));
    ASSERT_TRUE(HalteIn("__ZIEL.1__", [&] { return IstBeendet(); })) << "KK1 not ended";

    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_EQ(welt->HolSpieler()->GibBonus(), 1);
    // The score is the bonus alone.
    ASSERT_NE(welt->HolSpieler()->GibLevel(), nullptr);
    EXPECT_EQ(welt->HolSpieler()->GibLevel()->PunktSumme, 1);
    // Every note the circles added filled a mark of the melody.
    const CQTxMusik* musik = welt->HolMusik();
    ASSERT_NE(musik, nullptr);
    EXPECT_EQ(musik->Melodie.GibText().find('!'), std::string::npos) << musik->Melodie.GibText();

    for (int32_t i = 0; i < kBisDialog && !fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(fahrer->IstDialog()) << "no success dialog";
    EXPECT_EQ(welt->sLevelWeiter, CQString("TamerixLevel_KK2"));
    fahrer->SchliesseDialoge(kDialogTasten);
    // Level 2 has no script yet: its start ends the program as an unreadable
    // level does.
    bool ende = false;
    for (int32_t i = 0; i < kBisEnde && !ende; ++i) ende = fahrer->Frame();
    EXPECT_TRUE(ende || welt->HolLevelName() == CQString("TamerixLevel_KK2"));
}

// The end level as KK10's chain starts it, after a level of group 1: its
// dialog, the picture of group 1 in front, the start menu after the craft's
// wait of 6 frames of play.
TEST_F(LiederLauf, KK1001NachGruppe1DannStartMenu) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_KK1"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("Note0(E)"));
    CQTamerixWelt* welt = fahrer->Welt();
    welt->sLevelWeiter = "TamerixLevel_KK1001";
    ASSERT_EQ(welt->LevelBeendet(false), 0);

    ASSERT_TRUE(LaufeBis([&] { return fahrer->IstDialog(); }, 20)) << "no dialog";
    EXPECT_EQ(welt->GibLevelNummer(), 0);
    ASSERT_NE(welt->GibFenster(), nullptr);
    EXPECT_EQ(welt->GibFenster()->Vordergrund.Spec,
              CQString("Ende_TamerixLevelGruppe1.png|200,200,200,60,192,192,192"));
    fahrer->SchliesseDialoge(kDialogTasten);
    ASSERT_FALSE(fahrer->IstDialog());
    int32_t spiel = 0;
    for (; spiel < 20 && welt->GibLevelNummer() == 0; ++spiel) ASSERT_FALSE(fahrer->Frame());
    EXPECT_GE(spiel, 6);
    EXPECT_LE(spiel, 20);
    EXPECT_EQ(welt->GibLevelNummer(), 1) << "no start menu after " << spiel << " frames";
}

}  // namespace
