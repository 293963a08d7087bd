/*
 * Runs typed names through SichererNamensTeil and SpeicherPfad and compares the results byte for
 * byte. The TeilFall table checks one part of a save name, the player or the game. The PaarFall
 * table checks that two similar names lead to two paths, and the PfadFall table checks the whole
 * path "./Save/player#game.ending", built from two parts or from one joined text. The tests share
 * no state and write no files, so their order does not matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/CQString.h"
#include "game/CQSpeicherNamen.h"

namespace {

struct TeilFall {
    const char* name;
    // Held as std::string because the Nullbyte case has a zero byte in the middle, where a const
    // char* would end.
    std::string eingabe;
    std::string erwartet;
};

class SichererTeil : public ::testing::TestWithParam<TeilFall> {};

// A name that stays as typed stays so when given again; a cleaned one,
// given again as if typed, must not name its own file once more.
TEST_P(SichererTeil, ErsetztUndIstStabil) {
    const TeilFall& f = GetParam();
    const CQString einmal = SichererNamensTeil(CQString(f.eingabe));
    EXPECT_EQ(einmal.GibText(), f.erwartet);
    const bool wieGetippt = f.erwartet == f.eingabe;
    // The second pass must change a cleaned name again and leave an unchanged one alone. "a/b"
    // becomes "a_b~3a8e75c1", and that text given again becomes "a_b~3a8e75c1~fbf75dba", so both
    // sides are false; for "a#b" both are true.
    EXPECT_EQ(SichererNamensTeil(einmal).GibText() == f.erwartet, wieGetippt);
    EXPECT_EQ(einmal.GibText().find('/'), std::string::npos);
    // The mark counts towards the limit: 130 letters are cut to 111, and "~" with eight digits
    // brings them back to 120.
    EXPECT_LE(einmal.GetLength(), MaxNamensTeil);
}

// Literals such as "a\x01" "b" are split because b, c and e are hex digits and would otherwise be
// read as part of the escape. In LangMitPunkt the added "_" uses up room too: "_." and 109 letters
// make the 111 bytes before the mark.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SichererTeil,
    ::testing::Values(
        TeilFall{"Schlicht", "Mein Spiel", "Mein Spiel"},
        TeilFall{"Leer", "", ""},
        TeilFall{"Schraegstrich", "a/b", "a_b~3a8e75c1"},
        TeilFall{"Rueckstrich", "a\\b", "a_b~299c2fb6"},
        TeilFall{"ElternOrdner", "../x", "_.._x~5c237dda"},
        TeilFall{"NurPunkt", ".", "_.~2b0c98f1"},
        TeilFall{"PunktVorn", ".x", "_.x~4dd41fab"},
        TeilFall{"SchonSauber", "_.x", "_.x"},
        TeilFall{"PunktInnen", "a.b", "a.b"},
        TeilFall{"Steuerbytes", std::string("a\x01" "b\x1F" "c\n", 6), "a_b_c_~83c843f9"},
        TeilFall{"Nullbyte", std::string("a\0b", 3), "a_b~10f3abd2"},
        TeilFall{"Entf", "a\x7F", "a_~52250da9"},
        TeilFall{"Umlaute", "M\xFCller\xDF\x80", "M\xFCller\xDF\x80"},
        TeilFall{"Raute", "a#b", "a#b"},
        TeilFall{"GrenzLang", std::string(120, 'a'), std::string(120, 'a')},
        TeilFall{"Lang", std::string(130, 'a'), std::string(111, 'a') + "~f9cdaab7"},
        TeilFall{"EinByteZuLang", std::string(121, 'a'), std::string(111, 'a') + "~019ebb34"},
        TeilFall{"LangMitPunkt", "." + std::string(130, 'a'), "_." + std::string(109, 'a') + "~62e56583"},
        // A typed name that ends like a cleaned one gets a mark of its own.
        TeilFall{"GetippteMarke", "a_b~3a8e75c1", "a_b~3a8e75c1~fbf75dba"},
        TeilFall{"ZweiMarken", "a_b~3a8e75c1~fbf75dba", "a_b~3a8e75c1~fbf75dba~be8d6073"},
        TeilFall{"LangeGetippteMarke", std::string(111, 'x') + "~f9cdaab7",
                 std::string(111, 'x') + "~2bd39f98"},
        // Near the mark's form, names stay as typed.
        TeilFall{"Tilde", "a~b", "a~b"},
        TeilFall{"SiebenZiffern", "a~3a8e75c", "a~3a8e75c"},
        TeilFall{"NeunZiffern", "a~3a8e75c12", "a~3a8e75c12"},
        TeilFall{"GrossBuchstaben", "a~3A8E75C1", "a~3A8E75C1"},
        TeilFall{"KeinHex", "a~3a8e75g1", "a~3a8e75g1"},
        TeilFall{"NurMarkeOhneTilde", "a_3a8e75c1", "a_3a8e75c1"}),
    [](const ::testing::TestParamInfo<TeilFall>& info) { return std::string(info.param.name); });

// Names that clean to the same bytes, or share their first MaxNamensTeil
// bytes, still name two files; the player's own name stays as typed.
struct PaarFall {
    const char* name;
    std::string erster;
    std::string zweiter;
};
class ZweiNamen : public ::testing::TestWithParam<PaarFall> {};

TEST_P(ZweiNamen, GebenZweiDateien) {
    const PaarFall& f = GetParam();
    EXPECT_NE(SpeicherPfad(f.erster, "K1", "tx3q"), SpeicherPfad(f.zweiter, "K1", "tx3q"));
    // The same pair is tried in both places, since the player and the game name are cleaned
    // separately.
    EXPECT_NE(SpeicherPfad("Anna", f.erster, "tx3q"), SpeicherPfad("Anna", f.zweiter, "tx3q"));
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZweiNamen,
    ::testing::Values(PaarFall{"Schraegstrich", "a/b", "a_b"},
                      PaarFall{"PunktVorn", ".x", "_.x"},
                      PaarFall{"Steuerbyte", "a\tb", "a_b"},
                      PaarFall{"GleicherAnfang", std::string(120, 'a') + "1", std::string(120, 'a') + "2"},
                      PaarFall{"GrenzeUndDarueber", std::string(120, 'a'), std::string(121, 'a')},
                      PaarFall{"GetipptWieGesaeubert", "a/b", "a_b~3a8e75c1"},
                      PaarFall{"GetipptWieGekuerzt", std::string(130, 'a'), std::string(111, 'a') + "~f9cdaab7"}),
    [](const ::testing::TestParamInfo<PaarFall>& info) { return std::string(info.param.name); });

TEST(SpeicherPfad, SauberNamenBleibenWieGetippt) {
    EXPECT_EQ(SpeicherPfad("Anna", "K1", "tx3q").GibText(), "./Save/Anna#K1.tx3q");
    EXPECT_EQ(SpeicherPfad("J\xFCrgen M\xFCller", "Tx_12_Tamerix", "tx3q").GibText(),
              "./Save/J\xFCrgen M\xFCller#Tx_12_Tamerix.tx3q");
}

struct PfadFall {
    const char* name;
    const char* spieler;
    const char* spiel;
    const char* erwartet;
};

class SpeicherPfadTeile : public ::testing::TestWithParam<PfadFall> {};

TEST_P(SpeicherPfadTeile, SpielerRauteNameEndung) {
    const PfadFall& f = GetParam();
    EXPECT_EQ(SpeicherPfad(f.spieler, f.spiel, "tx3q").GibText(), f.erwartet);
    // The joined form the world hands on gives the same path.
    EXPECT_EQ(SpeicherPfad(CQString(f.spieler) + "#" + f.spiel, "tx3q").GibText(), f.erwartet);
}

// Only slashes and a leading dot change here, so the dots inside "a/../../b" stay. With every
// slash replaced, no part can leave ./Save, not even one that starts at the root. The mark follows
// its own part, so a player's mark stands before the "#".
INSTANTIATE_TEST_SUITE_P(
    Faelle, SpeicherPfadTeile,
    ::testing::Values(PfadFall{"Schlicht", "Spieler", "Name", "./Save/Spieler#Name.tx3q"},
                      PfadFall{"SpielerNachOben", "../x", "Name", "./Save/_.._x~5c237dda#Name.tx3q"},
                      PfadFall{"NameMitOrdner", "Ich", "a/../../b", "./Save/Ich#a_.._.._b~72dbd74b.tx3q"},
                      PfadFall{"AbsoluterName", "Ich", "/etc/passwd", "./Save/Ich#_etc_passwd~0bbdb997.tx3q"},
                      PfadFall{"Umlaut", "J\xFCrgen", "Stra\xDF" "e",
                               "./Save/J\xFCrgen#Stra\xDF" "e.tx3q"}),
    [](const ::testing::TestParamInfo<PfadFall>& info) { return std::string(info.param.name); });

TEST(SpeicherPfad, NameOhneRauteOhneSpieler) {
    // Without a "#" in the joined text the path gets none either, and the whole text is cleaned as
    // one part.
    EXPECT_EQ(SpeicherPfad("QS_Tamerix", "tx3q").GibText(), "./Save/QS_Tamerix.tx3q");
    EXPECT_EQ(SpeicherPfad("../QS", "tx3q").GibText(), "./Save/_.._QS~cc7dfbd2.tx3q");
    // Only the first "#" separates: the rest belongs to the name.
    EXPECT_EQ(SpeicherPfad("a#b#c", "tx3q").GibText(), "./Save/a#b#c.tx3q");
}

}  // namespace
