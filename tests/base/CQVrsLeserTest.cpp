#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/CQVrsLeser.h"
#include "base/VrsKodierung.h"
#include "levels/CQLevelDialog.h"
#include "tests/common/DatenOrdner.h"

using Texte = std::vector<std::string>;

namespace {

Texte ZeilenVon(const std::vector<CQString*>& zeilen) {
    Texte t;
    for (const CQString* z : zeilen) t.push_back(z->GibText());
    return t;
}

class VrsLeser : public DatenOrdnerTest {
protected:
    static void Schreibe(const std::string& name, const std::string& text) {
        SchreibeDatei(name, std::vector<uint8_t>(text.begin(), text.end()));
    }
    // Loads a file of the given lines (each written with LF).
    Texte Lade(const Texte& datei, bool erwartet = true) {
        std::string text;
        for (const std::string& z : datei) text += z + "\n";
        Schreibe("level.lvl", text);
        EXPECT_EQ(leser.Lade("level.lvl"), erwartet);
        return ZeilenVon(leser.GibZeilen());
    }
    CQVrsLeser leser;
};

}  // namespace

TEST_F(VrsLeser, LiestDieZahlenDesKodes) {
    // 'A' = 65 -> 4 * 65 + 3000, 'B' -> 3264, blank -> 3128, 0xFC -> 4008.
    EXPECT_EQ(Lade({"TamerixVers1.0", "6", "3260", "3264", "10500", "3128", "4008.4", "20000"}),
              Texte({"AB", " \xFC"}));
    EXPECT_EQ(ZeilenVon(leser.GibZahlenZeilen()), Texte({"AB", " \xFC"}));
}

TEST_F(VrsLeser, RundreiseUeberDenKodierer) {
    std::string alle;
    for (int c = 1; c < 256; ++c)
        if (c != '\n') alle += static_cast<char>(c);
    const Texte skript = {"[DEFINITIONEN]", "@_A= 5", "[]", "X= @_A //> weg", "// Kommentar", "Y= \x80\xFF",
                          "DIALOG(Hilfe, 2s)", "PAUSE", "DIALOG()", "Z= " + alle, "[ENDE]", "W= 1"};
    Schreibe("level.lvl", VrsKodiere(skript));
    CQLevelDialogs dialoge;
    leser.SetzDialoge(&dialoge);
    ASSERT_TRUE(leser.Lade("level.lvl"));
    EXPECT_EQ(ZeilenVon(leser.GibZeilen()), Texte({"X= @_A", "Y= \x80\xFF", "Z= " + alle}));
    EXPECT_EQ(leser.HoleGanzzahl("X= @_A"), 5);
    ASSERT_EQ(dialoge.GibAnzahl(), 1);
    EXPECT_EQ(dialoge.GibDialog(0)->GibStart(), 50);
    leser.SetzDialoge(nullptr);
}

TEST_F(VrsLeser, KopfUndAnzahl) {
    const Texte zahlen = {"3260", "10500"};
    auto mit = [&](const std::string& kopf, const std::string& anzahl) {
        Texte d = {kopf, anzahl};
        d.insert(d.end(), zahlen.begin(), zahlen.end());
        return d;
    };
    EXPECT_EQ(Lade(mit("TAMERIXVERS1.0", "2")), Texte({"A"}));
    EXPECT_EQ(Lade(mit("TamerixVers1.0 ", "2"), false), Texte());
    EXPECT_EQ(Lade(mit("TamerixVers1.1", "2"), false), Texte());
    EXPECT_EQ(Lade(mit("TamerixVers1.0", "0"), false), Texte());
    EXPECT_EQ(Lade(mit("TamerixVers1.0", "-3"), false), Texte());
    // A count beyond the numbers reads to the end of the file.
    EXPECT_EQ(Lade(mit("TamerixVers1.0", "999999999")), Texte({"A"}));
    // A count below them stops early.
    EXPECT_EQ(Lade({"TamerixVers1.0", "2", "3260", "10500", "3264", "10500"}), Texte({"A"}));
    EXPECT_EQ(Lade({"TamerixVers1.0"}, false), Texte());
    EXPECT_EQ(Lade({}, false), Texte());
    EXPECT_FALSE(leser.Lade("fehlt.lvl"));
}

TEST_F(VrsLeser, WindowsZeilenEnden) {
    Schreibe("level.lvl", "TamerixVers1.0\r\n2\r\n3260\r\n10500\r\n");
    EXPECT_TRUE(leser.Lade("level.lvl"));
    EXPECT_EQ(ZeilenVon(leser.GibZeilen()), Texte({"A"}));
}

TEST_F(VrsLeser, ZeilenEnden) {
    // Without a final line end the last line is lost.
    EXPECT_EQ(Lade({"TamerixVers1.0", "4", "3260", "10500", "3264", "3264"}), Texte({"A"}));
    EXPECT_EQ(Lade({"TamerixVers1.0", "1", "3260"}, false), Texte());
    // Blanks before a line end stay; two ends in a row give a line feed line.
    const int32_t x = VrsZahlVonZeichen('X'), blank = VrsZahlVonZeichen(' ');
    EXPECT_EQ(Lade({"TamerixVers1.0", "4", std::to_string(x), std::to_string(blank), "10500", "10500.5", "1e9"}),
              Texte({"X ", "\n"}));
    // Numbers that stand for no character still give a byte: the low 8 bits.
    EXPECT_EQ(Lade({"TamerixVers1.0", "4", "-1e30", "nan", "3260", "inf"}), Texte({std::string("\0\0A", 3)}));
}
