/*
 * Serves two kinds of cursor through one interface. Ids 19 to 29 become an index into a table of
 * names and files and into the equally ordered array of loaded cursors, which is filled when an id
 * is first set; other ids go on to the base class. DateiId tells which kind is current, and the
 * destructor relies on it to move the window off a file cursor before the array is freed.
 */
#include "ui/CQTxCursor.h"

#include <utility>

#include <SFML/System/Vector2.hpp>

#include "platform/Bildschirm.h"

namespace {

struct DateiCursor {
    const char* name;
    const char* datei;
};

// Ids 19 to 29, in order.
const DateiCursor kDateiCursor[] = {
    {"DOPPELKLICK", "doppelkl.cur"},
    {"FANG", "fang.cur"},
    {"GEDRUCKT", "gedruckt.cur"},
    {"HAMMER", "hammer.cur"},
    {"HSCHIEBER", "hschieber.cur"},
    {"KLICK", "klick.cur"},
    {"KOORDINATEN", "koordinaten.cur"},
    {"NULL_CURSOR", "null_cursor.cur"},
    {"PFEIL", "pfeil.cur"},
    {"SCHIEBER", "schieber.cur"},
    {"VSCHIEBER", "vschieber.cur"},
};

// The wide parameter lets signed and unsigned ids compare by their true value: a uint32_t of
// 4294967295 is above 29 here and does not turn into -1 first.
bool IstDateiId(int64_t id) {
    return id >= CQTxCursor::ErsteDateiId && id <= CQTxCursor::LetzteDateiId;
}

bool LeseDatei(const CQString& pfad, CQCurBild& bild) {
    return LadeCurBild(pfad.CStr(), bild);
}

}  // namespace

CQTxCursor::CQTxCursor(sf::Window* fenster) : CQCursor(fenster), Lader(LeseDatei) {}

CQTxCursor::~CQTxCursor() {
    bool eigene = false;
    for (const sf::Cursor* c : Dateien) eigene = eigene || c != nullptr;
    if (eigene) {
        // A DateiId of 0 or more means the current cursor is one of Dateien. It has to be replaced
        // before Anwenden, which would otherwise apply a cursor that the loop below deletes.
        if (DateiId >= 0) CQCursor::LadeSystemCursor(0);
        // Also when a system cursor is current: the window may still show a
        // file cursor applied before it.
        Anwenden();
    }
    for (sf::Cursor*& c : Dateien) {
        delete c;
        c = nullptr;
    }
}

CQString CQTxCursor::CursorName(int32_t id) const {
    if (IstDateiId(id)) return CQString(kDateiCursor[id - ErsteDateiId].name);
    return CQCursor::CursorName(id);
}

const char* CQTxCursor::DateiName(int32_t id) {
    return IstDateiId(id) ? kDateiCursor[id - ErsteDateiId].datei : nullptr;
}

bool CQTxCursor::IstDateiGeladen(int32_t id) const {
    return IstDateiId(id) && Dateien[id - ErsteDateiId] != nullptr;
}

void CQTxCursor::SetzLader(CQCurLader lader) {
    Lader = std::move(lader);
}

void CQTxCursor::LadeSystemCursor(uint32_t id) {
    if (!IstDateiId(id)) {
        CQCursor::LadeSystemCursor(id);
        DateiId = -1;
        return;
    }
    const int32_t nummer = static_cast<int32_t>(id);
    sf::Cursor*& cursor = Dateien[nummer - ErsteDateiId];
    if (!cursor) cursor = LadeDatei(nummer);
    if (!cursor) return;
    SetzAktuell(cursor);
    DateiId = nummer;
}

sf::Cursor* CQTxCursor::LadeDatei(int32_t id) {
    // Without a display SFML would end the process on the first cursor.
    if (!Lader || !BsIstBildschirmDa()) return nullptr;
    const CQString datei = DateiName(id);
    CQString ausweich;
    ausweich.Format("%s/%s", AusweichOrdner.CStr(), datei.CStr());
    // Both paths get a full try: a reader that fails, an invalid picture or one that
    // loadFromPixels refuses all lead on to the next path.
    for (const CQString& pfad : {datei, ausweich}) {
        CQCurBild bild;
        if (!Lader(pfad, bild) || !bild.IstGueltig()) continue;
        auto* cursor = new sf::Cursor;
        if (cursor->loadFromPixels(bild.Pixel.data(), sf::Vector2u(bild.Breite, bild.Hoehe),
                                   sf::Vector2u(bild.HotX, bild.HotY)))
            return cursor;
        delete cursor;
    }
    return nullptr;
}
