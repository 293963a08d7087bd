/*
 * Covers a window class from its static rules up to real pixels. The first part feeds tables of
 * cases to functions that choose window size, style, clear colour, picture file and picture scale,
 * none of which need a display. The second part builds the object with a null render window and
 * checks that it stays closed but usable. The last part opens an 80 x 60 window, sets picture
 * names and flags on the object, calls BeginneFrame and reads the pixels back. A picture is loaded
 * either by an explicit call or by BeginneFrame when its show flag is on, so names and flags must
 * be set before the frame begins.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include "base/Konstanten.h"
#include "draw/CQCursor.h"
#include "draw/CQSfmlWindow.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"
#include "tests/common/FensterTest.h"

// ---- size rules -------------------------------------------------------------

struct GroessenFall {
    // The name becomes the end of the test's name, so it must be unique and made of letters and
    // digits. The fields then run in the order screen, wish, expected mode, expected drawing size
    // and expected windowed size.
    const char* name;
    int32_t bildschirmB, bildschirmH, breite, hoehe;
    bool vollBild;
    int32_t b, h, fensterB, fensterH;
};
// GoogleTest finds this overload through the argument's type and uses it in failure messages. It
// has to stay in the same namespace as the struct, or the case is printed as raw bytes.
void PrintTo(const GroessenFall& f, std::ostream* os) {
    *os << f.breite << "x" << f.hoehe << " on " << f.bildschirmB << "x" << f.bildschirmH;
}
class Groesse : public ::testing::TestWithParam<GroessenFall> {};

TEST_P(Groesse, FolgtDenRegeln) {
    const GroessenFall& f = GetParam();
    // A zero in the wish asks for full screen, a negative number for a standard size, and two
    // positive numbers for exactly that size. On 1920 x 1080 the 87 % limit is 1670 x 939, so 1280
    // x 1024 is too high and 1024 x 768 is taken. On 640 x 480 even 800 x 600 does not fit, and
    // the result is the screen size itself. An unknown screen overrides the wish, so even 0 x 0
    // does not give full screen there.
    const CQFensterMasse m = CQSfmlWindow::WaehleGroesse(f.bildschirmB, f.bildschirmH, f.breite, f.hoehe);
    EXPECT_EQ(m.VollBild, f.vollBild);
    EXPECT_EQ(m.Breite, f.b);
    EXPECT_EQ(m.Hoehe, f.h);
    EXPECT_EQ(m.FensterBreite, f.fensterB);
    EXPECT_EQ(m.FensterHoehe, f.fensterH);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Groesse, ::testing::Values(
    // Largest standard size inside 87 % of the screen.
    GroessenFall{"FullHd", 1920, 1080, -1, -1, false, 1024, 768, 1024, 768},
    GroessenFall{"Qhd", 2560, 1440, -1, -1, false, 1600, 1200, 1600, 1200},
    GroessenFall{"Wqxga", 2560, 1600, -1, -1, false, 1600, 1200, 1600, 1200},
    GroessenFall{"Sxga", 1680, 1200, -1, -1, false, 1280, 1024, 1280, 1024},
    GroessenFall{"Hd", 1366, 768, -1, -1, false, 800, 600, 800, 600},
    GroessenFall{"EinMassNegativ", 1920, 1080, -1, 500, false, 1024, 768, 1024, 768},
    GroessenFall{"KleinerBildschirm", 640, 480, -1, -1, false, 640, 480, 640, 480},
    // Full screen: windowed size 87 % of the screen, truncated.
    GroessenFall{"VollBild", 1920, 1080, 0, 0, true, 1920, 1080, 1670, 939},
    GroessenFall{"VollBildEinMassNull", 1920, 1080, 640, 0, true, 1920, 1080, 1670, 939},
    // Positive sizes as asked, clamped to the screen.
    GroessenFall{"Gewuenscht", 1920, 1080, 640, 480, false, 640, 480, 640, 480},
    GroessenFall{"ZuGross", 1920, 1080, 2000, 2000, false, 1920, 1080, 1920, 1080},
    // Screen size unknown: a plain 800 x 600 window.
    GroessenFall{"OhneBildschirm", 0, 0, 0, 0, false, 800, 600, 800, 600},
    GroessenFall{"OhneBildschirmHoehe", 1920, 0, -1, -1, false, 800, 600, 800, 600}),
    [](const ::testing::TestParamInfo<GroessenFall>& info) { return std::string(info.param.name); });

TEST(SfmlWindowRegeln, LeereFarbeNachSchemaUndFokus) {
    EXPECT_EQ(CQSfmlWindow::LeereFarbe(0, true), sf::Color(0, 0, 0, 255));
    EXPECT_EQ(CQSfmlWindow::LeereFarbe(0, false), sf::Color(64, 64, 64, 255));
    EXPECT_EQ(CQSfmlWindow::LeereFarbe(1, true), sf::Color(252, 252, 252, 255));
    EXPECT_EQ(CQSfmlWindow::LeereFarbe(1, false), sf::Color(188, 188, 188, 255));
}

TEST(SfmlWindowRegeln, StilNachVollBildUndTitel) {
    // Full screen wins over the title. Without it, the exact title "None" removes the border, and
    // the comparison is case-sensitive.
    EXPECT_EQ(CQSfmlWindow::WaehleStil(true, "None"), static_cast<uint32_t>(sf::Style::Fullscreen));
    EXPECT_EQ(CQSfmlWindow::WaehleStil(false, "None"), static_cast<uint32_t>(sf::Style::None));
    EXPECT_EQ(CQSfmlWindow::WaehleStil(false, "none"), static_cast<uint32_t>(sf::Style::Default));
    EXPECT_EQ(CQSfmlWindow::WaehleStil(false, "Tamerix3"), static_cast<uint32_t>(sf::Style::Default));
}

// ---- picture specs and files ------------------------------------------------

struct SpecFall {
    const char* spec;
    const char* datei;
    // The flags tell whether a colour was given at all. The colour beside a cleared flag is a
    // filler and is not compared.
    bool mitTint;
    sf::Color tint;
    bool mitMaske;
    sf::Color maske;
};
void PrintTo(const SpecFall& f, std::ostream* os) {
    *os << '"' << f.spec << '"';
}
class BildSpec : public ::testing::TestWithParam<SpecFall> {};

TEST_P(BildSpec, WirdZerlegt) {
    const SpecFall& f = GetParam();
    // A spec is a file name, then a bar and up to seven numbers: four for the tint, three for the
    // mask colour. A bar in first place belongs to the name. Tint and mask are decided separately,
    // so X or -1 in the first place drops the tint while a mask further on still counts.
    const CQBildSpec s = CQSfmlWindow::ZerlegeBildSpec(f.spec);
    EXPECT_EQ(s.Datei.GibText(), f.datei);
    EXPECT_EQ(s.MitTint, f.mitTint);
    if (f.mitTint) {
        EXPECT_EQ(s.Tint, f.tint);
    }
    EXPECT_EQ(s.MitMaske, f.mitMaske);
    if (f.mitMaske) {
        EXPECT_EQ(s.Maske, f.maske);
    }
}

const sf::Color kKeine;
// In the row starting with 300, the red value wraps to 300 - 256 = 44, -1 wraps to 255, and both
// abc and 256 end as 0. Its mask begins with 0 and is therefore dropped, although 5, 5 follow.
// Numbers after the seventh are ignored, and a mask colour is opaque.
INSTANTIATE_TEST_SUITE_P(Faelle, BildSpec, ::testing::Values(
    SpecFall{"bild.png", "bild.png", false, kKeine, false, kKeine},
    SpecFall{"|bild.png", "|bild.png", false, kKeine, false, kKeine},
    SpecFall{"_VgBild_.png|255,255,255,255,192,192,192", "_VgBild_.png",
             true, sf::Color(255, 255, 255, 255), true, sf::Color(192, 192, 192, 255)},
    SpecFall{"TamerixLevel_K1.png|X,X,X,X,192,192,192", "TamerixLevel_K1.png",
             false, kKeine, true, sf::Color(192, 192, 192, 255)},
    SpecFall{"Ende.png|200,200,200,60,192,192,192", "Ende.png",
             true, sf::Color(200, 200, 200, 60), true, sf::Color(192, 192, 192, 255)},
    // One number: the rest read 0, so the tint hides the picture.
    SpecFall{"a.png|255", "a.png", true, sf::Color(255, 0, 0, 0), false, kKeine},
    SpecFall{"a.png|", "a.png", false, kKeine, false, kKeine},
    SpecFall{"a.png|,1,2,3,100,0,0", "a.png", false, kKeine, false, kKeine},
    SpecFall{"a.png|x9,1,2,3", "a.png", false, kKeine, false, kKeine},
    // Blanks before a number, modulo 256, no number reads 0; mask needs mr > 0.
    SpecFall{"a.png| 300,-1,abc,256,0,5,5", "a.png", true, sf::Color(44, 255, 0, 0), false, kKeine},
    SpecFall{"a.png|-1,0,0,0,1,2,3", "a.png", false, kKeine, true, sf::Color(1, 2, 3, 255)},
    SpecFall{"a.png|1,2,3,4,5,6,7,8,9", "a.png", true, sf::Color(1, 2, 3, 4), true, sf::Color(5, 6, 7, 255)}),
    [](const auto& i) { return FallName(i.param.spec); });

struct BildGroessenFall {
    int32_t fensterB, fensterH, b, h;
};
void PrintTo(const BildGroessenFall& f, std::ostream* os) {
    *os << f.fensterB << "x" << f.fensterH;
}
class BildGroesse : public ::testing::TestWithParam<BildGroessenFall> {};

TEST_P(BildGroesse, NachSeitenverhaeltnis) {
    const BildGroessenFall& f = GetParam();
    int32_t b = 0;
    int32_t h = 0;
    // The window's width divided by its height picks one of three picture sizes. Below 1.27 it is
    // 1280 x 1024, up to and including 1.5 it is 1600 x 1200, and above that 1920 x 1200. A window
    // of 0 x 0 has no ratio and gets the middle size.
    CQSfmlWindow::BildGroesse(CQPkt(f.fensterB, f.fensterH), b, h);
    EXPECT_EQ(b, f.b);
    EXPECT_EQ(h, f.h);
}

INSTANTIATE_TEST_SUITE_P(Grenzen, BildGroesse, ::testing::Values(
    BildGroessenFall{1280, 1024, 1280, 1024},  // 1.25
    BildGroessenFall{1269, 1000, 1280, 1024},  // just below 1.27
    BildGroessenFall{1270, 1000, 1600, 1200},  // exactly 1.27
    BildGroessenFall{1600, 1200, 1600, 1200},  // 1.333
    BildGroessenFall{1500, 1000, 1600, 1200},  // exactly 1.5
    BildGroessenFall{1501, 1000, 1920, 1200},
    BildGroessenFall{1680, 1050, 1920, 1200},  // 1.6
    BildGroessenFall{1920, 1200, 1920, 1200},
    BildGroessenFall{0, 0, 1600, 1200}),  // window not open
    [](const auto& i) { return FallName(i.param.fensterB, i.param.fensterH); });

TEST(SfmlWindowRegeln, BildDateienMitUndOhneGroesse) {
    CQString mit;
    CQString ohne;
    // The first file name carries the picture size before the extension, the second is the plain
    // name. The size is the class chosen by ratio and not the window's own: 1680 x 1050 is 1.6,
    // which gives 1920_1200. The flag selects the background or the foreground folder.
    ASSERT_TRUE(CQSfmlWindow::BildDateien(true, "_HgBild_.png", CQPkt(1280, 1024), mit, ohne));
    EXPECT_EQ(mit.GibText(), "./FilmUndBild/HgBilder/_HgBild__1280_1024.png");
    EXPECT_EQ(ohne.GibText(), "./FilmUndBild/HgBilder/_HgBild_.png");
    ASSERT_TRUE(CQSfmlWindow::BildDateien(false, "Ende.jpg", CQPkt(1680, 1050), mit, ohne));
    EXPECT_EQ(mit.GibText(), "./FilmUndBild/VgBilder/Ende_1920_1200.jpg");
    EXPECT_EQ(ohne.GibText(), "./FilmUndBild/VgBilder/Ende.jpg");
}

TEST(SfmlWindowRegeln, BildNamenBleibenImBildOrdner) {
    CQString mit;
    CQString ohne;
    // Names with a slash or backslash, an empty name and a name without a dot are refused. The
    // call then returns false and leaves the first path empty.
    for (const char* name : {"../../geheim.png", "a/b.png", "a\\b.png", "/etc/x.png", "", "png"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CQSfmlWindow::BildDateien(true, name, CQPkt(800, 600), mit, ohne));
        EXPECT_EQ(mit.GetLength(), 0);
    }
    // The explicit length of 11 keeps the text after the zero byte in the string; without it the
    // name would end after the first letter.
    EXPECT_FALSE(CQSfmlWindow::BildDateien(true, CQString(std::string("a\0/../b.png", 11)),
                                           CQPkt(800, 600), mit, ohne));
}

// ---- fitting ----------------------------------------------------------------

struct AnpassFall {
    // A field with a side that is not positive counts as no reference field.
    int32_t fensterB, fensterH;
    unsigned bildB, bildH;
    int32_t feldX, feldY;
    float mass;
};
void PrintTo(const AnpassFall& f, std::ostream* os) {
    *os << f.bildB << "x" << f.bildH << " on " << f.fensterB << "x" << f.fensterH << " field "
        << f.feldX << "x" << f.feldY;
}
class Anpassen : public ::testing::TestWithParam<AnpassFall> {};

TEST_P(Anpassen, MasstabUndMitteAufFenstermitte) {
    const AnpassFall& f = GetParam();
    float mass = 0.0f;
    sf::Vector2f ursprung;
    // Without a field the larger of the two side ratios wins: 800 / 400 = 2 against 600 / 400 =
    // 1.5 gives 2. With a field, its fit into the window is multiplied by the picture's cover of
    // the field. For a 1000 x 1000 picture, a 1600 x 1200 field and a 1920 x 1080 window, that is
    // 0.9 x 1.6 = 1.44.
    CQSfmlWindow::PasseAn(f.fensterB, f.fensterH, f.bildB, f.bildH, CQPunkt(f.feldX, f.feldY), mass, ursprung);
    EXPECT_NEAR(mass, f.mass, 1e-5);
    // The sprite sits at (0, 0): the picture's centre lands on the window's.
    EXPECT_NEAR((f.bildB * 0.5f - ursprung.x) * mass, f.fensterB * 0.5f, 1e-3);
    EXPECT_NEAR((f.bildH * 0.5f - ursprung.y) * mass, f.fensterH * 0.5f, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Anpassen, ::testing::Values(
    // No reference field: the picture covers the window.
    AnpassFall{800, 600, 400, 400, -1, -1, 2.0f},
    AnpassFall{800, 600, 1600, 1200, -1, -1, 0.5f},
    AnpassFall{1280, 1024, 1920, 1200, -1, -1, 1024.0f / 1200.0f},
    // Reference field: it fits into the window, the picture covers it.
    AnpassFall{1280, 1024, 1600, 1200, 1600, 1200, 0.8f},
    AnpassFall{1920, 1080, 1000, 1000, 1600, 1200, 1.6f * 0.9f},
    // A field without height would divide by 0: it counts as unset.
    AnpassFall{800, 600, 400, 400, 1600, 0, 2.0f}),
    [](const auto& i) {
        const auto& f = i.param;
        return FallName(f.fensterB, f.fensterH, f.bildB, f.bildH, f.feldX, f.feldY);
    });

TEST(SfmlWindowRegeln, AnpassenOhneBildOderFenster) {
    float mass = 0.0f;
    // Starting values other than the expected ones show that the function writes both results even
    // when there is nothing to fit.
    sf::Vector2f ursprung(5.0f, 5.0f);
    CQSfmlWindow::PasseAn(800, 600, 0, 0, KeinPunkt, mass, ursprung);
    EXPECT_EQ(mass, 1.0f);
    EXPECT_EQ(ursprung, sf::Vector2f(0.0f, 0.0f));
    CQSfmlWindow::PasseAn(0, 0, 10, 10, KeinPunkt, mass, ursprung);
    EXPECT_EQ(mass, 1.0f);
    EXPECT_EQ(ursprung, sf::Vector2f(0.0f, 0.0f));
}

// ---- without a render window ------------------------------------------------

class SfmlWindowOhneFenster : public DatenOrdnerTest {};

TEST_F(SfmlWindowOhneFenster, BleibtUngeoeffnetMitSchwarzerPalette) {
    // With no render window the requested size and scheme are dropped: the drawing size stays 0,
    // the scheme 0, and the windowed size is 800 x 600. The palette is not built either, so entry
    // 4 is black instead of white.
    CQSfmlWindow w(nullptr, "Titel", 640, 480, 1);
    EXPECT_EQ(w.RenderFenster, nullptr);
    EXPECT_EQ(w.Cursor, nullptr);
    EXPECT_TRUE(w.VollBild);
    EXPECT_FALSE(w.Fokus);
    EXPECT_TRUE(w.Zeichnen);
    EXPECT_TRUE(w.HintergrundAngepasst);
    EXPECT_TRUE(w.VordergrundAngepasst);
    EXPECT_EQ(w.GibBreite(), 0);
    EXPECT_EQ(w.GibHoehe(), 0);
    EXPECT_EQ(w.FensterBreite, 800);
    EXPECT_EQ(w.FensterHoehe, 600);
    EXPECT_EQ(w.Schema, 0);
    EXPECT_EQ(w.GibZeichenSystem().GetLength(), 0);
    EXPECT_EQ(w.Palette1[4].Farbe, sf::Color(0, 0, 0, 255));
    EXPECT_EQ(w.FeldProzente.IntX(), -1);
    EXPECT_EQ(w.FeldProzente.IntY(), -1);
    // Frames and pictures do nothing harmful.
    w.HintergrundZeigen = true;
    w.Hintergrund.Spec = "fehlt.png";
    w.BeginneFrame();
    w.BeendeFrame();
    // The frame counter advances even though nothing can be drawn.
    EXPECT_EQ(w.FrameZahl, 1u);
    EXPECT_FALSE(w.Hintergrund.IstGeladen());
}

TEST_F(SfmlWindowOhneFenster, LaedtBeideSchriften) {
    // The fonts must be in place before the object is built, since they are loaded during
    // construction.
    ASSERT_TRUE(LegeSchriftenAn());
    CQSfmlWindow w(nullptr, "", 0, 0, 0);
    ASSERT_NE(w.TextSchrift, nullptr);
    ASSERT_NE(w.StapelSchrift, nullptr);
    EXPECT_EQ(w.TextSchrift->getInfo().family, "Liberation Sans");
    EXPECT_EQ(w.StapelSchrift->getInfo().family, "Liberation Mono");
}

TEST_F(SfmlWindowOhneFenster, FehlendeOderKaputteSchriftBleibtWeg) {
    {
        CQSfmlWindow w(nullptr, "", 0, 0, 0);
        EXPECT_EQ(w.TextSchrift, nullptr);
        EXPECT_EQ(w.StapelSchrift, nullptr);
    }
    ASSERT_TRUE(LegeSchriftenAn());
    // One broken file costs just its own font. The other one still loads, and the constructor
    // carries on with a null pointer.
    SchreibeDatei("Fonts/courbd.ttf", {'k', 'e', 'i', 'n', 'e', ' ', 'S', 'c', 'h', 'r', 'i', 'f', 't'});
    CQSfmlWindow w(nullptr, "", 0, 0, 0);
    EXPECT_NE(w.TextSchrift, nullptr);
    EXPECT_EQ(w.StapelSchrift, nullptr);
}

// ---- with a window (Xvfb) ---------------------------------------------------

namespace {

// A picture of one colour, or two halves (left, right).
void SchreibeBild(const std::string& pfad, unsigned b, unsigned h, sf::Color links, sf::Color rechts) {
    std::filesystem::create_directories(std::filesystem::path(pfad).parent_path());
    sf::Image bild;
    bild.create(b, h, links);
    for (unsigned x = b / 2; x < b; ++x)
        for (unsigned y = 0; y < h; ++y) bild.setPixel(x, y, rechts);
    ASSERT_TRUE(bild.saveToFile(pfad));
}

void SchreibeBild(const std::string& pfad, unsigned b, unsigned h, sf::Color farbe) {
    SchreibeBild(pfad, b, h, farbe, farbe);
}

const sf::Color kRot(255, 0, 0);
const sf::Color kBlau(0, 0, 255);
const sf::Color kMaskenGrau(192, 192, 192);

}  // namespace

// The window object works on the render window lent by the base fixture and does not own it.
// TearDown therefore destroys the object first and lets the base clean up afterwards.
class SfmlWindowFenster : public FensterTest {
protected:
    // An 80 x 60 window (ratio 4:3) without border.
    CQSfmlWindow& Oeffne(uint8_t schema = 0) {
        // On a second call the new object is built before the old one is destroyed, and both refer
        // to the same render window. A reference returned by an earlier call is invalid from then
        // on.
        fenster = std::make_unique<CQSfmlWindow>(&Fenster(), "None", 80, 60, schema);
        // Focus is set by hand because the clear colour depends on it; the pixel tests expect the
        // focused colour unless they switch it off.
        fenster->Fokus = true;
        return *fenster;
    }
    // Starts a frame and reads one pixel before the frame is ended, so the result is the cleared
    // area plus any background picture. The coordinates must lie inside 80 x 60, as getPixel does
    // not check them.
    sf::Color PixelNachBeginn(int x, int y) {
        fenster->BeginneFrame();
        return Bildschirmfoto(*fenster->RenderFenster).getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
    }
    void TearDown() override {
        fenster.reset();
        FensterTest::TearDown();
    }
    std::unique_ptr<CQSfmlWindow> fenster;
};

TEST_F(SfmlWindowFenster, OeffnetFensterDerGewuenschtenGroesse) {
    CQSfmlWindow& w = Oeffne();
    ASSERT_NE(w.RenderFenster, nullptr);
    EXPECT_TRUE(w.RenderFenster->isOpen());
    EXPECT_FALSE(w.VollBild);
    EXPECT_EQ(w.GibBreite(), 80);
    EXPECT_EQ(w.GibHoehe(), 60);
    EXPECT_EQ(w.FensterBreite, 80);
    EXPECT_EQ(w.FensterHoehe, 60);
    EXPECT_EQ(w.GibFensterGroesse().IntX(), 80);
    EXPECT_EQ(w.Zentrum.IntY(), 30);
    // The diagonal is the root of 80 x 80 + 60 x 60 = 10000.
    EXPECT_DOUBLE_EQ(w.Diagonale, 100.0);
    EXPECT_EQ(w.GibZeichenSystem().GibText(), "Sfml");
    EXPECT_EQ(w.Titel.GibText(), "None");
    EXPECT_EQ(w.BildschirmBreite, static_cast<int32_t>(sf::VideoMode::getDesktopMode().width));
    EXPECT_EQ(w.GibPalette()[4].Farbe, sf::Color(255, 255, 255, 255));
    EXPECT_NE(w.FarbTab, nullptr);
    ASSERT_NE(w.Cursor, nullptr);
    EXPECT_TRUE(w.Cursor->IstGeladen());
    EXPECT_EQ(w.Cursor->GibTyp(), sf::Cursor::Arrow);
}

TEST_F(SfmlWindowFenster, VollBildUeberdecktDenBildschirm) {
    // The title ends in bytes that are not valid UTF-8, and the window must open all the same. The
    // wish of 0 x 0 selects full screen, while the 87 % size is still stored as the windowed size.
    fenster = std::make_unique<CQSfmlWindow>(&Fenster(), "Tamerix3 \xE4\x80", 0, 0, 0);
    const sf::VideoMode schirm = sf::VideoMode::getDesktopMode();
    EXPECT_TRUE(fenster->VollBild);
    EXPECT_EQ(fenster->GibBreite(), static_cast<int32_t>(schirm.width));
    EXPECT_EQ(fenster->GibHoehe(), static_cast<int32_t>(schirm.height));
    EXPECT_EQ(fenster->FensterBreite, static_cast<int32_t>(schirm.width * 0.87));
}

TEST_F(SfmlWindowFenster, LeertInDerSchemaFarbe) {
    Oeffne(0);
    EXPECT_EQ(PixelNachBeginn(5, 5), sf::Color(0, 0, 0));
    // The focus flag is read again at the start of a frame, so changing it needs no new window.
    fenster->Fokus = false;
    EXPECT_EQ(PixelNachBeginn(5, 5), sf::Color(64, 64, 64));
    Oeffne(1);
    EXPECT_EQ(PixelNachBeginn(79, 59), sf::Color(252, 252, 252));
    fenster->Fokus = false;
    EXPECT_EQ(PixelNachBeginn(0, 0), sf::Color(188, 188, 188));
    // In the light scheme palette entry 0 is pure white, while the cleared area is 252; the two
    // values are independent.
    EXPECT_EQ(fenster->GibPalette()[0].Farbe, sf::Color(255, 255, 255));
}

TEST_F(SfmlWindowFenster, GezeichnetesBildWirdGelesen) {
    Oeffne();
    fenster->BeginneFrame();
    sf::RectangleShape rechteck(sf::Vector2f(20.0f, 10.0f));
    rechteck.setPosition(40.0f, 30.0f);
    rechteck.setFillColor(kRot);
    fenster->RenderFenster->draw(rechteck);
    const sf::Image bild = Bildschirmfoto(*fenster->RenderFenster);
    // The rectangle covers columns 40 to 59, so 39 and 60 are the first columns outside it on
    // either side.
    EXPECT_EQ(bild.getPixel(45, 35), kRot);
    EXPECT_EQ(bild.getPixel(39, 35), sf::Color(0, 0, 0));
    EXPECT_EQ(bild.getPixel(60, 35), sf::Color(0, 0, 0));
    fenster->BeendeFrame();
    EXPECT_EQ(fenster->FrameZahl, 1u);
}

TEST_F(SfmlWindowFenster, HintergrundAngepasstUndZentriert) {
    SchreibeBild("FilmUndBild/HgBilder/hg.png", 20, 20, kRot, kBlau);
    Oeffne();
    fenster->Hintergrund.Spec = "hg.png";
    fenster->HintergrundZeigen = true;
    // 80 x 60 window: scale 4, the 80 x 80 picture overhangs 10 pixels top and bottom.
    fenster->BeginneFrame();
    // The colour change at picture column 10 lands on window column 40 at scale 4, which is why
    // columns 38 and 42 are sampled.
    sf::Image bild = Bildschirmfoto(*fenster->RenderFenster);
    EXPECT_TRUE(fenster->Hintergrund.IstGeladen());
    EXPECT_TRUE(fenster->HintergrundZeigen);
    EXPECT_EQ(bild.getPixel(2, 2), kRot);
    EXPECT_EQ(bild.getPixel(38, 57), kRot);
    EXPECT_EQ(bild.getPixel(42, 2), kBlau);
    EXPECT_EQ(bild.getPixel(77, 57), kBlau);
    fenster->BeendeFrame();

    // Not fitted: own size at the top-left corner.
    ASSERT_TRUE(fenster->LadeBild(true, "hg.png", false));
    // Loading a picture by hand switches its display off, so the flag has to be set again before
    // the next frame.
    EXPECT_FALSE(fenster->HintergrundZeigen);
    fenster->HintergrundZeigen = true;
    fenster->BeginneFrame();
    bild = Bildschirmfoto(*fenster->RenderFenster);
    EXPECT_EQ(bild.getPixel(5, 5), kRot);
    EXPECT_EQ(bild.getPixel(15, 5), kBlau);
    EXPECT_EQ(bild.getPixel(25, 5), sf::Color(0, 0, 0));
    EXPECT_EQ(bild.getPixel(5, 25), sf::Color(0, 0, 0));
}

TEST_F(SfmlWindowFenster, GroessenBildVorGemeinemBild) {
    // The window's ratio of 80 / 60 = 1.33 belongs to the 1600 x 1200 class. That file is tried
    // before the plain name, so red must win over blue.
    SchreibeBild("FilmUndBild/HgBilder/hg_1600_1200.png", 8, 8, kRot);
    SchreibeBild("FilmUndBild/HgBilder/hg.png", 8, 8, kBlau);
    Oeffne();
    fenster->Hintergrund.Spec = "hg.png";
    fenster->HintergrundZeigen = true;
    EXPECT_EQ(PixelNachBeginn(40, 30), kRot);
}

TEST_F(SfmlWindowFenster, MaskeUndTint) {
    // Left half the mask grey, right half white.
    SchreibeBild("FilmUndBild/HgBilder/m.png", 20, 20, kMaskenGrau, sf::Color::White);
    Oeffne();
    // The tint multiplies the picture's colours, so white becomes pure green. Grey pixels equal to
    // the mask colour turn transparent; with the tint alone they would show as 0, 192, 0.
    ASSERT_TRUE(fenster->LadeBild(true, "m.png|0,255,0,255,192,192,192", true));
    fenster->HintergrundZeigen = true;
    fenster->BeginneFrame();
    const sf::Image bild = Bildschirmfoto(*fenster->RenderFenster);
    EXPECT_EQ(bild.getPixel(10, 30), sf::Color(0, 0, 0));      // masked: clear colour shows
    EXPECT_EQ(bild.getPixel(70, 30), sf::Color(0, 255, 0));    // white tinted green
}

TEST_F(SfmlWindowFenster, FehlendesBildNichtJedenFrameNeu) {
    Oeffne();
    fenster->Hintergrund.Spec = "spaeter.png";
    fenster->HintergrundZeigen = true;
    fenster->BeginneFrame();
    fenster->BeendeFrame();
    EXPECT_FALSE(fenster->Hintergrund.IstGeladen());
    EXPECT_TRUE(fenster->HintergrundZeigen);  // stays on for a later try

    // The file appears: the failed spec is not probed again ...
    SchreibeBild("FilmUndBild/HgBilder/spaeter.png", 4, 4, kRot);
    fenster->BeginneFrame();
    fenster->BeendeFrame();
    EXPECT_FALSE(fenster->Hintergrund.IstGeladen());

    // ... until the picture name changes.
    fenster->Hintergrund.Spec = "spaeter.png|X";
    EXPECT_EQ(PixelNachBeginn(40, 30), kRot);
    EXPECT_TRUE(fenster->Hintergrund.IstGeladen());
}

TEST_F(SfmlWindowFenster, AusdruecklichesLadenVersuchtEsWieder) {
    Oeffne();
    EXPECT_FALSE(fenster->LadeBild(false, "vg.png", true));
    EXPECT_FALSE(fenster->LadeBild(false, "../vg.png", true));
    SchreibeBild("FilmUndBild/VgBilder/vg.png", 4, 4, kRot);
    fenster->Vordergrund.Spec = "vg.png";
    // An explicit request reads the file even though the same name failed before. Its argument is
    // also stored as the fitting flag.
    EXPECT_TRUE(fenster->ZeigeVordergrund(false));
    EXPECT_TRUE(fenster->Vordergrund.IstGeladen());
    EXPECT_FALSE(fenster->VordergrundAngepasst);

    // An empty name removes the loaded picture, switches the foreground off and makes the call
    // return false.
    fenster->Vordergrund.Spec = "";
    fenster->VordergrundZeigen = true;
    EXPECT_FALSE(fenster->ZeigeVordergrund(true));
    EXPECT_FALSE(fenster->Vordergrund.IstGeladen());
    EXPECT_FALSE(fenster->VordergrundZeigen);
}

TEST_F(SfmlWindowFenster, LoeschenBehaeltDieSpec) {
    SchreibeBild("FilmUndBild/HgBilder/hg.png", 4, 4, kRot);
    Oeffne();
    fenster->Hintergrund.Spec = "hg.png";
    ASSERT_TRUE(fenster->LadeBild(true, fenster->Hintergrund.Spec, true));
    fenster->HintergrundZeigen = true;
    // Deleting drops the picture and its show flag, but the name stays available for a later load.
    fenster->LoescheHintergrund();
    EXPECT_FALSE(fenster->Hintergrund.IstGeladen());
    EXPECT_FALSE(fenster->HintergrundZeigen);
    EXPECT_EQ(fenster->Hintergrund.Spec.GibText(), "hg.png");
}

TEST_F(SfmlWindowFenster, OhneSchriftKeinAbsturz) {
    CQSfmlWindow& w = Oeffne();
    EXPECT_EQ(w.TextSchrift, nullptr);
    EXPECT_EQ(w.StapelSchrift, nullptr);
    w.BeginneFrame();
    sf::Text text;
    text.setString("Hallo");
    text.setFillColor(kRot);
    w.RenderFenster->draw(text);
    const sf::Image bild = Bildschirmfoto(*w.RenderFenster);
    // SFML draws no text that lacks a font, so the frame must stay black. ASSERT stops at the
    // first wrong pixel instead of reporting up to 4800 of them.
    for (unsigned x = 0; x < 80; ++x)
        for (unsigned y = 0; y < 60; ++y) ASSERT_EQ(bild.getPixel(x, y), sf::Color(0, 0, 0));
    w.BeendeFrame();
}

TEST_F(SfmlWindowFenster, NeuesFensterObjektAufDemselbenRenderFenster) {
    Oeffne();
    fenster.reset();
    // Destroying the window object leaves the render window open, so a second object can take it
    // over with another scheme.
    ASSERT_TRUE(Fenster().isOpen());
    CQSfmlWindow& w = Oeffne(1);
    EXPECT_EQ(w.GibBreite(), 80);
    EXPECT_EQ(PixelNachBeginn(1, 1), sf::Color(252, 252, 252));
}
