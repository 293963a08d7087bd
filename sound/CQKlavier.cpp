/*
 * Turns one key press into sound and recorded text. A press is looked up in a fixed table, its
 * notes are played on the loaded instrument, and their texts, joined into one string, go to the
 * end of the recording behind a "?". The recording is plain text with a comma after every note,
 * and both the limit on its length and the removal of notes work by searching for those commas.
 * Escape ends in a short loop that keeps handling window events.
 */
#include "sound/CQKlavier.h"

#include <SFML/Window/Keyboard.hpp>

#include <string>

#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "platform/Uhr.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "ui/CQBefehle.h"
#include "ui/CQTastaturImSpiel.h"

namespace {

using K = sf::Keyboard;

// A key's notes (note index and recorded text), played together.
struct KlavierTon {
    int32_t taste;
    // Only the first zahl entries of noten and texte are set. The others are 0 and null, so loops
    // must stop at zahl: appending a null text to a string is undefined.
    int32_t zahl;
    int32_t noten[3];
    const char* texte[3];
};

// The recorded texts keep to the staff's range; some differ from the note
// played (Y plays note 0 and records "4A2,").
constexpr KlavierTon kTasten[] = {
    {K::Y, 1, {0}, {"4A2,"}},        {K::X, 1, {1}, {"4Bb2,"}},       {K::C, 1, {2}, {"4B2,"}},
    {K::V, 1, {3}, {"4C,"}},         {K::B, 1, {4}, {"4Cis,"}},       {K::N, 1, {5}, {"4D,"}},
    {K::M, 1, {6}, {"4Dis,"}},       {K::Comma, 1, {7}, {"4E,"}},     {K::Period, 1, {8}, {"4F,"}},
    {K::Hyphen, 1, {9}, {"4Fis,"}},  {K::RShift, 1, {10}, {"4G,"}},   {K::LShift, 1, {11}, {"4Gis,"}},
    {K::A, 1, {12}, {"4A2,"}},       {K::S, 1, {13}, {"4Bb2,"}},      {K::D, 1, {14}, {"4B2,"}},
    {K::F, 1, {15}, {"4C2,"}},       {K::Numpad1, 1, {15}, {"8C,"}},  {K::G, 1, {16}, {"4Cis2,"}},
    {K::H, 1, {17}, {"4D2,"}},       {K::Numpad2, 1, {17}, {"8D,"}},  {K::J, 1, {18}, {"4Dis2,"}},
    {K::K, 1, {19}, {"4E2,"}},       {K::Numpad3, 1, {19}, {"8E,"}},  {K::L, 1, {20}, {"4F2,"}},
    {K::Numpad4, 1, {20}, {"8F,"}},  {K::Tilde, 1, {21}, {"4Fis2,"}}, {K::Pause, 1, {21}, {"8Fis,"}},
    {K::Quote, 1, {22}, {"4G2,"}},   {K::Numpad5, 1, {22}, {"8G,"}},  {K::Slash, 1, {23}, {"4Gis2,"}},
    {K::Q, 1, {24}, {"4A2,"}},       {K::Enter, 1, {24}, {"4A2,"}},   {K::Numpad6, 1, {24}, {"8A2,"}},
    {K::W, 1, {25}, {"4Bb2,"}},      {K::Divide, 1, {25}, {"8Bb2,"}}, {K::E, 1, {26}, {"4B2,"}},
    {K::Numpad7, 1, {26}, {"8B2,"}}, {K::R, 1, {27}, {"4C2,"}},       {K::Numpad8, 1, {27}, {"8C2,"}},
    {K::T, 1, {28}, {"4Cis2,"}},     {K::Z, 1, {29}, {"4D2,"}},       {K::Numpad9, 1, {29}, {"8D2,"}},
    {K::U, 1, {30}, {"4Dis2,"}},     {K::I, 1, {31}, {"4E2,"}},       {K::Numpad0, 1, {31}, {"8E2,"}},
    {K::O, 1, {32}, {"4F2,"}},       {K::Add, 1, {32}, {"8F2,"}},     {K::P, 1, {33}, {"4Fis2,"}},
    {K::Multiply, 1, {33}, {"8Fis2,"}}, {K::Semicolon, 1, {34}, {"4G2,"}}, {K::Subtract, 1, {34}, {"8G2,"}},
    {K::Backslash, 1, {35}, {"4Gis,"}}, {K::Equal, 1, {35}, {"4Gis2,"}}, {K::Tab, 1, {35}, {"4Gis2,"}},
    {K::Num1, 1, {36}, {"4A2,"}},    {K::Num2, 1, {37}, {"4Bb2,"}},   {K::Num3, 1, {38}, {"4B2,"}},
    {K::Num4, 1, {39}, {"4C2,"}},    {K::Num5, 1, {40}, {"4Cis2,"}},  {K::Num6, 1, {41}, {"4D2,"}},
    {K::Num7, 1, {42}, {"4Dis2,"}},  {K::Num8, 1, {43}, {"4E2,"}},    {K::Num9, 1, {44}, {"4F2,"}},
    {K::Num0, 1, {45}, {"4Fis2,"}},  {K::LBracket, 1, {46}, {"4G2,"}}, {K::RBracket, 1, {47}, {"4Gis2,"}},
    {K::Backspace, 1, {48}, {"4A2,"}},
    {K::PageUp, 2, {18, 21}, {"8Dis,", "8Fis,"}},
    {K::PageDown, 2, {19, 22}, {"8E,", "8G,"}},
    {K::End, 2, {17, 33}, {"8D,", "8Fis,"}},
    {K::Home, 2, {22, 14}, {"8G,", "8B2,"}},
    {K::Insert, 2, {23, 26}, {"8Gis,", "8B2,"}},
    {K::Delete, 2, {24, 27}, {"8A2,", "8C2,"}},
    {K::Left, 2, {20, 24}, {"8F,", "8A2,"}},
    {K::Right, 2, {24, 27}, {"8A2,", "8C2,"}},
    {K::Up, 2, {15, 19}, {"8C,", "8E,"}},
    {K::Down, 2, {22, 14}, {"8G,", "8Bb2,"}},
    {K::F1, 3, {15, 19, 22}, {"4C,", "8E2,", "8G2,"}},
    {K::F2, 3, {12, 15, 19}, {"4A2,", "8C2,", "8E2,"}},
    {K::F3, 3, {20, 12, 15}, {"4F,", "8A2,", "8C2,"}},
    {K::F4, 3, {22, 17, 20}, {"4G,", "8D2,", "8F2,"}},
    {K::F5, 3, {22, 26, 29}, {"4G,", "8B2,", "8D2,"}},
    {K::F6, 3, {19, 22, 26}, {"4E,", "8G,", "8B2,"}},
    {K::F7, 3, {15, 19, 22}, {"4C,", "8E,", "8G,"}},
    {K::F8, 3, {17, 21, 15}, {"4D,", "8Fis,", "8C2,"}},
    {K::F9, 3, {17, 20, 24}, {"4D,", "8F,", "8A2,"}},
    {K::F10, 3, {19, 23, 17}, {"4E,", "8Gis,", "8D2,"}},
};

// A linear search that returns a pointer into the constant table, or null for a key without a
// note, which KlavierTaste then ignores.
const KlavierTon* FindeTon(int32_t taste) {
    for (const KlavierTon& t : kTasten)
        if (t.taste == taste) return &t;
    return nullptr;
}

// Not owned: a clock set here must outlive its use or be taken back with null.
CQUhr* gUhr = nullptr;

// Weight of the recording: a token counts 2 when its duration (after the
// marker) is a quarter, else 1; a last token without "," does not count.
int32_t AufnahmeGewicht(const std::string& aufnahme) {
    // "?4C,8E2,8G2," weighs 4: "?4C" has its 4 in second place and counts 2, while "8E2" and "8G2"
    // have a letter there and count 1 each. Only the first note of a press carries the marker, so
    // only there is the second character a duration. The length check keeps the lookup in front of
    // the comma.
    int32_t zahl = 0;
    std::string::size_type anfang = 0;
    for (std::string::size_type komma; (komma = aufnahme.find(',', anfang)) != std::string::npos;
         anfang = komma + 1)
        zahl += (komma - anfang > 1 && aufnahme[anfang + 1] == '4') ? 2 : 1;
    return zahl;
}

// Appends the press's text, dropping the oldest token when the recording
// is over its limit.
void Nimm(CQTxMusik& musik, const std::string& text) {
    std::string aufnahme = musik.Aufnahme.GibText();
    // The weight is taken before the new text is added. Sixteen quarters weigh 32: another quarter
    // pushes out the oldest token, while an eighth still fits. At most one token goes per press,
    // however many notes the press adds.
    const int32_t grenze = text[0] == '8' ? 32 : 31;
    if (AufnahmeGewicht(aufnahme) > grenze) {
        const std::string::size_type komma = aufnahme.find(',');
        // Without a comma the whole text goes; npos + 1 would wrap to 0 and erase nothing.
        aufnahme.erase(0, komma == std::string::npos ? std::string::npos : komma + 1);
        aufnahme.erase(0, aufnahme.find_first_not_of(' '));
    }
    // The marker goes once before the whole press, so a chord becomes "?8C,8E,".
    musik.Aufnahme = CQString(aufnahme + "?" + text);
}

void LoescheLetzte(CQTxMusik& musik) {
    std::string aufnahme = musik.Aufnahme.GibText();
    if (aufnahme.empty()) return;
    // The closing comma has to go first, or rfind would find it and nothing would be removed.
    // "?4A2,?4B2," becomes "?4A2,?4B2" and then "?4A2,"; a single note leaves the empty string. Of
    // a chord, only the last note is dropped.
    aufnahme.pop_back();
    const std::string::size_type komma = aufnahme.rfind(',');
    aufnahme.erase(komma == std::string::npos ? 0 : komma + 1);
    musik.Aufnahme = CQString(aufnahme);
}

// Escape's wait: the window's events go on (focus, wheel; a close closes
// the window, which the main loop sees).
void WarteMitEreignissen(CQTamerixWelt* welt) {
    CQUhr& uhr = gUhr ? *gUhr : SystemUhr();
    CQSfmlWindow* fenster = welt->GibFenster();
    CQBefehle* befehle = welt->HolBefehle();
    CQZeit pumpe;
    // The deadline is fixed once, so time spent handling events counts towards the wait.
    const double ziel = uhr.Lies() + kKlavierEndeWarten;
    for (;;) {
        if (fenster)
            pumpe.HoleEreignisse(fenster->RenderFenster, fenster,
                                 befehle ? befehle->GibTastatur() : nullptr,
                                 befehle ? befehle->GibMaus() : nullptr);
        // Checked after the events, so they are handled at least once. The time comes only from
        // the clock: a replacement whose Schlafe does not move Lies forward would keep this loop
        // running for ever.
        const double rest = ziel - uhr.Lies();
        if (!(rest > 0.0)) return;
        // Sleeps at most 1 ms at a time to keep the window responsive; with 0.4 ms left it sleeps
        // just that.
        uhr.Schlafe(rest < 1.0 ? rest : 1.0);
    }
}

}  // namespace

void SetzKlavierUhr(CQUhr* uhr) { gUhr = uhr; }

void KlavierTaste(CQTxMusik* musik, CQTamerixWelt* welt, int32_t& taste, bool escapeBeendet) {
    CQMusik* instrument = GeladenesInstrument(musik);
    if (!instrument || !welt) return;
    // Outside this pause the piano keys are dead, and Space alone still reaches the recording.
    if (!welt->IstPauseOhneSchritte()) {
        if (taste == K::Space) musik->SpielAufnahme(welt);
        return;
    }
    std::string text;
    switch (taste) {
    case K::F12:
        musik->Aufnahme.Empty();
        break;
    case K::F11:
        LoescheLetzte(*musik);
        break;
    case K::Escape:
        if (!escapeBeendet) musik->Melodie.Empty();
        // Mode and keys are settled before the wait below, so the events handled there already
        // meet play mode.
        welt->lSpielModus = CQTamerixWelt::ModusSpiel;
        if (CQBefehle* befehle = welt->HolBefehle())
            if (CQTastatur* tastatur = befehle->GibTastatur()) tastatur->LoescheTasten();
        if (escapeBeendet)
            welt->bBeenden = true;
        else
            WarteMitEreignissen(welt);
        break;
    case K::Space:
        musik->SpielAufnahme(welt);
        break;
    default:
        if (const KlavierTon* ton = FindeTon(taste)) {
            // The notes are started one after another without waiting in between, and their texts
            // are collected so that Nimm sees the press as one piece.
            for (int32_t i = 0; i < ton->zahl; ++i) {
                instrument->SpielNote(ton->noten[i], false, false);
                text += ton->texte[i];
            }
        }
        break;
    }
    // F11, F12, Escape, Space and unknown keys leave the text empty, and Nimm needs at least one
    // character to choose its limit. In another mode the notes sound but are not recorded.
    if (!text.empty() && welt->GibSpielModus() == CQTamerixWelt::ModusNotenSpiel) Nimm(*musik, text);
}
