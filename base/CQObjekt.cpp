/*
 * Ends the chain of base records: the root stores no bytes.
 */
#include "base/CQObjekt.h"

void CQObjekt::Speichern(CQBinOStream&) const {}

void CQObjekt::Laden(CQBinIStream&) {}
