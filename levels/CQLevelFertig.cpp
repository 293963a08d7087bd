#include "levels/CQLevelFertig.h"

CQLevelFertig::CQLevelFertig() {
    KlassenName = "CQLevelFertig";
}

CQLevelFertig::CQLevelFertig(CQTamerixFeld* feld) : CQLevelFertig() {
    pFeld = feld;
}

CQLevelFertig::~CQLevelFertig() {
    pFeld = nullptr;
}

int32_t CQLevelFertig::Pruefe(bool /*ruhig*/) {
    return 0;
}
