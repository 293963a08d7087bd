#include "editions/kinder/CQEditionKinder.h"

CQString CQEditionKinder::GibName() const {
    return CQString("kinder");
}

CQString CQEditionKinder::GibSpeicherEndung() const {
    return CQString("tx3q");
}

double CQEditionKinder::GibStrukturMassFaktor() const {
    return 0.1;
}
