/*
 * Checks the DXF writer line by line against the text it leaves in the Save folder. The format is
 * a sequence of line pairs, a group code and then its value. Offnen settles the path and writes
 * the header, each drawing call appends one entity, and Schliessen adds the footer and tells
 * whether the file is complete. Without an open file the drawing calls do nothing. The path Offnen
 * returns does not show whether the open worked; IstOffen does.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/CQDxf.h"
#include "tests/common/DatenOrdner.h"

using Zeilen = std::vector<std::string>;

namespace {

const Zeilen kKopf = {"  0", "SECTION", "  2", "ENTITIES"};
const Zeilen kFuss = {"  0", "ENDSEC", "  0", "EOF"};

// An empty mitte gives the eight lines of a file without entities.
Zeilen Mit(const Zeilen& mitte) {
    Zeilen z = kKopf;
    z.insert(z.end(), mitte.begin(), mitte.end());
    z.insert(z.end(), kFuss.begin(), kFuss.end());
    return z;
}

}  // namespace

class Dxf : public DatenOrdnerTest {
protected:
    void SetUp() override {
        // The base goes first because Save is created relative to the working folder, and later
        // counts of "." expect Save as its only entry.
        DatenOrdnerTest::SetUp();
        std::filesystem::create_directory("Save");
    }

    // The lines of the file; every line must end in a line feed.
    static Zeilen DateiZeilen(const std::string& pfad) {
        const auto bytes = LeseDatei(pfad);
        std::string text(bytes.begin(), bytes.end());
        Zeilen z;
        std::size_t anfang = 0;
        // anfang moves behind each line feed, so after a complete file it equals the text size. A
        // last line without a line feed stays out of z and trips the check below. A carriage
        // return would stay in its line and break the comparisons.
        for (std::size_t lf = text.find('\n'); lf != std::string::npos; lf = text.find('\n', anfang)) {
            z.push_back(text.substr(anfang, lf - anfang));
            anfang = lf + 1;
        }
        EXPECT_EQ(anfang, text.size()) << "letzte Zeile ohne Zeilenende";
        return z;
    }

    // Writes one file with the header, what schreibe adds, and the footer.
    template <class F>
    static Zeilen Schreibe(F schreibe) {
        CQDxf dxf;
        EXPECT_EQ(dxf.Offnen("t").GibText(), "./Save/t.dxf");
        schreibe(dxf);
        // This call writes the footer, so the file is read only afterwards. The name t is reused
        // each time, which works because Offnen empties an existing file.
        dxf.Schliessen();
        return DateiZeilen("Save/t.dxf");
    }

    // Counts files and folders directly in ordner, not deeper ones. A missing folder makes the
    // iterator throw, so 0 means a folder that exists and is empty.
    static size_t AnzahlImOrdner(const std::string& ordner) {
        size_t n = 0;
        for (const auto& e : std::filesystem::directory_iterator(ordner)) {
            (void)e;
            ++n;
        }
        return n;
    }
};

TEST_F(Dxf, OffnenUndSchliessenSchreibenKopfUndFuss) {
    CQDxf dxf;
    EXPECT_FALSE(dxf.IstOffen());
    EXPECT_EQ(dxf.Offnen("feld").GibText(), "./Save/feld.dxf");
    EXPECT_TRUE(dxf.IstOffen());
    dxf.Schliessen();
    EXPECT_FALSE(dxf.IstOffen());
    EXPECT_EQ(DateiZeilen("Save/feld.dxf"), Mit({}));

    CQDxf ohneName;
    EXPECT_EQ(ohneName.Offnen("").GibText(), "./Save/Tamerix.dxf");
    ohneName.Schliessen();
    EXPECT_EQ(DateiZeilen("Save/Tamerix.dxf"), Mit({}));
}

TEST_F(Dxf, LinieMitLeerenAngaben) {
    // Empty strings and thickness 0 select defaults: the layer becomes TAMERIX, and groups 6, 62
    // and 39 are left out. Coordinates get three decimals, so 3.14159 is written as 3.142.
    const CQPunkt a(1.0, 2.0, 0.0), b(3.14159, -4.0, 0.0);
    EXPECT_EQ(Schreibe([&](CQDxf& d) { d.Linie("", "", "", 0.0, a, b); }),
              Mit({"  0", "LINE", "  8", "TAMERIX", " 10", "1.000", " 20", "2.000", " 30", "0.000", " 11", "3.142",
                   " 21", "-4.000", " 31", "0.000"}));
}

TEST_F(Dxf, LinieMitTypFarbeUndDicke) {
    const CQPkt a(0.0, 0.0);
    // -0.0004 rounds to zero but keeps its sign, hence "-0.000" in the file.
    const CQPunkt b(-0.0004, 10.0, 2.5);
    const Zeilen punkte = {" 10", "0.000", " 20", "0.000",  " 30", "0.000",
                           " 11", "-0.000", " 21", "10.000", " 31", "2.500"};
    Zeilen erwartet = {"  0", "LINE", "  8", "Schicht", " 62", "    5"};
    erwartet.insert(erwartet.end(), punkte.begin(), punkte.end());
    // With all options given, the order is layer, type, colour, thickness. A thickness of 0 is
    // dropped, but a negative one is written.
    const Zeilen zweite = {"  0", "LINE", "  8", "TAMERIX", "  6", "    DASHED", " 62", "    5", " 39", "-2.000"};
    erwartet.insert(erwartet.end(), zweite.begin(), zweite.end());
    erwartet.insert(erwartet.end(), punkte.begin(), punkte.end());
    EXPECT_EQ(Schreibe([&](CQDxf& d) {
                  d.Linie("Schicht", "", "5", 0.0, a, b);
                  d.Linie("", "DASHED", "5", -2.0, a, b);
              }),
              Mit(erwartet));
}

TEST_F(Dxf, KreisNimmtRadiusOderDenDesMittelpunkts) {
    CQPunkt m(10.0, -20.5, 0.0);
    // Serves when the radius argument is 0 or negative: the first and third circle get 7.500 from
    // the centre, the second its own 2.000.
    m.SetzeRadius(7.5);
    EXPECT_EQ(Schreibe([&](CQDxf& d) {
                  d.Kreis("Planeten", "", "", 0.0, m, 0.0);
                  d.Kreis("", "", "3", 1.0, m, 2.0);
                  d.Kreis("", "", "", 0.0, m, -1.0);
              }),
              Mit({"  0", "CIRCLE", "  8", "Planeten",
                   " 10", "10.000", " 20", "-20.500", " 30", "0.000", " 40", "7.500",
                   "  0", "CIRCLE", "  8", "TAMERIX", " 62", "    3", " 39", "1.000",
                   " 10", "10.000", " 20", "-20.500", " 30", "0.000", " 40", "2.000",
                   "  0", "CIRCLE", "  8", "TAMERIX",
                   " 10", "10.000", " 20", "-20.500", " 30", "0.000", " 40", "7.500"}));
}

TEST_F(Dxf, Flache3DMitUndOhneKantenFlags) {
    // p3 is passed twice below, so a triangle is stored as a face with four corners whose last two
    // coincide.
    const CQPunkt p1(0.0, 0.0, 1.0), p2(1.0, 0.0, 2.0), p3(0.0, 1.0, 3.0);
    const Zeilen flaeche = {"  0",  "3DFACE", "  8",  "Feld",  " 62",  "    7",
                            "  10", "0.000",  "  20", "0.000", "  30", "1.000",
                            "  11", "1.000",  "  21", "0.000", "  31", "2.000",
                            "  12", "0.000",  "  22", "1.000", "  32", "3.000",
                            "  13", "0.000",  "  23", "1.000", "  33", "3.000"};
    struct Fall {
        int32_t kanten;
        Zeilen nachher;
    };
    // An unknown code writes no group 70 at all, and -1101 shows that the sign matters. 1101
    // becomes 13 and 8 becomes 2, so the argument is a code and not the value written.
    const Fall faelle[] = {{0, {}}, {5, {}}, {-1101, {}}, {1101, {" 70", "    13"}}, {8, {" 70", "    2"}}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kanten);
        Zeilen erwartet = flaeche;
        erwartet.insert(erwartet.end(), f.nachher.begin(), f.nachher.end());
        EXPECT_EQ(Schreibe([&](CQDxf& d) { d.Flache3D("Feld", "7", p1, p2, p3, p3, f.kanten); }), Mit(erwartet));
    }
    // Without colour: no group 62, and never a line type or thickness.
    const Zeilen ohneFarbe = Schreibe([&](CQDxf& d) { d.Flache3D("", "", p1, p2, p3, p3, 0); });
    ASSERT_GE(ohneFarbe.size(), 9u);
    // Index 4 is the first line after the header. The coordinates must follow the layer directly.
    EXPECT_EQ(Zeilen(ohneFarbe.begin() + 4, ohneFarbe.begin() + 9), (Zeilen{"  0", "3DFACE", "  8", "TAMERIX", "  10"}));
}

TEST_F(Dxf, SchreibeFlagsKenntVierzehnCodes) {
    // In this order the codes map to 2 through 15. From 1000 on, the decimal digits read as bits
    // give the value: 1101 is 8 + 4 + 1 = 13. The six smaller codes do the same in octal, where 72
    // is 110 and gives 6.
    const int32_t bekannt[] = {8, 9, 64, 65, 72, 73, 1000, 1001, 1010, 1011, 1100, 1101, 1110, 1111};
    const int32_t unbekannt[] = {0, 1, 2, 7, 10, 100, 1002, 1112, -8};
    const Zeilen z = Schreibe([&](CQDxf& d) {
        for (int32_t c : bekannt) d.SchreibeFlags(c);
        for (int32_t c : unbekannt) d.SchreibeFlags(c);
    });
    EXPECT_EQ(z, Mit({" 70", "    2",  " 70", "    3",  " 70", "    4",  " 70", "    5",  " 70", "    6",
                      " 70", "    7",  " 70", "    8",  " 70", "    9",  " 70", "    10", " 70", "    11",
                      " 70", "    12", " 70", "    13", " 70", "    14", " 70", "    15"}));
}

TEST_F(Dxf, OhneOffeneDateiWirdNichtsGeschrieben) {
    const CQPunkt p(1.0, 1.0);
    {
        CQDxf dxf;
        dxf.Linie("", "", "", 0.0, p, p);
        dxf.Kreis("", "", "", 0.0, p, 1.0);
        dxf.Flache3D("", "", p, p, p, p, 1111);
        // 1111 is a known code, so it would write a group if a file were open.
        dxf.SchreibeFlags(1111);
        dxf.Schliessen();
    }
    EXPECT_EQ(AnzahlImOrdner("."), 1u);
    EXPECT_EQ(AnzahlImOrdner("Save"), 0u);

    // No save folder: the open fails, the path is still given back.
    std::filesystem::remove("Save");
    // Offnen does not create the folder, as the count of 0 at the end shows.
    CQDxf dxf;
    EXPECT_EQ(dxf.Offnen("feld").GibText(), "./Save/feld.dxf");
    EXPECT_FALSE(dxf.IstOffen());
    dxf.Linie("", "", "", 0.0, p, p);
    dxf.Schliessen();
    EXPECT_EQ(AnzahlImOrdner("."), 0u);
}

TEST_F(Dxf, NamenMitPfadSchreibenTamerixDxf) {
    std::filesystem::create_directory("Save/unter");
    // A separator, a colon, a tab or two dots in a row replaces the whole name by Tamerix; no part
    // of it is kept. This holds for x..y too, although it names no parent folder.
    for (const char* name : {"../raus", "..", "unter/x", "/tmp/tamerix-dxf-test", "a\\b", "x..y", "C:x", "a\tb"}) {
        SCOPED_TRACE(name);
        // Removed in each round, so the file checked below was written by this name.
        std::filesystem::remove("Save/Tamerix.dxf");
        CQDxf dxf;
        EXPECT_EQ(dxf.Offnen(name).GibText(), "./Save/Tamerix.dxf");
        EXPECT_TRUE(dxf.IstOffen());
        EXPECT_TRUE(dxf.Schliessen());
        EXPECT_EQ(DateiZeilen("Save/Tamerix.dxf"), Mit({}));
    }
    EXPECT_EQ(AnzahlImOrdner("."), 1u);
    // The two entries are unter and Tamerix.dxf.
    EXPECT_EQ(AnzahlImOrdner("Save"), 2u);
    EXPECT_EQ(AnzahlImOrdner("Save/unter"), 0u);
    EXPECT_FALSE(std::filesystem::exists("/tmp/tamerix-dxf-test.dxf"));
}

TEST_F(Dxf, SchliessenMeldetObDieDateiGanzGeschriebenIst) {
    CQDxf ohneDatei;
    // False also means that there was nothing to close, not only that writing failed.
    EXPECT_FALSE(ohneDatei.Schliessen());
    // A folder in the file's place: nothing opens, nothing is removed.
    std::filesystem::create_directory("Save/feld.dxf");
    CQDxf ordner;
    ordner.Offnen("feld");
    EXPECT_FALSE(ordner.IstOffen());
    EXPECT_FALSE(ordner.Schliessen());
    EXPECT_TRUE(std::filesystem::is_directory("Save/feld.dxf"));
}

TEST_F(Dxf, ZweitesOffnenWirdIgnoriertNeuesOffnenKuerzt) {
    const CQPunkt p(1.0, 1.0);
    CQDxf dxf;
    dxf.Offnen("eins");
    // The open file stays the target and its path comes back, so the caller can tell that zwei was
    // not taken.
    EXPECT_EQ(dxf.Offnen("zwei").GibText(), "./Save/eins.dxf");
    dxf.Schliessen();
    EXPECT_FALSE(std::filesystem::exists("Save/zwei.dxf"));

    // Longer than the 44 bytes of a file without entities, so leftovers would show if the old
    // content were merely overwritten.
    SchreibeDatei("Save/eins.dxf", std::vector<uint8_t>(500, 'x'));
    dxf.Offnen("eins");
    dxf.Schliessen();
    EXPECT_EQ(DateiZeilen("Save/eins.dxf"), Mit({}));
}

TEST_F(Dxf, OffenZerstoertEndetOhneFuss) {
    {
        CQDxf dxf;
        dxf.Offnen("halb");
        // Without Schliessen the destructor still has to bring these lines to disk, but ENDSEC and
        // EOF stay out, which marks the file as unfinished.
        dxf.Kreis("", "", "", 0.0, CQPunkt(0.0, 0.0), 1.0);
    }
    EXPECT_EQ(DateiZeilen("Save/halb.dxf"),
              (Zeilen{"  0", "SECTION", "  2", "ENTITIES", "  0", "CIRCLE", "  8", "TAMERIX", " 10", "0.000", " 20",
                      "0.000", " 30", "0.000", " 40", "1.000"}));
}
