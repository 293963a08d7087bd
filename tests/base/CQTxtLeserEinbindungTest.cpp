#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "base/CQString.h"
#include "base/CQTxtLeser.h"
#include "base/VrsKodierung.h"
#include "tests/common/DatenOrdner.h"
#include "ui/CQInfo.h"

namespace {

struct EinbindeFall {
    const char* name;
    const char* datei;        // the included file, below Lvl/
    std::string zeile;        // each of its lines
    std::size_t zeilen;       // its line count
    bool kodiert;             // number-coded
    std::size_t einbindungen; // "#Lade" lines of the top-level file
    std::size_t ganzeDateien; // included files that fit the budget
};

void PrintTo(const EinbindeFall& f, std::ostream* os) { *os << f.name; }

// A top-level file that includes one small file many times, then a last line.
class TxtLeserEinbindeGrenze : public DatenOrdnerTest, public ::testing::WithParamInterface<EinbindeFall> {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        std::filesystem::create_directory("Lvl");
        const EinbindeFall& f = GetParam();
        std::vector<std::string> zeilen(f.zeilen, f.zeile);
        std::string text;
        if (f.kodiert) {
            text = VrsKodiere(zeilen);
        } else {
            for (const std::string& z : zeilen) text += z + "\n";
        }
        SchreibeDatei(std::string("Lvl/") + f.datei, std::vector<uint8_t>(text.begin(), text.end()));
        std::string haupt;
        for (std::size_t i = 0; i < f.einbindungen; ++i) haupt += std::string("#Lade ") + f.datei + "\n";
        haupt += "ENDE= 1\n";
        SchreibeDatei("haupt.lvx", std::vector<uint8_t>(haupt.begin(), haupt.end()));
        leser.SetzMeldungen(&info);
    }

    CQInfo info;
    CQTxtLeser leser;
};

}  // namespace

// Past the budget the reader keeps what it has, includes nothing more, goes
// on with its own lines and writes one line to the message log.
TEST_P(TxtLeserEinbindeGrenze, HaeltBeiDerGrenzeUndMeldetEinmal) {
    const EinbindeFall& f = GetParam();
    ASSERT_TRUE(leser.Lade("haupt.lvx"));
    const std::vector<CQString*>& zeilen = leser.GibZeilen();
    ASSERT_EQ(zeilen.size(), f.ganzeDateien * f.zeilen + f.einbindungen + 1);
    EXPECT_EQ(zeilen.back()->GibText(), "ENDE= 1");
    EXPECT_EQ(zeilen[f.zeilen]->GibText(), std::string("#Lade ") + f.datei);
    ASSERT_EQ(info.GibAnzahl(), 1);
    EXPECT_EQ(info.GibZeile(0)->GibText(), "haupt.lvx: zu viel eingebunden, der Rest fehlt");

    // The next load has its own budget.
    ASSERT_TRUE(leser.Lade("haupt.lvx"));
    EXPECT_EQ(leser.GibZeilen().size(), f.ganzeDateien * f.zeilen + f.einbindungen + 1);
    EXPECT_EQ(info.GibAnzahl(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, TxtLeserEinbindeGrenze,
    ::testing::Values(
        // 1024 lines of 64 bytes with their line ends: 128 copies make 8 MB.
        EinbindeFall{"Bytes", "b.lvx", "X= " + std::string(60, 'a'), 1024, false, 200,
                     CQTxtLeser::MaxEinbindeBytes / (1024 * 64)},
        // 4096 short lines: 64 copies make the line budget.
        EinbindeFall{"Zeilen", "k.lvx", "a", 4096, false, 100, CQTxtLeser::MaxEinbindeZeilen / 4096},
        EinbindeFall{"ZeilenKodiert", "k.lvl", "a", 4096, true, 100, CQTxtLeser::MaxEinbindeZeilen / 4096}),
    [](const ::testing::TestParamInfo<EinbindeFall>& info) { return std::string(info.param.name); });

// Below the budget nothing is cut and nothing reported.
TEST(TxtLeserEinbindung, UnterDerGrenzeKeineMeldung) {
    static_assert(CQTxtLeser::MaxEinbindeBytes == 8u * 1024 * 1024, "8 MB through includes");
    static_assert(CQTxtLeser::MaxEinbindeZeilen == 256u * 1024, "256 K lines through includes");
    CQInfo info;
    CQTxtLeser leser;
    leser.SetzMeldungen(&info);
    std::vector<CQString*> roh{new CQString("A= 1"), new CQString("#Lade fehlt.lvx")};
    leser.Zerlege(roh);
    for (CQString* z : roh) delete z;
    EXPECT_EQ(leser.GibZeilen().size(), 2u);
    EXPECT_EQ(info.GibAnzahl(), 0);
}
