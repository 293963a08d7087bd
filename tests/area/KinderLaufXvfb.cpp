// The children's program's world on a real window, running an area built in
// code: a planet with asteroids on orbits, two asteroids on a collision
// course, the player's craft and a hostile craft. The frames run as the
// program's loop runs them: the world's step, the slack measurement and the
// world's drawing. The last picture goes to kinder_area.png in the build
// folder for a person to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "tests/common/FensterWeltTest.h"
#include "tests/common/GrvTestTypen.h"

namespace {

constexpr double kZweiPi = 6.283185307179586;
const CQPunkt kFeld(1600.0, 1200.0);
const CQPunkt kMitte(800.0, 600.0);
constexpr int kFrames = 300;

// The world as FensterWeltTest builds it, but in a data folder whose
// textures the picture painter wrote first, as the set-up script lays it
// out for the program: the world draws in direct mode with sprites.
class KinderLauf : public FensterWeltTest {
protected:
    void SetUp() override {
        // The program hands its edition to the engine before the world exists.
        SetzeEdition(&edition);
        FensterTest::SetUp();
        if (IsSkipped()) return;
        RegistriereAlleKlassen();
        KrachAn = false;
        ASSERT_TRUE(LegeSchriftenAn());
        const std::string maler = std::string("'") + TAMERIX_BILDMALER + "' Texturen";
        ASSERT_EQ(std::system(maler.c_str()), 0);
        welt = std::make_unique<CQTamerixWelt>(new CQSfmlWindow(&Fenster(), CQString("None"), 800, 600, 0),
                                               CQString("#1"));
        ASSERT_NE(welt->GibZeichnen(), nullptr);
        ASSERT_NE(welt->GibZeichnen()->GibSprites(), nullptr);
        // The program's first frame opens the start menu; the player closes
        // it and the game runs.
        ASSERT_EQ(welt->Schritt(), 0);
        welt->ZeigStartMenu(false);
        welt->SetzPause(false);
        if (welt->HolZufall()) welt->HolZufall()->Saeen(4711);

        // As a level start: earlier fields go, the new area becomes current.
        // The whole field shows on the window at half size.
        welt->SetzSpielFeld(nullptr);
        area = new CQTamerixArea(welt.get(), 0, true, true, 0.5, CQPunkt(0.0, 0.0), kFeld, CQPunkt(0.0, 0.0),
                                 CQPunkt(800.0, 600.0), CQString(), true, false, 0.0);
        TrageTestGrvTypenEin(*area);
        welt->SetzSpielFeld(area);
        area->SetzMitte(kMitte, false);
        reg = area->HolAreaObj();
        ASSERT_NE(reg, nullptr);

        planet = reg->AddAreaGrv(CQString("PLANET.ERDE"), CQString("Erde"), 0, kMitte, 0.0, 0.0, 0.01, 0.0, 0.0,
                                 0, 0);
        ASSERT_NE(planet, nullptr);
        ASSERT_TRUE(reg->AddAreaGrvGruppe(CQString("ASTEROID."), CQString("FELS"), CQString(), 8, 0.0, kZweiPi,
                                          260.0, 420.0, -1.0, -1.0, 0.0, 0.0, kMitte, planet, planet->GibMasse(),
                                          0.0, 0.0, 0.0, &kMitte, 0));
        // Two asteroids meeting head on above the planet.
        for (double seite : {-1.0, 1.0}) {
            CQAreaGrv* g = reg->AddAreaGrv(CQString("ASTEROID.FELS"), CQString("Stoss"), 0,
                                           CQPunkt(kMitte.X() + seite * 120.0, 120.0), seite < 0.0 ? 0.0 : kZweiPi / 2.0,
                                           2.0, 0.0, 0.0, 0.0, 0, 0);
            ASSERT_NE(g, nullptr);
            stoss.push_back(g->GibId());
        }

        welt->bMitAreaMobil = true;
        welt->lStartPosition = 3;
        reg->AddAreaMobil(CQString("AREAMOBIL"));
        ASSERT_NE(reg->HolAreaMobil(), nullptr);
        spielerId = reg->HolAreaMobil()->GibId();
        CQAreaMbl* feind = reg->AddAreaMbl(2, CQString("AUFKLARER"), CQString("Feind"), false,
                                           CQPunkt(1350.0, 250.0), kZweiPi / 2.0, 0.5, 0);
        ASSERT_NE(feind, nullptr);
        feindId = feind->GibId();
        for (const CQAreaGrv* g : reg->GibGrvListe()) start.push_back({g->GibId(), g->GibPosition()});
    }
    void TearDown() override {
        FensterWeltTest::TearDown();
        SetzeEdition(nullptr);
    }

    // One pass of the program's loop; the world's window waits for no clock
    // here, so the slack is a fixed 10 ms.
    int32_t Frame() {
        const int32_t ende = welt->Schritt();
        if (CQTamerixSpielFeld* feld = welt->HolSpielFeld()) feld->MessLast(10);
        welt->Zeichne();
        return ende;
    }

    struct Ort {
        uint32_t id;
        CQPunkt position;
    };

    const CQEditionKinder edition;
    CQTamerixArea* area = nullptr;  // owned by the world
    CQTamerixAreaObj* reg = nullptr;
    CQAreaGrv* planet = nullptr;
    std::vector<uint32_t> stoss;
    std::vector<Ort> start;
    uint32_t spielerId = 0;
    uint32_t feindId = 0;
};

TEST_F(KinderLauf, DreihundertFramesUndEinBild) {
    ASSERT_EQ(GibEdition().GibName(), CQString("kinder"));
    bool kontakt = false;
    int32_t gezeichnet = 0;
    for (int f = 0; f < kFrames; ++f) {
        ASSERT_EQ(Frame(), 0) << "frame " << f;
        kontakt = kontakt || reg->GibKontaktZahl() > 0;
        gezeichnet = std::max(gezeichnet, reg->GibGezeichnetZahl());
    }
    EXPECT_EQ(welt->HolSpielFeld(), area);
    EXPECT_EQ(area->GibFrameZahl(), static_cast<uint32_t>(kFrames));
    EXPECT_TRUE(kontakt) << "no pair ever touched";

    // The orbiting bodies moved.
    int32_t bewegt = 0;
    for (const Ort& o : start) {
        const CQAreaGrv* g = reg->FindeGrv(o.id);
        if (g && g->GibPosition().Abstand(o.position) > 20.0) ++bewegt;
    }
    EXPECT_GE(bewegt, 6);
    // The two that met head on went and left the lists.
    for (uint32_t id : stoss) {
        EXPECT_EQ(reg->FindeGrv(id), nullptr);
        EXPECT_TRUE(std::none_of(reg->GibGrvListe().begin(), reg->GibGrvListe().end(),
                                 [id](const CQAreaGrv* g) { return g->GibId() == id; }));
    }

    // The player's craft is there and drawn.
    const CQAreaMbl* spieler = reg->FindeMbl(spielerId);
    ASSERT_NE(spieler, nullptr);
    EXPECT_TRUE(spieler->IstSichtbar());
    EXPECT_TRUE(spieler->IstImRadar());
    EXPECT_NE(reg->FindeMbl(feindId), nullptr);
    EXPECT_GT(gezeichnet, 0);
    EXPECT_EQ(reg->GibMobiKlammerZahl(), static_cast<int32_t>(reg->GibMblListe().size()));
    EXPECT_EQ(reg->GibGrvZahl(), static_cast<int32_t>(reg->GibGrvListe().size()));

    // One more frame, drawn and kept as a picture.
    welt->Schritt();
    EXPECT_TRUE(welt->GibZeichnen()->ZeichneFrame());
    const sf::Image bild = Bildschirmfoto();
    EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/kinder_area.png"));

    // Something drawn around the player's craft and around the planet.
    const sf::Color grund = bild.getPixel(2, 2);
    auto gezeichnetUm = [&](const CQPunkt& feldPunkt, int halb) {
        const CQPunkt p = area->FeldZuBildKopie(feldPunkt);
        int n = 0;
        for (int y = static_cast<int>(p.Y()) - halb; y <= static_cast<int>(p.Y()) + halb; ++y)
            for (int x = static_cast<int>(p.X()) - halb; x <= static_cast<int>(p.X()) + halb; ++x)
                if (x >= 0 && y >= 0 && x < 800 && y < 600 &&
                    bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) != grund)
                    ++n;
        return n;
    };
    EXPECT_GT(gezeichnetUm(spieler->GibPosition(), 12), 3);
    EXPECT_GT(gezeichnetUm(planet->GibPosition(), 20), 20);
}

// The housekeeping hides the sprites that nothing placed this frame: those
// still at the window corner, with a position radius below 1.
TEST_F(KinderLauf, NichtPlatzierteSpritesVerborgen) {
    CQSprite* sprites = welt->GibZeichnen()->GibSprites();
    ASSERT_NE(sprites, nullptr);
    const sf::Texture textur;
    CQPunkt platziert(100.0, 100.0);
    platziert.SetzeRadius(1.0);
    const uint32_t ecke =
        sprites->SetzeSprite(10, 0, 9001, CQString("A"), &textur, sf::Color::White, CQPunkt(), 4.0, 1.0, 0.0);
    const uint32_t frei =
        sprites->SetzeSprite(10, 0, 9002, CQString("B"), &textur, sf::Color::White, platziert, 4.0, 1.0, 0.0);
    ASSERT_NE(sprites->Finde(ecke), nullptr);
    ASSERT_NE(sprites->Finde(frei), nullptr);
    sprites->Finde(ecke)->Sichtbar = true;
    sprites->Finde(frei)->Sichtbar = true;
    area->FrameSchritt(true);
    EXPECT_FALSE(sprites->Finde(ecke)->Sichtbar);
    EXPECT_TRUE(sprites->Finde(frei)->Sichtbar);
    sprites->Entferne(ecke);
    sprites->Entferne(frei);
}

}  // namespace
