// The options file: its bytes, what a new world reads from it, and that a
// failed or cut file never costs the player the last good one.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/CQSprache.h"
#include "game/CQSpieler.h"
#include "tests/common/DateiGrenze.h"
#include "tests/common/FeldWeltTest.h"

namespace {

const char* const kOptionen = "Save/Tamerix.opttx3q";

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// Version, "Anna", "Sie", group 2, level 12.
std::vector<uint8_t> AnnasOptionen() {
    return Bytes(std::string("\x08\0\0\0" "3.0.1-17" "\x04\0\0\0" "Anna" "\x03\0\0\0" "Sie"
                             "\x02\0\0\0" "\x0C\0\0\0", 35));
}

class Optionen : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        std::filesystem::create_directory("Save");
    }
    // A windowless world reads no options by itself; this one does, with
    // the built-in language table. It writes the options file again when it
    // goes, so tests compare the file before that.
    void BaueWelt() {
        BaueFensterloseWelt();
        welt->pSprache = new CQSprache;
        welt->pSprache->Lade();
        welt->LadeOptionen();
    }
};

TEST_F(Optionen, NeueWeltSchreibtGenauDieGrundwerte) {
    BaueWelt();
    EXPECT_EQ(welt->sSpielerName.GibText(), "DerNeue");
    EXPECT_EQ(welt->sAnrede.GibText(), "Du");
    ASSERT_TRUE(welt->SichereOptionen());
    const std::string erwartet("\x08\0\0\0" "3.0.1-17" "\x07\0\0\0" "DerNeue" "\x02\0\0\0" "Du"
                               "\0\0\0\0\0\0\0\0", 37);
    EXPECT_EQ(LeseDatei(kOptionen), Bytes(erwartet));
    EXPECT_FALSE(std::filesystem::exists(std::string(kOptionen) + ".tmp"));
}

TEST_F(Optionen, ErreichteStufeUeberlebtDenNeustart) {
    BaueWelt();
    welt->SetzLevelGruppe(2);
    welt->SetzLevelNummer(12);
    ASSERT_EQ(welt->pSpieler, nullptr);
    welt->sSpielerName = "Anna";
    welt->sAnrede = "Sie";
    ASSERT_TRUE(welt->SichereOptionen());
    EXPECT_EQ(LeseDatei(kOptionen), AnnasOptionen());
    welt.reset();
    BaueWelt();
    EXPECT_EQ(welt->lMaxLevelGruppe, 2);
    EXPECT_EQ(welt->lMaxLevelNummer, 12);
    EXPECT_EQ(welt->sSpielerName.GibText(), "Anna");
    EXPECT_EQ(welt->sAnrede.GibText(), "Sie");
}

TEST_F(Optionen, DerNameDesProfilsGehtVor) {
    BaueWelt();
    welt->sSpielerName = "Welt";
    welt->sAnrede = "Du";
    welt->pSpieler = new CQSpieler(welt.get(), CQString("Sie"), CQString("Anna"));
    welt->SetzLevelGruppe(2);
    welt->SetzLevelNummer(12);
    ASSERT_TRUE(welt->SichereOptionen());
    EXPECT_EQ(LeseDatei(kOptionen), AnnasOptionen());
}

TEST_F(Optionen, MisslungenesSchreibenLaesstDieAlteDateiStehen) {
    SchreibeDatei(kOptionen, AnnasOptionen());
    BaueWelt();
    welt->sSpielerName = "Bert";
    {
        // The write fails half way.
        const DateiGrenze grenze(8);
        EXPECT_FALSE(welt->SichereOptionen());
    }
    EXPECT_EQ(LeseDatei(kOptionen), AnnasOptionen());
    EXPECT_FALSE(std::filesystem::exists(std::string(kOptionen) + ".tmp"));
}

// A file cut anywhere, or of another version, leaves every default in place.
struct KaputtFall {
    const char* name;
    std::size_t laenge;   // bytes of AnnasOptionen kept
    bool andereVersion;
};
class KaputteOptionen : public Optionen, public ::testing::WithParamInterface<KaputtFall> {};

TEST_P(KaputteOptionen, GrundwerteBleiben) {
    std::vector<uint8_t> bytes = AnnasOptionen();
    if (GetParam().andereVersion) bytes[11] = '8';
    bytes.resize(GetParam().laenge);
    SchreibeDatei(kOptionen, bytes);
    BaueWelt();
    EXPECT_EQ(welt->sSpielerName.GibText(), "DerNeue");
    EXPECT_EQ(welt->sAnrede.GibText(), "Du");
    EXPECT_EQ(welt->lMaxLevelGruppe, 0);
    EXPECT_EQ(welt->lMaxLevelNummer, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KaputteOptionen,
    ::testing::Values(KaputtFall{"Leer", 0, false}, KaputtFall{"InDerVersion", 6, false},
                      KaputtFall{"ImNamen", 14, false}, KaputtFall{"VorDerAnrede", 20, false},
                      KaputtFall{"InDerLetztenZahl", 33, false},
                      KaputtFall{"AndereVersion", 35, true}),
    [](const ::testing::TestParamInfo<KaputtFall>& info) { return std::string(info.param.name); });

// Without an options file the name comes from the language file's "00006":
// a text equal to its key means the default, a missing key an empty name.
struct SprachNamenFall {
    const char* name;
    const char* zeilen;   // the German language file
    const char* spieler;
    const char* anrede;
};
class NameAusDerSprache : public Optionen, public ::testing::WithParamInterface<SprachNamenFall> {};

TEST_P(NameAusDerSprache, OhneOptionsDatei) {
    std::filesystem::create_directory("Txt");
    SchreibeDatei("Txt/TextDaten.de", Bytes(GetParam().zeilen));
    BaueWelt();
    EXPECT_EQ(welt->sSpielerName.GibText(), GetParam().spieler);
    EXPECT_EQ(welt->sAnrede.GibText(), GetParam().anrede);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, NameAusDerSprache,
    ::testing::Values(SprachNamenFall{"TextIstDerSchluessel", "00006 \"00006\"\n00007 \"00007\"\n",
                                      "DerNeue", "Du"},
                      SprachNamenFall{"SchluesselFehlt", "00005 \"Tamerix\"\n", "", ""},
                      SprachNamenFall{"EigenerText", "00006 \"Neuling\"\n00007 \"Ihr\"\n", "Neuling",
                                      "Ihr"}),
    [](const ::testing::TestParamInfo<SprachNamenFall>& info) { return std::string(info.param.name); });

}  // namespace
