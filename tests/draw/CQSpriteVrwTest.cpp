#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Context.hpp>

#include "draw/CQSpriteVrw.h"
#include "tests/draw/BildAbweichung.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"
#include "tests/common/ZaehlNeu.h"

namespace {

const sf::Color Rot(200, 0, 0);
const sf::Color Grau(192, 192, 192);
const sf::Color Blau(0, 0, 200);

// A picture below ./Texturen: red, with its top left quarter in the key grey.
void SchreibeBild(const std::string& datei, unsigned breite = 8, unsigned hoehe = 8) {
    std::filesystem::create_directories(std::filesystem::path("Texturen/" + datei).parent_path());
    sf::Image bild;
    bild.create(breite, hoehe, Rot);
    for (unsigned y = 0; y < hoehe / 2; ++y)
        for (unsigned x = 0; x < breite / 2; ++x) bild.setPixel(x, y, Grau);
    ASSERT_TRUE(bild.saveToFile("Texturen/" + datei)) << datei;
}

// Largest difference of neighbouring texels of SchreibeMuster's pictures
// at least 9 wide and high: the alpha's step.
constexpr int kMusterSchritt = 24;

// A picture of distinct colours below ./Texturen, so that a texel taken
// from the wrong place shows; its top left pixel in the key grey.
void SchreibeMuster(const std::string& datei, unsigned breite, unsigned hoehe, uint8_t blau) {
    std::filesystem::create_directories("Texturen");
    sf::Image bild;
    bild.create(breite, hoehe);
    for (unsigned y = 0; y < hoehe; ++y)
        for (unsigned x = 0; x < breite; ++x)
            bild.setPixel(x, y, sf::Color(static_cast<uint8_t>(255 * x / breite), static_cast<uint8_t>(255 * y / hoehe),
                                          blau, static_cast<uint8_t>(255 - 8 * ((x + y) % 4))));
    bild.setPixel(0, 0, Grau);
    ASSERT_TRUE(bild.saveToFile("Texturen/" + datei)) << datei;
}

CQPunkt Punkt(double x, double y) {
    CQPunkt p;
    p.Setze(x, y);
    return p;
}

}  // namespace

// ---- Without a display: picture files, colour key, scale from names ----

class SpriteBild : public DatenOrdnerTest {};

struct EndungsFall {
    const char* gefragt;
    std::initializer_list<const char*> vorhanden;
    const char* gefunden;  // "" when none
};

TEST_F(SpriteBild, SuchtAndereEndungenInDerReihenfolge) {
    const EndungsFall faelle[] = {
        {"a.png", {"a.png", "a.jpg"}, "./Texturen/a.png"},
        {"b.png", {"b.jpg"}, "./Texturen/b.jpg"},
        {"c.jpg", {"c.png"}, "./Texturen/c.png"},
        {"d.JPG", {"d.png", "d.jpg"}, "./Texturen/d.png"},
        {"e.png", {"e.bmp", "e.gif"}, "./Texturen/e.gif"},
        {"f.png", {"f.bmp"}, "./Texturen/f.bmp"},
        {"g.png", {"g.jpg", "g.bmp"}, "./Texturen/g.jpg"},
        {"./_Typ_/_RHulle_1_2_3_.png", {"_Typ_/_RHulle_1_2_3_.jpg"}, "./Texturen/./_Typ_/_RHulle_1_2_3_.jpg"},
        {"h.png", {}, ""},
        {"", {}, ""},
    };
    std::filesystem::create_directories("Texturen/_Typ_");
    for (const EndungsFall& fall : faelle) {
        // Existence is all the search looks at.
        for (const char* datei : fall.vorhanden) SchreibeDatei(std::string("Texturen/") + datei, {1});
        EXPECT_EQ(CQSpriteVrw::SucheBildDatei(fall.gefragt).GibText(), fall.gefunden) << fall.gefragt;
    }
}

TEST_F(SpriteBild, MachtGenauDasSchluesselgrauDurchsichtig) {
    std::filesystem::create_directories("Texturen");
    sf::Image quelle;
    quelle.create(6, 1, Rot);
    quelle.setPixel(0, 0, sf::Color(192, 192, 192, 255));
    quelle.setPixel(1, 0, sf::Color(191, 192, 192, 255));
    quelle.setPixel(2, 0, sf::Color(192, 193, 192, 255));
    quelle.setPixel(3, 0, sf::Color(192, 192, 191, 255));
    quelle.setPixel(4, 0, sf::Color(192, 192, 192, 128));
    quelle.setPixel(5, 0, sf::Color(192, 192, 192, 255));
    ASSERT_TRUE(quelle.saveToFile("Texturen/k.png"));

    sf::Image bild;
    // Asked for as jpg, found as png.
    ASSERT_TRUE(CQSpriteVrw::LadeBild("k.jpg", bild));
    const sf::Uint8 alpha[] = {0, 255, 255, 255, 128, 0};
    for (unsigned x = 0; x < 6; ++x) EXPECT_EQ(bild.getPixel(x, 0).a, alpha[x]) << "pixel " << x;
}

TEST_F(SpriteBild, FehlendeOderKaputteDateiLaedtNicht) {
    sf::Image bild;
    EXPECT_FALSE(CQSpriteVrw::LadeBild("fehlt.png", bild));
    std::filesystem::create_directories("Texturen");
    SchreibeDatei("Texturen/kaputt.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    EXPECT_FALSE(CQSpriteVrw::LadeBild("kaputt.png", bild));
}

struct SkalaFall {
    const char* name;
    double groesse;
    float skala;
    float ursprungX, ursprungY;
};

class SpriteSkala : public ::testing::TestWithParam<SkalaFall> {};

// Records without texture: the width never counts here.
TEST_P(SpriteSkala, LiestUrsprungUndBezugAusDemNamen) {
    const SkalaFall& fall = GetParam();
    SpriteTextur textur;
    textur.Name = fall.name;
    EXPECT_FLOAT_EQ(CQSprite::Skalierung(&textur, fall.groesse), fall.skala);
    EXPECT_FLOAT_EQ(textur.UrsprungX, fall.ursprungX);
    EXPECT_FLOAT_EQ(textur.UrsprungY, fall.ursprungY);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, SpriteSkala,
    ::testing::Values(SkalaFall{"RPinaBarkHulle_640_624_1840", 920.0, 1.0f, 640.0f, 624.0f},
                      SkalaFall{"RPinaBarkHulle_640_624_1840", 460.0, 0.5f, 640.0f, 624.0f},
                      SkalaFall{"RKampfTurmAbteilungen_0_0_2240", 560.0, 0.5f, 0.0f, 0.0f},
                      SkalaFall{"RAufklarerAkku_0_44_2240", 1120.0, 1.0f, 0.0f, 44.0f},
                      SkalaFall{"X_1_2_0_500", 125.0, 0.5f, 1.0f, 2.0f},
                      SkalaFall{"X_1_2_abc_500", 500.0, 2.0f, 1.0f, 2.0f},
                      // No reference and no texture width: no scaling.
                      SkalaFall{"RDia_AreaMobil", 300.0, 1.0f, 0.0f, 0.0f},
                      SkalaFall{"KSchrott1", 300.0, 1.0f, 0.0f, 0.0f},
                      SkalaFall{"_R_5_6_100", 300.0, 1.0f, 0.0f, 0.0f}),
    [](const auto& i) { return FallName(i.param.name, i.param.groesse); });

TEST(SpriteSkalierung, OhneTexturEinsUndGesetzterUrsprungWirdNichtNeuGelesen) {
    EXPECT_FLOAT_EQ(CQSprite::Skalierung(nullptr, 77.0), 1.0f);

    SpriteTextur textur;
    textur.Name = "R_1_2_400";
    textur.UrsprungX = 9.0f;
    textur.Bezug1 = 100.0f;
    EXPECT_FLOAT_EQ(CQSprite::Skalierung(&textur, 100.0), 2.0f);
    EXPECT_FLOAT_EQ(textur.UrsprungX, 9.0f);
    EXPECT_FLOAT_EQ(textur.Bezug1, 100.0f);
}

// ---- With a display (Xvfb): textures, instances and the sprite pass ----

// Drawn into a texture, not a window: reading a window back leaks inside
// the GL driver under LeakSanitizer.
class SpriteVrw : public DatenOrdnerTest {
protected:
    void SetUp() override {
        if (!HatBildschirm()) GTEST_SKIP() << "no DISPLAY: texture test skipped";
        DatenOrdnerTest::SetUp();
        sprites = std::make_unique<CQSprite>();
    }
    void TearDown() override {
        sprites.reset();
        if (!ordner.empty()) DatenOrdnerTest::TearDown();
    }

    // Registers an 8 x 8 picture under the name.
    void Registriere(const char* name, const char* datei, unsigned breite = 8, unsigned hoehe = 8) {
        SchreibeBild(datei, breite, hoehe);
        ASSERT_TRUE(sprites->LadeTextur(name, datei, sf::IntRect()));
    }

    // Places the registered picture under a name, as the sprite placements do.
    uint32_t Setze(uint32_t nr, const char* texturName, const char* spriteName, double groesse,
                   int32_t ebene = 20, int32_t layer = 1, CQPunkt ort = Punkt(32, 32)) {
        const SpriteTextur* t = sprites->FindeTextur(texturName);
        return sprites->SetzeSprite(ebene, layer, nr, spriteName, t ? t->Textur : nullptr, sf::Color::White, ort,
                                    groesse, 1.0, 0.0);
    }

    std::unique_ptr<CQSprite> sprites;
};

TEST_F(SpriteVrw, LadeTexturRegistriertEinmalUndBehaeltDasErsteBild) {
    EXPECT_FALSE(sprites->LadeTextur("", "x.png", sf::IntRect()));
    Registriere("Erst", "erst.png", 8, 8);
    SchreibeBild("zweit.png", 16, 4);
    EXPECT_TRUE(sprites->LadeTextur("Erst", "zweit.png", sf::IntRect()));
    const SpriteTextur* t = sprites->FindeTextur("Erst");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Textur->getSize(), sf::Vector2u(8, 8));
    EXPECT_TRUE(t->Name.GetLength() == 0);
    EXPECT_EQ(t->Ladebereich, nullptr);
    // The key grey is transparent in the kept picture.
    EXPECT_EQ(t->Bild->getPixel(0, 0).a, 0);
    EXPECT_EQ(t->Bild->getPixel(7, 7), Rot);

    // A loading area: the texture holds only that part.
    SchreibeBild("teil.png", 16, 16);
    ASSERT_TRUE(sprites->LadeTextur("Teil", "teil.png", sf::IntRect(2, 3, 5, 6)));
    const SpriteTextur* teil = sprites->FindeTextur("Teil");
    ASSERT_NE(teil->Ladebereich, nullptr);
    EXPECT_EQ(*teil->Ladebereich, sf::IntRect(2, 3, 5, 6));
    EXPECT_EQ(teil->Textur->getSize(), sf::Vector2u(5, 6));
    // An area beyond the picture makes no texture.
    EXPECT_FALSE(sprites->LadeTextur("Draussen", "teil.png", sf::IntRect(2000000000, 3, 2000000000, 6)));
}

TEST_F(SpriteVrw, FehlgeschlagenesLadenWirdNichtWiederholt) {
    EXPECT_FALSE(sprites->LadeTextur("RFehlt", "fehlt.png", sf::IntRect()));
    // The picture turning up later is not looked for by this registry ...
    SchreibeBild("fehlt.png");
    EXPECT_FALSE(sprites->LadeTextur("RFehlt", "fehlt.png", sf::IntRect()));
    EXPECT_EQ(sprites->FindeTextur("RFehlt"), nullptr);
    // ... but another file for the name, or a new registry, tries again.
    SchreibeBild("da.jpg");
    EXPECT_TRUE(sprites->LadeTextur("RFehlt", "da.png", sf::IntRect()));
    CQSprite neu;
    EXPECT_TRUE(neu.LadeTextur("RFehlt", "fehlt.png", sf::IntRect()));
}

TEST_F(SpriteVrw, NeuesSpriteNimmtUrsprungSkalaWinkelFarbeUndOrt) {
    Registriere("Bild", "bild.png", 40, 20);
    const sf::Texture* textur = sprites->FindeTextur("Bild")->Textur;

    // Origin and reference from the name given to the placement.
    ASSERT_EQ(sprites->SetzeSprite(100, 7, 11, "RTeil_12_4_80", textur, sf::Color(1, 2, 3, 4), Punkt(10, -3), 20.0,
                                   1.0, 1.5707963267948966),
              11u);
    const SpriteInstanz* a = sprites->Finde(11);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Ebene, 100);
    EXPECT_EQ(a->Layer, 7);
    EXPECT_TRUE(a->Sichtbar);
    EXPECT_DOUBLE_EQ(a->Skala, 0.5);
    EXPECT_EQ(a->Sprite->getOrigin(), sf::Vector2f(12, 4));
    EXPECT_EQ(a->Sprite->getScale(), sf::Vector2f(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(a->Sprite->getRotation(), 90.0f);
    EXPECT_EQ(a->Sprite->getPosition(), sf::Vector2f(10.5f, -2.5f));
    EXPECT_EQ(a->Sprite->getColor(), sf::Color(1, 2, 3, 4));
    EXPECT_EQ(a->Sprite->getTexture(), textur);

    // Origin 0, 0 and a name without numbers: centre, scale by the width.
    const struct {
        uint32_t nr;
        const char* name;
        float skala;
    } mitte[] = {{12, "RKampfTurmAbteilungen_0_0_2240", 2.0f * 56.0f / 2240.0f},
                 {13, "KSchrott1", 2.0f * 56.0f / 40.0f},
                 {14, "_R_5_6_100", 2.0f * 56.0f / 40.0f}};
    for (const auto& fall : mitte) {
        ASSERT_EQ(sprites->SetzeSprite(20, 1, fall.nr, fall.name, textur, sf::Color::White, Punkt(0, 0), 56.0, 1.0, 0.0),
                  fall.nr);
        const SpriteInstanz* b = sprites->Finde(fall.nr);
        EXPECT_EQ(b->Sprite->getOrigin(), sf::Vector2f(20, 10)) << fall.name;
        EXPECT_FLOAT_EQ(b->Sprite->getScale().x, fall.skala) << fall.name;
    }
}

TEST_F(SpriteVrw, DoppelteIdBehaeltDieAlteInstanz) {
    Registriere("A", "a.png", 8, 8);
    Registriere("B", "b.png", 16, 16);
    ASSERT_EQ(Setze(5, "A", "A", 4.0, 20, 1, Punkt(1, 2)), 5u);
    const SpriteInstanz* alt = sprites->Finde(5);
    EXPECT_EQ(Setze(5, "B", "B", 9.0, 100, 3, Punkt(7, 8)), 5u);
    ASSERT_EQ(sprites->GibInstanzen().size(), 1u);
    EXPECT_EQ(sprites->Finde(5), alt);
    EXPECT_EQ(alt->Sprite->getTexture(), sprites->FindeTextur("A")->Textur);
    EXPECT_DOUBLE_EQ(alt->Position.x, 1.0);
    EXPECT_DOUBLE_EQ(alt->Groesse, 4.0);
    EXPECT_EQ(alt->Ebene, 20);
    EXPECT_EQ(sprites->Vorlage, nullptr);

    // Nothing to place: no instance, result 0.
    EXPECT_EQ(Setze(6, "Unbekannt", "Unbekannt", 4.0), 0u);
    EXPECT_EQ(sprites->NeuesSprite(20, 1, 7, sf::Color::White, Punkt(0, 0), 1.0, 1.0, 0.0), 0u);
    EXPECT_EQ(sprites->GibInstanzen().size(), 1u);
}

TEST_F(SpriteVrw, AktualisiereSpriteGroesseMinimumUndFarbe) {
    Registriere("A", "a.png", 20, 20);
    const struct {
        double groesse;
        double erwartet;
    } faelle[] = {{-3.0, 5.0}, {-7.0, 7.0}, {4.0, 4.0}, {10.0, 10.0}};
    for (const auto& fall : faelle) {
        ASSERT_EQ(sprites->SetzeSprite(20, 1, 1, "A", sprites->FindeTextur("A")->Textur, sf::Color::White,
                                       Punkt(0, 0), 10.0, 5.0, 0.0),
                  1u);
        SpriteInstanz* s = sprites->Finde(1);
        s->Sichtbar = false;
        sprites->AktualisiereSprite(s, Punkt(3, 4), fall.groesse, 0.25, true);
        EXPECT_DOUBLE_EQ(s->Groesse, fall.erwartet) << fall.groesse;
        EXPECT_FLOAT_EQ(s->Sprite->getScale().x, static_cast<float>(2.0 * fall.erwartet / 20.0)) << fall.groesse;
        EXPECT_TRUE(s->Sichtbar);
        EXPECT_DOUBLE_EQ(s->Position.y, 4.0);
        EXPECT_DOUBLE_EQ(s->Winkel, 0.25);
        EXPECT_TRUE(sprites->Entferne(1));
    }

    ASSERT_EQ(Setze(2, "A", "A", 10.0), 2u);
    SpriteInstanz* s = sprites->Finde(2);
    // Below 1e-6 the scale is left alone, even when it was changed behind the back.
    s->Sprite->setScale(3.0f, 3.0f);
    sprites->AktualisiereSprite(s, Punkt(0, 0), 10.0 + 5e-7, 0.0, false);
    EXPECT_EQ(s->Sprite->getScale(), sf::Vector2f(3.0f, 3.0f));
    EXPECT_FALSE(s->Sichtbar);

    const sf::Color gruen(0, 255, 0, 128);
    sprites->AktualisiereSprite(s, Punkt(0, 0), 10.0, 0.0, true, &gruen);
    EXPECT_EQ(s->Sprite->getColor(), gruen);
    EXPECT_EQ(s->Farbe, gruen);

    // Unknown ids.
    EXPECT_EQ(sprites->Finde(99), nullptr);
    sprites->AktualisiereSprite(sprites->Finde(99), Punkt(0, 0), 1.0, 0.0, true, &gruen);
    EXPECT_FALSE(sprites->Entferne(99));
    EXPECT_EQ(sprites->GibInstanzen().size(), 1u);
}

TEST_F(SpriteVrw, KopiereTexturSchneidetAus) {
    Registriere("Pixel1", "$Pixel1$.png", 36, 18);
    const SpriteTextur* quelle = sprites->FindeTextur("Pixel1");

    EXPECT_EQ(sprites->KopiereTextur("Pixel1", nullptr), quelle);
    EXPECT_EQ(sprites->KopiereTextur("Fehlt", nullptr), nullptr);
    const sf::IntRect zelle(18, 0, 17, 17);
    EXPECT_EQ(sprites->KopiereTextur("Fehlt", &zelle), nullptr);
    EXPECT_EQ(sprites->KopiereTextur("", &zelle), nullptr);
    // A cell outside the sheet gives nothing to place.
    const sf::IntRect draussen(72, 0, 17, 17);
    EXPECT_EQ(sprites->KopiereTextur("Pixel1", &draussen), nullptr);

    // A cell: a part of the sheet's texture, centred, scaled by the cell
    // width; nothing uploaded.
    sprites->Vorlage = sprites->KopiereTextur("Pixel1", &zelle);
    ASSERT_NE(sprites->Vorlage, nullptr);
    EXPECT_TRUE(sprites->Vorlage->EigenerAusschnitt);
    EXPECT_EQ(sprites->Vorlage->Textur, quelle->Textur);
    EXPECT_EQ(sprites->Vorlage->Bild, quelle->Bild);
    EXPECT_EQ(sprites->Vorlage->AusschnittTextur, nullptr);
    EXPECT_EQ(sprites->Vorlage->Zelle, zelle);
    EXPECT_EQ(*sprites->Vorlage->Ausschnitt, zelle);
    ASSERT_EQ(sprites->NeuesSprite(20, 1, 3, sf::Color::White, Punkt(5, 5), 17.0, 2.0, 0.0), 3u);
    const SpriteInstanz* s = sprites->Finde(3);
    EXPECT_EQ(s->Sprite->getOrigin(), sf::Vector2f(8.5f, 8.5f));
    EXPECT_FLOAT_EQ(s->Sprite->getScale().x, 2.0f);
    EXPECT_EQ(s->Sprite->getTexture(), quelle->Textur);
    EXPECT_EQ(s->Sprite->getTextureRect(), zelle);
    // A cell reaching over the sheet's edge is cut at it.
    const sf::IntRect rand(27, 9, 17, 17);
    std::unique_ptr<SpriteTextur> halb(sprites->KopiereTextur("Pixel1", &rand));
    ASSERT_NE(halb, nullptr);
    EXPECT_EQ(halb->Zelle, sf::IntRect(27, 9, 9, 9));
    EXPECT_EQ(*halb->Ausschnitt, rand);
    EXPECT_EQ(halb->GibGroesse(), sf::Vector2u(9, 9));

    // A record with an empty area shares the full texture.
    const sf::IntRect leer(0, 0, 0, 5);
    std::unique_ptr<SpriteTextur> ganz(sprites->KopiereTextur("Pixel1", &leer));
    ASSERT_NE(ganz, nullptr);
    EXPECT_FALSE(ganz->EigenerAusschnitt);
    EXPECT_EQ(ganz->AusschnittTextur, nullptr);
    EXPECT_EQ(ganz->Textur, quelle->Textur);

    // A registry record staged by mistake is copied, not taken over.
    sprites->Vorlage = sprites->FindeTextur("Pixel1");
    ASSERT_EQ(sprites->NeuesSprite(20, 1, 4, sf::Color::White, Punkt(5, 5), 18.0, 2.0, 0.0), 4u);
    EXPECT_NE(sprites->Finde(4)->Textur, quelle);
    EXPECT_TRUE(sprites->Entferne(4));
    EXPECT_EQ(sprites->FindeTextur("Pixel1"), quelle);
}

// A particle's sprite: a cell of a sheet placed and removed again. Once a
// sprite has gone, the next one takes its records, its SFML sprite and its
// id's map node from it: a steady stream of births allocates nothing.
TEST_F(SpriteVrw, ZelleNachDemErstenGehenOhneNew) {
    Registriere("Pixel1", "$Pixel1$.png", 36, 18);
    const sf::IntRect zelle(18, 0, 17, 17);
    auto lebe = [&](uint32_t nr) {
        sprites->Vorlage = sprites->KopiereTextur("Pixel1", &zelle);
        ASSERT_EQ(sprites->NeuesSprite(20, 1, nr, sf::Color::White, Punkt(5, 5), 17.0, 2.0, 0.0), nr);
        EXPECT_EQ(*sprites->Finde(nr)->Textur->Ausschnitt, zelle);
        EXPECT_TRUE(sprites->Entferne(nr));
    };
    // Two alive at a time at most, as the warm-up leaves them.
    lebe(1);
    sprites->Vorlage = sprites->KopiereTextur("Pixel1", &zelle);
    ASSERT_EQ(sprites->NeuesSprite(20, 1, 2, sf::Color::White, Punkt(5, 5), 17.0, 2.0, 0.0), 2u);
    lebe(3);
    ZaehlNeu zaehler;
    for (uint32_t nr = 10; nr < 40; ++nr)
        lebe(nr);
    EXPECT_EQ(zaehler.Anzahl(), 0);
    EXPECT_EQ(sprites->Finde(2)->Textur->Zelle, zelle);
}

TEST_F(SpriteVrw, EntferneAlleLeertUndNeueListenEntstehen) {
    Registriere("A", "a.png");
    for (uint32_t nr = 1; nr <= 3; ++nr) ASSERT_EQ(Setze(nr, "A", "A", 4.0), nr);
    EXPECT_TRUE(sprites->Entferne(2));
    ASSERT_EQ(sprites->GibInstanzen().size(), 2u);
    EXPECT_EQ(sprites->GibInstanzen()[0]->Nr, 1u);
    EXPECT_EQ(sprites->GibInstanzen()[1]->Nr, 3u);

    sprites->EntferneAlle();
    for (uint32_t nr = 1; nr <= 3; ++nr) EXPECT_EQ(sprites->Finde(nr), nullptr);
    EXPECT_TRUE(sprites->GibInstanzen().empty());
    EXPECT_EQ(Setze(1, "A", "A", 4.0), 1u);
    EXPECT_NE(sprites->Finde(1), nullptr);
}

TEST_F(SpriteVrw, SpritePassZeichntNurSichtbareDerEbeneUndNurEinmal) {
    // 8 x 8, red with a key-grey top left quarter; size 4 with reference 8
    // draws it at its own pixel size, its pixel (4, 4) at the position.
    Registriere("A", "a.png");
    ASSERT_EQ(Setze(1, "A", "RA_4_4_8", 4.0, 20, 1, Punkt(12, 12)), 1u);
    ASSERT_EQ(Setze(2, "A", "RA_4_4_8", 4.0, 100, 2, Punkt(44, 12)), 2u);
    sf::RenderTexture ziel;
    ASSERT_TRUE(ziel.create(64, 64));

    auto Zeichne = [&](int32_t ebene, int32_t layer) {
        ziel.clear(Blau);
        sprites->ZeichneSprites(ziel, ebene, layer);
        ziel.display();
        return ziel.getTexture().copyToImage();
    };

    // Plane 20, any layer: only the first. Its grey quarter shows the background.
    sf::Image bild = Zeichne(20, -1);
    EXPECT_EQ(bild.getPixel(14, 14), Rot);
    EXPECT_EQ(bild.getPixel(9, 9), Blau);
    EXPECT_EQ(bild.getPixel(46, 14), Blau);
    EXPECT_FALSE(sprites->Finde(1)->Sichtbar);
    EXPECT_TRUE(sprites->Finde(2)->Sichtbar);

    // Not updated since: not drawn again. The other one still is.
    bild = Zeichne(-1, -1);
    EXPECT_EQ(bild.getPixel(14, 14), Blau);
    EXPECT_EQ(bild.getPixel(46, 14), Rot);

    // Updated: drawn at the new place, turned by angle and rotation offset.
    sprites->Drehung = 0.5;
    sprites->AktualisiereSprite(sprites->Finde(1), Punkt(12, 44), 4.0, 1.0, true);
    bild = Zeichne(20, 1);
    EXPECT_EQ(bild.getPixel(14, 14), Blau);
    EXPECT_NEAR(sprites->Finde(1)->Sprite->getRotation(), 1.5 * 57.29577951308232, 1e-3);
    EXPECT_EQ(sprites->Finde(1)->Sprite->getPosition(), sf::Vector2f(12.5f, 44.5f));

    // Wrong layer, or the manager switched off: nothing drawn, marks stay.
    sprites->Drehung = 0.0;
    sprites->AktualisiereSprite(sprites->Finde(1), Punkt(12, 12), 4.0, 0.0, true);
    bild = Zeichne(20, 2);
    EXPECT_EQ(bild.getPixel(14, 14), Blau);
    sprites->Aktiv = false;
    bild = Zeichne(-1, -1);
    EXPECT_EQ(bild.getPixel(14, 14), Blau);
    EXPECT_TRUE(sprites->Finde(1)->Sichtbar);
    sprites->Aktiv = true;
    bild = Zeichne(-1, 1);
    EXPECT_EQ(bild.getPixel(14, 14), Rot);
}

TEST_F(SpriteVrw, TexturLinkUeberlebtNeuenManager) {
    Registriere("RAsteroid1", "ast.png");
    const SpriteTextur* link = sprites->FindeTextur("RAsteroid1");
    EXPECT_EQ(sprites->GueltigeTextur(link, "RAsteroid1"), link);
    EXPECT_EQ(sprites->GueltigeTextur(nullptr, "RAsteroid1"), link);
    // A live record under another name is not taken for this name.
    EXPECT_EQ(sprites->GueltigeTextur(link, "RPlanet1"), nullptr);

    // Window switch: the manager is replaced. The old link is only compared,
    // never read (AddressSanitizer would see it).
    sprites.reset();
    sprites = std::make_unique<CQSprite>();
    // The new record may reuse the old address: the name check still refuses it.
    Registriere("RPlanet1", "planet.png");
    EXPECT_EQ(sprites->GueltigeTextur(link, "RAsteroid1"), nullptr);
    Registriere("RAsteroid1", "ast.png");
    EXPECT_EQ(sprites->GueltigeTextur(link, "RAsteroid1"), sprites->FindeTextur("RAsteroid1"));
}

// Pictures read off the main thread and uploaded compressed where the
// driver takes DXT1: the key stays exact, the colours close, and only a
// picture asked to keep its pixels keeps them.
TEST_F(SpriteVrw, RohBildKomprimiertMitSchluesselUndOhneKopie) {
    sf::Context kontext;
    SchreibeBild("roh.png", 16, 12);
    CQRohBild roh;
    CQSpriteVrw::LeseRohBild("roh.png", CQSpriteVrw::KannDxt1(), roh);
    ASSERT_TRUE(roh.Geladen);
    ASSERT_TRUE(sprites->NimmRohBild("Roh", "roh.png", roh, false));
    const SpriteTextur* t = sprites->FindeTextur("Roh");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Bild, nullptr);
    const sf::Image zurueck = t->Textur->copyToImage();
    ASSERT_EQ(zurueck.getSize(), sf::Vector2u(16, 12));
    for (unsigned y = 0; y < 12; ++y)
        for (unsigned x = 0; x < 16; ++x) {
            const sf::Color p = zurueck.getPixel(x, y);
            const bool grau = x < 8 && y < 6;
            ASSERT_EQ(p.a, grau ? 0 : 255) << x << ',' << y;
            if (!grau) {
                EXPECT_NEAR(p.r, Rot.r, 8) << x << ',' << y;
                EXPECT_NEAR(p.g, 0, 8) << x << ',' << y;
            }
        }

    // A cut-out of a picture without kept pixels reads the texture back.
    const sf::IntRect zelle(8, 6, 4, 4);
    std::unique_ptr<SpriteTextur> teil(sprites->KopiereTextur("Roh", &zelle));
    ASSERT_NE(teil, nullptr);
    ASSERT_NE(teil->AusschnittTextur, nullptr);
    EXPECT_EQ(teil->Zelle.width, 0);
    EXPECT_EQ(teil->AusschnittTextur->copyToImage().getPixel(0, 0).a, 255);

    // Kept: the pixels stay with the record.
    CQRohBild blatt;
    CQSpriteVrw::LeseRohBild("roh.png", false, blatt);
    ASSERT_TRUE(sprites->NimmRohBild("Blatt", "roh.png", blatt, true));
    ASSERT_NE(sprites->FindeTextur("Blatt")->Bild, nullptr);
    EXPECT_EQ(blatt.Bild, nullptr);

    // A missing file is remembered as a failure.
    CQRohBild fehlt;
    CQSpriteVrw::LeseRohBild("fehlt.png", true, fehlt);
    EXPECT_FALSE(fehlt.Geladen);
    EXPECT_FALSE(sprites->NimmRohBild("Fehlt", "fehlt.png", fehlt, false));
    EXPECT_EQ(sprites->FindeTextur("Fehlt"), nullptr);
}

TEST_F(SpriteVrw, RohBildOhneBehaltenGibtPixelNachDenBloeckenFrei) {
    sf::Context kontext;
    SchreibeBild("roh.png", 16, 12);
    // Compressed without keeping: the pixels go on the reading thread.
    CQRohBild roh;
    CQSpriteVrw::LeseRohBild("roh.png", true, roh, false);
    ASSERT_TRUE(roh.Geladen);
    EXPECT_EQ(roh.Bild, nullptr);
    EXPECT_EQ(roh.Groesse, sf::Vector2u(16, 12));
    EXPECT_FALSE(roh.Dxt1.empty());

    // Blocks the driver cannot take: the picture is read again from its file.
    roh.Dxt1.resize(3);
    ASSERT_TRUE(sprites->NimmRohBild("Neu", "roh.png", roh, false));
    const SpriteTextur* t = sprites->FindeTextur("Neu");
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->Textur->getSize(), sf::Vector2u(16, 12));
    EXPECT_EQ(t->Textur->copyToImage().getPixel(15, 11).a, 255);

    // A file gone meanwhile: no texture, remembered as a failure.
    CQRohBild weg;
    CQSpriteVrw::LeseRohBild("roh.png", true, weg, false);
    weg.Dxt1.resize(3);
    std::filesystem::remove("Texturen/roh.png");
    EXPECT_FALSE(sprites->NimmRohBild("Weg", "roh.png", weg, false));
    EXPECT_EQ(sprites->FindeTextur("Weg"), nullptr);
}

// A table of sprites drawn by the pass and drawn one by one as SFML draws a
// lone sprite: the same pixels. Runs on one texture, textures interleaved,
// turned, scaled, flipped both ways, tinted, off-pixel and half outside.
class SpriteStapel : public SpriteVrw, public ::testing::WithParamInterface<KantenFall> {};

TEST_P(SpriteStapel, GleichesBildWieEinzelneSprites) {
    SchreibeMuster("a.png", 8, 8, 40);
    SchreibeMuster("b.png", 16, 12, 220);
    ASSERT_TRUE(sprites->LadeTextur("A", "a.png", sf::IntRect()));
    ASSERT_TRUE(sprites->LadeTextur("B", "b.png", sf::IntRect()));
    const struct {
        const char* textur;
        const char* name;
        sf::Color farbe;
        double x, y, groesse, winkel;
    } faelle[] = {
        {"A", "RA_4_4_8", sf::Color::White, 12, 12, 4.0, 0.0},
        {"A", "RA_4_4_8", sf::Color::White, 30.3, 14.7, 9.0, 0.3},
        {"A", "RA", sf::Color(255, 128, 64, 180), 50, 20, 11.0, -1.1},
        {"B", "RB_2_3_16", sf::Color::White, 70, 16, 13.0, 2.0},
        {"A", "RA_4_4_8", sf::Color(90, 255, 255, 255), 88, 12, 6.5, 0.785398},
        {"B", "RB", sf::Color(255, 255, 255, 120), 20, 50, 20.0, 0.1},
        {"B", "RB", sf::Color::White, 45, 52, 7.0, 3.0},
        {"A", "RA_4_4_8", sf::Color::White, 70, 55, 14.0, -0.4},
        {"A", "RA_4_4_8", sf::Color::White, -3, 70, 8.0, 0.6},
        {"A", "RA_4_4_8", sf::Color::White, 98, 90, 10.0, 1.3},
    };
    uint32_t nr = 1;
    for (const auto& f : faelle) {
        ASSERT_EQ(sprites->SetzeSprite(20, 1, nr, f.name, sprites->FindeTextur(f.textur)->Textur, f.farbe,
                                       Punkt(f.x, f.y), f.groesse, 1.0, f.winkel),
                  nr);
        ++nr;
    }
    ASSERT_EQ(Setze(nr, "B", "RB", 12.0, 20, 1, Punkt(40, 80)), nr);
    ASSERT_EQ(Setze(nr + 1, "A", "RA_4_4_8", 5.0, 20, 1, Punkt(60, 84)), nr + 1);
    // Flipped by a negative scale and by a texture rectangle turned round.
    sprites->Finde(2)->Sprite->setScale(-1.5f, 2.0f);
    sprites->Finde(8)->Sprite->setTextureRect(sf::IntRect(8, 0, -8, 8));
    sprites->Drehung = 0.2;

    int gemalt = 0;
    const BildAbweichung a = VergleicheZeichnungen(
        100, GetParam().glaettung, [&](sf::RenderTarget& ziel) { sprites->ZeichneSprites(ziel, -1, -1); },
        [&](sf::RenderTarget& ziel) {
            for (const SpriteInstanz* instanz : sprites->GibInstanzen()) {
                EXPECT_FALSE(instanz->Sichtbar) << instanz->Nr;
                ziel.draw(*instanz->Sprite);
            }
        },
        gemalt);
    EXPECT_GT(gemalt, 2000);
    EXPECT_EQ(a.Groesste, 0) << a;
}

// Pixel sprites drawn as parts of their sheet's texture and drawn from a
// texture of their own cell, as each was uploaded before, turned and
// scaled, at cells inside and at the sheet's edge: the same pixels but
// where rounding takes the sheet's next texel.
TEST_P(SpriteStapel, ZelleDesBlattsWieEigeneTextur) {
    SchreibeMuster("blatt.png", 36, 27, 120);
    CQRohBild roh;
    CQSpriteVrw::LeseRohBild("blatt.png", CQSpriteVrw::KannDxt1(), roh, true);
    ASSERT_TRUE(sprites->NimmRohBild("Blatt", "blatt.png", roh, true));
    const SpriteTextur* blatt = sprites->FindeTextur("Blatt");
    ASSERT_NE(blatt->Bild, nullptr);
    const struct {
        sf::IntRect zelle;
        double x, y, groesse, winkel;
    } faelle[] = {
        {{0, 0, 9, 9}, 10, 10, 4.5, 0.0},    {{9, 0, 9, 9}, 30, 12, 9.0, 0.4},
        {{18, 9, 9, 9}, 55, 14, 13.3, 2.2},  {{27, 18, 9, 9}, 80, 15, 7.0, -0.9},
        {{27, 18, 17, 17}, 15, 45, 11.0, 1.0}, {{4, 5, 13, 11}, 45, 50, 20.0, 0.05},
        {{0, 0, 36, 27}, 75, 55, 18.0, -2.5}, {{9, 9, 9, 9}, 20, 85, 3.0, 0.8},
        {{18, 0, 9, 9}, 50, 85, 25.0, 3.14159},
    };
    std::vector<std::unique_ptr<sf::Texture>> eigene;
    std::vector<std::unique_ptr<sf::Sprite>> einzeln;
    uint32_t nr = 1;
    for (const auto& f : faelle) {
        sprites->Vorlage = sprites->KopiereTextur("Blatt", &f.zelle);
        ASSERT_NE(sprites->Vorlage, nullptr);
        ASSERT_EQ(sprites->NeuesSprite(20, 1, nr, sf::Color(255, 255, 255, 200), Punkt(f.x, f.y), f.groesse, 1.0,
                                       f.winkel),
                  nr);
        const sf::Sprite& teil = *sprites->Finde(nr)->Sprite;
        ++nr;
        // The cell as its own texture, the sprite otherwise the same.
        auto textur = std::make_unique<sf::Texture>();
        ASSERT_TRUE(textur->loadFromImage(*blatt->Bild, teil.getTextureRect()));
        auto sprite = std::make_unique<sf::Sprite>(*textur);
        sprite->setOrigin(teil.getOrigin());
        sprite->setScale(teil.getScale());
        sprite->setColor(teil.getColor());
        eigene.push_back(std::move(textur));
        einzeln.push_back(std::move(sprite));
    }

    int gemalt = 0;
    const BildAbweichung a = VergleicheZeichnungen(
        100, GetParam().glaettung, [&](sf::RenderTarget& ziel) { sprites->ZeichneSprites(ziel, -1, -1); },
        [&](sf::RenderTarget& ziel) {
            for (std::size_t i = 0; i < einzeln.size(); ++i) {
                const sf::Sprite& teil = *sprites->GibInstanzen()[i]->Sprite;
                einzeln[i]->setPosition(teil.getPosition());
                einzeln[i]->setRotation(teil.getRotation());
                ziel.draw(*einzeln[i]);
            }
        },
        gemalt);
    EXPECT_GT(gemalt, 2000);
    // Where a pixel centre falls on a texel border, the normalised texture
    // coordinate of the sheet may round to the neighbouring texel: one
    // step of the pattern, in under 2 % of the pixels.
    EXPECT_LE(a.Groesste, kMusterSchritt) << a;
    EXPECT_LT(a.Pixel, 200) << a;
}

INSTANTIATE_TEST_SUITE_P(Kanten, SpriteStapel,
                         ::testing::Values(KantenFall{"Ohne", 0}, KantenFall{"Vierfach", 4}),
                         [](const auto& info) { return KantenFallName(info.param); });
