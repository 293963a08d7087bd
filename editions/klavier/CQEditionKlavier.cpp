#include "editions/klavier/CQEditionKlavier.h"

CQString CQEditionKlavier::GibName() const {
    return CQString("klavier");
}
