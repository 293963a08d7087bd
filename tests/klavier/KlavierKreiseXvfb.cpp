// The keyboard piano in its real window through the in-process driver:
// after Space, notes and Space the recording's notes come round as sounding
// circles on their heads of the staff, drawn over the default game's field,
// and go again after their half second.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "draw/CQSfmlWindow.h"
#include "editions/klavier/CQEditionKlavier.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQMusik.h"
#include "tests/common/FahrerTest.h"

// After the headers that include SFML: Xlib defines macros.
#include "tests/common/FernFoto.h"

#include <X11/keysym.h>

namespace {

// Bounds in frames.
constexpr int32_t kBisNotenSpiel = 50;
// The piano's staff in full screen: top line at 200, lines 30 apart, four
// bars of four beats, centred across the window.
constexpr double kOben = 200.0;
constexpr double kAbstand = 30.0;
constexpr double kBreite = 4 * 4 * 3 * kAbstand;
// A channel that differs by more than this is a changed pixel.
constexpr int32_t kUnterschied = 60;
// Changed pixels that make a circle: its ring and its note name.
constexpr int32_t kKreisPixel = 40;

class KlavierKreise : public FahrerTest<CQEditionKlavier> {
protected:
    void SetUp() override {
        // The staff (1440 pixels) must fit the window: the screen of the
        // first call stays the process's.
        std::string fehler;
        ASSERT_TRUE(Fahrer::StarteBildschirm(fehler, "1920x1080x24")) << fehler;
        FahrerTest<CQEditionKlavier>::SetUp();
    }

    double NotenLinks() const { return fahrer->Welt()->GibFenster()->GibBreite() / 2.0 - kBreite / 2.0; }

    // Pixels in the staff's band (three line distances above its top line
    // to seven below) that differ between a and b, and their mean x.
    int32_t Geaendert(const sf::Image& a, const sf::Image& b, double& mitteX) const {
        const sf::Vector2u g = a.getSize();
        if (g != b.getSize()) return -1;
        const int32_t x1 = std::max(0, static_cast<int32_t>(NotenLinks()));
        const int32_t x2 = std::min<int32_t>(g.x, static_cast<int32_t>(NotenLinks() + kBreite));
        const int32_t y1 = static_cast<int32_t>(kOben - 3 * kAbstand);
        const int32_t y2 = std::min<int32_t>(g.y, static_cast<int32_t>(kOben + 7 * kAbstand));
        int32_t n = 0;
        double summe = 0.0;
        for (int32_t y = y1; y < y2; ++y)
            for (int32_t x = x1; x < x2; ++x) {
                const sf::Color p = a.getPixel(x, y);
                const sf::Color q = b.getPixel(x, y);
                if (std::abs(p.r - q.r) > kUnterschied || std::abs(p.g - q.g) > kUnterschied ||
                    std::abs(p.b - q.b) > kUnterschied) {
                    ++n;
                    summe += x;
                }
            }
        mitteX = n > 0 ? summe / n : 0.0;
        return n;
    }

    // Frames until the world's game frame counter has reached k.
    bool BisSpielFrame(uint32_t k, int32_t grenze) {
        return LaufeBis([&] { return fahrer->Welt()->lSpielFrames >= k; }, grenze);
    }
};

// Three quarter notes (A, Bb, H): the replay round comes at game frame
// 3 * 20 + 50 = 110, its first circle on the first head (1.5 line distances
// into the staff), due at 111 and shown for 12 frames; past the round the
// staff is as before.
TEST_F(KlavierKreise, KreiseKommenAufDenNotenKoepfenUndGehen) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({}, fehler)) << fehler;
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_TRUE(LaufeBis([&] { return welt->GibSpielModus() == CQTamerixWelt::ModusNotenSpiel; },
                         kBisNotenSpiel));
    ASSERT_FALSE(fahrer->Tippe(XK_space));
    ASSERT_TRUE(welt->IstPauseOhneSchritte()) << "Space did not pause the default game";
    for (const unsigned long taste : {XK_a, XK_s, XK_d}) ASSERT_FALSE(fahrer->Tippe(taste));
    ASSERT_FALSE(fahrer->Frame());
    ASSERT_FALSE(fahrer->Tippe(XK_space));
    ASSERT_FALSE(welt->IstPauseOhneSchritte()) << "Space did not start the playback";
    CQTxMusik* musik = welt->HolMusik();
    ASSERT_NE(musik, nullptr);
    ASSERT_EQ(musik->Wiederholung, 110);

    ASSERT_TRUE(BisSpielFrame(20, 40));
    const sf::Image vorher = fahrer->Foto();
    ASSERT_GT(vorher.getSize().x, 0u) << "no picture of the window";
    EXPECT_TRUE(LegeFotoAb(vorher, TAMERIX_BAU, "klavier_kreise_vorher"));

    // The circle is due at 111 and drawn in the frame that runs it.
    ASSERT_TRUE(BisSpielFrame(113, 150));
    const sf::Image mitKreis = fahrer->Foto();
    EXPECT_TRUE(LegeFotoAb(mitKreis, TAMERIX_BAU, "klavier_kreise_kreis"));
    double mitteX = 0.0;
    const int32_t geaendert = Geaendert(vorher, mitKreis, mitteX);
    EXPECT_GT(geaendert, kKreisPixel) << "no sounding circle on the staff";
    const double ersterKopf = NotenLinks() + 1.5 * kAbstand;
    if (geaendert > 0) {
        EXPECT_NEAR(mitteX, ersterKopf, kAbstand) << "the circle is not on the first head";
    }

    // Three circles 18 frames apart, each 12 frames: all gone by 200.
    ASSERT_TRUE(BisSpielFrame(200, 150));
    const sf::Image danach = fahrer->Foto();
    EXPECT_TRUE(LegeFotoAb(danach, TAMERIX_BAU, "klavier_kreise_danach"));
    EXPECT_EQ(Geaendert(vorher, danach, mitteX), 0) << "a circle stayed on the staff";
}

}  // namespace
