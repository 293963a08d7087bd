#pragma once
// What a craft's systems ask of its task list.

class CQMobile;

// True when the body has no task list or an empty one.
bool IstOhneAufgaben(const CQMobile& m);
// Stands in for the extra power a running task asks of the craft's power
// plant, in field energy per frame; no task asks any: 0.
double GibAufgabenBedarf(const CQMobile& m, double groessteLeistung);
