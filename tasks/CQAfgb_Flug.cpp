// The steps of the flight tasks: turning, braking, the travel to a target.
#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/AfgbMobil.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"

namespace {

// Dreh ends within this many radians of its heading.
constexpr double kDrehToleranz = kPi / 1000.0;
// ZielRichtung meaning the direction of motion.
constexpr double kBewegungsRichtung = 1001.0;
constexpr int32_t kModusZufall = 1001;
constexpr int32_t kModusWaffen = 1016;
// The braking tolerance follows the last speed drop with this margin.
constexpr double kToleranzFaktor = 1.015;
// A braking burn starts its engine hot, at full throttle at once.
constexpr double kBremsTemperatur = 50.0;
// A fixed target point this near the origin is none.
constexpr double kNullPunkt = 1e-6;

// A missing list or one without storage counts as empty, so callers need no null check of their
// own.
int32_t Punkte(const CQPkListe* l) { return l && l->pListe ? static_cast<int32_t>(l->pListe->size()) : 0; }

}  // namespace

// Turns a little in each call until the heading is within the tolerance. The heading is checked
// before turning, so the task finishes in the call after the one that reached it.
void CQAfgb_Dreh::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    if (!m) return;
    m->GibAufgaben()->SetzeLaeuft(Art);
    // This special value asks for one turning step toward the motion and finishes at once, whether
    // or not the nose has arrived; Wiederholen is not looked at.
    if (ZielRichtung == kBewegungsRichtung) {
        m->DreheZu(false, m->GibRichtung(), 1.0, true);
        SchrittFertig();
        return;
    }
    // Plain numbers: a heading just above 0 is far from one just below 2π.
    if (std::fabs(m->GibWinkel() - ZielRichtung) < kDrehToleranz) {
        SchrittFertig();
        // The new heading is chosen after the finish, ready for the next run of the task.
        if (Wiederholen == 1) NaechsteRichtung(*m);
        return;
    }
    m->DreheZu(false, ZielRichtung, 1.0, true);
}

void CQAfgb_Dreh::NaechsteRichtung(CQMobile& besitzer) {
    if (Modus == kModusZufall) {
        // The random share is in percent: 25 gives a quarter turn, π/2.
        ZielRichtung = AfgbZufallsAnteil(besitzer) * kZweiPi / 100.0;
    } else if (Modus == kModusWaffen) {
        auto* m = dynamic_cast<CQAreaMbl*>(&besitzer);
        const CQAreaMblWaffen* waffen = m ? m->GibWaffen() : nullptr;
        // Without weapons the old heading stays.
        if (!waffen) return;
        const double w = waffen->GibLetzterVorhalt();
        // Only a lead heading above 0 is taken; otherwise the heading is random.
        ZielRichtung = w > 0.0 ? w : AfgbZufallsAnteil(besitzer) * kZweiPi / 100.0;
    } else {
        ZielRichtung = 0.0;
    }
}

// Brakes by pointing the nose against the motion with the engine burning. The speed is judged only
// while the engine runs, so a craft with its engine off first starts it, even if it is already
// slow enough.
void CQAfgb_BremsAuf::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    CQAreaMblTreibWerk* werk = m ? m->GibTreibWerk() : nullptr;
    if (!werk) return;
    bool fertig = false;
    if (werk->IstAn()) {
        const double v = m->GibGeschwindigkeit();
        // Uses the tolerance from the step before. If the speed fell from 1.00 to 0.90, the
        // tolerance is 0.1015, so at 0.80 with a target of 0.75 the burn ends. One more step could
        // push the craft past the target speed.
        fertig = v <= BremsZiel || v - BremsZiel < BremsToleranz;
        // LetzteGeschw starts at -1, so the first measured step has no drop to go by and keeps the
        // preset tolerance.
        if (LetzteGeschw > 0.0) BremsToleranz = (LetzteGeschw - v) * kToleranzFaktor;
        LetzteGeschw = v;
    }
    if (fertig) {
        if (!m->IstTreibWerkStopp()) m->StoppeTreibWerk();
        werk->SetzeBooster(AlteSchubStufe != 0);
        SchrittFertig();
        if (Wiederholen == 1) {
            const CQTamerixArea* area = m->HolArea();
            const double c = area ? area->GibC() : 0.0;
            // At most half of the area's C: a share of 40 gives 0.2 C. Without an area the target
            // is 0.
            BremsZiel = Modus == kModusZufall ? AfgbZufallsAnteil(*m) * 0.5 * c / 100.0 : 0.0;
        }
        return;
    }
    m->GibAufgaben()->SetzeLaeuft(Art);
    if (!werk->IstAn()) {
        // The boost switch has to be saved before it is turned off, since the end of the braking
        // restores it from here.
        AlteSchubStufe = werk->IstBooster() ? 1 : 0;
        werk->SetzeBooster(false);
        werk->SetzeTemperatur(kBremsTemperatur);
        m->StarteTreibWerk(-1);
    }
    // Repeated in each unfinished step, because the direction of motion can change during the
    // burn.
    m->DreheZu(false, WinkelNorm(m->GibRichtung() + kPi), 1.0, false);
}

// Resolves the target, builds its path if it has no forecast, and leaves the steering to
// FliegeZumZiel. Until arrival or the end of the frame limit, a step that lacks something returns
// without finishing, and the next one tries again.
void CQAfgb_GehZumZiel::Ausfuhren(CQMobile* besitzer) {
    auto* m = dynamic_cast<CQAreaMbl*>(besitzer);
    CQTxGeoSpr* spur = m ? m->GibGeoSpur() : nullptr;
    if (!spur) return;
    CQAufgaben* liste = m->GibAufgaben();
    liste->SetzeLaeuft(Art);
    if (RestSchritte != 0 && (RestSchritte = Runter32(RestSchritte)) == 0) {
        // Status 0 marks a travel that ran out of frames; arrival sets 1.
        liste->SetzeStatus(Art, 0, ZielId);
        SchrittFertig();
        AfgbTreibWerkAus(*m);
        return;
    }
    if (ZielName.GetLength() > 0) {
        if (ZielName == CQString("0")) {
            ZielId = liste->GibStatus(CQAfgb::ArtWartenAufFeind).Wert;
        } else if (const CQTamerixAreaObj* reg = AfgbRegistry(m)) {
            if (const CQMobile* o = reg->FindeObjekt(ZielName)) ZielId = static_cast<int32_t>(o->GibId());
        }
        // The name is looked up once and later steps go by the id. A name that finds nobody leaves
        // ZielId as it was.
        ZielName.Empty();
    }
    // Looked up anew in each step, so a pointer from an earlier frame is not used after its body
    // has gone.
    ZielObjekt = AfgbFinde(m, ZielId);
    if (!ZielObjekt && std::fabs(ZielPunkt.x) < kNullPunkt && std::fabs(ZielPunkt.y) < kNullPunkt) {
        ZielId = 0;
        return;
    }
    ++FlugSchritte;  // unsigned: wraps to 0
    CQPunkt ziel(ZielPunkt.x, ZielPunkt.y);
    double zielGeschw = 0.0;
    double zielRichtung = 0.0;
    if (ZielObjekt) {
        ziel.Setze(ZielObjekt->GibPosition().x, ZielObjekt->GibPosition().y);
        zielGeschw = ZielObjekt->GibGeschwindigkeit();
        zielRichtung = ZielObjekt->GibRichtung();
        // Two solid bodies cannot come closer than the sum of their radii: with radii 12 and 8, an
        // arrival distance of 5 becomes 20. A target circle is exempt, so the craft may fly into
        // it.
        if (ZielObjekt->GibTypus() != CQMobGeo::TypZielKreis)
            ZielAbstand = std::max(ZielAbstand, ZielObjekt->GibRadius() + m->GibRadius());
    } else {
        ZielAbstand = std::max(ZielAbstand, m->GibRadius());
    }
    ziel.dGeschwindigkeit = zielGeschw;
    ziel.dRichtung = zielRichtung;

    const CQTxPkDepot* eigene = spur->GibWohin();
    const int32_t n = Punkte(eigene);
    if (n <= 0) return;  // no forecast: the craft coasts this frame
    const CQTxGeoSpr* zielSpur = ZielObjekt ? ZielObjekt->GibGeoSpur() : nullptr;
    const CQTxPkListe* bahn = zielSpur ? zielSpur->GibWohin() : nullptr;
    if (!bahn) {
        // A straight line from the target at its speed, one point a frame.
        if (Punkte(&Zielbahn) != n) {
            // Rebuilt only when the length differs; otherwise the points are overwritten in place.
            Zielbahn.Leere();
            for (int32_t i = 0; i < n; ++i) Zielbahn.AddKopieEnde(CQPunkt());
        }
        CQPunkt p(ziel.x, ziel.y);
        for (int32_t i = 0; i < n; ++i) {
            // Stored before the shift, so point 0 is the target's present position and point 2
            // lies two frames ahead.
            Zielbahn.SetzPunkt(i, p);
            VerschiebePolar(p, zielRichtung, zielGeschw);
        }
        bahn = &Zielbahn;
    }
    // The target's path must have as many points as the craft's own forecast; otherwise this frame
    // is skipped.
    if (Punkte(bahn) != n) return;
    CQPunkt mitte, p1, p2;
    CQTxGeoSpr::NaechsteAnnaeherung(*eigene, *bahn, mitte, p1, p2);
    CQAreaMblEigen* eigen = m->GibEigen();
    if (!eigen) return;
    if (eigen->FliegeZumZiel(m, ZielAbstand, ZielGeschw, ziel, zielGeschw, BremsWeg)) {
        liste->SetzeStatus(Art, 1, ZielId);
        SchrittFertig();
        AfgbTreibWerkAus(*m);
    }
}
