// The weapon bay's drawing: each unit draws itself.

#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQWaffeKK.h"

void CQAreaMblWaffen::Zeichne(CQTamerixArea* feld) {
    if (!feld || !GibAreaMbl()) return;
    for (CQWaffeKK* waffe : GibWaffenListe())
        if (waffe) waffe->Zeichne(feld, GibAreaMbl());
}
