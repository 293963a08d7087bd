// The bearing tool by keyboard and mouse in the children's program: a small
// level with a planet and an asteroid, named as /LvlName= names it, so the
// start menu starts it at once; keys and buttons pressed on the X server
// through XTest. LBracket pauses and switches the tool on, a click on the
// planet picks the source, the overlay shows prompt and rings, a click on
// the asteroid makes the bearing pair and ends the tool. The picture, taken
// while the tool shows, goes to the build folder.

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQPeilMessung.h"
#include "tests/common/KinderWeltFenster.h"
#include "tests/common/ProgrammFernsteuerung.h"
#include "ui/CQBefehle.h"
#include "ui/CQMausImSpiel.h"

namespace {

class PeilKlick : public KinderWeltFenster {
protected:
    PeilKlick() : KinderWeltFenster("Peilung") {}
    void SchreibeLevel() override {
        std::ofstream((ordner / "Lvl" / "Peilung.lvx").string(), std::ios::binary)
            << ProbeLevel({"PLANET.TYP040= Erde, 0, 0, -300, 20, 40", "ASTEROID.TYP015= Fels, 0, 0, 250, 20, 0"});
    }
    CQTamerixArea* Area() { return dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()); }
    CQAreaGrv* Koerper(const char* name) {
        CQTamerixArea* a = Area();
        if (!a || !a->HolAreaObj()) return nullptr;
        return dynamic_cast<CQAreaGrv*>(a->HolAreaObj()->FindeObjekt(CQString(name)));
    }
    void Zeige(const CQAreaGrv* g) {
        const CQPunkt bild = Area()->FeldZuBildKopie(g->GibPosition());
        const sf::Vector2i ecke = renderFenster->getPosition();
        x.Zeige(ecke.x + static_cast<int>(std::lround(bild.X())), ecke.y + static_cast<int>(std::lround(bild.Y())));
        for (int32_t i = 0; i < 2; ++i) ASSERT_EQ(Frame(), 0);
    }
    void Klicke(const CQAreaGrv* g) {
        Zeige(g);
        x.Knopf(1, true);
        ASSERT_EQ(Frame(), 0);
        x.Knopf(1, false);
        for (int32_t i = 0; i < 3; ++i) ASSERT_EQ(Frame(), 0);
    }
};

TEST_F(PeilKlick, TasteKlickKlickMachtEinPeilPaar) {
    ASSERT_TRUE(WarteAufFokus());
    welt->ZeigMaus(true);
    for (int32_t i = 0; i < 20 && !Koerper("Fels"); ++i) ASSERT_EQ(Frame(), 0);
    CQAreaGrv* erde = Koerper("Erde");
    CQAreaGrv* fels = Koerper("Fels");
    ASSERT_NE(erde, nullptr) << "the level did not start";
    ASSERT_NE(fels, nullptr);
    CQTamerixAreaObj* reg = Area()->HolAreaObj();
    CQAuswahl* auswahl = reg->HolAuswahl();
    const bool zeigerVorher = welt->HolBefehle()->GibMaus()->IstCursorSichtbar();

    x.Taste(XK_bracketleft, true);
    ASSERT_EQ(Frame(), 0);
    x.Taste(XK_bracketleft, false);
    ASSERT_EQ(Frame(), 0);
    ASSERT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusPeilWerkzeug);
    EXPECT_TRUE(welt->bPause);

    Klicke(erde);
    EXPECT_EQ(auswahl->GibSchritt(), 2);
    EXPECT_EQ(auswahl->GibQuelleId(), erde->GibId());
    Zeige(fels);
    sf::Texture textur;
    ASSERT_TRUE(textur.create(renderFenster->getSize().x, renderFenster->getSize().y));
    textur.update(*renderFenster);
    EXPECT_TRUE(textur.copyToImage().saveToFile(std::string(TAMERIX_BAU) + "/peilung.png"));

    Klicke(fels);
    const auto* peil = dynamic_cast<const CQPeilMessung*>(reg->HolPeilMessung());
    ASSERT_NE(peil, nullptr);
    EXPECT_TRUE(peil->IstGemessen(erde->GibId(), fels->GibId()));
    EXPECT_EQ(peil->GibMessungen().size(), 1u);
    EXPECT_EQ(welt->GibSpielModus(), CQWeltZustand::ModusSpiel);
    EXPECT_EQ(welt->HolBefehle()->GibMaus()->IstCursorSichtbar(), zeigerVorher);
}

}  // namespace
