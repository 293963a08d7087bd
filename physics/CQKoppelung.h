#pragma once
// Couplings: the unit a carrier owns and its entries, one per carried body.
// The carrier is always the first entry, at distance 0. Every carried body
// is put back each frame at its distance and bearing from the reference
// point, so the group flies, turns and spins as one.

#include <cstdint>
#include <vector>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQPunkt.h"

class CQMobile;

class CQKoppl : public MitFeldern<CQKoppl, CQObjekt> {
public:
    CQKoppl() { KlassenName = "CQKoppl"; }
    // Placement of a body about the carrier's reference point; marks the body
    // coupled to the carrier. Nothing but the defaults without a carrier.
    CQKoppl(CQMobile* traeger, CQMobile* objekt, double lageWinkel, double abstand, double ausrichtung);
    // Leaves the body untouched.
    ~CQKoppl() override { pObjekt = nullptr; }
    CQKoppl(const CQKoppl&) = delete;
    CQKoppl& operator=(const CQKoppl&) = delete;

    // lObjektId, dAbstand, dLageWinkel, dAusrichtung.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.lObjektId);
        f(s.dAbstand);
        f(s.dLageWinkel);
        f(s.dAusrichtung);
    }

    CQMobile* pObjekt = nullptr;  // not owned, not stored
    double dAbstand = 0.0;        // field units from the reference point
    double dLageWinkel = 0.0;     // radians, relative to the base angle
    double dAusrichtung = 0.0;    // radians, relative to the base angle
    uint32_t lObjektId = 0;
};

using CQKopplListe = std::vector<CQKoppl*>;

class CQKoppelung : public CQObjekt {
public:
    CQKoppelung() { KlassenName = "CQKoppelung"; }
    // Releases the bodies of both lists.
    ~CQKoppelung() override;
    CQKoppelung(const CQKoppelung&) = delete;
    CQKoppelung& operator=(const CQKoppelung&) = delete;

    // Both lists as counts and owned CQKoppl entries, the two points, four
    // reals, four switches, lPartnerId.
    void Speichern(CQBinOStream& os) const override;
    // An entry flagged other than 1 is skipped; an unknown class exits with
    // 1002. Every body pointer is none afterwards.
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Starts the unit with the carrier as its only entry, coupled to itself;
    // ptAnker = its position.
    void SetzeTraeger(CQMobile* traeger);
    // ptAnker = the point; ptAnkerBild = the point on the carrier's screen.
    void SetzeAnker(const CQPunkt& punkt);
    // Both points as given (the paused step keeps them on the carrier).
    void SetzeAnker(const CQPunkt& punkt, const CQPunkt& bild);

    // Couples a body at the given bearing, distance and orientation; a body
    // already in the unit changes only bOhneWinkel.
    void Aufnehmen(CQMobile* objekt, double lageWinkel, double abstand, double ausrichtung,
                   bool dauerhaft, bool schwerpunkt, bool mitDrehen, bool freiDrehen, bool ohneWinkel);
    // Couples every intact reserve body of the carrier's unit that is not yet
    // coupled, on the base-angle line at its present distance.
    static void KoppleKandidaten(CQMobile* traeger);
    // Places every coupled body about the reference point and sums the masses.
    void BewegeGekoppelte();
    // Moves the reference point to the group's centre of mass and measures
    // every entry anew from the places the bodies hold.
    void SetzeSchwerpunkt();
    // Per-frame follow step of the carrier's body step.
    void FuehreMit(bool pause);
    // Sums the rest masses, resolving missing bodies by id.
    void BerechneMassen();
    // Per-frame rules by the carrier's kind: the shipyard's requests, the
    // celestial group's shared condition.
    void PruefeRegeln();
    // Releases every body of pGekoppelte (coupled switch and carrier cleared)
    // and deletes the list; pReserve is not touched.
    void LoeseAlle();

    // These four end by deleting the unit they run on (through its carrier):
    // the caller must not touch the unit afterwards.
    // Releases with an outward push of the given strength (field units per
    // frame); a body within 15 of the carrier on both axes dissolves.
    void LoeseMitStoss(double impuls);
    // Bursts the group outward from its reference point.
    void Sprenge();
    // A craft turns to scrap, any other body is destroyed.
    void ZerstoereAlle();
    // Every body dissolves.
    void ExodusionAlle();

    // Fires the weapons of the n-th eligible carried craft (0: all).
    void FeuerGekoppelte(int32_t n);
    // The body of entry n (0 the carrier), or none.
    CQMobile* GibObjekt(int32_t n) const;
    // Resolves both lists by id after loading; only intact bodies.
    void VerbindeNachLaden();
    // Every entry of either list naming the body loses its pointer, so the
    // entry counts as unresolved.
    void VergissObjekt(const CQMobile* objekt);

    // The merge: pReserve taken for the hand-back, or replaced (the old
    // entries deleted, their bodies left as they are).
    CQKopplListe* NimmReserve();
    void SetzeReserve(CQKopplListe* reserve);
    // The coupled list taken out (none left), or replaced (the old one's
    // bodies released).
    CQKopplListe* NimmGekoppelte();
    void SetzeGekoppelte(CQKopplListe* liste);
    void SetzePartnerId(uint32_t id) { lPartnerId = id; }
    void SetzeModus(bool schwerpunkt, bool mitDrehen, bool ohneWinkel);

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
    // The unit holds its bodies by a craft's tractor; not stored.
    bool IstTraktor() const { return bTraktor != 0; }
    void SetzeTraktor(bool an) { bTraktor = an ? 1 : 0; }
    bool IstSchwerpunkt() const { return bSchwerpunkt != 0; }
    bool IstMitDrehen() const { return bMitDrehen != 0; }
    bool IstOhneWinkel() const { return bOhneWinkel != 0; }
    uint32_t GibPartnerId() const { return lPartnerId; }
    // Entries of pGekoppelte (0 without a list).
    int32_t GibAnzahl() const;
    // Entry n of pGekoppelte, or none.
    const CQKoppl* GibEintrag(int32_t n) const;
    // Entries of pReserve (0 without a list) and entry n, or none.
    int32_t GibReserveAnzahl() const;
    const CQKoppl* GibReserveEintrag(int32_t n) const;

private:
    static void LoescheEintraege(CQKopplListe*& liste);
    static void LoeseUndLoesche(CQKopplListe*& liste);
    bool HatEintrag(const CQMobile* objekt) const;
    // 0 with bOhneWinkel, else the carrier's orientation.
    double BasisWinkel() const;
    // The end of the self-deleting operations: the carrier's unit goes, or
    // the unit up the carrier's chain.
    void LoescheEinheit();

    CQMobile* pBesitzer = nullptr;     // the carrier; not owned, not stored
    CQKopplListe* pGekoppelte = nullptr;  // owned list of owned entries, or none
    uint32_t lPartnerId = 0;           // 0 = no merge partner
    CQKopplListe* pReserve = nullptr;     // owned list of owned entries, or none
    CQPunkt ptAnker{-1.0, -1.0};       // field units
    CQPunkt ptAnkerBild{-1.0, -1.0};   // screen
    double dGesamtMasse = 0.0;
    double dGesamtMasseRel = 0.0;
    double dAusdehnung = 0.0;          // field units, centre-of-mass mode only
    double dAusdehnungRel = 0.0;
    uint8_t bDauerhaft = 0;
    uint8_t bSchwerpunkt = 0;
    uint8_t bMitDrehen = 0;
    uint8_t bOhneWinkel = 0;
    uint8_t bTraktor = 0;
};
