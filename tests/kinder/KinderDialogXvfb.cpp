// The level dialogs of a children's level as a player meets them: the task
// dialog of K1 closed by a click on its OK, however long the button is held,
// and shown again with 0+I. Clicks and keys go in through XTest between
// frames of the program's own loop.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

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
