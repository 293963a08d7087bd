// K27's gravity look-ahead as a player sees it: Backslash fills and starts
// the list; with the craft's short info on (set through its mark, as the
// info keys would) the craft wears the look-ahead's circle and its forecast
// is drawn labelled; the list deleted, the circle goes.
// The game is held still for each picture.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "physics/CQMark.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "tests/common/FahrerTest.h"
#include "tests/common/FernFoto.h"

#include <X11/keysym.h>

namespace {

constexpr int32_t kKreisProben = 720;

class KinderVorausschau : public FahrerTest<CQEditionKinder> {
protected:
    sf::Color Farbe(uint8_t eintrag) const { return fahrer->Welt()->GibFenster()->GibPalette()[eintrag].Farbe; }

    // The pixel at (x, y), or one beside it, within a small distance of the
    // colour.
    static bool Nahe(const sf::Image& bild, double x, double y, const sf::Color& soll) {
        const sf::Vector2u g = bild.getSize();
        for (int32_t dy = -1; dy <= 1; ++dy)
            for (int32_t dx = -1; dx <= 1; ++dx) {
                const long px = std::lround(x) + dx;
                const long py = std::lround(y) + dy;
                if (px < 0 || py < 0 || px >= static_cast<long>(g.x) || py >= static_cast<long>(g.y)) continue;
                const sf::Color c = bild.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
                if (std::abs(c.r - soll.r) + std::abs(c.g - soll.g) + std::abs(c.b - soll.b) < 60) return true;
            }
        return false;
    }
    // Samples of the circle of the look-ahead's radius about the craft that
    // show the colour.
    int32_t KreisPunkte(const sf::Image& bild, uint8_t farbe) const {
        const CQAreaMbl* m = Spieler();
        const double zoom = fahrer->Area()->GibMassstab();
        const double r = static_cast<double>(static_cast<int32_t>(1.35 * m->GibRadius() * zoom));
        const CQPunkt& p = m->GibBildPunkt();
        int32_t n = 0;
        for (int32_t i = 0; i < kKreisProben; ++i) {
            const double w = i * 2.0 * kPi / kKreisProben;
            if (Nahe(bild, p.X() + r * std::cos(w), p.Y() + r * std::sin(w), Farbe(farbe))) ++n;
        }
        return n;
    }
    // Points of the craft's forecast after its first that show the colour.
    int32_t VorschauPunkte(const sf::Image& bild, uint8_t farbe) const {
        const CQTxPkDepot* wohin = Spieler()->GibGeoSpur()->GibWohin();
        int32_t n = 0;
        for (int32_t i = 1; i < wohin->GibAnzahl(); ++i) {
            const CQPunkt b = fahrer->Area()->FeldZuBildKopie(wohin->HolPunkt(i));
            if (Nahe(bild, b.X(), b.Y(), Farbe(farbe))) ++n;
        }
        return n;
    }
    bool Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i)
            if (fahrer->Frame()) return false;
        return true;
    }
};

}  // namespace

TEST_F(KinderVorausschau, K27KreisUndBeschrifteteVorschau) {
    std::string fehler;
    ASSERT_TRUE(fahrer->Starte({"/LvlName=TamerixLevel_K27"}, fehler)) << fehler;
    ASSERT_TRUE(LevelLaeuft("Ziel(AreaMobil)"));
    ASSERT_FALSE(fahrer->Tippe(XK_backslash));
    Spieler()->GibMark()->SetzeInfoKurz(true);
    ASSERT_TRUE(Frames(3));
    const CQGrvFlugbahn* liste = fahrer->Area()->HolAreaObj()->FindeGrvFlugbahn();
    ASSERT_NE(liste, nullptr);
    ASSERT_TRUE(liste->IstAktiv());
    ASSERT_TRUE(liste->IstUeberwacht(Spieler()->GibId()));
    ASSERT_EQ(Spieler()->GibGeoSpur()->GibWohin()->GibAnzahl(), 25);

    // Held still: the pictures differ only by the list.
    fahrer->Welt()->SetzPause(true);
    ASSERT_TRUE(Frames(2));
    const sf::Image an = fahrer->Foto();
    EXPECT_TRUE(LegeFotoAb(an, TAMERIX_BAU, "vorausschau_K27_an"));
    EXPECT_GE(KreisPunkte(an, 227), kKreisProben / 2);
    EXPECT_GE(VorschauPunkte(an, 227), 12);

    // The list deleted, as Shift+Backslash deletes it: no circle.
    fahrer->Area()->HolAreaObj()->LoescheGrvFlugbahn();
    ASSERT_TRUE(Frames(2));
    ASSERT_EQ(fahrer->Area()->HolAreaObj()->FindeGrvFlugbahn(), nullptr);
    const sf::Image ohne = fahrer->Foto();
    EXPECT_TRUE(LegeFotoAb(ohne, TAMERIX_BAU, "vorausschau_K27_ohne"));
    EXPECT_LT(KreisPunkte(ohne, 227), kKreisProben / 8);
}
