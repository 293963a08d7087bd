#include "tasks/CQAfgb_Kampf.h"

#include "base/CQBinStream.h"

void CQAfgb_WartenAufFeind::Initialisiere() {
    KlassenName = "CQAfgb_WartenAufFeind";
    Kennwort = "WartenAufFeind";
    Art = ArtWartenAufFeind;
    FeindName.Empty();
    Text2.Empty();
    FeindId = 0;
    ErkennSchritte = 1;
    ErkennRest = 1;
    ZeitRest = 0;
    ZeitGrenze = 0;
    Aktiv = 1;
}

void CQAfgb_WartenAufFeind::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    FeindName.Speichern(os);
    Text2.Speichern(os);
    Schreibe(os, FeindId);
    Schreibe(os, ErkennSchritte);
    Schreibe(os, ErkennRest);
    Schreibe(os, ZeitRest);
    Schreibe(os, ZeitGrenze);
}

void CQAfgb_WartenAufFeind::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    FeindName.Laden(is);
    Text2.Laden(is);
    Lese(is, FeindId);
    Lese(is, ErkennSchritte);
    Lese(is, ErkennRest);
    Lese(is, ZeitRest);
    Lese(is, ZeitGrenze);
}

void CQAfgb_WartenAufFeind::Neustart() {
    ZeitRest = ZeitGrenze;
    Aktiv = 1;
}

CQAfgb_JagerAngriffMitKanonenAuf::CQAfgb_JagerAngriffMitKanonenAuf(int32_t zielId, int32_t waffenNr,
                                                                   int32_t schuesse, int32_t restSchuesse) {
    Initialisiere();
    ZielId = zielId;
    WaffenNr = waffenNr;
    Schuesse = schuesse;
    RestSchuesse = restSchuesse;
}

void CQAfgb_JagerAngriffMitKanonenAuf::Initialisiere() {
    KlassenName = "CQAfgb_JagerAngriffMitKanonenAuf";
    Kennwort = "JagerAngriffMitKanonenAuf";
    Art = ArtJagerAngriffMitKanonenAuf;
    ZielObjekt = nullptr;
    ZielName.Empty();
    ZielId = 0;
    WaffenNr = 0;
    Schuesse = 0;
    RestSchuesse = 0;
    FeuerPause = 0;
    ZielWinkel = -1.0;
    Aktiv = 1;
}

void CQAfgb_JagerAngriffMitKanonenAuf::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, ZielId);
    Schreibe(os, WaffenNr);
    Schreibe(os, Schuesse);
    Schreibe(os, RestSchuesse);
    Schreibe(os, FeuerPause);
    Schreibe(os, ZielWinkel);
    ZielName.Speichern(os);
}

void CQAfgb_JagerAngriffMitKanonenAuf::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, ZielId);
    Lese(is, WaffenNr);
    Lese(is, Schuesse);
    Lese(is, RestSchuesse);
    Lese(is, FeuerPause);
    Lese(is, ZielWinkel);
    ZielName.Laden(is);
}

void CQAfgb_JagerAngriffMitKanonenAuf::Neustart() {
    RestSchuesse = Schuesse;
    FeuerPause = 0;
    Aktiv = 1;
}
