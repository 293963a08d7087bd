#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SFML/Window/Keyboard.hpp>

#include "tests/common/FallName.h"
#include "tests/common/SkriptEingabe.h"
#include "ui/CQTastatur.h"

namespace {

using K = sf::Keyboard;

// Keys down in each poll, and what the last poll leaves.
struct TastenFall {
    const char* name;
    std::vector<std::vector<int32_t>> polls;
    std::string text;
    std::string eingabe;
    int32_t taste;  // the key whose record is checked
    int32_t gehalten;
    int32_t losgelassen;
    bool ergebnis;
};

class TastaturFolgen : public ::testing::TestWithParam<TastenFall> {};

}  // namespace

TEST_P(TastaturFolgen, TextEingabeUndTastenStand) {
    const TastenFall& f = GetParam();
    SkriptEingabe quelle;
    CQTastatur tastatur;
    tastatur.SetzQuelle(&quelle);
    bool ergebnis = false;
    for (const std::vector<int32_t>& poll : f.polls) {
        for (bool& t : quelle.Unten) t = false;
        for (int32_t k : poll) quelle.Unten[k] = true;
        ergebnis = tastatur.Abfrage();
    }
    EXPECT_EQ(ergebnis, f.ergebnis);
    EXPECT_EQ(tastatur.Text.GibText(), f.text);
    EXPECT_EQ(tastatur.Eingabe.GibText(), f.eingabe);
    EXPECT_EQ(tastatur.Tasten[f.taste].Gehalten, f.gehalten);
    EXPECT_EQ(tastatur.Tasten[f.taste].Losgelassen, f.losgelassen);
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, TastaturFolgen,
    ::testing::Values(
        TastenFall{"EinPollGehalten", {{K::A}}, "", "", K::A, 1, 0, true},
        TastenFall{"DanachLosgelassen", {{K::A}, {}}, "a", "a", K::A, 0, 1, true},
        TastenFall{"ZusammenLosAlphabetisch", {{K::C, K::A, K::B}, {}}, "c", "abc", K::B, 0, 1, true},
        TastenFall{"UmschaltGross", {{K::LShift, K::A}, {K::LShift}}, "A", "A", K::LShift, 2, 0, true},
        TastenFall{"AltGrPlusTilde", {{K::RControl, K::RAlt, K::Equal}, {K::RControl, K::RAlt}}, "~", "~",
                   K::Equal, 0, 1, true},
        TastenFall{"UmschaltPlusStern", {{K::LShift, K::Equal}, {K::LShift}}, "*", "*", K::Equal, 0, 1, true},
        TastenFall{"UmschaltDreiZweiBytes", {{K::LShift, K::Num3}, {K::LShift}}, "\xAD\xA7", "\xAD\xA7",
                   K::Num3, 0, 1, true},
        TastenFall{"ZirkumflexDoppelt", {{K::Backslash}, {}}, "^^", "^^", K::Backslash, 0, 1, true},
        TastenFall{"UeNebenP", {{K::Semicolon}, {}}, "\xFC", "\xFC", K::Semicolon, 0, 1, true},
        TastenFall{"Ziffernblock", {{K::Numpad7}, {}}, "7", "7", K::Numpad7, 0, 1, true},
        TastenFall{"RuecktasteWiederholt", {{K::Backspace}, {K::Backspace}}, "^BACK", "", K::Backspace, 2, 0, true},
        TastenFall{"LeertasteWiederholt", {{K::Space}, {K::Space}}, " ", " ", K::Space, 2, 0, true},
        TastenFall{"EnterAlsToken", {{K::Enter}, {}}, "^RETURN", "", K::Enter, 0, 1, true},
        TastenFall{"TokenNachZeichen", {{K::A, K::Left}, {}}, "^LEFT", "a", K::Left, 0, 1, true},
        TastenFall{"NichtsGedrueckt", {{}}, "", "", K::A, 0, 0, false}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Tastatur, ZeichenTokenUndZifferFlag) {
    SkriptEingabe quelle;
    CQTastatur tastatur;
    tastatur.SetzQuelle(&quelle);
    quelle.Tasten({K::Enter});
    tastatur.Abfrage();
    quelle.Tasten({});
    tastatur.Abfrage();
    EXPECT_TRUE(tastatur.IstZeichen);
    quelle.Tasten({K::Escape});
    tastatur.Abfrage();
    quelle.Tasten({});
    tastatur.LoescheLosgelasseneOhneGehalten();
    tastatur.Abfrage();
    EXPECT_EQ(tastatur.Text.GibText(), "^ESC");
    EXPECT_FALSE(tastatur.IstZeichen);

    // A digit counts only without a modifier.
    quelle.Tasten({K::Num4});
    tastatur.Abfrage();
    EXPECT_TRUE(tastatur.Ziffer);
    quelle.Tasten({K::Num4, K::LShift});
    tastatur.Abfrage();
    EXPECT_FALSE(tastatur.Ziffer);
    EXPECT_EQ(tastatur.LetzteGedrueckt, K::LShift);
}

TEST(Tastatur, OhneFokusKeinPollDerLosKommtDanach) {
    SkriptEingabe quelle;
    CQTastatur tastatur;
    tastatur.SetzQuelle(&quelle);
    quelle.Tasten({K::G});
    EXPECT_TRUE(tastatur.Abfrage());
    EXPECT_EQ(quelle.Abfragen, 1);

    tastatur.SetzFokus(false);
    quelle.Tasten({});
    EXPECT_FALSE(tastatur.Abfrage());
    EXPECT_EQ(quelle.Abfragen, 1);
    EXPECT_EQ(tastatur.GibGehalten(K::G), 1);
    EXPECT_EQ(tastatur.Tasten[K::G].Losgelassen, 0);

    tastatur.SetzFokus(true);
    EXPECT_TRUE(tastatur.Abfrage());
    EXPECT_EQ(tastatur.Tasten[K::G].Losgelassen, 1);
    EXPECT_EQ(tastatur.Tasten[K::G].Anzahl, 1);
    EXPECT_EQ(tastatur.LetzteLos, K::G);
    EXPECT_EQ(tastatur.Text.GibText(), "g");
}

TEST(Tastatur, CodesAusserhalbZaehlenNicht) {
    CQTastatur tastatur;
    EXPECT_EQ(tastatur.GibGehalten(-1), 0);
    EXPECT_EQ(tastatur.GibGehalten(CQTastatur::TastenZahl), 0);
    EXPECT_FALSE(tastatur.NimmLosgelassen(CQTastatur::TastenZahl));
    EXPECT_EQ(tastatur.LetzteTaste, -1);
}
