#include "tasks/AufgabenAbfragen.h"

#include "physics/CQMobile.h"
#include "tasks/CQAufgaben.h"

bool IstOhneAufgaben(const CQMobile& m) {
    const CQAufgaben* aufgaben = m.HolAufgaben();
    return !aufgaben || aufgaben->GibAnzahl() == 0;
}

double GibAufgabenBedarf(const CQMobile& m, double groessteLeistung) {
    (void)m;
    (void)groessteLeistung;
    return 0.0;
}
