#pragma once
// One level dialog's elements, window first, and the runner that shows the
// dialog when it is due: start actions (dialog mode, pause, pointer), the
// window, the rows, and once closed the answers handed to the world.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQMapStringToString.h"
#include "base/CQObjekt.h"
#include "base/CQString.h"
#include "ui/CQDialogElemente.h"

class CQTamerixWelt;

class CQDialogVerw : public MitFeldern<CQDialogVerw, CQObjekt> {
public:
    // Start values of a window that wait for the level's end.
    static constexpr int32_t StartNachErfolg = 1000001;
    static constexpr int32_t StartNachMisserfolg = 1000002;

    CQDialogVerw() { KlassenName = "CQDialogVerw"; }
    ~CQDialogVerw() override { Leere(); }
    CQDialogVerw(const CQDialogVerw&) = delete;
    CQDialogVerw& operator=(const CQDialogVerw&) = delete;

    // Takes ownership.
    void Add(CQDialog* element);
    CQDialog* NeuerSchalter(const CQString& text, const CQString& variable, const CQString& wert);
    CQDialog* NeuesLernen(const CQString& frage, const CQString& muster, const CQString& limit,
                          const CQString& variable, int32_t laenge);
    CQDialog* NeuesOk();
    // The first element, the window; null when there is none.
    CQDialog* Erster() const { return Elemente.empty() ? nullptr : Elemente.front(); }
    void Leere();

    // Every element's world; not part of the record.
    void SetzWelt(CQTamerixWelt* welt);
    // The world of the first element.
    CQTamerixWelt* GibWelt() const { return Erster() ? Erster()->GibWelt() : nullptr; }

    // One frame of the dialog; frame is the play field's frame number. True
    // when the dialog was shown.
    bool DialogAblauf(uint32_t frame, CQMapStringToString* variablen);
    // The dialog has taken its answer: its next run closes it.
    static bool IstFertig(const CQMapStringToString& variablen);

    const std::vector<CQDialog*>& GibElemente() const { return Elemente; }
    int32_t GibGemerkterCursor() const { return GemerkterCursor; }
    bool GibMausWarSichtbar() const { return MausWarSichtbar; }
    bool GibPauseWarAn() const { return PauseWarAn; }

    // Cursor id, two flags, then the elements as an owned list.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.GemerkterCursor);
        f(s.MausWarSichtbar);
        f(s.PauseWarAn);
        if constexpr (IstLeser<F>)
            s.LadeElemente(f.is);
        else
            f.Liste(s.Elemente);
    }

private:
    // The stored list in place of the held one; a damaged count reads no
    // further than the bytes left allow.
    void LadeElemente(CQBinIStream& is);
    // The answers go to the world, the pointer and the pause come back.
    void BeendeDialog(CQDialogFenster& fenster, CQMapStringToString& variablen);
    void StarteDialog(CQDialogFenster& fenster, CQMapStringToString& variablen);
    // The elements after the window, row by row.
    void ZeigeZeilen(const CQDialogFenster& fenster, CQMapStringToString& variablen);

    // Owned, window first. An absent list and an empty one behave alike.
    std::vector<CQDialog*> Elemente;
    int32_t GemerkterCursor = 0;  // cursor id at the start; 0 = none saved
    bool MausWarSichtbar = false;
    bool PauseWarAn = false;      // paused without pending single steps at the start
};
