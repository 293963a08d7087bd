// Marks by mouse in the children's program: a small level with two planets,
// named as /LvlName= names it, so the start menu starts it at once; the
// pointer moved and the buttons pressed on the X server through XTest. A
// left click marks a planet, a right click gives it the E-mark, a second
// left click makes it the centre, and the running view follows it. The
// picture goes to the build folder.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "tests/common/KinderWeltFenster.h"
#include "tests/common/ProgrammFernsteuerung.h"
#include "ui/CQBefehle.h"

namespace {

class MarkenKlick : public KinderWeltFenster {
protected:
    MarkenKlick() : KinderWeltFenster("Marken") {}
    void SchreibeLevel() override {
        std::ofstream((ordner / "Lvl" / "Marken.lvx").string(), std::ios::binary)
            << ProbeLevel({"PLANET.TYP040= Erde, 0, 0, -300, 20, 40", "PLANET.TYP040= Mars, 0.5, 0, 250, 20, 30"});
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
};

TEST_F(MarkenKlick, KlickMarkiertRechtsEMarkLinksZentrumUndDieSichtFolgt) {
    ASSERT_TRUE(WarteAufFokus());
    // The program switches the mouse on in its first frame.
    welt->ZeigMaus(true);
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
