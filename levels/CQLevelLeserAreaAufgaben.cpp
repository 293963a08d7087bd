// Task lines of [OBJEKTE]. Stand-in: the lines are skipped.
#include "levels/CQLevelLeserArea.h"

void CQLevelLeserArea::LeseAufgabenZeile(const CQString&) {}
