#include "tasks/CQAfgb_Steuer.h"

#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQPunkt.h"
#include "levels/CQLevelDialog.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"

namespace {
// DIALOGSTARTEN of this dialog with the word inside its text switches the
// bearings on.
constexpr int32_t kPeilDialog = 10;
const char* const kPeilWort = "PEILMESSUNG";
}  // namespace

CQTamerixAreaObj* AfgbRegistry(const CQMobile* besitzer) {
    CQTamerixArea* area = besitzer ? besitzer->HolArea() : nullptr;
    return area ? area->HolAreaObj() : nullptr;
}

void AfgbLoeseAuf(const CQMobile* besitzer, const CQString& name, int32_t& id) {
    if (id != 0) return;
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    const CQMobile* objekt = reg ? reg->FindeObjekt(name) : nullptr;
    if (objekt) id = static_cast<int32_t>(objekt->GibId());
}

CQMobile* AfgbFinde(const CQMobile* besitzer, int32_t id) {
    if (id == 0) return nullptr;
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    return reg ? reg->FindeMblOderGrv(static_cast<uint32_t>(id)) : nullptr;
}

CQAfgb_VonVorne::CQAfgb_VonVorne() {
    KlassenName = "CQAfgb_VonVorne";
    Kennwort = "VonVorne";
    Art = ArtVonVorne;
    Aktiv = 1;
}

// ------------------------------------------------------------- LEVELFERTIG

void CQAfgb_LevelFertig::Initialisiere() {
    KlassenName = "CQAfgb_LevelFertig";
    Kennwort = "LevelFertig";
    Art = CQAfgb::ArtLevelFertig;
    FertigCode = 0;
    Aktiv = 1;
}

void CQAfgb_LevelFertig::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, FertigCode);
}

void CQAfgb_LevelFertig::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, FertigCode);
}

// ------------------------------------------- EXODUS, EXODUSION, ZERSTORUNG

void CQAfgb_Exodus::Initialisiere() {
    KlassenName = "CQAfgb_Exodus";
    Kennwort = "Exodus";
    Art = CQAfgb::ArtExodus;
    ObjektName.Empty();
    ObjektId = 0;
    Aktiv = 1;
}

void CQAfgb_Exodus::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    ObjektName.Speichern(os);
    Schreibe(os, ObjektId);
}

void CQAfgb_Exodus::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    ObjektName.Laden(is);
    Lese(is, ObjektId);
}

void CQAfgb_Exodusion::Initialisiere() {
    KlassenName = "CQAfgb_Exodusion";
    Kennwort = "Exodusion";
    Art = CQAfgb::ArtExodusion;
    ObjektName.Empty();
    ObjektId = 0;
    Aktiv = 1;
}

void CQAfgb_Exodusion::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    ObjektName.Speichern(os);
    Schreibe(os, ObjektId);
}

void CQAfgb_Exodusion::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    ObjektName.Laden(is);
    Lese(is, ObjektId);
}

void CQAfgb_Zerstorung::Initialisiere() {
    KlassenName = "CQAfgb_Zerstorung";
    Kennwort = "Zerstorung";
    Art = CQAfgb::ArtZerstorung;
    ObjektName.Empty();
    ObjektId = 0;
    Aktiv = 1;
}

void CQAfgb_Zerstorung::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    ObjektName.Speichern(os);
    Schreibe(os, ObjektId);
}

void CQAfgb_Zerstorung::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    ObjektName.Laden(is);
    Lese(is, ObjektId);
}

// -------------------------------------------------------------- UMKREISUNG

void CQAfgb_Umkreisung::Initialisiere() {
    KlassenName = "CQAfgb_Umkreisung";
    Kennwort = "Umkreisung";
    Art = CQAfgb::ArtUmkreisung;
    ObjektName.Empty();
    ZentralName.Empty();
    ObjektId = 0;
    ZentralId = 0;
    BahnRadius = 0.0;
    BahnWinkel = 0.0;
    BahnGeschw = 0.0;
    Aktiv = 1;
}

void CQAfgb_Umkreisung::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    ObjektName.Speichern(os);
    ZentralName.Speichern(os);
    Schreibe(os, ObjektId);
    Schreibe(os, ZentralId);
    Schreibe(os, BahnRadius);
    Schreibe(os, BahnWinkel);
    Schreibe(os, BahnGeschw);
}

void CQAfgb_Umkreisung::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    ObjektName.Laden(is);
    ZentralName.Laden(is);
    Lese(is, ObjektId);
    Lese(is, ZentralId);
    Lese(is, BahnRadius);
    Lese(is, BahnWinkel);
    Lese(is, BahnGeschw);
}

void CQAfgb_Umkreisung::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    AfgbLoeseAuf(besitzer, ObjektName, ObjektId);
    if (ObjektId != 0)
        AfgbLoeseAuf(besitzer, ZentralName, ZentralId);
    else
        ZentralId = 0;
    if (ObjektId == 0 || ZentralId == 0) {
        SchrittFertig();
        return;
    }
    CQMobile* objekt = AfgbFinde(besitzer, ObjektId);
    CQMobile* zentrum = AfgbFinde(besitzer, ZentralId);
    if (!objekt || !zentrum) return;

    CQPunkt p = zentrum->GibPosition();
    if (BahnGeschw != 0.0) {
        VerschiebePolar(p, BahnWinkel, BahnRadius);
        // A circle of radius 0 has no angle to advance.
        if (BahnRadius != 0.0) BahnWinkel += BahnGeschw / BahnRadius;
    } else {
        VerschiebePolar(p, zentrum->GibRichtung() + BahnWinkel, BahnRadius);
        objekt->SetzeRichtung(zentrum->GibRichtung());
        objekt->SetzeGeschwindigkeit(std::fabs(zentrum->GibGeschwindigkeit()));
    }
    objekt->SetzePosition(p);
}

// ----------------------------------------------------------- DIALOGSTARTEN

void CQAfgb_DialogStarten::Initialisiere() {
    KlassenName = "CQAfgb_DialogStarten";
    Kennwort = "DialogStarten";
    Art = CQAfgb::ArtDialogStarten;
    DialogNr = 0;
    DialogText.Empty();
    Aktiv = 1;
}

void CQAfgb_DialogStarten::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, DialogNr);
    DialogText.Speichern(os);
}

void CQAfgb_DialogStarten::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, DialogNr);
    DialogText.Laden(is);
}

void CQAfgb_DialogStarten::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQTamerixArea* area = besitzer->HolArea();
    CQTamerixAreaObj* reg = area ? area->HolAreaObj() : nullptr;
    if (DialogNr == kPeilDialog && DialogText.Find(kPeilWort, 1) >= 0 && reg && reg->HolMarks()) {
        CQMarks* marks = reg->HolMarks();
        if (!marks->bPeilungErlaubt) marks->bPeilungErlaubt = true;
    }
    if (CQLevelDialogs* dialoge = area ? area->HolLevelDialoge() : nullptr) {
        dialoge->SetzLevelDialog(DialogNr, "WARTEND", 0, -1);
        if (DialogText.GetLength() > 0) {
            besitzer->Melde(" ");
            besitzer->Melde(DialogText);
        }
    }
    SchrittFertig();
}

// ------------------------------------------------------------------ BEFEHL

void CQAfgb_Befehl::Initialisiere() {
    KlassenName = "CQAfgb_Befehl";
    Kennwort = "Befehl";
    Art = CQAfgb::ArtBefehl;
    BefehlNr = 0;
    Aktiv = 1;
}

void CQAfgb_Befehl::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, BefehlNr);
}

void CQAfgb_Befehl::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, BefehlNr);
}
