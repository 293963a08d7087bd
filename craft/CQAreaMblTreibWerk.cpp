#include "craft/CQAreaMblTreibWerk.h"

double CQAreaMblTreibWerk::SchubFaktor() const { return 1.0; }
