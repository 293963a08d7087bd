#pragma once
// The mouse cursor of one SFML render window: a system cursor chosen by id
// and set on the window.

#include <cstdint>

#include <SFML/Window/Cursor.hpp>

#include "base/CQString.h"

namespace sf {
class Window;
}

class CQCursor {
public:
    // The window is referenced, not owned, and may be absent; with one, the
    // arrow is loaded and applied.
    explicit CQCursor(sf::Window* fenster);
    // Leaves the window's cursor as it is: system cursors are shared and
    // live as long as the process.
    virtual ~CQCursor();

    CQCursor(const CQCursor&) = delete;
    CQCursor& operator=(const CQCursor&) = delete;

    // The current cursor; null before one was loaded, and without a display.
    const sf::Cursor* GetHandle() const { return Aktuell; }

    // The name of an id as displays show it: "KARROW" to "KHELP" for 0 to
    // 17, "KARROW" for every other id.
    virtual CQString CursorName(int32_t id) const;

    // Makes the system cursor of the id the current one: ids 2 to 17 are the
    // standard cursors of the game's table, 0, 1 and every other id the
    // arrow. A shape the system lacks gives the arrow.
    virtual void LadeSystemCursor(uint32_t id);

    // Loads the cursor of the id and applies it; true. A negative id is no
    // id of the table: the arrow.
    virtual bool SetzCursor(int32_t id);

    // Sets the current cursor on the window. False without a window, while
    // the window is closed, or before a cursor was loaded.
    virtual bool Anwenden();

    // SFML's cursor type for an id of the table; the arrow for the others.
    static sf::Cursor::Type SystemTyp(uint32_t id);

    bool IstGeladen() const { return Aktuell != nullptr; }
    // Type of the system cursor loaded last.
    sf::Cursor::Type GibTyp() const { return Typ; }
    // The id last set (0 at start).
    int32_t GibCursorId() const { return CursorId; }

protected:
    // A cursor of the subclass's own; it must outlive its use on the window.
    void SetzAktuell(const sf::Cursor* cursor) { Aktuell = cursor; }

private:
    sf::Window* Fenster = nullptr;          // not owned
    const sf::Cursor* Aktuell = nullptr;    // not owned
    sf::Cursor::Type Typ = sf::Cursor::Arrow;
    int32_t CursorId = 0;
};
