// Checks over the script of every built-in level of the level game: the
// rules every built-in script follows (SkriptRegeln.h) against the level
// game's table, and the frame its levels share: the task and further-hints
// dialogs with their hint numbers counted on, the commands dialog with the
// level's options, the repeat questions.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "base/CQString.h"
#include "defs/CQDefAreaMbl.h"
#include "editions/bahn/CQBahnLevels.h"
#include "tests/bahn/BahnSkript.h"
#include "tests/common/DialogHinweise.h"
#include "tests/common/SkriptRegeln.h"

namespace {

struct BahnZeile {
    const char* name;
    int32_t nummer;
    int32_t gruppe;
    int32_t spielZeit;  // frames
    const char* weiter;
    const char* fertig;    // codes in script order
    const char* optionen;  // of the commands dialog; null: the end screen's frame
    // The task dialog's header after the level number; null: ", 2, 50005)".
    const char* aufgabeKopf = nullptr;
    // The task dialog's hint ids in order; null: counted on from 00.
    const char* aufgabeIds = nullptr;
    // The first hint id of the further hints; -1: counted on.
    int32_t weitereAb = -1;
    // A damage report between the commands dialog and the repeat questions.
    bool schadensBericht = false;
};

constexpr BahnZeile kTabelle[] = {
    {"L1", 1, 1, 22500, "TamerixLevel_2", "33,45", "F"},
    {"L2", 2, 1, 22500, "TamerixLevel_3", "33,45", "F"},
    {"L3", 3, 1, 22500, "TamerixLevel_4", "33,45", "F"},
    {"L4", 4, 1, 22500, "TamerixLevel_5", "33,45", "F"},
    {"L5", 5, 1, 22500, "TamerixLevel_6", "33,45", "F"},
    {"L6", 6, 1, 22500, "TamerixLevel_7", "33,45", "F"},
    {"L7", 7, 1, 22500, "TamerixLevel_8", "33,35,36,37,45", "F", ", 2,  22501)"},
    {"L8", 8, 1, 22500, "TamerixLevel_9", "33,35,45", "F"},
    {"L9", 9, 1, 22500, "TamerixLevel_10", "38,37,45,57", "Z", nullptr, nullptr, 19},
    {"L10", 10, 1, 22500, "TamerixLevel_1001", "38,36,33", "Z", nullptr,
     "00 01 02 03 04 04a 05 07 08 09 10 11 12", 19, true},
    {"L1001", 1001, 2, 7500, "KEINER", "", nullptr},
};

class BahnLint : public BahnSkriptTest, public ::testing::WithParamInterface<BahnZeile> {
protected:
    void TearDown() override {
        katalog.LeereKatalog();
        BahnSkriptTest::TearDown();
    }

    // The dialogs from the task dialog on: their headers and the ids of
    // their hints, counted on from 00 through the task and further-hints
    // dialogs.
    void PruefeRahmen(const BahnZeile& level, const SkriptZeilen& z) {
        if (!level.optionen) return;
        const std::vector<Dialog> dialoge = Dialoge(z);
        size_t i = 0;
        if (level.nummer == 1) {
            ASSERT_FALSE(dialoge.empty());
            EXPECT_EQ(dialoge[0].kopf.rfind("DIALOG(Name::Tamerix::Level::1, ", 0), 0u) << dialoge[0].kopf;
            i = 1;
        }
        ASSERT_GE(dialoge.size(), i + 5);
        const std::string n = std::to_string(level.nummer);
        EXPECT_EQ(dialoge[i].kopf,
                  "DIALOG(Aufgabe::Tamerix::Level::" + n + (level.aufgabeKopf ? level.aufgabeKopf : ", 2, 50005)"));
        EXPECT_EQ(dialoge[i + 1].kopf, "DIALOG(Weitere Hinweise::Tamerix::Level::" + n + ", 22501, 50005)");
        std::istringstream ids(level.aufgabeIds ? level.aufgabeIds : "");
        int32_t id = 0;
        for (size_t d = i; d < i + 2; ++d) {
            ASSERT_FALSE(dialoge[d].zeilen.empty());
            EXPECT_EQ(dialoge[d].zeilen[0], "PAUSE");
            if (d == i + 1 && level.weitereAb >= 0) id = level.weitereAb;
            for (size_t k = 1; k < dialoge[d].zeilen.size(); ++k) {
                std::string nummer = (id < 10 ? "0" : "") + std::to_string(id);
                ++id;
                if (d == i && level.aufgabeIds) ids >> nummer;
                // An id of three characters fills the blank before the bar.
                const std::string anfang = "HINWEIS(hw" + nummer + (nummer.size() > 2 ? "| " : " | ");
                EXPECT_EQ(dialoge[d].zeilen[k].rfind(anfang, 0), 0u) << dialoge[d].zeilen[k];
            }
        }
        std::string uebrig;
        EXPECT_FALSE(ids >> uebrig) << "task dialog shorter than its ids: " << uebrig;
        CQLevelSpiel standard(welt.get());
        standard.AddLevelDialog(welt.get(), CQString(level.optionen));
        standard.AddDialog1000001(welt.get());
        standard.AddDialog1000002(welt.get());
        const std::vector<Dialog> soll = Dialoge(ZeilenVon(standard));
        std::vector<Dialog> ist(dialoge.begin() + static_cast<std::ptrdiff_t>(i + 2), dialoge.end());
        if (level.schadensBericht) {
            ASSERT_GE(ist.size(), 2u);
            EXPECT_EQ(ist[1].kopf, "DIALOG(Aufgabe::Tamerix::Level::" + n + ", 900, 50005)");
            ist.erase(ist.begin() + 1);
        }
        ASSERT_EQ(ist.size(), soll.size());
        for (size_t d = 0; d < soll.size(); ++d) {
            EXPECT_EQ(ist[d].kopf, soll[d].kopf);
            EXPECT_EQ(ist[d].zeilen, soll[d].zeilen);
        }
    }

    CQDefAreaMbl katalog;
};

TEST_P(BahnLint, SkriptNachDenRegeln) {
    const BahnZeile& level = GetParam();
    ASSERT_NE(FindeBahnLevel(level.nummer), nullptr);
    katalog.BaueKatalog();
    Baue();
    const SkriptZeilen z = Skript(level.nummer);
    ASSERT_FALSE(z.empty());
    CQLevelSpiel definitionen(welt.get());
    definitionen.AddDefinitionen();
    PruefeSkriptRegeln(z, ZeilenVon(definitionen),
                       KopfZeilen(level.nummer, level.gruppe, level.spielZeit, level.weiter, level.fertig), katalog);
    PruefeRahmen(level, z);
}

// Every hint of every dialog shows its own text: in the commands dialog the
// brake and the path key each once.
TEST_P(BahnLint, JederHinweisMitEigenemText) {
    Baue();
    EXPECT_TRUE(JederHinweisMitEigenemText(Skript(GetParam().nummer), welt.get()));
}

INSTANTIATE_TEST_SUITE_P(AlleLevels, BahnLint, ::testing::ValuesIn(kTabelle),
                         [](const ::testing::TestParamInfo<BahnZeile>& info) { return std::string(info.param.name); });

TEST(BahnLevelTabelle, ElfLevels) { EXPECT_EQ(BahnLevelZahl(), static_cast<int32_t>(std::size(kTabelle))); }

}  // namespace
