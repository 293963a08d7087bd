// Add operations of the waits on craft systems, the accidents and the guide
// line.
#include "tasks/CQAfgb_LeitLinie.h"
#include "tasks/CQAfgb_Unfall.h"
#include "tasks/CQAfgb_WartenAufStand.h"
#include "tasks/CQAufgaben.h"

namespace {

// Builds a system wait of kind T for the six operations below. Limit and remaining time start
// equal; the list line prints ZeitRest, so a new task shows its full limit. The result still has
// to go to Anhaengen.
template <class T>
T* NeuerStand(const CQString& name, int32_t grenze) {
    auto* t = new T();
    t->ObjektName = name;
    t->ZeitGrenze = t->ZeitRest = grenze;
    return t;
}

// Turns the script's percentage into a fraction: 25 becomes 0.25. The value is not clamped, so 150
// gives 1.5 and a negative percentage stays negative.
template <class T>
T* NeuerUnfall(double prozent, const CQString& name) {
    auto* t = new T();
    t->Schwere = prozent / 100.0;
    t->ObjektName = name;
    return t;
}

}  // namespace

// This and the next five operations differ only in the class they create. KindText handles these
// six kinds in one branch through their common base, so a further kind needs an entry there as
// well.
void CQAufgaben::NeuWartenAufAkkuVoll(const CQString& name, int32_t grenze) {
    Anhaengen(NeuerStand<CQAfgb_WartenAufAkkuVoll>(name, grenze));
}
void CQAufgaben::NeuWartenAufAkkuHalb(const CQString& name, int32_t grenze) {
    Anhaengen(NeuerStand<CQAfgb_WartenAufAkkuHalb>(name, grenze));
}
void CQAufgaben::NeuWartenAufTreibWerkTankVoll(const CQString& name, int32_t grenze) {
    Anhaengen(NeuerStand<CQAfgb_WartenAufTreibWerkTankVoll>(name, grenze));
}
void CQAufgaben::NeuWartenAufTreibWerkTankHalb(const CQString& name, int32_t grenze) {
    Anhaengen(NeuerStand<CQAfgb_WartenAufTreibWerkTankHalb>(name, grenze));
}
void CQAufgaben::NeuWartenAufKraftWerkTankVoll(const CQString& name, int32_t grenze) {
    Anhaengen(NeuerStand<CQAfgb_WartenAufKraftWerkTankVoll>(name, grenze));
}
void CQAufgaben::NeuWartenAufKraftWerkTankHalb(const CQString& name, int32_t grenze) {
    Anhaengen(NeuerStand<CQAfgb_WartenAufKraftWerkTankHalb>(name, grenze));
}

// Does not use NeuerStand, since this wait has HalteSchritte and HalteRest in place of a time
// limit, and an Erfolg value besides.
void CQAufgaben::NeuWartenAufKeineMunitionMehr(const CQString& name, int32_t schritte, uint8_t erfolg) {
    auto* t = new CQAfgb_WartenAufKeineMunitionMehr();
    t->ObjektName = name;
    t->HalteSchritte = t->HalteRest = schritte;
    t->Erfolg = erfolg;
    Anhaengen(t);
}

// The accident operations pass percent and name straight through; the conversion to a fraction
// happens once, in NeuerUnfall.
void CQAufgaben::NeuTreibWerkUnfall(double prozent, const CQString& name) {
    Anhaengen(NeuerUnfall<CQAfgb_TreibWerkUnfall>(prozent, name));
}
void CQAufgaben::NeuTreibWerkTankUnfall(double prozent, const CQString& name) {
    Anhaengen(NeuerUnfall<CQAfgb_TreibWerkTankUnfall>(prozent, name));
}
void CQAufgaben::NeuKraftWerkUnfall(double prozent, const CQString& name) {
    Anhaengen(NeuerUnfall<CQAfgb_KraftWerkUnfall>(prozent, name));
}
void CQAufgaben::NeuKraftWerkTankUnfall(double prozent, const CQString& name) {
    Anhaengen(NeuerUnfall<CQAfgb_KraftWerkTankUnfall>(prozent, name));
}
void CQAufgaben::NeuAkkuUnfall(double prozent, const CQString& name) {
    Anhaengen(NeuerUnfall<CQAfgb_AkkuUnfall>(prozent, name));
}
void CQAufgaben::NeuHulleUnfall(double prozent, const CQString& name) {
    Anhaengen(NeuerUnfall<CQAfgb_HulleUnfall>(prozent, name));
}
void CQAufgaben::NeuWaffenUnfall(int32_t modus, double prozent, const CQString& name) {
    auto* t = NeuerUnfall<CQAfgb_WaffenUnfall>(prozent, name);
    // The one accident with an extra field, so the pointer is kept until Modus is set and only
    // then appended.
    t->Modus = modus;
    Anhaengen(t);
}

// Unsichtbar and Dauer are stored without a check; the list line shows the name only.
void CQAufgaben::NeuLeitLinie(const CQString& name, int32_t unsichtbar, int32_t dauer) {
    auto* t = new CQAfgb_LeitLinie();
    t->ObjektName = name;
    t->Unsichtbar = unsichtbar;
    t->Dauer = dauer;
    Anhaengen(t);
}
