#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include <SFML/Window/Keyboard.hpp>

#include "platform/Tasten.h"

// After SFML: Xlib defines macros such as None.
#include <X11/keysym.h>

namespace {

using K = sf::Keyboard;

// Key codes of Xvfb's evdev set: a German keymap puts y and z the other way
// round and gives the keys right of P and L their umlauts; the key names
// stay where the keys are.
class DeutscheSuche : public TsTastenSuche {
public:
    uint8_t NachSymbol(unsigned long symbol) override {
        static const std::map<unsigned long, uint8_t> kSymbole = {
            {XK_a, 38}, {XK_z, 29}, {XK_y, 52}, {XK_7, 16}, {XK_Escape, 9},
            {XK_KP_5, 84}, {XK_F12, 96}, {XK_Return, 36},
            // What SFML would take for its key names on this layout.
            {XK_slash, 16}, {XK_backslash, 20}, {XK_numbersign, 51}};
        const auto it = kSymbole.find(symbol);
        return it == kSymbole.end() ? 0 : it->second;
    }
    uint8_t NachName(const char* name) override {
        static const std::map<std::string, uint8_t> kNamen = {
            {"AD11", 34}, {"AD12", 35}, {"BKSL", 51}, {"AC10", 47}, {"AC11", 48}, {"AE11", 20},
            {"AE12", 21}, {"TLDE", 49}, {"AB08", 59}, {"AB09", 60}, {"AB10", 61}, {"RALT", 108}};
        const auto it = kNamen.find(name);
        return it == kNamen.end() ? 0 : it->second;
    }
};

}  // namespace

TEST(Tasten, BuchstabenNachSymbolSatzzeichenNachOrt) {
    DeutscheSuche suche;
    const TsTastenOrte orte = TsErmittleOrte(suche);
    EXPECT_EQ(orte.Code[K::A], 38);
    EXPECT_EQ(orte.Code[K::Z], 29);  // the key labelled Z
    EXPECT_EQ(orte.Code[K::Y], 52);
    EXPECT_EQ(orte.Code[K::Num7], 16);
    EXPECT_EQ(orte.Code[K::Numpad5], 84);
    EXPECT_EQ(orte.Code[K::F12], 96);
    EXPECT_EQ(orte.Code[K::Enter], 36);
    // The key right of P (ü), and no second key for 7.
    EXPECT_EQ(orte.Code[K::Semicolon], 34);
    EXPECT_EQ(orte.Code[K::Slash], 51);
    EXPECT_EQ(orte.Code[K::LBracket], 20);
    EXPECT_EQ(orte.Code[K::Backslash], 49);
    EXPECT_EQ(orte.Code[K::Hyphen], 61);
    EXPECT_EQ(orte.Code[K::RAlt], 108);
    // Not on this server.
    EXPECT_EQ(orte.Code[K::F15], 0);
}

TEST(Tasten, KarteGibtDieGedruecktenTasten) {
    TsTastenOrte orte;
    orte.Code[K::Semicolon] = 34;
    orte.Code[K::A] = 38;
    orte.Code[K::Pause] = 127;
    char karte[32] = {};
    karte[34 / 8] |= 1 << (34 % 8);
    karte[127 / 8] |= static_cast<char>(1 << (127 % 8));
    karte[0] = 1;  // key code 0 is no key
    bool unten[TsTastenZahl];
    std::memset(unten, 1, sizeof(unten));
    TsTastenAusKarte(orte, karte, unten);
    EXPECT_TRUE(unten[K::Semicolon]);
    EXPECT_TRUE(unten[K::Pause]);
    EXPECT_FALSE(unten[K::A]);
    int32_t anzahl = 0;
    for (bool u : unten) anzahl += u ? 1 : 0;
    EXPECT_EQ(anzahl, 2);
}
