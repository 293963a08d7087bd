/*
 * Defines the counting switch, off at start, and its counters.
 */
#include "base/Rechnen.h"

bool gRechenZaehlen = false;
RechenZaehler gRechenZaehler;
