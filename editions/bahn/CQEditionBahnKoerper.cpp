// The level game's celestial bodies: random densities below the least one,
// physical fusion, and the planet generator that turns what it lets go into
// planets.

#include "editions/bahn/CQEditionBahn.h"

bool CQEditionBahn::MitZufallsDichteUnterMinimum() const { return true; }

bool CQEditionBahn::MitPhysikFusion() const { return true; }

CQEdition::GeneratorRegeln CQEditionBahn::GibGeneratorRegeln() const {
    return {1500.0, true, 5000, true, "Planet(PG)", true};
}
