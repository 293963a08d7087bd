#pragma once
// One shape of a body: a point list drawn as a circle, sprites at points, a
// filled or textured polygon, or a polyline, with the body's drawing id,
// plane, layer and colours. Keeps the source list, a drawing copy and on
// demand a turned copy.

#include <cstdint>
#include <memory>

#include "base/CQObjekt.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

class CQBinIStream;
class CQBinOStream;
class CQPkListe;
class CQTamerixArea;
class CQZeichnen;
struct LinienTextur;
struct SpriteTextur;

// A sprite to place: texture name and cached record, position (pixels),
// size and angle.
struct CQMobPkLSprite {
    CQString sName;
    SpriteTextur* pTextur = nullptr;  // not owned
    CQPunkt ptPosition;
    double dGroesse = 0.0;
    double dWinkel = 0.0;             // radians
};

class CQMobPkL : public CQObjekt {
public:
    // Point-list kinds the drawing knows.
    static constexpr int32_t ArtPolygon = 3;
    static constexpr int32_t ArtPolygon2 = 4;
    static constexpr int32_t ArtSprites = 9;

    CQMobPkL();
    // Deletes the three lists.
    ~CQMobPkL() override;
    CQMobPkL(const CQMobPkL&) = delete;
    CQMobPkL& operator=(const CQMobPkL&) = delete;

    void Speichern(CQBinOStream& os) const override;
    // Present lists are re-created by class name (unknown: exit 1002).
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Takes the list over (null: an empty one); the drawing copy is a copy
    // of it (an existing one is overwritten), the turned copy is dropped.
    void Setze(CQPkListe* liste, const int32_t& zeichenId, const int32_t& ebene,
               const int32_t& layer, const uint8_t& farbe1, const uint8_t& farbe2);
    // The source list turned by the angle about the origin and moved to the
    // position; refreshed from the source at every call. Null without a
    // source list.
    CQPkListe* GibGedrehteListe(const CQPunkt& position, const double& winkel);
    // Draws the shape; position: the body's screen point (texture pivot),
    // winkel the body's angle, groesse the body's screen size. False when
    // nothing was drawn.
    bool Zeichne(CQTamerixArea* area, const CQPunkt& position, const double& winkel,
                 const double& groesse);
    // Places the sprite with the drawing id, or updates it when it exists.
    uint32_t ZeichneSprite(CQZeichnen* zeichnen, CQMobPkLSprite& sprite, const int32_t& ebene,
                           const int32_t& layer, const uint8_t& farbe, const uint32_t& zeichenId);

    CQPkListe* GibListe() const { return pListe; }
    CQPkListe* GibZeichenListe() const { return pZeichenListe; }
    CQPkListe* GibGedreht() const { return pGedreht; }
    int32_t GibZeichenId() const { return lZeichenId; }
    void SetzeZeichenId(int32_t id) { lZeichenId = id; }
    int32_t GibEbene() const { return lEbene; }
    int32_t GibLayer() const { return lLayer; }
    // Also the point lists' plane or layer; the drawing copy is marked changed.
    void SetzeEbene(int32_t ebene);
    void SetzeLayer(int32_t layer);
    uint8_t GibFarbe1() const { return cFarbe1; }
    uint8_t GibFarbe2() const { return cFarbe2; }
    void SetzeFarbe1(uint8_t farbe) { cFarbe1 = farbe; }
    void SetzeFarbe2(uint8_t farbe) { cFarbe2 = farbe; }
    bool IstFarbeSuchen() const { return bFarbeSuchen != 0; }

private:
    CQPkListe* pListe = nullptr;        // owned source list
    CQPkListe* pGedreht = nullptr;      // owned turned copy, made on first use
    CQPkListe* pZeichenListe = nullptr; // owned drawing copy
    int32_t lZeichenId = 127;
    uint8_t cFarbe1 = 1;
    uint8_t cFarbe2 = 2;
    int32_t lEbene = -1;
    int32_t lLayer = -1;
    uint8_t bFarbeSuchen = 1;           // the sprite colour is still to be looked up
    // Records handed to the drawing each frame; they keep their names' storage.
    CQMobPkLSprite Sprite_;
    std::unique_ptr<LinienTextur> Linien_;  // made at the first textured polygon
};
