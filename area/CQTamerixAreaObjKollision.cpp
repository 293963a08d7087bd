// The registry's collision and gravitation phase: the pair walks over the
// object lists and what their results do.

#include <algorithm>
#include <list>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "game/CQZufall.h"
#include "physics/CQGravFeld.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKugelFelder.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQPaarFelder.h"
#include "physics/CQSpielPhysik.h"
#include "physics/CQSprung.h"

namespace {

bool Gestartet(const CQMobile* m) {
    return CQMobGravImp::IstGestartet(m);
}

// Alive and started.
bool GrvNimmtTeil(const CQAreaGrv* g) {
    return g->IstAktiv() && Gestartet(g);
}

// Alive, not stowed, not a target circle, started.
bool MblNimmtTeil(const CQAreaMbl* m) {
    return m->IstAktiv() && m->GibHyperRaumZeit() == 0 && m->GibTypus() != CQMobGeo::TypZielKreis &&
           Gestartet(m);
}

// Two passengers of the same carrier never meet.
bool GleicherTraeger(const CQMobile* a, const CQMobile* b) {
    return a->IstGekoppelt() && b->IstGekoppelt() && a->GibTraeger() && a->GibTraeger() == b->GibTraeger();
}

// The gathered arrays leave out the pair routine and with it the look-ahead
// growth: a body that pulls a watched one above the routine's threshold
// joins the running list here.
void WachseVorausListe(CQTamerixAreaObj& reg, const std::list<CQAreaGrv*>& grv, double gk) {
    constexpr double kSchwelle = 0.000299;
    const CQGrvFlugbahn* liste = reg.FindeGrvFlugbahn();
    if (!liste || !liste->IstAktiv()) return;
    for (const CQAreaGrv* w : grv) {
        if (!GrvNimmtTeil(w) || !liste->IstUeberwacht(w->GibId())) continue;
        if (w->GibTypus() == CQMobGeo::TypMegaGravitator) continue;
        for (const CQAreaGrv* b : grv) {
            if (b == w || !GrvNimmtTeil(b) || GleicherTraeger(w, b) || liste->IstUeberwacht(b->GibId())) continue;
            const double r = std::max(w->GibPosition().Abstand(b->GibPosition()), w->GibRadius() + b->GibRadius());
            if (r > 0.0 && gk * b->GibWirksameMasse() / (r * r) > kSchwelle)
                reg.GibGrvFlugbahn()->UmschaltenObjekt(b->GibId(), b->GibArt(), false, false, 0);
        }
    }
}

// The mass-loss sparkle: two pixels of the trace overlay.
constexpr int32_t kFunkenEbene = 200;
constexpr int32_t kFunkenLayer = 109;

}  // namespace

// While the area has lost mass, the screen sparkles now and then: the more
// was lost, the more often.
void CQTamerixAreaObj::ZeichneMassenFunken() {
    CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr;
    CQZufall* zufall = welt ? welt->HolZufall() : nullptr;
    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    if (!zufall || !zeichnen || !(dStartMasse > dAreaMasse)) return;
    if (!(zufall->Naechster() * 1.05 / 100.0 > dAreaMasse / dStartMasse)) return;
    const CQPunkt ecke = pBesitzer->FeldZuBildKopie(pBesitzer->GibFeldGroesse());
    const struct { int32_t art; uint8_t farbe; } funken[2] = {{1, 232}, {2, 222}};
    for (const auto& f : funken) {
        const double x = ecke.X() * zufall->Naechster() / 100.0;
        const double y = ecke.Y() * zufall->Naechster() / 100.0;
        zeichnen->Pixel(kFunkenEbene, kFunkenLayer, 0, f.art, CQPunkt(x, y), f.farbe);
    }
}

void CQTamerixAreaObj::Zerstoere(CQMobGeo* objekt) {
    objekt->SetzeZerstoert(true);
    ErhoeheEntfernZahl();
}

void CQTamerixAreaObj::Triff(CQAreaMbl* mbl) {
    mbl->SetzeExodus(false);
    mbl->SetzeExodusion(false);
    mbl->SetzeZerstoert(false);
    mbl->SetzeWrack(true);
}

void CQTamerixAreaObj::ErgebnisGrvGrv(CQAreaGrv* e, CQAreaGrv* a, PaarErgebnis ergebnis) {
    switch (ergebnis) {
        case PaarErgebnis::ErsterZerstoert:
            Zerstoere(e);
            break;
        case PaarErgebnis::ZweiterZerstoert:
            Zerstoere(a);
            break;
        case PaarErgebnis::Verschluckt: {
            // The megagrav, else the first body, swallows the other when it
            // keeps matter; without a matter store both go.
            CQAreaGrv* schlucker = a->GibTypus() == CQMobGeo::TypMegaGravitator ? a : e;
            CQAreaGrv* anderer = schlucker == a ? e : a;
            if (schlucker->HatMaterie()) {
                schlucker->SetzeAbsorbiertGrv(anderer->GibId());
            } else {
                Zerstoere(e);
                Zerstoere(a);
            }
            break;
        }
        case PaarErgebnis::BeideZerstoert:
            Zerstoere(e);
            Zerstoere(a);
            break;
        default:
            break;
    }
}

void CQTamerixAreaObj::ErgebnisGrvMbl(CQAreaGrv* e, CQAreaMbl* g, PaarErgebnis ergebnis) {
    switch (ergebnis) {
        case PaarErgebnis::ErsterZerstoert:
            Zerstoere(e);
            break;
        case PaarErgebnis::ZweiterZerstoert:
            Triff(g);
            break;
        case PaarErgebnis::Verschluckt:
            if (e->HatMaterie()) {
                e->SetzeAbsorbiertMbl(g->GibId());
            } else {
                Triff(g);
                Zerstoere(e);
            }
            break;
        case PaarErgebnis::BeideZerstoert:
            Zerstoere(e);
            Triff(g);
            break;
        default:
            break;
    }
}

void CQTamerixAreaObj::ErgebnisMblMbl(CQAreaMbl* e, CQAreaMbl* b, PaarErgebnis ergebnis) {
    switch (ergebnis) {
        case PaarErgebnis::ErsterZerstoert:
            Triff(e);
            break;
        case PaarErgebnis::ZweiterZerstoert:
            Triff(b);
            break;
        case PaarErgebnis::Verschluckt:
            // Two vehicles: the first rammed the second.
            e->SetzeGerammt(b->GibId());
            break;
        case PaarErgebnis::BeideZerstoert:
            Triff(b);
            Triff(e);
            break;
        default:
            break;
    }
}

// Lists only grow during the walks (effects may add objects at the back), so
// the iterators stay valid. An object whose pair left it no longer alive
// meets nothing more this frame.
bool CQTamerixAreaObj::Kollisionen() {
    // Counted over every registry, so no two walks share a number.
    static uint64_t laeufe = 0;
    lPaarLauf = ++laeufe;
    lPaarZahl = 0;
    lKontaktZahl = 0;
    lKugelPaarZahl = 0;
    lKugelAllgemeinZahl = 0;
    lKugelNeu = 0;
    const bool zeitMessen = pBesitzer && pBesitzer->IstZeitStatistik();
    if (zeitMessen) {
        pZeitPhase->Start();
        pZeitPaar->Start();
    } else {
        dLoopG = 0.0;
    }
    dLoopGrvGrv = dLoopGrvMbl = dLoopGrvKug = dLoopMblMbl = dLoopMblKug = dLoopGravFeld = 0.0;
    // The time of the walk just done, and the clock restarted for the next.
    auto messe = [this, zeitMessen](double& ziel) {
        if (!zeitMessen) return;
        ziel = pZeitPaar->GibVergangen();
        pZeitPaar->Start();
    };
    ZeichneMassenFunken();
    const auto& grv = Grv.GibListe();
    const auto& mbl = Mbl.GibListe();
    const auto& kug = Kug.GibListe();

    auto paar = [this](CQMobile* erster, CQMobile* zweiter) {
        ++lPaarZahl;
        const PaarErgebnis r = erster->ErzeugeGravImp()->Wechselwirkung(zweiter);
        if (r != PaarErgebnis::OhneFolge) ++lKontaktZahl;
        return r;
    };

    // Body-body: on the gathered arrays, else body by body.
    if (bPaarFelder && pBesitzer && CQPaarFelder::Moeglich(pBesitzer)) {
        const CQPaarFelder::Allgemein allgemein = [this, &paar](CQAreaGrv* e, CQAreaGrv* a) {
            if (!GleicherTraeger(e, a)) ErgebnisGrvGrv(e, a, paar(e, a));
        };
        if (!pPaarFelder) pPaarFelder = std::make_unique<CQPaarFelder>();
        pPaarFelder->KoerperPaare(grv, *this, *pBesitzer, lPaarZahl, allgemein);
        if (const CQSpielPhysik* physik = pBesitzer->HolSpielPhysik()) WachseVorausListe(*this, grv, physik->dG);
    } else {
        for (auto i = grv.begin(); i != grv.end(); ++i) {
            CQAreaGrv* e = *i;
            if (!GrvNimmtTeil(e)) {
                e->SetzeNeuBerechnung(true);
                continue;
            }
            for (auto j = std::next(i); j != grv.end() && e->IstAktiv(); ++j) {
                CQAreaGrv* a = *j;
                if (!GrvNimmtTeil(a) || GleicherTraeger(e, a)) continue;
                ErgebnisGrvGrv(e, a, paar(e, a));
            }
        }
    }
    messe(dLoopGrvGrv);

    // Body-craft.
    if (!mbl.empty()) {
        for (CQAreaGrv* e : grv) {
            if (!GrvNimmtTeil(e) || !e->IstFrei()) continue;
            for (CQAreaMbl* g : mbl) {
                if (!e->IstAktiv()) break;
                if (!MblNimmtTeil(g) || !g->IstFrei()) continue;
                if (e->GibTypus() == CQMobGeo::TypGravitator)
                    if (CQSprung* sprung = g->GibSprung()) sprung->SondiereGravitation(e);
                ErgebnisGrvMbl(e, g, paar(e, g));
            }
        }
    }
    messe(dLoopGrvMbl);
    if (pAnimCo) {
        const bool gemessen = EffektStart();
        pAnimCo->Gravitation(grv);
        EffektEnde(EffektZug, gemessen);
    }

    // With projectiles (which need not be started) the pull and the impacts
    // act on their own; the result is not used. On the gathered arrays, else
    // pair by pair.
    const CQKugelFelder::Allgemein allgemeinKugel = [&paar](CQMobile* e, CQAreaKug* k) { paar(e, k); };
    auto mitKugeln = [this, &kug, &paar, &allgemeinKugel](const auto& liste, auto nimmtTeil) {
        if (kug.empty()) return;
        const int64_t vorher = lPaarZahl;
        if (bPaarFelder && pBesitzer) {
            if (!pKugelFelder) pKugelFelder = std::make_unique<CQKugelFelder>();
            pKugelFelder->Beginne(kug, *pBesitzer);
            const int64_t neuVorher = pNeuZaehler ? pNeuZaehler() : 0;
            for (auto* e : liste)
                if (nimmtTeil(e)) pKugelFelder->Paare(e, lPaarZahl, lKugelAllgemeinZahl, allgemeinKugel);
            lKugelNeu += (pNeuZaehler ? pNeuZaehler() : 0) - neuVorher;
            pKugelFelder->Beende();
            lKugelPaarZahl += lPaarZahl - vorher;
            return;
        }
        for (auto* e : liste) {
            if (!nimmtTeil(e)) continue;
            for (CQAreaKug* k : kug) {
                if (!e->IstAktiv()) break;
                if (k->IstAktiv()) {
                    ++lKugelAllgemeinZahl;
                    paar(e, k);
                }
            }
        }
        lKugelPaarZahl += lPaarZahl - vorher;
    };
    // Body-projectile.
    mitKugeln(grv, GrvNimmtTeil);
    messe(dLoopGrvKug);

    // Craft-craft.
    for (auto i = mbl.begin(); i != mbl.end(); ++i) {
        CQAreaMbl* e = *i;
        if (!MblNimmtTeil(e)) {
            e->SetzeNeuBerechnung(true);
            continue;
        }
        if (!e->IstFrei()) continue;
        for (auto j = std::next(i); j != mbl.end() && e->IstAktiv(); ++j) {
            CQAreaMbl* b = *j;
            if (!MblNimmtTeil(b) || !b->IstFrei()) continue;
            ErgebnisMblMbl(e, b, paar(e, b));
        }
    }
    messe(dLoopMblMbl);

    // Craft-projectile.
    mitKugeln(mbl, MblNimmtTeil);
    messe(dLoopMblKug);
    // The gravity-field display samples every so many frames while it is on.
    if (pGravFeld && pBesitzer && pBesitzer->IstGravFeldAn() &&
        pBesitzer->GibFrameZahl() % static_cast<uint32_t>(pGravFeld->lIntervall) == 0)
        pGravFeld->Abtasten();
    messe(dLoopGravFeld);
    if (zeitMessen) dLoopG = pZeitPhase->GibVergangen();
    lPaarLauf = 0;
    return true;
}
