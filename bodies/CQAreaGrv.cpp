/*
 * Builds a celestial body from a type name, stores and reloads it, and runs its frame step.
 * Aufbauen creates the owned parts and fills in the values, from the catalogue record held through
 * pEigen or from random draws. After that BewegungsPhase drives everything: break-up or exodusion
 * first, then the collapse test, regeneration and the pending requests. The request flags and
 * partner ids are the shared state: other code and RegenerationNachArt set them, and
 * BedieneAnfragen acts on them and clears them. Effects go through the area's CQXploCo and load
 * through its registry, so code here allows for a missing area.
 */
#include "bodies/CQAreaGrv.h"

#include <cmath>
#include <cstdint>

#include <SFML/Graphics/Texture.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQAreaGrvForm.h"
#include "bodies/CQAreaGrvMtrie.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "defs/CQAreaGrvDfiLeser.h"
#include "defs/CQDefAreaGrv.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQKoppelung.h"
#include "physics/CQLandung.h"
#include "physics/CQMark.h"

namespace {
constexpr int32_t kEbene = 400;   // drawing plane and layer of a new body
constexpr int32_t kLayer = 1003;
constexpr double kZufallsDreh = 1111.1;  // a spin of this or more is drawn at random
constexpr double kMinRadius = 1.5;       // field units
// A displayed condition below this breaks the body up even when bZerstoert is not set.
constexpr double kSchwelleZerstoert = 0.015;
constexpr uint32_t kFormAlterAb = 255;   // frames before the outline ages
}  // namespace

CQAreaGrv::CQAreaGrv() {
    // Aufbauen is not run here, so the four owned pointers stay null until Laden fills them.
    Init(nullptr, ArtGrv, CQString("ASTEROID"), 1.0, kEbene, kLayer, 0);
    CQMobile::Ruecksetzen();
    StoppeBewegung();
    Ruecksetzen();
}

CQAreaGrv::CQAreaGrv(CQTamerixArea* area, const CQString& typName, double radius, double dichte) {
    Init(area, ArtGrv, typName, 1.0, kEbene, kLayer, 0);
    CQMobile::Ruecksetzen();
    StoppeBewegung();
    Ruecksetzen();
    SetzeName(typName);
    Aufbauen(radius, dichte);
}

CQAreaGrv::~CQAreaGrv() {
    // Deleting null does nothing, so a body that was never built or never landed on needs no
    // checks here.
    delete pForm;
    delete pEigen;
    delete pMtrie;
    delete pLandung;
}

void CQAreaGrv::Ruecksetzen() {
    KlassenName = "CQAreaGrv";
    bFormNeu = 0;
}

void CQAreaGrv::TrageGrvEin() {
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->TrageGrvEin(this);
}

// ------------------------------------------------------------ building

bool CQAreaGrv::Aufbauen(double radius, double dichte) {
    // Allocates the parts without releasing earlier ones, so this runs once per body.
    TrageGrvEin();
    pEigen = new CQAreaGrvEigen(this);
    pMtrie = new CQAreaGrvMtrie();
    pMtrie->SetzBesitzer(this);
    bMaterie = 1;
    pForm = new CQAreaGrvForm();
    pForm->SetzKoerper(this);

    ErzeugeGravImp();
    ErzeugeNaheObjekte();
    ErzeugeMark();
    ErzeugeGeoSpur();
    SetzeImRadar(pArea == nullptr || !pArea->IstRadarAn());

    if (pEigen->GibDef()) {
        WerteAusKatalog(radius, dichte);
    } else {
        WerteZufaellig(radius, dichte);
    }

    // Condition step of a regeneration, by kind.
    switch (lTypus) {
        // The draw is a percentage and adds at most a tenth of the base: a draw of 50 gives an
        // asteroid 0.001 + 0.0001 * 50 / 100 = 0.00105.
        case TypAsteroid: dAutoReparatur = 0.001 + 0.0001 * NaechsterZufall() / 100.0; break;
        case TypPlanet: dAutoReparatur = 0.003 + 0.0003 * NaechsterZufall() / 100.0; break;
        case TypGravitator: dAutoReparatur = 0.004 + 0.0004 * NaechsterZufall() / 100.0; break;
        case TypMegaGravitator: dAutoReparatur = 0.0; break;
        default: dAutoReparatur = 0.01 + 0.001 * NaechsterZufall() / 100.0; break;
    }
    // Needs lTypus, which picks the texture table, so it comes after the values. A picture named
    // by the catalogue record is kept.
    if (sText6.GetLength() == 0) sText6 = WaehleTextur();
    dMasseRel = dMasse;

    // Class 0 is also the field's initial value, so a body that got no other class is looked up in
    // the definition file. On failure the return comes before WaehleForm, and the body is left
    // without a chosen outline.
    if (lGroessenKlasse == KlasseDatei) {
        auto* leser = new CQAreaGrvDfiLeser();
        const bool gefunden = leser->LeseTyp(this);
        delete leser;
        if (!gefunden) {
            SetzeExodus(true);
            return false;
        }
    }
    BerechneGammaFaktor(0.0);
    WaehleForm();
    // The area's switch wins over the file's "bMaterie=".
    SetzeBeschaedigbar(pArea != nullptr && pArea->IstMaterie());
    return true;
}

void CQAreaGrv::WerteAusKatalog(double radius, double dichte) {
    const CQDefAreaGrv& def = *pEigen->GibDef();
    lTypus = def.Art;
    // The prefix is exactly 16 characters long, so longer type names that start with it count as
    // well.
    if (sTypus.Left(16) == CQString("ASTEROID.SCHROTT")) SetzeSchrott(true);
    // A negative count in the record asks for a draw; 0 is a real value and means round.
    lEcken = def.Ecken >= 0 ? def.Ecken : ZufallsEckenZahl();
    const double r = radius >= kMinRadius ? radius : def.Radius;
    // The radius is set before the spin because SetzeRadius keeps the angular momentum and would
    // rescale a spin assigned earlier.
    SetzeRadius(r);
    SetzeFreiDrehen(true);
    dDrehDx = def.DrehDx < kZufallsDreh ? def.DrehDx : ZufallsDrehDx();
    // A requested density counts only from the reference density upwards; below that the record's
    // Gamma is used.
    const double d = dichte >= GibDichten().dRhoH ? dichte : def.Gamma;
    SetzeDichte(d);
    dTrefferEffekt = def.TrefferEffekt > 0.0 ? def.TrefferEffekt : ZufallsTrefferEffekt();
    SetzeZustand(def.Zustand);
    // Adding the id spreads the events of bodies with equal intervals: interval 500 gives body 7
    // the period 507 and body 8 the period 508.
    lPeriode = Plus32(def.ModRegen > 0 ? def.ModRegen : ZufallsPeriode(), static_cast<int32_t>(lId));
    sText6 = def.Bild;
    sInfo1 = def.Info1;
    sInfo2 = def.Info2;
    if (teile.pMark) {
        teile.pMark->SetzeWoherPunkte(def.GeoWoherMax);
        teile.pMark->lSpurSchritt = def.GeoWoherZeit;
    }
    SetzeEbene(def.Ebene);
    SetzeLayer(def.Layer);
    // def refers to the record held through pEigen, so every read of it has to stand before this
    // call.
    pEigen->VergissDef();
}

void CQAreaGrv::WerteZufaellig(double radius, double dichte) {
    lEcken = ZufallsEckenZahl();
    // An unusable first draw is repeated once, and the second result is kept whatever it is. Spin,
    // hit effect and period below follow the same pattern.
    if (lEcken < 0) lEcken = ZufallsEckenZahl();
    // A positive radius is passed on even when small, but SetzeRadius itself draws a new one for
    // 1.5 or less.
    SetzeRadius(radius > 0.0 ? radius : ZufallsRadius());
    SetzeFreiDrehen(true);
    dDrehDx = ZufallsDrehDx();
    if (dDrehDx >= kZufallsDreh) dDrehDx = ZufallsDrehDx();
    SetzeDichte(dichte > 0.0 ? dichte : ZufallImBereich());
    dTrefferEffekt = ZufallsTrefferEffekt();
    if (dTrefferEffekt <= 0.0) dTrefferEffekt = ZufallsTrefferEffekt();
    int32_t periode = ZufallsPeriode();
    if (periode <= 0) periode = ZufallsPeriode();
    lPeriode = Plus32(periode, static_cast<int32_t>(lId));
}

// ------------------------------------------------------------ record

template <class S, class F>
void CQAreaGrv::Felder(S& s, F&& f) {
    // Speichern and Laden share this one list, so both directions keep the same order. The order
    // is the record's layout: moving, adding or removing an entry makes records stored earlier
    // unreadable.
    f.Objekt(s.pForm);
    f.Objekt(s.pEigen);
    f.Objekt(s.pMtrie);
    f.Objekt(s.pLandung);
    f(s.dDichte);
    f(s.dDichteAnteil);
    // The order inside the braces is part of the record's layout too.
    for (auto* l : {&s.lFusionId, &s.lAustauschMblId, &s.lGroessenKlasse, &s.lEcken, &s.lPeriode,
                    &s.lFragmentGeneration})
        f(*l);
    f(s.lFormAlter);
    f(s.bMaterieAustausch);
    f(s.bEreignisJetzt);
}

void CQAreaGrv::Speichern(CQBinOStream& os) const {
    CQMobile::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaGrv::Laden(CQBinIStream& is) {
    CQMobile::Laden(is);
    Felder(*this, FeldLeser{is});
    // The back pointers are not in this class's record, so the loaded parts are tied to this body
    // again here.
    if (pForm) pForm->SetzKoerper(this);
    if (pEigen) pEigen->SetzKoerper(this);
    if (pMtrie) pMtrie->SetzBesitzer(this);
    // bMaterie is not stored either; it follows from whether a matter object was loaded.
    bMaterie = pMtrie ? 1 : 0;
    if (pLandung) pLandung->SetzBesitzer(this);
}

// ------------------------------------------------------------ life cycle

void CQAreaGrv::SetzeExodus(bool an) {
    if (an && teile.pMark) {
        teile.pMark->bMarkiert = false;
        teile.pMark->SetzeMarkierungAktiv(false);
    }
    CQMobGeo::SetzeExodus(an);
}

int32_t CQAreaGrv::LoescheKollisionsZustand() {
    CQMobile::LoescheKollisionsZustand();
    bKontakt = bRocheGrenze = 0;
    bGravEnergieAnfrage = bExplosionsAnfrage = 0;
    bMaterieAustausch = bEreignisJetzt = 0;
    lFusionId = lAustauschMblId = 0;
    return 0;
}

void CQAreaGrv::SetzNeueDaten(int32_t typus, double radius, double dichte) {
    // The type comes first because the density share is measured against the upper density of the
    // kind.
    lTypus = typus;
    // Calls the base version on purpose: the override of this class would replace a radius of 1.5
    // or less by a drawn one and change the spin.
    CQMobile::SetzeRadius(radius);
    // The outline is not rebuilt here; the next BewegungsPhase that gets as far as the outline
    // step does it.
    bFormNeu = 1;
    dDichte = dichte;
    BerechneDichteAnteil(dDichte);
    MasseAusDichte();
    BerechneGammaFaktor(0.0);
}

void CQAreaGrv::SetzePeriode(int32_t intervall) {
    if (intervall <= 0) intervall = ZufallsPeriode();
    // Saturates: ids run up to 4294967294.
    const int64_t periode = int64_t{intervall} + int64_t{lId};
    // The sum is formed in 64 bits so that it cannot overflow: interval 600 with id 4294967294
    // gives 4294967894, which is stored as 2147483647.
    lPeriode = periode > INT32_MAX ? INT32_MAX : static_cast<int32_t>(periode);
}

// ------------------------------------------------------------ landing

bool CQAreaGrv::Landung(CQAreaMbl* mbl, bool abheben) {
    if (!mbl) return false;
    // Tankers never land.
    if (mbl->GibTypus() >= 1014 && mbl->GibTypus() <= 1016) return false;
    if (!abheben) {
        if (!pLandung) pLandung = new CQLandung();
        pLandung->SetzBesitzer(this);
        pLandung->Aufnehmen(mbl);
        return true;
    }
    // The offsets are cleared only if the craft was on this list, so a craft landed on another
    // body keeps the values that carry it there.
    if (pLandung && pLandung->Entferne(mbl)) {
        mbl->dLandeAbstand = 0.0;
        mbl->dLandeWinkel = 0.0;
    }
    return true;
}

bool CQAreaGrv::FuehreGelandetes(CQAreaMbl* mbl, bool pause) {
    if (!mbl || mbl->GibGelandetAuf() != static_cast<int32_t>(lId)) return false;
    // The result tells whether the craft belongs to this body, not whether it was moved.
    if (pause) return true;
    // Each unpaused call advances the stored bearing by one step of spin, so a second call in the
    // same frame would turn the craft twice.
    double peilung = WinkelNorm(mbl->dLandeWinkel + dDrehDx);
    if (peilung >= 2.0 * kPi) peilung -= 2.0 * kPi;
    const double abstand = mbl->dLandeAbstand * mbl->GibGamma();
    CQPunkt ort = ptPosition;
    VerschiebePolar(ort, peilung, abstand);
    mbl->SetzePosition(ort);
    if (CQKoppelung* einheit = mbl->GibKoppelung())
        einheit->SetzeAnker(ort, pArea ? pArea->FeldZuBildKopie(ort) : ort);
    mbl->dLandeWinkel = peilung;
    mbl->DreheZu(pause, peilung, 1.0, true);
    // The surface carries the craft along the tangent: distance 50 and spin -0.02 give speed 1.0
    // at the bearing minus a quarter turn. This is added to the body's own motion.
    const double oberflaeche = std::fabs(abstand * dDrehDx);
    const double richtung = dDrehDx < 0.0 ? peilung - 0.5 * kPi : peilung + 0.5 * kPi;
    mbl->SetzeGeschwindigkeitPolar(GibGeschwindigkeit(), GibRichtung(), oberflaeche, richtung);
    return true;
}

// ------------------------------------------------------------ movement phase

void CQAreaGrv::ErhoeheEffektLast(int32_t k) {
    if (pArea && pArea->HolAreaObj()) pArea->HolAreaObj()->ErhoeheEffektLast(k);
}

void CQAreaGrv::BewegungsPhase(bool pausiert, uint32_t* zerfall) {
    bool zerlegt = false;
    bool ergebnis = false;
    // Break-up, exodusion and the collapse test run even while paused; regeneration and requests
    // do not.
    if (bZerstoert || dZustandAnzeige < kSchwelleZerstoert) {
        ZerlegeKoerper(zerfall, ergebnis);
        zerlegt = true;
    }
    if (bExodusion) {
        // Checked after the break-up, so an exodusion flag takes effect even in a frame in which
        // the body was broken up. The branch below is skipped only if the break-up reported
        // success.
        Exodusion();
    } else if (!(zerlegt && ergebnis)) {
        if (PruefeKollaps() && pEigen) pEigen->Kollaps(this);
        if (pEigen) {
            if (bFormNeu) WaehleForm();
            if (pausiert) {
                pEigen->AktualisiereAnzeige();
            } else {
                RegenerationNachArt();
                pEigen->AktualisiereAnzeige();
                if (lTypus == TypAsteroid) pEigen->RocheSchritt(this);
                // Up to age 255 requests, hits and collision lists are neither served nor cleared
                // here.
                if (lAlter > kFormAlterAb) BedieneAnfragen();
            }
        }
    }
    CQMobile::Schritt(pausiert);
}

CQKoppelung* CQAreaGrv::TraegerEinheit() const {
    return IstGetragen() ? GibTraeger()->GibKoppelung() : nullptr;
}

void CQAreaGrv::ZerlegeKoerper(uint32_t* zerfall, bool& ergebnis) {
    // Without a counter the break-up counts as the first of the frame.
    uint32_t zaehler = zerfall ? *zerfall : 0;
    ++zaehler;  // wraps to 0 after 4294967295
    if (zerfall) *zerfall = zaehler;
    // The pointer lives only inside this statement because the call deletes the unit.
    if (CQKoppelung* einheit = TraegerEinheit()) einheit->ZerstoereAlle();  // deletes the unit
    CQXploCo* xplo = pArea ? pArea->HolXploCo() : nullptr;
    if (xplo) {
        ergebnis = xplo->Zerlege(zaehler, this);
        SpielZerstorungGrv();
    } else {
        // With no effect object the body simply leaves, and the success result keeps
        // BewegungsPhase from working on it further.
        SetzeExodus(true);
        ergebnis = true;
    }
    bZerstoert = 0;
    // The load grows with the count, so the third break-up of a frame adds 3. The clamp keeps
    // large counts from turning negative.
    ErhoeheEffektLast(zaehler > 2147483647u ? 2147483647 : static_cast<int32_t>(zaehler));
}

void CQAreaGrv::Exodusion() {
    if (CQKoppelung* einheit = TraegerEinheit()) einheit->ExodusionAlle();  // deletes the unit
    if (CQXploCo* xplo = pArea ? pArea->HolXploCo() : nullptr) {
        xplo->Implosion(this, true);
        xplo->Explosion(this);
        SpielZerstorungGrv();
    }
    // Cleared so that the exodusion runs once; the exodus flag then takes the body out.
    bExodusion = 0;
    SetzeExodus(true);
    ErhoeheEffektLast(2);
}

bool CQAreaGrv::PruefeKollaps() const {
    if (!pArea) return false;
    const double c = pArea->GibC();
    const double v = GibGeschwindigkeit();
    // Gravitators are tested at any speed, other kinds only above three quarters of c.
    if (lTypus != TypGravitator && v <= 0.75 * c) return false;
    // A contracted radius of 0 (new data with radius 0) leaves nothing to test.
    if (dRadiusRel <= 0.0) return false;
    if (GibKollapsTempo() > c) return true;
    const double g = pArea->GibGravKonstante();
    // With g = 1, mass 1000, contracted radius 10 and c = 10 this is 1000 / 100 = 10, which
    // reaches c and counts as collapse.
    return g * dMasseRel / (dRadiusRel * dRadiusRel) >= c;
}

void CQAreaGrv::RegenerationNachArt() {
    // A body with a pending explosion, implosion or fusion does not regenerate, so no new event
    // piles up on an unserved one.
    if (bExodus || bZerstoert || bExodusion || bExplosionsAnfrage || bImplosion || lFusionId != 0) return;
    if (!pArea || !pArea->IstMaterie() || !IstMaterieRegen() || !IstMaterieSchalter() || bKontakt) return;
    switch (lTypus) {
        case TypAsteroid:
            // pEigen is used unchecked; BewegungsPhase calls this only when it exists.
            if (pEigen->EreignisAsteroid()) ErhoeheEffektLast(3);
            break;
        case TypPlanet:
            if (pEigen->EreignisPlanet()) ErhoeheEffektLast(3);
            break;
        case TypGravitator:
            if (pEigen->EreignisGravitator()) ErhoeheEffektLast(3);
            break;
        case TypMegaGravitator:
            // The test for 0 guards the modulo and means no periodic event. Period 600 fires at
            // steps 600, 1200 and so on, until a new period is drawn below.
            if (bEreignisJetzt || (lPeriode != 0 && lSchritt % static_cast<uint32_t>(lPeriode) == 0)) {
                bEreignisJetzt = 0;
                lPeriode = Plus32(ZufallsPeriode(), static_cast<int32_t>(lId));
                // Without a random ring the draw is 0, which selects the gravity energy.
                if (NaechsterZufall() < 67.0) {
                    bGravEnergieAnfrage = 1;
                } else {
                    bExplosionsAnfrage = 1;
                }
            }
            break;
        default: break;
    }
}

void CQAreaGrv::Implodiere(CQXploCo* xplo) {
    if (xplo) {
        xplo->Implosion(this, false);
        SpielImplosionGrv();
    }
    ErhoeheEffektLast(2);
}

void CQAreaGrv::BedieneAnfragen() {
    // At its largest value the outline age continues from the body's age instead of 0. The method
    // relies on pEigen, which the caller has checked. Requests passed over in the chain below stay
    // set for a later frame unless LoescheKollisionsZustand drops them first.
    lFormAlter = lFormAlter == 4294967295u ? lAlter : lFormAlter + 1;
    CQXploCo* xplo = pArea ? pArea->HolXploCo() : nullptr;
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    // One request a frame, the first that applies.
    if (bImplosion) {
        Implodiere(xplo);
        bImplosion = 0;
    } else if (bSchluckAnfrage) {
        // A ball the megagrav swallowed falls in on the implosion's spiral.
        Implodiere(xplo);
        bSchluckAnfrage = 0;
    } else if (bExplosionsAnfrage) {
        if (xplo) {
            xplo->Explosion(this);
            SpielExplosionGrv();
        }
        // Cleared even without an effect object; a request left standing would block regeneration
        // and the branches after it.
        bExplosionsAnfrage = 0;
        SpielExplosionsKrach();
        ErhoeheEffektLast(2);
    } else if (bMaterieAustausch) {
        if (pMtrie) pMtrie->Verdichte();
        bMaterieAustausch = 0;
        // Halves the counter rounding up: 5 becomes 3, and 1 stays 1.
        lKollision -= lKollision / 2;
        ErhoeheEffektLast(1);
    } else if (bKollision) {
        if (pMtrie) pMtrie->Verdichte();
        // Uses the impact energy gathered since the last service, which is why it is reset only at
        // the end of this method.
        if (dStossEnergie > 0.0) SetzeZustand(ZustandNachTreffer(GibZustand(), dStossEnergie));
        pEigen->SpielStossGrv();
        bKollision = 0;
        ErhoeheEffektLast(1);
    } else if (bGravEnergieAnfrage) {
        if (xplo) {
            xplo->Abstrom(this);
            SpielRandZoom();
        }
        bGravEnergieAnfrage = 0;
        ErhoeheEffektLast(1);
    }
    // Fusion, exchange and hits stand outside the chain and can run in the same frame as a
    // request.
    if (lFusionId != 0) {
        CQAreaGrv* partner = reg ? reg->FindeGrv(static_cast<uint32_t>(lFusionId)) : nullptr;
        if (partner && pMtrie) pMtrie->Fusion(partner);
        // The id is dropped even if the partner is no longer registered, since an id other than 0
        // stops regeneration.
        lFusionId = 0;
        ErhoeheEffektLast(3);
    }
    if (lAustauschMblId != 0) {
        CQAreaMbl* mbl = reg ? reg->FindeMbl(static_cast<uint32_t>(lAustauschMblId)) : nullptr;
        if (mbl && pMtrie) pMtrie->TauscheMitMbl(mbl);
        lAustauschMblId = 0;
        ErhoeheEffektLast(3);
    }
    if (GibTrefferListe() && !GibTrefferListe()->empty()) {
        pEigen->BehandleTreffer(this);
        LoescheTrefferListe();
        ErhoeheEffektLast(1);
    }
    LoescheKollisionsListe();
    dStossEnergie = 0.0;
}

// ------------------------------------------------------------ services

const CQElemente* CQAreaGrv::GibElemente() const { return pArea ? pArea->HolElemente() : nullptr; }

double CQAreaGrv::NaechsterZufall() {
    CQTamerixWelt* welt = HolWelt();
    // Callers that compare the draw with a threshold get the lowest case here.
    if (!welt || !welt->HolZufall()) return 0.0;
    return welt->HolZufall()->Naechster();
}

bool CQAreaGrv::FindeTextur(const CQString& name, double& breite, double& hoehe) {
    CQZeichnen* zeichnen = HolZeichnen();
    // On failure breite and hoehe stay untouched, so the caller must check the result before using
    // them.
    if (!zeichnen || !zeichnen->GibSprites()) return false;
    const SpriteTextur* textur = zeichnen->GibSprites()->FindeTextur(name);
    if (!textur || !textur->Textur) return false;
    breite = textur->Textur->getSize().x;
    hoehe = textur->Textur->getSize().y;
    return true;
}

bool CQAreaGrv::IstTexturModus() const {
    const CQZeichnen* zeichnen = HolZeichnen();
    // Tells only that a name is set and sprites exist; FindeTextur can still fail for that name.
    return zeichnen && zeichnen->GibSprites() && sText6.GetLength() > 0;
}

void CQAreaGrv::LoescheFormUndHuelle() {
    LoescheFormen();
    LoescheHuellKreise();
}

bool CQAreaGrv::IstMaterieAn() const { return pArea && pArea->IstMaterie() && IstMaterieSchalter(); }
