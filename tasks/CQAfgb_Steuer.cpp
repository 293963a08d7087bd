#include "tasks/CQAfgb_Steuer.h"

CQAfgb_VonVorne::CQAfgb_VonVorne() {
    KlassenName = "CQAfgb_VonVorne";
    Kennwort = "VonVorne";
    Art = ArtVonVorne;
    Aktiv = 1;
}
