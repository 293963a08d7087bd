// Turning toward a bearing, the sector tests and the computer fire control
// of turrets and armed craft.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"
#include "physics/CQKoppelung.h"
#include "physics/CQNaheObjekte.h"

namespace {
constexpr int32_t kTypRakete = 1013;
constexpr int32_t kTypTurmErster = 1028;
constexpr int32_t kTypTurmLetzter = 1033;
constexpr double kReichweiteFaktor = 1.05;
constexpr double kTurmKegel = 3.0 * kPi / 32.0;  // half-width of a turret's watch cone
constexpr double kFeuerKegel = kPi / 10.0;       // aiming error still fired at
constexpr int32_t kZielZeit = 100;               // countdown while aiming; an idle turret waits it out
constexpr double kKeinSchritt = 1e-6;

// a - b in (-π, π].
double Differenz(double a, double b) {
    double d = WinkelNorm(a - b);
    if (d >= kZweiPi) d -= kZweiPi;
    return d > kPi ? d - kZweiPi : d;
}

bool IstTurm(const CQMobGeo& m) {
    return m.GibTypus() >= kTypTurmErster && m.GibTypus() <= kTypTurmLetzter;
}

bool IstRakete(const CQMobGeo* m) { return m && m->GibArt() == CQMobGeo::ArtMbl && m->GibTypus() == kTypRakete; }

const CQAreaMbl* AlsMbl(const CQMobile* m) {
    return m && m->GibArt() == CQMobGeo::ArtMbl ? dynamic_cast<const CQAreaMbl*>(m) : nullptr;
}

double Abstand(const CQMobGeo& a, const CQMobGeo& b) { return a.GibPosition().Abstand(b.GibPosition()); }

// Base and spread of the pause between shots.
void PausenWerte(const CQAreaMblWaffen& waffen, double& basis, double& streuung) {
    basis = waffen.IstZivil() ? 20.0 : 16.0;
    streuung = waffen.IstZivil() ? 80.0 : 34.0;
}
}  // namespace

bool CQAreaMbl::DreheZu(const bool& pause, const double& ziel, const double& faktor, const bool& stufenweise) {
    // The collision counter locks turning while an impact works on the
    // craft; a bearing that is no number leaves the orientation.
    if (pause || GibKollision() > 0 || !std::isfinite(ziel)) return false;
    bool erreicht = false;
    double neu = dWinkel;
    if (stufenweise) {
        const double delta = Differenz(ziel, dWinkel);
        if (delta <= -kKeinSchritt || delta >= kKeinSchritt) {
            // Signed: a negative difference always takes turn rate x factor,
            // so a craft without turn rate never turns the negative way.
            const double schritt = std::max(delta / 300.0, dDrehDx * faktor);
            neu = delta > 0.0 ? dWinkel + schritt : dWinkel - schritt;
            const double rest = Differenz(ziel, neu);
            if (-schritt < rest && rest < schritt) {
                neu = ziel;
                erreicht = true;
            }
        }
    } else {
        neu = ziel;
    }
    neu = WinkelNorm(neu);
    if (neu >= kZweiPi) neu -= kZweiPi;
    SetzeAusrichtung(neu);
    return erreicht;
}

namespace {
// A bearing relative to the orientation, in (-π, π] and mirrored on request,
// with the step and the width and side factors of a sector test.
struct SektorMass {
    SektorMass(double peilung, double ausrichtung, bool spiegel, bool grob, bool breit)
        : a(spiegel ? -Differenz(peilung, ausrichtung) : Differenz(peilung, ausrichtung)),
          b(grob ? kPi / 8.0 : kPi / 32.0),
          weite(breit ? 2.5 : 1.0),
          rand(breit ? -1.25 : 0.25),
          kegel(weite * kPi / 16.0) {}
    double a, b, weite, rand, kegel;
};
}  // namespace

bool CQAreaMbl::PruefeSektorVorn(bool spiegel, double winkel, bool seite, bool grob, bool breit,
                                 bool kegel) const {
    const SektorMass s(winkel, dWinkel, spiegel, grob, breit);
    if (kegel) return -s.kegel < s.a && s.a < s.kegel;
    if (seite) return s.b * s.weite - kPi / 2.0 < s.a && s.a <= -s.b * s.rand;
    return s.b * s.rand <= s.a && s.a < kPi / 2.0 - s.b * s.weite;
}

bool CQAreaMbl::PruefeSektorHinten(bool spiegel, double winkel, bool seite, bool grob, bool breit,
                                   bool kegel) const {
    const SektorMass s(winkel, dWinkel, spiegel, grob, breit);
    if (kegel) return s.a > kPi - s.kegel || s.a < s.kegel - kPi;
    if (seite) return s.b * s.rand - kPi <= s.a && s.a < -kPi / 2.0 - s.b * s.weite;
    return kPi / 2.0 + s.b * s.weite < s.a && s.a <= kPi - s.b * s.rand;
}

double CQAreaMbl::ZielWinkel(const CQAreaMbl* schuetze, const CQMobile* ziel, uint8_t jitter) const {
    if (!schuetze || !ziel) return dWinkel;
    const double peilung = schuetze->GibPosition().Winkel(ziel->GibPosition());
    double a = peilung;
    const CQAreaMblWaffen* waffen = schuetze->mbl.pWaffen;
    // The lead comes from the first unit ever built in the bay.
    if (CQWaffeKK* erste = waffen ? waffen->FindeWaffe(0) : nullptr) {
        CQPunkt vorhalt;
        a = erste->VorhalteWinkel(pArea, ziel->GibId(), const_cast<CQAreaMbl*>(this), GibBildPunkt(), 0.0, vorhalt);
        if (a < 0.0) a = peilung;
        // A spread of +-pi/2000.
        if (jitter == 1) a += Zufallszahl() * (kPi / 1000.0) / 100.0 - kPi / 2000.0;
    }
    return WinkelNorm(a);
}

const CQAreaMbl* CQAreaMbl::ErsteFremdeMbl(uint32_t ohne, int32_t typus) const {
    const CQNaheObjekte* nahe = GibNaheObjekte();
    const CQTamerixAreaObj* reg = pArea ? pArea->HolAreaObj() : nullptr;
    if (!nahe || !reg) return nullptr;
    for (const NaheEintrag& e : nahe->GibEintraege()) {
        const CQAreaMbl* m = reg->FindeMbl(e.lId);
        if (!m || m->GibPartei() == lPartei || e.lId == ohne) continue;
        if (typus == 0 || m->GibTypus() == typus) return m;
    }
    return nullptr;
}

bool CQAreaMbl::IstFeuerBereit() const {
    return pArea && !pArea->IstFrieden() && IstAktiv() && !IstAreaMobil() && mbl.pWaffen &&
           GibNaheObjekte() && GibNaheObjekte()->lNaechsterFeind > 1;
}

void CQAreaMbl::ZieleUndFeuere(CQAreaMbl& ziel, const CQMobile& anvisiert, double drehStreuung,
                               double reichweite) {
    ziel.SetzeZeit1(kZielZeit);
    const double aim = ZielWinkel(&ziel, &anvisiert, 1);
    // Drawn after the aim's jitter: the ring's order is part of the game.
    ziel.DreheZu(false, aim, 1.0 + drehStreuung * Zufallszahl() / 100.0, true);
    CQAreaMblWaffen* waffen = ziel.mbl.pWaffen;
    if (!waffen || ziel.GibAbkuehlung() != 0 || !(Abstand(ziel, anvisiert) < reichweite)) return;
    if (!(std::fabs(Differenz(aim, ziel.GibWinkel())) < kFeuerKegel)) return;
    double basis = 0.0;
    double streuung = 0.0;
    PausenWerte(*waffen, basis, streuung);
    ziel.SetzeAbkuehlung(FeuerPause(basis, streuung));
    waffen->Feuer(0, 1);
}

void CQAreaMbl::SteuereKampfTuerme() {
    if (!IstFeuerBereit() || !IstTraeger() || GibSchrittZahl() % 3 != 1) return;
    const CQKoppelung* koppelung = GibKoppelung();
    const CQNaheObjekte* nahe = GibNaheObjekte();
    const CQTamerixAreaObj* reg = pArea->HolAreaObj();
    if (!reg || koppelung->GibAnzahl() == 0) return;
    const uint32_t feind = nahe->lNaechsterFeind;
    uint32_t erste = 0;
    bool getroffen = false;
    for (int32_t i = 0; i < koppelung->GibAnzahl(); ++i) {
        const CQKoppl* k = koppelung->GibEintrag(i);
        CQAreaMbl* turm = k ? const_cast<CQAreaMbl*>(AlsMbl(k->pObjekt)) : nullptr;
        if (!turm || turm == this || !turm->IstAktiv() || !IstTurm(*turm) || !turm->mbl.pWaffen) continue;
        const uint32_t kegel = nahe->SucheImKegel(this, nullptr, turm->GibRichtung(), kTurmKegel, 0, false, false);
        const CQAreaMbl* rakete = ErsteFremdeMbl(0, kTypRakete);
        const double reichweite = kReichweiteFaktor * turm->GibWaffenReichweite();
        const CQMobile* E = rakete;
        const CQMobile* q = reg->FindeMbl(feind);
        const CQMobile* J = kegel >= 2 ? reg->FindeMbl(kegel) : nullptr;
        // Incoming rockets first, the nearest within reach.
        const CQMobile* M1 = E;
        if (E && q && IstRakete(q) && Abstand(*q, *turm) < reichweite &&
            Abstand(*q, *turm) < Abstand(*E, *turm))
            M1 = q;
        const CQMobile* N = M1;
        if (M1 && J && IstRakete(J) && Abstand(*J, *turm) < reichweite &&
            Abstand(*J, *turm) < Abstand(*M1, *turm))
            N = J;
        if (!N) N = q ? q : J;
        const uint32_t d = N ? N->GibId() : 0;
        if (d != 0 && erste == 0) {
            erste = d;
        } else if (d != 0 && d == erste) {
            // The next turret on the same target takes another one.
            if (erste == feind && J) N = J;
            else if (q) N = q;
        }
        if (!N) continue;
        getroffen = true;
        mbl.lZiel = static_cast<int32_t>(d);
        ZieleUndFeuere(*turm, *N, 3.0, reichweite);
    }
    if (!getroffen) mbl.lZiel = 0;
}

void CQAreaMbl::SteuereFeuer() {
    if (!IstFeuerBereit() || !mbl.pTreibWerk || mbl.pTreibWerk->IstAn()) return;
    // An empty record of entries leaves the target as it is.
    if (GibSchrittZahl() % 5 != 1 || mbl.lZiel == 0) return;
    const CQTamerixAreaObj* reg = pArea->HolAreaObj();
    if (!reg) return;
    const CQAreaMbl* anderer = ErsteFremdeMbl(static_cast<uint32_t>(mbl.lZiel), 0);
    const uint32_t id = anderer ? anderer->GibId() : static_cast<uint32_t>(mbl.lZiel);
    const CQAreaMbl* ziel = reg->FindeMbl(id);
    if (!ziel) return;
    ZieleUndFeuere(*this, *ziel, 2.0, kReichweiteFaktor * GibWaffenReichweite());
}
