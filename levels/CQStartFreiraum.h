#pragma once
// The room that objects placed at random by a level script keep around the
// player's craft where it starts, so that none lies on it in the first
// frame: a circle there would be entered before anyone flew, a body there
// would be hit.

#include <cstdint>

#include "base/CQString.h"

class CQLevelSpiel;

class CQStartFreiraum {
public:
    // The radius of the craft that the levels with random places fly (type
    // AREAMOBIL), field units.
    static constexpr double kKraftRadius = 24.0;
    // Field units kept free beyond the two radii.
    static constexpr double kRand = 25.0;

    // startPunkt: the text after "AREAMOBILSTARTPK= " (MITTE, LI, RE, UN,
    // OB or "%%1 xxx yyy"); breite and hoehe: the definition field, field
    // units; radius: the largest radius of what is placed, field units. A
    // start the scripts do not write ("ZU", a point in field coordinates)
    // keeps no room.
    CQStartFreiraum(const CQString& startPunkt, double breite, double hoehe, double radius);
    // The start and the definition field as the script so far gives them
    // (the last "AREAMOBILSTARTPK=" and "DEFINITIONSFELD4PROZENTE=" lines);
    // no room without either.
    static CQStartFreiraum VonLevel(const CQLevelSpiel& level, double radius);

    // A place in percent of the definition field from its centre, as object
    // lines give it: its centre at least the craft's radius, the object's
    // radius and the margin away from the craft's.
    bool IstFrei(double x, double y) const;

    bool IstBekannt() const { return bBekannt; }
    double GibX() const { return dX; }  // percent
    double GibY() const { return dY; }

private:
    bool bBekannt = false;
    double dX = 0.0;
    double dY = 0.0;
    double dBreite = 0.0;
    double dHoehe = 0.0;
    double dAbstand = 0.0;
};
