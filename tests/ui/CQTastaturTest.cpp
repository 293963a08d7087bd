#include <gtest/gtest.h>

#include <initializer_list>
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

// ------------------------------------------------------------ window events

namespace {

struct TastenEreignis {
    int32_t taste;
    bool unten;
};

// The window's events before one poll, and the keys down at that poll.
struct Schub {
    std::vector<TastenEreignis> ereignisse;
    std::vector<int32_t> unten;
};

std::vector<TastenEreignis> Tipp(std::initializer_list<int32_t> tasten) {
    std::vector<TastenEreignis> folge;
    for (int32_t k : tasten) {
        folge.push_back({k, true});
        folge.push_back({k, false});
    }
    return folge;
}

struct EreignisFall {
    const char* name;
    std::vector<Schub> schuebe;  // empty polls follow until the queue is empty
    std::string texte;           // the key text of each poll, joined by "|"
    std::string eingabe;         // the characters of all polls
    int32_t taste;               // the key whose held counter is followed
    std::vector<int32_t> gehalten;  // its held counter after each poll
};

class TastaturEreignisse : public ::testing::TestWithParam<EreignisFall> {};

}  // namespace

// Every press and release between two polls shows, in order: a tap shorter
// than a frame is held in one poll and released in the next; a key changes
// once a poll, so a second tap of it waits for the following polls; one key
// text comes a poll, and a modifier waits until the character let go
// before it has been read with it.
TEST_P(TastaturEreignisse, JederTippZaehltInDerFolge) {
    const EreignisFall& f = GetParam();
    SkriptEingabe quelle;
    CQTastatur tastatur;
    tastatur.SetzQuelle(&quelle);
    std::string texte;
    std::string eingabe;
    std::vector<int32_t> gehalten;
    auto poll = [&](const std::vector<int32_t>& unten) {
        for (bool& t : quelle.Unten) t = false;
        for (int32_t k : unten) quelle.Unten[k] = true;
        tastatur.Abfrage();
        if (!gehalten.empty()) texte += "|";
        texte += tastatur.Text.GibText();
        eingabe += tastatur.Eingabe.GibText();
        gehalten.push_back(tastatur.GibGehalten(f.taste));
        tastatur.LoescheLosgelasseneOhneGehalten();
    };
    for (const Schub& s : f.schuebe) {
        for (const TastenEreignis& e : s.ereignisse) tastatur.MerkeEreignis(e.taste, e.unten);
        poll(s.unten);
    }
    for (int32_t i = 0; i < 20 && (tastatur.GibEreignisZahl() > 0 || tastatur.GibGehalten(f.taste) > 0); ++i)
        poll({});
    EXPECT_EQ(tastatur.GibEreignisZahl(), 0);
    EXPECT_EQ(texte, f.texte);
    EXPECT_EQ(eingabe, f.eingabe);
    EXPECT_EQ(gehalten, f.gehalten);
}

INSTANTIATE_TEST_SUITE_P(
    Folgen, TastaturEreignisse,
    ::testing::Values(
        EreignisFall{"TippZwischenZweiPolls", {{Tipp({K::A}), {}}}, "|a", "a", K::A, {1, 0}},
        EreignisFall{"ZweiTippsDerselbenTaste", {{Tipp({K::P, K::P}), {}}}, "|p||p", "pp", K::P, {1, 0, 1, 0}},
        EreignisFall{"EscapeZweimal", {{Tipp({K::Escape, K::Escape}), {}}}, "|^ESC||^ESC", "", K::Escape,
                     {1, 0, 1, 0}},
        // "Tom" typed within one frame, the T with Shift.
        EreignisFall{"NameBehaeltJedenBuchstaben",
                     {{{{K::LShift, true}, {K::T, true}, {K::T, false}, {K::LShift, false}, {K::O, true},
                        {K::O, false}, {K::M, true}, {K::M, false}},
                       {}}},
                     "|T||o|m", "Tom", K::LShift, {1, 2, 0, 0, 0}},
        // B let go after A went down: b comes first.
        EreignisFall{"UeberlappendGetippt",
                     {{{{K::B, true}, {K::A, true}, {K::B, false}, {K::A, false}}, {}}}, "|b|a", "ba", K::A,
                     {1, 2, 0}},
        EreignisFall{"ReturnNachDemLetztenBuchstaben", {{Tipp({K::X, K::Enter}), {}}}, "|x|^RETURN", "x",
                     K::Enter, {0, 1, 0}},
        // The poll saw the press before its event came.
        EreignisFall{"PollVorDemEreignis", {{{}, {K::A}}, {{{K::A, true}, {K::A, false}}, {}}}, "|a", "a", K::A,
                     {1, 0}},
        // The window's key repeat while the key is held over polls.
        EreignisFall{"TastenWiederholung",
                     {{{{K::W, true}}, {K::W}}, {{{K::W, true}, {K::W, true}}, {K::W}}, {{{K::W, false}}, {}}},
                     "||w", "w", K::W, {1, 2, 0}},
        EreignisFall{"LeertasteEinmal", {{Tipp({K::Space}), {}}}, " |", " ", K::Space, {1, 0}},
        // A release whose event is late: the poll shows it first.
        EreignisFall{"LosVorDemEreignis", {{{{K::A, true}}, {K::A}}, {{}, {}}, {{{K::A, false}}, {}}}, "|a|", "a",
                     K::A, {1, 0, 0}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Tastatur, OhneFokusKeineEreignisse) {
    SkriptEingabe quelle;
    CQTastatur tastatur;
    tastatur.SetzQuelle(&quelle);
    for (const TastenEreignis& e : Tipp({K::A})) tastatur.MerkeEreignis(e.taste, e.unten);
    tastatur.SetzFokus(false);
    tastatur.MerkeEreignis(K::B, true);
    EXPECT_EQ(tastatur.GibEreignisZahl(), 2);
    EXPECT_FALSE(tastatur.Abfrage());
    EXPECT_EQ(tastatur.GibEreignisZahl(), 0);
    tastatur.SetzFokus(true);
    EXPECT_FALSE(tastatur.Abfrage());
    EXPECT_EQ(tastatur.GibGehalten(K::A), 0);
}

// The queue keeps its fixed places; what does not fit is dropped, and the
// codes outside the table are not kept.
TEST(Tastatur, EreignisseBegrenzt) {
    SkriptEingabe quelle;
    CQTastatur tastatur;
    tastatur.SetzQuelle(&quelle);
    tastatur.MerkeEreignis(-1, true);
    tastatur.MerkeEreignis(CQTastatur::TastenZahl, true);
    EXPECT_EQ(tastatur.GibEreignisZahl(), 0);
    for (int32_t i = 0; i < CQTastatur::EreignisPlaetze; ++i) tastatur.MerkeEreignis(K::A + i % 26, i % 52 < 26);
    EXPECT_EQ(tastatur.GibEreignisZahl(), CQTastatur::EreignisPlaetze);
    tastatur.MerkeEreignis(K::Z, false);
    EXPECT_EQ(tastatur.GibEreignisZahl(), CQTastatur::EreignisPlaetze);
    tastatur.LoescheTasten();
    EXPECT_EQ(tastatur.GibEreignisZahl(), 0);
}
