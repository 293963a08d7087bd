#include "ui/CQTastatur.h"

#include <SFML/Window/Keyboard.hpp>

#include "ui/CQEingabeQuelle.h"

namespace {

using K = sf::Keyboard;

static_assert(K::KeyCount == CQTastatur::TastenZahl, "one record per SFML key");

// Texts of a symbol key without and with modifier.
struct SymbolText {
    K::Key taste;
    const char* ohne;
    const char* mit;
};

const SymbolText kSymbole[] = {
    {K::Semicolon, "\xFC", "\xDC"}, {K::Tilde, "\xF6", "\xD6"},  {K::Quote, "\xE4", "\xC4"},
    {K::Hyphen, "-", "_"},          {K::Subtract, "-", "-"},     {K::Period, ".", ":"},
    {K::Comma, ",", ";"},           {K::Backslash, "^^", "\xB0"}, {K::LBracket, "\xDF", "?"},
    {K::RBracket, "\xB4", "`"},     {K::Equal, "+", "*"},        {K::Add, "+", "+"},
    {K::Multiply, "*", "*"},        {K::Divide, "/", "/"},       {K::Slash, "#", "'"},
};

// The top-row digits with Shift on a German keyboard; 3 gives the soft
// hyphen and the section sign.
const char* const kZiffernMit[10] = {"=", "!", "\"", "\xAD\xA7", "$", "%", "&", "/", "(", ")"};

struct Token {
    K::Key taste;
    const char* text;
};

const Token kTokens[] = {
    {K::Enter, "^RETURN"},   {K::Escape, "^ESC"},       {K::Tab, "^TAB"},
    {K::PageUp, "^PAGEUP"},  {K::PageDown, "^PAGEDOWN"}, {K::End, "^END"},
    {K::Home, "^HOME"},      {K::Insert, "^INSERT"},    {K::Delete, "^DELETE"},
    {K::Left, "^LEFT"},      {K::Right, "^RIGHT"},      {K::Up, "^Up"},
    {K::Down, "^DOWN"},      {K::F1, "^F1"},            {K::F2, "^F2"},
    {K::F3, "^F3"},          {K::F4, "^F4"},            {K::F5, "^F5"},
    {K::F6, "^F6"},          {K::F7, "^F7"},            {K::F8, "^F8"},
    {K::F9, "^F9"},          {K::F10, "^F10"},          {K::F11, "^F11"},
    {K::F12, "^F12"},        {K::F13, "^F13"},          {K::F14, "^F14"},
    {K::F15, "^F15"},        {K::Pause, "^PAUSE"},
};

// The texts as strings once, so a poll copies them without building any.
struct Texte {
    CQString Buchstaben[2][26];  // small, capital
    CQString Ziffern[2][10];     // without, with modifier
    CQString Symbole[2][sizeof(kSymbole) / sizeof(kSymbole[0])];
    CQString Tokens[sizeof(kTokens) / sizeof(kTokens[0])];
    CQString Leer = " ";
    CQString Zurueck = "^BACK";
    CQString Tilde = "~";

    Texte() {
        for (int32_t i = 0; i < 26; ++i) {
            const char klein[2] = {static_cast<char>('a' + i), 0};
            const char gross[2] = {static_cast<char>('A' + i), 0};
            Buchstaben[0][i] = klein;
            Buchstaben[1][i] = gross;
        }
        for (int32_t i = 0; i < 10; ++i) {
            const char ziffer[2] = {static_cast<char>('0' + i), 0};
            Ziffern[0][i] = ziffer;
            Ziffern[1][i] = kZiffernMit[i];
        }
        for (size_t i = 0; i < sizeof(kSymbole) / sizeof(kSymbole[0]); ++i) {
            Symbole[0][i] = kSymbole[i].ohne;
            Symbole[1][i] = kSymbole[i].mit;
        }
        for (size_t i = 0; i < sizeof(kTokens) / sizeof(kTokens[0]); ++i) Tokens[i] = kTokens[i].text;
    }
};

const Texte& GibTexte() {
    static const Texte texte;
    return texte;
}

// What a key's event means to the queue: whether its release (or, for
// Space and Backspace, its being held) gives a key text, and whether it is
// a modifier the characters read.
struct TastenArten {
    bool TextBeimLos[K::KeyCount] = {};
    bool TextBeimHalten[K::KeyCount] = {};
    bool Modifikator[K::KeyCount] = {};

    TastenArten() {
        for (int32_t i = 0; i < 26; ++i) TextBeimLos[K::A + i] = true;
        for (int32_t i = 0; i < 10; ++i) TextBeimLos[K::Num0 + i] = TextBeimLos[K::Numpad0 + i] = true;
        for (const SymbolText& s : kSymbole) TextBeimLos[s.taste] = true;
        for (const Token& t : kTokens) TextBeimLos[t.taste] = true;
        TextBeimHalten[K::Space] = TextBeimHalten[K::Backspace] = true;
        for (K::Key m : {K::LControl, K::LShift, K::LAlt, K::LSystem, K::RControl, K::RShift, K::RAlt,
                         K::RSystem, K::Menu})
            Modifikator[m] = true;
    }
};

const TastenArten& GibArten() {
    static const TastenArten arten;
    return arten;
}

}  // namespace

CQTastatur::CQTastatur() : Quelle(&SystemEingabe()) {}

CQTastatur::~CQTastatur() {
    Text.Empty();
    Eingabe.Empty();
}

void CQTastatur::SetzQuelle(CQEingabeQuelle* quelle) {
    Quelle = quelle ? quelle : &SystemEingabe();
}

bool CQTastatur::Abfrage() {
    TastenEreignis = TextEreignis = false;
    LetzteLos = -1;
    LetzteGedrueckt = -1;
    if (!Aktiv) {
        // Without the focus nothing is seen, the window's events included.
        EreignisZahl = 0;
        return false;
    }

    bool unten[TastenZahl] = {};
    Quelle->LiesTasten(unten);
    NimmEreignisse(unten);
    for (int32_t k = 0; k < TastenZahl; ++k) {
        LetzteTaste = k;
        CQTaste& taste = Tasten[k];
        if (unten[k]) {
            TastenEreignis = TextEreignis = true;
            taste.Gehalten += 1;
            LetzteGedrueckt = k;
        } else if (taste.Gehalten > 0) {
            TastenEreignis = TextEreignis = true;
            taste.Gehalten = 0;
            taste.Losgelassen = 1;
            LetzteLos = k;
            taste.Anzahl = taste.Anzahl == -1 ? 0 : taste.Anzahl + 1;
        }
    }

    Text.Empty();
    Eingabe.Empty();
    IstZeichen = Ziffer = Alt = Strg = Umschalt = System = Menue = false;
    const bool ereignis = TastenEreignis || TextEreignis;
    bool modifikator = false;
    if (ereignis) {
        if (IstGehalten(K::Backspace)) {
            Text = GibTexte().Zurueck;
            IstZeichen = true;
        }
        Alt = IstGehalten(K::LAlt) || IstGehalten(K::RAlt);
        Strg = IstGehalten(K::LControl) || IstGehalten(K::RControl);
        Umschalt = IstGehalten(K::LShift) || IstGehalten(K::RShift);
        System = IstGehalten(K::LSystem) || IstGehalten(K::RSystem);
        Menue = IstGehalten(K::Menu);
        modifikator = Umschalt || Alt || Strg;
    }
    if (!modifikator) {
        for (int32_t i = 0; i < 10 && !Ziffer; ++i) {
            const CQTaste& oben = Tasten[K::Num0 + i];
            const CQTaste& block = Tasten[K::Numpad0 + i];
            Ziffer = oben.Gehalten > 0 || oben.Losgelassen == 1 || block.Gehalten > 0 ||
                     block.Losgelassen == 1;
        }
    }
    if (ereignis) {
        ErzeugeZeichen(modifikator);
        ErzeugeTokens();
    }
    return ereignis;
}

void CQTastatur::MerkeEreignis(int32_t code, bool unten) {
    if (!Aktiv) return;
    const int32_t taste = Quelle->TasteAusEreignis(code);
    if (taste < 0 || taste >= TastenZahl || EreignisZahl >= EreignisPlaetze) return;
    if (unten) {
        // The key's state as the queue leaves it: a press on a key down is
        // the key repeat.
        bool schonUnten = Tasten[taste].Gehalten > 0;
        for (int32_t i = EreignisZahl - 1; i >= 0; --i) {
            if (Ereignisse[i].Taste != taste) continue;
            schonUnten = Ereignisse[i].Unten;
            break;
        }
        if (schonUnten) return;
    }
    Ereignisse[EreignisZahl].Taste = taste;
    Ereignisse[EreignisZahl].Unten = unten;
    ++EreignisZahl;
}

// The queued events in their order, as far as one poll can show them: a
// key changes once a poll; one key text comes a poll, since the text
// fields take one a frame; a modifier waits after a release, so that the
// released key's character sees the modifiers it was let go with. The
// rest waits for the next poll. Keys with events shown or waiting take the
// state the events give; the others keep the polled state.
void CQTastatur::NimmEreignisse(bool unten[TastenZahl]) {
    if (EreignisZahl == 0) return;
    const TastenArten& arten = GibArten();
    bool gesehen[TastenZahl];
    bool folgt[TastenZahl] = {};
    for (int32_t k = 0; k < TastenZahl; ++k) gesehen[k] = Tasten[k].Gehalten > 0;
    bool geaendert[TastenZahl] = {};
    bool los = false;
    bool text = false;
    int32_t i = 0;
    for (; i < EreignisZahl; ++i) {
        const CQTastenEreignis& e = Ereignisse[i];
        const int32_t k = e.Taste;
        // A press of a key down is a repeat; a release of a key up was
        // seen by the poll first.
        if (e.Unten == gesehen[k]) continue;
        if (geaendert[k]) break;
        const bool gibtText = e.Unten ? arten.TextBeimHalten[k] : arten.TextBeimLos[k];
        if (gibtText && text) break;
        if (arten.Modifikator[k] && los) break;
        gesehen[k] = e.Unten;
        geaendert[k] = true;
        text = text || gibtText;
        los = los || !e.Unten;
    }
    int32_t rest = 0;
    for (int32_t j = i; j < EreignisZahl; ++j) {
        folgt[Ereignisse[j].Taste] = true;
        Ereignisse[rest++] = Ereignisse[j];
    }
    EreignisZahl = rest;
    for (int32_t k = 0; k < TastenZahl; ++k)
        if (geaendert[k] || folgt[k]) unten[k] = gesehen[k];
}

void CQTastatur::Zeichen(const CQString& zeichen) {
    Text = zeichen;
    IstZeichen = true;
    Eingabe += zeichen;
}

void CQTastatur::ErzeugeZeichen(bool modifikator) {
    const Texte& texte = GibTexte();
    const int32_t mit = modifikator ? 1 : 0;
    if (IstGehalten(K::Space)) Zeichen(texte.Leer);
    for (int32_t i = 0; i < 26; ++i)
        if (Tasten[K::A + i].Losgelassen == 1) Zeichen(texte.Buchstaben[mit][i]);
    for (int32_t i = 0; i < 10; ++i)
        if (Tasten[K::Num0 + i].Losgelassen == 1) Zeichen(texte.Ziffern[mit][i]);
    for (int32_t i = 0; i < 10; ++i)
        if (Tasten[K::Numpad0 + i].Losgelassen == 1) Zeichen(texte.Ziffern[0][i]);
    for (size_t i = 0; i < sizeof(kSymbole) / sizeof(kSymbole[0]); ++i) {
        if (Tasten[kSymbole[i].taste].Losgelassen != 1) continue;
        // AltGr (Ctrl and Alt) with the plus key.
        if (kSymbole[i].taste == K::Equal && (Strg || Alt))
            Zeichen(texte.Tilde);
        else
            Zeichen(texte.Symbole[mit][i]);
    }
}

void CQTastatur::ErzeugeTokens() {
    const Texte& texte = GibTexte();
    for (size_t i = 0; i < sizeof(kTokens) / sizeof(kTokens[0]); ++i) {
        if (Tasten[kTokens[i].taste].Losgelassen != 1) continue;
        Text = texte.Tokens[i];
        IstZeichen = kTokens[i].taste == K::Enter;
    }
}

int32_t CQTastatur::GibGehalten(int32_t taste) const {
    if (taste < 0 || taste >= TastenZahl) return 0;
    return Tasten[taste].Gehalten;
}

bool CQTastatur::NimmLosgelassen(int32_t taste) {
    if (taste < 0 || taste >= TastenZahl || Tasten[taste].Losgelassen != 1) return false;
    Tasten[taste].Losgelassen = 0;
    return true;
}

bool CQTastatur::NimmGehaltenOderLos(int32_t taste) {
    const bool los = NimmLosgelassen(taste);
    return IstGehalten(taste) || los;
}

void CQTastatur::LoescheTasten() {
    for (CQTaste& taste : Tasten) taste = CQTaste();
    EreignisZahl = 0;
}

void CQTastatur::LoescheLosgelasseneOhneGehalten() {
    for (CQTaste& taste : Tasten)
        if (taste.Gehalten == 0) taste.Losgelassen = 0;
}
