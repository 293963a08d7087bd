/*
 * Checks the collection that gathers lines, polylines, shapes, points, texts and sprites in
 * batches and draws them together. The first tests read vertices, modes and counts back from the
 * batches and need no target. The later ones draw into a window through Male and compare pixels,
 * so the order between the batches and the choice of sprite planes show as colours. The Hol
 * methods hand out a usable batch even on a fresh collection, while the Gib methods give null as
 * long as there is none.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSpriteVrw.h"
#include "tests/common/FensterTest.h"
#include "tests/draw/NeueFolge.h"

namespace {

// One channel each and fully opaque, so an exact pixel match tells which element lies on top.
const sf::Color kRot(220, 0, 0);
const sf::Color kGruen(0, 220, 0);
const sf::Color kBlau(0, 0, 220);

// Drawing must not create batches: the getters asked here still give null afterwards.
TEST(CQDrawSfmlDrawCollection, LeereSammlungZeichnetNichtsOhneZiel) {
    CQDrawSfmlDrawCollection s;
    s.Zeichne(nullptr, -1, -1);
    EXPECT_EQ(s.GibConvex(), nullptr);
    EXPECT_EQ(s.GibPolyLines(), nullptr);
    EXPECT_EQ(s.GibLines(), nullptr);
    EXPECT_EQ(s.GibPoints(), nullptr);
    EXPECT_EQ(s.GibTexte(), nullptr);
}

TEST(CQDrawSfmlDrawCollection, LinieVolloderGestricheltUndNeuNachLeere) {
    CQDrawSfmlDrawCollection s;
    EXPECT_TRUE(s.Linie(kRot, 0, CQPunkt(1.0, 2.0), CQPunkt(11.0, 2.0)));
    ASSERT_NE(s.GibLines(), nullptr);
    const auto& v = s.GibLines()->GibPunkte();
    ASSERT_EQ(v.size(), 2u);
    // Whole coordinates move to the middle of the pixel, so (1, 2) becomes (1.5, 2.5).
    EXPECT_EQ(v[0].position, sf::Vector2f(1.5f, 2.5f));
    EXPECT_EQ(v[1].position, sf::Vector2f(11.5f, 2.5f));

    // Style 1 over length 10: two dashes (rule A), added to the same batch.
    EXPECT_TRUE(s.Linie(kRot, 1, CQPunkt(0.0, 0.0), CQPunkt(10.0, 0.0)));
    // Two vertices of the solid line plus two dashes of two vertices each.
    EXPECT_EQ(s.GibLines()->Anzahl(), 6u);
    EXPECT_FALSE(s.Linie(kRot, 7, CQPunkt(0.0, 0.0), CQPunkt(10.0, 0.0)));

    // Leere takes the batch itself away, not just its content, so the reference v must not be read
    // from here on. The next Linie starts a new batch with 2 vertices instead of 8.
    s.Leere();
    EXPECT_EQ(s.GibLines(), nullptr);
    EXPECT_TRUE(s.Linie(kBlau, 0, CQPunkt(0.0, 0.0), CQPunkt(1.0, 1.0)));
    ASSERT_NE(s.GibLines(), nullptr);
    EXPECT_EQ(s.GibLines()->Anzahl(), 2u);
}

// A fill that differs from the line colour: the filled fan in the fill
// colour with the texture, then the rim without the centre in the line
// colour.
TEST(CQDrawSfmlDrawCollection, GefuellterFaecherMitRand) {
    CQDrawSfmlDrawCollection s;
    LinienTextur textur;
    textur.sName = "KSonne1";
    // The final true hands the list and its points over to PLinie, so nothing is deleted here.
    EXPECT_TRUE(s.PLinie(1, kRot, kBlau, 0, &textur,
                         Folge({{5, 5}, {0, 0}, {10, 0}, {10, 10}}), true));
    CQDrawSfmlPolyLines* poly = s.GibPolyLines();
    ASSERT_NE(poly, nullptr);
    ASSERT_EQ(poly->AnzahlFelder(), 2u);
    EXPECT_EQ(poly->GibFeldModus(0), sf::TriangleFan);
    EXPECT_EQ(poly->GibFeld(0).size(), 4u);
    EXPECT_EQ(poly->GibFeld(0)[0].color, kBlau);
    ASSERT_NE(poly->GibFeldTextur(0), nullptr);
    EXPECT_EQ(poly->GibFeldTextur(0)->sName, CQString("KSonne1"));
    EXPECT_EQ(poly->GibFeldModus(1), sf::LineStrip);
    // Of the four points the centre (5, 5) is left out, and the rim starts at corner (0, 0), moved
    // to (0.5, 0.5).
    ASSERT_EQ(poly->GibFeld(1).size(), 3u);
    EXPECT_EQ(poly->GibFeld(1)[0].position, sf::Vector2f(0.5f, 0.5f));
    EXPECT_EQ(poly->GibFeld(1)[0].color, kRot);
    EXPECT_EQ(poly->GibFeldTextur(1), nullptr);
}

// A dashed rim is no field of its own: the fan is the single field, and the dashes go as vertex
// pairs into the list that GibPunkte and Anzahl show.
TEST(CQDrawSfmlDrawCollection, GestrichelterRandUeberDerFuellung) {
    CQDrawSfmlDrawCollection s;
    EXPECT_TRUE(s.PLinie(1, kRot, kBlau, 1, nullptr, Folge({{50, 50}, {0, 0}, {10, 0}}), true));
    CQDrawSfmlPolyLines* poly = s.GibPolyLines();
    ASSERT_EQ(poly->AnzahlFelder(), 1u);
    EXPECT_EQ(poly->GibFeldModus(0), sf::TriangleFan);
    EXPECT_EQ(poly->Anzahl(), 6u);  // three dashes of the rim (rule B)
    EXPECT_EQ(poly->GibPunkte()[0].color, kRot);

    // Fill equal to the line colour: one entry, the solid filled fan.
    EXPECT_TRUE(s.PLinie(1, kRot, kRot, 1, nullptr, Folge({{50, 50}, {0, 0}, {10, 0}}), true));
    EXPECT_EQ(poly->AnzahlFelder(), 2u);
    // Still the 6 vertices of the first call: style 1 was asked for again, but this fan gets no
    // dashes.
    EXPECT_EQ(poly->Anzahl(), 6u);

    // A list kept by the caller stays whole after both entries.
    CQPunktFolge* eigene = Folge({{50, 50}, {0, 0}, {10, 0}});
    EXPECT_TRUE(s.PLinie(1, kRot, kGruen, 0, nullptr, eigene, false));
    EXPECT_EQ(eigene->size(), 3u);
    // With false as the last argument the caller remains the owner: the list holds bare pointers,
    // so the points go first and then the list.
    for (CQPunkt* p : *eigene)
        delete p;
    delete eigene;
}

TEST(CQDrawSfmlDrawCollection, ZeichnenOhneZielLeertJedenStapel) {
    CQDrawSfmlDrawCollection s;
    s.Linie(kRot, 0, CQPunkt(0.0, 0.0), CQPunkt(5.0, 5.0));
    s.PLinie(0, kRot, KeineFarbe, 0, nullptr, Folge({{0, 0}, {3, 3}}), true);
    s.HolPoints().HaengeAn(sf::Vertex(sf::Vector2f(1.5f, 1.5f), kGruen));
    EXPECT_TRUE(s.Ellipse(kRot, kBlau, 5.0f, 3.0f, CQPunkt(10.0, 10.0)));
    // A radius of 0 is refused with false.
    EXPECT_FALSE(s.Ellipse(kRot, kBlau, 0.0f, 3.0f, CQPunkt(10.0, 10.0)));
    s.HolTexte().Text(static_cast<const CQPxlDrw*>(nullptr), nullptr, "x", CQPunkt(0.0, 9.0), 9,
                      kRot);

    // A null target draws nothing, yet the batches are emptied as after a real frame. Unlike after
    // Leere they stay in place, so the getters give a batch with a count of 0 and not null.
    s.Zeichne(nullptr, -1, -1);
    ASSERT_NE(s.GibLines(), nullptr);
    EXPECT_EQ(s.GibLines()->Anzahl(), 0u);
    EXPECT_EQ(s.GibPolyLines()->AnzahlFelder(), 0u);
    EXPECT_EQ(s.GibPoints()->Anzahl(), 0u);
    EXPECT_EQ(s.GibEllipse()->AnzahlFormen(), 0u);
    EXPECT_EQ(s.GibTexte()->AnzahlStuecke(), 0u);
}

// --- Pixels read back from a window ----------------------------------------

class SammlungImFenster : public FensterTest {
protected:
    // Draws one frame on black and keeps it in bild. The default -1 for ebene and layer leaves no
    // sprite out because of its plane or layer.
    void Male(CQDrawSfmlDrawCollection& s, int32_t ebene = -1, int32_t layer = -1) {
        sf::RenderWindow& f = Fenster();
        f.clear(sf::Color::Black);
        s.Zeichne(&f, ebene, layer);
        // The picture is taken before display(), because OpenGL leaves the back buffer undefined
        // once the buffers are swapped.
        bild = Bildschirmfoto(f);
        f.display();
    }
    sf::Image bild;
};

// The point is added before the rectangle that covers its place and must still show, so the order
// of the batches decides and not the order of the calls.
TEST_F(SammlungImFenster, PixelVorDemRechteckBleibtObenAuf) {
    CQDrawSfmlDrawCollection s;
    s.HolPoints().HaengeAn(sf::Vertex(sf::Vector2f(20.5f, 20.5f), kGruen));
    s.HolRectangle().FuegeHinzu(NeuesRechtEck(kRot, kRot, CQPunkt(0.0, 0.0), CQPunkt(64.0, 64.0)));
    s.Linie(kBlau, 0, CQPunkt(0.0, 40.0), CQPunkt(63.0, 40.0));
    Male(s);
    EXPECT_EQ(bild.getPixel(20, 20), kGruen);
    EXPECT_EQ(bild.getPixel(30, 30), kRot);
    EXPECT_EQ(bild.getPixel(30, 40), kBlau);
    EXPECT_EQ(s.GibPoints()->Anzahl(), 0u);
    EXPECT_EQ(s.GibRectangle()->AnzahlFormen(), 0u);
}

TEST_F(SammlungImFenster, TextUeberDemKreis) {
    ASSERT_TRUE(LegeSchriftenAn());
    sf::Font schrift;
    ASSERT_TRUE(schrift.loadFromFile("Fonts/courbd.ttf"));
    CQPxlDrw flaeche(64, 64);
    CQDrawSfmlDrawCollection s;
    EXPECT_TRUE(s.HolTexte().Text(&flaeche, &schrift, "MM", CQPunkt(0.0, 60.0), 40, kGruen));
    // Added after the text but drawn below it. The corner (64, 64) is about 45 from the centre,
    // inside the radius of 50, so the circle covers the whole square behind the letters.
    s.HolCircle().FuegeHinzu(NeuerKreis(kRot, kRot, 50.0f, CQPunkt(32.0, 32.0)));
    Male(s);
    int gruen = 0;
    for (unsigned y = 0; y < kHoehe; ++y)
        for (unsigned x = 0; x < kBreite; ++x)
            gruen += bild.getPixel(x, y) == kGruen ? 1 : 0;
    // Smoothed glyph edges mix with the red and do not count as kGruen, so this is a lower bound
    // and not an exact number.
    EXPECT_GT(gruen, 50);
    EXPECT_EQ(bild.getPixel(63, 63), kRot);  // below the baseline
}

// The texture rectangle is stretched over the polyline's bounding box.
TEST_F(SammlungImFenster, TexturGespanntUeberDieBox) {
    Fenster();
    sf::Image zwei;
    zwei.create(2, 1);
    zwei.setPixel(0, 0, kRot);
    zwei.setPixel(1, 0, kBlau);
    sf::Texture textur;
    ASSERT_TRUE(textur.loadFromImage(zwei));
    LinienTextur t;
    // The record only points at the texture, which has to live until Male has drawn.
    t.pTextur = &textur;
    t.Rechteck = sf::IntRect(0, 0, 2, 1);

    CQDrawSfmlDrawCollection s;
    // White leaves the texture's colours as they are, since SFML multiplies the two. The box runs
    // from x 8 to 56, so red meets blue at 32: pixel 12 is red and pixel 50 blue. Row 50 lies
    // below the box, which ends at 40.
    EXPECT_TRUE(s.PLinie(5, sf::Color::White, sf::Color::White, 0, &t,
                         Folge({{8, 8}, {56, 8}, {56, 40}, {8, 40}}), true));
    Male(s);
    EXPECT_EQ(bild.getPixel(12, 20), kRot);
    EXPECT_EQ(bild.getPixel(50, 20), kBlau);
    EXPECT_EQ(bild.getPixel(30, 50), sf::Color::Black);
}

TEST_F(SammlungImFenster, SpriteGangNachEbeneUndLayer) {
    Fenster();
    sf::Image weiss;
    weiss.create(4, 4, sf::Color::White);
    sf::Texture textur;
    ASSERT_TRUE(textur.loadFromImage(weiss));
    CQSprite sprites;
    // Name without numbers: origin at the centre, size 2 = its own 4 pixels.
    ASSERT_EQ(sprites.SetzeSprite(20, 1, 1, "KA", &textur, kGruen, CQPunkt(10.0, 10.0), 2.0, 0.0, 0.0), 1u);
    // The returned 1 and 2 are the numbers by which Finde gets the sprites below.
    ASSERT_EQ(sprites.SetzeSprite(10, 1, 2, "KB", &textur, kBlau, CQPunkt(40.0, 40.0), 2.0, 0.0, 0.0), 2u);

    CQDrawSfmlDrawCollection s;
    s.SetzeSprites(&sprites);
    // Plane 20 holds just the first sprite. Drawing it clears its Sichtbar mark, while the second,
    // on plane 10, keeps its own.
    Male(s, 20, -1);
    EXPECT_EQ(bild.getPixel(10, 10), kGruen);
    EXPECT_EQ(bild.getPixel(40, 40), sf::Color::Black);
    EXPECT_FALSE(sprites.Finde(1)->Sichtbar);
    EXPECT_TRUE(sprites.Finde(2)->Sichtbar);

    // Every plane: the one still marked; the drawn one waits for its update.
    Male(s, -1, -1);
    EXPECT_EQ(bild.getPixel(10, 10), sf::Color::Black);
    EXPECT_EQ(bild.getPixel(40, 40), kBlau);
    EXPECT_FALSE(sprites.Finde(2)->Sichtbar);

    // Leere also lets go of the sprites, which live in this test and not in the collection.
    s.Leere();
    EXPECT_EQ(s.GibSprites(), nullptr);
}

}  // namespace
