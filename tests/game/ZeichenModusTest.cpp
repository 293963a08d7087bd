#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "base/CQString.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "draw/SpriteBildListe.h"
#include "draw/SpriteBilder.h"
#include "game/ZeichenModus.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/PixelMenge.h"

namespace {

// Point-symbol kinds that pixel sprites cut from the sheets.
const int32_t kSymbolArten[] = {
    0,   1,   2,   3,   4,   5,   6,   7,   8,    9,    10,   11,   100,  101,  102, 103,
    104, 105, 106, 107, 108, 109, 200, 201, 202,  203,  204,  205,  206,  207,  208, 209,
    1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
};

// Children started from the tests must not inherit the sanitizer's preload
// (a shell with it would report its own leaks); restored afterwards.
class OhneVorladen {
public:
    OhneVorladen() {
        if (const char* wert = std::getenv("LD_PRELOAD")) {
            alt = wert;
            unsetenv("LD_PRELOAD");
        }
    }
    ~OhneVorladen() {
        if (alt) setenv("LD_PRELOAD", alt->c_str(), 1);
    }

private:
    std::optional<std::string> alt;
};

// Exit status of a shell command, -1 when it did not end normally.
int Fuehre(const std::string& befehl) {
    OhneVorladen schutz;
    int status = std::system(befehl.c_str());
    return status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Zitiert(const std::string& text) { return "'" + text + "'"; }

// Keeps the program-wide switch as it was before the test.
class ZeichenModusTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        vorher = SpriteBilderAn;
        SpriteBilderAn = 1;
    }
    void TearDown() override {
        SpriteBilderAn = vorher;
        DatenOrdnerTest::TearDown();
    }

private:
    uint8_t vorher = 1;
};

bool HatWeissesPixel(const sf::Image& bild, const sf::IntRect& zelle) {
    for (int y = zelle.top; y < zelle.top + zelle.height; ++y)
        for (int x = zelle.left; x < zelle.left + zelle.width; ++x)
            if (bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) ==
                sf::Color::White)
                return true;
    return false;
}

}  // namespace

TEST_F(ZeichenModusTest, EingerichteterDatenOrdnerGibtDirektenModusMitAllenBildern) {
    // A save from an earlier run must stay.
    std::filesystem::create_directories("Save");
    SchreibeDatei("Save/QS_Tamerix.tx3q", {7, 7});

    // The set-up of run.sh and test.sh, into this test's folder.
    const std::string befehl = "cd " + Zitiert(TAMERIX_QUELLEN) +
                               " && bash -c 'source tools/einrichten.sh && "
                               "tamerix_daten_anlegen \"$0\" \"$1\"' " +
                               Zitiert(ordner.string()) + " " + Zitiert(TAMERIX_BAU);
    ASSERT_EQ(Fuehre(befehl), 0) << befehl;
    EXPECT_EQ(LeseDatei("Save/QS_Tamerix.tx3q"), (std::vector<uint8_t>{7, 7}));

    EXPECT_TRUE(WaehleZeichenModus());
    EXPECT_EQ(SpriteBilderAn, 1);

    auto fenster = KopflosesFenster(1024, 768);
    CQZeichnen zeichnen(fenster.get(), WaehleZeichenModus());
    EXPECT_TRUE(zeichnen.IstDirekt());
    CQSprite* sprites = zeichnen.GibSprites();
    ASSERT_NE(sprites, nullptr);

    int gefunden = 0;
    for (const CQSpriteBild& bild : SpriteBildListe()) {
        const char* name = bild.Name;
        const SpriteTextur* textur = sprites->FindeTextur(name);
        EXPECT_NE(textur, nullptr) << name;
        if (textur == nullptr || textur->Textur == nullptr) continue;
        ++gefunden;
        // Only the pixel sheets, which pixel sprites are cut from, keep
        // their pixels beside the texture.
        EXPECT_EQ(textur->Bild != nullptr, std::strncmp(name, "Pixel", 5) == 0) << name;
        // The origin a name codes lies inside its picture, and the key grey
        // of the bottom right corner is transparent.
        const sf::Image bildpunkte = textur->Textur->copyToImage();
        const sf::Vector2u groesse = bildpunkte.getSize();
        int ox = 0, oy = 0, bezug = 0;
        const char* zahlen = std::strchr(name, '_');
        if (zahlen && std::sscanf(zahlen, "_%d_%d_%d", &ox, &oy, &bezug) == 3) {
            EXPECT_LT(static_cast<unsigned>(ox), groesse.x) << name;
            EXPECT_LT(static_cast<unsigned>(oy), groesse.y) << name;
        }
        EXPECT_EQ(bildpunkte.getPixel(groesse.x - 1, groesse.y - 1).a, 0) << name;
    }
    EXPECT_EQ(gefunden, 103);

    const SpriteTextur* blatt1 = sprites->FindeTextur("Pixel1");
    ASSERT_TRUE(blatt1 && blatt1->Bild);
    EXPECT_GE(blatt1->Bild->getSize().x, 126u);

    // Every pixel-sprite cell shows a white symbol inside its sheet.
    for (int32_t art : kSymbolArten) {
        CQString name;
        sf::IntRect zelle;
        double minGroesse = 0;
        CQZnLayer::PixelSpriteZelle(art, 10.0, name, zelle, minGroesse);
        const SpriteTextur* blatt = sprites->FindeTextur(name);
        ASSERT_TRUE(blatt && blatt->Bild) << name.CStr();
        const sf::Vector2u groesse = blatt->Bild->getSize();
        ASSERT_LE(static_cast<unsigned>(zelle.left + zelle.width), groesse.x) << art;
        ASSERT_LE(static_cast<unsigned>(zelle.top + zelle.height), groesse.y) << art;
        EXPECT_TRUE(HatWeissesPixel(*blatt->Bild, zelle)) << "kind " << art;
    }
}

TEST_F(ZeichenModusTest, OhnePixelBlattSchalterAusUndBleibtAus) {
    EXPECT_FALSE(WaehleZeichenModus());
    EXPECT_EQ(SpriteBilderAn, 0);

    // Once off, the switch stays off: the sheet is not looked for again.
    std::filesystem::create_directories("Texturen");
    SchreibeDatei("Texturen/$Pixel1$.png", {1, 2, 3});
    EXPECT_FALSE(WaehleZeichenModus());
    EXPECT_EQ(SpriteBilderAn, 0);
}

TEST_F(ZeichenModusTest, BildmalerMeldetUnbeschreibbarenOrdner) {
    // A folder below a plain file cannot be made, not even by root.
    SchreibeDatei("datei", {1});
    const std::string ziel = (ordner / "datei" / "Texturen").string();
    EXPECT_EQ(Fuehre(Zitiert(TAMERIX_BILDMALER) + " " + Zitiert(ziel) + " 2>/dev/null"), 1);
}
