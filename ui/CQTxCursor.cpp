#include "ui/CQTxCursor.h"

CQTxCursor::CQTxCursor(sf::Window* fenster) : CQCursor(fenster) {
    if (fenster) {
        LadeSystemCursor(0);
        Anwenden();
    }
}

CQTxCursor::~CQTxCursor() = default;

bool CQTxCursor::SetzCursor(int32_t id) {
    CursorId = id;
    // Negative ids are no cursor of the table: the arrow.
    LadeSystemCursor(id < 0 ? 0u : static_cast<uint32_t>(id));
    Anwenden();
    return true;
}
