/*
 * Tests a picture field that does its work while it is constructed: it draws its rectangles and,
 * given a known picture name, places or moves a sprite. The geometry tests build one in a
 * kept-mode world and read the drawing orders left behind. The sprite tests use a direct-mode
 * world and look into its sprite manager. Fields are short-lived there, so the sprite id is what
 * links one field to the next: the caller keeps it and passes it back in.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "editor/CQBildFeld.h"
#include "tests/common/FensterTest.h"
#include "tests/common/ZeichenAuftraege.h"
#include "tests/editor/PanelWelt.h"

namespace {

// The field's rectangles as a kept-mode scene manager holds them.
struct GeometrieFall {
    const char* name;
    double breite;
    double hoehe;
    // Differs from breite only for width 0, where the field takes its height as width: 0 by 60
    // becomes 60 by 60.
    double erwarteteBreite;
    // Opposite corners, with the field's own corner at (100, 100). The outer rectangle lies 3
    // inside the edge and the inner one 6, so a side of 60 gives 103 to 157 and 106 to 154, and a
    // width of 20 gives 103 to 117 and 106 to 114.
    CQPunkt aussen1, aussen2, innen1, innen2;
};
class BildFeldGeometrie : public PanelWelt, public ::testing::WithParamInterface<GeometrieFall> {};
TEST_P(BildFeldGeometrie, RechteckeUndQuadrat) {
    const GeometrieFall& f = GetParam();
    // The counts below are exact, so the drawing is reset before the field adds its orders.
    welt->GibZeichnen()->RuckSetzen();
    const CQBildFeld feld(CQPunkt(1600, 1200), welt.get(), 9, false, CQString(), 0, 253,
                          CQPunkt(100, 100), f.breite, f.hoehe, befehle, true);
    EXPECT_DOUBLE_EQ(feld.Breite, f.erwarteteBreite);
    int32_t rahmen = 0;
    std::vector<const CQZnObjekt*> aussen, innen;
    for (const ZeichenAuftrag& a :
         ArtAuftraege(*welt->GibZeichnen(), CQZnObjekt::ArtRechtEck, CQRahmen::Ebene)) {
        // Rectangles are told apart by colour alone. One in an unexpected colour counts as a frame
        // and so breaks the count of 1.
        if (a.objekt->Farbe == CQBildFeld::FarbeAussen)
            aussen.push_back(a.objekt);
        else if (a.objekt->Farbe == CQBildFeld::FarbeInnen)
            innen.push_back(a.objekt);
        else
            ++rahmen;
    }
    // A field of width 0 draws its frame once, at the square size.
    EXPECT_EQ(rahmen, 1);
    // These must be fatal, because the lines below read element 0.
    ASSERT_EQ(aussen.size(), 1u);
    ASSERT_EQ(innen.size(), 1u);
    EXPECT_TRUE(aussen[0]->Punkt1->IstNahe(f.aussen1, 1e-9));
    EXPECT_TRUE(aussen[0]->Punkt2->IstNahe(f.aussen2, 1e-9));
    EXPECT_TRUE(innen[0]->Punkt1->IstNahe(f.innen1, 1e-9));
    EXPECT_TRUE(innen[0]->Punkt2->IstNahe(f.innen2, 1e-9));
    // Without a name and id nothing is placed.
    EXPECT_EQ(feld.GibSpriteId(), 0u);
}
INSTANTIATE_TEST_SUITE_P(
    Faelle, BildFeldGeometrie,
    ::testing::Values(
        GeometrieFall{"Quadrat60", 60, 60, 60, CQPunkt(103, 103), CQPunkt(157, 157),
                      CQPunkt(106, 106), CQPunkt(154, 154)},
        GeometrieFall{"BreiteNull", 0, 60, 60, CQPunkt(103, 103), CQPunkt(157, 157),
                      CQPunkt(106, 106), CQPunkt(154, 154)},
        GeometrieFall{"Schmal20", 20, 60, 20, CQPunkt(103, 103), CQPunkt(117, 157),
                      CQPunkt(106, 106), CQPunkt(114, 154)}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(PanelWelt, BildFeldOhneBefehleIstNieAktiv) {
    // The point lies inside both fields, which span 100 to 160. The second has width 0 and
    // contains the mouse only because it is widened to its height, so the command list decides the
    // result.
    Maus(130, 130);
    const CQBildFeld feld(CQPunkt(1600, 1200), welt.get(), 9, false, CQString(), 0, 253,
                          CQPunkt(100, 100), 60, 60, nullptr, true);
    EXPECT_FALSE(feld.IstAktiv());
    const CQBildFeld mit(CQPunkt(1600, 1200), welt.get(), 9, false, CQString(), 0, 253,
                         CQPunkt(100, 100), 0, 60, befehle, true);
    EXPECT_TRUE(mit.IstAktiv());
}

// The sprite of a direct-mode world with one registered picture.
class BildFeldSprite : public FeldWeltTest {
protected:
    void SetUp() override {
        // Skipping leaves SetUp before the base has run, but googletest still calls TearDown,
        // which therefore checks welt and ordner first.
        if (!HatBildschirm()) GTEST_SKIP() << "no DISPLAY: texture test skipped";
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(400, 300, 1.0, CQPunkt(400.0, 300.0), false, 16));
        welt->pSpielFeld = area.get();
        sprites = welt->GibZeichnen()->GibSprites();
        ASSERT_NE(sprites, nullptr);
        sf::Image bild;
        bild.create(8, 8, sf::Color::Red);
        ASSERT_TRUE(bild.saveToFile("Texturen/bild.png"));
        ASSERT_TRUE(sprites->LadeTextur(CQString("Bild"), CQString("bild.png"), sf::IntRect()));
    }
    void TearDown() override {
        // The world holds only a raw pointer to area, so it is cleared before the base takes the
        // fixture apart.
        if (welt) welt->pSpielFeld = nullptr;
        if (!ordner.empty()) FeldWeltTest::TearDown();
    }
    // Builds a field for a single call and returns its sprite id; the sprite stays in the manager
    // after the field is gone. An id of 0 means that no sprite exists yet.
    uint32_t Feld(const char* name, uint32_t id) {
        const CQBildFeld feld(CQPunkt(400, 300), welt.get(), 9, false, CQString(name), id, 227,
                              CQPunkt(100, 100), 60, 60, nullptr, true);
        return feld.GibSpriteId();
    }
    CQSprite* sprites = nullptr;
};

TEST_F(BildFeldSprite, EinmalGesetztDannNurBewegt) {
    const uint32_t id = Feld("Bild", 0);
    ASSERT_NE(id, 0u);
    SpriteInstanz* s = sprites->Finde(id);
    ASSERT_NE(s, nullptr);
    // The centre is 100 + 60 / 2 = 130 on both axes. The size 27 equals half the outer rectangle's
    // side of 54.
    EXPECT_TRUE(s->Position.IstNahe(CQPunkt(130, 130), 1e-9));
    EXPECT_DOUBLE_EQ(s->Groesse, 27.0);
    // The same size again: no new scale.
    s->Skala = -1.0;
    EXPECT_EQ(Feld("Bild", id), id);
    // The marker -1 survives only if the second field left the scale alone, and the count of 1
    // shows that it reused the sprite.
    EXPECT_EQ(s->Skala, -1.0);
    EXPECT_EQ(sprites->GibInstanzen().size(), 1u);
}

TEST_F(BildFeldSprite, UnbekanntesBildGibtNullEntferntesEinNeues) {
    // An unknown name gives 0 on a repeated attempt too, not just on the first.
    EXPECT_EQ(Feld("Fehlt", 0), 0u);
    EXPECT_EQ(Feld("Fehlt", 0), 0u);
    const uint32_t id = Feld("Bild", 0);
    ASSERT_NE(id, 0u);
    ASSERT_TRUE(sprites->Entferne(id));
    // The id passed in is stale now. The field has to notice this and place a new sprite under a
    // different id, which the caller must keep from then on.
    const uint32_t neu = Feld("Bild", id);
    EXPECT_NE(neu, 0u);
    EXPECT_NE(neu, id);
    EXPECT_NE(sprites->Finde(neu), nullptr);
}

}  // namespace
