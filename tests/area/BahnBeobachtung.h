#pragma once
// A planet on a circular orbit around a gravitator in the middle of a
// running area, marked for its trail and its observed orbit (Sys, Szg, Eli,
// Jhr, Mmx), and the observation step the body runs each frame: the test
// calls it, since the body's own observation step stands in empty.

#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSys.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQElemente.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQSpielPhysik.h"

struct BahnBeobachtung {
    // Field units: the ellipse construction finds the second focus only
    // within its 100-unit construction lines.
    static constexpr double kAbstand = 80.0;
    static constexpr double kUmlauf = 240.0;   // frames a year
    // Observation steps apart while the last one failed (a planet's).
    static constexpr int32_t kWiederholung = 264;

    // False when the area's elements give no gravitator range the orbit fits in.
    bool Baue(CQTamerixArea& area, const CQPunkt& mitte) {
        const CQElemente* el = area.HolElemente();
        const CQSpielPhysik* physik = area.HolSpielPhysik();
        if (!el || !physik || !(el->GibNrmGrvGa() > 0.0)) return false;
        // Range max(radius, 15) x normal gravitator density: twice the orbit.
        const double radius = std::max(15.0, 2.0 * kAbstand / el->GibNrmGrvGa());
        if (radius > 0.25 * kAbstand) return false;
        const double v = kZweiPi * kAbstand / kUmlauf;
        const double masse = v * v * kAbstand / physik->dG;
        zentrum = Neu(area, "GRAVITATOR.SONNE", CQMobGeo::TypGravitator, radius, masse, mitte);
        planet = Neu(area, "PLANET.ERDE", CQMobGeo::TypPlanet, 8.0, 1.0,
                     CQPunkt(mitte.x + kAbstand, mitte.y));
        planet->SetzeStartGeschwindigkeit(v);
        planet->SetzeRichtung(kPi / 2.0);
        area.SetzMarkierung(true);
        CQTamerixAreaObj* reg = area.HolAreaObj();
        CQMarks* marks = reg->HolMarks();
        marks->bMarkiert = marks->bSystem = marks->bSystemZeigen = true;
        marks->bJahreszeiten = marks->bAphelPerihel = marks->bEllipse = true;
        CQMark* mark = planet->ErzeugeMark();
        mark->bMarkiert = mark->bSpur = mark->bWoher = true;
        mark->bSystem = mark->bSystemZeigen = mark->bEllipse = mark->bJahreszeiten = mark->bAphelPerihel = true;
        mark->lSpurSchritt = 1;
        // The trail relative to the gravitator feeds the orbit ellipse.
        reg->SetzBezugsKoerper(zentrum);
        planet->LoeseSpur(true);
        planet->ErzeugeGeoSpur();
        beobachtung = planet->GibEigen()->HolBeobachtung();
        return true;
    }

    // One frame's observation: every frame while the last step succeeded,
    // else every kWiederholung frames; once the ellipse is fixed the
    // measurement alone.
    void Schritt() {
        if (CQNaheObjekte* nahe = planet->GibNaheObjekte()) nahe->lNaechsterGrv = zentrum->GibId();
        ++frame;
        if (beobachtung->bEllipseFest)
            erfolg = beobachtung->AktualisiereBahn(nullptr, 1);
        else if (erfolg || frame % kWiederholung == 0)
            erfolg = beobachtung->Beobachte(2);
    }

    CQAreaGrv* zentrum = nullptr;
    CQAreaGrv* planet = nullptr;
    CQTxGeoSys* beobachtung = nullptr;
    bool erfolg = true;
    int32_t frame = 0;

private:
    static CQAreaGrv* Neu(CQTamerixArea& area, const char* name, int32_t typus, double r, double masse,
                          const CQPunkt& ort) {
        auto* g = new CQAreaGrv(&area, CQString(name), r, 1.0);
        g->SetzeTypus(typus);
        g->SetzeRadius(r);
        g->SetzeMassen(masse, masse);
        g->SetzeDrehDxDirekt(0.0);
        g->SetzePosition(ort);
        g->SetzeStartGeschwindigkeit(0.0);
        return g;
    }
};
