// The eleven cursor files of the picture generator: written as ".cur"
// files our reader takes, 32 x 32 with the hotspot on the drawn shape, and
// loaded by the world's cursor object from the data folder.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/CQCurBild.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FensterTest.h"
#include "ui/CQTxCursor.h"

namespace {

// Draws the cursors into the test's folder once per test.
class CursorDateien : public DatenOrdnerTest, public ::testing::WithParamInterface<int32_t> {
protected:
    // The base set-up has to come first, because the generator is told to write to ".", the folder
    // current at that moment.
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        const std::string befehl = std::string("'") + TAMERIX_BILDMALER + "' --cursor .";
        const int status = std::system(befehl.c_str());
        // std::system returns a wait status, not the exit code, so the code may be read only after
        // a normal exit.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << befehl;
    }
};

TEST_P(CursorDateien, IstEinCursorBild) {
    const char* datei = CQTxCursor::DateiName(GetParam());
    ASSERT_NE(datei, nullptr);
    CQCurBild bild;
    ASSERT_TRUE(LadeCurBild(datei, bild)) << datei;
    EXPECT_EQ(bild.Breite, 32u);
    EXPECT_EQ(bild.Hoehe, 32u);
    std::size_t sichtbar = 0;
    // Four bytes make a pixel and the fourth is its alpha, hence the start at 3.
    for (std::size_t i = 3; i < bild.Pixel.size(); i += 4) sichtbar += bild.Pixel[i] != 0;
    // Rows lie one after the other: a hotspot at x 5, y 7 gives (7 * 32 + 5) * 4 + 3 = 919.
    const uint8_t alphaAmHotspot = bild.Pixel[(bild.HotY * bild.Breite + bild.HotX) * 4 + 3];
    // Id 26 is meant to be fully transparent, so it cannot meet the demands on a visible shape.
    if (GetParam() == 26) {
        EXPECT_EQ(sichtbar, 0u) << "the null cursor shows nothing";
    } else {
        EXPECT_GT(sichtbar, 40u);
        EXPECT_EQ(alphaAmHotspot, 255) << "the hotspot lies on the shape";
    }
}

TEST_P(CursorDateien, WirdAusDemDatenOrdnerGeladen) {
    // Only this test needs a display; the file check above runs without one.
    if (!HatBildschirm()) GTEST_SKIP() << "no DISPLAY";
    CQTxCursor cursor(nullptr);
    cursor.SetzCursor(GetParam());
    EXPECT_EQ(cursor.GibDateiId(), GetParam());
    EXPECT_TRUE(cursor.IstDateiGeladen(GetParam()));
}

// Range leaves out its end value, so the + 1 brings in the last id.
INSTANTIATE_TEST_SUITE_P(Alle, CursorDateien,
                         ::testing::Range(CQTxCursor::ErsteDateiId, CQTxCursor::LetzteDateiId + 1),
                         [](const ::testing::TestParamInfo<int32_t>& info) {
                             // GoogleTest asks for names while registering the tests, before any
                             // SetUp has drawn a file. Underscores go because it advises against
                             // them in test names.
                             std::string name = CQTxCursor(nullptr).CursorName(info.param).GibText();
                             name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
                             return name;
                         });

// A plain test without the fixture, as the call is expected to stop with code 2 and needs no
// folder.
TEST(CursorDateienAufruf, OhneOrdnerDieAnleitung) {
    const std::string befehl = std::string("'") + TAMERIX_BILDMALER + "' --cursor 2>/dev/null";
    const int status = std::system(befehl.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
