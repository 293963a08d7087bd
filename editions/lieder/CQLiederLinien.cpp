/*
 * Turns the staff and bonus circles into script lines appended to the level. The staff's spacing
 * and offset are worked out from the window height each time a line is written, while the circle's
 * opening and closing lines come from the shared circle helpers.
 */
#include "editions/lieder/CQLiederLinien.h"

#include "draw/CQSfmlWindow.h"
#include "editions/lieder/CQLiederRahmen.h"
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

// The circle line comes first and the closing tasks last, so the points and the sound sit between
// entry and switch-off.
void LiederBonusKreis(CQLevelSpiel& level, int32_t groesse, const char* name, int32_t x, int32_t y, int32_t punkte) {
    LiederRuhenderKreis(level, groesse, name, x, y, false);
    const CQString n(name);
    CQString zeile;
    zeile.Format("AUFGABE.BONUS= %s, AreaMobil, %d", name, punkte);
    level.AddZeile("AUFGABE.WARTENAUFINNERHALB= " + n + ", AreaMobil, 0");
    level.AddZeile(zeile);
    level.AddZeile("AUFGABE.MACHKRACH= " + n + ", WaffeLaden");
    LiederKreisEnde(level, name);
}
