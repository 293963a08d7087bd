#pragma once
// The point types of the game: CQPkt with three real coordinates and their
// rounded integer copies for pixel work, CQPunkt with the attributes of
// outline, texture and flight-path points.

#include <cstdint>
#include <vector>

#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQBinOStream;
class CQBinIStream;
class CQPunkt;

// Texture record of the sprite manager (draw/); points only keep a link.
struct SpriteTextur;

// A rectangle in texture pixels.
struct CQRechteck {
    int32_t links = 0;
    int32_t oben = 0;
    int32_t breite = 0;
    int32_t hoehe = 0;
};

// The point sequence of a point list: owned points in order.
using CQPunktFolge = std::vector<CQPunkt*>;

// Deletes a sequence with its points; null is allowed.
void LoescheFolge(CQPunktFolge* folge);

class CQPkt : public CQObjekt {
public:
    CQPkt();
    CQPkt(double xWert, double yWert);
    // Integer copies authoritative (flag 1), no rounding.
    CQPkt(int32_t xWert, int32_t yWert);
    CQPkt(const CQPkt& anderer);
    ~CQPkt() override = default;
    // Copies the seven fields; the class name stays.
    CQPkt& operator=(const CQPkt& anderer);

    // 37 bytes: x, y, z, ix, iy, iz, flag.
    void Speichern(CQBinOStream& os) const override;
    // The integer copies are taken as stored, whatever the flag.
    void Laden(CQBinIStream& is) override;

    // x, y, z and flag copied; integers copied when the other's flag is 1,
    // else recomputed.
    virtual void Setze(const CQPkt& anderer);
    virtual void SetzeInt(int32_t xWert, int32_t yWert);
    virtual void Setze(double xWert, double yWert);
    virtual void SetzeInt(int32_t xWert, int32_t yWert, int32_t zWert);
    virtual void Setze(double xWert, double yWert, double zWert);
    virtual void Null();

    // One coordinate and its integer copy; flag and the others stay.
    void SetzeX(double wert);
    void SetzeY(double wert);
    void SetzeZ(double wert);
    void Addiere(const CQPkt& anderer);
    void Verschiebe(double dx, double dy);
    // Moves the integer copies; the reals follow them, fractions are lost.
    void VerschiebeInt(int32_t dx, int32_t dy);
    // Turns the point, taken as an offset from the origin, by the angle and
    // places it at the base point.
    void DreheUm(double winkel, const CQPkt& basis);
    // Integer copies from the reals (0 for a real equal to 0); flag untouched.
    void RundeAufInt();

    double X() const { return x; }
    double Y() const { return y; }
    double Z() const { return z; }
    int32_t IntX() const { return ix; }
    int32_t IntY() const { return iy; }
    // Square test in x and y, strict bounds; z ignored.
    bool IstNahe(const CQPkt& anderer, double abstand) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int32_t ix = 0;
    int32_t iy = 0;
    int32_t iz = 0;
    uint8_t bInt = 0;  // 1: integer copies given as integers and authoritative

protected:
    // x, y, z, the integer copies and the switch, in their stored order.
    template <class S, class F>
    static void Felder(S& s, F&& f);
    void KopierePkt(const CQPkt& anderer);
};

class CQPunkt : public CQPkt {
public:
    CQPunkt();
    CQPunkt(double xWert, double yWert);
    CQPunkt(int32_t xWert, int32_t yWert);
    CQPunkt(double xWert, double yWert, double zWert);
    // Every field, both texture links included.
    CQPunkt(const CQPunkt& anderer);
    // The seven point fields as they are; the extra fields at their defaults.
    explicit CQPunkt(const CQPkt& anderer);
    ~CQPunkt() override;
    // Kopiere.
    CQPunkt& operator=(const CQPunkt& anderer);

    // 69 + name length bytes: the point fields, name, radius, speed,
    // direction, number. The texture links are not stored.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    // The point fields, name, radius, speed, direction, number.
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Each clears the extra fields.
    void Setze(const CQPkt& anderer) override;
    void SetzeInt(int32_t xWert, int32_t yWert) override;
    void Setze(double xWert, double yWert) override;
    void SetzeInt(int32_t xWert, int32_t yWert, int32_t zWert) override;
    void Setze(double xWert, double yWert, double zWert) override;
    void Null() override;

    // Every field: integers as for Setze, then links, name, number, radius,
    // speed and direction.
    virtual void Kopiere(const CQPunkt& anderer);

    // x (or y) less d; its integer copy rounded again, 0 for exactly 0.
    void ZieheXAb(double d);
    void ZieheYAb(double d);

    // Planar distance; z ignored.
    double Abstand(const CQPkt& anderer) const;
    // Bearing from this point to the other in [0, 2π]; 0 to itself.
    double Winkel(const CQPkt& anderer) const;

    // The circle through this point, b and c (in that order). On failure the
    // centre becomes (0, 0, 0) and the radius 0; without a centre output the
    // radius is not written.
    bool UmKreis(const CQPunkt& b, const CQPunkt& c, CQPunkt* zentrum, double* radius) const;

    void SetzeGeschwindigkeit(double wert) { dGeschwindigkeit = wert; }
    void SetzeRichtung(double wert) { dRichtung = wert; }
    void SetzeRadius(double wert) { dRadius = wert; }
    void SetzeNr(int32_t wert) { lNr = wert; }
    double GibGeschwindigkeit() const { return dGeschwindigkeit; }
    double GibRichtung() const { return dRichtung; }

    // Not owned: the texture belongs to the sprite manager, the rectangle to
    // whoever set the link.
    SpriteTextur* pTextur = nullptr;
    const CQRechteck* pAusschnitt = nullptr;
    CQString sName;
    int32_t lNr = 0;
    double dGeschwindigkeit = 0.0;
    double dRichtung = 0.0;  // radians
    double dRadius = 0.0;

private:
    void LeereExtras();
};

// Moves the point by the distance along the angle; only x, y and the integer
// copies change.
void VerschiebePolar(CQPkt& punkt, double winkel, double abstand);
// A new point at x, y of the given one moved as VerschiebePolar moves it.
CQPunkt PolarVerschoben(const CQPkt& punkt, double winkel, double abstand);
