/*
 * Checks the byte format of the binary streams, in which integers and reals are stored low byte
 * first and a text is a 4-byte length followed by its bytes. The BinStream cases run in memory:
 * one stream collects bytes and another reads them back. The Archive cases take the same calls
 * through real files. Nothing in the data marks a field's type, so reads must follow the order of
 * the writes. A read past the end sets Fail, and its effect on numbers and on texts is pinned
 * separately.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <functional>
#include <string>
#include <vector>

#include "base/CQArchive.h"
#include "base/CQBinStream.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/SpeicherStream.h"

using Bytes = std::vector<uint8_t>;

namespace {

struct KodierFall {
    const char* name;
    std::function<void(CQBinOStream&)> schreibe;
    Bytes erwartet;
};

// Each call uses a fresh stream, so the result holds the bytes of f alone.
std::vector<uint8_t> Geschrieben(const std::function<void(CQBinOStream&)>& f) {
    CQSpeicherOStream os;
    f(os);
    return os.GibBytes();
}

}  // namespace

TEST(BinStream, KodiertFelderByteGenau) {
    // The expected bytes are spelled out by hand, so a mistake shared by writer and reader cannot
    // hide. As an IEEE double 1.0 is 0x3FF0000000000000, so F0 3F comes last. The windows-1252
    // case pins that bytes above 0x7F pass unconverted: length 2, not the 4 bytes UTF-8 would
    // need.
    const KodierFall faelle[] = {
        {"text abc", [](CQBinOStream& os) { os.WriteString("abc"); }, {3, 0, 0, 0, 'a', 'b', 'c'}},
        {"leerer text", [](CQBinOStream& os) { os.WriteString(""); }, {0, 0, 0, 0}},
        {"-1", [](CQBinOStream& os) { Schreibe(os, int32_t{-1}); }, {0xFF, 0xFF, 0xFF, 0xFF}},
        {"0x12345678", [](CQBinOStream& os) { Schreibe(os, int32_t{0x12345678}); }, {0x78, 0x56, 0x34, 0x12}},
        {"1.0", [](CQBinOStream& os) { Schreibe(os, 1.0); }, {0, 0, 0, 0, 0, 0, 0xF0, 0x3F}},
        {"true", [](CQBinOStream& os) { Schreibe(os, true); }, {1}},
        {"false", [](CQBinOStream& os) { Schreibe(os, false); }, {0}},
        {"uint16", [](CQBinOStream& os) { Schreibe(os, uint16_t{0xABCD}); }, {0xCD, 0xAB}},
        {"float 1.0", [](CQBinOStream& os) { Schreibe(os, 1.0f); }, {0, 0, 0x80, 0x3F}},
        {"windows-1252", [](CQBinOStream& os) { os.WriteString("\xE4\xFC"); }, {2, 0, 0, 0, 0xE4, 0xFC}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(Geschrieben(f.schreibe), f.erwartet);
    }
}

TEST(BinStream, LiestWasGeschriebenWurde) {
    CQSpeicherOStream os;
    // The fields take 1, 4, 8, 1 and 4 + 7 bytes. -2.5 is exact in binary, so it can be compared
    // for equality after the read.
    Schreibe(os, true);
    Schreibe(os, int32_t{-123456});
    Schreibe(os, -2.5);
    Schreibe(os, uint8_t{200});
    os.WriteString("Tamerix");
    CQSpeicherIStream is(os.GibBytes());
    bool b = false;
    int32_t i = 0;
    double d = 0;
    uint8_t u = 0;
    std::string s;
    Lese(is, b);
    Lese(is, i);
    Lese(is, d);
    Lese(is, u);
    is.ReadString(s);
    EXPECT_TRUE(b);
    EXPECT_EQ(i, -123456);
    EXPECT_EQ(d, -2.5);
    EXPECT_EQ(u, 200);
    EXPECT_EQ(s, "Tamerix");
    // Reading exactly to the end is no failure; only asking for more is.
    EXPECT_FALSE(is.Fail());
}

TEST(BinStream, SchalterIstAnFuerJedesByteAusserNull) {
    CQSpeicherIStream is({7, 0});
    // Both start with the opposite of the expected value, so a read that stored nothing would be
    // noticed.
    bool a = false, b = true;
    Lese(is, a);
    Lese(is, b);
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

TEST(BinStream, KurzesLesenLaesstZieleUnveraendert) {
    // Two bytes left for a 4-byte integer: the low bytes arrive, the rest keeps its value.
    CQSpeicherIStream is({0x11, 0x22});
    // In memory, low byte first, the start value is DD CC BB AA. The bytes 11 22 replace DD CC,
    // which gives 0xAABB2211.
    int32_t teil = static_cast<int32_t>(0xAABBCCDD);
    Lese(is, teil);
    EXPECT_EQ(static_cast<uint32_t>(teil), 0xAABB2211u);
    EXPECT_TRUE(is.Fail());
    EXPECT_TRUE(is.Eof());

    // No byte is left for these reads, so each target keeps its start value. The bool is derived
    // from a byte, and a missing byte must not count as a zero and turn it false.
    int32_t spaeter = 42;
    double d = 1.5;
    bool b = true;
    Lese(is, spaeter);
    Lese(is, d);
    Lese(is, b);
    EXPECT_EQ(spaeter, 42);
    EXPECT_EQ(d, 1.5);
    EXPECT_TRUE(b);
}

TEST(BinStream, TextMitNullByteWirdAbgeschnitten) {
    // The length 4 covers 'a', 0, 'b', 'c'. The text ends at the zero, but all four bytes are
    // consumed, so the position is 4 + 4 = 8 and the next integer is 9. Stopping at the zero would
    // misalign the fields that follow.
    CQSpeicherIStream is({4, 0, 0, 0, 'a', 0, 'b', 'c', 9, 0, 0, 0});
    std::string s = "alt";
    is.ReadString(s);
    EXPECT_EQ(s, "a");
    EXPECT_EQ(is.GibPosition(), 8u);
    int32_t danach = 0;
    Lese(is, danach);
    EXPECT_EQ(danach, 9);
}

TEST(BinStream, TextRaender) {
    struct Fall {
        const char* name;
        Bytes bytes;
        std::string erwartet;
        bool fehler;
    };
    // A length of -1 counts as an empty text and is no error. When bytes are missing, those that
    // did arrive are kept and Fail reports the gap: 5 announced and 2 present gives "ab".
    const Fall faelle[] = {
        {"negative laenge", {0xFF, 0xFF, 0xFF, 0xFF, 'x'}, "", false},
        {"am dateiende", {}, "", true},
        {"zu kurz", {5, 0, 0, 0, 'a', 'b'}, "ab", true},
        // 2 GiB announced, three bytes there: ends at once with what arrived.
        {"riesige laenge", {0xFF, 0xFF, 0xFF, 0x7F, 'x', 'y', 'z'}, "xyz", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        CQSpeicherIStream is(f.bytes);
        // Not empty beforehand, so the cases expecting "" show that the old text is cleared even
        // when the read fails.
        std::string s = "vorher";
        is.ReadString(s);
        EXPECT_EQ(s, f.erwartet);
        EXPECT_EQ(is.Fail(), f.fehler);
    }
}

TEST(BinStream, AbstrakteVorgaben) {
    // Only the transfer function is overridden in these two classes, so the answers below come
    // from the base classes: a stream that says nothing about itself counts as closed and failed.
    struct Leer : CQBinOStream {
        void Write(const void*, std::size_t) override {}
    } os;
    struct LeerIn : CQBinIStream {
        void Read(void*, std::size_t) override {}
    } is;
    EXPECT_FALSE(os.IsOpen());
    EXPECT_TRUE(os.Fail());
    EXPECT_FALSE(is.IsOpen());
    EXPECT_TRUE(is.Fail());
    EXPECT_TRUE(is.Eof());
}

// A real read as NaN or an infinity is delivered as it stands and counted
// on its stream; the largest, the smallest and a negative zero are not.
struct RealFall {
    const char* name;
    bool doppelt;  // double, else float
    Bytes bytes;
    bool nichtEndlich;
};
class RealLesen : public ::testing::TestWithParam<RealFall> {};

TEST_P(RealLesen, NichtEndlicheWerdenGezaehlt) {
    const RealFall& f = GetParam();
    CQSpeicherIStream is(f.bytes);
    bool endlich = true;
    // The flag picks the overload of Lese. The case must supply 8 or 4 bytes to match, since a
    // shorter list would trip the Fail check below.
    if (f.doppelt) {
        double d = 1.0;
        Lese(is, d);
        endlich = std::isfinite(d);
    } else {
        float x = 1.0f;
        Lese(is, x);
        endlich = std::isfinite(x);
    }
    EXPECT_FALSE(is.Fail());
    EXPECT_EQ(endlich, !f.nichtEndlich);
    EXPECT_EQ(is.GibNichtEndliche(), f.nichtEndlich ? 1u : 0u);
}

// A real is not finite when all its exponent bits are set. As a float 0x7F800000 is infinity, and
// 0x7F7FFFFF just below it is the largest finite value. DoubleNaNSignal, 0x7FF0000000000001,
// differs from infinity only in its lowest bit.
INSTANTIATE_TEST_SUITE_P(
    Werte, RealLesen,
    ::testing::Values(RealFall{"FloatNaN", false, {0, 0, 0xC0, 0x7F}, true},
                      RealFall{"FloatNaNNegativ", false, {0xFF, 0xFF, 0xFF, 0xFF}, true},
                      RealFall{"FloatPlusUnendlich", false, {0, 0, 0x80, 0x7F}, true},
                      RealFall{"FloatMinusUnendlich", false, {0, 0, 0x80, 0xFF}, true},
                      RealFall{"FloatGroesster", false, {0xFF, 0xFF, 0x7F, 0x7F}, false},
                      RealFall{"FloatKleinster", false, {1, 0, 0, 0}, false},
                      RealFall{"DoubleNaN", true, {0, 0, 0, 0, 0, 0, 0xF8, 0x7F}, true},
                      RealFall{"DoubleNaNSignal", true, {1, 0, 0, 0, 0, 0, 0xF0, 0x7F}, true},
                      RealFall{"DoublePlusUnendlich", true, {0, 0, 0, 0, 0, 0, 0xF0, 0x7F}, true},
                      RealFall{"DoubleMinusUnendlich", true, {0, 0, 0, 0, 0, 0, 0xF0, 0xFF}, true},
                      RealFall{"DoubleGroesster", true, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xEF, 0x7F}, false},
                      RealFall{"DoubleKleinster", true, {1, 0, 0, 0, 0, 0, 0, 0}, false},
                      RealFall{"DoubleMinusNull", true, {0, 0, 0, 0, 0, 0, 0, 0x80}, false}),
    [](const ::testing::TestParamInfo<RealFall>& info) { return std::string(info.param.name); });

// Every real of a stream counts, however many; other fields never do.
TEST(BinStream, NichtEndlicheZaehlenUeberAlleFelder) {
    CQSpeicherOStream os;
    Schreibe(os, std::numeric_limits<double>::quiet_NaN());
    // These four FF bytes would be a NaN if taken as a float, so a count made on raw bytes would
    // be caught.
    Schreibe(os, int32_t{-1});
    Schreibe(os, std::numeric_limits<float>::infinity());
    Schreibe(os, 2.5);
    Schreibe(os, -std::numeric_limits<double>::infinity());
    CQSpeicherIStream is(os.GibBytes());
    double d = 0.0;
    float x = 0.0f;
    int32_t i = 0;
    Lese(is, d);
    Lese(is, i);
    Lese(is, x);
    // The NaN and the float infinity so far; of the next two reads, 2.5 adds nothing and the
    // negative infinity makes it 3.
    EXPECT_EQ(is.GibNichtEndliche(), 2u);
    Lese(is, d);
    Lese(is, d);
    EXPECT_EQ(is.GibNichtEndliche(), 3u);
}

using Archive = DatenOrdnerTest;

TEST_F(Archive, SchreibtUndLiestDatei) {
    {
        CQArchiveS a("probe.tx3");
        ASSERT_TRUE(a.IsOpen());
        a.WriteString("abc");
        Schreibe(a, int32_t{-1});
        // Closed before Fail is asked, so that an error while closing would show as well.
        a.Close();
        EXPECT_FALSE(a.Fail());
    }
    EXPECT_EQ(LeseDatei("probe.tx3"), (Bytes{3, 0, 0, 0, 'a', 'b', 'c', 0xFF, 0xFF, 0xFF, 0xFF}));

    CQArchiveL l("probe.tx3");
    ASSERT_TRUE(l.IsOpen());
    std::string s;
    int32_t i = 0;
    l.ReadString(s);
    Lese(l, i);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(i, -1);
    EXPECT_FALSE(l.Fail());

    // All 7 + 4 bytes are used up, so one more read must set both flags.
    int32_t jenseits = 77;
    Lese(l, jenseits);
    EXPECT_EQ(jenseits, 77);
    EXPECT_TRUE(l.Eof());
    EXPECT_TRUE(l.Fail());
}

TEST_F(Archive, SchreibenLeertVorhandeneDatei) {
    SchreibeDatei("alt.tx3", Bytes(100, 0x55));
    {
        CQArchiveS a("alt.tx3");
        // There is no Close here, so the end of the block has to bring the byte to the file.
        Schreibe(a, true);
    }
    EXPECT_EQ(LeseDatei("alt.tx3"), Bytes{1});
}

TEST_F(Archive, FehlendeDateiOderOrdner) {
    CQArchiveL l("fehlt.tx3");
    EXPECT_FALSE(l.IsOpen());
    EXPECT_TRUE(l.Fail());
    int32_t i = 5;
    Lese(l, i);
    EXPECT_EQ(i, 5);

    CQArchiveS s("kein/ordner/da.tx3");
    EXPECT_FALSE(s.IsOpen());
    EXPECT_TRUE(s.Fail());
    s.WriteString("nichts");
}
