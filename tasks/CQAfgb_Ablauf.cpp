/*
 * Refills a wait for another pass; a rest left at 0 would never end.
 */
#include "tasks/CQAfgb_Ablauf.h"

void CQAfgb_Warten::Neustart() {
    WarteRest = WarteSchritte;
    Aktiv = 1;
}
