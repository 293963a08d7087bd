// The arithmetic levels over many rings: the number material per built-in
// sum, the answer circles of K18, K30's tables and corners, and lines the
// reader can split.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/CQZufall.h"
#include "tests/kinder/KinderSkript.h"

namespace {

constexpr uint32_t kSaaten = 60;

bool Beginnt(const std::string& s, const std::string& anfang) { return s.compare(0, anfang.size(), anfang) == 0; }

// The name of a body line, between "= " and the first ",".
std::string Name(const std::string& zeile) {
    const std::string::size_type gleich = zeile.find("= ");
    const std::string rest = zeile.substr(gleich + 2);
    return rest.substr(0, rest.find(','));
}

class KinderRechnen : public KinderSkriptTest {
protected:
    SkriptZeilen MitSaat(int32_t nummer, uint32_t saat) {
        welt->HolZufall()->Saeen(saat);
        return Skript(nummer, 3);
    }
};

struct MaterialFall {
    const char* name;
    int32_t nummer;
    const char* summe;  // the one line of the list file
    int32_t einsen, bau, zeichen;
};

class KinderMaterial : public KinderRechnen, public ::testing::WithParamInterface<MaterialFall> {};

// Units, building (or two-) asteroids and sign asteroids of a sum; every
// body line has its eight values and no name a ",".
TEST_P(KinderMaterial, ZahlenJeSumme) {
    const MaterialFall& fall = GetParam();
    std::filesystem::create_directories("Txt");
    const std::string liste = std::string(fall.summe) + "\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_19_RechenAufgaben.txt",
                  std::vector<uint8_t>(liste.begin(), liste.end()));
    Baue();
    for (uint32_t saat = 1; saat <= kSaaten; ++saat) {
        const SkriptZeilen z = MitSaat(fall.nummer, saat);
        int32_t einsen = 0, bau = 0, zeichen = 0;
        for (const std::string& zeile : z) {
            if (!Beginnt(zeile, "ASTEROID.")) continue;
            EXPECT_EQ(std::count(zeile.begin(), zeile.end(), ','), 8) << zeile;
            const std::string n = Name(zeile);
            EXPECT_EQ(n.find(','), std::string::npos) << n;
            if (Beginnt(n, "aa1.")) {
                ++einsen;
            } else if (fall.nummer == 19 || Beginnt(n, "aa2.")) {
                ++bau;
                if (fall.nummer == 19) {
                    EXPECT_TRUE(n[2] == '2' || n[2] == '3' || n[2] == '.') << n;
                }
            } else {
                ++zeichen;
            }
        }
        EXPECT_EQ(einsen, fall.einsen) << "seed " << saat;
        EXPECT_EQ(bau, fall.bau) << "seed " << saat;
        EXPECT_EQ(zeichen, fall.zeichen) << "seed " << saat;
    }
}

// The built-in sums, a sum without "?" and one with two.
INSTANTIATE_TEST_SUITE_P(
    Summen, KinderMaterial,
    ::testing::Values(MaterialFall{"K19Fuenf", 19, "13-8=?5", 4, 3, 0}, MaterialFall{"K19Vier", 19, "7-3=?4", 4, 3, 0},
                      MaterialFall{"K19Drei", 19, "12-9=?3", 3, 2, 0},
                      MaterialFall{"K19OhneFrage", 19, "3-1=2", 0, 1, 0},
                      MaterialFall{"K19ZweiFragen", 19, "?3-1=?2", 6, 3, 0},
                      MaterialFall{"K20Fuenf", 20, "13-8=?5", 4, 4, 2}, MaterialFall{"K20Vier", 20, "7-3=?4", 4, 4, 2},
                      MaterialFall{"K20Drei", 20, "12-9=?3", 3, 3, 1},
                      MaterialFall{"K20OhneFrage", 20, "3-1=2", 0, 2, 1}),
    [](const ::testing::TestParamInfo<MaterialFall>& info) { return std::string(info.param.name); });

// K18: the two operands and the result wait for their asteroids, each of
// which bears its circle's token.
TEST_F(KinderRechnen, K18DreiAntwortKreise) {
    Baue();
    for (uint32_t saat = 1; saat <= kSaaten; ++saat) {
        const SkriptZeilen z = MitSaat(18, saat);
        std::vector<std::string> kreise, antworten;
        for (const std::string& zeile : z) {
            if (Beginnt(zeile, "MOBIL.ZIELKREIS75= ") && zeile.compare(zeile.size() - 4, 4, " EIN") == 0) {
                const std::string n = zeile.substr(22, zeile.find(',', 22) - 22);
                kreise.push_back(n.substr(2, n.find('.', 3) - 2));
            }
            if (Beginnt(zeile, "ASTEROID.(") && zeile.find(", 0.015) = ") != std::string::npos) {
                const std::string n = Name(zeile);
                antworten.push_back(n.substr(2, n.find('.', 3) - 2));
            }
        }
        ASSERT_EQ(kreise.size(), 3u) << "seed " << saat;
        ASSERT_EQ(antworten.size(), 3u) << "seed " << saat;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(kreise[i][0] == '?' ? kreise[i].substr(1) : kreise[i], antworten[i]) << "seed " << saat;
    }
}

// K30: every radius and start angle of the inner orbits once, the four
// generators in the four corners, the outer distances from 1400 to 2525 and
// their start angles unreduced.
TEST_F(KinderRechnen, K30TabellenUndEcken) {
    Baue();
    std::set<std::string> anordnungen;
    for (uint32_t saat = 1; saat <= kSaaten; ++saat) {
        const SkriptZeilen z = MitSaat(30, saat);
        std::multiset<int32_t> radien, winkel;
        std::vector<int32_t> aussen, aussenWinkel;
        std::set<std::pair<int32_t, int32_t>> ecken;
        std::string anordnung;
        for (const std::string& zeile : z) {
            if (Beginnt(zeile, "MOBIL.PLANETENGENERATOR_MINI= 0, PG")) {
                int32_t x = 0, y = 0;
                ASSERT_EQ(std::sscanf(zeile.c_str() + zeile.find("<0, %") + 5, "%d, %%%d", &x, &y), 2) << zeile;
                ecken.insert({x, y});
                anordnung += std::to_string(x) + "," + std::to_string(y) + ";";
            }
            if (!Beginnt(zeile, "ASTEROID.(")) continue;
            int32_t w = 0, r = 0;
            ASSERT_EQ(std::sscanf(zeile.c_str() + zeile.find("UMLAUFBAHN.X, <") + 15, "%d, %d", &w, &r), 2) << zeile;
            if (r < 1000) {
                radien.insert(r);
                winkel.insert(w);
            } else {
                aussen.push_back(r);
                aussenWinkel.push_back(w);
            }
        }
        EXPECT_EQ(radien, (std::multiset<int32_t>{150, 270, 405, 550, 620})) << "seed " << saat;
        EXPECT_EQ(winkel, (std::multiset<int32_t>{30, 100, 170, 240, 310})) << "seed " << saat;
        EXPECT_EQ(ecken, (std::set<std::pair<int32_t, int32_t>>{{47, 47}, {-47, -47}, {-47, 47}, {47, -47}}))
            << "seed " << saat;
        EXPECT_EQ(aussen, (std::vector<int32_t>{1400, 1525, 1650, 1775, 1900, 2025, 2125, 2225, 2325, 2425, 2525}))
            << "seed " << saat;
        ASSERT_EQ(aussenWinkel.size(), 11u);
        for (size_t i = 1; i < aussenWinkel.size(); ++i) EXPECT_EQ(aussenWinkel[i], aussenWinkel[0] + 70 * int32_t(i));
        anordnungen.insert(anordnung);
    }
    EXPECT_EQ(anordnungen.size(), 4u) << "the corners take four arrangements";
}

}  // namespace
