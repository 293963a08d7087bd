/*
 * Tells whether a body has no tasks, counting a missing list as empty.
 */
#include "tasks/AufgabenAbfragen.h"

#include "physics/CQMobile.h"
#include "tasks/CQAufgaben.h"

bool IstOhneAufgaben(const CQMobile& m) {
    const CQAufgaben* aufgaben = m.HolAufgaben();
    return !aufgaben || aufgaben->GibAnzahl() == 0;
}
