// The level game's input: the arrow keys pan the view instead of turning
// and thrusting, the keypad keeps its unlock level, and the mouse poll's
// diagnostic stays off in play.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "editions/bahn/CQEditionBahn.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;

// Turn left, turn right, engine on, engine off; pan left, right, down, up.
constexpr int32_t kFlug[] = {51, 48, 55, 56};
constexpr int32_t kPan[] = {82, 83, 84, 85};

std::vector<std::pair<int32_t, int32_t>> gepiept;
void MerkePiep(int32_t frequenz, int32_t dauerMs) {
    gepiept.emplace_back(frequenz, dauerMs);
}

// A windowless world in play at a level, its input layer on a scripted
// keyboard and mouse, under the level game unless told otherwise.
class BahnEingabe : public FeldWeltTest {
protected:
    void SetUp() override {
        SetzeEdition(&bahn);
        FeldWeltTest::SetUp();
        BaueFensterloseWelt();
        if (!welt->pBefehle) welt->pBefehle = new CQBefehle(welt.get());
        befehle = welt->pBefehle;
        befehle->GibTastatur()->SetzQuelle(&quelle);
        befehle->GibMaus()->SetzQuelle(&quelle);
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->SetzLevelNummer(1);
        altPiep = CQMaus::SetzePiep(MerkePiep);
        gepiept.clear();
    }
    void TearDown() override {
        CQMaus::SetzePiep(altPiep);
        FeldWeltTest::TearDown();
        SetzeEdition(nullptr);
    }
    // One key pass with exactly these keys down; the slots it raised stay
    // for the test to read.
    void Frame(std::initializer_list<int32_t> tasten) {
        quelle.Tasten(tasten);
        befehle->LoescheAlleBefehle();
        befehle->SammleEingaben();
    }
    // Those of the slots that the last pass raised.
    std::vector<int32_t> Gehoben(std::initializer_list<int32_t> slots) const {
        std::vector<int32_t> g;
        for (int32_t nr : slots)
            if (befehle->BefehlZaehler(nr) > 0) g.push_back(nr);
        return g;
    }
    std::vector<int32_t> FlugUndPan() const { return Gehoben({51, 48, 55, 56, 82, 83, 84, 85}); }

    const CQEditionBahn bahn;
    const CQEditionKinder kinder;
    CQBefehle* befehle = nullptr;
    SkriptEingabe quelle;
    CQMaus::PiepFunktion altPiep = nullptr;
};

struct TastenFall {
    const char* name;
    std::vector<int32_t> tasten;
    std::vector<int32_t> gehoben;
};
class BahnTasten : public BahnEingabe, public ::testing::WithParamInterface<TastenFall> {};

TEST_P(BahnTasten, HebenDieseSlots) {
    quelle.Tasten({});
    for (int32_t t : GetParam().tasten) quelle.Unten[t] = true;
    befehle->LoescheAlleBefehle();
    befehle->SammleEingaben();
    EXPECT_EQ(FlugUndPan(), GetParam().gehoben);
}
INSTANTIATE_TEST_SUITE_P(
    Tasten, BahnTasten,
    ::testing::Values(TastenFall{"Links", {K::Left}, {82}}, TastenFall{"Rechts", {K::Right}, {83}},
                      TastenFall{"Runter", {K::Down}, {84}}, TastenFall{"Hoch", {K::Up}, {85}},
                      TastenFall{"LinksUndRechts", {K::Left, K::Right}, {83}},
                      TastenFall{"RunterUndHoch", {K::Down, K::Up}, {85}},
                      TastenFall{"A", {K::A}, {51}}, TastenFall{"D", {K::D}, {48}},
                      TastenFall{"W", {K::W}, {55}}, TastenFall{"S", {K::S}, {56}}),
    [](const auto& i) { return FallName(i.param.name); });

// Held three frames, then let go: raised in each of them and once more in
// the frame of the release, then no more.
TEST_F(BahnEingabe, GehaltenerPfeilHebtJedenFrameUndBeimLoslassen) {
    const int32_t vorher = befehle->Befehle[83].Anzahl;
    for (int32_t i = 0; i < 3; ++i) {
        Frame({K::Right});
        EXPECT_EQ(Gehoben({83}), std::vector<int32_t>{83}) << i;
    }
    Frame({});
    EXPECT_EQ(Gehoben({83}), std::vector<int32_t>{83});
    Frame({});
    EXPECT_TRUE(Gehoben({83}).empty());
    EXPECT_EQ(befehle->Befehle[83].Anzahl - vorher, 4);
}

struct BlockFall {
    const char* name;
    int32_t level;
    bool pan;
};
class BahnZifferBlock : public BahnEingabe, public ::testing::WithParamInterface<BlockFall> {};

TEST_P(BahnZifferBlock, PfeilImmerTastenfeldAbNeun) {
    welt->SetzLevelNummer(GetParam().level);
    Frame({K::Numpad4});
    EXPECT_EQ(Gehoben({82}).size(), GetParam().pan ? 1u : 0u);
    Frame({});
    Frame({K::Left});
    EXPECT_EQ(Gehoben({82}), std::vector<int32_t>{82});
}
INSTANTIATE_TEST_SUITE_P(Level, BahnZifferBlock,
                         ::testing::Values(BlockFall{"Acht", 8, false}, BlockFall{"Neun", 9, true}),
                         [](const auto& i) { return FallName(i.param.name); });

// The children's edition keeps the arrows on turning and thrust.
TEST_F(BahnEingabe, KinderPfeileSteuern) {
    SetzeEdition(&kinder);
    const int32_t pfeile[] = {K::Left, K::Right, K::Up, K::Down};
    for (int32_t i = 0; i < 4; ++i) {
        Frame({});
        Frame({pfeile[i]});
        EXPECT_EQ(FlugUndPan(), std::vector<int32_t>{kFlug[i]}) << i;
        EXPECT_TRUE(Gehoben({kPan[i]}).empty());
    }
}

// Clicks of all three buttons through the play's mouse pass: no text, no
// beep.
TEST_F(BahnEingabe, MausTextBleibtLeer) {
    CQMausImSpiel* maus = befehle->GibMaus();
    quelle.Position(100, 100);
    for (int32_t i = 0; i < 3; ++i) {
        quelle.Knoepfe(i == 0, i == 1, i == 2);
        befehle->Durchgang();
        quelle.Knoepfe(false, false, false);
        quelle.Position(101 + i, 100);
        befehle->Durchgang();
        EXPECT_TRUE(maus->LinksKlick || maus->RechtsKlick || maus->MitteKlick) << i;
    }
    EXPECT_EQ(maus->Text.GibText(), "");
    EXPECT_TRUE(gepiept.empty());
}

struct KnopfFall {
    const char* name;
    int32_t knopf;  // 0 left, 1 right, 2 middle
    int32_t frequenz;
    const char* text;
};
class BahnMausDiagnose : public BahnEingabe, public ::testing::WithParamInterface<KnopfFall> {};

TEST_P(BahnMausDiagnose, KlickPieptUndSchreibt) {
    const KnopfFall& f = GetParam();
    CQMaus& maus = *befehle->GibMaus();
    quelle.Position(50, 60);
    quelle.Knoepfe(f.knopf == 0, f.knopf == 1, f.knopf == 2);
    maus.Aktualisiere(true);
    EXPECT_EQ(maus.Text.GibText(), "Maus(0/0/0):  Weg: 0");
    quelle.Knoepfe(false, false, false);
    maus.Aktualisiere(true);
    EXPECT_EQ(maus.Text.GibText(), f.text);
    EXPECT_EQ(gepiept, (std::vector<std::pair<int32_t, int32_t>>{{f.frequenz, 100}}));
}
INSTANTIATE_TEST_SUITE_P(Knoepfe, BahnMausDiagnose,
                         ::testing::Values(KnopfFall{"Links", 0, 400, "Maus(0/0/0):  Button1::Klick Weg: 0"},
                                           KnopfFall{"Rechts", 1, 500, "Maus(0/0/0):  Button2::Klick Weg: 0"},
                                           KnopfFall{"Mitte", 2, 700, "Maus(0/0/0):  Button3::Klick Weg: 0"}),
                         [](const auto& i) { return FallName(i.param.name); });

// Held past the click polls and moved: the drag, the motion and the path.
TEST_F(BahnEingabe, DiagnoseZiehenMitWeg) {
    CQMaus& maus = *befehle->GibMaus();
    quelle.Position(10, 10);
    quelle.Knoepfe(true, false, false);
    for (int32_t i = 0; i < 7; ++i) maus.Aktualisiere(true);
    EXPECT_EQ(maus.Text.GibText(), "Maus(0/0/0):  Button1::Down Weg: 0");
    quelle.Position(13, 14);
    maus.Aktualisiere(true);
    EXPECT_EQ(maus.Text.GibText(), "Maus(3/4/0):  Button1::Down+Move X: 3 Y: 4 Weg: 5");
    quelle.Position(13, 26);
    maus.Aktualisiere(false);
    EXPECT_EQ(maus.Weg, 17.0);
    EXPECT_TRUE(gepiept.empty());
}

}  // namespace
