// Add operations of the waits on the player and the refuelling wait.
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAufgaben.h"

namespace {
// Builds a counted wait of kind T, which must have the fields BefehlNr, SollAnzahl and RestZeit.
// The task is not in the list yet: the caller has to pass the result to Anhaengen.
template <class T>
T* Zaehlwarte(int32_t nr, int32_t anzahl, int32_t restZeit) {
    auto* t = new T();
    t->BefehlNr = nr;
    t->SollAnzahl = anzahl;
    t->RestZeit = restZeit;
    return t;
}
}  // namespace

// The unnamed uint8_t argument is ignored, so its value has no effect on the task.
void CQAufgaben::NeuWartenAufTastenKlick(int32_t tastenNr, int32_t anzahl, uint8_t, int32_t restZeit) {
    // The key number lands in BefehlNr, the field that holds the command number in the command
    // wait.
    Anhaengen(Zaehlwarte<CQAfgb_WartenAufTastenKlick>(tastenNr, anzahl, restZeit));
}

void CQAufgaben::NeuWartenAufBefehl(int32_t befehlNr, int32_t anzahl, uint8_t, int32_t restZeit) {
    Anhaengen(Zaehlwarte<CQAfgb_WartenAufBefehl>(befehlNr, anzahl, restZeit));
}

void CQAufgaben::NeuWartenAufMarkierung(const CQString& name, int32_t markenBefehl, uint8_t sollZustand,
                                        int32_t restZeit) {
    auto* t = new CQAfgb_WartenAufMarkierung();
    t->ObjektName = name;
    t->MarkenBefehl = markenBefehl;
    // Stored as given; the list text shows 1 for every value other than 0.
    t->SollZustand = sollZustand;
    t->RestZeit = restZeit;
    Anhaengen(t);
}

void CQAufgaben::NeuWartenAufMachAktiv(const CQString& name, int32_t aktivieren, int32_t nichtWarten) {
    auto* t = new CQAfgb_WartenAufMachAktiv();
    t->ObjektName = name;
    t->Aktivieren = aktivieren;
    t->NichtWarten = nichtWarten;
    Anhaengen(t);
}

void CQAufgaben::NeuWartenAufInfo2(const CQString& name, const CQString& text) {
    auto* t = new CQAfgb_WartenAufInfo2();
    t->ObjektName = name;
    t->SollText = text;
    Anhaengen(t);
}

// The only wait here that gets its values through the constructor instead of by assignment to its
// fields.
void CQAufgaben::NeuWartenAufMblZumBetanken(const CQString& name, const CQString& tankArt, int32_t nichtWarten) {
    Anhaengen(new CQAfgb_WartenAufMblZumBetanken(name, tankArt, nichtWarten));
}
