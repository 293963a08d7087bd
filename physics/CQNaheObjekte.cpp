#include "physics/CQNaheObjekte.h"

#include "base/CQBinStream.h"

void CQNaheObjekte::Leeren() {
    lNaechsterGrv = lNaechsterPlanet = lNaechsterAsteroid = 0;
    lNaechsterMbl = lNaechsterFeind = lNaechsterFreund = 0;
    dAbstandGrv = dWinkelGrv = 0.0;
    dAbstandPlanet = dWinkelPlanet = 0.0;
    dAbstandAsteroid = dWinkelAsteroid = 0.0;
    dAbstandMbl = dWinkelMbl = 0.0;
    dAbstandFeind = dWinkelFeind = 0.0;
    dAbstandFreund = dWinkelFreund = 0.0;
    Eintraege.clear();
}

void CQNaheObjekte::Speichern(CQBinOStream& os) const {
    for (uint32_t id : {lNaechsterGrv, lNaechsterPlanet, lNaechsterAsteroid, lNaechsterMbl, lNaechsterFeind,
                        lNaechsterFreund})
        Schreibe(os, id);
    for (double d : {dAbstandGrv, dWinkelGrv, dAbstandPlanet, dWinkelPlanet, dAbstandAsteroid, dWinkelAsteroid,
                     dAbstandMbl, dWinkelMbl, dAbstandFeind, dWinkelFeind, dAbstandFreund, dWinkelFreund})
        Schreibe(os, d);
    Schreibe(os, static_cast<int32_t>(Eintraege.size()));
    for (const NaheEintrag& e : Eintraege) {
        Schreibe(os, e.lArt);
        Schreibe(os, e.lId);
        Schreibe(os, e.dAbstand);
        Schreibe(os, e.bKontakt);
        Schreibe(os, e.lHalten);
    }
}

void CQNaheObjekte::Laden(CQBinIStream& is) {
    for (uint32_t* id : {&lNaechsterGrv, &lNaechsterPlanet, &lNaechsterAsteroid, &lNaechsterMbl,
                         &lNaechsterFeind, &lNaechsterFreund})
        Lese(is, *id);
    for (double* d : {&dAbstandGrv, &dWinkelGrv, &dAbstandPlanet, &dWinkelPlanet, &dAbstandAsteroid,
                      &dWinkelAsteroid, &dAbstandMbl, &dWinkelMbl, &dAbstandFeind, &dWinkelFeind,
                      &dAbstandFreund, &dWinkelFreund})
        Lese(is, *d);
    int32_t anzahl = 0;
    Lese(is, anzahl);
    // Stops once the stream fails, so a damaged count does not loop on.
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        NaheEintrag e;
        Lese(is, e.lArt);
        Lese(is, e.lId);
        Lese(is, e.dAbstand);
        Lese(is, e.bKontakt);
        Lese(is, e.lHalten);
        if (is.Fail()) break;
        Eintraege.push_back(e);
    }
}

bool CQNaheObjekte::Auffrischen(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt) {
    for (NaheEintrag& e : Eintraege) {
        if (e.lId != id) continue;
        e.lArt = art;
        e.dWinkel = winkel;
        e.dAbstand = abstand;
        e.bKontakt = kontakt ? 1 : 0;
        // A touching object is held for at least two frames.
        e.lHalten = kontakt ? (e.lHalten == 0 ? 2 : e.lHalten + 1) : 0;
        return true;
    }
    return false;
}

void CQNaheObjekte::SetzeNaechstes(int32_t art, uint32_t id, double winkel, double abstand, bool eintragen,
                                   bool kontakt) {
    switch (art) {
        case ArtAsteroid:
            lNaechsterAsteroid = id, dAbstandAsteroid = abstand, dWinkelAsteroid = winkel;
            break;
        case ArtPlanet:
            lNaechsterPlanet = id, dAbstandPlanet = abstand, dWinkelPlanet = winkel;
            break;
        case ArtGrv:
        case ArtMegaGrv:
            lNaechsterGrv = id, dAbstandGrv = abstand, dWinkelGrv = winkel;
            break;
        case ArtMbl:
            lNaechsterMbl = id, dAbstandMbl = abstand, dWinkelMbl = winkel;
            break;
        default:
            // Id 1 marks the slot empty (below 255).
            lNaechsterMbl = 1, dAbstandMbl = 0.0, dWinkelMbl = 0.0;
            break;
    }
    if (!eintragen || id == 0) return;
    if (Auffrischen(art, id, winkel, abstand, kontakt)) return;
    NaheEintrag e;
    e.lArt = art;
    e.lId = id;
    e.dAbstand = abstand;
    e.dWinkel = winkel;
    e.bKontakt = kontakt ? 1 : 0;
    e.lHalten = kontakt ? 2 : 0;
    Eintraege.insert(Eintraege.begin(), e);
}

void CQNaheObjekte::Eintragen(int32_t art, uint32_t id, double winkel, double abstand, bool kontakt) {
    if (id == 0) return;
    if (Auffrischen(art, id, winkel, abstand, kontakt)) return;
    NaheEintrag e;
    e.lArt = art;
    e.lId = id;
    e.dAbstand = abstand;
    e.dWinkel = winkel;
    e.bKontakt = kontakt ? 1 : 0;
    e.lHalten = kontakt ? 2 : 0;
    Eintraege.push_back(e);
}

void CQNaheObjekte::Aufraeumen() {
    // Compacts in place: this runs every frame.
    size_t ziel = 0;
    for (size_t i = 0; i < Eintraege.size(); ++i) {
        NaheEintrag& e = Eintraege[i];
        bool imSlot = e.lId == lNaechsterAsteroid || e.lId == lNaechsterPlanet || e.lId == lNaechsterGrv ||
                      e.lId == lNaechsterMbl || e.lId == lNaechsterFeind;
        if (!imSlot && e.lHalten == 0 && e.bKontakt == 0) continue;
        if (e.lHalten > 0) --e.lHalten;
        e.bKontakt = 0;
        Eintraege[ziel++] = e;
    }
    Eintraege.resize(ziel);
}
