/*
 * Holds the one definition of the counters declared extern in the header.
 */
#include "physics/CQMobGravImp.h"

#include "base/CQBinStream.h"

KugelRoutinenZaehler gKugelRoutinen;

