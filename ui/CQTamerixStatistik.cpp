#include "ui/CQTamerixStatistik.h"

#include <limits>

#include "area/CQTamerixSpielFeld.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"

CQTamerixStatistik::CQTamerixStatistik(CQTamerixWelt* welt) : Welt(welt) {
    for (CQZeit*& uhr : Uhren) uhr = new CQZeit();
    Ruecksetzen();
}

CQTamerixStatistik::~CQTamerixStatistik() {
    for (CQZeit*& uhr : Uhren) {
        delete uhr;
        uhr = nullptr;
    }
    Welt = nullptr;
}

void CQTamerixStatistik::Ruecksetzen() {
    if (Welt) {
        Welt->lFrameZahl = 0;
        if (CQTamerixSpielFeld* feld = Welt->HolSpielFeld()) feld->SetzLastMinimum(1.0);
    }
    for (int32_t i = 0; i < PhasenZahl; ++i) {
        Aktuell[i] = 0.0;
        Summe[i] = 0.0;
        Maximum[i] = 0.0;
        Minimum[i] = std::numeric_limits<double>::max();
    }
}

void CQTamerixStatistik::Starte(int32_t phase) {
    if (Gueltig(phase) && Uhren[phase]) Uhren[phase]->Start();
}

double CQTamerixStatistik::Stoppe(int32_t phase) {
    if (!Gueltig(phase)) return 0.0;
    const double ms = Uhren[phase] ? Uhren[phase]->GibVergangen() : 0.0;
    Aktuell[phase] = ms;
    return ms;
}

void CQTamerixStatistik::Zeichne(bool /*ruhig*/) {}

CQZeit* CQTamerixStatistik::GibStoppUhr(int32_t phase) const {
    return Gueltig(phase) ? Uhren[phase] : nullptr;
}

double CQTamerixStatistik::GibZeit(int32_t phase) const {
    return Gueltig(phase) ? Aktuell[phase] : 0.0;
}

void CQTamerixStatistik::SetzZeit(int32_t phase, double ms) {
    if (Gueltig(phase)) Aktuell[phase] = ms;
}

double CQTamerixStatistik::GibSumme(int32_t phase) const {
    return Gueltig(phase) ? Summe[phase] : 0.0;
}

double CQTamerixStatistik::GibMaximum(int32_t phase) const {
    return Gueltig(phase) ? Maximum[phase] : 0.0;
}

double CQTamerixStatistik::GibMinimum(int32_t phase) const {
    return Gueltig(phase) ? Minimum[phase] : 0.0;
}
