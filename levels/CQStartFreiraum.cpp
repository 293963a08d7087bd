/*
 * Decides whether a randomly chosen place keeps enough distance from the craft's start. VonLevel
 * reads the start and the field size from the script lines written so far, and the constructor
 * turns the start text into percent from the centre. IstFrei then measures in field units. If the
 * start or the size is not usable, bBekannt is false and each place counts as free.
 */
#include "levels/CQStartFreiraum.h"

#include <cmath>
#include <vector>

#include "levels/CQLevelSpiel.h"

namespace {

// The reader puts the named starts this share of the field from its centre.
constexpr double kSeitenProzent = 37.0;

}  // namespace

CQStartFreiraum::CQStartFreiraum(const CQString& startPunkt, double breite, double hoehe, double radius)
    : dBreite(breite), dHoehe(hoehe), dAbstand(kKraftRadius + radius + kRand) {
    CQString dicht = startPunkt;
    dicht.RemoveBlanks();
    const CQString kopf = dicht.Left(2);
    bBekannt = true;
    if (kopf == "MI") {
        dX = dY = 0.0;
    } else if (kopf == "LI") {
        dX = -kSeitenProzent;
    } else if (kopf == "RE") {
        dX = kSeitenProzent;
    } else if (kopf == "OB") {
        dY = -kSeitenProzent;
    } else if (kopf == "UN") {
        dY = kSeitenProzent;
    } else if (kopf == "%%" && dicht.GetLength() >= 9 && dicht.Mid(2, 1).ToLong() >= 1) {
        // As the reader takes it: three characters of x, then three of y.
        dX = ZuDouble(dicht.Mid(3, 3));
        dY = ZuDouble(dicht.Mid(6, 3));
    } else {
        bBekannt = false;
    }
}

CQStartFreiraum CQStartFreiraum::VonLevel(const CQLevelSpiel& level, double radius) {
    static const CQString kStart("AREAMOBILSTARTPK=");
    static const CQString kFeld("DEFINITIONSFELD4PROZENTE=");
    CQString start;
    double breite = 0.0;
    double hoehe = 0.0;
    if (const std::vector<CQString*>* zeilen = level.GibZeilen()) {
        for (const CQString* z : *zeilen) {
            if (!z) continue;
            if (z->Left(kStart.GetLength()) == kStart) {
                start = z->Mid(kStart.GetLength());
            } else if (z->Left(kFeld.GetLength()) == kFeld) {
                const CQString werte = z->Mid(kFeld.GetLength());
                const int32_t komma = werte.Find(",");
                // A field line without a comma is passed over, and sizes from an earlier line stay
                // in force.
                if (komma < 0) continue;
                breite = ZuDouble(werte.Left(komma));
                hoehe = ZuDouble(werte.Mid(komma + 1));
            }
        }
    }
    CQStartFreiraum raum(start, breite, hoehe, radius);
    if (!(breite > 0.0 && hoehe > 0.0)) raum.bBekannt = false;
    return raum;
}

bool CQStartFreiraum::IstFrei(double x, double y) const {
    if (!bBekannt) return true;
    // Percent become field units per axis before the distance is taken, as width and height may
    // differ: 10 percent of a width of 1000 is 100 units.
    const double dx = (x - dX) / 100.0 * dBreite;
    const double dy = (y - dY) / 100.0 * dHoehe;
    return std::hypot(dx, dy) >= dAbstand;
}
