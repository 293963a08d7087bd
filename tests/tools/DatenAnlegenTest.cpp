// The data folder that run.sh and test.sh lay out: the files kept in data/
// arrive byte for byte.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/common/DatenOrdner.h"

namespace {

std::string Inhalt(const std::filesystem::path& datei) {
    std::ifstream f(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class DatenAnlegen : public DatenOrdnerTest {};

TEST_F(DatenAnlegen, TexteUndDefinitionenWerdenKopiert) {
    if (!std::filesystem::exists("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"))
        GTEST_SKIP() << "no Liberation fonts";
    // A build folder of our own whose picture generator is the built one.
    std::filesystem::create_directories("bau/tools");
    std::filesystem::create_symlink(TAMERIX_BILDMALER, "bau/tools/bildmaler");
    const std::string hier = ordner.string();
    const std::string befehl = "cd '" + std::string(TAMERIX_QUELLEN) +
                               "' && bash -c 'source tools/einrichten.sh && tamerix_daten_anlegen \"$0/daten\" "
                               "\"$0/bau\"' '" + hier + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(befehl.c_str()), 0);

    const std::filesystem::path quellen(TAMERIX_QUELLEN);
    for (const char* datei : {"Ini/AreaMbl.dfi", "Txt/TextDaten.de", "Txt/TextDaten.en", "Txt/TextDaten.fr"}) {
        const std::string soll = Inhalt(quellen / "data" / datei);
        ASSERT_FALSE(soll.empty()) << datei;
        EXPECT_EQ(Inhalt(ordner / "daten" / datei), soll) << datei;
    }
    for (const char* bild : {"Ende_TamerixLevel.png", "Ende_TamerixLevel_8.png", "Ende_TamerixLevel_11.png",
                             "Ende_TamerixLevelGruppe1.png", "Ende_TamerixLevelGruppe2.png",
                             "Ende_TamerixLevelGrupp3.png"})
        EXPECT_TRUE(std::filesystem::exists(ordner / "daten/FilmUndBild/VgBilder" / bild)) << bild;
}

}  // namespace
