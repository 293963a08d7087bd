// Add operations of the control, level and condition tasks.
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAufgaben.h"

// Passes the owner and this list along because the constructor already evaluates the condition.
// That happens before Anhaengen is called, so the first comparison texts reflect the state at the
// moment of adding.
void CQAufgaben::NeuGehZuWenn(const CQString& marke, int32_t bedingung, const CQString& vergleich1, double wert1,
                              const CQString& vergleich2, double wert2, const CQString& objektName) {
    // The constructor evaluates once, for the comparison texts.
    Anhaengen(new CQAfgb_GehZuWenn(Besitzer, this, marke, bedingung, vergleich1, wert1, vergleich2, wert2,
                                   objektName));
}

void CQAufgaben::NeuLevelFertig(int32_t code) {
    auto* t = new CQAfgb_LevelFertig();
    t->FertigCode = code;
    Anhaengen(t);
}

// Number and text are both stored, but the list line shows the number only.
void CQAufgaben::NeuDialogStarten(int32_t dialogNr, const CQString& text) {
    auto* t = new CQAfgb_DialogStarten();
    t->DialogNr = dialogNr;
    t->DialogText = text;
    Anhaengen(t);
}

void CQAufgaben::NeuBefehl(int32_t befehlNr) {
    auto* t = new CQAfgb_Befehl();
    t->BefehlNr = befehlNr;
    Anhaengen(t);
}

// Exodus, Exodusion and Zerstorung carry the same single name; the class created is what separates
// them, and KindText picks its word by that kind.
void CQAufgaben::NeuExodus(const CQString& name) {
    auto* t = new CQAfgb_Exodus();
    t->ObjektName = name;
    Anhaengen(t);
}

void CQAufgaben::NeuExodusion(const CQString& name) {
    auto* t = new CQAfgb_Exodusion();
    t->ObjektName = name;
    Anhaengen(t);
}

void CQAufgaben::NeuZerstorung(const CQString& name) {
    auto* t = new CQAfgb_Zerstorung();
    t->ObjektName = name;
    Anhaengen(t);
}

// Radius, angle and speed go in unconverted and unchecked, so the caller must already use the
// units the task works with. The list line shows the two names, as in Umkreisung(A(B)).
void CQAufgaben::NeuUmkreisung(const CQString& name, const CQString& zentralName, double radius, double winkel,
                               double geschw) {
    auto* t = new CQAfgb_Umkreisung();
    t->ObjektName = name;
    t->ZentralName = zentralName;
    t->BahnRadius = radius;
    t->BahnWinkel = winkel;
    t->BahnGeschw = geschw;
    Anhaengen(t);
}
