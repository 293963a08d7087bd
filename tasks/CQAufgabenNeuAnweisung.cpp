// Add operations of the instruction, effect and score tasks. Stand-ins:
// they add nothing.
#include "tasks/CQAufgaben.h"

void CQAufgaben::NeuZielKreisInInfo2(const CQString&, const CQString&) {}
void CQAufgaben::NeuMachKrach(const CQString&) {}
void CQAufgaben::NeuExplosion(const CQString&) {}
void CQAufgaben::NeuAnweisungPosVekRi(const CQString&, const CQString&, const CQPunkt&, double, double,
                                      int32_t) {}
void CQAufgaben::NeuAnweisungPos1VekRi(const CQString&, const CQString&, double, double, int32_t) {}
void CQAufgaben::NeuAnweisungPosZVekRi(const CQString&, const CQString&, double, double, int32_t) {}
void CQAufgaben::NeuAnweisungSetzTon(const CQString&, const CQString&, const CQString&) {}
void CQAufgaben::NeuAnweisungSetzInfo(const CQString&, const CQString&, int32_t, const CQString&) {}
void CQAufgaben::NeuObjekteStoppenAuf(const CQString&, double) {}
void CQAufgaben::NeuObjekteTeleport(const CQString&) {}
void CQAufgaben::NeuMarkObjekt(const CQString&, int32_t) {}
void CQAufgaben::NeuBonus(const CQString&, int32_t) {}
void CQAufgaben::NeuMalus(const CQString&, int32_t) {}
