/*
 * Writes a DXF text file as pairs of lines, a group code and then its value. Offnen begins the
 * ENTITIES section, each entity call appends kind, layer, style and coordinates, and Schliessen
 * ends section and file. Offen guards this order: before a successful opening and after the
 * closing, the entity calls write nothing.
 */
#include "base/CQDxf.h"

#include <cstdio>

#include "base/Konstanten.h"

CQDxf::~CQDxf() {
    if (Offen) Datei.Close();
}

CQString CQDxf::Offnen(const CQString& name) {
    if (Offen) return Pfad;
    // A name that is not a plain file name could lead out of the save folder.
    if (IstSchlichterDateiName(name)) {
        Pfad.Format("%s/%s.dxf", SaveOrdner.CStr(), name.CStr());
    } else {
        Pfad = SaveOrdner + "/Tamerix.dxf";
    }
    if (Datei.Open(Pfad, "w", &DateiFehler)) {
        // Set only on success. After a failed opening Pfad still names the file that was tried, so
        // IstOffen, not the path, tells whether there is one.
        Offen = 1;
        Zeile("  0");
        Zeile("SECTION");
        Zeile("  2");
        Zeile("ENTITIES");
    }
    return Pfad;
}

// Does not test Offen itself; the public methods do so before they come here.
void CQDxf::Zeile(const char* text) {
    Datei.WriteString(CQString(text) + "\n");
}

void CQDxf::Wert(double wert) {
    CQString text;
    // Three decimals: 2 is written as 2.000.
    text.Format("%0.3f", wert);
    Zeile(text.CStr());
}

// The caller names the three group codes, because they tell which corner of the entity the point
// is.
void CQDxf::Punkt(const CQPkt& p, const char* cx, const char* cy, const char* cz) {
    Zeile(cx);
    Wert(p.x);
    Zeile(cy);
    Wert(p.y);
    Zeile(cz);
    Wert(p.z);
}

// Group 0 starts a new entity and so ends the one before; it must come ahead of all other groups.
void CQDxf::Kopf(const char* art, const CQString& layer) {
    Zeile("  0");
    Zeile(art);
    Zeile("  8");
    Zeile(layer.GetLength() > 0 ? layer.CStr() : "TAMERIX");
}

void CQDxf::Art(const CQString& linienTyp, const CQString& farbe, const double& dicke) {
    CQString text;
    if (linienTyp.GetLength() > 0) {
        Zeile("  6");
        text.Format("    %s", linienTyp.CStr());
        Zeile(text.CStr());
    }
    if (farbe.GetLength() > 0) {
        Zeile(" 62");
        text.Format("    %s", farbe.CStr());
        Zeile(text.CStr());
    }
    if (dicke != 0.0) {
        Zeile(" 39");
        Wert(dicke);
    }
}

void CQDxf::Linie(const CQString& layer, const CQString& linienTyp, const CQString& farbe, const double& dicke,
                  const CQPkt& p1, const CQPkt& p2) {
    if (!Offen) return;
    Kopf("LINE", layer);
    Art(linienTyp, farbe, dicke);
    Punkt(p1, " 10", " 20", " 30");
    Punkt(p2, " 11", " 21", " 31");
}

void CQDxf::Kreis(const CQString& layer, const CQString& linienTyp, const CQString& farbe, const double& dicke,
                  const CQPunkt& mitte, const double& radius) {
    if (!Offen) return;
    Kopf("CIRCLE", layer);
    Art(linienTyp, farbe, dicke);
    Punkt(mitte, " 10", " 20", " 30");
    Zeile(" 40");
    Wert(radius > 0.0 ? radius : mitte.dRadius);
}

void CQDxf::Flache3D(const CQString& layer, const CQString& farbe, const CQPkt& p1, const CQPkt& p2,
                     const CQPkt& p3, const CQPkt& p4, const int32_t& kanten) {
    if (!Offen) return;
    Kopf("3DFACE", layer);
    // The empty line type and the thickness 0 leave at most the colour to be written.
    Art(CQString(), farbe, 0.0);
    Punkt(p1, "  10", "  20", "  30");
    Punkt(p2, "  11", "  21", "  31");
    Punkt(p3, "  12", "  22", "  32");
    Punkt(p4, "  13", "  23", "  33");
    // Comes after the corners and before the next Kopf, since group 70 belongs to the entity begun
    // last.
    if (kanten > 0) SchreibeFlags(kanten);
}

void CQDxf::SchreibeFlags(const int32_t& code) {
    if (!Offen) return;
    // The codes spell the invisible-edge bits as digits: octal from 8 to 73,
    // binary from 1000 to 1111.
    struct Flag { int32_t code; int32_t wert; };
    // Read the digits as bits: 8 is octal 10 and gives 2, 72 is octal 110 and gives 6, 1010 gives
    // 10.
    static const Flag tabelle[] = {{8, 2},     {9, 3},     {64, 4},    {65, 5},    {72, 6},
                                   {73, 7},    {1000, 8},  {1001, 9},  {1010, 10}, {1011, 11},
                                   {1100, 12}, {1101, 13}, {1110, 14}, {1111, 15}};
    for (const Flag& f : tabelle) {
        if (f.code != code) continue;
        CQString text;
        text.Format("    %d", f.wert);
        Zeile(" 70");
        Zeile(text.CStr());
        return;
    }
}

bool CQDxf::Schliessen() {
    if (!Offen) return false;
    Zeile("  0");
    Zeile("ENDSEC");
    Zeile("  0");
    Zeile("EOF");
    // Cleared before the result of Close is known, so even after a failure the writer can be
    // opened anew and the destructor does not close again.
    Offen = 0;
    if (Datei.Close()) return true;
    std::remove(Pfad.CStr());
    return false;
}
