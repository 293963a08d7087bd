/*
 * Tests how a CQMobPkL keeps, saves and draws a point list. Setze takes the source list and makes
 * a second one for drawing; GibGedrehteListe adds a turned one, and all three go into the record.
 * The drawing tests call Zeichne on an area and read back what arrived: drawing orders in kept
 * mode, sprite instances in direct mode. The last test reaches the lists through CQMobGeo and
 * follows their sprites until the body is destroyed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobGeo.h"
#include "physics/CQMobPkL.h"
#include "tests/common/Bytes.h"
#include "tests/common/FallName.h"
#include "tests/common/FeldWeltTest.h"
#include "tests/common/SpeicherStream.h"

namespace {
CQPunkt P(double x, double y) {
    return CQPunkt(x, y);
}

// Points (x, y[, radius]); point names only where given.
CQPkListe* Liste(int32_t art, std::vector<std::vector<double>> punkte, const char* punktName = "") {
    // The tests pass this raw pointer on to Setze or AddPkListe and do not delete it themselves.
    auto* liste = new CQPkListe(art);
    for (const auto& w : punkte) {
        CQPunkt p(w[0], w[1]);
        if (w.size() > 2) p.SetzeRadius(w[2]);
        p.sName = punktName;
        liste->AddKopieEnde(p);
    }
    return liste;
}

struct Auftrag {
    int32_t ebene;
    int32_t layer;
    const CQZnObjekt* objekt;
};

// A world with a headless window in kept mode (no pixel sheet in the data
// folder, so no sprite manager) and an area on it.
class MobPkL : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        BaueWelt(800, 600, 1.0, P(800, 600));
        // Empties the window after the world is built, so the order counts in the tests start at
        // zero.
        welt->GibZeichnen()->RuckSetzen();
    }
    std::vector<Auftrag> Auftraege() const {
        std::vector<Auftrag> alle;
        for (const CQZnEbene* ebene : welt->GibZeichnen()->GibEbenen())
            for (const CQZnLayer* layer : ebene->Layers)
                for (const CQZnObjekt* o : layer->Objekte) alle.push_back({ebene->Nr, layer->Nr, o});
        return alle;
    }
};

}  // namespace

TEST(MobPkLSetze, UebernimmtListeUndMachtZeichenKopie) {
    CQMobPkL form;
    EXPECT_EQ(form.GibKlassenName(), "CQMobPkL");
    EXPECT_EQ(form.GibZeichenId(), 127);
    // Setze keeps this very pointer as the source, while the drawing list must be a separate
    // object with the same content.
    CQPkListe* liste = Liste(3, {{1, 2}, {3, 4}});
    form.Setze(liste, 300, 400, 1005, 44, 45);
    EXPECT_EQ(form.GibListe(), liste);
    ASSERT_NE(form.GibZeichenListe(), nullptr);
    EXPECT_NE(form.GibZeichenListe(), liste);
    EXPECT_EQ(form.GibZeichenListe()->lArt, 3);
    EXPECT_EQ(form.GibZeichenListe()->HolPunkt(1).X(), 3.0);
    EXPECT_EQ(form.GibGedreht(), nullptr);
    EXPECT_EQ(form.GibZeichenId(), 300);
    EXPECT_EQ(form.GibEbene(), 400);
    EXPECT_EQ(form.GibLayer(), 1005);
    EXPECT_EQ(form.GibFarbe1(), 44);
    EXPECT_EQ(form.GibFarbe2(), 45);
    EXPECT_TRUE(form.IstFarbeSuchen());
}

// The point (10, 0) turned by pi is (-10, 0), and shifted by (100, 50) it is (90, 50). Turning the
// first call's result once more would land elsewhere, so each call has to start from the source
// list.
TEST(MobPkLGedreht, ZweiterWinkelGiltFuerDieQuelle) {
    CQMobPkL form;
    form.Setze(Liste(0, {{10, 0}}), 1, -1, -1, 1, 2);
    form.GibGedrehteListe(P(100, 50), kPi / 2);
    CQPkListe* gedreht = form.GibGedrehteListe(P(100, 50), kPi);
    ASSERT_NE(gedreht, nullptr);
    EXPECT_EQ(gedreht, form.GibGedreht());
    EXPECT_NEAR(gedreht->HolPunkt(0).X(), 90.0, 1e-9);
    EXPECT_NEAR(gedreht->HolPunkt(0).Y(), 50.0, 1e-9);
    // the source stays
    EXPECT_DOUBLE_EQ(form.GibListe()->HolPunkt(0).X(), 10.0);
    EXPECT_DOUBLE_EQ(form.GibListe()->HolPunkt(0).Y(), 0.0);

    // A form without a list has nothing to turn and returns null.
    CQMobPkL leer;
    EXPECT_EQ(leer.GibGedrehteListe(P(0, 0), 1.0), nullptr);
}

// Three zeros stand for the three absent lists. Then come the drawing id 127, plane and layer -1,
// and three bytes: the colour search flag, colour 1 and colour 2.
TEST(MobPkLRecord, LeereFormByteFuerByte) {
    CQMobPkL form;
    const Bytes erwartet =
        Folge({Ganz(0), Ganz(0), Ganz(0), Ganz(127), Ganz(-1), Ganz(-1), {1, 1, 2}});
    EXPECT_EQ(RecordVon(form), erwartet);
}

// A list that is present is written as 1, its class name and its own record, in the order source,
// turned, drawing. Reading creates the lists from those names, hence the class registration first.
TEST(MobPkLRecord, ListenInIhrerReihenfolge) {
    RegistriereAlleKlassen();
    CQMobPkL form;
    CQPkListe* liste = Liste(4, {{1, 2}, {3, 4}});
    liste->sName = "Quelle";
    form.Setze(liste, 655610, 400, 1005, 44, 45);
    form.GibGedrehteListe(P(5, 5), 0.5);
    const Bytes quelle = RecordVon(*form.GibListe());
    const Bytes gedreht = RecordVon(*form.GibGedreht());
    const Bytes zeichen = RecordVon(*form.GibZeichenListe());
    const Bytes erwartet = Folge({Ganz(1), Text("CQPkListe"), quelle, Ganz(1), Text("CQPkListe"),
                                  gedreht, Ganz(1), Text("CQPkListe"), zeichen, Ganz(655610),
                                  Ganz(400), Ganz(1005), {1, 44, 45}});
    EXPECT_EQ(RecordVon(form), erwartet);

    CQSpeicherIStream is(erwartet);
    CQMobPkL geladen;
    geladen.Laden(is);
    EXPECT_FALSE(is.Fail());
    ASSERT_NE(geladen.GibGedreht(), nullptr);
    EXPECT_EQ(geladen.GibListe()->sName, CQString("Quelle"));
    // Saving the loaded form again also covers the fields that have no check of their own.
    EXPECT_EQ(RecordVon(geladen), erwartet);
}

TEST_F(MobPkL, EinzelnerPunktIstEinKreis) {
    CQMobPkL form;
    form.Setze(Liste(0, {{10, 20, 7}}), 301, 400, 1005, 44, 45);
    EXPECT_TRUE(form.Zeichne(area.get(), P(0, 0), 0.0, 1.0));
    const auto alle = Auftraege();
    ASSERT_EQ(alle.size(), 1u);
    EXPECT_EQ(alle[0].ebene, 400);
    EXPECT_EQ(alle[0].layer, 1005);
    EXPECT_EQ(alle[0].objekt->Art, CQZnObjekt::ArtKreis);
    EXPECT_EQ(alle[0].objekt->Kennung, 301);
    EXPECT_EQ(alle[0].objekt->Radius, 7);
    EXPECT_EQ(alle[0].objekt->Farbe, 44);
    EXPECT_EQ(alle[0].objekt->FuellFarbe, 45);

    // Radius 0 draws nothing: the count stays at the one order of the first form.
    CQMobPkL null;
    null.Setze(Liste(0, {{10, 20, 0}}), 302, 400, 1005, 44, 45);
    EXPECT_FALSE(null.Zeichne(area.get(), P(0, 0), 0.0, 1.0));
    EXPECT_EQ(Auftraege().size(), 1u);
}

struct ListenFall {
    int32_t art;
    bool eigene;   // own attributes on the list
    uint8_t farbe;
    uint8_t fuellung;
    int32_t ebene;
};
class MobPkLListe : public MobPkL, public ::testing::WithParamInterface<ListenFall> {};

// Kind 0 is drawn in the line colour, kinds 3 and 4 use the fill colour for the outline too. So
// the list's own colour 70 shows with kind 0, while kind 3 stays at 45. List attributes replace
// the form's one by one: plane 500 wins, but colour 2, the default of an empty form, leaves the 45
// in place.
TEST_P(MobPkLListe, LinieOderGefuelltesPolygon) {
    CQPkListe* liste = Liste(GetParam().art, {{0, 0}, {10, 0}, {10, 10}});
    if (GetParam().eigene) {
        liste->bEigeneAttribute = 1;
        liste->lEbene = 500;
        liste->lLayer = -1;   // stays the shape's
        liste->cFarbe1 = 70;
        liste->cFarbe2 = 2;   // stays the shape's
    }
    CQMobPkL form;
    form.Setze(liste, 303, 400, 1005, 44, 45);
    EXPECT_TRUE(form.Zeichne(area.get(), P(0, 0), 0.0, 1.0));
    const auto alle = Auftraege();
    ASSERT_EQ(alle.size(), 1u);
    const CQZnObjekt* o = alle[0].objekt;
    EXPECT_EQ(o->Art, CQZnObjekt::ArtPLinie);
    EXPECT_EQ(o->Kennung, 303);
    EXPECT_EQ(o->Modus, GetParam().art);
    EXPECT_EQ(o->Farbe, GetParam().farbe);
    EXPECT_EQ(o->FuellFarbe, GetParam().fuellung);
    EXPECT_EQ(alle[0].ebene, GetParam().ebene);
}

// The test names are made from art and eigene, and GoogleTest needs them to be unique, so a new
// row must differ from the others in that pair.
INSTANTIATE_TEST_SUITE_P(Arten, MobPkLListe,
                         ::testing::Values(ListenFall{0, false, 44, 45, 400},
                                           ListenFall{3, false, 45, 45, 400},
                                           ListenFall{4, false, 45, 45, 400},
                                           ListenFall{0, true, 70, 45, 500},
                                           ListenFall{3, true, 45, 45, 500}),
    [](const auto& i) { return FallName(i.param.art, i.param.eigene); });

TEST_F(MobPkL, OhneTexturOderSpritesNichts) {
    // a textured polygon whose texture cannot be found, sprites without a
    // sprite manager
    CQPkListe* textur = Liste(3, {{0, 0}, {10, 0}, {10, 10}});
    textur->sTexturName = "Fels";
    CQMobPkL polygon;
    polygon.Setze(textur, 304, 400, 1005, 44, 45);
    EXPECT_FALSE(polygon.Zeichne(area.get(), P(0, 0), 0.0, 1.0));

    // Without a sprite manager Zeichne returns false and leaves the texture handle null, and
    // ZeichneSprite returns 0.
    CQMobPkL sprites;
    sprites.Setze(Liste(9, {{0, 0, 5}, {10, 0, 5}}, "Stern"), 305, 400, 1005, 44, 45);
    EXPECT_FALSE(sprites.Zeichne(area.get(), P(0, 0), 0.0, 1.0));
    EXPECT_EQ(sprites.GibListe()->HolPunkt(0).pTextur, nullptr);
    CQMobPkLSprite sprite;
    EXPECT_EQ(sprites.ZeichneSprite(welt->GibZeichnen(), sprite, 400, 1005, 44, 305), 0u);
    EXPECT_TRUE(Auftraege().empty());

    CQMobPkL leer;
    EXPECT_FALSE(leer.Zeichne(area.get(), P(0, 0), 0.0, 1.0));
    EXPECT_FALSE(polygon.Zeichne(nullptr, P(0, 0), 0.0, 1.0));
}

namespace {
// Direct mode: a pixel sheet in the data folder gives the world a sprite
// manager with the texture "Pixel1".
class MobPkLSprites : public MobPkL {
protected:
    // Skips MobPkL::SetUp, which would build a world without a pixel sheet. If an ASSERT fails
    // here, GoogleTest does not run the test body, so the tests can rely on Sprites() being
    // non-null.
    void SetUp() override {
        FeldWeltTest::SetUp();
        ASSERT_TRUE(BaueWelt(800, 600, 1.0, P(800, 600), false, 64));
        ASSERT_NE(welt->GibZeichnen()->GibSprites(), nullptr);
    }
    CQSprite* Sprites() const { return welt->GibZeichnen()->GibSprites(); }
};
}  // namespace

TEST_F(MobPkLSprites, SpritePunkteMitBekannterTextur) {
    CQPkListe* liste = Liste(9, {{10, 20, 6}, {30, 40, 6}}, "Pixel1");
    // Gives the second point an unknown texture name. It gets no sprite, but must not keep the
    // first point from being drawn.
    liste->SetzPunkt(1, [] {
        CQPunkt p(30, 40);
        p.sName = "GibtEsNicht";
        return p;
    }());
    CQMobPkL form;
    form.Setze(liste, 306, 400, 1005, 44, 45);
    EXPECT_TRUE(form.Zeichne(area.get(), P(0, 0), 0.5, 1.0));
    // the known name got its handle and a drawing id of the second source
    const CQPunkt bekannt = form.GibListe()->HolPunkt(0);
    EXPECT_NE(bekannt.pTextur, nullptr);
    EXPECT_EQ(bekannt.lNr, 655606);
    EXPECT_EQ(form.GibListe()->HolPunkt(1).pTextur, nullptr);
    ASSERT_EQ(Sprites()->GibInstanzen().size(), 1u);
    const SpriteInstanz* s = Sprites()->Finde(655606);
    ASSERT_NE(s, nullptr);
    EXPECT_DOUBLE_EQ(s->Position.X(), 10.0);
    EXPECT_TRUE(form.IstFarbeSuchen());

    // the next frame updates the sprite: the colour is looked up once
    form.GibZeichenListe()->SetzPunkt(0, CQPunkt(15.0, 25.0));
    EXPECT_TRUE(form.Zeichne(area.get(), P(0, 0), 0.5, 1.0));
    EXPECT_FALSE(form.IstFarbeSuchen());
    EXPECT_EQ(Sprites()->GibInstanzen().size(), 1u);
    EXPECT_DOUBLE_EQ(s->Position.X(), 15.0);
    EXPECT_DOUBLE_EQ(s->Winkel, 0.5);
    EXPECT_EQ(form.GibListe()->HolPunkt(0).lNr, 655606);
}

// Two points make two sprites, each with its own object number. Destroying the body must remove
// both and give the numbers back to the area, which then hands them out again, 655607 before
// 655606.
TEST_F(MobPkLSprites, KoerperNimmtDieSpritesSeinerFormenMit) {
    auto k = std::make_unique<CQMobGeo>();
    k->Init(area.get(), CQMobGeo::ArtMbl, CQString("TEST"), 1.0, 400, 1005, 0);
    k->AddPkListe(Liste(9, {{0, 0, 6}, {10, 0, 6}}, "Pixel1"));
    k->SetzePosition(P(400, 300));
    const uint8_t aus = 0;
    k->Aktualisiere(&aus, &aus);
    EXPECT_TRUE(k->Zeichne());
    EXPECT_EQ(Sprites()->GibInstanzen().size(), 2u);
    k.reset();
    EXPECT_TRUE(Sprites()->GibInstanzen().empty());
    EXPECT_EQ(area->HolNeueObjektId(), 655607u);
    EXPECT_EQ(area->HolNeueObjektId(), 655606u);
}
