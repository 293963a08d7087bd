#include "editions/lieder/CQEditionLieder.h"

CQString CQEditionLieder::GibName() const {
    return CQString("lieder");
}

CQString CQEditionLieder::GibSpeicherEndung() const {
    return CQString("tx3qq");
}

double CQEditionLieder::GibStrukturMassFaktor() const {
    return 0.1;
}
