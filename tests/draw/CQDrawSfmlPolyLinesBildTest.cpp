// The polyline batch in a render texture: a table of entries of every kind
// drawn by the batch and drawn as it drew them one array at a time (each
// with its own primitive type, the textured ones by themselves, the dashes
// last as segments) gives the same pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "draw/CQDrawSfml.h"
#include "tests/common/FensterTest.h"
#include "tests/draw/BildAbweichung.h"

namespace {

// OhneRechteck has a texture but no rectangle to take from it; the comparison draws such an entry
// in plain colours, and the batch must do the same.
enum class Textur { Ohne, MitRechteck, OhneRechteck };

struct Eintrag {
    int32_t art;
    sf::Color linie;
    sf::Color fuellung;
    int32_t stil;
    Textur textur;
    std::vector<std::pair<double, double>> punkte;
    // Folge gives it to each point of the entry. The three rows of art 8 use 0, 3 and -4, so zero
    // and a negative value are covered.
    double radius = 0.0;
};

const sf::Color kRot(255, 0, 0, 160), kGruen(0, 200, 0, 140), kBlau(0, 0, 255, 255), kGelb(255, 255, 0, 255);
const sf::Color kOrange(200, 100, 0, 150), kHimmel(0, 150, 255, 130), kLila(255, 0, 255, 100);
const sf::Color kWeiss(255, 255, 255, 110), kMint(0, 255, 128, 200);

// Overlapping and transparent, so that a pixel drawn twice or left out
// shows; strips and fans that fold over, a quad bent inwards, and lists
// that end in an incomplete primitive.
const std::vector<Eintrag>& Tabelle() {
    // Both ways of drawing walk this one list in the same order, which counts because translucent
    // entries overlap. Coordinates stay within 0 to 119 to fit the picture of 120 pixels. Very
    // short lists are included: one point for art 0 and two points for art 1.
    static const std::vector<Eintrag> tabelle = {
        {0, kRot, KeineFarbe, 0, Textur::Ohne, {{10, 10}, {60, 40}, {10, 40}, {60, 10}, {35, 2}}},
        {1, kBlau, kGruen, 0, Textur::Ohne, {{70, 10}, {110, 20}, {85, 30}, {110, 55}, {65, 45}}},
        {1, kBlau, KeineFarbe, 0, Textur::Ohne, {{70, 10}, {110, 20}, {85, 30}, {110, 55}, {65, 45}}},
        {1, kGelb, KeineFarbe, 3, Textur::Ohne, {{72, 12}, {108, 22}, {83, 32}, {108, 53}, {67, 43}}},
        {2, kBlau, kOrange, 0, Textur::Ohne, {{10, 60}, {20, 50}, {25, 70}, {35, 55}, {45, 75}, {30, 48}, {60, 72}}},
        {2, kMint, KeineFarbe, 0, Textur::Ohne, {{10, 60}, {20, 50}, {25, 70}, {35, 55}, {45, 75}, {30, 48}, {60, 72}}},
        {3, kBlau, kHimmel, 0, Textur::Ohne, {{5, 80}, {40, 85}, {20, 115}, {15, 90}, {50, 100}, {30, 118}, {3, 3}}},
        {1, kRot, kGruen, 0, Textur::MitRechteck, {{60, 60}, {95, 62}, {100, 95}, {58, 90}}},
        {3, kRot, KeineFarbe, 0, Textur::Ohne, {{5, 80}, {40, 85}, {20, 115}, {15, 90}, {50, 100}, {30, 118}}},
        {4, kBlau, kLila, 0, Textur::Ohne, {{55, 80}, {80, 110}, {70, 90}, {100, 117}, {5, 5}}},
        {4, kGelb, KeineFarbe, 1, Textur::Ohne, {{55, 80}, {80, 110}, {70, 90}, {100, 117}}},
        {5, kBlau, kWeiss, 0, Textur::Ohne,
         {{20, 20}, {50, 25}, {45, 55}, {15, 50}, {80, 60}, {115, 65}, {90, 75}, {110, 100}, {1, 1}}},
        {5, kMint, KeineFarbe, 2, Textur::Ohne, {{20, 20}, {50, 25}, {45, 55}, {15, 50}}},
        {6, kMint, KeineFarbe, 0, Textur::Ohne, {{60, 60}, {60, 5}, {118, 60}, {60, 118}, {2, 60}, {100, 100}, {20, 21}}},
        {7, kRot, KeineFarbe, 0, Textur::Ohne, {{0, 0}, {119, 119}, {0, 119}, {119, 0}, {50, 50}}},
        {8, kGelb, KeineFarbe, 0, Textur::Ohne, {{30, 30}, {31, 30}, {90, 40}, {90, 40}}, 0.0},
        {8, kBlau, KeineFarbe, 0, Textur::Ohne, {{30, 70}, {34, 72}, {100, 30}}, 3.0},
        {8, kOrange, KeineFarbe, 0, Textur::Ohne, {{40, 70}, {44, 72}, {100, 10}}, -4.0},
        {2, kBlau, kHimmel, 0, Textur::OhneRechteck, {{80, 5}, {90, 5}, {80, 15}, {95, 20}}},
        {0, kWeiss, KeineFarbe, 6, Textur::Ohne, {{2, 115}, {118, 2}, {118, 118}}},
        {0, kGelb, kGelb, 4, Textur::Ohne, {{10, 100}, {110, 100}}},
        {0, kRot, KeineFarbe, 0, Textur::Ohne, {{64, 64}}},
        {1, kRot, kGruen, 0, Textur::Ohne, {{64, 64}, {70, 70}}},
        {5, kRot, kGruen, 0, Textur::MitRechteck, {{5, 5}, {30, 8}, {28, 30}, {6, 26}}},
        {0, kMint, KeineFarbe, 0, Textur::Ohne, {{100, 2}, {100, 40}, {60, 40}, {61, 2}}},
        // Textured arrays with their outlines side by side, apart and overlapping.
        {1, kRot, kGruen, 0, Textur::MitRechteck, {{4, 60}, {20, 58}, {24, 70}, {14, 78}, {3, 72}}},
        {1, kGelb, KeineFarbe, 0, Textur::Ohne, {{4, 60}, {20, 58}, {24, 70}, {14, 78}, {3, 72}}},
        {1, kBlau, KeineFarbe, 3, Textur::Ohne, {{5, 61}, {19, 59}, {23, 69}, {13, 77}, {4, 71}}},
        {1, kRot, kGruen, 0, Textur::MitRechteck, {{84, 84}, {100, 82}, {104, 94}, {94, 102}, {83, 96}}},
        {1, kGelb, KeineFarbe, 0, Textur::Ohne, {{84, 84}, {100, 82}, {104, 94}, {94, 102}, {83, 96}}},
        {1, kRot, kGruen, 0, Textur::MitRechteck, {{90, 90}, {110, 88}, {112, 104}, {96, 110}}},
        {1, kMint, KeineFarbe, 0, Textur::Ohne, {{90, 90}, {110, 88}, {112, 104}, {96, 110}}},
        {3, kBlau, kHimmel, 0, Textur::Ohne, {{2, 2}, {8, 2}, {5, 8}}},
    };
    return tabelle;
}

// Makes a new list on each call, because PLinie takes over list and points when its last argument
// is true; one list could not serve both ways of drawing.
CQPunktFolge* Folge(const Eintrag& e) {
    auto* folge = new CQPunktFolge;
    for (const auto& p : e.punkte) {
        auto* punkt = new CQPunkt(p.first, p.second);
        punkt->SetzeRadius(e.radius);
        folge->push_back(punkt);
    }
    return folge;
}

// The texture and the records pointing at it are members, so the pointers given to PLinie hold
// until the batch is drawn.
class PolyLinienBild : public FensterTest, public ::testing::WithParamInterface<KantenFall> {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        // A skip in the base class only returns from its own SetUp, so it has to be asked for here
        // before a texture is made.
        if (IsSkipped()) return;
        sf::Image muster;
        muster.create(16, 16);
        // Red grows by 16 per column and green by 16 per row, so no two texels are alike and a
        // shifted or mirrored texture shows: texel (3, 2) is (48, 32, 90, 230).
        for (unsigned y = 0; y < 16; ++y)
            for (unsigned x = 0; x < 16; ++x)
                muster.setPixel(x, y, sf::Color(static_cast<uint8_t>(16 * x), static_cast<uint8_t>(16 * y), 90, 230));
        ASSERT_TRUE(bild.loadFromImage(muster));
        mitRechteck.pTextur = &bild;
        // Columns 2 to 13 and rows 1 to 14, not the whole texture, so that a lost offset or size
        // changes the picture.
        mitRechteck.Rechteck = sf::IntRect(2, 1, 12, 14);
        mitRechteck.Zentrum = CQPunkt(75.0, 75.0);
        mitRechteck.dWinkel = 0.35;
        ohneRechteck.pTextur = &bild;
    }

    const LinienTextur* TexturVon(const Eintrag& e) const {
        if (e.textur == Textur::MitRechteck) return &mitRechteck;
        if (e.textur == Textur::OhneRechteck) return &ohneRechteck;
        return nullptr;
    }

    // The texture's rectangle over the box of the array, turned by the
    // render state about the record's centre.
    static void ZeichneTexturiert(sf::RenderTarget& ziel, std::vector<sf::Vertex> feld, sf::PrimitiveType modus,
                                  const LinienTextur& t) {
        // The array must not be empty, and its box needs a width and a height above 0, since the
        // mapping below divides by both. The table's rows with MitRechteck fulfil this.
        float minX = feld[0].position.x, maxX = minX, minY = feld[0].position.y, maxY = minY;
        for (const sf::Vertex& v : feld) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
        }
        // Only a record with a rectangle may come here; ohneRechteck has none to read.
        const sf::IntRect& r = *t.Rechteck;
        // The box's left edge gets texel 2 and its right edge 14. In the first such row x runs
        // from 58 to 100, so the point at 60 gets 2 + 12 * 2 / 42, about 2.57.
        for (sf::Vertex& v : feld)
            v.texCoords = sf::Vector2f(r.left + r.width * (v.position.x - minX) / (maxX - minX),
                                       r.top + r.height * (v.position.y - minY) / (maxY - minY));
        sf::RenderStates zustand;
        zustand.texture = t.pTextur;
        // The record's angle is in radians and SFML wants degrees: 0.35 becomes about 20.05. The
        // centre moves by half a pixel as the vertices do, to (75.5, 75.5).
        zustand.transform.rotate(static_cast<float>(t.dWinkel * 180.0 / 3.14159265358979323846),
                                 static_cast<float>(t.Zentrum.x + 0.5), static_cast<float>(t.Zentrum.y + 0.5));
        ziel.draw(feld.data(), feld.size(), modus, zustand);
    }

    // One call per array in order, each textured entry drawn by a batch of
    // its own, the dashes of all entries last.
    void ZeichneEinzeln(sf::RenderTarget& ziel) const {
        CQDrawSfmlPolyLines schlicht;
        // Number of fields of schlicht already on the target.
        std::size_t gezeichnet = 0;
        for (const Eintrag& e : Tabelle()) {
            // Drawn at once, in its turn, so that later entries blend over it as they do in the
            // batch.
            if (e.textur == Textur::MitRechteck) {
                CQDrawSfmlPolyLines eigen;
                eigen.PLinie(e.art, e.linie, e.fuellung, e.stil, TexturVon(e), Folge(e), true);
                // Fill and line colour differ in these rows, yet this batch makes a single field;
                // the separate rim comes from the collection's PLinie.
                ASSERT_EQ(eigen.AnzahlFelder(), 1u);
                ZeichneTexturiert(ziel, eigen.GibFeld(0), eigen.GibFeldModus(0), *TexturVon(e));
                eigen.Leere();
                continue;
            }
            schlicht.PLinie(e.art, e.linie, e.fuellung, e.stil, TexturVon(e), Folge(e), true);
            // schlicht keeps its earlier fields, so drawing starts behind the last one drawn;
            // starting at 0 would blend the translucent ones again. An entry that adds no field
            // draws nothing here.
            for (; gezeichnet < schlicht.AnzahlFelder(); ++gezeichnet) {
                const std::vector<sf::Vertex> feld = schlicht.GibFeld(gezeichnet);
                ziel.draw(feld.data(), feld.size(), schlicht.GibFeldModus(gezeichnet));
            }
        }
        const std::vector<sf::Vertex>& striche = schlicht.GibPunkte();
        // Without dashes their part of the comparison would prove nothing. A failed ASSERT leaves
        // only this function, and the test goes on to compare the pictures.
        ASSERT_FALSE(striche.empty());
        ziel.draw(striche.data(), striche.size(), sf::Lines);
        // Zeichne would empty the batch by itself, but it is not called on this side.
        schlicht.Leere();
    }

    sf::Texture bild;
    LinienTextur mitRechteck;
    LinienTextur ohneRechteck;
};

TEST_P(PolyLinienBild, GleichesBildWieEinFeldJeAufruf) {
    CQDrawSfmlPolyLines poly;
    for (const Eintrag& e : Tabelle())
        poly.PLinie(e.art, e.linie, e.fuellung, e.stil, TexturVon(e), Folge(e), true);
    int gemalt = 0;
    // The batch holds the whole table before either target exists and is drawn in one call;
    // ZeichneEinzeln fills the second target.
    const BildAbweichung a = VergleicheZeichnungen(
        120, GetParam().glaettung, [&](sf::RenderTarget& ziel) { poly.Zeichne(&ziel); },
        [&](sf::RenderTarget& ziel) { ZeichneEinzeln(ziel); }, gemalt);
    EXPECT_EQ(poly.AnzahlFelder(), 0u);
    EXPECT_TRUE(poly.GibPunkte().empty());
    // Of 14400 pixels more than 5000 must have changed, or two nearly empty pictures would pass as
    // equal.
    EXPECT_GT(gemalt, 5000);
    // No tolerance, not even at edges. If a render texture could not be made, the 256 returned
    // fails here too.
    EXPECT_EQ(a.Groesste, 0) << a;
}

// With four samples an edge pixel mixes the samples a triangle covers, so edges that fall
// differently show there as well.
INSTANTIATE_TEST_SUITE_P(Kanten, PolyLinienBild,
                         ::testing::Values(KantenFall{"Ohne", 0}, KantenFall{"Vierfach", 4}),
                         [](const auto& info) { return KantenFallName(info.param); });

}  // namespace
