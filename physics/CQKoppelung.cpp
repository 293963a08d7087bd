/*
 * Keeps a carrier and its coupled bodies together as one group, by storing each body's distance
 * and bearing from a reference point and deriving its position from them again. SetzeTraeger has
 * to come first, because Aufnehmen and KoppleKandidaten add nothing without a list and a carrier.
 * Each addition places the bodies and, in centre-of-mass mode, moves the anchor and measures the
 * entries anew; FuehreMit then repeats the placement step by step. A coupling has two sides, the
 * entry's pointer and the body's coupled mark with its carrier. Only ids are stored, so after
 * Laden the carrier must be set before VerbindeNachLaden can restore both sides.
 */
#include "physics/CQKoppelung.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"

namespace {

// A combined spin at or above this is no spin a group could keep; the
// carrier gets a random one of its type instead.
constexpr double kDrehGrenze = 1111.1;
// Released bodies lying this close to the carrier (field units, both axes)
// dissolve instead of being pushed.
constexpr double kNahGrenze = 15.0;
constexpr double kMindestVersatz = 15.0;   // field units
constexpr double kVersatzAnteil = 0.35;    // of the carrier's outer display radius

bool IstIntakt(const CQMobile* m) { return m && m->IstAktiv(); }

// The kind is tested before the static_cast, so a body of another kind gives none instead of a
// wrongly typed pointer. None passes through as none.
CQAreaMbl* AlsMbl(CQMobile* m) {
    return m && m->GibArt() == CQMobGeo::ArtMbl ? static_cast<CQAreaMbl*>(m) : nullptr;
}

// The registry of the body's area, or none.
CQTamerixAreaObj* RegistryVon(const CQMobile* m) {
    CQTamerixArea* area = m ? m->HolArea() : nullptr;
    return area ? area->HolAreaObj() : nullptr;
}

// The next percentage 0 ... 100 of the world's random ring; 0 without one.
double ZufallsProzent(const CQMobile* m) {
    CQTamerixWelt* welt = m ? m->HolWelt() : nullptr;
    CQZufall* zufall = welt ? welt->HolZufall() : nullptr;
    return zufall ? zufall->Naechster() : 0.0;
}

// A coupled craft no longer turns itself toward its direction of motion.
void DreheZurBewegungAus(CQMobile* m) {
    if (CQAreaMbl* mbl = AlsMbl(m)) mbl->SetzeDreheZurBewegung(false);
}

// None is stored as the count 0.
void Eintraege(const CQKopplListe* liste, const FeldSchreiber& f) {
    if (liste)
        f.Liste(*liste);
    else
        f(int32_t{0});
}

// A count of 0 or less leaves the list as it is; otherwise the entries
// replace it. Every entry reads at least its flag or fails the stream, so a
// damaged count ends with the bytes.
void Eintraege(CQKopplListe*& liste, const FeldLeser& f) {
    int32_t anzahl = 0;
    f(anzahl);
    if (anzahl <= 0) return;
    auto* neu = new CQKopplListe();
    for (int32_t i = 0; i < anzahl && !f.is.Fail(); ++i) {
        CQKoppl* k = nullptr;
        f.Objekt(k);
        // A skipped entry leaves k empty and is dropped, so the list may be shorter than the
        // stored count. The loops in this unit dereference entries without a test and rely on the
        // list holding no empty ones.
        if (k) neu->push_back(k);
    }
    if (liste) {
        LoescheListe(*liste);
        delete liste;
    }
    liste = neu;
}

}  // namespace

// ---------------------------------------------------------------------- CQKoppl

CQKoppl::CQKoppl(CQMobile* traeger, CQMobile* objekt, double lageWinkel, double abstand, double ausrichtung)
    : CQKoppl() {
    if (!traeger) return;
    pObjekt = objekt;
    lObjektId = objekt ? objekt->GibId() : 0;
    dLageWinkel = lageWinkel;
    dAbstand = abstand;
    dAusrichtung = ausrichtung;
    // The body's side of the coupling is set here as well. For the carrier's own entry both
    // arguments are the same body, which makes it its own carrier.
    if (objekt) {
        objekt->SetzeGekoppelt(true);
        objekt->SetzeTraeger(traeger);
    }
}

// ------------------------------------------------------------------ CQKoppelung

CQKoppelung::~CQKoppelung() {
    // LoeseAlle covers pGekoppelte only, so the bodies of the reserve are released in a step of
    // their own.
    LoeseAlle();
    LoeseUndLoesche(pReserve);
    pBesitzer = nullptr;
}

// Leaves the coupled mark and the carrier of the bodies as they are. The pointer is reset to none,
// so a second call returns at the first test.
void CQKoppelung::LoescheEintraege(CQKopplListe*& liste) {
    if (!liste) return;
    LoescheListe(*liste);
    delete liste;
    liste = nullptr;
}

// The bodies are released while the entries still exist: deleting an entry does not touch its
// body, which would otherwise keep its mark and a pointer to the old carrier.
void CQKoppelung::LoeseUndLoesche(CQKopplListe*& liste) {
    if (!liste) return;
    for (CQKoppl* k : *liste) {
        if (!k->pObjekt) continue;
        k->pObjekt->SetzeGekoppelt(false);
        k->pObjekt->SetzeTraeger(nullptr);
    }
    LoescheEintraege(liste);
}

// Saving and loading both run through this sequence, so its order is the stored layout: a field
// moved, added or removed here changes what older data is read as. The type of f selects the
// writing or the reading overload of Eintraege.
template <class S, class F>
void CQKoppelung::Felder(S& s, F&& f) {
    Eintraege(s.pGekoppelte, f);
    f(s.ptAnker);
    f(s.ptAnkerBild);
    f(s.dGesamtMasse);
    f(s.dGesamtMasseRel);
    f(s.dAusdehnung);
    f(s.dAusdehnungRel);
    f(s.bDauerhaft);
    f(s.bSchwerpunkt);
    f(s.bMitDrehen);
    f(s.bOhneWinkel);
    f(s.lPartnerId);
    Eintraege(s.pReserve, f);
}

void CQKoppelung::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

void CQKoppelung::Laden(CQBinIStream& is) {
    // Bodies are resolved by id after loading; those held so far let go,
    // so none keeps pointing at a carrier that no longer knows it.
    for (CQKopplListe* liste : {pGekoppelte, pReserve}) {
        if (!liste) continue;
        for (CQKoppl* k : *liste) {
            if (!k->pObjekt) continue;
            k->pObjekt->SetzeGekoppelt(false);
            k->pObjekt->SetzeTraeger(nullptr);
            // A stored count of 0 keeps the old list, so its entries can survive the load. Without
            // a pointer they are resolved by id like freshly read ones.
            k->pObjekt = nullptr;
        }
    }
    Felder(*this, FeldLeser{is});
    // The carrier sets itself after loading.
    pBesitzer = nullptr;
}

// Restarts the coupled list but keeps the reserve and the mode switches. pBesitzer must be set
// before SetzeAnker, which takes the screen point from the carrier's area.
void CQKoppelung::SetzeTraeger(CQMobile* traeger) {
    if (!traeger) return;
    LoeseUndLoesche(pGekoppelte);
    pGekoppelte = new CQKopplListe();
    pBesitzer = traeger;
    pGekoppelte->push_back(new CQKoppl(traeger, traeger, 0.0, 0.0, 0.0));
    SetzeAnker(traeger->GibPosition());
}

// Without a carrier or an area there is no conversion, and the field point also serves as the
// screen point.
void CQKoppelung::SetzeAnker(const CQPunkt& punkt) {
    ptAnker = punkt;
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    ptAnkerBild = area ? area->FeldZuBildKopie(punkt) : punkt;
}

void CQKoppelung::SetzeAnker(const CQPunkt& punkt, const CQPunkt& bild) {
    ptAnker = punkt;
    ptAnkerBild = bild;
}

// Compares pointers, not ids, so a body whose entry is still unresolved is not recognised. None
// would match such an entry, which is why Aufnehmen tests for it first.
bool CQKoppelung::HatEintrag(const CQMobile* objekt) const {
    if (!pGekoppelte) return false;
    return std::any_of(pGekoppelte->begin(), pGekoppelte->end(),
                       [objekt](const CQKoppl* k) { return k->pObjekt == objekt; });
}

// Stored bearings and orientations are relative to this angle; placement adds it back, so turning
// the carrier swings the whole group. With 0 the group keeps its bearings whatever the carrier
// does.
double CQKoppelung::BasisWinkel() const {
    return bOhneWinkel != 0 || !pBesitzer ? 0.0 : pBesitzer->GibWinkel();
}

void CQKoppelung::SetzeModus(bool schwerpunkt, bool mitDrehen, bool ohneWinkel) {
    bSchwerpunkt = schwerpunkt ? 1 : 0;
    bMitDrehen = mitDrehen ? 1 : 0;
    bOhneWinkel = ohneWinkel ? 1 : 0;
}

void CQKoppelung::Aufnehmen(CQMobile* objekt, double lageWinkel, double abstand, double ausrichtung,
                            bool dauerhaft, bool schwerpunkt, bool mitDrehen, bool freiDrehen,
                            bool ohneWinkel) {
    if (!pGekoppelte || !pBesitzer) return;
    bOhneWinkel = ohneWinkel ? 1 : 0;
    if (!objekt || HatEintrag(objekt)) return;
    pGekoppelte->push_back(new CQKoppl(pBesitzer, objekt, lageWinkel, abstand, ausrichtung));
    bDauerhaft = dauerhaft ? 1 : 0;
    bSchwerpunkt = schwerpunkt ? 1 : 0;
    bMitDrehen = mitDrehen ? 1 : 0;
    objekt->SetzeFreiDrehen(freiDrehen);
    DreheZurBewegungAus(objekt);
    // Placement must precede the centre of mass: SetzeSchwerpunkt measures the places the bodies
    // hold, and the new body only gets its place here. BewegeGekoppelte also zeroes dAusdehnung,
    // which SetzeSchwerpunkt then fills again.
    BewegeGekoppelte();
    if (bSchwerpunkt) SetzeSchwerpunkt();
}

// The reserve is only read: each coupled body gets a new entry of its own, and the reserve entries
// stay. Unlike Aufnehmen, this leaves the bodies' free-turning switch alone.
void CQKoppelung::KoppleKandidaten(CQMobile* traeger) {
    if (!IstIntakt(traeger)) return;
    CQKoppelung* k = traeger->GibKoppelung();
    if (!k || !k->pReserve || k->pReserve->empty()) return;
    const uint8_t dauerhaft = k->bDauerhaft;
    const uint8_t schwerpunkt = k->bSchwerpunkt;
    const uint8_t mitDrehen = k->bMitDrehen;
    const uint8_t ohneWinkel = k->bOhneWinkel;
    for (const CQKoppl* r : *k->pReserve) {
        CQMobile* b = r->pObjekt;
        if (!IstIntakt(b)) continue;
        // The distance must be read before BewegeGekoppelte moves the body. With bearing 0 and the
        // carrier as reference, a body 80 units off to the side ends up 80 units away along the
        // base angle.
        const double abstand = b->GibPosition().Abstand(traeger->GibPosition());
        if (!k->pGekoppelte || !k->pBesitzer) continue;
        k->bOhneWinkel = ohneWinkel;
        if (k->HatEintrag(b)) continue;
        k->pGekoppelte->push_back(new CQKoppl(k->pBesitzer, b, 0.0, abstand, r->dAusrichtung));
        k->bDauerhaft = dauerhaft;
        k->bSchwerpunkt = schwerpunkt;
        k->bMitDrehen = mitDrehen;
        DreheZurBewegungAus(b);
        k->BewegeGekoppelte();
        if (k->bSchwerpunkt) k->SetzeSchwerpunkt();
    }
}

void CQKoppelung::BewegeGekoppelte() {
    if (!pGekoppelte) return;
    dGesamtMasse = dGesamtMasseRel = dAusdehnung = dAusdehnungRel = 0.0;
    if (!pBesitzer) return;
    // Reference point and angle are copied before the loop, because the carrier is an entry too
    // and is itself placed and turned in it. With a base angle of 1.0, a bearing of 0.5 and a
    // distance of 100, a body lands 100 units from p in direction 1.5.
    const CQPunkt p = bSchwerpunkt ? ptAnker : pBesitzer->GibPosition();
    const double a = BasisWinkel();
    for (CQKoppl* k : *pGekoppelte) {
        CQMobile* b = k->pObjekt;
        if (!b) continue;
        CQPunkt ort(p);
        VerschiebePolar(ort, a + k->dLageWinkel, k->dAbstand);
        b->SetzePosition(ort);
        if (!bOhneWinkel) b->SetzeWinkel(a + k->dAusrichtung, true);
        b->SetzeGekoppelt(true);
        b->SetzeTraeger(pBesitzer);
        dGesamtMasse += b->GibMasse();
    }
    // Mass is divided by gamma and extent multiplied by it: at gamma 0.8 a rest mass of 100 counts
    // as 125. The extent was zeroed above, so its relative value is also 0 until BerechneMassen
    // runs.
    const double gamma = pBesitzer->GibGamma();
    // A gamma of 0 only comes from a damaged record; the rest mass stands.
    dGesamtMasseRel = gamma > 0.0 ? dGesamtMasse / gamma : dGesamtMasse;
    dAusdehnungRel = gamma * dAusdehnung;
}

void CQKoppelung::SetzeSchwerpunkt() {
    if (!pGekoppelte || !pBesitzer) return;
    CQPkListe liste(0);
    for (const CQKoppl* k : *pGekoppelte) {
        const CQMobile* b = k->pObjekt;
        if (!b) continue;
        // The point serves as a container for Traegheit: its speed field carries the mass and its
        // direction field the spin. Neither is a motion here.
        CQPunkt pt(b->GibPosition().X(), b->GibPosition().Y());
        pt.SetzeGeschwindigkeit(b->GibMasse());
        pt.SetzeRadius(b->GibRadius());
        pt.SetzeRichtung(b->GibDrehDx());
        liste.AddKopieEnde(pt);
    }
    if (!liste.pListe || liste.pListe->empty()) return;
    // One point, no mass or no extent: no centre, the anchor stays and the
    // group spin counts as 0.
    CQPkt mitte;
    double drehung = 0.0;
    double radius = dAusdehnung;
    CQPunkt anker(ptAnker);
    if (CQSpielPhysik::Traegheit(&liste, &mitte, &drehung, &radius) && radius > 0.0) {
        anker.Setze(mitte.X(), mitte.Y());
        dAusdehnung = radius;
    } else {
        drehung = 0.0;
    }
    // The anchor has to move before the loop below, which measures from ptAnker.
    SetzeAnker(anker);
    if (!bOhneWinkel && pBesitzer->GibTypus() != CQMobGeo::TypWerft) pBesitzer->SetzeDrehDx(drehung);
    const double a = bOhneWinkel ? 0.0 : pBesitzer->GibWinkel();
    for (CQKoppl* k : *pGekoppelte) {
        const CQMobile* b = k->pObjekt;
        if (!b) continue;
        // Placing the group from these values gives back the places just measured. With a carrier
        // angle of 1.0 and a body seen in direction 0.4, the stored bearing is -0.6 before
        // normalising, and adding 1.0 leads back to 0.4. The carrier's own entry is measured too,
        // so in this mode its distance need not be 0.
        k->dAbstand = ptAnker.Abstand(b->GibPosition());
        k->dLageWinkel = WinkelNorm(ptAnker.Winkel(b->GibPosition()) - a);
    }
}

void CQKoppelung::FuehreMit(bool pause) {
    if (!pGekoppelte || !pBesitzer) return;
    CQMobile* t = pBesitzer;
    // Outside centre-of-mass mode the anchor leads and the carrier is set onto it, so whoever
    // moves the group has to move the anchor.
    if (!bSchwerpunkt) {
        t->SetzePosition(ptAnker);
        t->SetzeBildPunkt(ptAnkerBild);
    }
    const CQPunkt p = bSchwerpunkt ? ptAnker : t->GibPosition();
    double a = BasisWinkel();
    // The smaller of the two factors scales the distances for this placement only; dAbstand keeps
    // its full value, so the shrinking does not add up over the steps.
    const double f = std::min(t->GibMassstab(), t->GibGamma());
    const bool drehen = bMitDrehen != 0 && bOhneWinkel == 0;
    if (drehen) {
        // The spin advances the base angle, which is then wrapped into the range above 0 up to a
        // full turn: 6.2 plus 0.2 becomes about 0.117. One correction is enough while the spin
        // stays below a full turn per step.
        a += t->GibDrehDx();
        if (a > kZweiPi) a -= kZweiPi;
        if (a <= 0.0) a += kZweiPi;
    }
    for (CQKoppl* k : *pGekoppelte) {
        CQMobile* b = k->pObjekt;
        if (!b) continue;
        CQPunkt q(p);
        VerschiebePolar(q, a + k->dLageWinkel, k->dAbstand * f);
        b->SetzePositionUndBild(q);
        if (drehen) {
            const double ziel = a + k->dAusrichtung;
            if (CQAreaMbl* mbl = AlsMbl(b))
                mbl->DreheZu(pause, ziel, 1.0, true);
            else
                b->SetzeWinkel(ziel, true);
        } else if (!pause && b->IstFreiDrehen()) {
            // Bodies that do not turn with the group spin by their own rate, and only if marked as
            // free-turning and not paused.
            b->SetzeWinkel(b->GibWinkel() + b->GibDrehDx(), true);
        }
        // The carrier is the source of the motion, so it is left out.
        if (b != t) b->UebernimmBewegung(*t);
    }
}

void CQKoppelung::BerechneMassen() {
    if (!pGekoppelte) return;
    dGesamtMasse = 0.0;
    dGesamtMasseRel = 0.0;
    CQTamerixAreaObj* obj = RegistryVon(pBesitzer);
    for (CQKoppl* k : *pGekoppelte) {
        // Also picks up entries emptied by VergissObjekt, if the id can be found again. Only the
        // pointer is restored here; the coupled mark and the carrier are set in BewegeGekoppelte
        // or VerbindeNachLaden.
        if (!k->pObjekt && obj) k->pObjekt = obj->FindeMblOderGrv(k->lObjektId);
        if (k->pObjekt) dGesamtMasse += k->pObjekt->GibMasse();
    }
    const double gamma = pBesitzer ? pBesitzer->GibGamma() : 1.0;
    // A gamma of 0 only comes from a damaged record; the rest mass stands.
    dGesamtMasseRel = gamma > 0.0 ? dGesamtMasse / gamma : dGesamtMasse;
    dAusdehnungRel = dAusdehnung > 0.0 ? dAusdehnung * gamma : 0.0;
}

void CQKoppelung::PruefeRegeln() {
    if (!pGekoppelte || !pBesitzer) return;
    if (pBesitzer->GibArt() == CQMobGeo::ArtMbl && pBesitzer->GibTypus() == CQMobGeo::TypWerft) {
        CQTamerixAreaObj* obj = RegistryVon(pBesitzer);
        if (!obj) return;
        // A carried craft with its engine running asks to leave. The wish is filed with the
        // registry, not carried out during the walk over the list. If the merge partner can still
        // be found, the request names shipyard and partner, otherwise just the craft. With
        // bOhneWinkel no requests are made.
        for (const CQKoppl* k : *pGekoppelte) {
            if (bOhneWinkel) break;
            const CQAreaMbl* mbl = AlsMbl(k->pObjekt);
            if (!mbl || !mbl->GibTreibWerk() || !mbl->GibTreibWerk()->IstAn()) continue;
            const bool partner = lPartnerId > 0 && (obj->FindeMbl(lPartnerId) || obj->FindeGrv(lPartnerId));
            if (partner)
                obj->AddKoppelAuftrag(KoppelAuftrag{pBesitzer->GibId(), lPartnerId, KoppelAuftrag::Zurueckgeben});
            else
                obj->AddKoppelAuftrag(KoppelAuftrag{mbl->GibId(), 0, KoppelAuftrag::Loesen});
        }
    } else if (pBesitzer->GibArt() == CQMobGeo::ArtGrv) {
        double masse = 0.0;
        double gewichtet = 0.0;
        for (const CQKoppl* k : *pGekoppelte) {
            if (!k->pObjekt) continue;
            masse += k->pObjekt->GibMasse();
            gewichtet += k->pObjekt->GibMasse() * k->pObjekt->GibZustand();
        }
        // Without mass there is no weighted condition to share.
        if (!(masse > 0.0)) return;
        // The mean is weighted by mass: 30 units at condition 1.0 and 10 at 0.6 give 36 / 40 = 0.9
        // for every resolved body, the carrier included.
        const double zustand = gewichtet / masse;
        for (const CQKoppl* k : *pGekoppelte)
            if (k->pObjekt) k->pObjekt->SetzeZustand(zustand);
    }
}

void CQKoppelung::LoeseAlle() { LoeseUndLoesche(pGekoppelte); }

void CQKoppelung::LoescheEinheit() {
    // Deleting the carrier's unit deletes this one.
    if (pBesitzer) pBesitzer->LoeseKoppelung();
}

void CQKoppelung::LoeseMitStoss(double impuls) {
    if (!pGekoppelte) return;
    CQPunkt mitte(0.0, 0.0);
    double versatz = 0.0;
    for (const CQKoppl* k : *pGekoppelte) {
        CQMobile* b = k->pObjekt;
        if (!b) continue;
        // The carrier must come before the bodies it carries, since centre and offset are only
        // known from here on; the list order sees to that. The offset is 35 for a display radius
        // of 100, but the minimum of 15 for a radius of 30, where the share would be 10.5. The
        // carrier itself gets no push.
        if (b->IstTraeger()) {
            mitte = b->GibPosition();
            versatz = std::max(kVersatzAnteil * b->GibRadiusAussenBild(), kMindestVersatz);
            continue;
        }
        const double dx = b->GibPosition().X() - mitte.X();
        const double dy = b->GibPosition().Y() - mitte.Y();
        const double a = WinkelAtan2(dy, dx);
        if (std::fabs(dx) < kNahGrenze && std::fabs(dy) < kNahGrenze) {
            b->SetzeExodusion(true);
            continue;
        }
        CQPunkt ort(b->GibPosition());
        VerschiebePolar(ort, a, versatz);
        // The qualified call runs the version of CQMobGeo, even where a derived class overrides
        // SetzePosition.
        b->CQMobGeo::SetzePosition(ort);
        // The push varies between 0.85 and 1.15 of the given strength: a percentage of 50 gives
        // exactly 1.0, and without a random ring it stays at 0.85.
        const double staerke = (0.85 + 0.3 * ZufallsProzent(b) / 100.0) * impuls;
        double sn = 0.0;
        double cs = 0.0;
        SinCosExakt(a, sn, cs);
        b->AddiereImpuls(cs * staerke, sn * staerke);
    }
    LoescheEinheit();
}

void CQKoppelung::Sprenge() {
    if (!pGekoppelte || !pBesitzer) return;
    // A carrier coupled to itself leads back to its own unit and so to this anchor; one carried by
    // another body bursts about that body's anchor.
    const CQMobile* traeger = pBesitzer->GibTraeger();
    const CQPunkt mitte = traeger && traeger->GibKoppelung() ? traeger->GibKoppelung()->GibAnker()
                                                             : pBesitzer->GibPosition();
    const CQTamerixArea* area = pBesitzer->HolArea();
    // a caps the push and b spreads it by mass. With a = 4 and a total mass of 100, b is 40: a
    // body of mass 50 gets 0.8, one of mass 5 would get 8 and is held at 4. Without an area both
    // are 0 and the bodies are only shifted.
    const double a = 0.25 * (area ? area->GibFluchtVgStufe(2) : 0.0);
    const double b = 0.1 * a * pBesitzer->GibGesamtMasse();
    for (const CQKoppl* k : *pGekoppelte) {
        CQMobile* m = k->pObjekt;
        if (!m) continue;
        const double phi = mitte.Winkel(m->GibPosition());
        CQPunkt ort(m->GibPosition());
        VerschiebePolar(ort, phi, 0.75 * m->GibRadius());
        m->SetzePosition(ort);
        m->SetzeExplosionsKrach(true);
        // A body without mass takes the full cap.
        const double stoss = m->GibMasse() > 0.0 ? std::min(a, b / m->GibMasse()) : a;
        m->SetzeGeschwindigkeitPolar(m->GibGeschwindigkeit(), m->GibRichtung(), stoss, phi);
    }
    LoescheEinheit();
}

void CQKoppelung::ZerstoereAlle() {
    if (!pGekoppelte) return;
    for (const CQKoppl* k : *pGekoppelte) {
        CQMobile* b = k->pObjekt;
        if (!b) continue;
        // For a craft the other end states are cleared first, so the scrap request alone remains.
        // Other bodies go through the registry of their own area, or are just marked when there is
        // none.
        if (CQAreaMbl* mbl = AlsMbl(b)) {
            mbl->SetzeExodus(false);
            mbl->SetzeExodusion(false);
            mbl->SetzeZerstoert(false);
            mbl->SetzeSchrottAnfrage(true);
        } else if (CQTamerixAreaObj* obj = RegistryVon(b)) {
            obj->Zerstoere(b);
        } else {
            b->SetzeZerstoert(true);
        }
    }
    LoescheEinheit();
}

void CQKoppelung::ExodusionAlle() {
    if (!pGekoppelte) return;
    for (const CQKoppl* k : *pGekoppelte)
        if (k->pObjekt) k->pObjekt->SetzeExodusion(true);
    LoescheEinheit();
}

// n counts eligible craft, not list entries: the carrier, bodies that are no craft and craft with
// GibZeit1 of 1 or more are passed over. With the carrier, A, B at GibZeit1 3 and C, n = 2 means
// C. A craft without weapons still takes up a number, and a negative n fires nothing.
void CQKoppelung::FeuerGekoppelte(int32_t n) {
    if (!pGekoppelte) return;
    int32_t i = 0;
    for (const CQKoppl* k : *pGekoppelte) {
        if (k->pObjekt == pBesitzer) continue;
        CQAreaMbl* mbl = AlsMbl(k->pObjekt);
        if (!mbl || mbl->GibZeit1() >= 1) continue;
        ++i;
        if ((n == 0 || i == n) && mbl->GibWaffen()) mbl->GibWaffen()->Feuer(0, 1);
    }
}

CQMobile* CQKoppelung::GibObjekt(int32_t n) const {
    if (!pGekoppelte || !IstIntakt(pBesitzer)) return nullptr;
    const CQKoppl* k = GibEintrag(n);
    return k ? k->pObjekt : nullptr;
}

// Does nothing until the carrier is set again, since Laden clears it. Ids are looked up among
// craft first, then among celestial bodies; an entry without an intact match is left as it is.
void CQKoppelung::VerbindeNachLaden() {
    if (!IstIntakt(pBesitzer)) return;
    const CQTamerixAreaObj* obj = RegistryVon(pBesitzer);
    if (!obj) return;
    for (CQKopplListe* liste : {pGekoppelte, pReserve}) {
        if (!liste) continue;
        for (CQKoppl* k : *liste) {
            CQMobile* b = obj->FindeMbl(k->lObjektId);
            if (!b) b = obj->FindeGrv(k->lObjektId);
            if (!IstIntakt(b)) continue;
            k->pObjekt = b;
            b->SetzeGekoppelt(true);
            b->SetzeTraeger(pBesitzer);
        }
    }
}

void CQKoppelung::VergissObjekt(const CQMobile* objekt) {
    for (CQKopplListe* liste : {pGekoppelte, pReserve}) {
        if (!liste) continue;
        for (CQKoppl* k : *liste)
            if (k->pObjekt == objekt) k->pObjekt = nullptr;
    }
}

// The caller takes over list and entries; the unit no longer deletes them or releases their
// bodies.
CQKopplListe* CQKoppelung::NimmReserve() { return std::exchange(pReserve, nullptr); }

void CQKoppelung::SetzeReserve(CQKopplListe* reserve) {
    // Handing back the list already held must be a no-op, or it would be deleted and then kept as
    // a dangling pointer.
    if (reserve == pReserve) return;
    // Bodies of an older merge stay where they are coupled now.
    LoescheEintraege(pReserve);
    pReserve = reserve;
}

CQKopplListe* CQKoppelung::NimmGekoppelte() { return std::exchange(pGekoppelte, nullptr); }

// Takes ownership of the new list but does not mark its bodies or change the carrier;
// BewegeGekoppelte does the marking.
void CQKoppelung::SetzeGekoppelte(CQKopplListe* liste) {
    if (liste == pGekoppelte) return;
    LoeseUndLoesche(pGekoppelte);
    pGekoppelte = liste;
}

// Counts the carrier's own entry as well, so a unit fresh from SetzeTraeger gives 1. Unresolved
// entries count too.
int32_t CQKoppelung::GibAnzahl() const {
    return pGekoppelte ? static_cast<int32_t>(pGekoppelte->size()) : 0;
}

const CQKoppl* CQKoppelung::GibEintrag(int32_t n) const {
    if (!pGekoppelte || n < 0 || n >= GibAnzahl()) return nullptr;
    return (*pGekoppelte)[static_cast<size_t>(n)];
}

int32_t CQKoppelung::GibReserveAnzahl() const {
    return pReserve ? static_cast<int32_t>(pReserve->size()) : 0;
}

const CQKoppl* CQKoppelung::GibReserveEintrag(int32_t n) const {
    if (!pReserve || n < 0 || n >= GibReserveAnzahl()) return nullptr;
    return (*pReserve)[static_cast<size_t>(n)];
}
