// Object lines of [OBJEKTE]: craft, groups of bodies and single bodies.
// Stand-ins: the lines are skipped.
#include "levels/CQLevelLeserArea.h"

void CQLevelLeserArea::LeseMobilZeile(const CQString&) {}
void CQLevelLeserArea::LesePolarGruppe(const CQString&) {}
void CQLevelLeserArea::LeseFeldGruppe(const CQString&) {}
void CQLevelLeserArea::LeseKoerperZeile(const CQString&) {}
