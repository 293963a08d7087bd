#pragma once
// The level dialogs: one CQLevelDialog per DIALOG block of a level script,
// held in the play field's CQLevelDialogs. The text reader fills them while
// it preprocesses the script (base/CQDialogSammlung.h).

#include <cstdint>
#include <functional>
#include <vector>

#include "base/CQDialogSammlung.h"
#include "base/CQMapStringToString.h"
#include "base/CQObjekt.h"
#include "base/CQString.h"
#include "ui/CQDialogVerw.h"

class CQTamerixWelt;

class CQLevelDialog : public CQObjekt {
public:
    CQLevelDialog();
    ~CQLevelDialog() override;
    CQLevelDialog(const CQLevelDialog&) = delete;
    CQLevelDialog& operator=(const CQLevelDialog&) = delete;


    // Keeps a copy of a non-empty line.
    void AddSkriptZeile(const CQString& zeile);
    // Builds the state table and the dialog lines from the script lines;
    // nothing without lines.
    void UebersetzeSkript();
    // Keeps a copy of a non-empty line.
    void AddDialogZeile(const CQString& zeile);
    void LoescheDialogZeilen();

    // Builds the dialog elements from the dialog lines, laid out on the
    // world's screen; nothing without world, name, table or script lines.
    void LeseSkript(CQTamerixWelt* welt);
    // The same on a screen of the given size; welt names the values that a
    // question's default may name.
    void LeseSkript(int32_t bildBreite, int32_t bildHoehe,
                    const std::function<CQString(const CQString&)>& weltVariable);

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    void SetzeName(const CQString& name) { Name = name; }
    void SetzeStart(int32_t start) { Start = start; }
    void SetzeDauer(int32_t dauer) { Dauer = dauer; }
    // The state ("DIALOG") when the table exists; "WARTEND" (any case) also
    // takes the OK button back.
    void SetzeDialog(const CQString& zustand);

    const CQString& GibName() const { return Name; }
    int32_t GibStart() const { return Start; }
    int32_t GibDauer() const { return Dauer; }
    const std::vector<CQString*>& GibSkriptZeilen() const { return SkriptZeilen; }
    // Each a command word, ":" and a key.
    const std::vector<CQString*>& GibDialogZeilen() const { return DialogZeilen; }
    // Null until UebersetzeSkript ran on a dialog with lines.
    const CQMapStringToString* GibVariablen() const { return Variablen; }
    // The runner moves the dialog's state through it.
    CQMapStringToString* HolVariablen() { return Variablen; }
    // Null until LeseSkript ran; the window comes first.
    CQDialogVerw* GibDialoge() const { return Dialoge; }
    // The dialog's start and its window's.
    void SetzeStartMitFenster(int32_t start);

private:
    void LoescheSkriptZeilen();

    std::vector<CQString*> SkriptZeilen;        // the block's lines as written; owned, not stored
    std::vector<CQString*> DialogZeilen;        // owned
    CQMapStringToString* Variablen = nullptr;   // state and texts; owned
    CQDialogVerw* Dialoge = nullptr;            // the elements; owned
    CQString Name;                              // from the DIALOG( line; the window title
    // Play-field frame from which the dialog may show; 1000001 after a
    // successful level end, 1000002 after a failed one.
    int32_t Start = 0;
    int32_t Dauer = 0;                          // frames until a finished dialog comes again; 0 never
};

// The start question's dialog name, as the level pack writes it.
inline constexpr const char* kStartDialogName = "Name::Tamerix::Level::1";

class CQLevelDialogs : public CQObjekt, public CQDialogSammlung {
public:
    CQLevelDialogs();
    ~CQLevelDialogs() override;
    CQLevelDialogs(const CQLevelDialogs&) = delete;
    CQLevelDialogs& operator=(const CQLevelDialogs&) = delete;

    // Appends a new dialog, which the collection owns, and returns it.
    CQLevelDialog* AddDialog(const CQString& name, int32_t start, int32_t dauer);
    // A block of a script: a new dialog with the lines, its state table built.
    void NimmDialog(const CQString& name, int32_t start, int32_t dauer,
                    const std::vector<CQString>& zeilen) override;

    int32_t GibAnzahl() const { return static_cast<int32_t>(LevelDialoge.size()); }
    // Null for an index outside the list.
    CQLevelDialog* GibDialog(int32_t index) const;
    // Whether the first dialog is the start question for the player's name.
    bool BeginntMitStartDialog() const;

    // The dialog at index gets the state; a start of 0 or more and a
    // duration of 0 or more replace its own. Dialogs that wait for the
    // level's end (start 1000000 or more) and indexes outside the list are
    // left alone.
    void SetzLevelDialog(int32_t index, const CQString& zustand, int32_t start, int32_t dauer);
    // The start alone, under the same rules.
    void SetzLevelDialogStart(int32_t index, int32_t start);

    void SetzWelt(CQTamerixWelt* welt) { Welt = welt; }

    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

private:
    std::vector<CQLevelDialog*> LevelDialoge;   // in block order; owned
    CQTamerixWelt* Welt = nullptr;              // not owned
};
