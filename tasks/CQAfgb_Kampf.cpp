/*
 * Advances the fight tasks by one step per call, with counters in the task objects carrying the
 * progress between calls. The wait writes the enemy it found into its status entry of the owner's
 * task list; the cannon attack reads it there when it has no target, and both attacks do so for
 * the target name "0". The waits and attacks hold targets as ids and look them up again in each
 * step, because the object may be gone by then. They write their result to the list before
 * SchrittFertig ends the step, and Neustart must refill the counters before another pass.
 */
#include "tasks/CQAfgb_Kampf.h"

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"
#include "physics/CQNaheObjekte.h"
#include "tasks/AfgbMobil.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"

// A ZeitGrenze of 0 leaves ZeitRest at 0, which switches the time limit off.
void CQAfgb_WartenAufFeind::Neustart() {
    ZeitRest = ZeitGrenze;
    Aktiv = 1;
}

// Delegating to the default constructor is what gives the task its names and its Art; only the
// numbers are added here.
CQAfgb_JagerAngriffMitKanonenAuf::CQAfgb_JagerAngriffMitKanonenAuf(int32_t zielId, int32_t waffenNr,
                                                                   int32_t schuesse, int32_t restSchuesse)
    : CQAfgb_JagerAngriffMitKanonenAuf() {
    ZielId = zielId;
    WaffenNr = waffenNr;
    Schuesse = schuesse;
    RestSchuesse = restSchuesse;
}

// Clearing the pause lets the first shot go as soon as the craft is aimed.
void CQAfgb_JagerAngriffMitKanonenAuf::Neustart() {
    RestSchuesse = Schuesse;
    FeuerPause = 0;
    Aktiv = 1;
}

namespace {

// Aimed within this many radians the attack fires.
constexpr double kZielToleranz = kPi / 100.0;
// Beyond this share of the weapon range the target counts as lost.
constexpr double kReichweitenSpiel = 1.05;
// A tank below this share counts as empty for a fight.
constexpr double kTankMinimum = 0.25;
// Below this condition the craft breaks off as damaged.
constexpr double kZustandMinimum = 0.95;
// Shot pauses: base and random span, frames.
constexpr double kPauseBasis = 40.0;
constexpr double kPauseSpanne = 60.0;
// Sighting ranges in radar ranges: a craft with its engine on, and a body
// with radar of its own or a planet.
constexpr double kSichtTreibWerk = 24.5;
constexpr double kSichtRadar = 7.0;
// Attack runs in frames, and the frame left at the launch: long, and short
// for a craft with rocket tubes.
constexpr int32_t kLangerAnflug = 630;
constexpr int32_t kLangerStart = 315;
constexpr int32_t kKurzerAnflug = 305;
constexpr int32_t kKurzerStart = 152;
// The craft type that turns widest on a short run.
constexpr int32_t kTypWeiteKurve = 1012;
// Approach test: hit chance 0.15 at weapon range, 1.0 at radar range.
constexpr double kChanceMin = 0.15;
// Status entries of the attack's break-offs without a task of their own.
constexpr int32_t kArtBeschaedigt = 32;
constexpr int32_t kArtVorratKnapp = 33;

// A craft without an area counts as not at peace.
bool IstFrieden(const CQMobile& m) { return m.HolArea() && m.HolArea()->IstFrieden(); }

bool Gesehen(const CQMobile& m, const CQMobile& q) {
    const CQTamerixWelt* welt = m.HolWelt();
    // The party held in lPartei goes by the radar picture and by hostility, without any distance.
    // Other parties go by distance alone, and hostility is not tested for them here.
    if (welt && m.GibPartei() == welt->lPartei) return q.IstImRadar() && m.IstFeind(&q);
    const double d = m.GibPosition().Abstand(q.GibPosition());
    // With a radar radius of 1000 and a share of 0.5, r is 500: anything is seen below 500, a
    // craft with its engine on below 12250, and a radar carrier or planet below 3500.
    const double r = m.GibRadarRadius() * m.GibRadarAnteil();
    if (d < r) return true;
    const auto* mbl = dynamic_cast<const CQAreaMbl*>(&q);
    if (mbl && mbl->IstTreibWerkAn() && d < kSichtTreibWerk * r) return true;
    const bool planet = q.GibArt() == CQMobGeo::ArtGrv && q.GibTypus() == CQMobGeo::TypPlanet;
    return (q.GibRadarAnteil() > 0.0 || planet) && d < kSichtRadar * r;
}

}  // namespace

void AfgbZielNachName(CQMobile& besitzer, CQString& name, int32_t& id) {
    if (name.GetLength() == 0) return;
    CQAufgaben* liste = besitzer.GibAufgaben();
    if (name == CQString("0")) {
        if (liste) id = liste->GibStatus(CQAfgb::ArtWartenAufFeind).Wert;
    } else if (const CQTamerixAreaObj* reg = AfgbRegistry(&besitzer)) {
        if (const CQMobile* o = reg->FindeObjekt(name)) id = static_cast<int32_t>(o->GibId());
    }
    // Emptied even when nothing was found; otherwise the lookup would run again in each step and
    // overwrite an id set since.
    name.Empty();
}

void CQAfgb_WartenAufFeind::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQAufgaben* liste = besitzer->GibAufgaben();
    liste->SetzeLaeuft(Art);
    if (!AfgbFinde(besitzer, FeindId)) FeindId = 0;
    // Running out of time and peace both finish the wait with status 1, and FeindId may then be 0.
    // The peace test sits inside the time limit, so a wait without a limit goes on in peace.
    if (ZeitRest != 0) {
        ZeitRest = Runter32(ZeitRest);
        if (ZeitRest == 0 || IstFrieden(*besitzer)) {
            liste->SetzeStatus(Art, 1, FeindId);
            SchrittFertig();
            return;
        }
    }
    if (FeindId == 0) {
        const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
        // The named enemy comes first; the noted one serves when no name is given or no object
        // bears it.
        const CQMobile* benannt = reg && FeindName.GetLength() > 0 ? reg->FindeObjekt(FeindName) : nullptr;
        FeindId = static_cast<int32_t>(benannt ? benannt->GibId() : AfgbNotierterFeind(*besitzer));
    }
    const CQMobile* q = AfgbFinde(besitzer, FeindId);
    if (!q) {
        FeindId = 0;
        return;
    }
    if (!besitzer->IstAktivSchalter() || !Gesehen(*besitzer, *q)) {
        // Losing sight starts the count afresh, so the sighting must be unbroken. With
        // ErkennSchritte at 3, three seen steps count down to 0 and the fourth reports the enemy.
        ErkennRest = ErkennSchritte;
        return;
    }
    if (ErkennRest != 0) {
        ErkennRest = Runter32(ErkennRest);
        return;
    }
    liste->SetzeStatus(Art, 1, FeindId);
    SchrittFertig();
}

void CQAfgb_JagerAngriffMitKanonenAuf::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    if (!m) return;
    CQAufgaben* liste = m->GibAufgaben();
    const CQTamerixAreaObj* reg = AfgbRegistry(m);
    if (!reg) return;
    if (!reg->FindeMbl(static_cast<uint32_t>(ZielId))) ZielId = 0;
    liste->SetzeLaeuft(Art);
    liste->SetzeLaeuft(kArtBeschaedigt);
    liste->SetzeLaeuft(kArtVorratKnapp);
    auto abbrechen = [&] {
        ZielWinkel = -1.0;
        liste->SetzeStatus(Art, 0, 0);
        SchrittFertig();
    };
    auto vollendet = [&] {
        ZielWinkel = -1.0;
        liste->SetzeStatus(Art, 1, ZielId);
        SchrittFertig();
    };
    if (IstFrieden(*m)) return abbrechen();
    CQAreaMblWaffen* waffen = m->GibWaffen();
    // Missing weapons count as short supplies, and the test must stand before the next one, which
    // uses waffen.
    if (AfgbFuellung(m->GibKraftWerk()) < kTankMinimum || AfgbFuellung(m->GibTreibWerk()) < kTankMinimum || !waffen) {
        liste->SetzeStatus(kArtVorratKnapp, 1, 0);
        return abbrechen();
    }
    // The division is in whole numbers: a capacity of 200 breaks off at 20 rounds or fewer, loaded
    // and in stock together, and a capacity of 9 only when nothing is left.
    if (waffen->MunitionsKapazitaet() / 10 >= waffen->GeladeneSchuesse() + waffen->MunitionsBestand()) {
        liste->SetzeStatus(kArtVorratKnapp, 1, 0);
        return abbrechen();
    }
    if (m->GibZustand() < kZustandMinimum) {
        liste->SetzeStatus(kArtBeschaedigt, 1, 0);
        return abbrechen();
    }
    if (RestSchuesse == 0) return vollendet();
    AfgbZielNachName(*m, ZielName, ZielId);
    // The target is sought in order of preference: the given id or name, the result of the wait,
    // then the noted enemy.
    if (ZielId == 0) ZielId = liste->GibStatus(CQAfgb::ArtWartenAufFeind).Wert;
    if (ZielId == 0) ZielId = static_cast<int32_t>(AfgbNotierterFeind(*m));
    CQAreaMbl* ziel = reg->FindeMbl(static_cast<uint32_t>(ZielId));
    ZielObjekt = ziel;
    if (!ziel) return abbrechen();
    const double reichweite = kReichweitenSpiel * waffen->GibReichweite();
    double d = m->GibPosition().Abstand(ziel->GibPosition());
    if (d > reichweite) {
        // The substitute holds for this step only. ZielId and ZielObjekt keep the chosen target,
        // so the next step measures that one first.
        if (CQAreaMbl* feind = reg->FindeMbl(AfgbNotierterFeind(*m))) {
            ziel = feind;
            d = m->GibPosition().Abstand(ziel->GibPosition());
        }
    }
    if (!(d < reichweite) || waffen->GeladeneSchuesse() <= 0) {
        RestSchuesse = 0;
        return abbrechen();
    }
    ZielWinkel = m->ZielWinkel(m, ziel, 1);
    m->DreheZu(false, ZielWinkel, 1.0 + AfgbZufallsAnteil(*m) * 3.0 / 100.0, true);
    // The pause is tested after the turn, so the craft keeps following its target between shots.
    if (FeuerPause != 0) {
        FeuerPause = Runter32(FeuerPause);
        return;
    }
    // The tolerance is 1.8 degrees. While the aim is off, neither a shot nor a pause is spent and
    // the next step tries again.
    if (std::fabs(WinkelDiffVz(m->GibWinkel(), ZielWinkel)) < kZielToleranz) {
        waffen->Feuer(WaffenNr, 1);
        RestSchuesse = Runter32(RestSchuesse);
        FeuerPause = m->FeuerPause(kPauseBasis, kPauseSpanne);
        if (RestSchuesse == 0) vollendet();
    }
}

// The status entry is only marked as running; no result is written to it.
void CQAfgb_Feuer::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    besitzer->GibAufgaben()->SetzeLaeuft(Art);
    if (auto* m = dynamic_cast<CQAreaMbl*>(besitzer))
        if (CQAreaMblWaffen* waffen = m->GibWaffen()) waffen->Feuer(WaffenNr, FeuerArt);
    SchrittFertig();
}

void CQAfgb_JagerAngriffMitRaketeAuf::Neustart() {
    RestSalven = Salven;
    AnflugRest = 0;
    Aktiv = 1;
}

void CQAfgb_JagerAngriffMitRaketeAuf::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    const CQTamerixAreaObj* reg = m ? AfgbRegistry(m) : nullptr;
    if (!reg) return;
    CQAufgaben* liste = m->GibAufgaben();
    if (!reg->FindeMbl(static_cast<uint32_t>(ZielId))) ZielId = 0;
    liste->SetzeLaeuft(Art);
    auto scheitern = [&] {
        liste->SetzeStatus(Art, 0, 0);
        SchrittFertig();
    };
    const bool frieden = IstFrieden(*m);
    // While a run lasts, the checks for a new run are skipped. A long run starts at 630, steers
    // while more than 315 frames remain, launches in its 316th step and then counts down without
    // steering.
    if (AnflugRest > 0) {
        if (AnflugRest == StartSchritt) StartFrei = 1;
        --AnflugRest;
        ZielObjekt = reg->FindeMbl(static_cast<uint32_t>(ZielId));
        if (AnflugRest > StartSchritt && ZielObjekt) {
            const double peilung = m->GibPosition().Winkel(ZielObjekt->GibPosition());
            if (RaketenArt != 0) {
                m->DreheZu(false, peilung, 1.0, true);
            } else {
                // The offset from the reference course is 22.5 degrees on a long run, 45 on a
                // short one and 67.5 for kTypWeiteKurve. A craft that hardly moves has no usable
                // course, so the line of sight takes its place.
                const double f = ScharfeKurve == 0 ? kPi / 8.0
                                 : m->GibTypus() == kTypWeiteKurve ? 3.0 * kPi / 8.0
                                                                   : kPi / 4.0;
                const CQTamerixArea* area = m->HolArea();
                const double c = area ? area->GibC() : 0.0;
                const double bezug = m->GibGeschwindigkeit() < 0.001 * c ? peilung : m->GibRichtung();
                const double ziel = WinkelDiffVz(bezug, m->GibWinkel()) > 0.0 ? bezug - f : bezug + f;
                m->DreheZu(false, WinkelNorm(ziel), 1.0, true);
            }
        }
        if (StartFrei != 0) {
            m->StarteRaketen(ZielId, RaketenArt, 0);
            RestSalven = Runter32(RestSalven);
            StartFrei = 0;
        }
        if (frieden) scheitern();
        return;
    }
    // Reached only between runs, so success is reported after the last run has counted down fully,
    // not at its launch.
    if (RestSalven == 0) {
        liste->SetzeStatus(Art, 1, ZielId);
        SchrittFertig();
        return;
    }
    AfgbZielNachName(*m, ZielName, ZielId);
    if (ZielId == 0) ZielId = static_cast<int32_t>(AfgbNotierterFeind(*m));
    ZielObjekt = reg->FindeMbl(static_cast<uint32_t>(ZielId));
    if (!ZielObjekt) return scheitern();
    // The test is left out under a threat above 2, and the run then starts at any distance.
    if (OhneAnflugTest != 1 && m->GibBedrohung() <= 2) {
        const double d = m->GibPosition().Abstand(ZielObjekt->GibPosition());
        const double c = m->GibRadarRadius();
        const CQAreaMblWaffen* waffen = m->GibWaffen();
        const double r = waffen ? waffen->GibReichweite() : 0.0;
        // With a radar radius of 1000 and a weapon range of 400, dmin is 500 and p is 0.15 + 100 *
        // 0.85 / 600, about 0.29. The run then needs a distance above 500, a rocket on board and a
        // random share below about 29.
        const double dmin = std::max(0.25 * c, 1.25 * r);
        double p = 1.0;
        // Radar reaching no further than the weapons: the line has no slope.
        if (waffen && c != r)
            p = std::clamp(kChanceMin + (dmin - r) * (1.0 - kChanceMin) / (c - r), kChanceMin, 1.0);
        if (!(d > dmin) || m->GibRaketen() <= 0 || !(p > AfgbZufallsAnteil(*m) / 100.0)) {
            RestSalven = 0;
            return scheitern();
        }
    }
    // With the engine off, the widest sighting range in Gesehen no longer applies to this craft.
    if (CQAreaMblTreibWerk* werk = m->GibTreibWerk(); werk && werk->IstAn()) werk->Aus();
    const bool rohre = m->GibRaketenRohre1() > 0 || m->GibRaketenRohre2() > 0;
    // This step only sets the run up; steering and the countdown begin with the next call.
    AnflugRest = rohre ? kKurzerAnflug : kLangerAnflug;
    StartSchritt = rohre ? kKurzerStart : kLangerStart;
    ScharfeKurve = rohre ? 1 : 0;
    if (frieden) scheitern();
}
