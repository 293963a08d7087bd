#include "tasks/CQAfgb_Ablauf.h"

#include "base/CQBinStream.h"

void CQAfgb_Marke::Initialisiere() {
    KlassenName = "CQAfgb_Marke";
    Kennwort = "Marke";
    Art = ArtMarke;
    Marke.Empty();
    Aktiv = 1;
}

void CQAfgb_Marke::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Marke.Speichern(os);
}

void CQAfgb_Marke::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Marke.Laden(is);
}

void CQAfgb_GehZu::Initialisiere() {
    KlassenName = "CQAfgb_GehZu";
    Kennwort = "GehZu";
    Art = ArtGehZu;
    Marke.Empty();
    Aktiv = 1;
}

void CQAfgb_GehZu::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Marke.Speichern(os);
}

void CQAfgb_GehZu::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Marke.Laden(is);
}

void CQAfgb_Wiederhole_B::Initialisiere() {
    KlassenName = "CQAfgb_Wiederhole_B";
    Kennwort = "Wiederhole";
    Art = ArtWiederholeAnfang;
    Anzahl = 0;
    Rest = 0;
    Marke.Empty();
    Aktiv = 1;
}

void CQAfgb_Wiederhole_B::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, Anzahl);
    Schreibe(os, Rest);
    Marke.Speichern(os);
}

void CQAfgb_Wiederhole_B::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, Anzahl);
    Lese(is, Rest);
    Marke.Laden(is);
}

void CQAfgb_Wiederhole_E::Initialisiere() {
    KlassenName = "CQAfgb_Wiederhole_E";
    Kennwort = "Wiederhole";
    Art = ArtWiederholeEnde;
    Marke.Empty();
    Aktiv = 1;
}

void CQAfgb_Wiederhole_E::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Marke.Speichern(os);
}

void CQAfgb_Wiederhole_E::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Marke.Laden(is);
}

void CQAfgb_Warten::Initialisiere() {
    KlassenName = "CQAfgb_Warten";
    Kennwort = "Warten";
    Art = ArtWarten;
    WarteSchritte = 0;
    WarteRest = 0;
    Aktiv = 1;
}

void CQAfgb_Warten::Speichern(CQBinOStream& os) const {
    CQAfgb::Speichern(os);
    Schreibe(os, WarteSchritte);
    Schreibe(os, WarteRest);
}

void CQAfgb_Warten::Laden(CQBinIStream& is) {
    CQAfgb::Laden(is);
    Lese(is, WarteSchritte);
    Lese(is, WarteRest);
}

void CQAfgb_Warten::Neustart() {
    WarteRest = WarteSchritte;
    Aktiv = 1;
}
