// Level 10 of the level game in the real window, the craft riding with the
// final circle through the accident chain: the first accident's speech
// bubble shows the bridge's report in its box and is gone once its 200
// frames of play have run; the last one's is held by the damage report's
// pause and gone once the rest of its frames have run after it. Then the
// damaged craft's condition label stands once beside it, its name is its
// own, and the corner panels' titles carry no damage colour. Each picture
// goes to the build folder's screenshot folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <SFML/Graphics/Image.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "tests/bahn/BahnLauf.h"
#include "tests/common/FernFoto.h"

namespace {

// Frames of play a speech bubble of an accident lives.
constexpr int32_t kBlasenLeben = 200;
// Frames of play after the end of its life by which it must be off the
// screen: the registry takes it out in the draw pass after the step.
constexpr int32_t kBlasenRest = 3;
// Bound for the first accident (the hull, 75 frames after the start).
constexpr uint32_t kBisErsterUnfall = 200;
// Bound for the later waits.
constexpr int32_t kSpaetBis = 2000;
// Words of the first and the last accident's reports.
constexpr const char* kHuelle = "Aussenh";
constexpr const char* kAkku = "Akkuanlage";
// The bubble's box at text size 9 (pixels): margin, half margin, line
// height, extra height, character width, and its tail's height.
constexpr int32_t kRand = 7, kHalb = 3, kZeile = 14, kExtra = 9, kZeichen = 8, kSchwanz = 120;
// The corner panels: margin once a game runs, width and gap, the second
// panel's offset below the first, and the title bar's rows.
constexpr int32_t kEckRand = 7, kEckBreite = 305, kEckAbstand = 4, kZweitesPanel = 135;
constexpr int32_t kTitelOben = 2, kTitelHoehe = 16;
// The strip right of the craft that its info block does not reach (pixels
// from the craft's screen point), and its rows above and below it.
constexpr int32_t kNebenVon = 160, kNebenOben = 40, kNebenUnten = 80, kNebenMindestens = 200;
// Pixels of the damage colour tolerated in the strip: a passing trail or
// the red number of a forecast; the repeated labels light thousands.
constexpr int32_t kRotImStreifen = 80;
constexpr int32_t kFarbToleranz = 40;
constexpr uint8_t kSchadensFarbe = 217;  // palette entry of damage texts
constexpr uint8_t kBlasenText = 253;     // palette entry of a bubble's text
constexpr uint8_t kTitelText = 255;      // palette entry of a panel's title

struct Rechteck {
    int32_t x, y, breite, hoehe;
};

bool Nah(const sf::Color& a, const sf::Color& b, int32_t toleranz) {
    return std::abs(a.r - b.r) <= toleranz && std::abs(a.g - b.g) <= toleranz && std::abs(a.b - b.b) <= toleranz;
}

// The pixels of the rectangle (inside the picture) near the colour, and how
// many it has inside the picture.
int32_t Zaehle(const sf::Image& bild, const Rechteck& r, const sf::Color& farbe, int32_t toleranz,
               int32_t* alle = nullptr) {
    const int32_t x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int32_t x1 = std::min(r.x + r.breite, static_cast<int32_t>(bild.getSize().x));
    const int32_t y1 = std::min(r.y + r.hoehe, static_cast<int32_t>(bild.getSize().y));
    int32_t n = 0, m = 0;
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x, ++m)
            if (Nah(bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)), farbe, toleranz)) ++n;
    if (alle) *alle = m;
    return n;
}

// The colour most pixels of the rectangle share, to a tolerance: the fill
// of a box.
sf::Color Haeufigste(const sf::Image& bild, const Rechteck& r) {
    sf::Color beste;
    int32_t meiste = -1;
    for (int32_t y = r.y + r.hoehe / 4; y < r.y + r.hoehe; y += r.hoehe / 4)
        for (int32_t x = r.x + r.breite / 8; x < r.x + r.breite; x += r.breite / 8) {
            if (x < 0 || y < 0 || x >= static_cast<int32_t>(bild.getSize().x) ||
                y >= static_cast<int32_t>(bild.getSize().y))
                continue;
            const sf::Color c = bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            const int32_t n = Zaehle(bild, r, c, 8);
            if (n > meiste) meiste = n, beste = c;
        }
    return beste;
}

// A bubble's id, the area frame in which it was first seen, and its box
// then.
struct Ehemals {
    uint32_t id;
    uint32_t geboren;
    Rechteck kasten;
};

class BahnUnfallBild : public BahnSpaetLauf {
protected:
    sf::Color Farbe(uint8_t eintrag) const {
        const CQZeichnen* z = fahrer->Welt()->GibZeichnen();
        const CQFarbEintrag* palette = z ? z->GibPalette() : nullptr;
        return palette ? palette[eintrag].Farbe : sf::Color::Black;
    }
    // The speech bubble with a line that holds the text, or null.
    const CQAreaBoj* BlaseMit(const char* text) const {
        const CQTamerixAreaObj* reg = fahrer->Area() ? fahrer->Area()->HolAreaObj() : nullptr;
        if (!reg) return nullptr;
        for (const CQAreaBoj* b : reg->GibBojListe())
            for (int32_t i = 0; b->GibTypus() == CQAreaBoj::ArtBlase && i < b->GibZeilenZahl(); ++i)
                if (b->GibZeile(i).GibText().find(text) != std::string::npos) return b;
        return nullptr;
    }
    // The bubble's box on the screen, for a bubble at the field point with
    // zeilen lines of at most laengste characters (the field's scale is 1
    // or less here, so the metrics are unscaled).
    Rechteck Kasten(const CQPunkt& feldPunkt, int32_t zeilen, int32_t laengste) const {
        const CQPunkt s = fahrer->Area()->FeldZuBildKopie(feldPunkt);
        const int32_t breite = laengste * kZeichen + 2 * kRand;
        const int32_t hoehe = 2 * kRand + (zeilen - 1) * kZeile + kExtra + kHalb;
        const int32_t links = static_cast<int32_t>(s.X()) + kHalb - 2 * kRand;
        const int32_t unten = static_cast<int32_t>(s.Y()) - kSchwanz;
        // Inside the outline, clear of its rounded corners.
        return {links + kHalb, unten - hoehe + kHalb, breite - 2 * kHalb, hoehe - 2 * kHalb};
    }
    Rechteck Kasten(const CQAreaBoj& b) const {
        int32_t laengste = 0;
        for (int32_t i = 0; i < b.GibZeilenZahl(); ++i) laengste = std::max(laengste, b.GibZeile(i).GetLength());
        return Kasten(b.GibPosition(), b.GibZeilenZahl(), laengste);
    }
    // A bubble seen earlier: out of the registry, and its box, where no
    // living bubble covers it, off the picture.
    void PruefeVergangen(const sf::Image& bild, const Ehemals& e) const {
        const uint32_t alter = fahrer->Area()->GibFrameZahl() - e.geboren;
        Rechteck frei = e.kasten;
        for (const CQAreaBoj* b : fahrer->Area()->HolAreaObj()->GibBojListe()) {
            EXPECT_NE(b->GibId(), e.id) << "the bubble is still in the registry " << alter << " frames after it came";
            if (b->GibId() == e.id) continue;
            const Rechteck r = Kasten(*b);
            const bool nebenan = r.x >= frei.x + frei.breite || r.x + r.breite <= frei.x;
            if (!nebenan && r.y < frei.y + frei.hoehe) frei.hoehe = std::min(frei.hoehe, r.y - kHalb - frei.y);
        }
        ASSERT_GE(frei.hoehe, kZeile) << "later bubbles cover the box";
        int32_t alle = 0;
        const int32_t dunkel = Zaehle(bild, frei, sf::Color::Black, 30, &alle);
        ASSERT_GT(alle, 0) << "the box lies off the picture";
        EXPECT_GE(dunkel, alle * 7 / 10) << "the bubble's box still stands " << alter << " frames after it came";
    }
    Ehemals Merke(const CQAreaBoj& b) const {
        return {b.GibId(), fahrer->Area()->GibFrameZahl(), Kasten(b)};
    }
    // Frames of play with the craft riding in the final circle; false when
    // the bound came first.
    template <class B>
    bool Reite(B bedingung, int32_t frames) {
        return HalteBei("LevelEnde", CQPunkt(0.0, 0.0), bedingung, frames);
    }
    static void LegeAb(const sf::Image& bild, const char* name) {
        EXPECT_TRUE(LegeFotoAb(bild, TAMERIX_BAU, name)) << name;
    }
};

TEST_F(BahnUnfallBild, Level10BlaseVergehtUndZustandSteht) {
    ASSERT_TRUE(Starte("TamerixLevel_10"));
    ASSERT_TRUE(LevelLaeuft("LevelEnde"));
    CQTamerixWelt* welt = fahrer->Welt();
    ASSERT_EQ(welt->GibLevelNummer(), 10);
    const CQString name = Spieler()->GibName();
    // The bubbles' boxes are reckoned in unscaled pixels.
    ASSERT_LE(fahrer->Area()->GibMassstab(), 1.0);

    // The hull accident's bubble: its report in its box beside the craft.
    ASSERT_TRUE(Reite([&] { return BlaseMit(kHuelle) != nullptr; }, kBisErsterUnfall)) << "no speech bubble";
    const Ehemals huelle = Merke(*BlaseMit(kHuelle));
    ASSERT_FALSE(fahrer->Frame());
    ASSERT_FALSE(welt->bPause);
    {
        const sf::Image bild = fahrer->Foto();
        ASSERT_GT(bild.getSize().x, 0u) << "no picture of the game window";
        LegeAb(bild, "level10_sprechblase");
        const sf::Color fuellung = Haeufigste(bild, huelle.kasten);
        int32_t alle = 0;
        const int32_t gefuellt = Zaehle(bild, huelle.kasten, fuellung, 8, &alle);
        ASSERT_GT(alle, 0) << "the bubble's box lies off the picture";
        EXPECT_GE(gefuellt, alle * 6 / 10) << "no box where the bubble stands";
        EXPECT_GT(fuellung.r + fuellung.g + fuellung.b, 60) << "the box is not filled";
        EXPECT_GE(Zaehle(bild, huelle.kasten, Farbe(kBlasenText), kFarbToleranz), alle / 50) << "the box is empty";
    }

    // Its 200 frames of play, then it is gone; the engine accident's bubble
    // stands at the same place by then, lower, on top of it.
    const uint32_t ende = huelle.geboren + static_cast<uint32_t>(kBlasenLeben + kBlasenRest);
    ASSERT_TRUE(Reite([&] { return fahrer->Area()->GibFrameZahl() >= ende; }, kBlasenLeben + 50));
    ASSERT_FALSE(welt->bPause);
    {
        const sf::Image bild = fahrer->Foto();
        LegeAb(bild, "level10_sprechblase_vergangen");
        PruefeVergangen(bild, huelle);
    }

    // The last accident's bubble is in its last frames when the damage
    // report pauses the game; the pause holds it, and once the report is
    // closed the rest of its 200 frames of play ends it.
    ASSERT_TRUE(Reite([&] { return BlaseMit(kAkku) != nullptr; }, kSpaetBis)) << "no battery accident";
    const Ehemals akku = Merke(*BlaseMit(kAkku));
    int32_t bericht = -1;  // the area frame in which the damage report showed
    // A frame in which the craft and the strip right of it are on the
    // screen (the view follows the craft in jumps).
    const auto imBild = [&] {
        const CQAreaMbl* s = Spieler();
        const CQSfmlWindow* f = welt->GibFenster();
        if (!s || !f) return false;
        const CQPunkt p = s->GibBildPunkt();
        return p.X() > 0.0 && p.X() + kNebenVon + kNebenMindestens < f->GibBreite() && p.Y() > kNebenOben &&
               p.Y() + kNebenUnten < f->GibHoehe();
    };
    const uint32_t akkuEnde = akku.geboren + static_cast<uint32_t>(kBlasenLeben + kBlasenRest);
    ASSERT_TRUE(Reite([&] {
        if (bericht < 0 && fahrer->IstDialog()) {
            bericht = static_cast<int32_t>(fahrer->Area()->GibFrameZahl());
            LegeAb(fahrer->Foto(), "level10_schadensbericht");
        }
        return bericht >= 0 && fahrer->Area()->GibFrameZahl() >= akkuEnde && !fahrer->IstDialog() && imBild();
    }, kSpaetBis)) << "no damage report, or the craft stays off the screen";
    EXPECT_LT(bericht, static_cast<int32_t>(akku.geboren) + kBlasenLeben) << "the report came after the bubble";

    // After the chain: the damaged craft's label once beside it, its name
    // its own, and the corner panels' titles without the damage colour.
    const sf::Image bild = fahrer->Foto();
    LegeAb(bild, "level10_spaet");
    PruefeVergangen(bild, akku);
    EXPECT_LT(Spieler()->GibZustand(), 0.99) << "the craft is not damaged";
    EXPECT_EQ(Spieler()->GibName().GibText(), name.GibText());
    const sf::Color rot = Farbe(kSchadensFarbe);
    const CQPunkt p = Spieler()->GibBildPunkt();
    const int32_t breite = static_cast<int32_t>(bild.getSize().x);
    const int32_t neben = static_cast<int32_t>(p.X()) + kNebenVon;
    const Rechteck streifen{neben, static_cast<int32_t>(p.Y()) - kNebenOben, breite - neben, kNebenOben + kNebenUnten};
    EXPECT_LE(Zaehle(bild, streifen, rot, kFarbToleranz), kRotImStreifen)
        << "damage-coloured text runs right of the craft";
    const int32_t eckX = breite - kEckRand - kEckBreite - kEckAbstand;
    for (int32_t panel = 0; panel < 2; ++panel) {
        SCOPED_TRACE(panel == 0 ? "power plant panel" : "engine panel");
        const Rechteck titel{eckX, kEckRand + panel * kZweitesPanel + kTitelOben, kEckBreite, kTitelHoehe};
        EXPECT_GT(Zaehle(bild, titel, Farbe(kTitelText), kFarbToleranz), 40) << "no title";
        EXPECT_EQ(Zaehle(bild, titel, rot, kFarbToleranz), 0) << "red text over the title";
    }
}

}  // namespace
