#include "game/CQZufall.h"

#include <cmath>
#include <ctime>

#include "base/Geometrie.h"
#include "base/Zufall15.h"

CQZufall::~CQZufall() { Leere(); }

double CQZufall::Prozent(int32_t r) {
    return static_cast<double>(r) / Zufall15Max * 100.0;
}

double CQZufall::Ziehe() { return Prozent(Zufall15()); }

int32_t CQZufall::GanzVon(double x, int32_t basis, int32_t bereich) {
    double t = static_cast<double>(bereich) * x;
    t = t / 100;
    t = static_cast<double>(basis) + t;
    // base + range can leave the 32-bit range; the conversion saturates.
    return ZuInt32(std::floor(t));
}

double CQZufall::WertVon(double x, int32_t basis, int32_t bereich) {
    double t = static_cast<double>(bereich) * x;
    t = t / 100;
    return static_cast<double>(basis) + t;
}

double CQZufall::WertVon(double x, double basis, double bereich) {
    double t = x * bereich;
    t = t / 100;
    return t + basis;
}

uint32_t CQZufall::UhrzeitSaat() {
    return static_cast<uint32_t>(static_cast<uint64_t>(std::time(nullptr)));
}

void CQZufall::Leere() {
    Werte.clear();
    Werte.shrink_to_fit();
    lKopf = 0;
}

void CQZufall::Fuelle() {
    Leere();
    if (lAnzahlWerte <= 0) return;
    Werte.reserve(static_cast<std::size_t>(lAnzahlWerte));
    for (int32_t i = 0; i < lAnzahlWerte; ++i) Werte.push_back(Ziehe());
}

void CQZufall::Saeen(uint32_t saat) {
    lSaat = saat;
    SetzeZufall15Saat(saat);
    Fuelle();
}

void CQZufall::LadeWerte(const std::vector<double>& werte) {
    Werte = werte;
    lKopf = 0;
}

double CQZufall::Naechster() {
    if (Werte.empty()) return 0.0;
    // The front value becomes the back one: the ring turns by one.
    const double x = Werte[static_cast<std::size_t>(lKopf)];
    lKopf = (lKopf + 1) % GibAnzahl();
    return x;
}

int32_t CQZufall::NaechsterGanz() {
    return ZuInt32(std::floor(Naechster()));
}

int32_t CQZufall::Ganz(int32_t basis, int32_t bereich) { return GanzVon(Naechster(), basis, bereich); }

double CQZufall::Wert(int32_t basis, int32_t bereich) { return WertVon(Naechster(), basis, bereich); }

double CQZufall::Wert(double basis, double bereich) { return WertVon(Naechster(), basis, bereich); }

void CQZufall::SetzeWerte(const std::vector<double>& werte) {
    Werte = werte;
    lKopf = 0;
}

void CQZufall::Auffrischen() {
    if (Werte.empty()) return;
    // The back value sits just before the front; it is overwritten by the
    // new front value.
    lKopf = (lKopf + GibAnzahl() - 1) % GibAnzahl();
    Werte[static_cast<std::size_t>(lKopf)] = Ziehe();
}
