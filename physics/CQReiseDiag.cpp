#include "physics/CQReiseDiag.h"

#include <algorithm>
#include <vector>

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

std::size_t CQReiseDiag::GibGrenze() const {
    return static_cast<std::size_t>(std::clamp<int32_t>(lMaxWerte, 1, kMaxWerte));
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
        const std::size_t n = reihe ? reihe->GibAnzahl() : 0;
        Schreibe(os, static_cast<int32_t>(n));
        for (std::size_t i = 0; i < n; ++i) Schreibe(os, reihe->Wert(i));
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
        std::vector<double> werte;
        LeseRecords(is, anzahl, werte);
        auto neu = std::make_unique<Werte>();
        for (double d : werte) neu->Notiere(d, werte.size());
        reihe = std::move(neu);
    }
}
