// Equipment, navigation and body-setting lines of [OBJEKTE]. Stand-ins:
// the lines are skipped.
#include "levels/CQLevelLeserArea.h"

void CQLevelLeserArea::LeseRuestungsZeile(const CQString&) {}
void CQLevelLeserArea::LeseNavigationsZeile(const CQString&) {}
void CQLevelLeserArea::LeseEigenZeile(const CQString&) {}
