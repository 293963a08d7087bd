/*
 * Checks how a cursor object picks between system cursors and cursors read from files, and what it
 * keeps when a file is missing. Most of the state tests swap in a loader that works from a set of
 * file names, so the list of paths read proves both the search order and the caching. The name
 * table is checked without a display. The last test uses a real file and a real window, because
 * freeing a cursor that is still shown matters there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <SFML/Window/Mouse.hpp>

#include "base/CQCurBild.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"
#include "ui/CQTxCursor.h"

namespace {

// A small opaque picture with its hotspot in the middle.
CQCurBild Bild() {
    // The pixels take 4 bytes each, so 4 * 4 pixels need 64. The hotspot must lie inside the
    // picture, here 0 to 3 on either axis, or the cursor is refused.
    CQCurBild b;
    b.Breite = b.Hoehe = 4;
    b.HotX = b.HotY = 2;
    b.Pixel.assign(4 * 4 * 4, 255);
    return b;
}

// Cursors whose files are read by a loader that records each path and finds
// only the files named in `da`. SFML makes cursors only with a display.
class TxCursor : public ::testing::Test {
protected:
    // A skip in SetUp also skips the test body, so no SFML cursor is made without a display. The
    // loader notes the path before it decides, so failed attempts are in `gelesen` too.
    void SetUp() override {
        if (!HatBildschirm()) GTEST_SKIP() << "no DISPLAY";
        cursor.SetzLader([this](const CQString& pfad, CQCurBild& bild) {
            gelesen.push_back(pfad.GibText());
            if (!da.count(pfad.GibText())) return false;
            bild = Bild();
            return true;
        });
    }

    CQTxCursor cursor{nullptr};
    std::set<std::string> da;
    std::vector<std::string> gelesen;
};

TEST_F(TxCursor, HammerWirdEinmalGelesen) {
    da = {"hammer.cur"};
    EXPECT_TRUE(cursor.SetzCursor(22));
    const sf::Cursor* hammer = cursor.GetHandle();
    ASSERT_NE(hammer, nullptr);
    EXPECT_EQ(cursor.GibDateiId(), 22);
    EXPECT_TRUE(cursor.SetzCursor(22));
    // The same handle and a single read show that the loaded cursor is kept and not built anew.
    EXPECT_EQ(cursor.GetHandle(), hammer);
    EXPECT_EQ(gelesen, std::vector<std::string>{"hammer.cur"});
}

// The plain file name is tried first, then the name behind the fallback folder and a slash. A new
// folder counts for the loads after it.
TEST_F(TxCursor, DannAusDemAusweichOrdner) {
    da = {"./Texturen/doppelkl.cur", "Andere/fang.cur"};
    cursor.SetzCursor(19);
    EXPECT_EQ(cursor.GibDateiId(), 19);
    cursor.SetzAusweichOrdner("Andere");
    cursor.SetzCursor(20);
    EXPECT_EQ(cursor.GibDateiId(), 20);
    EXPECT_EQ(gelesen, (std::vector<std::string>{"doppelkl.cur", "./Texturen/doppelkl.cur", "fang.cur",
                                                 "Andere/fang.cur"}));
}

TEST_F(TxCursor, FehlendeDateiWirdWiederVersuchtDieFormBleibt) {
    da = {"hammer.cur"};
    cursor.SetzCursor(22);
    const sf::Cursor* hammer = cursor.GetHandle();
    // The requested id changes to 23 although its file is missing, while file id and handle stay
    // with the hammer, the last shape that loaded.
    cursor.SetzCursor(23);
    EXPECT_EQ(cursor.GibCursorId(), 23);
    EXPECT_EQ(cursor.GibDateiId(), 22);
    EXPECT_EQ(cursor.GetHandle(), hammer);
    EXPECT_FALSE(cursor.IstDateiGeladen(23));
    cursor.SetzCursor(23);
    EXPECT_EQ(cursor.GetHandle(), hammer);
    // One read for the hammer and two for each of the two attempts at 23 make five. A failure is
    // not remembered, so a file that turns up later is found.
    EXPECT_EQ(gelesen.size(), 5u) << "both folders, twice";

    da.insert("hschieber.cur");
    cursor.SetzCursor(23);
    EXPECT_EQ(cursor.GibDateiId(), 23);
    EXPECT_NE(cursor.GetHandle(), hammer);
    EXPECT_EQ(gelesen.back(), "hschieber.cur");
}

TEST_F(TxCursor, UnbrauchbaresBildZaehltAlsFehlend) {
    cursor.SetzLader([this](const CQString& pfad, CQCurBild& bild) {
        gelesen.push_back(pfad.GibText());
        bild = Bild();
        // In a picture 4 wide the columns run from 0 to 3, so 4 is just outside. The loader
        // reports success, yet the picture is refused and the second folder is tried, hence two
        // reads.
        bild.HotX = 4;
        return true;
    });
    cursor.SetzCursor(27);
    EXPECT_EQ(cursor.GibDateiId(), -1);
    EXPECT_FALSE(cursor.IstDateiGeladen(27));
    EXPECT_EQ(gelesen.size(), 2u);
}

// Going back to an earlier id gives its old handle without another read, so one cursor must not
// replace another in the store.
TEST_F(TxCursor, JedeIdHatIhrenEigenenCursor) {
    da = {"pfeil.cur", "schieber.cur"};
    cursor.SetzCursor(27);
    const sf::Cursor* pfeil = cursor.GetHandle();
    cursor.SetzCursor(28);
    const sf::Cursor* schieber = cursor.GetHandle();
    EXPECT_NE(schieber, pfeil);
    cursor.SetzCursor(28);
    EXPECT_EQ(cursor.GetHandle(), schieber);
    EXPECT_EQ(cursor.GibDateiId(), 28);
    cursor.SetzCursor(27);
    EXPECT_EQ(cursor.GetHandle(), pfeil);
    EXPECT_EQ(gelesen, (std::vector<std::string>{"pfeil.cur", "schieber.cur"}));
}

// 18 and 30 are the neighbours of the file ids 19 to 29; they, -1 and 0 fall back to the arrow,
// even straight after a file cursor.
class TxCursorPfeil : public TxCursor, public ::testing::WithParamInterface<int32_t> {};

TEST_P(TxCursorPfeil, GibtDenPfeilOhneDatei) {
    da = {"hammer.cur"};
    cursor.SetzCursor(22);
    cursor.SetzCursor(GetParam());
    EXPECT_EQ(cursor.GibDateiId(), -1);
    EXPECT_EQ(cursor.GibTyp(), sf::Cursor::Arrow);
    // A separate cursor object gives the same arrow handle, so system cursors are shared between
    // objects.
    CQCursor vergleich(nullptr);
    vergleich.SetzCursor(0);
    EXPECT_EQ(cursor.GetHandle(), vergleich.GetHandle());
    EXPECT_EQ(cursor.CursorName(GetParam()).GibText(), "KARROW");
    EXPECT_EQ(gelesen, std::vector<std::string>{"hammer.cur"});
}

INSTANTIATE_TEST_SUITE_P(Ids, TxCursorPfeil, ::testing::Values(18, 30, -1, 0),
                         [](const ::testing::TestParamInfo<int32_t>& info) { return FallName("Id", info.param); });

TEST_F(TxCursor, SystemCursorNachDateiCursor) {
    da = {"klick.cur"};
    cursor.SetzCursor(24);
    cursor.SetzCursor(3);
    EXPECT_EQ(cursor.GibDateiId(), -1);
    EXPECT_EQ(cursor.GibTyp(), sf::Cursor::Text);
    EXPECT_EQ(cursor.CursorName(3).GibText(), "KIBEAM");
}

// ---- names and files, no display needed ----

struct DateiFall {
    int32_t id;
    const char* name;
    const char* datei;  // null: no file cursor
};

class TxCursorDatei : public ::testing::TestWithParam<DateiFall> {};

TEST_P(TxCursorDatei, NameUndDatei) {
    const CQTxCursor cursor(nullptr);
    EXPECT_EQ(cursor.CursorName(GetParam().id).GibText(), GetParam().name);
    const char* datei = CQTxCursor::DateiName(GetParam().id);
    // A null file name cannot become a std::string, so both sides turn it into "-" before they are
    // compared.
    EXPECT_EQ(datei ? std::string(datei) : std::string("-"), GetParam().datei ? GetParam().datei : "-");
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, TxCursorDatei,
    ::testing::Values(DateiFall{17, "KHELP", nullptr}, DateiFall{18, "KARROW", nullptr},
                      DateiFall{19, "DOPPELKLICK", "doppelkl.cur"}, DateiFall{20, "FANG", "fang.cur"},
                      DateiFall{21, "GEDRUCKT", "gedruckt.cur"}, DateiFall{22, "HAMMER", "hammer.cur"},
                      DateiFall{23, "HSCHIEBER", "hschieber.cur"}, DateiFall{24, "KLICK", "klick.cur"},
                      DateiFall{25, "KOORDINATEN", "koordinaten.cur"},
                      DateiFall{26, "NULL_CURSOR", "null_cursor.cur"}, DateiFall{27, "PFEIL", "pfeil.cur"},
                      DateiFall{28, "SCHIEBER", "schieber.cur"}, DateiFall{29, "VSCHIEBER", "vschieber.cur"},
                      DateiFall{30, "KARROW", nullptr}),
    [](const ::testing::TestParamInfo<DateiFall>& info) { return FallName("Id", info.param.id); });

TEST(TxCursorOrdner, AusweichOrdnerIstTexturen) {
    EXPECT_EQ(CQTxCursor(nullptr).GibAusweichOrdner().GibText(), "./Texturen");
}

// ---- on a window ----

class TxCursorFenster : public FensterTest {};

// X11 sets a window's last cursor again when it closes; had the cursor
// object freed the hammer while the window showed it, the server's
// BadCursor error would end this test process with exit code 1 at the next
// round trip, here the pointer query.
TEST_F(TxCursorFenster, FreigebenDannSchliessenOhneXFehler) {
    // No loader is set here, so the picture is written as a real file for the cursor's own loader
    // to read.
    const std::vector<uint8_t> datei = SchreibeCurBild(Bild());
    SchreibeDatei("hammer.cur", datei);
    auto cursor = std::make_unique<CQTxCursor>(&Fenster());
    EXPECT_TRUE(cursor->IstGeladen());
    cursor->SetzCursor(22);
    EXPECT_EQ(cursor->GibDateiId(), 22);
    EXPECT_TRUE(cursor->Anwenden());
    // The order matters: the cursor object goes while the window still shows the hammer, and the
    // window closes after that.
    cursor.reset();
    Fenster().close();
    sf::Mouse::getPosition();
    SUCCEED();
}

}  // namespace
