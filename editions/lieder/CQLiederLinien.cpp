#include "editions/lieder/CQLiederLinien.h"

#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"

LiederFenster LiederFensterVon(const CQLevelSpiel& level) {
    LiederFenster f;
    const CQTamerixWelt* welt = level.GibWelt();
    const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    if (!fenster) return f;
    f.Breite = static_cast<double>(fenster->GibBreite());
    f.Hoehe = static_cast<double>(fenster->GibHoehe());
    f.Abstand = 0.025 * f.Hoehe;
    f.Versatz = 0.09 * f.Hoehe;
    return f;
}

void LiederStaffZeile(CQLevelSpiel& level, const char* kopf) {
    const LiederFenster f = LiederFensterVon(level);
    CQString zeile;
    zeile.Format("AUFGABE.SPIELNOTEN= %s, %0.2f, 4, 2, 0, 0, %0.2f", kopf, f.Abstand, f.Versatz);
    level.AddZeile(zeile);
}

void LiederStaff(CQLevelSpiel& level, const char* melodie, int32_t zweiterStart) {
    CQString kopf;
    kopf.Format("AreaMobil,   1, %s", melodie);
    LiederStaffZeile(level, kopf.CStr());
    level.AddZeile(CQString("AUFGABE.WARTEN= AreaMobil, 5"));
    kopf.Format("AreaMobil, %d, X", zweiterStart);
    LiederStaffZeile(level, kopf.CStr());
}
