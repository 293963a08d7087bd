/*
 * Advances one craft by one frame. Schritt either breaks the craft up or steps its systems, then
 * runs the CQMobile step and finally deals with landing, gun direction, jump charge and level
 * points. Within the systems step the power plant comes before weapons and engine, and the pending
 * requests come last. Those requests stand as flags, ids and lists on the craft and are cleared
 * once handled, so one raised during a pause or before the systems run stays pending until
 * SchrittAnfragen is reached.
 */
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSprung.h"

namespace {
// Systems run only once a craft is this many frames old.
constexpr uint32_t kSystemAlter = 256;
constexpr int32_t kTypPlanetenMacher = 1034;
constexpr int32_t kTypTankerErster = 1014;
constexpr int32_t kTypTankerLetzter = 1016;
// Colour of the outline shape of a lost weapon bay.
constexpr uint8_t kFarbeVerloren = 248;
// Half-width of the aiming cone of weapon mode 3 (radians).
constexpr double kKegelHalbWinkel = 3.0 * kPi / 32.0;
// Start count the engine waits after a stop (frames).
constexpr int32_t kStartZahlNachStopp = 50;
// Ids below this mark an empty slot of a nearby list.
constexpr uint32_t kKeineId = 2;

}  // namespace

CQString CQAreaMbl::HolText(const char* schluessel, const char* vorgabe) const {
    const CQTamerixWelt* welt = HolWelt();
    return welt ? welt->HolText(CQString(schluessel), CQString(vorgabe)) : CQString(vorgabe);
}

// The unit belongs to the carrier, not to this craft. Callers run actions on it that delete it, so
// fetch it anew for each use and do not keep the pointer.
CQKoppelung* CQAreaMbl::GibTraegerKoppelung() const {
    const CQMobile* traeger = GibTraeger();
    return traeger ? traeger->GibKoppelung() : nullptr;
}

bool CQAreaMbl::Schritt(bool pause) {
    if (IstExodusion())
        SchrittAustritt();
    else
        SchrittSysteme(pause);
    // The landing step follows the base step, so that guns and course take the angle as it stands
    // after the motion.
    const bool ergebnis = CQMobile::Schritt(pause);
    SchrittGelandet(pause);
    SchrittLevelPunkte();
    return ergebnis;
}

// The coupled unit is dissolved before the explosions start. Without an explosion object the
// systems are not marked lost and no sound plays, but the exodus flag is still set.
void CQAreaMbl::SchrittAustritt() {
    if (IstGekoppelt()) {
        // ExodusionAlle deletes the unit it runs on.
        if (CQKoppelung* einheit = GibTraegerKoppelung()) einheit->ExodusionAlle();
    }
    CQXploCo* xplo = pArea ? pArea->HolXploCo() : nullptr;
    if (xplo) {
        xplo->ExplosionFI(this);
        xplo->ExplosionFE(this);
        CQAreaMblEigen::SystemeVerloren(this);
        if (mbl.pEigen) mbl.pEigen->SpielZerstorungMbl(this);
    }
    if (!IstExodus()) SetzeExodus(true);
}

// During a pause this does no more than the shipyard display, the tractor test and the pEigen
// step. Radar works from the first frame, the rest from frame 256 on: at age 255 the method
// returns after RadarSchritt.
void CQAreaMbl::SchrittSysteme(bool pause) {
    CQAreaMblEigen* eigen = mbl.pEigen;
    if (!eigen) return;
    if (lTypus == TypWerft) eigen->ZeigeWerftReparatur(pause);
    if (IstAreaMobil() && pArea && pArea->GibTraktorModus() > 0 && teile.pNaheObjekte && pArea->HolAreaObj() &&
        GibEdition().MitTraktorTestJeSchritt()) {
        const uint32_t id = teile.pNaheObjekte->lNaechsterAsteroid;
        const CQAreaGrv* asteroid = id >= kKeineId ? pArea->HolAreaObj()->FindeGrv(id) : nullptr;
        if (asteroid) {
            // Drawn for the circles only.
            double innen = 0.0, aussen = 0.0, anzeige = 0.0, grenze = 0.0, relativ = 0.0, energie = 0.0;
            IstInTraktorReichweite(asteroid, innen, aussen, anzeige, grenze, relativ, energie);
        }
    }
    if (pause) {
        eigen->Schritt(pause);
        return;
    }
    eigen->RadarSchritt();
    if (lAlter < kSystemAlter) return;

    // A craft of this type that is off stays off while the register counts at most one asteroid.
    // With a count of 2 it is switched on, provided it is not yet reached and lZeit2 is 0.
    if (lTypus == kTypPlanetenMacher) {
        const bool bleibtAus = !IstAktivSchalter() && pArea && pArea->HolAreaObj() &&
                               pArea->HolAreaObj()->GibAstrZahl() <= 1;
        if (!bleibtAus && !IstErreicht() && lZeit2 == 0) SetzAktiv(true);
    }
    // The plant steps ahead of its consumers, so weapons and engine meet its state of this frame.
    // A craft that is switched off skips this block but still has its requests handled below.
    if (IstAktivSchalter()) {
        if (mbl.pKraftWerk) mbl.pKraftWerk->Schritt();
        SchrittWaffen();
        SchrittTreibWerk();
        eigen->Schritt(pause);
    }
    if (!IstFreiDrehen() && mbl.bDreheZurBewegung && GibGelandetAuf() == 0)
        DreheZu(false, GibRichtung(), 1.0, true);
    SchrittAnfragen();
}

void CQAreaMbl::SchrittWaffen() {
    CQAreaMblWaffen* waffen = mbl.pWaffen;
    if (!waffen) return;
    // The name is taken before the bay is given up, because the shape still has to be coloured by
    // that name afterwards.
    if (waffen->IstZerstoert()) {
        const CQString name = waffen->GibName();
        SetzeWaffen(nullptr);
        SetzeFormFarbe(name, kFarbeVerloren);
        return;
    }
    const CQNaheObjekte* nahe = teile.pNaheObjekte;
    if (!nahe || waffen->GibAnzahl() == 0) return;
    // A carried craft with an empty list of its own steps its weapons only if the carrier has a
    // nearby list.
    if (IstGetragen() && nahe->GibEintraege().empty()) {
        const CQMobile* traeger = GibTraeger();
        if (!traeger || !traeger->GibNaheObjekte()) return;
    }
    const int32_t modus = teile.pMark ? teile.pMark->lFeuerHilfe : 0;
    uint32_t ziel = 0;
    // Mode 3 searches 3/32 of pi, about 16.9 degrees, to either side of the nose. If the cone is
    // empty it falls back to the rule of mode 2: nearest enemy, else nearest asteroid. Other modes
    // leave the target at 0.
    if (modus == 3) ziel = nahe->SucheImKegel(this, nullptr, dWinkel, kKegelHalbWinkel, 0, false, false);
    if (ziel == 0 && (modus == 2 || modus == 3))
        ziel = nahe->lNaechsterFeind >= kKeineId ? nahe->lNaechsterFeind : nahe->lNaechsterAsteroid;
    waffen->SetzeZiel(ziel >= kKeineId ? ziel : 0);
    // The value -1 means no lead. If several guns report a positive lead, the last one in the list
    // wins.
    waffen->SetzeLetzterVorhalt(-1.0);
    for (CQWaffeKK* w : waffen->GibWaffenListe()) {
        w->lZiel = static_cast<int32_t>(waffen->GibZiel());
        w->dRichtung = dWinkel;
        w->Schritt(waffen, this);
        if (w->dLetzterVorhalt > 0.0) waffen->SetzeLetzterVorhalt(w->dLetzterVorhalt);
    }
}

bool CQAreaMbl::IstAnHoechstVg() const { return IstTreibWerkAn() && SchubUeberHoechstVg(); }

bool CQAreaMbl::SchubUeberHoechstVg() const {
    // The player's engine switches itself off at the allowed top speed;
    // braking against the motion goes on.
    if (!IstAreaMobil() || mbl.bKursHalten || !pArea) return false;
    // Reaching the limit exactly already counts. Thrust along the motion gives a cosine of 1 and
    // is stopped, thrust against it gives -1 and goes on.
    if (GibGeschwindigkeit() < pArea->GibVgGrenzeOben()) return false;
    // The thrust raises the speed when it has a part along the motion.
    return CosExakt(GibWinkel() + mbl.dSchubWinkel - GibRichtung()) > 0.0;
}

void CQAreaMbl::SchrittTreibWerk() {
    CQAreaMblTreibWerk* werk = mbl.pTreibWerk;
    if (!werk) return;
    if (IstAnHoechstVg()) mbl.bTreibWerkStopp = 1;
    // A request that finds the engine off waits for it to run again.
    if (mbl.bTreibWerkStopp && werk->IstAn()) {
        // Auslaufen returning true means the engine is still running down, so the request stays
        // set and the next frame calls it again.
        if (!werk->Auslaufen()) {
            werk->SetzeStartZahl(kStartZahlNachStopp);
            // The literal is split because a hex escape swallows all hex digits after it, and the
            // following c is one.
            werk->SetzeStatusText(HolText("00120", "Meldung von Br\xFC" "cke: Stopp"));
            mbl.bTreibWerkStopp = 0;
        }
        if (lTypus >= kTypTankerErster && lTypus <= kTypTankerLetzter) SetzeFreiDrehen(true);
    }
    werk->Schritt();
}

// Uses pEigen without a test, so the caller must have checked it. Requests are cleared even when
// the area or the explosion object is missing, so they are dropped, not repeated.
void CQAreaMbl::SchrittAnfragen() {
    CQAreaMblEigen* eigen = mbl.pEigen;
    CQXploCo* xplo = pArea ? pArea->HolXploCo() : nullptr;
    CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    if (mbl.bPartikelAnfrage) {
        if (xplo) xplo->UmlaufPartikel(this);
        mbl.bPartikelAnfrage = 0;
        if (reg) reg->ErhoehePartikelZahl();
    }
    if (bImplosion) {
        if (xplo) xplo->ExplosionFI(this);
        bImplosion = 0;
    }
    if (bExplosionsAnfrage) {
        if (xplo) xplo->ExplosionFE(this);
        SpielExplosionsKrach();
        bExplosionsAnfrage = 0;
    }
    // Collision and wreck share one damage call and are cleared together, so a craft with both
    // flags is not charged twice for the same impact energy.
    if (bKollision || bWrack) {
        eigen->SpielStossMbl(this);
        eigen->VerteileSchaden(this, dStossEnergie);
        bKollision = 0;
        bWrack = 0;
    }
    if (mbl.lFusionsPartner != 0) {
        CQAreaMbl* partner = reg ? reg->FindeMbl(static_cast<uint32_t>(mbl.lFusionsPartner)) : nullptr;
        if (partner) eigen->FusionZuSchrott(partner);
        mbl.lFusionsPartner = 0;
    }
    // This comes after the impact damage, so a craft destroyed by it is scrapped in the same
    // frame. Hits are handled further down, and destruction through them is noticed in the next
    // step.
    if (mbl.bSchrottAnfrage || IstZerstoert()) {
        if (IstGekoppelt()) {
            // ZerstoereAlle deletes the unit it runs on.
            if (CQKoppelung* einheit = GibTraegerKoppelung()) einheit->ZerstoereAlle();
        }
        eigen->ZuSchrott(this);
        mbl.bSchrottAnfrage = 0;
    }
    if (teile.pTreffer && !teile.pTreffer->empty()) {
        eigen->BehandleTreffer(this);
        LoescheTrefferListe();
    }
    LoescheKollisionsListe();
    dStossEnergie = 0.0;
}

void CQAreaMbl::SchrittGelandet(bool pausiert) {
    // A landed craft is moved by the body it stands on. The early return leaves course, guns and
    // jump charge as they are.
    if (GibGelandetAuf() != 0) {
        CQAreaGrv* koerper = pArea && pArea->HolAreaObj()
                                 ? pArea->HolAreaObj()->FindeGrv(static_cast<uint32_t>(GibGelandetAuf()))
                                 : nullptr;
        if (koerper && koerper->IstAktiv()) koerper->FuehreGelandetes(this, pausiert);
        return;
    }
    if (IstFreiDrehen()) mbl.dKurs = dWinkel;
    // The guns follow the hull also in frames that did not step the bay.
    if (mbl.pWaffen)
        for (CQWaffeKK* w : mbl.pWaffen->GibWaffenListe()) w->dRichtung = dWinkel;
    if (!pausiert && mbl.pSprung) mbl.pSprung->LadeEnergie();
}

void CQAreaMbl::SchrittLevelPunkte() {
    if (!IstAreaMobil()) return;
    CQTamerixWelt* welt = HolWelt();
    if (!welt || !welt->HolSpieler()) return;
    const int32_t level = welt->GibLevelNummer();
    if (level < 1 || level > 999) return;
    const CQLevelFertig* fertig = pArea ? pArea->HolLevelFertig() : nullptr;
    const bool beendet = fertig && fertig->IstBeendet();
    // The end is confirmed once the level-end wait has run out.
    if (beendet && fertig->GibAbspann() == 0) return;
    // While the level runs, the craft itself is passed. After the end null is passed until the
    // wait reaches 0, and from then on the return above ends the updates.
    welt->HolSpieler()->AktualisiereLevelPunkte(beendet ? nullptr : this, level);
}
