#include "physics/CQReiseDiag.h"

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"

CQReiseDiag::~CQReiseDiag() {
    pBesitzer = nullptr;
    LoescheReihen();
}

void CQReiseDiag::Initialisiere() {
    KlassenName = "CQReiseDiag";
    pBesitzer = nullptr;
    LoescheReihen();
    dMaxVg = dMaxBeschl = dMaxSchub = dMaxMasse = dMaxRelMasse = 0.0;
    dFensterBreite = 600.0;
    dFensterHoehe = 300.0;
    lRasterSchritt = 8;
    lMaxWerte = 0;
    ptFenster.Setze(0.0, 0.0);
    sTitel = "";
    sZusatz = "";
}

void CQReiseDiag::LoescheReihen() {
    for (auto& reihe : aReihen) reihe.reset();
}

CQReiseDiag::Werte& CQReiseDiag::HolReihe(Reihe r) {
    if (!aReihen[r]) aReihen[r] = std::make_unique<Werte>();
    return *aReihen[r];
}

void CQReiseDiag::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    for (double d : {dMaxVg, dMaxBeschl, dMaxSchub, dMaxMasse, dMaxRelMasse, dFensterBreite, dFensterHoehe})
        Schreibe(os, d);
    Schreibe(os, lRasterSchritt);
    Schreibe(os, lMaxWerte);
    ptFenster.Speichern(os);
    sTitel.Speichern(os);
    sZusatz.Speichern(os);
    for (const auto& reihe : aReihen) {
        Schreibe(os, static_cast<int32_t>(reihe ? reihe->size() : 0));
        if (reihe)
            for (double d : *reihe) Schreibe(os, d);
    }
}

void CQReiseDiag::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    for (double* d : {&dMaxVg, &dMaxBeschl, &dMaxSchub, &dMaxMasse, &dMaxRelMasse, &dFensterBreite,
                      &dFensterHoehe})
        Lese(is, *d);
    Lese(is, lRasterSchritt);
    Lese(is, lMaxWerte);
    ptFenster.Laden(is);
    sTitel.Laden(is);
    sZusatz.Laden(is);
    for (auto& reihe : aReihen) {
        int32_t anzahl = 0;
        Lese(is, anzahl);
        if (anzahl <= 0 || is.Fail()) continue;
        auto neu = std::make_unique<Werte>();
        LeseRecords(is, anzahl, *neu);
        reihe = std::move(neu);
    }
}
