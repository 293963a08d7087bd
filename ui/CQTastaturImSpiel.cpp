#include "ui/CQTastaturImSpiel.h"

CQTastaturImSpiel::CQTastaturImSpiel(CQTamerixWelt* welt) : Welt(welt) {}

CQTastaturImSpiel::~CQTastaturImSpiel() {
    Welt = nullptr;
}

bool CQTastaturImSpiel::Abfrage() {
    return false;
}

void CQTastaturImSpiel::LoescheTasten() {
    for (CQTaste& taste : Tasten) taste = CQTaste();
}

int32_t CQTastaturImSpiel::GibGehalten(int32_t taste) const {
    if (taste < 0 || taste >= TastenZahl) return 0;
    return Tasten[taste].Gehalten;
}
