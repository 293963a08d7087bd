// Picture file names and the clearing of the film folder.

#include <gtest/gtest.h>

#include <SFML/Graphics/Image.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/CQTamerixWeltBilder.h"
#include "tests/common/FeldWeltTest.h"
#include "ui/CQInfo.h"

namespace {

// Checks how screenshots and film frames are named, prepared and stored. Two table-driven suites
// call the free functions BildPfad and BereiteBildVor directly, so they need no world. The
// FilmOrdner tests build a world on an 800 x 600 window and go through SchaltFilm and
// SchnappSchuss, checking the files on disk and the log line that result.
struct PfadFall {
    std::string name;
    std::string spielName;
    // Zero leaves the number out of the name; other values are padded to six digits, and longer
    // ones keep all their digits.
    int32_t frame;
    std::string ordner;
    // Picks the ending _Fu (true) or _Fn (false), which a film folder drops altogether.
    bool erstes;
    // Decides only the extension, .jpg or .png; whether the suffix is dropped depends on the
    // folder's name.
    bool film;
    std::string pfad;
};

class BildPfadFaelle : public ::testing::TestWithParam<PfadFall> {};

class FilmOrdner : public FeldWeltTest {};

struct VorbereitFall {
    std::string name;
    bool erstes;
    std::string ordner;
    uint8_t schema;
    bool durchsichtig;  // the black pixel loses its opacity
};

class BildVorbereitung : public ::testing::TestWithParam<VorbereitFall> {};

}  // namespace

TEST_P(BildPfadFaelle, NameNachOrdnerFrameUndFilm) {
    const PfadFall& f = GetParam();
    // The std::string copies the characters while the CQString returned by BildPfad is still
    // alive; a kept CStr() pointer would outlive that temporary.
    EXPECT_EQ(std::string(BildPfad(CQString(f.spielName.c_str()), f.frame,
                                   CQString(f.ordner.c_str()), f.erstes, f.film)
                              .CStr()),
              f.pfad);
}

// Folder and film flag act separately: with film on, frame 7 in "Bild" gives
// Tamerix_000007_Fn.jpg, while frame 5 in "Film" gives Tamerix_000005.jpg. The folder "." becomes
// empty, which leaves the double slash in the expected path.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BildPfadFaelle,
    ::testing::Values(
        PfadFall{"ErstesBild", "Tamerix", 123, "Bild", true, false,
                 "./FilmUndBild/Bild/Tamerix_000123_Fu.png"},
        PfadFall{"ZweitesBild", "Tamerix", 123, "Bild", false, false,
                 "./FilmUndBild/Bild/Tamerix_000123_Fn.png"},
        PfadFall{"FrameNullOhneNummer", "Tamerix", 0, "Bild", true, false,
                 "./FilmUndBild/Bild/Tamerix_Fu.png"},
        PfadFall{"FilmOhneSuffix", "Tamerix", 5, "Film", true, true,
                 "./FilmUndBild/Film/Tamerix_000005.jpg"},
        PfadFall{"FilmKleinGeschrieben", "Tamerix", 5, "film", true, true,
                 "./FilmUndBild/film/Tamerix_000005.jpg"},
        PfadFall{"BildWaehrendFilmIstJpg", "Tamerix", 7, "Bild", false, true,
                 "./FilmUndBild/Bild/Tamerix_000007_Fn.jpg"},
        PfadFall{"OrdnerMitSchraegstrich", "Tamerix", 0, "Film/", true, true,
                 "./FilmUndBild/Film/Tamerix.jpg"},
        PfadFall{"PunktIstKeinOrdner", "Tamerix", 0, ".", false, false,
                 "./FilmUndBild//Tamerix_Fn.png"},
        PfadFall{"SpielNameBereinigt", "Anna#../x", 1, "Bild", true, false,
                 "./FilmUndBild/Bild/Anna#.._x~88d5ce9b_000001_Fu.png"},
        PfadFall{"MehrAlsSechsStellen", "Tamerix", 1234567, "Bild", true, false,
                 "./FilmUndBild/Bild/Tamerix_1234567_Fu.png"}),
    [](const auto& i) { return i.param.name; });

// Only the first picture of a screenshot under the first palette turns its
// opaque black transparent; film frames are written as the window shows them.
TEST_P(BildVorbereitung, SchwarzWirdNurImErstenSchirmbildDurchsichtig) {
    const VorbereitFall& f = GetParam();
    sf::Image bild;
    bild.create(2, 1, sf::Color(0, 0, 0, 255));
    // The coloured pixel is the control: it must come through unchanged in every case.
    bild.setPixel(1, 0, sf::Color(10, 20, 30, 255));
    BereiteBildVor(bild, f.erstes, CQString(f.ordner.c_str()), f.schema);
    // Both expected colours are black and differ only in alpha, so this comparison detects nothing
    // but the change of opacity.
    EXPECT_EQ(bild.getPixel(0, 0), f.durchsichtig ? sf::Color(0, 0, 0, 0) : sf::Color(0, 0, 0, 255));
    EXPECT_EQ(bild.getPixel(1, 0), sf::Color(10, 20, 30, 255));
}

// The first row meets all conditions; the next three each break just one of them: picture, palette
// or folder. The last repeats the folder case in lower case with a trailing slash.
INSTANTIATE_TEST_SUITE_P(
    Faelle, BildVorbereitung,
    ::testing::Values(VorbereitFall{"ErstesSchirmbild", true, "Bild", 0, true},
                      VorbereitFall{"ZweitesSchirmbild", false, "Bild", 0, false},
                      VorbereitFall{"ZweitePalette", true, "Bild", 1, false},
                      VorbereitFall{"FilmBild", true, "Film", 0, false},
                      VorbereitFall{"FilmOrdnerKleinMitSchraegstrich", true, "film/", 0, false}),
    [](const auto& i) { return i.param.name; });

// Switching the film on clears the earlier frames, also while it runs;
// other pictures of the folder stay.
TEST_F(FilmOrdner, FilmStartLoeschtNurJpg) {
    ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
    ASSERT_NE(welt->HolBefehle(), nullptr);
    std::filesystem::create_directories("FilmUndBild/Film");
    // The temporary stream closes at the end of the statement, so the file is complete on disk
    // before SchaltFilm looks at the folder.
    const auto lege = [](const char* name) { std::ofstream("FilmUndBild/Film/" + std::string(name)) << "x"; };
    lege("Tamerix_000005.jpg");
    // This name lacks the game's prefix and frame number, so its removal shows that the extension
    // decides.
    lege("Alt.jpg");
    lege("Bleibt.png");
    welt->SchaltFilm(true);
    EXPECT_FALSE(std::filesystem::exists("FilmUndBild/Film/Tamerix_000005.jpg"));
    EXPECT_FALSE(std::filesystem::exists("FilmUndBild/Film/Alt.jpg"));
    EXPECT_TRUE(std::filesystem::exists("FilmUndBild/Film/Bleibt.png"));

    // The film has not been switched off since the first call, so this covers switching it on
    // while it runs.
    lege("Neu.jpg");
    welt->SchaltFilm(true);
    EXPECT_FALSE(std::filesystem::exists("FilmUndBild/Film/Neu.jpg"));
    EXPECT_TRUE(std::filesystem::exists("FilmUndBild/Film/Bleibt.png"));
    EXPECT_EQ(welt->lFilmRest, 100000);
}

// A picture that cannot be written names its file in the log.
TEST_F(FilmOrdner, FehlschlagNenntDieDatei) {
    ASSERT_TRUE(BaueWelt(800, 600, 1.0, CQPunkt(800.0, 600.0)));
    ASSERT_NE(welt->HolInfo(), nullptr);
    // The test never creates the folder "Fehlt", and the call must report the failed write by
    // returning false.
    EXPECT_FALSE(welt->SchnappSchuss(1, 12, CQString("Fehlt")));
    ASSERT_GT(welt->HolInfo()->GibAnzahl(), 0);
    EXPECT_EQ(std::string(welt->HolInfo()->GibZeile(0)->CStr()),
              "SchnappSchuss: Fehler beim Erstellen einer Datei "
              "\"./FilmUndBild/Fehlt/Tamerix_000012_Fu.png\".");
}
