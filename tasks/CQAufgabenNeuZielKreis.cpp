// Add operations of the target-circle tasks and the waits on positions and
// objects.
#include "tasks/CQAfgb_WartenAuf.h"
#include "tasks/CQAfgb_ZielKreis.h"
#include "tasks/CQAufgaben.h"

namespace {

// A zone wait of kind T, set from the script.
template <class T>
T* NeueZone(const CQString& klassenWort, int32_t halteSchritte, uint8_t erfolg) {
    // T needs a Setze that takes the class word, the hold steps and the success value; the three
    // zone waits at the end go through here. The caller must append the result.
    auto* t = new T();
    t->Setze(klassenWort, halteSchritte, erfolg);
    return t;
}

}  // namespace

// The list text reads EIN only when ein is exactly 1; any other value, 2 included, reads AUS.
void CQAufgaben::NeuZielKreis(const CQString& name, uint8_t ein) {
    auto* t = new CQAfgb_ZielKreis();
    t->ObjektName = name;
    t->Ein = ein;
    Anhaengen(t);
}

// Leaves Ein as constructed and sets the mode and counter fields instead.
void CQAufgaben::NeuZielKreisMitModus(const CQString& name, const CQString& modus, const CQString& art,
                                      int32_t menge) {
    auto* t = new CQAfgb_ZielKreis();
    t->ObjektName = name;
    t->Modus = modus;
    t->ZaehlerPlus = menge;
    // The comparison ignores case, so "WartenAufInnerhalb" matches too. Any other word is accepted
    // silently and leaves ZaehlerArt as the constructor set it, while ZaehlerPlus still gets
    // menge.
    if (art.CompareNoCase("WARTENAUFINNERHALB") == 0) t->ZaehlerArt = CQAfgb_WartenAufInnerhalb::ArtId;
    Anhaengen(t);
}

void CQAufgaben::NeuZielKreisFertig(const CQString& name) {
    auto* t = new CQAfgb_ZielKreisFertig();
    t->ObjektName = name;
    Anhaengen(t);
}

// Adds minimum levels for the two tanks and the weapon store to the plain hold; they are stored as
// given, without a range check.
void CQAufgaben::NeuWartenAufInnerhalb(const CQString& name, int32_t halteSchritte, int32_t treibWerkTankMin,
                                       int32_t kraftWerkTankMin, int32_t waffenLagerMin, uint8_t erfolg) {
    auto* t = new CQAfgb_WartenAufInnerhalb();
    t->ObjektName = name;
    t->HalteSchritte = halteSchritte;
    // The remaining hold starts at the full count, and Bereit starts at 0, so a new wait begins
    // with nothing held yet.
    t->HalteRest = halteSchritte;
    t->TreibWerkTankMin = treibWerkTankMin;
    t->KraftWerkTankMin = kraftWerkTankMin;
    t->WaffenLagerMin = waffenLagerMin;
    t->Erfolg = erfolg;
    t->Bereit = 0;
    Anhaengen(t);
}

void CQAufgaben::NeuWartenAufAusserhalb(const CQString& name, int32_t halteSchritte, uint8_t erfolg) {
    auto* t = new CQAfgb_WartenAufAusserhalb();
    t->ObjektName = name;
    t->HalteSchritte = halteSchritte;
    t->HalteRest = halteSchritte;
    t->Erfolg = erfolg;
    Anhaengen(t);
}

// Takes no success value, unlike the waits for inside and outside; the task keeps its constructed
// one if it has any.
void CQAufgaben::NeuWartenAufImA1Radar(const CQString& name, int32_t halteSchritte) {
    auto* t = new CQAfgb_WartenAufImA1Radar();
    t->ObjektName = name;
    t->HalteSchritte = halteSchritte;
    t->HalteRest = halteSchritte;
    Anhaengen(t);
}

void CQAufgaben::NeuWartenAufKollision(const CQString& name) {
    auto* t = new CQAfgb_WartenAufKollision();
    t->ObjektName = name;
    Anhaengen(t);
}

void CQAufgaben::NeuWartenAufKKugTreffer(const CQString& name, int32_t treffer) {
    auto* t = new CQAfgb_WartenAufKKugTreffer();
    t->ObjektName = name;
    t->TrefferZahl = treffer;
    // The count starts at 0 because the list line shows the difference between TrefferZahl and
    // TrefferBisher: a new wait for 5 hits reads <5>.
    t->TrefferBisher = 0;
    Anhaengen(t);
}

// The category word is stored unchecked, so an unknown word is not reported here. The list line
// shows the category without the number.
void CQAufgaben::NeuWartenAufObjektZahl(const CQString& kategorie, int32_t zahl) {
    auto* t = new CQAfgb_WartenAufObjektZahl();
    t->Kategorie = kategorie;
    t->Zahl = zahl;
    Anhaengen(t);
}

// These three take a class word in place of an object name, so they address a group of objects
// rather than a single one. They share NeueZone and differ only in the class given to it.
void CQAufgaben::NeuWartenAufKeineObjekteInnerhalb(const CQString& klassenWort, int32_t halteSchritte,
                                                   uint8_t erfolg) {
    Anhaengen(NeueZone<CQAfgb_WartenAufKeineObjekteInnerhalb>(klassenWort, halteSchritte, erfolg));
}

void CQAufgaben::NeuWartenAufObjekteInnerhalb(const CQString& klassenWort, int32_t halteSchritte,
                                              uint8_t erfolg) {
    Anhaengen(NeueZone<CQAfgb_WartenAufObjekteInnerhalb>(klassenWort, halteSchritte, erfolg));
}

void CQAufgaben::NeuWartenAufObjekteAusserhalb(const CQString& klassenWort, int32_t halteSchritte,
                                               uint8_t erfolg) {
    Anhaengen(NeueZone<CQAfgb_WartenAufObjekteAusserhalb>(klassenWort, halteSchritte, erfolg));
}
