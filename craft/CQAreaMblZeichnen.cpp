// A craft's drawing and the work that runs once per drawn frame.

#include "craft/CQAreaMbl.h"

bool CQAreaMbl::Zeichne(const uint8_t* pause) { return CQMobile::Zeichne(pause); }

void CQAreaMbl::ZeichneLandeBeine() {}

void CQAreaMbl::ZeichneVerbindung() {}

void CQAreaMbl::ZeichneAnnaeherung(int32_t& /*partner*/) {}

void CQAreaMbl::ZeichneNamen(const CQPunkt& /*punkt*/, const CQPunkt& /*bezug*/, double /*abstand*/) {}

void CQAreaMbl::ZeichneTraktorStrahl(const CQMobile* /*a*/, const CQMobile* /*b*/) {}

void CQAreaMbl::ZeigeSonderObjekt() {}

void CQAreaMbl::ZeigeWaffen() {}

void CQAreaMbl::ZeichneSchub(bool /*pause*/) {}

void CQAreaMbl::SetzeBeschriftung() {}
