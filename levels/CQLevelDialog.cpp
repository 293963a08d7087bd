#include "levels/CQLevelDialog.h"

namespace {
// Starts from here on wait for the level's end.
constexpr int32_t kEndeStart = 1000000;
}  // namespace

CQLevelDialog::CQLevelDialog() { Init(); }

CQLevelDialog::~CQLevelDialog() {
    LoescheSkriptZeilen();
    delete Variablen;
}

void CQLevelDialog::Init() {
    KlassenName = "CQLevelDialog";
    LoescheSkriptZeilen();
    delete Variablen;
    Variablen = nullptr;
    Name.Empty();
    Start = 0;
    Dauer = 0;
}

void CQLevelDialog::LoescheSkriptZeilen() {
    for (CQString* zeile : SkriptZeilen) delete zeile;
    SkriptZeilen.clear();
}

void CQLevelDialog::AddSkriptZeile(const CQString& zeile) {
    if (zeile.GetLength() == 0) return;
    SkriptZeilen.push_back(new CQString(zeile));
}

void CQLevelDialog::UebersetzeSkript() {
    if (SkriptZeilen.empty()) return;
    if (!Variablen) Variablen = new CQMapStringToString();
    Variablen->SetAt("PAUSE", "FALSE");
    Variablen->SetAt("OKBUTTON", "FALSE");
    Variablen->SetAt("DIALOG", "WARTEND");
    for (const CQString* zeile : SkriptZeilen) {
        if (zeile->Equals("PAUSE"))
            Variablen->SetAt("PAUSE", "TRUE");
        else if (zeile->Equals("OKBUTTON"))
            Variablen->SetAt("OKBUTTON", "TRUE");
        // WENN, HINWEIS, SCHALTER, FRAGE and LERNEN lines are skipped: no dialog elements.
    }
}

void CQLevelDialog::SetzeDialog(const CQString& zustand) {
    if (!Variablen) return;
    Variablen->SetAt("DIALOG", zustand);
    if (zustand.EqualsNoCase("WARTEND")) Variablen->SetAt("OKBUTTON", "FALSE");
}

CQLevelDialogs::CQLevelDialogs() { KlassenName = "CQLevelDialogs"; }

CQLevelDialogs::~CQLevelDialogs() {
    for (CQLevelDialog* dialog : LevelDialoge) delete dialog;
    LevelDialoge.clear();
    Welt = nullptr;
}

CQLevelDialog* CQLevelDialogs::AddDialog(const CQString& name, int32_t start, int32_t dauer) {
    CQLevelDialog* dialog = new CQLevelDialog();
    dialog->SetzeName(name);
    dialog->SetzeStart(start);
    dialog->SetzeDauer(dauer);
    LevelDialoge.push_back(dialog);
    return dialog;
}

void CQLevelDialogs::NimmDialog(const CQString& name, int32_t start, int32_t dauer,
                                const std::vector<CQString>& zeilen) {
    CQLevelDialog* dialog = AddDialog(name, start, dauer);
    for (const CQString& zeile : zeilen) dialog->AddSkriptZeile(zeile);
    dialog->UebersetzeSkript();
}

CQLevelDialog* CQLevelDialogs::GibDialog(int32_t index) const {
    if (index < 0 || index >= GibAnzahl()) return nullptr;
    return LevelDialoge[static_cast<std::size_t>(index)];
}

void CQLevelDialogs::SetzLevelDialog(int32_t index, const CQString& zustand, int32_t start, int32_t dauer) {
    CQLevelDialog* dialog = GibDialog(index);
    if (!dialog || dialog->GibStart() >= kEndeStart) return;
    dialog->SetzeDialog(zustand);
    if (start >= 0) dialog->SetzeStart(start);
    if (dauer >= 0) dialog->SetzeDauer(dauer);
}
