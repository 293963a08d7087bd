#include <gtest/gtest.h>

#include <string>

#include "base/CQString.h"
#include "game/CQSpeicherNamen.h"

namespace {

struct TeilFall {
    const char* name;
    std::string eingabe;
    std::string erwartet;
};

class SichererTeil : public ::testing::TestWithParam<TeilFall> {};

TEST_P(SichererTeil, ErsetztUndIstStabil) {
    const TeilFall& f = GetParam();
    const CQString einmal = SichererNamensTeil(CQString(f.eingabe));
    EXPECT_EQ(einmal.GibText(), f.erwartet);
    EXPECT_EQ(SichererNamensTeil(einmal).GibText(), f.erwartet);
    EXPECT_EQ(einmal.GibText().find('/'), std::string::npos);
    EXPECT_LE(einmal.GetLength(), MaxNamensTeil);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, SichererTeil,
    ::testing::Values(
        TeilFall{"Schlicht", "Mein Spiel", "Mein Spiel"},
        TeilFall{"Leer", "", ""},
        TeilFall{"Schraegstrich", "a/b", "a_b"},
        TeilFall{"Rueckstrich", "a\\b", "a_b"},
        TeilFall{"ElternOrdner", "../x", "_.._x"},
        TeilFall{"NurPunkt", ".", "_."},
        TeilFall{"PunktInnen", "a.b", "a.b"},
        TeilFall{"Steuerbytes", std::string("a\x01" "b\x1F" "c\n", 6), "a_b_c_"},
        TeilFall{"Nullbyte", std::string("a\0b", 3), "a_b"},
        TeilFall{"Entf", "a\x7F", "a_"},
        TeilFall{"Umlaute", "M\xFCller\xDF\x80", "M\xFCller\xDF\x80"},
        TeilFall{"Raute", "a#b", "a#b"},
        TeilFall{"Lang", std::string(130, 'a'), std::string(120, 'a')},
        TeilFall{"LangMitPunkt", "." + std::string(130, 'a'), "_." + std::string(118, 'a')}),
    [](const ::testing::TestParamInfo<TeilFall>& info) { return std::string(info.param.name); });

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

INSTANTIATE_TEST_SUITE_P(
    Faelle, SpeicherPfadTeile,
    ::testing::Values(PfadFall{"Schlicht", "Spieler", "Name", "./Save/Spieler#Name.tx3q"},
                      PfadFall{"SpielerNachOben", "../x", "Name", "./Save/_.._x#Name.tx3q"},
                      PfadFall{"NameMitOrdner", "Ich", "a/../../b", "./Save/Ich#a_.._.._b.tx3q"},
                      PfadFall{"AbsoluterName", "Ich", "/etc/passwd", "./Save/Ich#_etc_passwd.tx3q"},
                      PfadFall{"Umlaut", "J\xFCrgen", "Stra\xDF" "e",
                               "./Save/J\xFCrgen#Stra\xDF" "e.tx3q"}),
    [](const ::testing::TestParamInfo<PfadFall>& info) { return std::string(info.param.name); });

TEST(SpeicherPfad, NameOhneRauteOhneSpieler) {
    EXPECT_EQ(SpeicherPfad("QS_Tamerix", "tx3q").GibText(), "./Save/QS_Tamerix.tx3q");
    EXPECT_EQ(SpeicherPfad("../QS", "tx3q").GibText(), "./Save/_.._QS.tx3q");
    // Only the first "#" separates: the rest belongs to the name.
    EXPECT_EQ(SpeicherPfad("a#b#c", "tx3q").GibText(), "./Save/a#b#c.tx3q");
}

}  // namespace
