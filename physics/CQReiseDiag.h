#pragma once
// A craft's travel diagram: six series sampled over the journey, the
// largest value of five of them and the window they are drawn in, across
// the screen below its top. The craft keeps it through its record.

#include <array>
#include <cstdint>
#include <memory>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/CQVerlauf.h"

class CQAreaMbl;
class CQMobile;

class CQReiseDiag : public CQObjekt {
public:
    // Path, speed, acceleration, thrust, mass, relativistic mass.
    enum Reihe { Weg, Vg, Beschl, Schub, Masse, RelMasse, kReihen };
    using Werte = CQVerlauf;

    CQReiseDiag() { KlassenName = "CQReiseDiag"; }
    // For the craft (may be null): its owner, sized to the game window with
    // one value per pixel column, a multiple of eight.
    explicit CQReiseDiag(CQAreaMbl* mbl);
    ~CQReiseDiag() override;
    CQReiseDiag(const CQReiseDiag&) = delete;
    CQReiseDiag& operator=(const CQReiseDiag&) = delete;

    // Every series goes, none is left.
    void LoescheReihen();

    // The largest values, window, texts, then per series its count (0 for
    // none) and values oldest first.
    void Speichern(CQBinOStream& os) const override;
    // A series is replaced only for a count above 0; the largest values come
    // from the record.
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    void SetzeMobil(CQMobile* mobil) { pBesitzer = mobil; }
    CQMobile* GibMobil() const { return pBesitzer; }

    // This frame's values appended unless the game is halted, then the
    // window drawn with one labelled curve per series. mbl null: the owner.
    void FuelleDiagramm(CQAreaMbl* mbl);

    // The most values a series keeps: the point count, at least 1 and at
    // most kMaxWerte whatever a record says.
    std::size_t GibGrenze() const;
    static constexpr int32_t kMaxWerte = 16384;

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
