#pragma once
// Owned, ordered list of points: outlines, polygons, polylines, trails and
// textured spots, with optional drawing attributes and a texture cut-out.

#include <cstdint>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQBinOStream;
class CQBinIStream;

// What SetzTexturNamen needs of a body of the play field: its texture name,
// and the sprite manager and random ring of its world. The bodies implement
// it; base/ knows nothing more of them.
class CQTexturKoerper {
public:
    virtual ~CQTexturKoerper() = default;
    virtual CQString GibTexturName() const = 0;
    // Size in pixels of the texture registered under the name; false without
    // a sprite manager or when the name is not registered.
    virtual bool FindeTextur(const CQString& name, double& breite, double& hoehe) = 0;
    // Next value of the world's random ring, a percentage from 0 to 100.
    virtual double NaechsterZufall() = 0;
};

// Rotates (x, y) about the origin by the angle, scales and moves it; the
// radius stays.
void DrehePunkt(CQPunkt& p, double winkel, double skala, double dx, double dy);

class CQPkListe : public CQObjekt {
public:
    CQPkListe();
    explicit CQPkListe(int32_t art);
    // Adopts the sequence and its points; null gives an empty one.
    CQPkListe(int32_t art, CQPunktFolge* folge);
    // Deep copy; null gives the defaults and no sequence.
    explicit CQPkListe(const CQPkListe* andere);
    CQPkListe(const CQPkListe& andere);
    CQPkListe& operator=(const CQPkListe&) = delete;
    ~CQPkListe() override;

    void Speichern(CQBinOStream& os) const override;
    // Null entries disappear; an entry of a class that is not a point ends
    // the program (exit code 1002).
    void Laden(CQBinIStream& is) override;
    // Name, texture, cut-out, attributes, then the points as owned objects.
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Each returns the new number of points. The list takes ownership of the
    // given point; a null point adds nothing.
    virtual int32_t AddAnfang(CQPunkt* punkt);
    virtual int32_t AddKopieAnfang(const CQPunkt& punkt);
    virtual int32_t AddEnde(CQPunkt* punkt);
    virtual int32_t AddKopieEnde(const CQPunkt& punkt);

    // Created empty when absent.
    CQPunktFolge* HolListe();
    // A copy; the index is clamped to the first and last point. A default
    // point when the list is empty.
    CQPunkt HolPunkt(int32_t index) const;
    // Kopiere into the clamped place; appends a copy when the list is empty.
    void SetzPunkt(int32_t index, const CQPunkt& punkt);
    // New sequence of copies, owned by the caller.
    CQPunktFolge* KopiereListe() const;
    // Deletes every point and the sequence.
    void Leere();

    // Rotation about the origin by the angle, then scale, then offset. The
    // copy is owned by the caller; radii stay.
    CQPunktFolge* TransformierteKopie(double skala, double winkel, double dx, double dy) const;
    // In place; a textured list is not rotated. Radii are scaled.
    void Transformiere(double skala, double winkel, double dx, double dy);
    void DreheVerschiebe(double winkel, double dx, double dy);
    // x, y and radii.
    void Skaliere(double faktor);
    void SpiegleAnXAchse();
    void SpiegleAnYAchse();

    // Becomes what the deep copy of the other would be; the points and the
    // sequence it has are overwritten and kept where the counts allow.
    void KopiereVon(const CQPkListe& andere);
    // Kind, point values up to the shorter length, and the attributes; the
    // cut-out and the number of points stay.
    void UebernimmWerte(const CQPkListe& andere);

    // One display byte each, and the list's attributes take effect.
    void SetzeFarbe1(uint8_t farbe) { cFarbe1 = farbe; bEigeneAttribute = 1; }
    void SetzeFarbe2(uint8_t farbe) { cFarbe2 = farbe; bEigeneAttribute = 1; }
    void SetzeAlpha(uint8_t stil) { cStil = stil; bEigeneAttribute = 1; }

    // Takes the body's texture name and a random cut-out of its texture.
    void SetzTexturNamen(CQTexturKoerper* koerper);

    CQPunktFolge* pListe = nullptr;     // owned, with its points; null until needed
    CQString sName;
    CQString sTexturName;               // empty: no texture
    SpriteTextur* pTextur = nullptr;    // not owned, never stored
    CQRechteck* pAusschnitt = nullptr;  // owned cut-out, texture pixels
    uint8_t bTexturiert = 0;            // 1: scaled and moved, never rotated
    int32_t lArt = 0;                   // tells the drawing code how to draw
    int32_t lEbene = -1;                // plane id; -1: the owner's
    int32_t lLayer = -1;                // layer id; -1: the owner's
    int32_t lReserve = 0;               // stored and copied only
    uint8_t cFarbe1 = 1;                // 1: the owner's first colour
    uint8_t cFarbe2 = 2;                // 2: the owner's second colour
    uint8_t cStil = 127;                // 127: the layer's default
    uint8_t bEigeneAttribute = 0;       // 1: plane, layer, colours and style from the list

private:
    // The stored points replace the list's.
    void LadePunkte(CQBinIStream& is);
    // Every field but the points and the cut-out.
    void KopiereMerkmale(const CQPkListe& andere);
    CQPunkt* Klemme(int32_t index) const;
    int32_t Anzahl() const;
};
