#pragma once
// The start-up confirmation: a modal question with OK and Cancel. Texts are
// the game's Windows-1252 bytes.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace sf {
class Event;
}

class CQFrage {
public:
    virtual ~CQFrage() = default;
    // True for OK, false for Cancel. The text may hold line breaks ("\n");
    // the buttons speak the language of the code ("de", "en", "fr").
    virtual bool Bestaetige(const std::string& text, const std::string& titel,
                            const std::string& sprache) = 0;
};

// Layout of the window in pixels, from the text's size.
struct CQFrageMasse {
    int Breite = 0;
    int Hoehe = 0;
    int TextX = 0;
    int TextY = 0;
    int KnopfBreite = 0;
    int KnopfHoehe = 0;
    int OkX = 0;          // top-left corners of the buttons
    int AbbruchX = 0;
    int KnopfY = 0;
};

// A small window of its own: title, the text lines, OK and Cancel, in
// "./Fonts/arial.ttf" when it is there. Lines wider than the window may be
// are wrapped; lines beyond its height are left out, the last one shown
// ending in "\x85". Return is OK; Escape or closing the window is Cancel;
// the buttons take left clicks and stay in place at the bottom of the
// window's real size. Without a display, or when the process is asked to
// end meanwhile: Cancel.
class CQFrageFenster : public CQFrage {
public:
    bool Bestaetige(const std::string& text, const std::string& titel,
                    const std::string& sprache) override;

    // What the last question showed: its layout at the window's real size
    // and the text lines, Windows-1252.
    const CQFrageMasse& GibMasse() const { return Masse; }
    const std::vector<std::string>& GibZeilen() const { return Zeilen; }

private:
    CQFrageMasse Masse;
    std::vector<std::string> Zeilen;
};

// A fixed answer, for tests; remembers what it was asked.
class CQFrageFest : public CQFrage {
public:
    explicit CQFrageFest(bool antwort) : Antwort(antwort) {}
    bool Bestaetige(const std::string& text, const std::string& titel,
                    const std::string& sprache) override;

    bool Antwort = false;
    int Anzahl = 0;  // questions asked
    std::string LetzterText;
    std::string LetzterTitel;
    std::string LetzteSprache;
};

// The question in use: the window unless another was installed.
CQFrage& GibFrage();
// Installs another (not owned); null restores the window.
void SetzeFrage(CQFrage* frage);

// Text of the given size inside a margin, the buttons centred below it.
CQFrageMasse FrageLayout(int textBreite, int textHoehe);

// The layout for the window's real size: the buttons centred at its bottom
// margin, never left of or above the window.
CQFrageMasse FrageLayoutFuer(const CQFrageMasse& masse, int breite, int hoehe);

// The text's lines broken to at most maxBreite pixels as breite measures
// them: at the last blank that fits, else between characters. At most
// maxZeilen lines (at least one); when text is left over, the last line
// ends in "\x85" and still fits.
std::vector<std::string> FrageZeilen(const std::string& text, int maxBreite, int maxZeilen,
                                     const std::function<int(const std::string&)>& breite);

// The labels of the two buttons in the language of the code; German for
// any other code.
struct CQFrageKnoepfe {
    const char* Ok = "OK";
    const char* Abbruch = "Abbrechen";
};
CQFrageKnoepfe FrageKnoepfe(const std::string& sprache);

enum class CQFrageAntwort { Offen, Ok, Abbruch };


// What one window event answers.
CQFrageAntwort FrageAntwort(const sf::Event& ereignis, const CQFrageMasse& masse);
