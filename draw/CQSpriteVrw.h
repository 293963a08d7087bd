#pragma once
// Sprite manager: the texture registry CQSpriteVrw (pictures below the
// textures folder, loaded once and kept under a texture name) and the
// manager CQSprite (placed sprites by id on a plane id and layer id of the
// scene manager). Neither is persistent.
//
// Texture links. Points, point lists and drawing code may keep a
// SpriteTextur* of the registry as a cache, but the registry dies with the
// scene manager (window switch). A holder therefore never dereferences its
// link by itself: every use goes through GueltigeTextur(link, name) of the
// current manager, which tests the link against the manager's own records
// without touching it and falls back to a lookup by name. A link left over
// from an earlier manager, or one whose address was reused for another
// picture, is so replaced by the right record or by null.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include "base/CQFreiListe.h"
#include "base/CQMapStringToPtr.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"

namespace sf {
class Image;
class RenderTarget;
class Sprite;
class Texture;
}  // namespace sf

// A picture read for the registry, possibly off the main thread: its pixels
// after the colour key and, where the driver takes that form, the same
// compressed as DXT1 blocks.
struct CQRohBild {
    sf::Image* Bild = nullptr;      // owned until handed to the registry
    std::vector<uint8_t> Dxt1;      // empty: upload the pixels
    sf::Vector2u Groesse;           // of the picture, also when Bild is gone
    bool Geladen = false;
    CQRohBild() = default;
    ~CQRohBild();
    CQRohBild(const CQRohBild&) = delete;
    CQRohBild& operator=(const CQRohBild&) = delete;
};

// A texture record. The registry's records own Ladebereich, Bild and Textur;
// an instance's record only shares them and owns its cut-out when
// EigenerAusschnitt is set.
struct SpriteTextur : CQAusFreiListe<SpriteTextur> {
    SpriteTextur() = default;
    // Frees Ausschnitt and AusschnittTextur when EigenerAusschnitt; never
    // Ladebereich, Bild or Textur.
    ~SpriteTextur();
    SpriteTextur(const SpriteTextur&) = delete;
    SpriteTextur& operator=(const SpriteTextur&) = delete;

    CQString Name;                              // origin and references are read from it; empty in registry records
    const sf::IntRect* Ladebereich = nullptr;   // rectangle loaded from; null: the whole picture
    const sf::Image* Bild = nullptr;            // the picture after colour keying; null once uploaded unless kept
    const sf::Texture* Textur = nullptr;        // the full texture
    sf::IntRect* Ausschnitt = nullptr;          // the cut-out rectangle; EigenerBereich for a copy's own
    sf::Texture* AusschnittTextur = nullptr;    // texture of the cut-out of Bild, where Textur cannot show it
    sf::IntRect Zelle;                          // the cut-out as a part of Textur; width 0: none
    float UrsprungX = 0.0f;                     // texture pixels; 0, 0: the centre
    float UrsprungY = 0.0f;
    float Bezug1 = 0.0f;                        // picture length drawn at twice the size; 0: none
    float Bezug2 = 0.0f;
    bool EigenerAusschnitt = false;
    sf::IntRect EigenerBereich;                 // the own cut-out Ausschnitt points to
    CQString Schluessel;                        // registry records: the name registered under

    bool IstAusschnitt() const { return AusschnittTextur || Zelle.width > 0; }
    // The texture the record is drawn from, or null.
    const sf::Texture* GibTextur() const { return AusschnittTextur ? AusschnittTextur : Textur; }
    // Pixel size of what is drawn: the cut-out's, else the texture's.
    sf::Vector2u GibGroesse() const;
};

// One placed sprite; owns its record and its SFML sprite.
struct SpriteInstanz : CQAusFreiListe<SpriteInstanz> {
    SpriteInstanz() = default;
    ~SpriteInstanz();
    SpriteInstanz(const SpriteInstanz&) = delete;
    SpriteInstanz& operator=(const SpriteInstanz&) = delete;

    uint32_t Nr = 0;
    SpriteTextur* Textur = nullptr;
    sf::Color Farbe = sf::Color(0, 0, 0, 0);  // tint (vertex colour)
    CQPunkt Position;                         // window pixels; x and y are used
    double Groesse = 0.0;                     // the size Skala was computed for
    double MinGroesse = 0.0;                  // lower bound for negative sizes
    double Winkel = 0.0;                      // radians
    double Skala = 0.0;                       // equal in x and y
    sf::Sprite* Sprite = nullptr;
    bool Sichtbar = false;                    // drawn by the next pass of its plane and layer
    int32_t Ebene = 0;                        // plane id
    int32_t Layer = 0;                        // layer id
};

class CQSpriteVrw {
public:
    CQSpriteVrw();
    virtual ~CQSpriteVrw();
    CQSpriteVrw(const CQSpriteVrw&) = delete;
    CQSpriteVrw& operator=(const CQSpriteVrw&) = delete;

    // Loads the file below the textures folder (other picture extensions
    // tried when it is missing), keys the grey (192, 192, 192) transparent
    // and registers it under the name. An area of width 0 means the whole
    // picture. True when the name holds a texture afterwards; a name already
    // registered keeps its first picture. A failed name and file are
    // remembered and not probed again by this registry.
    bool LadeTextur(const CQString& name, const CQString& datei, const sf::IntRect& bereich);

    // Reads the picture as LadeBild does and, with dxt1, compresses it;
    // without bildBehalten the pixels are freed after compressing. A
    // picture that keeps its pixels is uploaded uncompressed all the same,
    // so that its cut-outs can be parts of its texture. Touches
    // neither the registry nor OpenGL: safe on any thread.
    static void LeseRohBild(const CQString& datei, bool dxt1, CQRohBild& roh, bool bildBehalten = true);
    // Registers a picture read by LeseRohBild as LadeTextur does for the
    // whole picture, uploading it on this thread. The record keeps the
    // pixels only with bildBehalten; cut-outs of a record without them read
    // the texture back.
    bool NimmRohBild(const CQString& name, const CQString& datei, CQRohBild& roh, bool bildBehalten);
    // True when the current OpenGL context takes DXT1 textures. Asks the
    // driver; main thread.
    static bool KannDxt1();

    // The registry's record, or null (empty name, or not registered). For
    // reading only.
    SpriteTextur* FindeTextur(const CQString& name) const;

    // The checked form of a kept link: the link itself when it is one of
    // this registry's records and registered under the name, else the
    // record found by name, or null. The link is not dereferenced unless it
    // is a live record.
    SpriteTextur* GueltigeTextur(const SpriteTextur* link, const CQString& name) const;

    // True when the record is one of this registry's own.
    bool IstRegistriert(const SpriteTextur* textur) const;

    // Path of the picture file "./Texturen/<datei>", or of the first that
    // exists with the extension replaced by png or jpg, then gif, then bmp;
    // empty when none exists.
    static CQString SucheBildDatei(const CQString& datei);
    // Reads the picture of SucheBildDatei and makes every (192, 192, 192, 255)
    // pixel fully transparent. False when no file exists or it does not load.
    static bool LadeBild(const CQString& datei, sf::Image& bild);

protected:
    // Uploads the picture of roh (the area of it, when the area's width is
    // at least 1) and records it under the name; remembers a failure.
    bool Registriere(const CQString& name, const std::pair<std::string, std::string>& versuch,
                     CQRohBild& roh, const sf::IntRect& bereich, bool bildBehalten);

    CQMapStringToPtr Texturen;  // name -> SpriteTextur, owned
    std::set<const SpriteTextur*> Eigene;  // the records of Texturen, for the link check
    std::set<std::pair<std::string, std::string>> Fehlversuche;  // name and file that failed
};

class CQSprite : public CQSpriteVrw {
public:
    CQSprite() = default;
    // EntferneAlle, then the registry.
    ~CQSprite() override;

    // With an area: a new record owned by the caller that shares the
    // registry record's picture; when the area's width and height are
    // positive it shows that cut-out (null when the cut-out lies outside
    // the picture): as a part of the record's texture when that holds the
    // kept picture unchanged, which uploads nothing and lets the sprites of
    // one sheet be drawn together, else as a texture of its own. Without an
    // area: the registry record itself, which must never be staged in
    // Vorlage.
    SpriteTextur* KopiereTextur(const CQString& name, const sf::IntRect* bereich);

    // Scale for drawing the record at the size: 2 * size over the first
    // reference, else the second, else the texture width. Reads origin and
    // references from the record's name when its origin is still 0, 0.
    // 1.0 without record or without width.
    static float Skalierung(SpriteTextur* textur, double groesse);

    // Makes an instance of the record in Vorlage, which it takes over and
    // clears. Returns the id, 0 when nothing was staged; an id already in
    // use returns that id and leaves the existing instance unchanged.
    uint32_t NeuesSprite(int32_t ebene, int32_t layer, uint32_t nr, sf::Color farbe,
                         const CQPunkt& position, double groesse, double minGroesse, double winkel);

    // Places a texture lent by the caller (kept by the registry) under the
    // name, which gives origin and reference. Returns the id or 0.
    uint32_t SetzeSprite(int32_t ebene, int32_t layer, uint32_t nr, const CQString& name,
                         const sf::Texture* textur, sf::Color farbe, const CQPunkt& position,
                         double groesse, double minGroesse, double winkel);

    // A negative size means max(MinGroesse, |size|); the scale is recomputed
    // only on a change of at least 1e-6. Position and angle reach the
    // sprite when it is drawn. A null colour keeps the tint.
    void AktualisiereSprite(SpriteInstanz* instanz, const CQPunkt& position, double groesse,
                            double winkel, bool sichtbar, const sf::Color* farbe = nullptr);

    SpriteInstanz* Finde(uint32_t nr) const;
    bool Entferne(uint32_t nr);
    void EntferneAlle();

    // The sprite pass of a draw collection: draws each visible instance of
    // the plane and layer (-1 matches all) and clears its Sichtbar. A run of
    // instances in draw order on the same texture goes out as one triangle
    // list, its corners placed here as SFML places a lone sprite's.
    void ZeichneSprites(sf::RenderTarget& ziel, int32_t ebene, int32_t layer);

    // All instances in creation order, which is the draw order.
    const std::vector<SpriteInstanz*>& GibInstanzen() const { return Instanzen; }

    SpriteTextur* Vorlage = nullptr;  // staged record for the next NeuesSprite; not owned
    double Drehung = 0.0;             // radians, added to every angle when drawn
    bool Aktiv = true;                // instances are drawn only while true

private:
    // Draws the run gathered in Stapel and empties it.
    void ZeichneStapel(sf::RenderTarget& ziel);

    std::vector<SpriteInstanz*> Instanzen;          // owned
    std::map<uint32_t, SpriteInstanz*> NrIndex;     // the same instances by id
    // Nodes of removed ids, reused for the next new ones.
    std::vector<std::map<uint32_t, SpriteInstanz*>::node_type> FreieKnoten;
    // The current run: six corners per instance; kept for the next frame.
    std::vector<sf::Vertex> Stapel;
    const sf::Texture* StapelTextur = nullptr;
};
