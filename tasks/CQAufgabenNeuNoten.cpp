// Add operations of the note tasks. Stand-ins: they add nothing.
#include "tasks/CQAufgaben.h"

void CQAufgaben::NeuSpielNote(const CQString&) {}
void CQAufgaben::NeuSpielNoten(int32_t, const CQString&, double, int32_t, int32_t, const CQPunkt&) {}
void CQAufgaben::NeuSpielNotenAdd(const CQString&) {}
void CQAufgaben::NeuSpielNotenWieder(int32_t) {}
void CQAufgaben::NeuSpielNotenWiederAdd(int32_t) {}
void CQAufgaben::NeuSpielNotenAktivierung(const CQString&) {}
