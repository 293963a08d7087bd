// The sum of an arithmetic level on the screen of the real children's
// program: with a list file of one sum, the circles of the known numbers, the
// operator and "=" each show a ring and a white token where the field is
// otherwise empty. The pictures go to the build folder as summe_K<n>.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <SFML/Graphics/Image.hpp>

#include "tests/common/FernFoto.h"
#include "tests/common/KinderProgrammTest.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

namespace {

// Radius of a ZIELKREIS75, field units.
constexpr double kKreisRadius = 75.5;
// The circle row, per cent of the definition field's height from its centre.
constexpr double kReihe = -40.0;
// Pictures taken at most, 50 polls apart.
constexpr int32_t kFotos = 20;
// A ring shows at least this share of its circumference in changed pixels,
// a token at least this many white ones.
constexpr double kRingAnteil = 0.5;
constexpr int32_t kZeichenPixel = 30;

struct SummenBildFall {
    const char* name;
    int32_t nummer;
    const char* datei;
    const char* zeile;
    double breite, hoehe;            // the definition field
    std::vector<double> spalten;     // the token circles, per cent of the width from the centre
};

// The colour most pixels have: the empty field.
sf::Color Hintergrund(const sf::Image& bild) {
    std::map<uint32_t, int32_t> zahl;
    const sf::Vector2u g = bild.getSize();
    for (unsigned y = 0; y < g.y; y += 4)
        for (unsigned x = 0; x < g.x; x += 4) ++zahl[bild.getPixel(x, y).toInteger()];
    const auto meist = std::max_element(zahl.begin(), zahl.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    return meist == zahl.end() ? sf::Color::Black : sf::Color(meist->first);
}

bool Anders(const sf::Color& a, const sf::Color& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
}

// What a circle's place shows: pixels unlike the field on its rim, white
// pixels inside.
struct KreisPixel {
    int32_t rand = 0;
    int32_t zeichen = 0;
};

KreisPixel Zaehle(const sf::Image& bild, const sf::Color& feld, double mx, double my, double r) {
    KreisPixel n;
    const sf::Vector2u g = bild.getSize();
    const int32_t x0 = std::max(0, static_cast<int32_t>(mx - 1.2 * r));
    const int32_t x1 = std::min(static_cast<int32_t>(g.x) - 1, static_cast<int32_t>(mx + 1.2 * r));
    const int32_t y0 = std::max(0, static_cast<int32_t>(my - 1.2 * r));
    const int32_t y1 = std::min(static_cast<int32_t>(g.y) - 1, static_cast<int32_t>(my + 1.2 * r));
    for (int32_t y = y0; y <= y1; ++y)
        for (int32_t x = x0; x <= x1; ++x) {
            const double d = std::hypot(x - mx, y - my);
            const sf::Color c = bild.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (d >= 0.85 * r && d <= 1.1 * r && Anders(c, feld)) ++n.rand;
            if (d <= 0.6 * r && c.r > 200 && c.g > 200 && c.b > 200) ++n.zeichen;
        }
    return n;
}

// "12 + ? = 15" in K12; "7 - 3 = ?" in K19, on its wider field.
const SummenBildFall kFaelle[] = {
    {"K12", 12, "KinderSpiel_LevelNummer_12_RechenAufgabenPlus.txt", "12+?3=15", 1280.0, 1024.0,
     {-31.0, -15.0, 15.0, 31.0}},
    {"K19", 19, "KinderSpiel_LevelNummer_19_RechenAufgaben.txt", "7-3=?4", 1600.0, 1200.0,
     {-25.0, -12.0, 0.0, 12.0}},
};

class KinderSummenBild : public KinderProgrammTest {
protected:
    // The level started on its one-line list, its task dialog closed; the
    // circles of the columns counted on pictures until each shows its ring
    // and token, or the pictures run out. The last picture goes to the build
    // folder.
    void PruefeFall(const SummenBildFall& fall) {
        std::filesystem::create_directories(daten / "Txt");
        std::ofstream((daten / "Txt" / fall.datei).string(), std::ios::binary) << fall.zeile << "\n";
        ASSERT_TRUE(programm.Starte(daten, {"/LvlName=TamerixLevel_K" + std::to_string(fall.nummer)}));
        std::string fehler;
        const unsigned long fenster = x.BestaetigeStart(programm, "kinder", fehler);
        ASSERT_NE(fenster, 0u) << fehler;
        x.Tippe(fenster, XK_Return);

        sf::Image bild;
        std::vector<KreisPixel> kreise;
        double umfang = 0.0;  // of a circle on the screen, pixels
        auto zeigt = [&](const KreisPixel& k) { return k.rand >= kRingAnteil * umfang && k.zeichen >= kZeichenPixel; };
        auto alleZeigen = [&] {
            return kreise.size() == fall.spalten.size() && std::all_of(kreise.begin(), kreise.end(), zeigt);
        };
        for (int32_t i = 0; i < kFotos && !alleZeigen(); ++i) {
            WartePolls(50);
            bild = Foto(x, fenster);
            const sf::Vector2u g = bild.getSize();
            if (g.x == 0) continue;
            // The whole field fills the window at its centre.
            const double s = std::min(g.x / fall.breite, g.y / fall.hoehe);
            const double radius = kKreisRadius * s;
            umfang = 2.0 * 3.14159265358979 * radius;
            const double my = g.y / 2.0 + s * kReihe / 100.0 * fall.hoehe;
            const sf::Color feld = Hintergrund(bild);
            kreise.clear();
            for (const double spalte : fall.spalten)
                kreise.push_back(Zaehle(bild, feld, g.x / 2.0 + s * spalte / 100.0 * fall.breite, my, radius));
        }
        ASSERT_GT(bild.getSize().x, 0u) << "no picture of the window";
        EXPECT_TRUE(bild.saveToFile(std::string(TAMERIX_BAU) + "/summe_" + fall.name + ".png"));
        ASSERT_EQ(kreise.size(), fall.spalten.size());
        for (size_t i = 0; i < kreise.size(); ++i)
            EXPECT_TRUE(zeigt(kreise[i])) << "circle at " << fall.spalten[i] << " %: " << kreise[i].rand
                                          << " ring pixels, " << kreise[i].zeichen << " token pixels";
        EXPECT_TRUE(programm.LaeuftNoch());
        programm.Beende();
    }
};

// One data folder for both levels: laying it out takes longer than a run.
TEST_F(KinderSummenBild, VierKreiseZeigenIhrZeichen) {
    for (const SummenBildFall& fall : kFaelle) {
        SCOPED_TRACE(fall.name);
        PruefeFall(fall);
    }
}

}  // namespace
