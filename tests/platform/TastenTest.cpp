#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <utility>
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

// The same server with Xvfb's default layout (US): the keys carry the
// symbols by which SFML names them in its events.
class UsSuche : public DeutscheSuche {
public:
    uint8_t NachSymbol(unsigned long symbol) override {
        static const std::map<unsigned long, uint8_t> kSymbole = {
            {XK_a, 38},          {XK_p, 33},         {XK_y, 29},          {XK_7, 16},
            {XK_Escape, 9},      {XK_Return, 36},    {XK_Shift_L, 50},    {XK_KP_5, 84},
            {XK_bracketleft, 34}, {XK_bracketright, 35}, {XK_semicolon, 47}, {XK_apostrophe, 48},
            {XK_grave, 49},      {XK_backslash, 51}, {XK_comma, 59},      {XK_period, 60},
            {XK_slash, 61},      {XK_minus, 20},     {XK_equal, 21},      {XK_Alt_R, 108}};
        const auto it = kSymbole.find(symbol);
        return it == kSymbole.end() ? 0 : it->second;
    }
};

}  // namespace

// An event's SFML code names the key of the table that sits where the
// event's key is: on a US layout SFML calls the key right of P LBracket,
// the table, finding it by its place, Semicolon (the German ü).
TEST(Tasten, EreignisCodeNachDemOrtDerTaste) {
    UsSuche suche;
    const TsTastenOrte orte = TsErmittleOrte(suche);
    const TsEreignisTasten ereignis = TsErmittleEreignisTasten(suche, orte);
    const std::pair<K::Key, int32_t> faelle[] = {
        {K::A, K::A},                 {K::P, K::P},           {K::Escape, K::Escape},
        {K::Enter, K::Enter},         {K::LShift, K::LShift}, {K::Num7, K::Num7},
        {K::Numpad5, K::Numpad5},     {K::LBracket, K::Semicolon}, {K::RBracket, K::Equal},
        {K::Semicolon, K::Tilde},     {K::Quote, K::Quote},   {K::Tilde, K::Backslash},
        {K::Backslash, K::Slash},     {K::Slash, K::Hyphen},  {K::Hyphen, K::LBracket},
        {K::Equal, K::RBracket},      {K::Comma, K::Comma},   {K::Period, K::Period},
        {K::RAlt, K::RAlt},
        // No key for them on this server.
        {K::F15, -1},                 {K::Pause, -1}};
    for (const auto& [code, taste] : faelle) EXPECT_EQ(ereignis.Taste[code], taste) << code;
}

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
