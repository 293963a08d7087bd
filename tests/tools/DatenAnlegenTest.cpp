// The data folder that run.sh and test.sh lay out: the files kept in data/
// arrive byte for byte.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "tests/common/DatenOrdner.h"

namespace {

std::string Inhalt(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// A build folder of our own whose generators are the built ones; the data
// folder is laid out in "daten".
class DatenAnlegen : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        if (!std::filesystem::exists("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"))
            GTEST_SKIP() << "no Liberation fonts";
        std::filesystem::create_directories("bau/tools");
        std::filesystem::create_symlink(TAMERIX_BILDMALER, "bau/tools/bildmaler");
        std::filesystem::create_symlink(TAMERIX_KLANGMALER, "bau/tools/klangmaler");
    }

    int Lege() const {
        const std::string hier = ordner.string();
        const std::string befehl = "cd '" + std::string(TAMERIX_QUELLEN) +
                                   "' && bash -c 'source tools/einrichten.sh && tamerix_daten_anlegen \"$0/daten\" "
                                   "\"$0/bau\"' '" + hier + "' >/dev/null 2>&1";
        return std::system(befehl.c_str());
    }
};

TEST_F(DatenAnlegen, TexteUndDefinitionenWerdenKopiert) {
    ASSERT_EQ(Lege(), 0);

    const std::filesystem::path quellen(TAMERIX_QUELLEN);
    for (const char* datei : {"Ini/AreaMbl.dfi", "Ini/AreaGrv.dfi", "Txt/TextDaten.de", "Txt/TextDaten.en",
                              "Txt/TextDaten.fr", "Txt/KinderSpiel_LevelNummer_10_Worte.txt",
                              "Texturen/_DiaBilder_/KDia_Asteroid.txt",
                              "Texturen/_DiaBilder_/RDia_TankerKwTw.txt"}) {
        const std::string soll = Inhalt(quellen / "data" / datei);
        ASSERT_FALSE(soll.empty()) << datei;
        EXPECT_EQ(Inhalt(ordner / "daten" / datei), soll) << datei;
    }
    for (const char* bild : {"Ende_TamerixLevel.png", "Ende_TamerixLevel_8.png", "Ende_TamerixLevel_11.png",
                             "Ende_TamerixLevelGruppe1.png", "Ende_TamerixLevelGruppe2.png",
                             "Ende_TamerixLevelGrupp3.png", "Ende_TamerixLevelGruppe3.png"})
        EXPECT_TRUE(std::filesystem::exists(ordner / "daten/FilmUndBild/VgBilder" / bild)) << bild;
    // The level game's ten levels and the children's thirty.
    for (const auto& [art, zahl] : {std::pair<const char*, int>{"TamerixLevel_", 10}, {"TamerixLevel_K", 30}})
        for (int nummer = 1; nummer <= zahl; ++nummer) {
            const std::string bild = art + std::to_string(nummer) + ".png";
            EXPECT_TRUE(std::filesystem::exists(ordner / "daten/FilmUndBild/HgBilder" / bild)) << bild;
        }
}

// The sounds are made once; a set older than the generator is made again.
TEST_F(DatenAnlegen, KlaengeNurWennNoetig) {
    ASSERT_EQ(Lege(), 0);
    const std::filesystem::path klang = ordner / "daten/Klang";
    std::size_t anzahl = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(klang)) anzahl += e.is_regular_file();
    EXPECT_EQ(anzahl, 244u);
    const std::filesystem::path zeichen = klang / "_QKrach/SoundLaden1.ogg";
    const std::filesystem::path note = klang / "_QTon/0440/1000/AKlv1000.ogg";
    // Ten years before the set was made, so older than the generator.
    const auto alt = std::filesystem::last_write_time(zeichen) - std::chrono::hours(24 * 3650);
    std::filesystem::last_write_time(note, alt);
    ASSERT_EQ(Lege(), 0);
    EXPECT_EQ(std::filesystem::last_write_time(note), alt);
    // The generator is newer than its last file now: everything anew.
    std::filesystem::last_write_time(zeichen, alt);
    ASSERT_EQ(Lege(), 0);
    EXPECT_NE(std::filesystem::last_write_time(note), alt);
    EXPECT_NE(std::filesystem::last_write_time(zeichen), alt);
}

}  // namespace
