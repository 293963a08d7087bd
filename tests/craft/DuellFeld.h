#pragma once
// Two hostile armed craft of one type facing each other, each with hull,
// fusion plant, engine, heavy crew compartments and a weapon bay of three
// cannons, computer-steered and aimed at the other. The area runs as a
// level's area: a frame is the area's own frame step, which also removes
// what is gone, the loser included, so the tests hold the craft by id.

#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaKug.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblAkku.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "tests/craft/MblTyp.h"

namespace duell {

constexpr double kPi = 3.14159265358979323846;
// A craft's systems wait until it is this many frames old.
constexpr uint32_t kAnlauf = 300;
constexpr int32_t kKanonen = 3;

// A craft whose age the set-up sets.
class Mbl : public CQAreaMbl {
public:
    using CQAreaMbl::CQAreaMbl;
    void SetzeAlter(uint32_t frames) { lAlter = frames; }
};

inline CQPunkt Zelle(double x, double y, double r) {
    CQPunkt p(x, y);
    p.SetzeRadius(r);
    return p;
}

// The type "KAEMPFER" in the area's catalogue.
inline void TrageTypEin(CQTamerixArea& area) {
    CQDefAreaMbl* def = NeuerTyp(area, "KAEMPFER", 1001);
    def->dRadius = 15.0;
    RuesteFliegerAus(def);
    // Heavy compartments: recoil and hits do not push the two out of range.
    def->dAbteilungenVolumen = 2.0e6;
    def->dBesatzungsFaktor = BesatzungsFaktor(2.0e6, 15.0, 12);
    TrageTypEin(area, def);
    area.SetzFrieden(false);
    area.SetzMaterie(true);
    area.SetzLaeuft(true);
}

// A craft of the party at the point, facing the heading, old enough to
// fight, repairing itself so slowly that it turns to scrap when destroyed.
inline CQAreaMbl* Kaempfer(CQTamerixArea& area, int32_t partei, const CQPunkt& ort, double ausrichtung) {
    auto* m = new Mbl(&area, partei, CQString("KAEMPFER"));
    m->SetzePositionUndBild(ort);
    m->SetzeDreheZurBewegung(false);
    m->SetzeAusrichtung(ausrichtung);
    m->SetzeDrehDxDirekt(0.05);
    m->SetzeAlter(kAnlauf);
    m->SetzeAutoReparatur(1.0e-9);
    m->SetzAktiv(true);
    m->SetzeBeschaedigbar(true);
    m->SetzeBeschaedigbar2(true);
    CQAreaMblWaffen* waffen = m->ErzeugeWaffen();
    for (int32_t i = 0; i < kKanonen; ++i) waffen->AddWaffe(0.0, 1, 1, CQPunkt(), 0.0, 10.0, 2.0, 1.0);
    return m;
}

// Projectiles of the weapon kinds in flight.
inline int32_t Geschosse(const CQTamerixAreaObj& reg) {
    int32_t n = 0;
    for (const CQAreaKug* k : reg.GibKugListe())
        if (!k->IstExodus() && !k->IstPartikel()) ++n;
    return n;
}

// The scrap body of the registry, null when there is none.
inline const CQAreaGrv* Schrott(const CQTamerixAreaObj& reg) {
    for (const CQAreaGrv* g : reg.GibGrvListe())
        if (g->GibArt() == CQMobGeo::ArtGrv && g->GibName() == CQString("Schrott")) return g;
    return nullptr;
}

// The craft of the id while the registry holds it, else null.
inline CQAreaMbl* Lebend(const CQTamerixAreaObj& reg, uint32_t id) {
    return reg.FindeMbl(id);
}

// One frame of a running game: the world's game frame (due commands count
// in it) and the area's frame step; true when projectiles are in flight
// after it.
inline bool Frame(CQTamerixWelt& welt, CQTamerixArea& area) {
    welt.ZeichnenRuecksetzen();
    if (++welt.lSpielFrames == 0) welt.lSpielFrames = 1;
    area.FrameSchritt(false);
    return Geschosse(*area.HolAreaObj()) > 0;
}

}  // namespace duell
