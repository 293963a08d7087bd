// Add operations of the target-circle tasks and the waits on positions and
// objects. Stand-ins: they add nothing.
#include "tasks/CQAufgaben.h"

void CQAufgaben::NeuZielKreis(const CQString&, uint8_t) {}
void CQAufgaben::NeuZielKreisMitModus(const CQString&, const CQString&, const CQString&, int32_t) {}
void CQAufgaben::NeuZielKreisFertig(const CQString&) {}
void CQAufgaben::NeuWartenAufInnerhalb(const CQString&, int32_t, int32_t, int32_t, int32_t, uint8_t) {}
void CQAufgaben::NeuWartenAufAusserhalb(const CQString&, int32_t, uint8_t) {}
void CQAufgaben::NeuWartenAufImA1Radar(const CQString&, int32_t) {}
void CQAufgaben::NeuWartenAufKollision(const CQString&) {}
void CQAufgaben::NeuWartenAufKKugTreffer(const CQString&, int32_t) {}
void CQAufgaben::NeuWartenAufObjektZahl(const CQString&, int32_t) {}
void CQAufgaben::NeuWartenAufKeineObjekteInnerhalb(const CQString&, int32_t, uint8_t) {}
void CQAufgaben::NeuWartenAufObjekteInnerhalb(const CQString&, int32_t, uint8_t) {}
void CQAufgaben::NeuWartenAufObjekteAusserhalb(const CQString&, int32_t, uint8_t) {}
