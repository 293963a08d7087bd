// The registry's zone searches: the first living object inside or outside
// a circle, for the waits on objects in a target circle's zone; and the
// restitution of the bodies by kind.

#include <algorithm>
#include <cmath>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"

namespace {

enum Klasse : int32_t { Alle = -1, Koerper = 1, Fahrzeuge = 2 };

double Abstand(const CQPunkt& a, const CQPunkt& b) {
    return std::hypot(a.X() - b.X(), a.Y() - b.Y());
}

// Measured centre to centre, so an object's own size does not count. The rim belongs to both
// sides: at radius 100 an object exactly 100 away is found inside as well as outside.
bool ImAbstand(const CQMobGeo* m, double radius, const CQPunkt& punkt, bool ausserhalb) {
    const double d = Abstand(m->GibPosition(), punkt);
    return ausserhalb ? d >= radius : d <= radius;
}

bool MblPasst(const CQAreaMbl* m, int32_t art, bool mitZielKreisen) {
    // A stowed craft is nowhere.
    if (!m->IstAktiv() || m->GibHyperRaumZeit() != 0) return false;
    // Applies even when art asks for target circles by type: a search that leaves them out then
    // matches no craft.
    if (!mitZielKreisen && m->GibTypus() == CQMobGeo::TypZielKreis) return false;
    return art == -1 || m->GibTypus() == art;
}

bool GrvPasst(const CQAreaGrv* g, int32_t art) {
    if (!g->IstAktiv()) return false;
    if (art == -1 || g->GibTypus() == art) return true;
    // Works one way only: asking for gravitators also accepts the mega kind, asking for the mega
    // kind does not accept plain ones.
    return art == CQMobGeo::TypGravitator && g->GibTypus() == CQMobGeo::TypMegaGravitator;
}

// The first object of the class in (or out of) the circle; null when none.
CQMobile* SucheZone(const CQTamerixAreaObj& reg, int32_t klasse, int32_t art, double radius,
                    const CQPunkt& punkt, bool ausserhalb) {
    // Craft are tried before bodies, each in list order, so the result is the first match and not
    // the nearest one.
    if (klasse == Fahrzeuge || klasse == Alle) {
        // Class -1 leaves the target circles out: the zone's own circle
        // would always find itself.
        const bool mitZielKreisen = klasse == Fahrzeuge;
        for (CQAreaMbl* m : reg.GibMblListe())
            if (MblPasst(m, art, mitZielKreisen) && ImAbstand(m, radius, punkt, ausserhalb)) return m;
    }
    if (klasse == Koerper || klasse == Alle) {
        // With class -1 the type filters the craft alone; every active body passes and only the
        // distance decides.
        const int32_t grvArt = klasse == Alle ? -1 : art;
        for (CQAreaGrv* g : reg.GibGrvListe())
            if (GrvPasst(g, grvArt) && ImAbstand(g, radius, punkt, ausserhalb)) return g;
    }
    return nullptr;
}

}  // namespace

bool CQTamerixAreaObj::FindeInnerhalb(int32_t klasse, int32_t art, double radius, const CQPunkt& punkt) {
    if (klasse != Alle && klasse != Koerper && klasse != Fahrzeuge) return false;
    CQMobile* gefunden = SucheZone(*this, klasse, art, radius, punkt, false);
    if (!gefunden) return false;
    MerkeObjekt(gefunden, 1);
    return true;
}

// The answer is reversed: true means the search came up empty. An object that is found goes into
// pSuche2 instead of through MerkeObjekt; on true, pSuche2 and lSuche2Frames keep their earlier
// values. Class -1 gets true without a search.
bool CQTamerixAreaObj::KeinesInnerhalb(int32_t klasse, int32_t art, double radius, const CQPunkt& punkt) {
    if (klasse != Koerper && klasse != Fahrzeuge) return true;
    CQMobile* gefunden = SucheZone(*this, klasse, art, radius, punkt, false);
    if (!gefunden) return true;
    pSuche2 = gefunden;
    lSuche2Frames = 1;
    return false;
}

// One matching object outside is enough; others may still be within the circle.
bool CQTamerixAreaObj::FindeAusserhalb(int32_t klasse, int32_t art, double radius, const CQPunkt& punkt) {
    if (klasse != Alle && klasse != Koerper && klasse != Fahrzeuge) return false;
    CQMobile* gefunden = SucheZone(*this, klasse, art, radius, punkt, true);
    if (!gefunden) return false;
    MerkeObjekt(gefunden, 1);
    return true;
}

void CQTamerixAreaObj::VerteileStosszahlen() {
    if (!pBesitzer) return;
    for (CQAreaGrv* g : Grv.GibListe()) {
        if (!g->IstAktiv()) continue;
        double k = 0.0;
        switch (g->GibTypus()) {
        case CQMobGeo::TypAsteroid: k = pBesitzer->GibStosszahlAsteroid(); break;
        case CQMobGeo::TypPlanet: k = pBesitzer->GibStosszahlPlanet(); break;
        case CQMobGeo::TypGravitator: k = pBesitzer->GibStosszahlGravitator(); break;
        // Other types, mega gravitators among them, keep the value they have.
        default: continue;
        }
        // Limits the value to 0 ... 1: 1.7 becomes 1, -0.2 becomes 0. With 0.0 as the first
        // argument of max, a NaN also ends as 0.
        g->SetzeStosszahl(std::min(1.0, std::max(0.0, k)));
    }
}
