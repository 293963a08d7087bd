// The sound effects of a celestial body: base loudness and pitch by kind,
// weakened by the distance to the listener, spread at random, written into
// the effect sound of the name and started.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

namespace {

enum class Streuung { Normal, Stark, Schwach, RandZoom };

// Base loudness and pitch of asteroid, planet and gravitator; the
// asteroid's base times the density share where mitDichte says so.
struct KlangZeile {
    const char* name;
    double basis[3];
    double tonhoehe[3];
    bool mitDichte;
    bool halbeReichweite;
};

constexpr KlangZeile kZerstorung{"ZerstorungGrv", {20, 30, 70}, {1.0, 0.5, 0.1}, false, false};
constexpr KlangZeile kEinschlag{"EinschlagGrv", {80, 40, 20}, {1.0, 2.0, 3.0}, false, false};
constexpr KlangZeile kStoss{"StossGrv", {10, 60, 80}, {2.4, 0.8, 0.2}, true, false};
constexpr KlangZeile kImplosion{"ImplosionGrv", {50, 70, 100}, {3.0, 2.0, 1.0}, true, false};
constexpr KlangZeile kExplosion{"ExplosionGrv", {10, 50, 100}, {3.0, 2.0, 1.5}, true, true};
constexpr KlangZeile kNachKlang{"ExNachKlang", {4, 10, 50}, {3.0, 2.0, 1.0}, false, true};
constexpr KlangZeile kRandZoom{"RandZoom", {2, 5, 25}, {1.5, 1.0, 0.5}, true, true};

// Below this loudness nothing is played and no number drawn.
constexpr double kHoerbar = 0.01;
constexpr int32_t kRandZoomSchwelle = 65;  // whole percentage for the wide spread

double Prozent(CQZufall* zufall) { return zufall ? zufall->Naechster() : 0.0; }

// The player's craft, else the view centre.
CQPunkt Hoerer(CQTamerixArea& area) {
    if (const CQTamerixAreaObj* reg = area.HolAreaObj())
        for (const CQAreaMbl* mbl : reg->GibMblListe())
            if (mbl && mbl->IstAreaMobil()) return mbl->GibPosition();
    return area.GibMitte();
}

// Plays the sound of the row for the body; faktor weakens it (a weak hit),
// zaehler > 0 divides it and halves the pitch. The spread drawn, 0 when
// nothing was played.
double Spiele(CQAreaGrv& g, const KlangZeile& z, double faktor = 1.0, Streuung streuung = Streuung::Normal,
              int32_t zaehler = 0) {
    CQTamerixArea* area = g.HolArea();
    CQTamerixWelt* welt = g.HolWelt();
    if (!area || !welt || !welt->HolKrach()) return 0.0;
    const int32_t typ = g.GibTypus();
    // Megagravs and other kinds stay silent.
    if (typ < CQMobGeo::TypAsteroid || typ > CQMobGeo::TypGravitator) return 0.0;
    double b = z.basis[typ];
    double p = z.tonhoehe[typ];
    if (z.mitDichte && typ == CQMobGeo::TypAsteroid) {
        const CQElemente* e = g.GibElemente();
        const double norm = e ? e->GibNrmAstGa() : 0.0;
        b *= norm > 0.0 ? g.GibDichte() / norm : 1.0;
    }
    const double reichweite = area->GibFeldDiagonale() * (z.halbeReichweite ? 0.5 : 1.0);
    const double d = Hoerer(*area).Abstand(g.GibPosition());
    if (!(d < reichweite)) return 0.0;
    double f = b * std::pow(1.0 - d / reichweite, 4) * faktor;
    if (!(f > kHoerbar)) return 0.0;

    CQZufall* zufall = welt->HolZufall();
    double h = 0.0;
    switch (streuung) {
        case Streuung::Normal: h = Prozent(zufall) / 100.0 + 0.5; break;
        case Streuung::Stark: h = Prozent(zufall) / 100.0 + 0.8; break;
        case Streuung::Schwach: h = Prozent(zufall) / 100.0 + 0.4; break;
        case Streuung::RandZoom: {
            const int32_t ganz = zufall ? zufall->NaechsterGanz() : 0;
            h = ganz > kRandZoomSchwelle ? Prozent(zufall) / 100.0 + 0.1 : Prozent(zufall) * 0.5 / 100.0 + 0.1;
            break;
        }
    }
    if (zaehler > 0) {
        f /= zaehler;
        p *= 0.5;
    }
    CQKrachVrw* krach = welt->HolKrach();
    const CQString name(z.name);
    krach->SetzeKlang(name, std::min(100.0, f * h), p * h);
    // A name the manager lacks is still asked to start.
    krach->SpielKrach(name, true);
    return h;
}

}  // namespace

void CQAreaGrv::SpielZerstorungGrv() { Spiele(*this, kZerstorung); }

void CQAreaGrv::SpielEinschlagGrv(bool stark) {
    Spiele(*this, kEinschlag, stark ? 1.0 : 0.25, stark ? Streuung::Stark : Streuung::Schwach);
}

void CQAreaGrv::SpielImplosionGrv() {
    const double h = Spiele(*this, kImplosion);
    const CQElemente* e = GibElemente();
    if (h >= 0.8 && h <= 1.2 && e && dDichte > e->GibNrmAstGa()) SpielExNachKlang();
}

void CQAreaGrv::SpielExplosionGrv() { Spiele(*this, kExplosion); }

void CQAreaGrv::SpielExNachKlang() { Spiele(*this, kNachKlang); }

void CQAreaGrv::SpielRandZoom() { Spiele(*this, kRandZoom, 1.0, Streuung::RandZoom, GibKollision()); }

void CQAreaGrvEigen::SpielStossGrv() {
    CQAreaGrv* g = pKoerper;
    if (!g) return;
    const int32_t zaehler = g->GibKollision();
    // A body caught in a crowd stays quiet.
    if (zaehler >= 5) return;
    CQTamerixWelt* welt = g->HolWelt();
    const int32_t note = g->GibNotenIndex();
    if (welt && note < CQMobGeo::KeineNote && welt->HolMusik())
        if (CQMusik* instrument = welt->HolMusik()->HolInstrument()) instrument->SpielNote(note, true, false);
    Spiele(*g, kStoss, 1.0, Streuung::Normal, zaehler);
}
