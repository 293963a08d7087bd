/*
 * Checks the conversion of Windows-1252 bytes to Unicode at two levels. Cp1252ZuUnicode is held
 * against fixed code points, one byte at a time. ZuSfString is then run on whole texts given as C
 * string, std::string and CQString, and partly judged by Cp1252ZuUnicode itself, so the fixed
 * table is what anchors those results. The last test covers zero bytes, null and empty input,
 * where the argument's type decides how much text is seen.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "base/CQString.h"
#include "draw/SfText.h"

#include "tests/common/FallName.h"

namespace {

std::u32string Punkte(const sf::String& s) {
    std::u32string aus;
    for (sf::Uint32 c : s) aus.push_back(static_cast<char32_t>(c));
    return aus;
}

}  // namespace

struct Cp1252Fall {
    unsigned char byte;
    uint32_t erwartet;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Cp1252Fall. The cast makes 0x41 print as 65, not as the letter A.
void PrintTo(const Cp1252Fall& f, std::ostream* os) {
    *os << "byte " << static_cast<int>(f.byte);
}
class Cp1252 : public ::testing::TestWithParam<Cp1252Fall> {};

TEST_P(Cp1252, GibtDenCodePunkt) {
    EXPECT_EQ(Cp1252ZuUnicode(GetParam().byte), GetParam().erwartet);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Cp1252, ::testing::Values(
    Cp1252Fall{0x00, 0x0000}, Cp1252Fall{0x41, 0x0041}, Cp1252Fall{0x7F, 0x007F},
    Cp1252Fall{0x80, 0x20AC},   // euro sign
    Cp1252Fall{0x81, 0x0081},   // no character: keeps its value
    Cp1252Fall{0x84, 0x201E}, Cp1252Fall{0x8A, 0x0160}, Cp1252Fall{0x8D, 0x008D},
    Cp1252Fall{0x8E, 0x017D}, Cp1252Fall{0x8F, 0x008F}, Cp1252Fall{0x90, 0x0090},
    Cp1252Fall{0x93, 0x201C}, Cp1252Fall{0x96, 0x2013}, Cp1252Fall{0x99, 0x2122},
    Cp1252Fall{0x9D, 0x009D}, Cp1252Fall{0x9F, 0x0178},  // Y with diaeresis
    Cp1252Fall{0xA0, 0x00A0}, Cp1252Fall{0xC4, 0x00C4}, Cp1252Fall{0xDF, 0x00DF},
    Cp1252Fall{0xFC, 0x00FC}, Cp1252Fall{0xFF, 0x00FF}),
    [](const auto& i) { return FallName("Byte", i.param.byte); });

TEST(SfText, AlleBytesWerdenEinZeichen) {
    std::string alle;
    // Byte 0 is left out, so byte b stands at position b - 1 and the length is 255.
    for (int b = 1; b < 256; ++b) alle.push_back(static_cast<char>(b));
    const sf::String s = ZuSfString(alle);
    ASSERT_EQ(s.getSize(), 255u);
    for (int b = 1; b < 256; ++b)
        EXPECT_EQ(s[static_cast<std::size_t>(b - 1)], Cp1252ZuUnicode(static_cast<unsigned char>(b))) << b;
}

TEST(SfText, DreiFormenGebenDasselbe) {
    // The literal is split after \xDF and \x84 because a hex escape takes in every hex digit that
    // follows, here the e and the A.
    const char* text = "Gr\xFC\xDF" "e \x80 5 \x84" "Anf\x93 \x96 Ende";
    const std::u32string erwartet = U"Gr\u00FC\u00DFe \u20AC 5 \u201EAnf\u201C \u2013 Ende";
    EXPECT_EQ(Punkte(ZuSfString(text)), erwartet);
    EXPECT_EQ(Punkte(ZuSfString(std::string(text))), erwartet);
    EXPECT_EQ(Punkte(ZuSfString(CQString(text))), erwartet);
}

TEST(SfText, NullbyteUndLeereTexte) {
    // A CQString keeps its bytes past a zero byte; the C string stops there.
    const std::string mitNull("a\0b", 3);
    // The explicit length 3 above keeps the b; the same buffer passed as a C string ends after the
    // a.
    EXPECT_EQ(ZuSfString(mitNull).getSize(), 3u);
    EXPECT_EQ(ZuSfString(mitNull.c_str()).getSize(), 1u);
    EXPECT_TRUE(ZuSfString(static_cast<const char*>(nullptr)).isEmpty());
    EXPECT_TRUE(ZuSfString(CQString()).isEmpty());
    EXPECT_TRUE(ZuSfString("").isEmpty());
}
