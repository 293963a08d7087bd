/*
 * Turns a numeric condition code into one measured value and tests it against two references, for
 * tasks that jump or loop on a condition. Pruefe drives the flow: a code without a measurement
 * beeps, a count is read from the play area, and the rest is measured on the owner or on a craft
 * found by name. Yes/no answers become 1.0 or 0.0, so the same numeric comparisons serve them too.
 * The derived tasks keep code, operators and references in their fields, hand them to Pruefe, and
 * leave readable texts behind for GesamtText.
 */
#include "tasks/CQAfgb_TestAuf.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "platform/Ton.h"
#include "tasks/CQAufgaben.h"
#include "ui/CQBefehle.h"

namespace {

// Status entries of the kinds whose outcome the conditions read.
constexpr int32_t kArtGehZumZiel = 26;
constexpr int32_t kArtAusweichManover = 27;
constexpr int32_t kArtWartenAufFeind = 28;
constexpr int32_t kArtRaketeAngriff = 30;
constexpr int32_t kArtKanonenAngriff = 31;
constexpr int32_t kArtKanonenPanik = 32;
constexpr int32_t kArtKanonenOhneMunition = 33;

// Fill shares of the half and full tank conditions.
constexpr double kHalbVoll = 0.5;
constexpr double kVoll = 0.85;
constexpr double kVollerKreis = 6.283185307179586;
// The platform's default message beep.
constexpr int32_t kStandardPiep = 0;

// Shared by all condition tasks, so SetzePiep changes the beep for each of them at once. It is
// never null, which lets Pruefe call it without a test.
CQAfgb_TestAuf::PiepFunktion piepFunktion = TonSignal;

// Exact 1.0 and 0.0, so a condition such as "= 1" or "> 0" on a yes/no code compares without
// rounding trouble.
double JaNein(bool ja) { return ja ? 1.0 : 0.0; }

// An outcome reported as done and reached in the list's status table; none
// without a list.
bool Erreicht(const CQAufgaben* liste, int32_t art) {
    if (!liste) return false;
    const CQAfgbStatus& st = liste->GibStatus(art);
    // Both flags are needed: a task that ended without reaching its aim counts as no.
    return st.Beendet == 1 && st.Erreicht == 1;
}

// The press count of an input slot of the world's command table.
bool Gedrueckt(const CQTamerixWelt* welt, int32_t slot) {
    const CQBefehle* befehle = welt ? welt->HolBefehle() : nullptr;
    // The range test keeps the index inside the table; a missing world or table reads as not
    // pressed.
    if (!befehle || slot < 0 || slot >= CQBefehle::BefehlZahl) return false;
    return befehle->Befehle[slot].Anzahl != 0;
}

// Strictly above the share: with a capacity of 200, half full needs more than 100 and full more
// than 170. A missing tank is never above.
bool TankUeber(const CQAreaMblTank* tank, double anteil) {
    return tank && tank->GibInhalt() > anteil * tank->GibKapazitaet();
}

// The input slot read by each of the press-count conditions; -1 for others.
int32_t SlotVon(int32_t bedingung) {
    switch (bedingung) {
        case 1029: return 97;
        case 1030: return 105;
        case 1031: return 101;
        case 1032: return 187;
        case 1037: return 206;
        case 1045: return 137;
        case 1046: return 139;
        case 1047: return 154;
        case 1048: return 150;
        default: return -1;
    }
}

// What a code measures of the play area alone; false when the code needs a
// craft or makes no measurement.
bool MesseArea(int32_t bedingung, const CQTamerixAreaObj* reg, double& wert) {
    // Each count falls back to 0 without a registry, yet the function still returns true: the code
    // is answered, and no craft is looked up for it.
    int32_t zahl = 0;
    switch (bedingung) {
        case 1049: zahl = reg ? reg->GibObjektZahl() : 0; break;
        case 1050: zahl = reg ? reg->GibGrvZahl() : 0; break;
        case 1051: zahl = reg ? reg->GibMobiKlammerZahl() : 0; break;
        case 1052: zahl = reg ? reg->GibKuglZahl() : 0; break;
        case 1053: zahl = reg ? reg->GibBojsZahl() : 0; break;
        case 1054: zahl = reg ? reg->GibMegaZahl() : 0; break;
        case 1055: zahl = reg ? reg->GibPlanZahl() : 0; break;
        case 1056: zahl = reg ? reg->GibGravZahl() : 0; break;
        case 1057: zahl = reg ? reg->GibAstrZahl() : 0; break;
        // The registry keeps no comet count: none are counted.
        case 1058: zahl = 0; break;
        case 1059: zahl = reg ? reg->GibMobiZahl() : 0; break;
        case 1060: zahl = reg ? reg->GibZkrsZahl() : 0; break;
        default: return false;
    }
    wert = static_cast<double>(zahl);
    return true;
}

// What a code measures of the measured body m (not null) and its play area.
double MesseKoerper(const CQAfgb& aufgabe, CQMobile* besitzer, CQMobile* m, const CQAufgaben* liste,
                    int32_t bedingung) {
    // Null for a body that is no CQAreaMbl. The three parts below are then null too, and each case
    // decides for itself what a missing part means.
    auto* mbl = dynamic_cast<CQAreaMbl*>(m);
    CQTamerixArea* area = m->HolArea();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    CQTamerixWelt* welt = m->HolWelt();
    const CQMarks* marks = reg ? reg->HolMarks() : nullptr;
    CQAreaMblKraftWerk* kraft = mbl ? mbl->GibKraftWerk() : nullptr;
    CQAreaMblTreibWerk* treib = mbl ? mbl->GibTreibWerk() : nullptr;
    CQAreaMblWaffen* waffen = mbl ? mbl->GibWaffen() : nullptr;

    const int32_t slot = SlotVon(bedingung);
    // Press-count codes are settled before the switch, so they need no case there.
    if (slot >= 0) return JaNein(Gedrueckt(welt, slot));

    switch (bedingung) {
        // A percentage brought to a share: 25 becomes 0.25, so references for this code are
        // written as fractions.
        case 1001: return reg ? reg->NaechsterProzent() / 100.0 : 0.0;
        case 1004: return area ? static_cast<double>(area->GibFrameZahl()) : 0.0;
        case 1005: return m->GibGeschwindigkeit();
        // A body without an engine of this kind counts as engine off, so 1006 and 1007 stay exact
        // opposites.
        case 1006: return JaNein(!mbl || !mbl->IstTreibWerkAn());
        case 1007: return JaNein(mbl && mbl->IstTreibWerkAn());
        case 1008:
            return JaNein(kraft && kraft->IstAkkuVorhanden() && kraft->GibLadung() > kraft->GibHalbeKapazitaet());
        case 1009: return JaNein(TankUeber(kraft, kHalbVoll));
        case 1010: return JaNein(TankUeber(treib, kHalbVoll));
        case 1011: return JaNein(waffen && waffen->MunitionsBestand() >= waffen->MunitionsKapazitaet() / 2);
        case 1012: return JaNein(kraft && kraft->IstVoll());
        case 1013: return JaNein(TankUeber(kraft, kVoll));
        case 1014: return JaNein(TankUeber(treib, kVoll));
        // One round short still passes as full: with a capacity of 10, a stock of 9 is enough.
        case 1015: return JaNein(waffen && waffen->MunitionsBestand() >= waffen->MunitionsKapazitaet() - 1);
        case 1016: {
            if (!waffen) return 0.0;
            const double vorhalt = waffen->GibLetzterVorhalt();
            // A positive lead angle from the weapons wins. Otherwise a random heading in radians
            // is made from the percentage: 25 gives a quarter turn, about 1.571.
            if (vorhalt > 0.0) return vorhalt;
            const double prozent = reg ? reg->NaechsterProzent() : 0.0;
            return 0.0 + kVollerKreis * prozent / 100.0;
        }
        case 1017: return JaNein(m->IstAktivSchalter());
        case 1018: return JaNein(m->IstFertig());
        case 1019: return JaNein(m->IstInUmlaufBahn());
        case 1020: return JaNein(Erreicht(liste, kArtGehZumZiel));
        case 1021: return JaNein(Erreicht(liste, kArtAusweichManover));
        case 1022:
            // The same code reads two things: inside the while block the wait must be done and
            // reached, elsewhere the status value must exceed 1. This is why the calling task is
            // passed down.
            if (aufgabe.Kennwort.EqualsNoCase("SolangeBis")) return JaNein(Erreicht(liste, kArtWartenAufFeind));
            return JaNein(liste && liste->GibStatus(kArtWartenAufFeind).Wert > 1);
        case 1023: return JaNein(Erreicht(liste, kArtRaketeAngriff));
        case 1024: return JaNein(Erreicht(liste, kArtKanonenAngriff));
        case 1025: return JaNein(Erreicht(liste, kArtKanonenPanik));
        case 1026: return JaNein(Erreicht(liste, kArtKanonenOhneMunition));
        // The test is for no rockets left, so a body that cannot carry them answers yes.
        case 1027: return JaNein(!mbl || mbl->GibRaketen() <= 0);
        case 1028: return JaNein(welt && welt->bMausAn);
        case 1033: return JaNein(reg && reg->AlleMarkenSichtbar(CQMobGeo::ArtMbl));
        case 1038: return JaNein(marks && (marks->IstInfoKurz() || marks->IstInfoLang()));
        case 1039: return JaNein(marks && marks->bTextAnzeige);
        case 1040: return JaNein(marks && marks->IstInfoKurz());
        case 1041: return JaNein(marks && marks->IstInfoLang());
        case 1042: return JaNein(marks && marks->IstSpur());
        case 1043: return JaNein(marks && marks->IstWoher());
        case 1044: return JaNein(marks && marks->IstWohin());
        // Useful only with a craft name: without one, m is the owner and its note is compared with
        // itself.
        case 1061: return JaNein(besitzer && m->GibNote() == besitzer->GibNote());
        default: return 0.0;
    }
}

// Codes that measure nothing and only beep.
bool OhneMessung(int32_t bedingung) {
    switch (bedingung) {
        case CQAfgb_TestAuf::BedDefault:
        case CQAfgb_TestAuf::BedNicht:
        case 1034:
        case 1035:
        case 1036:
            return true;
        default:
            // Codes outside the known range land here as well, so an unknown number beeps and
            // measures 0 instead of reaching the measuring switches.
            return bedingung < CQAfgb_TestAuf::BedErste || bedingung > CQAfgb_TestAuf::BedLetzte;
    }
}

}  // namespace

CQAfgb_TestAuf::PiepFunktion CQAfgb_TestAuf::SetzePiep(PiepFunktion piep) {
    PiepFunktion alt = piepFunktion;
    // Null restores the platform tone. The caller can keep the returned function and hand it back
    // later to undo the change.
    piepFunktion = piep ? piep : TonSignal;
    return alt;
}

bool CQAfgb_TestAuf::Pruefe(const CQAfgb& aufgabe, CQMobile* besitzer, const CQAufgaben* liste,
                            int32_t bedingung, const CQString& vergleich1, double wert1,
                            const CQString& vergleich2, double wert2, const CQString& objektName) {
    // The name is kept in the member, and the lookup below reads it from there. Both texts are
    // emptied first because an operator unknown to BedingungsText leaves its text untouched, and
    // an old one would otherwise remain.
    PruefObjekt = objektName;
    PruefText1.Empty();
    PruefText2.Empty();
    // Stays 0 for beeping codes and for a craft that is not found. The comparisons still run on
    // it, so "< 1" holds for a missing craft.
    double messwert = 0.0;

    CQTamerixArea* area = besitzer ? besitzer->HolArea() : nullptr;
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (OhneMessung(bedingung)) {
        // A beep does not end the check: the result still comes from comparing 0 with the
        // references.
        piepFunktion(kStandardPiep);
    } else if (!MesseArea(bedingung, reg, messwert)) {
        // The measured craft: the owner, or the craft of that name.
        CQMobile* gemessen = besitzer;
        // The list passed in goes before the owner's own, so a task can be checked against the
        // list it is being made for.
        const CQAufgaben* status = liste ? liste : (besitzer ? besitzer->HolAufgaben() : nullptr);
        if (PruefObjekt.GetLength() > 0) {
            CQMobile* m = reg ? reg->FindeObjekt(PruefObjekt) : nullptr;
            // A name that belongs to another kind of object, such as a celestial body, is treated
            // like a name not found.
            gemessen = m && m->GibArt() == CQMobGeo::ArtMbl ? m : nullptr;
            // When the name turns out to be the owner's, the status chosen above stays; only
            // another craft brings its own list.
            if (gemessen != besitzer) status = gemessen ? gemessen->HolAufgaben() : nullptr;
        }
        if (gemessen) messwert = MesseKoerper(aufgabe, besitzer, gemessen, status, bedingung);
    }

    // Both comparisons are always evaluated, for their texts.
    bool erstes = BedingungsText(vergleich1, messwert, wert1, PruefText1);
    bool zweites = BedingungsText(vergleich2, messwert, wert2, PruefText2);
    return erstes && zweites;
}

bool CQAfgb_TestAuf::BedingungsText(const CQString& vergleich, double messwert, double referenz,
                                    CQString& text) {
    // "TRUE" switches a comparison off: it holds whatever was measured and adds nothing to
    // GesamtText. A task with one real condition uses it for the other.
    if (vergleich == "TRUE") {
        text.Empty();
        return true;
    }
    if (vergleich == "<") {
        // The text shows one decimal while the comparison uses the full values: 0.04 against 0.0
        // with ">" prints "(0.0>0.0)" and still holds.
        text.Format("(%0.1f<%0.1f)", messwert, referenz);
        return messwert < referenz;
    }
    if (vergleich == ">") {
        text.Format("(%0.1f>%0.1f)", messwert, referenz);
        return messwert > referenz;
    }
    if (vergleich == "<>" || vergleich == "!=") {
        text.Format("(%0.1f<>%0.1f)", messwert, referenz);
        return messwert != referenz;
    }
    if (vergleich == "<=") {
        text.Format("(%0.1f<=%0.1f)", messwert, referenz);
        return messwert <= referenz;
    }
    if (vergleich == ">=") {
        text.Format("(%0.1f>=%0.1f)", messwert, referenz);
        return messwert >= referenz;
    }
    if (vergleich == "=") {
        text.Format("(%0.1f==%0.1f)", messwert, referenz);
        // Exact equality, which suits counts and yes/no values, as they are whole numbers.
        return messwert == referenz;
    }
    // An unknown or empty operator holds, just like "TRUE", but the text is left as the caller had
    // it.
    return true;
}

CQString CQAfgb_TestAuf::GesamtText() const {
    CQString text;
    // Two texts such as "(3.0>1.0)" and "(3.0<5.0)" join to "((3.0>1.0)&&(3.0<5.0))". With one of
    // them empty the other stands alone, without extra brackets.
    if (PruefText1.GetLength() > 0 && PruefText2.GetLength() > 0)
        text.Format("(%s&&%s)", PruefText1.CStr(), PruefText2.CStr());
    else if (PruefText1.GetLength() > 0)
        text = PruefText1;
    else
        text = PruefText2;
    return text;
}

bool CQAfgb_Bedingt::PruefeBedingung(CQMobile* besitzer, const CQAufgaben* liste) {
    // Passes itself as the calling task, so that code 1022 can tell by the Kennwort which reading
    // applies.
    return Pruefe(*this, besitzer, liste, Bedingung, Vergleich1, Wert1, Vergleich2, Wert2, ObjektName);
}

void CQAfgb_Bedingt::SetzeBedingung(int32_t bedingung, const CQString& vergleich1, double wert1,
                                    const CQString& vergleich2, double wert2, const CQString& objektName) {
    Bedingung = bedingung;
    Vergleich1 = vergleich1;
    Wert1 = wert1;
    Vergleich2 = vergleich2;
    Wert2 = wert2;
    ObjektName = objektName;
}

CQAfgb_GehZuWenn::CQAfgb_GehZuWenn(CQMobile* besitzer, const CQAufgaben* liste, const CQString& marke,
                                   int32_t bedingung, const CQString& vergleich1, double wert1,
                                   const CQString& vergleich2, double wert2, const CQString& objektName)
    : CQAfgb_GehZuWenn() {
    Marke = marke;
    // The fields must be set before the evaluation, which reads them and not the arguments. Its
    // result is dropped here; only the texts matter.
    SetzeBedingung(bedingung, vergleich1, wert1, vergleich2, wert2, objektName);
    PruefeBedingung(besitzer, liste);
}

void CQAfgb_GehZuWenn::SchrittFertig() {
    // Goes inactive and counts the step; Neustart makes it active again.
    Aktiv = 0;
    ZaehleSchritt();
}

CQAfgb_SolangeBis_B::CQAfgb_SolangeBis_B(CQMobile* besitzer, const CQAufgaben* liste, int32_t bedingung,
                                         const CQString& vergleich1, double wert1, const CQString& vergleich2,
                                         double wert2, const CQString& objektName)
    : CQAfgb_SolangeBis_B() {
    SetzeBedingung(bedingung, vergleich1, wert1, vergleich2, wert2, objektName);
    // The first evaluation measures the owner, whatever craft is named.
    Pruefe(*this, besitzer, liste, Bedingung, Vergleich1, Wert1, Vergleich2, Wert2, CQString());
}
