// The level dialogs of a children's level as a player meets them: the task
// dialog of K1 closed by a click on its OK, however long the button is held,
// and shown again with 0+I; the commands dialog of 2+I with each key row
// read off the window. Clicks and keys go in through XTest between frames of
// the program's own loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "base/CQMapStringToString.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "editions/kinder/CQEditionKinder.h"
#include "tests/common/FahrerTest.h"
#include "ui/CQBefehle.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"
#include "ui/CQMausImSpiel.h"

#include <X11/keysym.h>

namespace {

// Bounds in frames.
constexpr int32_t kBisAufgabe = 200;
constexpr int32_t kBisZu = 3;
// Pixels the pointer steps while it looks for the OK button.
constexpr int32_t kSuchSchritt = 3;
// Pixels from the OK button's lower edge into it.
constexpr int32_t kInsOk = 8;

class KinderDialog : public FahrerTest<CQEditionKinder> {
protected:
    void SetUp() override {
        FahrerTest<CQEditionKinder>::SetUp();
        if (HasFatalFailure()) return;
        std::string fehler;
        ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K1"}, fehler)) << fehler;
    }

    CQLevelDialog* Aufgabe() const {
        CQTamerixArea* area = fahrer->Area();
        CQLevelDialogs* dialoge = area ? area->HolLevelDialoge() : nullptr;
        for (int32_t i = 0; dialoge && i < dialoge->GibAnzahl(); ++i)
            if (dialoge->GibDialog(i)->GibName().Left(8).GibText() == "Aufgabe:") return dialoge->GibDialog(i);
        return nullptr;
    }
    static std::string Zustand(const CQLevelDialog* d) {
        CQString z;
        if (d && d->GibVariablen()) d->GibVariablen()->Lookup("DIALOG", z);
        return z.GibText();
    }
    bool AufgabeGezeigt() const { return fahrer->IstDialog() && Zustand(Aufgabe()) == "AKTIV"; }
    // The frame from which the task's window may show.
    int32_t AufgabeAb() const {
        const CQDialogVerw* verw = Aufgabe() ? Aufgabe()->GibDialoge() : nullptr;
        const auto* fenster = verw ? dynamic_cast<const CQDialogFenster*>(verw->Erster()) : nullptr;
        return fenster ? fenster->GibStart() : -1;
    }

    // Runs frames until the task dialog shows; the dialog before it (the
    // player's name) is answered with Enter.
    bool BisAufgabeGezeigt() {
        for (int32_t i = 0; i < kBisAufgabe; ++i) {
            if (AufgabeGezeigt()) return true;
            if (fahrer->IstDialog() ? fahrer->Tippe(XK_Return) : fahrer->Frame()) return false;
        }
        return AufgabeGezeigt();
    }

    CQDialogOk* Ok() const {
        const CQLevelDialog* d = Aufgabe();
        const CQDialogVerw* verw = d ? d->GibDialoge() : nullptr;
        return verw && !verw->GibElemente().empty() ? dynamic_cast<CQDialogOk*>(verw->GibElemente().back())
                                                    : nullptr;
    }
    // Moves the pointer up the task window's middle, a frame a step, until
    // the OK button says the mouse is on it, then a little further in.
    bool ZeigeAufOk() {
        const CQDialogOk* ok = Ok();
        const CQDialogVerw* verw = Aufgabe()->GibDialoge();
        const CQDialog* fenster = verw->Erster();
        if (!ok || !fenster) return false;
        const CQPunkt ecke = fenster->GibPosition();
        const int32_t x = ecke.IntX() + static_cast<int32_t>(fenster->GibBreite() / 2);
        const int32_t oben = ecke.IntY();
        for (int32_t y = oben + static_cast<int32_t>(fenster->GibHoehe()) + 40; y > oben; y -= kSuchSchritt) {
            fahrer->Zeige(x, y);
            if (fahrer->Frame()) return false;
            if (ok->MausDrauf) {
                fahrer->Zeige(x, y - kInsOk);
                return !fahrer->Frame() && ok->MausDrauf;
            }
        }
        return false;
    }
    CQMausImSpiel& Maus() const { return *fahrer->Welt()->HolBefehle()->GibMaus(); }
};

struct KlickFall {
    const char* name;
    int32_t frames;  // frames that see the button down
};

class KinderDialogKlick : public KinderDialog, public ::testing::WithParamInterface<KlickFall> {};

}  // namespace

// A press of 10 ms falls between two frames' polls, one of 100 ms spans
// about three frames, one of 600 ms fifteen, more than a click's six: each
// closes the dialog in the frame of the release.
TEST_P(KinderDialogKlick, OkSchliesstDieAufgabe) {
    ASSERT_TRUE(BisAufgabeGezeigt()) << "no task dialog after " << fahrer->Frames() << " frames";
    ASSERT_TRUE(ZeigeAufOk()) << "the pointer found no OK button";

    fahrer->LinkerKnopf(true);
    for (int32_t i = 0; i < GetParam().frames; ++i) {
        ASSERT_FALSE(fahrer->Frame());
        ASSERT_TRUE(AufgabeGezeigt()) << "closed while the button was down, frame " << i;
        EXPECT_EQ(Maus().Links, i + 1);
    }
    fahrer->LinkerKnopf(false);
    // The frame of the release: up in its poll, a click that finishes the
    // dialog; the next frame closes it.
    ASSERT_FALSE(fahrer->Frame());
    EXPECT_EQ(Maus().Links, -1);
    EXPECT_EQ(Zustand(Aufgabe()), "FERTIG");
    for (int32_t i = 0; i < kBisZu && fahrer->IstDialog(); ++i) ASSERT_FALSE(fahrer->Frame());
    EXPECT_FALSE(fahrer->IstDialog()) << "the task dialog is still open";
    // It comes again after its duration.
    EXPECT_EQ(Zustand(Aufgabe()), "WARTEND");
    EXPECT_GT(AufgabeAb(), static_cast<int32_t>(fahrer->Area()->GibFrameZahl()));
}

INSTANTIATE_TEST_SUITE_P(Druecke, KinderDialogKlick,
                         ::testing::Values(KlickFall{"ZehnMs", 0}, KlickFall{"HundertMs", 3},
                                           KlickFall{"SechshundertMs", 15}),
                         [](const auto& i) { return FallName(i.param.name); });

// 0+I shows the task again at once, though its next time is 50005 frames
// away.
TEST_F(KinderDialog, NullUndIZeigenDieAufgabeWieder) {
    ASSERT_TRUE(BisAufgabeGezeigt()) << "no task dialog after " << fahrer->Frames() << " frames";
    for (int32_t i = 0; i < kBisZu && AufgabeGezeigt(); ++i) ASSERT_FALSE(fahrer->Tippe(XK_Return));
    for (int32_t i = 0; i < 10; ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_FALSE(fahrer->IstDialog());
    // Its next time is far ahead.
    ASSERT_GT(AufgabeAb(), static_cast<int32_t>(fahrer->Area()->GibFrameZahl()) + 1000);

    fahrer->Taste(XK_0, true);
    const bool ende = fahrer->Tippe(XK_i);
    fahrer->Taste(XK_0, false);
    ASSERT_FALSE(ende);
    for (int32_t i = 0; i < kBisZu && !AufgabeGezeigt(); ++i) ASSERT_FALSE(fahrer->Frame());
    EXPECT_TRUE(AufgabeGezeigt()) << "0+I showed no task";
    EXPECT_LE(AufgabeAb(), static_cast<int32_t>(fahrer->Area()->GibFrameZahl()));
}

namespace {

// The brake's row of the commands dialog: the fifth, after the heading and
// W/S, A/D, Q/E.
constexpr std::size_t kBremsZeile = 5;
// The text is near white: each channel above this. The field's coloured
// rings may cross the window.
constexpr int32_t kHell = 160;

struct BefehleFall {
    const char* name;
    const char* level;
    const char* ziel;  // an object of the level
    // The key rows from the brake on, as their texts begin.
    std::vector<const char*> tasten;
};

class KinderBefehle : public FahrerTest<CQEditionKinder>, public ::testing::WithParamInterface<BefehleFall> {
protected:
    // The level's dialog whose title begins with titel (eight characters).
    CQLevelDialog* Dialog(const char* titel) const {
        CQTamerixArea* area = fahrer->Area();
        CQLevelDialogs* dialoge = area ? area->HolLevelDialoge() : nullptr;
        for (int32_t i = 0; dialoge && i < dialoge->GibAnzahl(); ++i)
            if (dialoge->GibDialog(i)->GibName().Left(8).GibText() == titel) return dialoge->GibDialog(i);
        return nullptr;
    }
    bool Gezeigt(const char* titel) const {
        const CQLevelDialog* d = Dialog(titel);
        CQString z;
        if (d && d->GibVariablen()) d->GibVariablen()->Lookup("DIALOG", z);
        return fahrer->IstDialog() && z.GibText() == "AKTIV";
    }
};

// The rightmost column of light text in a band of the photo; -1 without.
// Rows, their boxes and the window are dark fills.
int32_t TextEnde(const sf::Image& bild, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
    x1 = std::min<int32_t>(x1, static_cast<int32_t>(bild.getSize().x));
    y1 = std::min<int32_t>(y1, static_cast<int32_t>(bild.getSize().y));
    for (int32_t x = x1 - 1; x >= x0; --x)
        for (int32_t y = y0; y < y1; ++y) {
            const sf::Color c = bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (std::min({c.r, c.g, c.b}) > kHell) return x;
        }
    return -1;
}

}  // namespace

// 2+I in a running level shows the commands dialog; on the screen the key
// rows from the brake on are as long as their own texts (the brake's the
// shortest, the path preview's the longest), so no row repeats another.
TEST_P(KinderBefehle, JedeTasteInIhrerZeile) {
    const BefehleFall& fall = GetParam();
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({std::string("/LvlName=") + fall.level}, fehler)) << fehler;
    // The dialogs of the start closed with Return until the task dialog has
    // shown and gone; then play runs.
    bool aufgabe = false;
    for (int32_t i = 0; i < kBisAufgabe && !(aufgabe && !fahrer->IstDialog()); ++i) {
        aufgabe = aufgabe || Gezeigt("Aufgabe:");
        ASSERT_FALSE(fahrer->IstDialog() ? fahrer->Tippe(XK_Return) : fahrer->Frame());
    }
    ASSERT_TRUE(aufgabe) << "no task dialog";
    ASSERT_TRUE(LevelLaeuft(fall.ziel));
    fahrer->Zeige(2, 2);
    fahrer->Taste(XK_2, true);
    const bool ende = fahrer->Tippe(XK_i);
    fahrer->Taste(XK_2, false);
    ASSERT_FALSE(ende);
    ASSERT_TRUE(LaufeBis([&] { return Gezeigt("Befehle:"); }, kBisZu)) << "2+I showed no commands";
    // Two frames more: the window drawn with all its rows.
    for (int32_t i = 0; i < 2; ++i) ASSERT_FALSE(fahrer->Frame());
    ASSERT_TRUE(Gezeigt("Befehle:"));

    const CQDialogVerw* verw = Dialog("Befehle:")->GibDialoge();
    const CQDialog* fenster = verw->Erster();
    ASSERT_NE(fenster, nullptr);
    const sf::Image bild = fahrer->Foto();
    ASSERT_GT(bild.getSize().x, 0u) << "no photo";
    // The rows lie one title height apart, the first a title height and a
    // half below the window's top, each 21 high.
    const CQPunkt ecke = fenster->GibPosition();
    const double h = fenster->GibTitelHoehe();
    const int32_t links = ecke.IntX() + 10;
    const int32_t rechts = ecke.IntX() + static_cast<int32_t>(fenster->GibBreite()) - 4;
    std::vector<int32_t> enden;
    for (std::size_t k = 0; k < fall.tasten.size(); ++k) {
        const int32_t oben = static_cast<int32_t>(ecke.Y() + 0.5 * h + (kBremsZeile + k) * h);
        enden.push_back(TextEnde(bild, links, rechts, oben + 2, oben + 19));
        EXPECT_GT(enden.back(), links) << "no text in the row of " << fall.tasten[k];
    }
    for (std::size_t k = 1; k < enden.size(); ++k)
        EXPECT_LT(enden[k - 1], enden[k]) << "the row of " << fall.tasten[k - 1] << " ends at " << enden[k - 1]
                                          << ", not before the row of " << fall.tasten[k] << " at " << enden[k];

    // The rows hold the texts in the level's order.
    std::vector<std::string> texte;
    for (const CQDialog* e : verw->GibElemente())
        if (const auto* z = dynamic_cast<const CQDialogHinweis*>(e)) texte.push_back(z->Text.GibText());
    ASSERT_GE(texte.size(), kBremsZeile - 1 + fall.tasten.size());
    for (std::size_t k = 0; k < fall.tasten.size(); ++k)
        EXPECT_EQ(texte[kBremsZeile - 1 + k].rfind(fall.tasten[k], 0), 0u) << texte[kBremsZeile - 1 + k];
}

INSTANTIATE_TEST_SUITE_P(
    Levels, KinderBefehle,
    ::testing::Values(BefehleFall{"K1", "TamerixLevel_K1", "__ZIEL.1__", {"   'X'", "   'F'"}},
                      BefehleFall{"K12", "TamerixLevel_K12", "BonusA(50)", {"   'X'", "   'T'", "   'F'"}}),
    [](const auto& i) { return FallName(i.param.name); });
