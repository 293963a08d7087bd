/*
 * Holds each coordinate as a real and as a rounded integer and keeps the two in step. Most changes
 * set the reals and end in RundeAufInt; VerschiebeInt works the other way round. The flag bInt
 * decides whether Setze copies the integers or rounds them again. CQPunkt adds name, number,
 * motion, radius and borrowed texture links, which its Setze variants clear and Kopiere carries
 * over. Storing and loading share one field list per class, so their order stays the same.
 */
#include "base/CQPunkt.h"

#include <cmath>

#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Ganzzahl.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"

namespace {

// Integer copy of a coordinate: 0 for either zero, else Runde.
int32_t IntKopie(double wert) { return wert == 0.0 ? 0 : Runde(wert); }

}  // namespace

// CQPkt

CQPkt::CQPkt() { KlassenName = "CQPkt"; }

CQPkt::CQPkt(double xWert, double yWert) : x(xWert), y(yWert) {
    KlassenName = "CQPkt";
    RundeAufInt();
}

CQPkt::CQPkt(int32_t xWert, int32_t yWert) : x(xWert), y(yWert), ix(xWert), iy(yWert), bInt(1) {
    KlassenName = "CQPkt";
}

// The base object is built fresh and the name set here, so a CQPkt made from a CQPunkt is named
// for its own class and not for the source's.
CQPkt::CQPkt(const CQPkt& anderer) : CQObjekt() {
    KlassenName = "CQPkt";
    KopierePkt(anderer);
}

CQPkt& CQPkt::operator=(const CQPkt& anderer) {
    KopierePkt(anderer);
    return *this;
}

// Takes the integers as they stand, whatever the flag, whereas Setze rounds them again unless the
// flag is 1.
void CQPkt::KopierePkt(const CQPkt& anderer) {
    x = anderer.x;
    y = anderer.y;
    z = anderer.z;
    ix = anderer.ix;
    iy = anderer.iy;
    iz = anderer.iz;
    bInt = anderer.bInt;
}

// The order is the stored format. S is const when writing and mutable when reading, so the one
// list serves both.
template <class S, class F>
void CQPkt::Felder(S& s, F&& f) {
    f(s.x);
    f(s.y);
    f(s.z);
    f(s.ix);
    f(s.iy);
    f(s.iz);
    f(s.bInt);
}

void CQPkt::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQPkt::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQPkt::Setze(const CQPkt& anderer) {
    x = anderer.x;
    y = anderer.y;
    z = anderer.z;
    bInt = anderer.bInt;
    if (anderer.bInt == 1) {
        ix = anderer.ix;
        iy = anderer.iy;
        iz = anderer.iz;
    } else {
        RundeAufInt();
    }
}

// Passes on to the virtual three-argument form, so on a CQPunkt this already reaches the override
// that clears the extra fields. z and iz become 0.
void CQPkt::SetzeInt(int32_t xWert, int32_t yWert) { SetzeInt(xWert, yWert, 0); }

void CQPkt::Setze(double xWert, double yWert) { Setze(xWert, yWert, 0.0); }

void CQPkt::SetzeInt(int32_t xWert, int32_t yWert, int32_t zWert) {
    ix = xWert;
    iy = yWert;
    iz = zWert;
    x = xWert;
    y = yWert;
    z = zWert;
    bInt = 1;
    // A double holds every 32-bit integer exactly, so the rounding gives back the values just set.
    RundeAufInt();
}

void CQPkt::Setze(double xWert, double yWert, double zWert) {
    x = xWert;
    y = yWert;
    z = zWert;
    bInt = 0;
    RundeAufInt();
}

void CQPkt::Null() {
    x = y = z = 0.0;
    ix = iy = iz = 0;
    bInt = 0;
}

void CQPkt::SetzeX(double wert) {
    x = wert;
    ix = IntKopie(wert);
}

void CQPkt::SetzeY(double wert) {
    y = wert;
    iy = IntKopie(wert);
}

void CQPkt::SetzeZ(double wert) {
    z = wert;
    iz = IntKopie(wert);
}

// The integers are rounded from the sum, not added: 0.4 plus 0.4 gives x 0.8 and ix 1, while
// adding the two copies would give 0. The flag stays.
void CQPkt::Addiere(const CQPkt& anderer) {
    x += anderer.x;
    y += anderer.y;
    z += anderer.z;
    RundeAufInt();
}

void CQPkt::Verschiebe(double dx, double dy) {
    x += dx;
    y += dy;
    RundeAufInt();
}

// Starts from the integer copy: x 2.7 with ix 3, moved by 2, ends at ix 5 and x 5.0. z and the
// flag stay.
void CQPkt::VerschiebeInt(int32_t dx, int32_t dy) {
    ix = Plus32(ix, dx);
    iy = Plus32(iy, dy);
    x = ix;
    y = iy;
}

// The point's own coordinates are an offset from the base, not a position: (3, 0) turned by π/2
// with base (10, 10) lands at (10, 13). Radius and angle are taken before x and y are overwritten.
void CQPkt::DreheUm(double winkel, const CQPkt& basis) {
    const double r = Hypot(x, y);
    const double a = Atan2(y, x) + winkel;
    // basis may be this point itself
    const double bx = basis.x;
    const double by = basis.y;
    x = bx + r * CosExakt(a);
    y = by + r * SinExakt(a);
    z = 0.0;
    bInt = 0;
    RundeAufInt();
}

void CQPkt::RundeAufInt() {
    ix = IntKopie(x);
    iy = IntKopie(y);
    iz = IntKopie(z);
}

// With abstand 5, an offset of (4, 4) is near although it lies about 5.66 away, while (5, 0) is
// not. An abstand of 0 or less matches nothing.
bool CQPkt::IstNahe(const CQPkt& anderer, double abstand) const {
    return anderer.x > x - abstand && anderer.x < x + abstand && anderer.y > y - abstand &&
           anderer.y < y + abstand;
}

// CQPunkt

CQPunkt::CQPunkt() { KlassenName = "CQPunkt"; }

CQPunkt::CQPunkt(double xWert, double yWert) : CQPkt(xWert, yWert) { KlassenName = "CQPunkt"; }

CQPunkt::CQPunkt(int32_t xWert, int32_t yWert) : CQPkt(xWert, yWert) { KlassenName = "CQPunkt"; }

CQPunkt::CQPunkt(double xWert, double yWert, double zWert) {
    KlassenName = "CQPunkt";
    x = xWert;
    y = yWert;
    z = zWert;
    RundeAufInt();
}

// The base part keeps the source's integers unrounded. Both points then refer to the same texture
// and rectangle, which must outlive them.
CQPunkt::CQPunkt(const CQPunkt& anderer)
    : CQPkt(static_cast<const CQPkt&>(anderer)),
      pTextur(anderer.pTextur),
      pAusschnitt(anderer.pAusschnitt),
      sName(anderer.sName),
      lNr(anderer.lNr),
      dGeschwindigkeit(anderer.dGeschwindigkeit),
      dRichtung(anderer.dRichtung),
      dRadius(anderer.dRadius) {
    KlassenName = "CQPunkt";
}

CQPunkt::CQPunkt(const CQPkt& anderer) : CQPkt(anderer) { KlassenName = "CQPunkt"; }

CQPunkt::~CQPunkt() {
    // The links are borrowed: forget them, release nothing.
    pTextur = nullptr;
    pAusschnitt = nullptr;
}

// Unlike the copy constructor, assignment rounds the integers anew when the other's flag is not 1,
// because it goes through Kopiere.
CQPunkt& CQPunkt::operator=(const CQPunkt& anderer) {
    Kopiere(anderer);
    return *this;
}

template <class S, class F>
void CQPunkt::Felder(S& s, F&& f) {
    CQPkt::Felder(s, f);
    f(s.sName);
    f(s.dRadius);
    f(s.dGeschwindigkeit);
    f(s.dRichtung);
    f(s.lNr);
}

// Without the object record: a point is stored as its fields alone.
void CQPunkt::Speichern(CQBinOStream& os) const { Felder(*this, FeldSchreiber{os}); }

// Must mirror Speichern: reading an object record first, as CQPkt does, would shift every
// following field.
void CQPunkt::Laden(CQBinIStream& is) { Felder(*this, FeldLeser{is}); }

void CQPunkt::ZieheXAb(double d) {
    x -= d;
    ix = x == 0.0 ? 0 : Runde(x);
}

void CQPunkt::ZieheYAb(double d) {
    y -= d;
    iy = y == 0.0 ? 0 : Runde(y);
}

// Only drops the links; what they point to belongs to others. The coordinates are left to the
// caller, which sets them through CQPkt.
void CQPunkt::LeereExtras() {
    pTextur = nullptr;
    pAusschnitt = nullptr;
    sName.Empty();
    lNr = 0;
    dGeschwindigkeit = 0.0;
    dRichtung = 0.0;
    dRadius = 0.0;
}

void CQPunkt::Setze(const CQPkt& anderer) {
    CQPkt::Setze(anderer);
    LeereExtras();
}

void CQPunkt::SetzeInt(int32_t xWert, int32_t yWert) {
    CQPkt::SetzeInt(xWert, yWert);
    LeereExtras();
}

void CQPunkt::Setze(double xWert, double yWert) {
    CQPkt::Setze(xWert, yWert);
    LeereExtras();
}

void CQPunkt::SetzeInt(int32_t xWert, int32_t yWert, int32_t zWert) {
    CQPkt::SetzeInt(xWert, yWert, zWert);
    LeereExtras();
}

void CQPunkt::Setze(double xWert, double yWert, double zWert) {
    CQPkt::Setze(xWert, yWert, zWert);
    LeereExtras();
}

void CQPunkt::Null() {
    CQPkt::Null();
    LeereExtras();
}

void CQPunkt::Kopiere(const CQPunkt& anderer) {
    if (&anderer == this) return;
    // The qualified call sets the coordinates without going through the CQPunkt override, which
    // would clear the extra fields.
    CQPkt::Setze(anderer);
    pTextur = anderer.pTextur;
    pAusschnitt = anderer.pAusschnitt;
    sName = anderer.sName;
    lNr = anderer.lNr;
    dRadius = anderer.dRadius;
    dGeschwindigkeit = anderer.dGeschwindigkeit;
    dRichtung = anderer.dRichtung;
}

double CQPunkt::Abstand(const CQPkt& anderer) const {
    return Hypot(std::fabs(anderer.x - x), std::fabs(anderer.y - y));
}

// The difference runs from this point to the other: from (0, 0) to (0, 5) the bearing is π/2, and
// in the opposite direction 3π/2.
double CQPunkt::Winkel(const CQPkt& anderer) const {
    return WinkelAtan2(anderer.y - y, anderer.x - x);
}

// A negative distance moves the point backwards along the angle.
void VerschiebePolar(CQPkt& punkt, double winkel, double abstand) {
    punkt.x += abstand * CosExakt(winkel);
    punkt.y += abstand * SinExakt(winkel);
    punkt.RundeAufInt();
}

// Only x and y are taken over, so z, flag, name and radius start at their defaults. (10, 20) with
// angle 0 and distance 5 gives (15, 20).
CQPunkt PolarVerschoben(const CQPkt& punkt, double winkel, double abstand) {
    CQPunkt q(punkt.x, punkt.y);
    VerschiebePolar(q, winkel, abstand);
    return q;
}

// The vector frees only its pointers, so the points are deleted first; null entries do no harm.
// The caller's pointer dangles afterwards.
void LoescheFolge(CQPunktFolge* folge) {
    if (!folge) return;
    for (CQPunkt* p : *folge) delete p;
    delete folge;
}
