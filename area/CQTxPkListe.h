#pragma once
// Trail point lists: CQTxPkListe is a point list with an extra point list;
// CQTxPkDepot adds a capacity, the owner's kind and type, the plane and
// layer it draws on and a colour pair from a 48-step cycle. Depots hold the
// newest recorded point at the front; forecasts are appended, so their front
// point is the body's position.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/CQPkListe.h"

class CQTamerixSpielFeld;
class CQTamerixWelt;

class CQTxPkListe : public CQPkListe {
public:
    CQTxPkListe() { KlassenName = "CQTxPkListe"; }
    explicit CQTxPkListe(int32_t art) : CQPkListe(art) { KlassenName = "CQTxPkListe"; }
    ~CQTxPkListe() override;
    CQTxPkListe(const CQTxPkListe&) = delete;
    CQTxPkListe& operator=(const CQTxPkListe&) = delete;

    // The extra list is neither stored nor loaded.
    CQPunktFolge* pExtra = nullptr;  // owned, with its points; nothing fills it
};

class CQTxPkDepot : public CQTxPkListe {
public:
    // Capacity 250, kind and type 0, then a new colour without a world.
    CQTxPkDepot();
    // The colour step comes from the depot colour counter, which advances.
    CQTxPkDepot(int32_t maxAnzahl, int32_t art, int32_t typ, CQTamerixWelt* welt);
    ~CQTxPkDepot() override;

    // The point list's record, then the depot's fields.
    void Speichern(CQBinOStream& os) const override;
    void Laden(CQBinIStream& is) override;
    template <class S, class F>
    static void Felder(S& s, F&& f);

    // Add, AddKopie, AddEnde and AddKopieEnde: a full depot first drops its
    // back point (front insertions) or its front point (appends), and the
    // new point takes the dropped one's storage. A depot of capacity 0 that
    // is empty drops nothing.
    int32_t AddAnfang(CQPunkt* punkt) override;
    int32_t AddKopieAnfang(const CQPunkt& punkt) override;
    int32_t AddEnde(CQPunkt* punkt) override;
    int32_t AddKopieEnde(const CQPunkt& punkt) override;

    // Advances the colour step and chooses plane, layer and both colours.
    void NeueFarbe(CQTamerixWelt* welt);
    // Records a trail point: nothing within 1.5 field units of the front
    // point on both axes; when full the back point goes first.
    void AddPunkt(const CQPunkt& punkt);
    // Drops back points while more than n remain; the capacity becomes n.
    void SetzMaxAnzahl(int32_t n);
    int32_t GibMaxAnzahl() const { return lMaxAnzahl; }
    int32_t GibAnzahl() const { return pListe ? static_cast<int32_t>(pListe->size()) : 0; }

    // Refilling in place: Fuelle writes point i of the fill over the point
    // standing there, or appends; BeendeFuellen drops what lies beyond the
    // fill. A forecast refilled each frame so allocates nothing.
    void BeginneFuellen() { lFuellung = 0; }
    void Fuelle(const CQPunkt& punkt);
    void BeendeFuellen();
    // Every point goes; their storage stays for the next ones.
    void Leeren();

    // The drawings, through the field's world; the start point of the
    // where-from trail is on the screen, the others in field units.
    void ZeichneSpur(const CQTamerixSpielFeld* feld, const CQPunkt* start, uint8_t farbeA,
                     uint8_t farbeB, int32_t modus);
    void ZeichneSpurRelativ(const CQTamerixSpielFeld* feld, const CQPunkt& bezug, const CQPunkt* start,
                            int32_t modus);
    void ZeichneVorschau(bool spieler, const CQTamerixSpielFeld* feld, int32_t vgKlasse);
    // The forecast with labels: the step of schritt frames beside the first
    // point, the frame of arrival beyond the last, and while halted with
    // beschriften the step numbers (every point from 24 pixels apart, else
    // every third, none at 12 or less). radius in field units.
    void ZeichneMitMarken(uint8_t spieler, const CQTamerixSpielFeld* feld, double radius, uint32_t schritt,
                          uint8_t beschriften, int32_t stil);
    void ZeichnePunkte(const CQTamerixSpielFeld* feld, const CQPunkt* versatz, int32_t form);
    // The extra points in screen units relative to the view corner, owned by
    // the caller; null without a field.
    CQPkListe* GibBildPunkte(const CQTamerixSpielFeld* feld);

    // The depot colour counter is not stored; tests start it anew.
    static void SetzeFarbZaehler(int32_t wert);
    static int32_t GibFarbZaehler();

    CQTamerixWelt* pWelt = nullptr;  // not owned, not stored; picks the colours
    int32_t lMaxAnzahl = 250;
    int32_t lKoerperArt = 0;  // 0 projectile, 1 celestial body, 2 vehicle, 3 buoy
    int32_t lKoerperTyp = 0;  // celestial bodies: 0 asteroid, 1 planet, 2 gravitator, 3 megagrav
    int32_t lEbenenId = -1;
    int32_t lLayerId = -1;
    int32_t lFarbSchritt = 0;  // 0..47
    uint8_t cSpurFarbe = 1;
    uint8_t cVorschauFarbe = 1;

private:
    void LoescheLetzten();
    void LoescheErsten();
    void Weg(CQPunkt* p);
    // A copy of the point from the depot's blocks, so a growing trail does
    // not allocate each point apart.
    CQPunkt* NeuerPunkt(const CQPunkt& punkt);
    bool IstAusBlock(const CQPunkt* p) const;
    // Takes the block points out of the list; the list deletes the rest.
    void GibBlockPunkteFrei();
    // Room for the whole depot, at most the points already held twice over:
    // a capacity from a save or a level allocates nothing by itself.
    void Platz();

    // Storage of the depot's own copies. The list holds them beside single
    // points given from outside or loaded; a block point is never deleted
    // apart but goes back to Frei_.
    std::vector<std::unique_ptr<CQPunkt[]>> Bloecke_;
    std::size_t BelegtImLetzten_ = 0;
    std::vector<CQPunkt*> Frei_;
    int32_t lFuellung = 0;
};

// Labelled forecast of a body: numbers, frame labels, middle and end circles.
void ZeichneVorschauBeschriftet(CQTxPkDepot* depot, bool spieler, const CQTamerixSpielFeld* feld,
                                double radius, bool beschriftet, bool frameText, bool vorausschau,
                                int32_t vgKlasse, int32_t gefahr);
