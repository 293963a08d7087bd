#pragma once
// The random ring: percentages 0 ... 100 drawn in advance and handed out in
// turn; each frame one of them is replaced by a fresh one.

#include <cstdint>
#include <vector>

class CQZufall {
public:
    CQZufall() = default;
    // Empties the ring first.
    virtual ~CQZufall();
    CQZufall(const CQZufall&) = delete;
    CQZufall& operator=(const CQZufall&) = delete;

    // Empties the ring and draws lAnzahlWerte values; the first drawn is
    // handed out first.
    void Fuelle();
    // The front value, moved to the back; 0 while the ring is empty.
    double Naechster();
    // Naechster rounded down.
    int32_t NaechsterGanz();
    // floor(basis + bereich * x / 100).
    int32_t Ganz(int32_t basis, int32_t bereich);
    // basis + bereich * x / 100.
    double Wert(int32_t basis, int32_t bereich);
    // x * bereich / 100 + basis.
    double Wert(double basis, double bereich);
    // Drops the back value and puts a freshly drawn one at the front.
    void Auffrischen();
    void Leere();
    // The ring holds exactly these values, the first handed out first.
    void SetzeWerte(const std::vector<double>& werte);

    // lSaat = saat, the generator seeded with it, then Fuelle.
    void Saeen(uint32_t saat);
    // The world's seed: the calendar time in seconds, low 32 bits.
    static uint32_t UhrzeitSaat();
    // One value from the generator.
    static double Ziehe();

    // The arithmetic, public for tests. A drawn integer r as a value:
    // r / 32767 x 100.
    static double Prozent(int32_t r);
    // floor(basis + bereich x x / 100), kept inside 32 bits.
    static int32_t GanzVon(double x, int32_t basis, int32_t bereich);
    static double WertVon(double x, int32_t basis, int32_t bereich);
    static double WertVon(double x, double basis, double bereich);
    // For tests: the ring holds exactly these values, the first handed out
    // first.
    void LadeWerte(const std::vector<double>& werte);

    void SetzAnzahlWerte(int32_t anzahl) { lAnzahlWerte = anzahl; }
    int32_t GibAnzahlWerte() const { return lAnzahlWerte; }
    // Values in the ring now.
    int32_t GibAnzahl() const { return static_cast<int32_t>(Werte.size()); }
    bool IstLeer() const { return Werte.empty(); }
    uint32_t GibSaat() const { return lSaat; }

private:
    // The ring in a fixed buffer: the front is at lKopf, the back just
    // before it, so turning the ring moves no value and allocates nothing.
    std::vector<double> Werte;
    int32_t lKopf = 0;
    uint32_t lSaat = 0;
    int32_t lAnzahlWerte = 0;  // the world sets 2400
};
