#pragma once
// A craft's travel diagram: six series sampled over the journey, the
// largest value of five of them and the window they are drawn in. Here it
// only keeps its data through the craft's record.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQMobile;

class CQReiseDiag : public CQObjekt {
public:
    // Path, speed, acceleration, thrust, mass, relativistic mass.
    enum Reihe { Weg, Vg, Beschl, Schub, Masse, RelMasse, kReihen };
    using Werte = std::vector<double>;

    CQReiseDiag() { Initialisiere(); }
    ~CQReiseDiag() override;
    CQReiseDiag(const CQReiseDiag&) = delete;
    CQReiseDiag& operator=(const CQReiseDiag&) = delete;

    void Initialisiere();
    // Every series goes, none is left.
    void LoescheReihen();

    // The largest values, window, texts, then per series its count (0 for
    // none) and values oldest first.
    void Speichern(CQBinOStream& os) const override;
    // A series is replaced only for a count above 0; the largest values come
    // from the record.
    void Laden(CQBinIStream& is) override;

    void SetzeMobil(CQMobile* mobil) { pBesitzer = mobil; }
    CQMobile* GibMobil() const { return pBesitzer; }

    // Null while the series is none.
    const Werte* GibReihe(Reihe r) const { return aReihen[r].get(); }
    // The series, made when it is none.
    Werte& HolReihe(Reihe r);

    double dMaxVg = 0.0;
    double dMaxBeschl = 0.0;
    double dMaxSchub = 0.0;
    double dMaxMasse = 0.0;
    double dMaxRelMasse = 0.0;
    double dFensterBreite = 600.0;
    double dFensterHoehe = 300.0;
    int32_t lRasterSchritt = 8;
    int32_t lMaxWerte = 0;
    CQPunkt ptFenster;
    CQString sTitel;
    CQString sZusatz;

private:
    CQMobile* pBesitzer = nullptr;  // not owned, not stored
    std::array<std::unique_ptr<Werte>, kReihen> aReihen;
};
