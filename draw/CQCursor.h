#pragma once
// The mouse cursor of one SFML render window: a system cursor chosen by id
// and set on the window.

#include <cstdint>

#include <SFML/Window/Cursor.hpp>

namespace sf {
class Window;
}

class CQCursor {
public:
    // The window is referenced, not owned, and may be absent.
    explicit CQCursor(sf::Window* fenster);
    // Leaves the window's cursor as it is: system cursors are shared and
    // live as long as the process.
    virtual ~CQCursor();

    CQCursor(const CQCursor&) = delete;
    CQCursor& operator=(const CQCursor&) = delete;

    // Makes the system cursor of the id the current one: ids 2 to 17 are the
    // standard cursors of the game's table, 0, 1 and every other id the
    // arrow. A shape the system lacks gives the arrow.
    virtual void LadeSystemCursor(uint32_t id);

    // Sets the current cursor on the window. False without a window, while
    // the window is closed, or before a cursor was loaded.
    virtual bool Anwenden();

    // SFML's cursor type for an id of the table; the arrow for the others.
    static sf::Cursor::Type SystemTyp(uint32_t id);

    bool IstGeladen() const { return Aktuell != nullptr; }
    sf::Cursor::Type GibTyp() const { return Typ; }

private:
    sf::Window* Fenster = nullptr;          // not owned
    const sf::Cursor* Aktuell = nullptr;    // shared system cursor, not owned
    sf::Cursor::Type Typ = sf::Cursor::Arrow;
};
