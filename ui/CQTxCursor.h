#pragma once
// The world's mouse cursors: the system cursors of CQCursor and the game's
// own cursors, ids 19 to 29, read from ".cur" files when first set. A file
// is looked for in the working directory, then in the fall-back folder.

#include <cstdint>
#include <functional>

#include "base/CQCurBild.h"
#include "base/CQString.h"
#include "base/Konstanten.h"
#include "draw/CQCursor.h"

// Reads the picture of a cursor file; false when there is none to read.
using CQCurLader = std::function<bool(const CQString& pfad, CQCurBild& bild)>;

class CQTxCursor : public CQCursor {
public:
    static constexpr int32_t ErsteDateiId = 19;
    static constexpr int32_t LetzteDateiId = 29;

    // The window is not owned and may be absent; with one, the arrow is
    // loaded and applied.
    explicit CQTxCursor(sf::Window* fenster);
    // Puts the window back on a system cursor before its own cursors are
    // freed: X11 sets a window's last cursor again when it closes, and a
    // freed one ends the program with the X error BadCursor.
    ~CQTxCursor() override;

    // The file cursors' names, "DOPPELKLICK" to "VSCHIEBER"; the others as
    // the base.
    CQString CursorName(int32_t id) const override;

    // A file cursor once loaded is kept and used again. One that cannot be
    // loaded leaves the current cursor as it was and is tried again the next
    // time its id is set. Other ids as the base.
    void LadeSystemCursor(uint32_t id) override;

    // The file of a file cursor id ("hammer.cur"); null for other ids.
    static const char* DateiName(int32_t id);

    // Replaces the reader of the cursor files (LadeCurBild by default).
    void SetzLader(CQCurLader lader);
    void SetzAusweichOrdner(const CQString& ordner) { AusweichOrdner = ordner; }
    const CQString& GibAusweichOrdner() const { return AusweichOrdner; }

    // The file cursor now current; -1 while a system cursor is.
    int32_t GibDateiId() const { return DateiId; }
    bool IstDateiGeladen(int32_t id) const;

private:
    static constexpr int32_t AnzahlDateien = LetzteDateiId - ErsteDateiId + 1;

    // The cursor of the id's file, from the first folder that has a picture
    // the system takes; null when none has.
    sf::Cursor* LadeDatei(int32_t id);

    sf::Cursor* Dateien[AnzahlDateien] = {};  // owned; null until loaded
    CQCurLader Lader;
    CQString AusweichOrdner = TexturenOrdner;
    int32_t DateiId = -1;
};
