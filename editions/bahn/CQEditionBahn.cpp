#include "editions/bahn/CQEditionBahn.h"

CQString CQEditionBahn::GibName() const {
    return CQString("bahn");
}

CQString CQEditionBahn::GibSpeicherEndung() const {
    return CQString("tx3");
}

double CQEditionBahn::GibStrukturMassFaktor() const {
    return 1.0;
}

bool CQEditionBahn::MitFrachtKreisen() const {
    return false;
}
