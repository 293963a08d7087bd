// Marks by mouse in the children's program: a small level with two planets,
// named as /LvlName= names it, so the start menu starts it at once; the
// pointer moved and the buttons pressed on the X server through XTest. A
// left click marks a planet, a right click gives it the E-mark, a second
// left click makes it the centre, and the running view follows it. The
// picture goes to the build folder.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Sleep.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/CQKlassenFabrik.h"
#include "bodies/CQAreaGrv.h"
#include "draw/CQSfmlWindow.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "physics/CQMark.h"
#include "sound/CQKrachVrw.h"
#include "tests/common/FensterTest.h"
#include "tests/common/ProgrammFernsteuerung.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

// After SFML: Xlib defines macros such as None.
#include <X11/Xlib.h>

namespace {

// Polls of 10 ms before a window event counts as missing.
constexpr int32_t kVersuche = 300;

void SchreibeLevel(const std::filesystem::path& ordner) {
    std::filesystem::create_directories(ordner / "Lvl");
    std::ofstream((ordner / "Lvl" / "Marken.lvx").string(), std::ios::binary)
        << ProbeLevel({"PLANET.TYP040= Erde, 0, 0, -300, 20, 40", "PLANET.TYP040= Mars, 0.5, 0, 250, 20, 30"});
}

class MarkenKlick : public DatenOrdnerTest {
protected:
    void SetUp() override {
        SetzeEdition(&edition);
        DatenOrdnerTest::SetUp();
        if (!HatBildschirm()) GTEST_SKIP() << "no display";
        if (!x.HatXTest()) GTEST_SKIP() << "the X server has no XTest";
        RegistriereAlleKlassen();
        KrachAn = false;
        ASSERT_TRUE(LegeSchriftenAn());
        std::filesystem::create_directories("Ini");
        std::filesystem::copy_file(TAMERIX_DATEN "/Ini/AreaMbl.dfi", "Ini/AreaMbl.dfi");
        SchreibeLevel(ordner);
        StartLevelName = "Marken";
        renderFenster = std::make_unique<sf::RenderWindow>();
        welt = std::make_unique<CQTamerixWelt>(
            new CQSfmlWindow(renderFenster.get(), CQString("None"), 800, 600, 0), CQString("#1"));
        zeit.SetzFokus(false);
    }
    void TearDown() override {
        welt.reset();
        renderFenster.reset();
        StartLevelName.Empty();
        DatenOrdnerTest::TearDown();
        SetzeEdition(nullptr);
    }

    // One pass of the program's loop without its wait; the first switches
    // the mouse on, as the program's first frame does.
    int32_t Frame() {
        CQBefehle* b = welt->HolBefehle();
        zeit.HoleEreignisse(renderFenster.get(), welt->GibFenster(), b->GibTastatur(), b->GibMaus());
        if (erster) {
            welt->ZeigMaus(true);
            erster = false;
        }
        const int32_t ende = welt->Schritt();
        if (CQTamerixSpielFeld* feld = welt->HolSpielFeld()) feld->MessLast(10);
        welt->Zeichne();
        return ende;
    }
    bool WarteAufFokus() {
        for (int32_t i = 0; i < kVersuche && !zeit.IstFokus(); ++i) {
            renderFenster->requestFocus();
            x.Fokus(renderFenster->getSystemHandle());
            sf::sleep(sf::milliseconds(10));
            CQBefehle* b = welt->HolBefehle();
            zeit.HoleEreignisse(renderFenster.get(), welt->GibFenster(), b->GibTastatur(), b->GibMaus());
        }
        return zeit.IstFokus();
    }
    CQTamerixArea* Area() { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }
    CQAreaGrv* Planet(const char* name) {
        CQTamerixArea* a = Area();
        if (!a || !a->HolAreaObj()) return nullptr;
        return dynamic_cast<CQAreaGrv*>(a->HolAreaObj()->FindeObjekt(CQString(name)));
    }
    // The pointer onto the body where it is drawn, the button pressed in one
    // frame and let go in the next; a few frames let the pick act.
    void Klicke(const CQAreaGrv* g, unsigned int knopf) {
        const CQPunkt bild = Area()->FeldZuBildKopie(g->GibPosition());
        const sf::Vector2i ecke = renderFenster->getPosition();
        x.Zeige(ecke.x + static_cast<int>(std::lround(bild.X())), ecke.y + static_cast<int>(std::lround(bild.Y())));
        for (int32_t i = 0; i < 2; ++i) ASSERT_EQ(Frame(), 0);
        x.Knopf(knopf, true);
        ASSERT_EQ(Frame(), 0);
        x.Knopf(knopf, false);
        for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(Frame(), 0);
    }

    const CQEditionKinder edition;
    FernAnzeige x;
    std::unique_ptr<sf::RenderWindow> renderFenster;
    std::unique_ptr<CQTamerixWelt> welt;
    CQZeit zeit;
    bool erster = true;
};

TEST_F(MarkenKlick, KlickMarkiertRechtsEMarkLinksZentrumUndDieSichtFolgt) {
    ASSERT_TRUE(WarteAufFokus());
    for (int32_t i = 0; i < 20 && !Planet("Mars"); ++i) ASSERT_EQ(Frame(), 0);
    CQAreaGrv* mars = Planet("Mars");
    CQAreaGrv* erde = Planet("Erde");
    ASSERT_NE(mars, nullptr) << "the level did not start";
    ASSERT_NE(erde, nullptr);
    ASSERT_FALSE(welt->bPause);
    CQTamerixAreaObj* reg = Area()->HolAreaObj();
    CQMark* mark = mars->GibMark();
    ASSERT_NE(mark, nullptr);
    mark->bMarkiert = mark->bAusgewaehlt = mark->bMarkierungAktiv = false;

    Klicke(mars, 1);
    EXPECT_TRUE(mark->IstMarkiert());
    EXPECT_FALSE(mark->IstAusgewaehlt());
    Klicke(mars, 3);
    EXPECT_TRUE(mark->IstAusgewaehlt());
    EXPECT_EQ(reg->HolEPlan(), mars);
    Klicke(mars, 1);
    EXPECT_TRUE(mark->IstMarkierungAktiv());
    EXPECT_EQ(reg->GibZentrumId(), mars->GibId());
    EXPECT_FALSE(erde->GibMark() && erde->GibMark()->IstMarkiert());

    // The view centre goes with the moving planet, frame by frame.
    const CQPunkt start = mars->GibPosition();
    for (int32_t i = 0; i < 25; ++i) ASSERT_EQ(Frame(), 0);
    ASSERT_GT(mars->GibPosition().Abstand(start), 1.0) << "the planet does not move";
    EXPECT_LT(Area()->GibMitte().Abstand(mars->GibPosition()), 2.0);

    sf::Texture textur;
    ASSERT_TRUE(textur.create(renderFenster->getSize().x, renderFenster->getSize().y));
    textur.update(*renderFenster);
    EXPECT_TRUE(textur.copyToImage().saveToFile(std::string(TAMERIX_BAU) + "/marken.png"));
}

}  // namespace
