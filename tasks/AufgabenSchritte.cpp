#include "tasks/AufgabenSchritte.h"

#include "tasks/CQAfgb.h"
#include "tasks/CQAufgaben.h"

bool SteuerSchritt(CQAufgaben& /*liste*/, CQAfgb& /*aufgabe*/) { return false; }
