/*
 * Draws one shape of a body as a circle, a set of sprites, a polygon or a polyline, and writes and
 * reads its stored state. Setze installs the source list and a separate drawing copy, which must
 * exist before Zeichne can draw. Zeichne takes names, texture links and sprite ids from the source
 * but coordinates and radii from the copy, pairing them by index. It uses the copy's points as
 * they stand, so they must already be placed for the current frame. Sprites go through
 * ZeichneSprite, which creates or updates them by id.
 */
#include "physics/CQMobPkL.h"

#include <SFML/Graphics/Rect.hpp>

#include "area/CQTamerixArea.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/CQPkListe.h"
#include "draw/CQDrawSfml.h"
#include "draw/CQPxlDrw.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

namespace {
constexpr int32_t kErsatzEbene = 20;  // the foreground plane
// Used when neither plane nor layer yields a colour. Being neither 1 nor 2, it still selects a
// palette entry in ZeichneSprite.
constexpr uint8_t kKeineFarbe = 3;
constexpr uint8_t kStandardStil = 127;

// Null without an area or a world, so callers must test the result before drawing.
CQZeichnen* ZeichnenVon(CQTamerixArea* area) {
    if (area == nullptr || area->HolWelt() == nullptr) return nullptr;
    return area->HolWelt()->GibZeichnen();
}

}  // namespace

CQMobPkL::CQMobPkL() {
    KlassenName = "CQMobPkL";
}

CQMobPkL::~CQMobPkL() {
    delete pListe;
    delete pGedreht;
    delete pZeichenListe;
}

// One field list serves both directions: S is const when saving and mutable when loading. The
// order of the lines is the stream layout, so moving, adding or removing one makes data stored
// earlier unreadable. Sprite_ and Linien_ are left out because drawing refills them.
template <class S, class F>
void CQMobPkL::Felder(S& s, F&& f) {
    f.Objekt(s.pListe);
    f.Objekt(s.pGedreht);
    f.Objekt(s.pZeichenListe);
    f(s.lZeichenId);
    f(s.lEbene);
    f(s.lLayer);
    f(s.bFarbeSuchen);
    f(s.cFarbe1);
    f(s.cFarbe2);
}

void CQMobPkL::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQMobPkL::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQMobPkL::Setze(CQPkListe* liste, const int32_t& zeichenId, const int32_t& ebene,
                     const int32_t& layer, const uint8_t& farbe1, const uint8_t& farbe2) {
    KlassenName = "CQMobPkL";
    // Passing the list already held must not delete it, hence the comparison. The turned copy
    // below is dropped in any case, since it was built from the earlier content.
    if (liste != pListe) delete pListe;
    pListe = liste != nullptr ? liste : new CQPkListe();
    delete pGedreht;
    pGedreht = nullptr;
    // Overwriting in place keeps pointers obtained from GibZeichenListe valid across a second
    // Setze.
    if (pZeichenListe != nullptr)
        pZeichenListe->KopiereVon(*pListe);
    else
        pZeichenListe = new CQPkListe(pListe);
    lZeichenId = zeichenId;
    lEbene = ebene;
    lLayer = layer;
    cFarbe1 = farbe1;
    cFarbe2 = farbe2;
    bFarbeSuchen = 1;
}

CQPkListe* CQMobPkL::GibGedrehteListe(const CQPunkt& position, const double& winkel) {
    if (pListe == nullptr) return nullptr;
    if (pGedreht == nullptr) pGedreht = new CQPkListe(pListe);
    // Starting from the source values each time keeps turns from adding up: two calls with 0.5
    // give 0.5, not 1.0. The result stays owned here, changes with the next call and dies with the
    // next Setze.
    pGedreht->UebernimmWerte(*pListe);
    pGedreht->DreheVerschiebe(winkel, position.X(), position.Y());
    return pGedreht;
}

void CQMobPkL::SetzeEbene(int32_t ebene) {
    lEbene = ebene;
    // The list needs the value too, because Zeichne prefers the list's plane over lEbene when
    // bEigeneAttribute is set.
    if (pListe != nullptr) pListe->lEbene = ebene;
}

void CQMobPkL::SetzeLayer(int32_t layer) {
    lLayer = layer;
    if (pListe != nullptr) pListe->lLayer = layer;
}

bool CQMobPkL::Zeichne(CQTamerixArea* area, const CQPunkt& position, const double& winkel,
                       const double& groesse) {
    if (pListe == nullptr || pZeichenListe == nullptr) return false;
    CQZeichnen* zeichnen = ZeichnenVon(area);
    if (zeichnen == nullptr) return false;

    int32_t ebene = lEbene;
    int32_t layer = lLayer;
    uint8_t farbe1 = cFarbe1;
    uint8_t farbe2 = cFarbe2;
    uint8_t stil = kStandardStil;
    // In the list, -1 for plane or layer, 2 for cFarbe2 and 1 for cFarbe1 mean "keep the body's
    // value". With a body cFarbe1 of 7, a list value of 1 leaves 7 and a list value of 5 gives 5.
    // The style has no such marker and is always taken over here.
    if (pListe->bEigeneAttribute != 0) {
        if (pListe->lEbene != -1) ebene = pListe->lEbene;
        if (pListe->lLayer != -1) layer = pListe->lLayer;
        if (pListe->cFarbe2 != 2) farbe2 = pListe->cFarbe2;
        if (pListe->cFarbe1 != 1) farbe1 = pListe->cFarbe1;
        stil = pListe->cStil;
    }
    const CQPunktFolge* quelle = pListe->pListe;
    const CQPunktFolge* kopie = pZeichenListe->pListe;
    const std::size_t anzahl = quelle != nullptr ? quelle->size() : 0;
    const std::size_t kopieAnzahl = kopie != nullptr ? kopie->size() : 0;

    // A single unnamed point is a circle.
    if (anzahl == 1 && kopieAnzahl >= 1 && (*kopie)[0]->sName.GetLength() == 0) {
        const CQPunkt& p = *(*kopie)[0];
        if (p.dRadius <= 0.0) return false;
        return zeichnen->Kreis(zeichnen->PixelFlag(), ebene, layer, lZeichenId, p, p.dRadius,
                               farbe1, farbe2, stil);
    }

    if (pZeichenListe->lArt == ArtSprites) {
        CQSprite* sprites = zeichnen->GibSprites();
        if (sprites == nullptr) return false;
        bool gezeichnet = false;
        // The lists may differ in length; with 5 source points and 3 copied ones, only 3 are
        // visited.
        const std::size_t n = anzahl < kopieAnzahl ? anzahl : kopieAnzahl;
        for (std::size_t i = 0; i < n; ++i) {
            CQPunkt& punkt = *(*quelle)[i];
            if (punkt.sName.GetLength() == 0) continue;
            // A kept link is checked against the registry before use.
            SpriteTextur* textur = sprites->GueltigeTextur(punkt.pTextur, punkt.sName);
            if (textur == nullptr) {
                // The id stays while the link is cleared, so a point with id 42 gets 42 back once
                // its texture is found again.
                punkt.pTextur = nullptr;
                continue;
            }
            // A change from one texture to another needs a fresh id: under the old one
            // ZeichneSprite would find the existing sprite and update only position, size, angle
            // and colour, not the texture.
            if (punkt.pTextur != textur || punkt.lNr == 0) {
                // A loaded point has its stored drawing id but no texture
                // link yet: it keeps the id, which the save counted as given out.
                const bool neueId = punkt.lNr == 0 || punkt.pTextur != nullptr;
                punkt.pTextur = textur;
                if (neueId && area != nullptr) punkt.lNr = static_cast<int32_t>(area->HolNeueObjektId());
            }
            CQMobPkLSprite& sprite = Sprite_;
            sprite.sName = punkt.sName;
            sprite.pTextur = textur;
            sprite.ptPosition = *(*kopie)[i];
            sprite.dGroesse = (*kopie)[i]->dRadius;
            sprite.dWinkel = winkel;
            if (ZeichneSprite(zeichnen, sprite, ebene, layer, farbe1,
                              static_cast<uint32_t>(punkt.lNr)) != 0)
                gezeichnet = true;
        }
        return gezeichnet;
    }

    if (pListe->lArt == ArtPolygon || pListe->lArt == ArtPolygon2) {
        const CQString& name = pListe->sTexturName;  // empty: no texture
        // An untextured polygon passes farbe2 in both colour places, so farbe1 has no effect on
        // it.
        if (name.GetLength() == 0)
            return zeichnen->PLinie(ebene, layer, lZeichenId, false, pZeichenListe, nullptr, farbe2,
                                    farbe2, stil);
        CQSprite* sprites = zeichnen->GibSprites();
        if (sprites == nullptr) return false;
        SpriteTextur* textur = sprites->GueltigeTextur(pListe->pTextur, name);
        // Storing the checked result, even null, keeps a stale link from surviving into the next
        // frame.
        pListe->pTextur = textur;
        if (textur == nullptr || textur->Textur == nullptr) return false;
        if (!Linien_) Linien_ = std::make_unique<LinienTextur>();
        LinienTextur& linien = *Linien_;
        linien.sName = name;
        linien.pTextur = textur->Textur;
        // The record is reused between frames, so without a cut-out the earlier rectangle has to
        // be cleared.
        if (pListe->pAusschnitt != nullptr)
            linien.Rechteck = sf::IntRect(pListe->pAusschnitt->links, pListe->pAusschnitt->oben,
                                          pListe->pAusschnitt->breite,
                                          pListe->pAusschnitt->hoehe);
        else
            linien.Rechteck.reset();
        linien.Zentrum = position;
        linien.dWinkel = winkel;
        (void)groesse;  // the list is already scaled by the base step
        // The list's own style is not used for textured polygons.
        return zeichnen->PLinie(ebene, layer, lZeichenId, false, pZeichenListe, &linien,
                                farbe2, farbe2, kStandardStil);
    }

    return zeichnen->PLinie(ebene, layer, lZeichenId, false, pZeichenListe, nullptr, farbe1,
                            farbe2, stil);
}

// Returns the drawing id, or 0 when nothing could be placed.
uint32_t CQMobPkL::ZeichneSprite(CQZeichnen* zeichnen, CQMobPkLSprite& sprite,
                                 const int32_t& ebene, const int32_t& layer,
                                 const uint8_t& farbe, const uint32_t& zeichenId) {
    if (zeichnen == nullptr || zeichnen->GibSprites() == nullptr) return 0;
    CQSprite* sprites = zeichnen->GibSprites();
    SpriteInstanz* instanz = sprites->Finde(zeichenId);
    if (instanz == nullptr) {
        if (sprite.pTextur != nullptr && sprite.pTextur->Textur != nullptr)
            return zeichnen->Sprite(ebene, layer, zeichenId, sprite.sName, sprite.pTextur->Textur,
                                    sprite.ptPosition, sprite.dGroesse, 1.0, sprite.dWinkel, farbe);
        // Without a usable texture the sprite is requested by name from the plane, or from the
        // substitute plane if that one is missing.
        CQZnEbene* ziel = zeichnen->FindeEbene(ebene);
        if (ziel == nullptr) ziel = zeichnen->FindeEbene(kErsatzEbene);
        if (ziel == nullptr) return 0;
        return ziel->SpriteAusschnitt(zeichnen->PixelFlag(), zeichnen->GibPalette(), sprites, layer,
                                      zeichenId, sprite.sName, sf::IntRect(), sprite.ptPosition,
                                      sprite.dGroesse, 1.0, sprite.dWinkel, farbe);
    }
    uint8_t f = farbe;
    // The first update after Setze ignores the colour passed in and takes Farbe1 of the layer, or
    // of layer 0 if that layer is missing. Creating a sprite returns earlier and leaves the flag
    // set.
    if (bFarbeSuchen != 0) {
        f = kKeineFarbe;
        CQZnEbene* ziel = zeichnen->FindeEbene(ebene);
        if (ziel == nullptr) ziel = zeichnen->FindeEbene(kErsatzEbene);
        if (ziel != nullptr) {
            CQZnLayer* l = ziel->FindeLayer(layer, false);
            if (l == nullptr) l = ziel->FindeLayer(0, false);
            if (l != nullptr) f = l->Farbe1;
        }
        bFarbeSuchen = 0;
    }
    const CQFarbEintrag* palette = zeichnen->GibPalette();
    // Colours 1 and 2 pass no tint, nor does a missing palette; others index it directly, so 3
    // uses palette[3].
    if (f == 1 || f == 2 || palette == nullptr) {
        sprites->AktualisiereSprite(instanz, sprite.ptPosition, sprite.dGroesse, sprite.dWinkel,
                                    true);
    } else {
        const sf::Color c = palette[f].Farbe;
        sprites->AktualisiereSprite(instanz, sprite.ptPosition, sprite.dGroesse, sprite.dWinkel,
                                    true, &c);
    }
    return zeichenId;
}
