#include "draw/CQCursor.h"

#include <SFML/Window/Window.hpp>

#include "platform/Bildschirm.h"

// An X window shows a new cursor as soon as it is set: the pointer is never
// moved to make it appear.

namespace {

// The system cursors, loaded once per shape and never freed, like the shared
// system cursors of Windows: a window keeps using the last cursor it was
// given (X11 sets it again when the window closes), so no cursor may be
// freed while any window could still hold it. Null for a shape the system
// lacks.
const sf::Cursor* SystemCursor(sf::Cursor::Type typ) {
    static sf::Cursor* cursor[sf::Cursor::NotAllowed + 1] = {};
    static bool versucht[sf::Cursor::NotAllowed + 1] = {};
    const int i = static_cast<int>(typ);
    if (i < 0 || i > sf::Cursor::NotAllowed)
        return nullptr;
    if (!versucht[i]) {
        versucht[i] = true;
        sf::Cursor* neu = new sf::Cursor;
        if (neu->loadFromSystem(typ))
            cursor[i] = neu;
        else
            delete neu;
    }
    return cursor[i];
}

// Names of the ids 0 to 17, by id.
const char* const kSystemNamen[] = {
    "KARROW",   "KARROW", "KIBEAM", "KIBEAM",    "KWAIT",     "KCROSS",
    "KUPARROW", "KSIZE",  "KICON",  "KSIZENWSE", "KSIZENESW", "KSIZEWE",
    "KSIZENS",  "KSIZEALL", "KNO",  "KHAND",     "KAPPSTARTING", "KHELP",
};

}  // namespace

CQCursor::CQCursor(sf::Window* fenster) : Fenster(fenster) {
    if (Fenster) {
        CQCursor::LadeSystemCursor(0);
        Anwenden();
    }
}

CQCursor::~CQCursor() = default;

CQString CQCursor::CursorName(int32_t id) const {
    constexpr int32_t anzahl = sizeof kSystemNamen / sizeof kSystemNamen[0];
    return CQString(id >= 0 && id < anzahl ? kSystemNamen[id] : kSystemNamen[0]);
}

bool CQCursor::SetzCursor(int32_t id) {
    CursorId = id;
    // A negative id wraps to one far above the table: the arrow.
    LadeSystemCursor(static_cast<uint32_t>(id));
    Anwenden();
    return true;
}

sf::Cursor::Type CQCursor::SystemTyp(uint32_t id) {
    switch (id) {
    case 2:
    case 3:
        return sf::Cursor::Text;
    case 4:
        return sf::Cursor::Wait;
    case 5:
        return sf::Cursor::Cross;
    case 7:   // the old size cursor: four arrows
    case 13:
        return sf::Cursor::SizeAll;
    case 9:
        return sf::Cursor::SizeTopLeftBottomRight;
    case 10:
        return sf::Cursor::SizeBottomLeftTopRight;
    case 11:
        return sf::Cursor::SizeHorizontal;
    case 12:
        return sf::Cursor::SizeVertical;
    case 14:
        return sf::Cursor::NotAllowed;
    case 15:
        return sf::Cursor::Hand;
    case 16:
        return sf::Cursor::ArrowWait;
    case 17:
        return sf::Cursor::Help;
    default:  // 0, 1, the up arrow (6) and the icon (8), which SFML lacks, and all others
        return sf::Cursor::Arrow;
    }
}

void CQCursor::LadeSystemCursor(uint32_t id) {
    Typ = SystemTyp(id);
    // Without a display SFML would end the process.
    if (!BsIstBildschirmDa())
        return;
    const sf::Cursor* cursor = SystemCursor(Typ);
    if (!cursor) {
        // X11 has no diagonal size or busy-arrow shape.
        Typ = sf::Cursor::Arrow;
        cursor = SystemCursor(Typ);
    }
    if (cursor)
        Aktuell = cursor;
}

bool CQCursor::Anwenden() {
    if (!Fenster || !Aktuell || !Fenster->isOpen())
        return false;
    Fenster->setMouseCursor(*Aktuell);
    return true;
}
