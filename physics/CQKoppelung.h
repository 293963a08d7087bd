#pragma once
// Couplings: the unit a carrier owns and its entries, one per carried body.
// The carrier is always the first entry, at distance 0.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQMobile;

class CQKoppl : public CQObjekt {
public:
    CQKoppl() { Ruecksetzen(); }
    // Placement of a body about the carrier's reference point; marks the body
    // coupled to the carrier. Nothing but the reset without a carrier.
    CQKoppl(CQMobile* traeger, CQMobile* objekt, double lageWinkel, double abstand, double ausrichtung);
    // Leaves the body untouched.
    ~CQKoppl() override { pObjekt = nullptr; }
    CQKoppl(const CQKoppl&) = delete;
    CQKoppl& operator=(const CQKoppl&) = delete;

    void Ruecksetzen();

    // lObjektId, dAbstand, dLageWinkel, dAusrichtung.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;

    CQMobile* pObjekt = nullptr;  // not owned, not stored
    double dAbstand = 0.0;        // field units from the reference point
    double dLageWinkel = 0.0;     // radians, relative to the base angle
    double dAusrichtung = 0.0;    // radians, relative to the base angle
    uint32_t lObjektId = 0;
};

class CQKoppelung : public CQObjekt {
public:
    CQKoppelung() { Ruecksetzen(); }
    // Releases the bodies of both lists.
    ~CQKoppelung() override;
    CQKoppelung(const CQKoppelung&) = delete;
    CQKoppelung& operator=(const CQKoppelung&) = delete;

    void Ruecksetzen();

    // Both lists as counts and owned CQKoppl entries, the two points, four
    // reals, four switches, lPartnerId.
    void Speichern(CQBinOStream& os) const override;
    // An entry flagged other than 1 is skipped; an unknown class exits with 1002.
    void Laden(CQBinIStream& is) override;

    // Starts the unit with the carrier as its only entry, coupled to itself;
    // ptAnker = its position.
    void SetzeTraeger(CQMobile* traeger);
    // ptAnker = the point; ptAnkerBild = the point on the carrier's screen.
    void SetzeAnker(const CQPunkt& punkt);
    // Both points as given (the paused step keeps them on the carrier).
    void SetzeAnker(const CQPunkt& punkt, const CQPunkt& bild);
    // Per-frame follow step: places the carrier only (at its anchor in
    // carrier mode); the carried members are not moved here.
    void FuehreMit(bool pause);
    // Sums the rest masses of the resolved entries.
    void BerechneMassen();
    // Releases every body of pGekoppelte (coupled switch and carrier cleared)
    // and deletes the list; pReserve is not touched.
    void LoeseAlle();

    CQMobile* GibBesitzer() const { return pBesitzer; }
    void SetzeBesitzer(CQMobile* besitzer) { pBesitzer = besitzer; }
    const CQPunkt& GibAnker() const { return ptAnker; }
    const CQPunkt& GibAnkerBild() const { return ptAnkerBild; }
    double GibGesamtMasse() const { return dGesamtMasse; }
    double GibGesamtMasseRel() const { return dGesamtMasseRel; }
    double GibAusdehnung() const { return dAusdehnung; }
    double GibAusdehnungRel() const { return dAusdehnungRel; }
    bool IstDauerhaft() const { return bDauerhaft != 0; }
    void SetzeDauerhaft(bool an) { bDauerhaft = an ? 1 : 0; }
    bool IstSchwerpunkt() const { return bSchwerpunkt != 0; }
    bool IstMitDrehen() const { return bMitDrehen != 0; }
    bool IstOhneWinkel() const { return bOhneWinkel != 0; }
    uint32_t GibPartnerId() const { return lPartnerId; }
    // Entries of pGekoppelte (0 without a list).
    int32_t GibAnzahl() const;
    // Entry n of pGekoppelte, or none.
    const CQKoppl* GibEintrag(int32_t n) const;

private:
    static void LoescheEintraege(std::vector<CQKoppl*>*& liste);
    static void LoeseUndLoesche(std::vector<CQKoppl*>*& liste);

    CQMobile* pBesitzer = nullptr;              // the carrier; not owned, not stored
    std::vector<CQKoppl*>* pGekoppelte = nullptr;  // owned list of owned entries, or none
    uint32_t lPartnerId = 0;                    // 0 = no merge partner
    std::vector<CQKoppl*>* pReserve = nullptr;     // owned list of owned entries, or none
    CQPunkt ptAnker;                            // field units
    CQPunkt ptAnkerBild;                        // screen
    double dGesamtMasse = 0.0;
    double dGesamtMasseRel = 0.0;
    double dAusdehnung = 0.0;
    double dAusdehnungRel = 0.0;
    uint8_t bDauerhaft = 0;
    uint8_t bSchwerpunkt = 0;
    uint8_t bMitDrehen = 0;
    uint8_t bOhneWinkel = 0;
};
