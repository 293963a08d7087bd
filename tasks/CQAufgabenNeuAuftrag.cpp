// Add operations of the tasks the area's task commands hand a craft.
#include <algorithm>

#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAufgaben.h"

namespace {

// Shared by the object form and the point form, so both treat distance, speeds and step limit
// alike. With geschw 5 and maxGeschw 3, MaxGeschw becomes 5; with maxGeschw 8 it is 8, and -1
// stays -1.
void FuelleGehZumZiel(CQAfgb_GehZumZiel& t, double abstand, double geschw, double maxGeschw, int32_t maxSchritte) {
    t.ZielAbstand = abstand;
    t.ZielGeschw = geschw;
    // A limit is never below the arrival speed; 0 or less is kept as given.
    t.MaxGeschw = maxGeschw > 0.0 ? std::max(geschw, maxGeschw) : maxGeschw;
    // Both fields start from the same argument, so the given limit can still be read once
    // RestSchritte has changed.
    t.MaxSchritte = t.RestSchritte = maxSchritte;
}

}  // namespace

// Schub is not set here and keeps what the constructor gave it; the list text shows Schub, not
// Modus.
void CQAufgaben::NeuTreibWerk(int32_t modus, const CQString& name) {
    auto* t = new CQAfgb_TreibWerk();
    t->Modus = modus;
    t->ObjektName = name;
    Anhaengen(t);
}

void CQAufgaben::NeuDreh(double richtung) {
    auto* t = new CQAfgb_Dreh();
    t->ZielRichtung = richtung;
    Anhaengen(t);
}

// Names the target only; ZielPunkt stays as constructed. All fields are filled before Anhaengen
// gets the pointer, so it is never handed a half-filled task.
void CQAufgaben::NeuGehZumZielObjekt(const CQString& name, double abstand, double geschw, double maxGeschw,
                                     int32_t maxSchritte) {
    auto* t = new CQAfgb_GehZumZiel();
    t->ZielName = name;
    FuelleGehZumZiel(*t, abstand, geschw, maxGeschw, maxSchritte);
    Anhaengen(t);
}

void CQAufgaben::NeuGehZumZielPunkt(const CQPunkt& punkt, double abstand, double geschw, double maxGeschw,
                                    int32_t maxSchritte) {
    auto* t = new CQAfgb_GehZumZiel();
    // The point form leaves ZielName as constructed and takes over the two coordinates.
    t->ZielPunkt.Setze(punkt.x, punkt.y);
    FuelleGehZumZiel(*t, abstand, geschw, maxGeschw, maxSchritte);
    Anhaengen(t);
}

void CQAufgaben::NeuBremsAuf(double geschw) {
    auto* t = new CQAfgb_BremsAuf();
    t->BremsZiel = geschw;
    Anhaengen(t);
}

void CQAufgaben::NeuAusweichManover(int32_t schritte) {
    auto* t = new CQAfgb_AusweichManover();
    // The full count and the remaining count start equal.
    t->AnzahlSchritte = t->RestAusweich = schritte;
    Anhaengen(t);
}

void CQAufgaben::NeuRaketeAngriffAuf(uint32_t zielId) {
    auto* t = new CQAfgb_RaketeAngriffAuf();
    // The field is signed: an id above 2147483647 turns negative, so 3000000000 is listed as
    // -1294967296.
    t->ZielId = static_cast<int32_t>(zielId);
    Anhaengen(t);
}

void CQAufgaben::NeuWartenAufHandelMit(const CQString& partner, int32_t warenNr, int32_t maxMenge,
                                       int32_t nichtWarten) {
    auto* t = new CQAfgb_WartenAufHandelMit();
    t->PartnerName = partner;
    t->WarenNr = warenNr;
    t->MaxMenge = maxMenge;
    t->NichtWarten = nichtWarten;
    Anhaengen(t);
}
