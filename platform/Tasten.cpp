#include "platform/Tasten.h"

#include <cstdlib>
#include <cstring>

#include <SFML/Window/Keyboard.hpp>

// After SFML: Xlib defines macros such as None.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

using K = sf::Keyboard;

struct NachSymbolEintrag {
    K::Key taste;
    unsigned long symbol;
};

// Keys whose symbol is the same on every layout the game meets.
const NachSymbolEintrag kNachSymbol[] = {
    {K::Escape, XK_Escape},     {K::LControl, XK_Control_L}, {K::LShift, XK_Shift_L},
    {K::LAlt, XK_Alt_L},        {K::LSystem, XK_Super_L},    {K::RControl, XK_Control_R},
    {K::RShift, XK_Shift_R},    {K::RSystem, XK_Super_R},    {K::Menu, XK_Menu},
    {K::Space, XK_space},       {K::Enter, XK_Return},       {K::Backspace, XK_BackSpace},
    {K::Tab, XK_Tab},           {K::PageUp, XK_Prior},       {K::PageDown, XK_Next},
    {K::End, XK_End},           {K::Home, XK_Home},          {K::Insert, XK_Insert},
    {K::Delete, XK_Delete},     {K::Add, XK_KP_Add},         {K::Subtract, XK_KP_Subtract},
    {K::Multiply, XK_KP_Multiply}, {K::Divide, XK_KP_Divide}, {K::Left, XK_Left},
    {K::Right, XK_Right},       {K::Up, XK_Up},              {K::Down, XK_Down},
    {K::Pause, XK_Pause},
};

struct NachNameEintrag {
    K::Key taste;
    const char* name;
};

// The keys of a German keyboard where Windows puts these key codes: the
// key right of P is Semicolon (ü), and so on.
const NachNameEintrag kNachName[] = {
    {K::Semicolon, "AD11"}, {K::Equal, "AD12"},  {K::Slash, "BKSL"},  {K::Tilde, "AC10"},
    {K::Quote, "AC11"},     {K::LBracket, "AE11"}, {K::RBracket, "AE12"}, {K::Backslash, "TLDE"},
    {K::Comma, "AB08"},     {K::Period, "AB09"}, {K::Hyphen, "AB10"}, {K::RAlt, "RALT"},
};

// The symbols by which SFML gives the punctuation keys and AltGr their
// codes in a key event.
const NachSymbolEintrag kSfmlSymbole[] = {
    {K::Semicolon, XK_semicolon}, {K::Equal, XK_equal},       {K::Slash, XK_slash},
    {K::Tilde, XK_grave},         {K::Quote, XK_apostrophe},  {K::LBracket, XK_bracketleft},
    {K::RBracket, XK_bracketright}, {K::Backslash, XK_backslash}, {K::Comma, XK_comma},
    {K::Period, XK_period},       {K::Hyphen, XK_minus},      {K::RAlt, XK_Alt_R},
};

// The key symbol behind each SFML key code of an event.
void SfmlSymbole(unsigned long symbol[TsTastenZahl]) {
    for (int32_t i = 0; i < TsTastenZahl; ++i) symbol[i] = 0;
    for (int32_t i = 0; i < 26; ++i) symbol[K::A + i] = static_cast<unsigned long>(XK_a + i);
    for (int32_t i = 0; i < 10; ++i) {
        symbol[K::Num0 + i] = static_cast<unsigned long>(XK_0 + i);
        symbol[K::Numpad0 + i] = static_cast<unsigned long>(XK_KP_0 + i);
    }
    for (int32_t i = 0; i < 15; ++i) symbol[K::F1 + i] = static_cast<unsigned long>(XK_F1 + i);
    for (const NachSymbolEintrag& e : kNachSymbol) symbol[e.taste] = e.symbol;
    for (const NachSymbolEintrag& e : kSfmlSymbole) symbol[e.taste] = e.symbol;
}

class XTastenSuche : public TsTastenSuche {
public:
    explicit XTastenSuche(Display* anzeige) : Anzeige(anzeige) {
        Beschreibung = XkbGetMap(anzeige, 0, XkbUseCoreKbd);
        if (Beschreibung && XkbGetNames(anzeige, XkbKeyNamesMask, Beschreibung) != Success) {
            XkbFreeKeyboard(Beschreibung, 0, True);
            Beschreibung = nullptr;
        }
    }
    ~XTastenSuche() override {
        if (Beschreibung) XkbFreeKeyboard(Beschreibung, 0, True);
    }
    XTastenSuche(const XTastenSuche&) = delete;
    XTastenSuche& operator=(const XTastenSuche&) = delete;

    uint8_t NachSymbol(unsigned long symbol) override {
        return static_cast<uint8_t>(XKeysymToKeycode(Anzeige, symbol));
    }
    uint8_t NachName(const char* name) override {
        if (!Beschreibung || !Beschreibung->names || !Beschreibung->names->keys) return 0;
        for (int code = Beschreibung->min_key_code; code <= Beschreibung->max_key_code && code < 256;
             ++code) {
            if (std::strncmp(Beschreibung->names->keys[code].name, name, XkbKeyNameLength) == 0)
                return static_cast<uint8_t>(code);
        }
        return 0;
    }

private:
    Display* Anzeige;
    XkbDescPtr Beschreibung = nullptr;
};

struct Verbindung {
    Display* Anzeige = nullptr;
    TsTastenOrte Orte;
    TsEreignisTasten Ereignis;
    bool Versucht = false;
};

Verbindung& Tastatur() {
    static Verbindung verbindung;
    if (!verbindung.Versucht) {
        verbindung.Versucht = true;
        const char* name = std::getenv("DISPLAY");
        if (name && *name) verbindung.Anzeige = XOpenDisplay(name);
        if (verbindung.Anzeige) {
            XTastenSuche suche(verbindung.Anzeige);
            verbindung.Orte = TsErmittleOrte(suche);
            verbindung.Ereignis = TsErmittleEreignisTasten(suche, verbindung.Orte);
        }
    }
    return verbindung;
}

}  // namespace

TsTastenOrte TsErmittleOrte(TsTastenSuche& suche) {
    TsTastenOrte orte;
    for (int32_t i = 0; i < 26; ++i)
        orte.Code[K::A + i] = suche.NachSymbol(static_cast<unsigned long>(XK_a + i));
    for (int32_t i = 0; i < 10; ++i) {
        orte.Code[K::Num0 + i] = suche.NachSymbol(static_cast<unsigned long>(XK_0 + i));
        orte.Code[K::Numpad0 + i] = suche.NachSymbol(static_cast<unsigned long>(XK_KP_0 + i));
    }
    for (int32_t i = 0; i < 15; ++i)
        orte.Code[K::F1 + i] = suche.NachSymbol(static_cast<unsigned long>(XK_F1 + i));
    for (const NachSymbolEintrag& e : kNachSymbol) orte.Code[e.taste] = suche.NachSymbol(e.symbol);
    for (const NachNameEintrag& e : kNachName) orte.Code[e.taste] = suche.NachName(e.name);
    return orte;
}

TsEreignisTasten TsErmittleEreignisTasten(TsTastenSuche& suche, const TsTastenOrte& orte) {
    unsigned long symbol[TsTastenZahl];
    SfmlSymbole(symbol);
    TsEreignisTasten tasten;
    for (int32_t c = 0; c < TsTastenZahl; ++c) {
        tasten.Taste[c] = -1;
        const uint8_t code = symbol[c] != 0 ? suche.NachSymbol(symbol[c]) : 0;
        if (code == 0) continue;
        // The same code first: two keys of the table may share a key code.
        if (orte.Code[c] == code) {
            tasten.Taste[c] = static_cast<int8_t>(c);
            continue;
        }
        for (int32_t k = 0; k < TsTastenZahl; ++k) {
            if (orte.Code[k] != code) continue;
            tasten.Taste[c] = static_cast<int8_t>(k);
            break;
        }
    }
    return tasten;
}

void TsTastenAusKarte(const TsTastenOrte& orte, const char karte[32], bool unten[TsTastenZahl]) {
    for (int32_t i = 0; i < TsTastenZahl; ++i) {
        const uint8_t code = orte.Code[i];
        unten[i] = code != 0 && (static_cast<unsigned char>(karte[code / 8]) >> (code % 8) & 1) != 0;
    }
}

void TsLiesTasten(bool unten[TsTastenZahl]) {
    Verbindung& verbindung = Tastatur();
    char karte[32] = {};
    if (verbindung.Anzeige) XQueryKeymap(verbindung.Anzeige, karte);
    TsTastenAusKarte(verbindung.Orte, karte, unten);
}

int32_t TsTasteAusEreignis(int32_t code) {
    if (code < 0 || code >= TsTastenZahl) return -1;
    const Verbindung& verbindung = Tastatur();
    if (!verbindung.Anzeige) return code;
    return verbindung.Ereignis.Taste[code];
}
