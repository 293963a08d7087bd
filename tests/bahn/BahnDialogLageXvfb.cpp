// The task dialogs of levels 9 and 1 over the message log's corner, in the
// real window on a screen of TAMERIX_BREITE x TAMERIX_HOEHE pixels (one
// program per screen size: the driver's X server keeps the size of its first
// start). The log's lines reach into the dialog's window there; the dialog
// must cover them, so no pixel inside the window changes when the log is
// switched off for a frame. The pictures go to <build>/bildschirmfotos/.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "base/CQPunkt.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelDialog.h"
#include "platform/Bildschirm.h"
#include "tests/bahn/BahnLauf.h"
#include "tests/common/FallName.h"
#include "tests/common/FernFoto.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"
#include "ui/CQInfo.h"

namespace {

// Frames the level's task dialog takes at most to open.
constexpr int32_t kBisAufgabe = 200;
// Frames the open dialog runs before its picture is taken.
constexpr int32_t kRuhigFrames = 3;
// The log's rows and its characters at text size 9 (pixels).
constexpr int32_t kZeilenAbstand = 14;
constexpr int32_t kZeichenBreite = 8;
// A channel that differs by more than this is a changed pixel.
constexpr int32_t kUnterschied = 40;
// Changed pixels beside the dialog that show the log is drawn at all.
constexpr int32_t kLogPixel = 200;

struct Rechteck {
    int32_t x0, y0, x1, y1;  // x1, y1 exclusive
    bool Schneidet(const Rechteck& r) const { return x0 < r.x1 && r.x0 < x1 && y0 < r.y1 && r.y0 < y1; }
    bool Enthaelt(int32_t x, int32_t y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

bool Geaendert(const sf::Color& a, const sf::Color& b) {
    return std::abs(a.r - b.r) > kUnterschied || std::abs(a.g - b.g) > kUnterschied ||
           std::abs(a.b - b.b) > kUnterschied;
}

// The screen's size, "1920x1080"; part of the case names, which differ from
// program to program.
std::string Schirm() { return std::to_string(TAMERIX_BREITE) + "x" + std::to_string(TAMERIX_HOEHE); }

struct LageFall {
    const char* name;
    const char* level;
};

class BahnDialogLage : public BahnLevelLauf, public ::testing::WithParamInterface<LageFall> {
protected:
    void SetUp() override {
        std::string fehler;
        ASSERT_TRUE(Fahrer::StarteBildschirm(fehler, Bildschirm().c_str())) << fehler;
        BahnLevelLauf::SetUp();
    }
    static std::string Bildschirm() { return Schirm() + "x24"; }

    // Runs frames, closing every other dialog with Enter, until the task
    // dialog ("Aufgabe::...") is open; its window, or null at the bound.
    const CQDialog* BisAufgabe() {
        for (int32_t i = 0; i < kBisAufgabe; ++i) {
            const CQLevelDialog* d = OffenerDialog();
            if (d && d->GibName().Left(9).GibText() == "Aufgabe::") {
                for (int32_t k = 0; k < kRuhigFrames; ++k)
                    if (fahrer->Frame()) return nullptr;
                return d->GibDialoge() ? d->GibDialoge()->Erster() : nullptr;
            }
            if (d ? fahrer->Tippe(XK_Return) : fahrer->Frame()) return nullptr;
        }
        return nullptr;
    }

    // The boxes of the log's lines as its drawing places them: the newest at
    // the start point, each older one a row higher; whether one of them
    // reaches into r.
    bool LogReichtHinein(const Rechteck& r) const {
        const CQTamerixWelt* welt = fahrer->Welt();
        const CQInfo* info = welt->HolInfo();
        const CQPunkt start = welt->GibInfoOrt();
        for (int32_t i = 0; info && i < info->GibAnzahl(); ++i) {
            const CQString* zeile = info->GibZeile(i);
            if (!zeile || zeile->GetLength() == 0) continue;
            const int32_t oben = start.IntY() - kZeilenAbstand * i;
            const Rechteck kasten{start.IntX(), oben, start.IntX() + kZeichenBreite * zeile->GetLength(),
                                  oben + kZeilenAbstand};
            if (kasten.Schneidet(r)) return true;
        }
        return false;
    }
};

// The log's key-help lines reach into the task dialog's window (level 9:
// its lower rows; level 1: the row of its OK button); the window covers
// them, and beside it the lines are drawn as before.
TEST_P(BahnDialogLage, LogZeilenNichtImAufgabenDialog) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({std::string("/LvlName=") + GetParam().level}, fehler)) << fehler;
    int32_t breite = 0, hoehe = 0;
    BsGibBildschirmGroesse(breite, hoehe);
    ASSERT_EQ(breite, TAMERIX_BREITE) << "the X server runs with another size: one screen size per process";
    ASSERT_EQ(hoehe, TAMERIX_HOEHE) << "the X server runs with another size: one screen size per process";
    // The pointer off the dialog, so no row lights up under it.
    fahrer->Zeige(2, 2);

    const CQDialog* fenster = BisAufgabe();
    ASSERT_NE(fenster, nullptr) << "no task dialog after " << fahrer->Frames() << " frames";
    const CQPunkt ecke = fenster->GibPosition();
    const Rechteck dialog{ecke.IntX(), ecke.IntY(), ecke.IntX() + static_cast<int32_t>(fenster->GibBreite()),
                          ecke.IntY() + static_cast<int32_t>(fenster->GibHoehe())};
    ASSERT_TRUE(LogReichtHinein(dialog)) << "the log's lines do not reach the dialog on this screen";

    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(welt->IstInfoSichtbar());
    const sf::Image mitLog = fahrer->Foto();
    ASSERT_GT(mitLog.getSize().x, 0u) << "no picture of the window";
    const std::string name = std::string("bahn_dialoglage_") + GetParam().name + "_" + Schirm();
    EXPECT_TRUE(LegeFotoAb(mitLog, TAMERIX_BAU, name));
    welt->SetzInfoTexte(false);
    ASSERT_FALSE(fahrer->Frame());
    const sf::Image ohneLog = fahrer->Foto();
    welt->SetzInfoTexte(true);
    ASSERT_EQ(ohneLog.getSize(), mitLog.getSize());

    int32_t imDialog = 0, daneben = 0;
    const sf::Vector2u g = mitLog.getSize();
    for (unsigned y = 0; y < g.y; ++y)
        for (unsigned x = 0; x < g.x; ++x) {
            if (!Geaendert(mitLog.getPixel(x, y), ohneLog.getPixel(x, y))) continue;
            ++(dialog.Enthaelt(static_cast<int32_t>(x), static_cast<int32_t>(y)) ? imDialog : daneben);
        }
    EXPECT_GT(daneben, kLogPixel) << "the log is not drawn beside the dialog";
    EXPECT_EQ(imDialog, 0) << "log pixels inside the dialog's window (" << dialog.x0 << ", " << dialog.y0 << ") to ("
                           << dialog.x1 << ", " << dialog.y1 << ")";
}

INSTANTIATE_TEST_SUITE_P(Aufgabe, BahnDialogLage,
                         ::testing::Values(LageFall{"Level9", "TamerixLevel_9"}, LageFall{"Level1", "TamerixLevel_1"}),
                         [](const auto& i) { return FallName(i.param.name, Schirm()); });

}  // namespace
