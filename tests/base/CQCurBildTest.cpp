/*
 * Checks the reader and writer for cursor files holding one 32-bit picture, from exact bytes
 * through round trips to damaged files. Pixels are RGBA in memory; the file is a 6-byte directory,
 * a 16-byte entry, a 40-byte header, BGRA rows and a mask of one bit per pixel. SchreibeCurBild
 * answers an invalid picture with an empty result, and LeseCurBild refuses a bad file with false
 * and leaves its target alone. LadeCurBild does the same from a path and adds a size limit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/CQCurBild.h"
#include "tests/common/Bytes.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"

namespace {

// Low byte first, whatever the host's order: 0x0102 becomes 02 01.
Bytes Wort(uint16_t w) {
    return {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)};
}

// Two pixels side by side: opaque red, then transparent; hotspot on the second.
CQCurBild RotUndLeer() {
    CQCurBild b;
    b.Breite = 2;
    b.Hoehe = 1;
    b.HotX = 1;
    b.HotY = 0;
    // Four bytes per pixel, so the size has to be 2 * 1 * 4 = 8.
    b.Pixel = {255, 0, 0, 255, 0, 0, 0, 0};
    return b;
}

// The file of RotUndLeer, with the alpha bytes given.
Bytes RotUndLeerDatei(uint8_t alphaRot) {
    // The start 22 is 6 bytes of directory plus 16 of entry, and the length 52 is 40 of header, 8
    // of pixels and 4 of mask. The header states height 2 because it counts colour rows and mask
    // rows together. In the mask the highest bit is the leftmost pixel, so 0x40 marks the second
    // one; the row is padded to 4 bytes.
    return Folge({
        Wort(0), Wort(2), Wort(1),                      // cursor directory, one entry
        {2, 1, 0, 0}, Wort(1), Wort(0), Ganz(52), Ganz(22),  // size, hotspot, bytes, start
        Ganz(40), Ganz(2), Ganz(2), Wort(1), Wort(32), Ganz(0), Ganz(12),
        Ganz(0), Ganz(0), Ganz(0), Ganz(0),
        {0, 0, 255, alphaRot, 0, 0, 0, 0},               // one row, BGRA
        {0x40, 0, 0, 0},                                // AND mask: the second pixel transparent
    });
}

TEST(CurBild, SchreibtDieBytes) {
    EXPECT_EQ(SchreibeCurBild(RotUndLeer()), RotUndLeerDatei(255));
}

TEST(CurBild, LiestDieBytes) {
    const Bytes datei = RotUndLeerDatei(255);
    CQCurBild b;
    ASSERT_TRUE(LeseCurBild(datei.data(), datei.size(), b));
    EXPECT_EQ(b.Breite, 2u);
    EXPECT_EQ(b.Hoehe, 1u);
    EXPECT_EQ(b.HotX, 1u);
    EXPECT_EQ(b.HotY, 0u);
    EXPECT_EQ(b.Pixel, RotUndLeer().Pixel);
}

// With alpha 0 in both pixels the mask decides: its clear bit makes the red pixel opaque with
// alpha 255, its set bit leaves the second one empty.
TEST(CurBild, OhneAlphaGiltDieMaske) {
    const Bytes datei = RotUndLeerDatei(0);
    CQCurBild b;
    ASSERT_TRUE(LeseCurBild(datei.data(), datei.size(), b));
    EXPECT_EQ(b.Pixel, RotUndLeer().Pixel);
}

// ---- round trip ----

struct GroessenFall {
    // The hotspot counts from 0, so 255 is the last column of a picture 256 wide.
    uint32_t breite, hoehe, hotX, hotY;
};

// A pattern of colours and holes; a hole has colour 0, as a file keeps it.
CQCurBild Muster(const GroessenFall& f) {
    CQCurBild b;
    b.Breite = f.breite;
    b.Hoehe = f.hoehe;
    b.HotX = f.hotX;
    b.HotY = f.hotY;
    for (uint32_t y = 0; y < f.hoehe; ++y) {
        for (uint32_t x = 0; x < f.breite; ++x) {
            // Pixel (0,0) is a hole at any size. In the 1 by 1 case it is the whole picture, so
            // alpha is 0 throughout and the mask has to tell that it is transparent.
            const bool loch = (x * 7 + y * 3) % 5 == 0;
            // Mixes three levels of alpha: (3,0) is no hole, as 21 % 5 = 1, and gets 128 since 3 %
            // 3 = 0, while (1,0) gets 255.
            const uint8_t alpha = loch ? 0 : (x + y) % 3 == 0 ? 128 : 255;
            // Red depends on the column only and green on the row only. As 9 and 5 are odd, 256
            // columns or rows stay distinct after the cut to a byte, so mirrored or shifted pixels
            // would be noticed.
            b.Pixel.push_back(loch ? 0 : static_cast<uint8_t>(x * 9));
            b.Pixel.push_back(loch ? 0 : static_cast<uint8_t>(y * 5));
            b.Pixel.push_back(loch ? 0 : static_cast<uint8_t>(x ^ y));
            b.Pixel.push_back(alpha);
        }
    }
    return b;
}

class CurRundreise : public ::testing::TestWithParam<GroessenFall> {};

TEST_P(CurRundreise, PixelUndHotspotBleiben) {
    const CQCurBild vorher = Muster(GetParam());
    const Bytes datei = SchreibeCurBild(vorher);
    CQCurBild nachher;
    ASSERT_TRUE(LeseCurBild(datei.data(), datei.size(), nachher));
    EXPECT_EQ(nachher.Breite, vorher.Breite);
    EXPECT_EQ(nachher.Hoehe, vorher.Hoehe);
    EXPECT_EQ(nachher.HotX, vorher.HotX);
    EXPECT_EQ(nachher.HotY, vorher.HotY);
    EXPECT_EQ(nachher.Pixel, vorher.Pixel);
}

// 33 pixels need a second word in each mask row; 256 is written as 0.
INSTANTIATE_TEST_SUITE_P(Groessen, CurRundreise,
                         ::testing::Values(GroessenFall{1, 1, 0, 0}, GroessenFall{32, 32, 7, 21},
                                           GroessenFall{33, 5, 32, 4}, GroessenFall{256, 256, 255, 128}),
                         [](const ::testing::TestParamInfo<GroessenFall>& info) {
                             return FallName("Seiten", info.param.breite, info.param.hoehe, "Hot",
                                             info.param.hotX, info.param.hotY);
                         });

TEST(CurBild, UngueltigesBildGibtKeineDatei) {
    CQCurBild b = RotUndLeer();
    // With width 2 the columns are 0 and 1, so 2 is the first value outside.
    b.HotX = 2;
    EXPECT_TRUE(SchreibeCurBild(b).empty());
    b = RotUndLeer();
    b.Pixel.pop_back();
    EXPECT_TRUE(SchreibeCurBild(b).empty());
    EXPECT_TRUE(SchreibeCurBild(CQCurBild{}).empty());
}

// ---- broken files ----

Bytes GuteDatei() {
    // 22 + 40 + 32 * 32 * 4 + 32 * 4 = 4286 bytes; the damage cases below rely on these sides.
    return SchreibeCurBild(Muster(GroessenFall{32, 32, 3, 4}));
}

constexpr std::size_t Eintrag = 6;   // the directory entry
constexpr std::size_t Kopf = 22;     // the picture's header

// Overwrites two bytes in place and keeps the length, so stelle + 2 must not exceed the size.
void SetzeWort(Bytes& b, std::size_t stelle, uint16_t wert) {
    const Bytes w = Wort(wert);
    std::copy(w.begin(), w.end(), b.begin() + static_cast<std::ptrdiff_t>(stelle));
}

void SetzeGanz(Bytes& b, std::size_t stelle, int32_t wert) {
    const Bytes w = Ganz(wert);
    std::copy(w.begin(), w.end(), b.begin() + static_cast<std::ptrdiff_t>(stelle));
}

// aendere damages a good file in place, so a refusal comes from that one change.
struct KaputtFall {
    const char* name;
    std::function<void(Bytes&)> aendere;
};

class CurKaputt : public ::testing::TestWithParam<KaputtFall> {};

TEST_P(CurKaputt, WirdAbgelehnt) {
    Bytes datei = GuteDatei();
    GetParam().aendere(datei);
    // Exactly as long as the file, so that a read past its end shows under the sanitizer.
    const std::vector<uint8_t> genau(datei.begin(), datei.end());
    // Filled before the call, to show that a refused file does not touch the target.
    CQCurBild b = RotUndLeer();
    EXPECT_FALSE(LeseCurBild(genau.data(), genau.size(), b));
    EXPECT_EQ(b.Pixel, RotUndLeer().Pixel) << "the picture is left as it was";
}

// In the entry, +4 and +6 are the hotspot, +8 the length and +12 the start. In the header, +4 is
// the width, +8 the doubled height, +12 the planes, +14 the bits and +16 the compression.
// BildZuKurzFuerDieMaske states 40 + 4096 = 4136 bytes, 128 fewer than header, pixels and mask
// need. With the values near 0x7FFFFFFF, start plus length no longer fits a signed 32-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Dateien, CurKaputt,
    ::testing::Values(
        KaputtFall{"Leer", [](Bytes& b) { b.clear(); }},
        KaputtFall{"NurVerzeichnisKopf", [](Bytes& b) { b.resize(6); }},
        KaputtFall{"OhneBild", [](Bytes& b) { b.resize(Kopf); }},
        KaputtFall{"MaskeFehlt", [](Bytes& b) { b.resize(b.size() - 1); }},
        KaputtFall{"Symbol", [](Bytes& b) { SetzeWort(b, 2, 1); }},
        KaputtFall{"ReserviertNichtNull", [](Bytes& b) { SetzeWort(b, 0, 1); }},
        KaputtFall{"KeinEintrag", [](Bytes& b) { SetzeWort(b, 4, 0); }},
        KaputtFall{"VerzeichnisLaengerAlsDatei", [](Bytes& b) { SetzeWort(b, 4, 0xFFFF); }},
        KaputtFall{"BildImVerzeichnis", [](Bytes& b) { SetzeGanz(b, Eintrag + 12, 10); }},
        KaputtFall{"BildHinterDemEnde", [](Bytes& b) { SetzeGanz(b, Eintrag + 12, 0x7FFFFFF0); }},
        KaputtFall{"BildLaengerAlsDatei", [](Bytes& b) { SetzeGanz(b, Eintrag + 8, 0x7FFFFFFF); }},
        KaputtFall{"BildZuKurzFuerDieMaske", [](Bytes& b) { SetzeGanz(b, Eintrag + 8, 40 + 32 * 32 * 4); }},
        KaputtFall{"HotspotRechtsDraussen", [](Bytes& b) { SetzeWort(b, Eintrag + 4, 32); }},
        KaputtFall{"HotspotUntenDraussen", [](Bytes& b) { SetzeWort(b, Eintrag + 6, 40); }},
        KaputtFall{"Png", [](Bytes& b) { b[Kopf] = 0x89; b[Kopf + 1] = 'P'; b[Kopf + 2] = 'N'; b[Kopf + 3] = 'G'; }},
        KaputtFall{"V5Kopf", [](Bytes& b) { SetzeGanz(b, Kopf, 124); }},
        KaputtFall{"BreiteAndersAlsEintrag", [](Bytes& b) { SetzeGanz(b, Kopf + 4, 16); }},
        KaputtFall{"HoeheNichtVerdoppelt", [](Bytes& b) { SetzeGanz(b, Kopf + 8, 32); }},
        KaputtFall{"VonObenNachUnten", [](Bytes& b) { SetzeGanz(b, Kopf + 8, -64); }},
        KaputtFall{"ZweiEbenen", [](Bytes& b) { SetzeWort(b, Kopf + 12, 2); }},
        KaputtFall{"Bits24", [](Bytes& b) { SetzeWort(b, Kopf + 14, 24); }},
        KaputtFall{"Farbmasken", [](Bytes& b) { SetzeGanz(b, Kopf + 16, 3); }}),
    [](const ::testing::TestParamInfo<KaputtFall>& info) { return std::string(info.param.name); });

TEST(CurBild, JedesAbgeschnitteneStueckWirdAbgelehnt) {
    const Bytes datei = GuteDatei();
    // Runs from 0 to 4285 bytes, so the cut falls once at each place in the file.
    for (std::size_t laenge = 0; laenge < datei.size(); ++laenge) {
        const std::vector<uint8_t> stueck(datei.begin(), datei.begin() + static_cast<std::ptrdiff_t>(laenge));
        CQCurBild b;
        EXPECT_FALSE(LeseCurBild(stueck.data(), stueck.size(), b)) << laenge << " bytes";
    }
}

// ---- files ----

class CurDatei : public DatenOrdnerTest {};

TEST_F(CurDatei, LaedtEineDatei) {
    SchreibeDatei("a.cur", RotUndLeerDatei(255));
    CQCurBild b;
    ASSERT_TRUE(LadeCurBild("a.cur", b));
    EXPECT_EQ(b.Pixel, RotUndLeer().Pixel);
}

TEST_F(CurDatei, LehntAbWasKeineLesbareDateiIst) {
    CQCurBild b;
    EXPECT_FALSE(LadeCurBild("fehlt.cur", b));
    // On Linux a folder can be opened for reading and only the read fails, so a successful open is
    // not enough.
    std::filesystem::create_directory("ordner.cur");
    EXPECT_FALSE(LadeCurBild("ordner.cur", b));
    EXPECT_FALSE(LadeCurBild(nullptr, b));
}

TEST_F(CurDatei, ZuGrosseDateiWirdNichtGelesen) {
    Bytes datei = RotUndLeerDatei(255);
    // resize appends zeros behind an intact picture of 74 bytes, so the size alone causes the
    // refusal.
    datei.resize(MaxCurDatei + 1);
    SchreibeDatei("gross.cur", datei);
    CQCurBild b;
    EXPECT_FALSE(LadeCurBild("gross.cur", b));
    datei.resize(MaxCurDatei);
    SchreibeDatei("gross.cur", datei);
    EXPECT_TRUE(LadeCurBild("gross.cur", b)) << "trailing bytes up to the limit are allowed";
}

}  // namespace
