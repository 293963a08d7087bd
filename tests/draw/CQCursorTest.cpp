/*
 * Checks how a cursor object turns a numeric id into a name and an SFML cursor type, and what it
 * reports after loading and applying one. A table of ids drives two parameterised tests: the
 * lookup test runs without asking for a display, the loading test skips itself when there is none.
 * The remaining tests compare the handles of two objects and call Anwenden with no window, an open
 * one and a closed one.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <SFML/Window/Cursor.hpp>

#include "draw/CQCursor.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"

namespace {

// For ids 9, 10 and 16 the two types differ: the lookup names a resize or waiting cursor, while
// loading ends at the arrow. In the other rows they are equal.
struct IdFall {
    int32_t id;
    const char* name;
    sf::Cursor::Type typ;      // SFML's cursor for the id
    sf::Cursor::Type aufX11;   // what an X display gives: the arrow where X11 has none
};

class CursorId : public ::testing::TestWithParam<IdFall> {};

TEST_P(CursorId, NameUndTyp) {
    const CQCursor cursor(nullptr);
    EXPECT_EQ(cursor.CursorName(GetParam().id).GibText(), GetParam().name);
    // The cast turns the table's -1 into 4294967295, which must still end at the arrow.
    EXPECT_EQ(CQCursor::SystemTyp(static_cast<uint32_t>(GetParam().id)), GetParam().typ);
}

TEST_P(CursorId, GeladenerTyp) {
    if (!HatBildschirm()) GTEST_SKIP() << "no DISPLAY";
    CQCursor cursor(nullptr);
    EXPECT_TRUE(cursor.SetzCursor(GetParam().id));
    // The requested id is kept even when it falls back: after id 22 the type is the arrow, but the
    // id stays 22 and does not become 0.
    EXPECT_EQ(cursor.GibCursorId(), GetParam().id);
    EXPECT_TRUE(cursor.IstGeladen());
    EXPECT_EQ(cursor.GibTyp(), GetParam().aufX11);
}

using C = sf::Cursor;
// Test names come from the id alone and googletest wants them unique, so an id may stand in this
// table only once.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, CursorId,
    ::testing::Values(IdFall{0, "KARROW", C::Arrow, C::Arrow}, IdFall{1, "KARROW", C::Arrow, C::Arrow},
                      IdFall{2, "KIBEAM", C::Text, C::Text}, IdFall{3, "KIBEAM", C::Text, C::Text},
                      IdFall{4, "KWAIT", C::Wait, C::Wait}, IdFall{5, "KCROSS", C::Cross, C::Cross},
                      IdFall{6, "KUPARROW", C::Arrow, C::Arrow}, IdFall{7, "KSIZE", C::SizeAll, C::SizeAll},
                      IdFall{8, "KICON", C::Arrow, C::Arrow},
                      IdFall{9, "KSIZENWSE", C::SizeTopLeftBottomRight, C::Arrow},
                      IdFall{10, "KSIZENESW", C::SizeBottomLeftTopRight, C::Arrow},
                      IdFall{11, "KSIZEWE", C::SizeHorizontal, C::SizeHorizontal},
                      IdFall{12, "KSIZENS", C::SizeVertical, C::SizeVertical},
                      IdFall{13, "KSIZEALL", C::SizeAll, C::SizeAll}, IdFall{14, "KNO", C::NotAllowed, C::NotAllowed},
                      IdFall{15, "KHAND", C::Hand, C::Hand},
                      IdFall{16, "KAPPSTARTING", C::ArrowWait, C::Arrow}, IdFall{17, "KHELP", C::Help, C::Help},
                      // Beyond the table, and the game's file cursors, which a plain cursor lacks.
                      IdFall{18, "KARROW", C::Arrow, C::Arrow}, IdFall{22, "KARROW", C::Arrow, C::Arrow},
                      IdFall{30, "KARROW", C::Arrow, C::Arrow}, IdFall{-1, "KARROW", C::Arrow, C::Arrow}),
    [](const ::testing::TestParamInfo<IdFall>& info) { return FallName("Id", info.param.id); });

// Equal handles for id 15 show that two objects share one loaded system cursor; they part once b
// takes id 0.
TEST(Cursor, SystemCursorWirdGeteilt) {
    if (!HatBildschirm()) GTEST_SKIP() << "no DISPLAY";
    CQCursor a(nullptr), b(nullptr);
    a.SetzCursor(15);
    b.SetzCursor(15);
    EXPECT_EQ(a.GetHandle(), b.GetHandle());
    b.SetzCursor(0);
    EXPECT_NE(a.GetHandle(), b.GetHandle());
}

TEST(Cursor, OhneFensterNichtAngewandt) {
    CQCursor cursor(nullptr);
    EXPECT_FALSE(cursor.Anwenden());
}

class CursorFenster : public FensterTest {};

// A window given to the constructor is enough to load the arrow, without SetzCursor. After close()
// the window object still exists, so the pointer stays valid, but Anwenden must report false.
TEST_F(CursorFenster, MitFensterGleichDerPfeil) {
    CQCursor cursor(&Fenster());
    EXPECT_TRUE(cursor.IstGeladen());
    EXPECT_EQ(cursor.GibTyp(), sf::Cursor::Arrow);
    EXPECT_TRUE(cursor.Anwenden());
    Fenster().close();
    EXPECT_FALSE(cursor.Anwenden());
}

}  // namespace
