#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "base/CQMapStringToString.h"
#include "base/CQSprache.h"
#include "base/CQSpracheTexte.h"
#include "base/Konstanten.h"
#include "tests/common/DatenOrdner.h"
#include "tests/common/FallName.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

}  // namespace

// A fresh ./Txt below the test's data folder; StartSprache is restored.
class SpracheTest : public DatenOrdnerTest {
protected:
    void SetUp() override {
        DatenOrdnerTest::SetUp();
        vorherSprache = StartSprache;
        std::filesystem::create_directory("Txt");
    }
    void TearDown() override {
        StartSprache = vorherSprache;
        DatenOrdnerTest::TearDown();
    }

    static void Datei(const std::string& kuerzel, const std::string& inhalt) {
        SchreibeDatei("Txt/TextDaten." + kuerzel, Bytes(inhalt));
    }
    void LadeMit(const char* kuerzel) {
        StartSprache = kuerzel;
        EXPECT_TRUE(sprache.Lade());
    }
    int32_t Anzahl() const { return sprache.GibDefinitionen() ? sprache.GibDefinitionen()->GetCount() : -1; }
    std::string T(const char* schluessel) const { return sprache.Text(schluessel, "VORGABE").GibText(); }

    CQSprache sprache;

private:
    CQString vorherSprache;
};

// Which source the table comes from: the chosen file, the German file or the
// built-in texts, never a mix.
struct QuellenFall {
    const char* kuerzel;
    bool mitEn;
    bool mitDe;
    const char* datei;     // SprachDatei after Lade
    const char* text0005;  // the text of 00005
    int32_t anzahl;
};

class SpracheQuelle : public SpracheTest, public ::testing::WithParamInterface<QuellenFall> {};

TEST_P(SpracheQuelle, EnDannDeDannEingebaut) {
    const QuellenFall& f = GetParam();
    if (f.mitEn) Datei("en", "00005 \"You\"\n");
    if (f.mitDe) Datei("de", "00005 \"Sie (Datei)\"\n00006 \"DerNeue\"\n");
    LadeMit(f.kuerzel);
    EXPECT_EQ(sprache.GibSprachDatei().GibText(), f.datei);
    EXPECT_EQ(T("00005"), f.text0005);
    EXPECT_EQ(Anzahl(), f.anzahl);
}

INSTANTIATE_TEST_SUITE_P(Kette, SpracheQuelle, ::testing::Values(
    QuellenFall{"en", true, true, "./Txt/TextDaten.en", "You", 1},
    QuellenFall{"en", false, true, "./Txt/TextDaten.de", "Sie (Datei)", 2},
    QuellenFall{"en", false, false, "./Txt/TextDaten.de", "Sie", 138},
    QuellenFall{"de", false, false, "./Txt/TextDaten.de", "Sie", 138},
    // German never falls back to another file, only to the built-in texts.
    QuellenFall{"de", true, false, "./Txt/TextDaten.de", "Sie", 138},
    // An empty code differs from "de": ./Txt/TextDaten. is tried first.
    QuellenFall{"", false, true, "./Txt/TextDaten.de", "Sie (Datei)", 2},
    // A code that is no word of letters reads no file of its own.
    QuellenFall{"../Txt/TextDaten.en", true, true, "./Txt/TextDaten.de", "Sie (Datei)", 2}),
    [](const auto& i) { return FallName(i.param.kuerzel, i.param.mitEn, i.param.mitDe); });

TEST_F(SpracheTest, DateiNurMitKommentarenZaehltAlsFehlend) {
    Datei("en", "// English\n; nothing yet\n\n[ENDE]\n00005 \"You\"\n");
    Datei("de", "00005 \"Sie (Datei)\"\n");
    LadeMit("en");
    EXPECT_EQ(sprache.GibSprachDatei().GibText(), "./Txt/TextDaten.de");
    EXPECT_EQ(T("00005"), "Sie (Datei)");
}

TEST_F(SpracheTest, OffenerDefinitionsBlockVerdirbtDieDeutscheDateiNicht) {
    // The section swallows every line of the English file; the German file
    // read next must start outside any section.
    Datei("en", "[DEFINITIONEN]\n00005 \"You\"\n");
    Datei("de", "00005 \"Sie (Datei)\"\n");
    LadeMit("en");
    EXPECT_EQ(T("00005"), "Sie (Datei)");
    EXPECT_EQ(Anzahl(), 1);
}

TEST_F(SpracheTest, DefinitionenDerDateiKommenNichtInDieTabelle) {
    Datei("de", "[DEFINITIONEN]\n@_A= 5\n[]\n00005 \"Sie\"\n");
    LadeMit("de");
    EXPECT_EQ(Anzahl(), 1);
    EXPECT_EQ(T("@_A"), "");
}

TEST_F(SpracheTest, EineZeileGibtTabelleMitNurDieserZeile) {
    Datei("en", "00005 \"You\"\n");
    LadeMit("en");
    EXPECT_EQ(T("00005"), "You");
    EXPECT_EQ(T("00007"), "");
    EXPECT_EQ(T("01036"), "");
}

// One line of a language file and what it puts in the table.
struct ZeilenFall {
    const char* zeile;
    const char* schluessel;
    const char* text;  // null: nothing set
};

class SpracheZeile : public SpracheTest, public ::testing::WithParamInterface<ZeilenFall> {};

TEST_P(SpracheZeile, SchluesselUndText) {
    const ZeilenFall& f = GetParam();
    Datei("de", std::string(f.zeile) + "\n");
    LadeMit("de");
    if (f.text) {
        EXPECT_EQ(Anzahl(), 1);
        EXPECT_EQ(T(f.schluessel), f.text);
    } else {
        EXPECT_EQ(Anzahl(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Formen, SpracheZeile, ::testing::Values(
    ZeilenFall{"00005 \"Sie\"", "00005", "Sie"},
    ZeilenFall{"00005    \"Sie\"", "00005", "Sie"},
    ZeilenFall{"00005 \"Sie\"\r", "00005", "Sie"},
    ZeilenFall{"00005 \"  Neu \"", "00005", "  Neu "},
    // The enclosing characters go whatever they are; no escapes.
    ZeilenFall{"00005 Sie", "00005", "i"},
    ZeilenFall{"00005 \"Er sagt \"Ja\"\"", "00005", "Er sagt \"Ja\""},
    ZeilenFall{"00005 \"x\\n\"", "00005", "x\\n"},
    ZeilenFall{"00005 \"M\xDC" "CKE\"", "00005", "M\xDC" "CKE"},
    // A line without a blank: the rest is the whole line.
    ZeilenFall{"00005", "00005", "000"},
    // The cut at "//>" takes the closing quote; the last character goes instead.
    ZeilenFall{"00005 \"abc //> Notiz\"", "00005", "ab"},
    ZeilenFall{"00005 \"\"", "00005", nullptr},
    ZeilenFall{"00005 \"x", "00005", nullptr},
    ZeilenFall{"   00005 \"Sie\"", "00005", nullptr}),
    [](const auto& i) { return FallName(i.param.schluessel, i.param.zeile); });

TEST_F(SpracheTest, SpaetereZeileErsetztFruehere) {
    Datei("de", "00005 \"Sie\"\n00007 \"Du\"\n00005 \"Ihr\"\n00005 \"\"\n");
    LadeMit("de");
    EXPECT_EQ(T("00005"), "Ihr");
    EXPECT_EQ(Anzahl(), 2);
}

TEST_F(SpracheTest, TextGibtVorgabeNurWennTextGleichSchluessel) {
    EXPECT_EQ(T("00005"), "VORGABE");  // before Lade
    EXPECT_EQ(T("irgendwas"), "VORGABE");
    Datei("de", "00005 \"00005\"\nabc \"ABC\"\n00007 \"Du\"\n");
    LadeMit("de");
    EXPECT_EQ(T("00005"), "VORGABE");
    EXPECT_EQ(T("abc"), "VORGABE");
    EXPECT_EQ(T("ABC"), "");
    EXPECT_EQ(T("00007"), "Du");
    EXPECT_EQ(T("00099"), "");
    sprache.Leere();
    EXPECT_EQ(T("00007"), "VORGABE");
    EXPECT_EQ(sprache.GibSprachDatei().GibText(), "");
}

TEST_F(SpracheTest, ErneutesLadenBautDieTabelleNeu) {
    Datei("de", "00005 \"Sie (Datei)\"\n");
    LadeMit("de");
    std::filesystem::remove("Txt/TextDaten.de");
    LadeMit("de");
    EXPECT_EQ(T("00005"), "Sie");
    EXPECT_EQ(Anzahl(), 138);
}

TEST_F(SpracheTest, EingebauteTexteSindWindows1252) {
    LadeMit("de");
    EXPECT_EQ(T("00001"), " S T A R T M E N \xDC ");
    EXPECT_EQ(T("00084"), "Keine Verbesserung der Punktzahl erreicht ..\n.. aktuelle Punkte werden ignoriert!");
    EXPECT_EQ(T("00088"), ".. noch %d Sekunden!");
    EXPECT_EQ(T("01030"), "   <ZOOM(Ansichtsma\xDF" "stab \xE4" "ndern)> mit '+' und '-' Zifferblock/Mausrad");
    EXPECT_EQ(T("00119"), "");
    EXPECT_EQ(EingebauterSprachText("00119"), nullptr);
    EXPECT_STREQ(EingebauterSprachText("00001"), " S T A R T M E N \xDC ");
    EXPECT_STREQ(EingebauterSprachText("01036"), "Noch einmal?");
}

struct UmwandlungsFall {
    const char* text;
    const char* vorlage;
    bool gleich;
};

class Umwandlungen : public ::testing::TestWithParam<UmwandlungsFall> {};

TEST_P(Umwandlungen, FolgeDerArgumente) {
    EXPECT_EQ(CQSprache::GleicheUmwandlungen(GetParam().text, GetParam().vorlage), GetParam().gleich)
        << GetParam().text << " / " << GetParam().vorlage;
}

INSTANTIATE_TEST_SUITE_P(Faelle, Umwandlungen, ::testing::Values(
    UmwandlungsFall{".. %d seconds left!", ".. noch %d Sekunden!", true},
    UmwandlungsFall{"Ohne", "Kein Format", true},
    UmwandlungsFall{"100%% %d", "%d", true},
    UmwandlungsFall{"%-5i", "%d", true},
    UmwandlungsFall{"%999d", "%d", true},
    UmwandlungsFall{"%.2e|%s", "%f|%s", true},
    UmwandlungsFall{"%ld", "%ld", true},
    UmwandlungsFall{"%s", "%d", false},
    UmwandlungsFall{"%d %d", "%d", false},
    UmwandlungsFall{"", "%d", false},
    UmwandlungsFall{"%d", "", false},
    UmwandlungsFall{"%ld", "%d", false},
    UmwandlungsFall{"%x", "%d", false},
    UmwandlungsFall{"%*d", "%d", false},
    UmwandlungsFall{"%1$d", "%d", false},
    UmwandlungsFall{"%1000d", "%d", false},
    UmwandlungsFall{"%.1000f", "%f", false},
    UmwandlungsFall{"%n", "%n", false},
    UmwandlungsFall{"%d %", "%d", false},
    UmwandlungsFall{"%", "", false}),
    [](const auto& i) { return FallName(i.param.text, i.param.vorlage); });

struct FormatFall {
    const char* zeile;  // the file's line, empty for none
    const char* schluessel;
    const char* erwartet;
};

class SpracheFormat : public SpracheTest, public ::testing::WithParamInterface<FormatFall> {};

TEST_P(SpracheFormat, DateiTextNurMitPassendenUmwandlungen) {
    const FormatFall& f = GetParam();
    Datei("de", std::string("00001 \"Start\"\n") + f.zeile + "\n");
    LadeMit("de");
    EXPECT_EQ(sprache.FormatText(f.schluessel).GibText(), f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(Faelle, SpracheFormat, ::testing::Values(
    FormatFall{"00088 \".. %d seconds left!\"", "00088", ".. %d seconds left!"},
    FormatFall{"00088 \".. %s seconds left!\"", "00088", ".. noch %d Sekunden!"},
    FormatFall{"00088 \"%d%d%d%n\"", "00088", ".. noch %d Sekunden!"},
    FormatFall{"00088 \"00088\"", "00088", ".. noch %d Sekunden!"},
    FormatFall{"", "00088", ".. noch %d Sekunden!"},
    // Keys without a format: the text stands unless it brings conversions.
    FormatFall{"00087 \"Attention:\"", "00087", "Attention:"},
    FormatFall{"00087 \"%s\"", "00087", "Achtung:"},
    FormatFall{"", "00087", ""},
    FormatFall{"00009 \"%s%s\"", "00009", ""},
    FormatFall{"00009 \"Hallo\"", "00009", "Hallo"}),
    [](const auto& i) { return FallName(i.param.schluessel, i.param.zeile); });

TEST_F(SpracheTest, FormatTextVorDemLadenIstDerEingebaute) {
    EXPECT_EQ(sprache.FormatText("00088").GibText(), ".. noch %d Sekunden!");
}

// The game's own language files: the German one is the built-in table, the
// others hold every key, and their format texts pass the check.
class SpracheDatenTest : public SpracheTest {
protected:
    void LadeDatenDatei(const char* kuerzel) {
        std::string name = std::string("TextDaten.") + kuerzel;
        std::filesystem::copy_file(std::filesystem::path(TAMERIX_DATEN) / "Txt" / name, "Txt/" + name);
        LadeMit(kuerzel);
        ASSERT_EQ(sprache.GibSprachDatei().GibText(), "./Txt/" + name);
        // Script lines show that the file was read, not the built-in texts.
        ASSERT_EQ(sprache.GibZeilen().size(), 138u);
    }
};

TEST_F(SpracheDatenTest, DeutscheDateiIstDieEingebauteTabelle) {
    LadeDatenDatei("de");
    EXPECT_EQ(Anzahl(), EingebauteSprachTexteAnzahl);
    for (int32_t i = 0; i < EingebauteSprachTexteAnzahl; ++i) {
        const CQSprachText& e = EingebauteSprachTexte[i];
        // A line of the file cannot hold a line feed: it stands as a blank.
        std::string erwartet = e.Text;
        for (char& c : erwartet)
            if (c == '\n') c = ' ';
        EXPECT_EQ(T(e.Schluessel), erwartet) << e.Schluessel;
    }
}

TEST_F(SpracheDatenTest, UebersetzungenHabenJedenSchluessel) {
    for (const char* kuerzel : {"en", "fr"}) {
        SCOPED_TRACE(kuerzel);
        LadeDatenDatei(kuerzel);
        EXPECT_EQ(Anzahl(), EingebauteSprachTexteAnzahl);
        for (int32_t i = 0; i < EingebauteSprachTexteAnzahl; ++i) {
            const CQSprachText& e = EingebauteSprachTexte[i];
            std::string text = T(e.Schluessel);
            EXPECT_FALSE(text.empty()) << e.Schluessel;
            EXPECT_TRUE(CQSprache::GleicheUmwandlungen(text.c_str(), e.Text)) << e.Schluessel;
            // Windows-1252, not UTF-8: no lead byte of a two-byte sequence.
            for (char c : text) {
                auto b = static_cast<unsigned char>(c);
                EXPECT_FALSE(b == 0xC2 || b == 0xC3) << e.Schluessel;
            }
        }
        std::filesystem::remove("Txt/TextDaten." + std::string(kuerzel));
    }
}
