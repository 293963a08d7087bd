#pragma once
// The start-up confirmation: a modal question with OK and Cancel. Texts are
// the game's Windows-1252 bytes.

#include <cstdint>
#include <string>


namespace sf {
class Event;
}

class CQFrage {
public:
    virtual ~CQFrage() = default;
    // True for OK, false for Cancel. The text may hold line breaks ("\n").
    virtual bool Bestaetige(const std::string& text, const std::string& titel) = 0;
};

// A small window of its own: title, the text lines, OK and Cancel, in
// "./Fonts/arial.ttf" when it is there. Return is OK; Escape or closing the
// window is Cancel; the buttons take left clicks. Without a display, or when
// the process is asked to end meanwhile: Cancel.
class CQFrageFenster : public CQFrage {
public:
    bool Bestaetige(const std::string& text, const std::string& titel) override;
};

// A fixed answer, for tests; remembers what it was asked.
class CQFrageFest : public CQFrage {
public:
    explicit CQFrageFest(bool antwort) : Antwort(antwort) {}
    bool Bestaetige(const std::string& text, const std::string& titel) override;

    bool Antwort = false;
    int Anzahl = 0;  // questions asked
    std::string LetzterText;
    std::string LetzterTitel;
};

// The question in use: the window unless another was installed.
CQFrage& GibFrage();
// Installs another (not owned); null restores the window.
void SetzeFrage(CQFrage* frage);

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

// Text of the given size inside a margin, the buttons centred below it.
CQFrageMasse FrageLayout(int textBreite, int textHoehe);

enum class CQFrageAntwort { Offen, Ok, Abbruch };


// What one window event answers.
CQFrageAntwort FrageAntwort(const sf::Event& ereignis, const CQFrageMasse& masse);
