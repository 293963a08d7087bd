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
    if (!Aktiv) return false;

    bool unten[TastenZahl] = {};
    Quelle->LiesTasten(unten);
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
}

void CQTastatur::LoescheLosgelasseneOhneGehalten() {
    for (CQTaste& taste : Tasten)
        if (taste.Gehalten == 0) taste.Losgelassen = 0;
}
