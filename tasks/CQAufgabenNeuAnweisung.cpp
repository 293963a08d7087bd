// Add operations of the instruction, effect and score tasks.
#include "tasks/CQAfgb_Anweisung.h"
#include "tasks/CQAufgaben.h"

// The mode word is stored as given; an unknown one is not refused here.
void CQAufgaben::NeuZielKreisInInfo2(const CQString& name, const CQString& modus) {
    auto* t = new CQAfgb_ZielKreis_In_Info2();
    t->ObjektName = name;
    t->Modus = modus;
    Anhaengen(t);
}

// Only the sound's name is kept in the task; nothing is looked up or played while the list is
// being built.
void CQAufgaben::NeuMachKrach(const CQString& klangName) {
    auto* t = new CQAfgb_MachKrach();
    t->KlangName = klangName;
    Anhaengen(t);
}

void CQAufgaben::NeuExplosion(const CQString& name) {
    auto* t = new CQAfgb_Explosion();
    t->ObjektName = name;
    Anhaengen(t);
}

namespace {

// Fills the fields that the three position instructions share; modus tells them apart. The task is
// not yet in a list and has no number: the caller must pass it to Anhaengen, which takes it over.
CQAfgb_AnweisungAnMbl_PosVekRi* PosVekRi(const CQString& name, const CQString& zielName, double richtung,
                                         double geschw, int32_t faellig, int32_t modus) {
    auto* t = new CQAfgb_AnweisungAnMbl_PosVekRi();
    t->ObjektName = name;
    t->ZielName = zielName;
    t->Richtung = richtung;
    t->Geschwindigkeit = geschw;
    t->Faellig = faellig;
    t->Modus = modus;
    return t;
}

}  // namespace

// Of the three variants, this one alone takes a point, so it is set here and not in the shared
// helper.
void CQAufgaben::NeuAnweisungPosVekRi(const CQString& name, const CQString& zielName, const CQPunkt& punkt,
                                      double richtung, double geschw, int32_t faellig) {
    auto* t = PosVekRi(name, zielName, richtung, geschw, faellig, CQAfgb_AnweisungAnMbl_PosVekRi::ModusPunkt);
    t->ZielPunkt = punkt;
    Anhaengen(t);
}

// No point is passed: ZielPunkt keeps the value the task was constructed with, and ModusRand marks
// the variant.
void CQAufgaben::NeuAnweisungPos1VekRi(const CQString& name, const CQString& zielName, double richtung,
                                       double geschw, int32_t faellig) {
    Anhaengen(PosVekRi(name, zielName, richtung, geschw, faellig, CQAfgb_AnweisungAnMbl_PosVekRi::ModusRand));
}

// Differs from the variant above in the mode alone.
void CQAufgaben::NeuAnweisungPosZVekRi(const CQString& name, const CQString& zielName, double richtung,
                                       double geschw, int32_t faellig) {
    Anhaengen(PosVekRi(name, zielName, richtung, geschw, faellig, CQAfgb_AnweisungAnMbl_PosVekRi::ModusZufall));
}

void CQAufgaben::NeuAnweisungSetzTon(const CQString& name, const CQString& zielName, const CQString& ton) {
    auto* t = new CQAfgb_AnweisungAnMbl_Setz_Ton();
    t->ObjektName = name;
    t->ZielName = zielName;
    t->Ton = ton;
    Anhaengen(t);
}

// Number and text are stored unchecked, so a number out of range is not caught when the list is
// built.
void CQAufgaben::NeuAnweisungSetzInfo(const CQString& name, const CQString& zielName, int32_t infoNr,
                                      const CQString& text) {
    auto* t = new CQAfgb_AnweisungAnMbl_Setz_Info();
    t->ObjektName = name;
    t->ZielName = zielName;
    t->InfoNr = infoNr;
    t->Text = text;
    Anhaengen(t);
}

// The speed goes in unchanged, with no lower or upper limit applied.
void CQAufgaben::NeuObjekteStoppenAuf(const CQString& klassenWort, double geschw) {
    auto* t = new CQAfgb_ObjekteStoppenAuf();
    t->KlassenWort = klassenWort;
    t->Geschwindigkeit = geschw;
    Anhaengen(t);
}

void CQAufgaben::NeuObjekteTeleport(const CQString& klassenWort) {
    auto* t = new CQAfgb_ObjekteTeleport();
    t->KlassenWort = klassenWort;
    Anhaengen(t);
}

// The code is stored as it comes, without a range check.
void CQAufgaben::NeuMarkObjekt(const CQString& name, int32_t markCode) {
    auto* t = new CQAfgb_MarkObjekt();
    t->ObjektName = name;
    t->MarkCode = markCode;
    Anhaengen(t);
}

void CQAufgaben::NeuBonus(const CQString& name, int32_t punkte) {
    auto* t = new CQAfgb_Bonus();
    t->ObjektName = name;
    t->Punkte = punkte;
    Anhaengen(t);
}

// The points keep their sign: 50 is stored as 50, not as -50. Only the class tells this task from
// a bonus, whose fields are filled the same way.
void CQAufgaben::NeuMalus(const CQString& name, int32_t punkte) {
    auto* t = new CQAfgb_Malus();
    t->ObjektName = name;
    t->Punkte = punkte;
    Anhaengen(t);
}
