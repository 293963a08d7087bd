// Add operations of the note tasks.
#include "tasks/CQAfgb_Noten.h"
#include "tasks/CQAufgaben.h"

// Creates the task, fills it and gives the pointer to Anhaengen last, the same order as in the
// other add operations here. The pointer is not used again afterwards.
void CQAufgaben::NeuSpielNote(const CQString& note) {
    auto* t = new CQAfgb_SpielNote();
    t->Note = note;
    Anhaengen(t);
}

void CQAufgaben::NeuSpielNoten(int32_t takt, const CQString& noten, double zeitWert, int32_t zahlA,
                               int32_t zahlB, const CQPunkt& notenPunkt) {
    auto* t = new CQAfgb_SpielNoten();
    t->Takt = takt;
    // Takt and TaktStart get the same value, so the starting value stays readable if Takt changes
    // later.
    t->TaktStart = takt;
    t->Noten = noten;
    t->ZeitWert = zeitWert;
    t->ZahlA = zahlA;
    t->ZahlB = zahlB;
    t->NotenPunkt = notenPunkt;
    Anhaengen(t);
}

// Takes notes only; unlike NeuSpielNoten it has no beat, time value or point to pass on.
void CQAufgaben::NeuSpielNotenAdd(const CQString& noten) {
    auto* t = new CQAfgb_SpielNotenAdd();
    t->Noten = noten;
    Anhaengen(t);
}

void CQAufgaben::NeuSpielNotenWieder(int32_t wiederholung) {
    auto* t = new CQAfgb_SpielNotenWieder();
    t->Wiederholung = wiederholung;
    Anhaengen(t);
}

// Differs from NeuSpielNotenWieder only in the class created, which alone tells the two kinds
// apart.
void CQAufgaben::NeuSpielNotenWiederAdd(int32_t wiederholung) {
    auto* t = new CQAfgb_SpielNotenWiederAdd();
    t->Wiederholung = wiederholung;
    Anhaengen(t);
}

void CQAufgaben::NeuSpielNotenAktivierung(const CQString& noten) {
    auto* t = new CQAfgb_SpielNotenAktivierung();
    t->Noten = noten;
    Anhaengen(t);
}
