#pragma once
// Writes plane geometry as the ENTITIES section of a DXF text file in the
// save folder: LINE, CIRCLE and 3DFACE entities.

#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQStdioFile.h"
#include "base/CQString.h"

class CQDxf {
public:
    CQDxf() = default;
    // Still open: closes the file without the section end and the end of file.
    virtual ~CQDxf();
    CQDxf(const CQDxf&) = delete;
    CQDxf& operator=(const CQDxf&) = delete;

    // Opens "<save folder>/<name>.dxf", cutting an existing file, and writes
    // the section header. A name that is not a plain file name
    // (IstSchlichterDateiName; the empty one too) opens "Tamerix.dxf".
    // Returns the path in any case; an open writer stays as it is and
    // returns its path.
    CQString Offnen(const CQString& name);

    // An empty layer is "TAMERIX"; empty line type or colour and a thickness
    // of 0 are left out. Colour is a DXF colour number as text.
    void Linie(const CQString& layer, const CQString& linienTyp, const CQString& farbe, const double& dicke,
               const CQPkt& p1, const CQPkt& p2);
    // Radius 0 or below: the radius of the centre point.
    void Kreis(const CQString& layer, const CQString& linienTyp, const CQString& farbe, const double& dicke,
               const CQPunkt& mitte, const double& radius);
    // A triangle repeats corner 3 as corner 4. kanten: code of the invisible
    // edges, see SchreibeFlags.
    void Flache3D(const CQString& layer, const CQString& farbe, const CQPkt& p1, const CQPkt& p2, const CQPkt& p3,
                  const CQPkt& p4, const int32_t& kanten);
    // Group 70 of the current 3DFACE for one of the fourteen known codes
    // (8, 9, 64, 65, 72, 73, 1000 ... 1111); nothing for any other.
    void SchreibeFlags(const int32_t& code);

    // Writes the section end and the end of file and closes the file. True
    // when every byte reached the file; a file not written whole is removed.
    // False without an open file.
    bool Schliessen();

    bool IstOffen() const { return Offen != 0; }
    const CQString& GibPfad() const { return Pfad; }

private:
    void Zeile(const char* text);
    void Wert(double wert);
    void Punkt(const CQPkt& p, const char* cx, const char* cy, const char* cz);
    void Kopf(const char* art, const CQString& layer);
    void Art(const CQString& linienTyp, const CQString& farbe, const double& dicke);

    CQFileException DateiFehler;
    CQStdioFile Datei;
    CQString Pfad;
    uint8_t Offen = 0;  // 1 between a successful Offnen and Schliessen
};
