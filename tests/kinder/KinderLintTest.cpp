// Checks over the script of every built-in children's level, whatever its
// content: the rules every built-in script follows (SkriptRegeln.h) against
// the children's level table, the points line closing the task dialog and
// the key help by the count of level starts. A level whose fill writes
// nothing yet is skipped.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/CQString.h"
#include "defs/CQDefAreaMbl.h"
#include "editions/kinder/CQKinderLevels.h"
#include "game/CQZufall.h"
#include "tests/common/DialogHinweise.h"
#include "tests/common/SkriptRegeln.h"
#include "tests/kinder/KinderSkript.h"

namespace {

// The level table: header values and completion codes in script order
// (19:v with its value); then the frame: background picture, start and
// repeat of the task dialog and of the further-hints dialog, the options
// of the commands dialog, and whether the fill draws from the random ring.
struct LevelZeile {
    const char* name;
    int32_t nummer;
    int32_t gruppe;
    int32_t spielZeit;  // frames
    const char* weiter;
    const char* fertig;  // codes separated by commas; empty: none
    const char* bild;    // null: the end level's frame of its own
    const char* aufgabe;  // start, repeat
    const char* weitere;  // start, repeat
    const char* optionen;
    bool zufall;
};

constexpr const char* kKurz = "2, 50005";
constexpr const char* kKurzWeiter = "22501, 50005";
constexpr const char* kLang = "2, 225001";
constexpr const char* kLangWeiter = "225001, 225001";

constexpr LevelZeile kTabelle[] = {
    {"K1", 1, 1, 22500, "TamerixLevel_K2", "33", "TamerixLevel_K1.png", kKurz, kKurzWeiter, "F", false},
    {"K2", 2, 1, 22500, "TamerixLevel_K3", "33", "TamerixLevel_K2.png", kKurz, kKurzWeiter, "F", false},
    {"K3", 3, 1, 22500, "TamerixLevel_K4", "33", "TamerixLevel_K3.png", kKurz, kKurzWeiter, "F", false},
    {"K4", 4, 1, 22500, "TamerixLevel_K5", "33", "TamerixLevel_K4.png", kKurz, kKurzWeiter, "F", false},
    {"K5", 5, 1, 22500, "TamerixLevel_K6", "33", "TamerixLevel_K5.png", kKurz, kKurzWeiter, "F", false},
    {"K6", 6, 1, 22500, "TamerixLevel_K7", "33", "TamerixLevel_K6.png", kKurz, kKurzWeiter, "F", false},
    {"K7", 7, 1, 22500, "TamerixLevel_K8", "33", "TamerixLevel_K7.png", kKurz, kKurzWeiter, "F", false},
    {"K8", 8, 1, 22500, "TamerixLevel_K9", "33", "TamerixLevel_K8.png", kKurz, kKurzWeiter, "F", false},
    {"K9", 9, 1, 22500, "TamerixLevel_K10", "33", "TamerixLevel_K9.png", kLang, kLangWeiter, "F", false},
    {"K10", 10, 1, 22500, "TamerixLevel_K11", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F", true},
    {"K11", 11, 2, 22500, "TamerixLevel_K12", "62", "TamerixLevel_K11.png", kKurz, kKurzWeiter, "F T", false},
    {"K12", 12, 2, 22500, "TamerixLevel_K13", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K13", 13, 2, 22500, "TamerixLevel_K14", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K14", 14, 2, 22500, "TamerixLevel_K15", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K15", 15, 2, 22500, "TamerixLevel_K16", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K16", 16, 2, 22500, "TamerixLevel_K17", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K17", 17, 2, 22500, "TamerixLevel_K18", "62", "TamerixLevel_Kxx.png", kLang, kLangWeiter, "F T", true},
    {"K18", 18, 2, 22500, "TamerixLevel_K19", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K19", 19, 2, 22500, "TamerixLevel_K20", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K20", 20, 2, 22500, "TamerixLevel_K21", "62", "TamerixLevel_K10.png", kLang, kLangWeiter, "F T", true},
    {"K21", 21, 3, 22500, "TamerixLevel_K22", "33,45", "TamerixLevel_K21.png", kKurz, kKurzWeiter, "F T", false},
    {"K22", 22, 3, 22500, "TamerixLevel_K23", "33,45", "TamerixLevel_K22.png", kKurz, kKurzWeiter, "F T", false},
    {"K23", 23, 3, 22500, "TamerixLevel_K24", "33,45", "TamerixLevel_K23.png", kKurz, kKurzWeiter, "F T", false},
    {"K24", 24, 3, 22500, "TamerixLevel_K25", "33,45,35,36", "TamerixLevel_K24.png", kKurz, kKurzWeiter, "F T",
     false},
    {"K25", 25, 3, 22500, "TamerixLevel_K26", "33,45,35,36", "TamerixLevel_K25.png", kKurz, kKurzWeiter, "F T",
     false},
    {"K26", 26, 3, 22500, "TamerixLevel_K27", "33,45,35,36,37", "TamerixLevel_K26.png", kKurz, kKurzWeiter,
     "F T", false},
    {"K27", 27, 3, 22500, "TamerixLevel_K28", "33,45,35,36,37", "TamerixLevel_K27.png", kKurz, kKurzWeiter,
     "F T", false},
    {"K28", 28, 3, 22500, "TamerixLevel_K29", "33,45,35,36,37,19:-1", "TamerixLevel_K28.png", kKurz,
     kKurzWeiter, "F T", false},
    {"K29", 29, 3, 22500, "TamerixLevel_K30", "33,45,35,36,37,19:-2", "TamerixLevel_K29.png", kKurz,
     kKurzWeiter, "F T", false},
    {"K30", 30, 3, 22500, "TamerixLevel_K1001", "62,45,35,36,37,19:-1", "TamerixLevel_K29.png", kKurz,
     kKurzWeiter, "F T Z", true},
    {"K1001", 1001, 2, 7500, "KEINER", "", nullptr, nullptr, nullptr, nullptr, false},
};

SkriptZeilen KopfZeilen(const LevelZeile& z) {
    return ::KopfZeilen(z.nummer, z.gruppe, z.spielZeit, z.weiter, z.fertig);
}

// The key-help rows of a level: hint number and text key.
struct TastenZeile {
    int32_t hinweis;
    const char* schluessel;
};

std::vector<TastenZeile> TastenForm(int32_t nummer) {
    std::vector<TastenZeile> form;
    if (nummer == 1001) return form;
    const char* const grund[] = {"01017", "01018", "01019", "01020", "01021"};
    const char* const rest[] = {"01022", "01023", "01024", "01025", "01026", "01027", "01028"};
    if (nummer <= 10) {
        form.push_back({11, "01033"});
        int32_t hw = 12;
        for (const char* s : grund) form.push_back({hw++, s});
        for (const char* s : rest) form.push_back({hw++, s});
        return form;
    }
    form.push_back({10, "01033"});
    int32_t hw = 11;
    for (const char* s : grund) form.push_back({hw++, s});
    form.push_back({hw++, "01032"});
    for (const char* s : rest) form.push_back({hw++, s});
    if (nummer == 30)
        for (const char* s : {"01029", "01030", "01031"}) form.push_back({hw++, s});
    return form;
}

// Below this count of level starts the key help is shown.
int32_t HilfeSchwelle(int32_t gruppe) { return gruppe == 1 ? 4 : gruppe == 2 ? 3 : 2; }

class KinderLint : public KinderSkriptTest, public ::testing::WithParamInterface<LevelZeile> {
protected:
    void TearDown() override {
        katalog.LeereKatalog();
        KinderSkriptTest::TearDown();
    }

    void PruefeSkript(const LevelZeile& level, const SkriptZeilen& z) {
        CQLevelSpiel definitionen(welt.get());
        definitionen.AddDefinitionen();
        // K27 and K28 keep explosion lines for the asteroid circles whose
        // first field names no object.
        static const std::set<std::string> ohneEigner = {"AUFGABE.EXPLOSION= __A.1_%_, __A.1__",
                                                         "AUFGABE.EXPLOSION= __A.2_%_, __A.2__"};
        PruefeSkriptRegeln(z, ZeilenVon(definitionen), KopfZeilen(level), katalog, ohneEigner);
        for (const Dialog& d : Dialoge(z))
            if (Beginnt(d.kopf, "DIALOG(Aufgabe::")) {
                ASSERT_FALSE(d.zeilen.empty());
                EXPECT_EQ(d.zeilen.back(), std::string("HINWEIS(hw") + (level.nummer == 30 ? "27" : "24") +
                                               " | PUNKTE: Aus ZEIT, WEG und TANK(KraftWerk+TreibWerk)!)");
            }
    }

    // The frame that K1 to K30 share around their own lines: the name
    // dialog of the first level, the task and further-hints dialogs, the
    // standard dialogs, the background picture and the craft equipment.
    void PruefeRahmen(const LevelZeile& level, const SkriptZeilen& z) {
        if (!level.bild) return;
        const std::string k = "K" + std::to_string(level.nummer);
        CQLevelSpiel definitionen(welt.get());
        definitionen.AddDefinitionen();
        size_t i = ZeilenVon(definitionen).size() + KopfZeilen(level).size();
        if (level.nummer == 1) {
            // Its first line holds the frame of the once-per-run question.
            CQLevelSpiel start(welt.get());
            start.AddStartDialog(welt.get());
            const SkriptZeilen s = ZeilenVon(start);
            ASSERT_GT(z.size(), i + s.size());
            EXPECT_TRUE(Beginnt(z[i], "DIALOG(Name::Tamerix::Level::1, ")) << z[i];
            EXPECT_TRUE(GleicheZeilen(Stueck(z, i + 1, s.size() - 1), Stueck(s, 1, s.size() - 1)));
            i += s.size();
        }
        ASSERT_LT(i + 1, z.size());
        EXPECT_EQ(z[i], "DIALOG(Aufgabe::Tamerix::Level::" + k + ", " + level.aufgabe + ")");
        EXPECT_EQ(z[i + 1], "PAUSE");
        const size_t aufgabeZu = Finde(z, "DIALOG()", i);
        ASSERT_LT(aufgabeZu + 2, z.size());
        EXPECT_EQ(z[aufgabeZu + 1], "DIALOG(Weitere Hinweise::Tamerix::Level::" + k + ", " + level.weitere + ")");
        EXPECT_EQ(z[aufgabeZu + 2], "PAUSE");
        const size_t weitereZu = Finde(z, "DIALOG()", aufgabeZu + 1);
        ASSERT_LT(weitereZu, z.size());
        CQLevelSpiel standard(welt.get());
        standard.AddLevelDialog(welt.get(), CQString(level.optionen));
        standard.AddDialog1000001(welt.get());
        standard.AddDialog1000002(welt.get());
        standard.AddZeile("[]");
        standard.AddZeile("[SPIELFELD]");
        const SkriptZeilen s = ZeilenVon(standard);
        EXPECT_TRUE(GleicheZeilen(Stueck(z, weitereZu + 1, s.size()), s));

        EXPECT_EQ(std::count(z.begin(), z.end(), std::string("HINTERGRUND= ") + level.bild + "|X,X,X,X,192,192,192"),
                  1);
        EXPECT_EQ(std::count(z.begin(), z.end(), "[]   //> Ende der SpielFeld-Definition:"), 1);

        const SkriptZeilen ruestung = {
            "RUSTUNG.KWTANKPROZENT= AreaMobil, 50",
            "RUSTUNG.TWTANKPROZENT= AreaMobil, 50",
            "NAVIGATION.+= AreaMobil, 24000",
            level.nummer <= 20   ? "NAVIGATION.*= AreaMobil, 5"
            : level.nummer <= 27 ? "NAVIGATION.^= AreaMobil, 10"
                                 : "NAVIGATION.^= AreaMobil, 30",
        };
        const SkriptZeilen objekte = Objekte(z);
        // Some levels of the third group mark further objects as well.
        if (level.nummer >= 24 && level.nummer <= 29) {
            size_t gefunden = 0;
            for (const std::string& zeile : objekte)
                if (gefunden < ruestung.size() && zeile == ruestung[gefunden]) ++gefunden;
            EXPECT_EQ(gefunden, ruestung.size());
        } else {
            ASSERT_GE(objekte.size(), ruestung.size());
            EXPECT_TRUE(GleicheZeilen(Stueck(objekte, objekte.size() - ruestung.size(), ruestung.size()), ruestung));
        }
    }

    static SkriptZeilen Stueck(const SkriptZeilen& z, size_t ab, size_t n) {
        if (ab >= z.size()) return {};
        const size_t bis = ab + n < z.size() ? ab + n : z.size();
        return SkriptZeilen(z.begin() + static_cast<long>(ab), z.begin() + static_cast<long>(bis));
    }

    // The index of the first such line from ab on; the size when none.
    static size_t Finde(const SkriptZeilen& z, const std::string& zeile, size_t ab) {
        for (size_t i = ab; i < z.size(); ++i)
            if (z[i] == zeile) return i;
        return z.size();
    }

    // The task dialog's lines; empty without one.
    static SkriptZeilen AufgabenDialog(const SkriptZeilen& z) {
        for (const Dialog& d : Dialoge(z))
            if (Beginnt(d.kopf, "DIALOG(Aufgabe::")) return d.zeilen;
        return {};
    }

    CQDefAreaMbl katalog;
};

TEST_P(KinderLint, SkriptNachDenRegeln) {
    const LevelZeile& level = GetParam();
    ASSERT_NE(FindeKinderLevel(level.nummer), nullptr);
    katalog.BaueKatalog();
    Baue();
    const int32_t schwelle = HilfeSchwelle(level.gruppe);
    const SkriptZeilen mitHilfe = Skript(level.nummer, schwelle - 1);
    if (mitHilfe.empty()) GTEST_SKIP() << "the level writes no script yet";
    const SkriptZeilen ohneHilfe = Skript(level.nummer, schwelle);
    PruefeSkript(level, mitHilfe);
    PruefeSkript(level, ohneHilfe);
    PruefeRahmen(level, mitHilfe);
    PruefeRahmen(level, ohneHilfe);

    // The key help is the run that the later build lacks, just before the
    // points line.
    const SkriptZeilen mit = AufgabenDialog(mitHilfe);
    const SkriptZeilen ohne = AufgabenDialog(ohneHilfe);
    const std::vector<TastenZeile> form = TastenForm(level.nummer);
    ASSERT_EQ(mit.size(), ohne.size() + form.size());
    if (form.empty()) return;
    const size_t anfang = ohne.size() - 1;
    EXPECT_TRUE(GleicheZeilen(SkriptZeilen(mit.begin(), mit.begin() + static_cast<long>(anfang)),
                              SkriptZeilen(ohne.begin(), ohne.begin() + static_cast<long>(anfang))));
    SkriptZeilen hilfe;
    for (const TastenZeile& t : form) {
        const CQString text = welt->HolText(CQString(t.schluessel), CQString());
        hilfe.push_back("HINWEIS(hw" + std::to_string(t.hinweis) + " | " + std::string(text.CStr(), text.GetLength()) +
                        ")");
    }
    EXPECT_TRUE(GleicheZeilen(SkriptZeilen(mit.begin() + static_cast<long>(anfang), mit.end() - 1), hilfe));
}

// Every key line of the commands dialog and of the task dialog's key help,
// and every other hint, shows its own text: the brake, tractor and path
// keys each once.
TEST_P(KinderLint, JederHinweisMitEigenemText) {
    const LevelZeile& level = GetParam();
    Baue();
    const SkriptZeilen z = Skript(level.nummer, 0);
    if (z.empty()) GTEST_SKIP() << "the level writes no script yet";
    EXPECT_TRUE(JederHinweisMitEigenemText(z, welt.get()));
}

// A level without random parts leaves the world's random ring where it was.
TEST_P(KinderLint, RingBleibtOhneZufall) {
    const LevelZeile& level = GetParam();
    if (level.zufall) GTEST_SKIP() << "the level draws from the ring";
    Baue();
    CQZufall* ring = welt->HolZufall();
    ASSERT_NE(ring, nullptr);
    ring->Saeen(4711);
    if (Skript(level.nummer, 0).empty()) GTEST_SKIP() << "the level writes no script yet";
    std::vector<double> nachher;
    for (int i = 0; i < 5; ++i) nachher.push_back(ring->Naechster());
    ring->Saeen(4711);
    std::vector<double> frisch;
    for (int i = 0; i < 5; ++i) frisch.push_back(ring->Naechster());
    EXPECT_EQ(nachher, frisch);
}

INSTANTIATE_TEST_SUITE_P(AlleLevels, KinderLint, ::testing::ValuesIn(kTabelle),
                         [](const ::testing::TestParamInfo<LevelZeile>& info) {
                             return std::string(info.param.name);
                         });

TEST(KinderLevelTabelle, HatEinundDreissigLevels) {
    EXPECT_EQ(KinderLevelZahl(), static_cast<int32_t>(std::size(kTabelle)));
}

}  // namespace
