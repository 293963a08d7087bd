/*
 * Sorts drawing requests into planes and layers and paints them in a fixed order, back to front.
 * Two tables give that order and the defaults of each layer; the constructor builds every plane
 * and layer from them once and then draws a first frame. ZaehleAuftrag counts each request and
 * sets Geaendert, which ZeichneFrame reads. In direct mode it plays the layers' collections;
 * otherwise ZeichneAlles walks the kept objects, using the counts to skip and stop early, and
 * RuckSetzen clears objects and counts. Planes and layers only borrow the painter, so it must
 * outlive them.
 */
#include "draw/CQZeichnen.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/GlResource.hpp>

#include "draw/CQDrawSfmlDrawCollection.h"
#include "draw/CQMalenSfml.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZnObjekt.h"

namespace {

// Planes in drawing order with their layers in drawing order; layer 0
// comes first in every plane and is not listed.
struct EbenenEintrag {
    int32_t Nr = 0;
    const char* Name = "";
    std::vector<int32_t> Layers;
};

// The order of the rows is the drawing order, not the numbers: plane 700 is painted before 300.
// The last row also serves as fallback for an unknown plane number, so moving it changes more than
// the order. A layer number may stand in several planes, as 1003 does in 100, 400 and 900; each
// plane then gets its own layer object.
const std::vector<EbenenEintrag>& EbenenTabelle() {
    static const std::vector<EbenenEintrag> tabelle = {
        {10, "HinterGrund", {101, 102, 103, 104, 105, 106, 108, 10001}},
        {100, "SpielHinterGrund", {1002, 3150, 1003, 1101, 1201, 1301}},
        {200, "GravFeld", {109, 110}},
        {700, "EnergieKugeln", {5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008}},
        {600, "KampfKugeln", {4001, 4002, 4003}},
        {500, "Mbl's", {2000, 2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109,
                        3110, 3130, 3120, 3140, 3150, 3160, 2200, 2300, 2400, 2500, 2600,
                        2800, 2700, 6000, 2900, 2950, 3000}},
        {400, "Grv's", {1005, 1003, 1101, 1201, 1301, 1004, 1102, 1202, 1302, 3000}},
        {300, "Messung", {20001}},
        {900, "SpielVorderGrund", {1001, 1000, 1003, 1101, 1201, 1301, 6000, 107}},
        {20, "VorderGrund", {10002, 108, 10001, 107}},
    };
    return tabelle;
}

// SFML takes a lock on the thread's GL context for every texture it binds
// and builds the lock's state anew whenever the last lock goes: one lock
// held over the frame's drawing keeps that state for all of the frame.
class KontextSperre : sf::GlResource {
    // Held from construction to destruction of the object. The lock type is a protected member of
    // sf::GlResource, hence the inheritance.
    TransientContextLock sperre;
};

const EbenenEintrag* FindeEbenenEintrag(int32_t nr) {
    for (const EbenenEintrag& e : EbenenTabelle())
        if (e.Nr == nr) return &e;
    return nullptr;
}

// Layer defaults: colours are palette entries, 3 the no-colour entry.
struct LayerEintrag {
    int32_t Nr = 0;
    const char* Name = "";
    uint8_t Farbe1 = 0;
    uint8_t Farbe2 = 0;
    uint8_t Stil = 0;
};

// The first row must stay layer 0, because the lookup returns it for unknown numbers. The other
// rows may stand in any order, since the search is linear.
constexpr LayerEintrag LayerTabelle[] = {
    {0, "Standard", 255, 3, 0},
    {101, "SpielFeldRand1", 227, 3, 3},
    {102, "SpielFeldRand2", 185, 3, 2},
    {103, "FadenKreuz-0-", 19, 3, 2},
    {104, "FadenKreuz-1-", 37, 3, 2},
    {105, "FadenKreuz-2-", 61, 3, 2},
    {106, "FadenKreuz-3-", 127, 3, 2},
    {107, "Pause", 181, 3, 0},
    {108, "SpielInfoHinterGrund", 177, 3, 0},
    {109, "GravFeldDarstellung", 141, 3, 0},
    {110, "GravFeldBeschreibungen", 134, 3, 0},
    {1000, "InfoBoje", 185, 3, 0},
    {1001, "InfoBojeAlt", 201, 3, 0},
    {1002, "Radar", 248, 248, 0},
    {1003, "Asterioden", 237, 237, 0},
    {1004, "AsteriodenInfo", 197, 197, 0},
    {1005, "SCHROTT", 0, 193, 0},
    {1101, "Planeten", 227, 227, 0},
    {1102, "PlanetenInfo", 181, 181, 0},
    {1201, "Gravitatoren", 222, 222, 0},
    {1202, "GravitatorenInfo", 173, 173, 0},
    {1301, "", 217, 217, 0},
    {1302, "MegaGravInfo", 213, 213, 0},
    {2000, "AREAMOBIL_GrundLayer", 227, 253, 0},
    {2100, "AREAMOBIL_NEUTRAL", 94, 173, 0},
    {2101, "AREAMOBIL_NEUTRALINFO", 173, 94, 0},
    {2102, "AREAMOBIL_A1", 100, 181, 0},
    {2103, "AREAMOBIL_A1INFO", 181, 100, 0},
    {2104, "AREAMOBIL_A2", 213, 124, 0},
    {2105, "AREAMOBIL_A2INFO", 124, 213, 0},
    {2106, "AREAMOBIL_A3", 118, 205, 0},
    {2107, "AREAMOBIL_A3INFO", 205, 118, 0},
    {2108, "AREAMOBIL_A4", 112, 197, 0},
    {2109, "AREAMOBIL_A4INFO", 197, 112, 0},
    {2200, "KRAFTWERK", 109, 109, 0},
    {2300, "AKKU", 109, 109, 0},
    {2400, "TREIBWERK", 109, 109, 0},
    {2500, "TANKAUSSEN", 91, 193, 0},
    {2600, "FERNORTUNG", 91, 169, 0},
    {2700, "WAFFENWERK", 91, 91, 0},
    {2800, "KAMPFTURM", 72, 72, 0},
    {2900, "WAFFEN", 205, 205, 0},
    {2950, "WAFFEX", 205, 205, 0},
    {3000, "AREA_SL", 227, 253, 0},
    {3110, "TANKERKWTW", 124, 193, 0},
    {3120, "TWTANKERKW", 78, 64, 0},
    {3130, "TWTANKERTW", 155, 134, 0},
    {3140, "FRACHTER", 68, 138, 0},
    {3150, "WERFT", 94, 94, 0},
    {3160, "MUNITION", 72, 144, 0},
    {4001, "Roter Drachen", 245, 3, 0},
    {4002, "Gelber Teufel", 220, 3, 0},
    {4003, "Blaue Glut", 234, 3, 0},
    {5000, "GravEnergie", 208, 3, 0},
    {5001, "KometenSchweif", 193, 3, 0},
    {5002, "Kollision", 254, 3, 0},
    {5003, "Explosion", 170, 3, 0},
    {5004, "Atmosph\xE4renGlut", 221, 3, 0},
    {5005, "Treffer1", 216, 3, 0},
    {5006, "Treffer2", 139, 3, 0},
    {5007, "ThermoEnergie", 199, 3, 0},
    {5008, "Fusion", 176, 3, 0},
    {6000, "HullKreise", 227, 3, 0},
    {10001, "SpielInfoVorderGrund", 169, 3, 0},
    {10002, "MausKoordinaten", 71, 3, 0},
    {20001, "PeilMessung", 185, 3, 3},
};

// Never fails: a number without a row gives the Standard row.
const LayerEintrag& FindeLayerEintrag(int32_t nr) {
    for (const LayerEintrag& e : LayerTabelle)
        if (e.Nr == nr) return e;
    return LayerTabelle[0];
}

// Pixel text size used where a kept object asks for the layer's size.
constexpr uint8_t StandardTextGroesse = 9;

void LoescheObjekte(CQZnLayer& layer) {
    for (CQZnObjekt* objekt : layer.Objekte) delete objekt;
    layer.Objekte.clear();
}

}  // namespace

// ---------------------------------------------------------------- CQZnLayer

CQZnLayer::CQZnLayer(int32_t ebenenNr, int32_t nr, CQMalenSfml* maler) : Maler(maler) {
    // Nr comes from the row found, not from the argument, so a number without a row makes a layer
    // that reports Nr 0. EbenenNr is taken over as given.
    const LayerEintrag& eintrag = FindeLayerEintrag(nr);
    Name = eintrag.Name;
    EbenenNr = ebenenNr;
    Nr = eintrag.Nr;
    Farbe1 = eintrag.Farbe1;
    Farbe2 = eintrag.Farbe2;
    Stil = eintrag.Stil;
    TextGroesse = StandardTextGroesse;
}

CQZnLayer::~CQZnLayer() {
    // The painter is borrowed; CQZeichnen deletes it after the planes.
    Maler = nullptr;
    delete Sammlung;
    Sammlung = nullptr;
    LoescheObjekte(*this);
    // Only the entries from VorratNaechstes on are deleted here: with 5 entries and
    // VorratNaechstes 2, those at 2, 3 and 4. The earlier slots are not freed through this list.
    for (std::size_t i = VorratNaechstes; i < Vorrat.size(); ++i) delete Vorrat[i];
    Vorrat.clear();
}

// Creates the collection on first use, and only with a painter in direct mode; otherwise the
// result stays null. The layer owns it.
CQDrawSfmlDrawCollection* CQZnLayer::GibSammlung() {
    if (!Sammlung && Maler && Maler->IstDirekt()) Sammlung = new CQDrawSfmlDrawCollection;
    return Sammlung;
}

// ---------------------------------------------------------------- CQZnEbene

CQZnEbene::CQZnEbene(int32_t nr) {
    const EbenenEintrag* eintrag = FindeEbenenEintrag(nr);
    // An unknown number takes name and Nr of the last table row, plane 20.
    if (!eintrag) eintrag = &EbenenTabelle().back();
    Name = eintrag->Name;
    Nr = eintrag->Nr;
}

CQZnEbene::~CQZnEbene() {
    for (CQZnLayer* layer : Layers) delete layer;
    Layers.clear();
}

// A number already present is ignored. The search must run with letzter false: with true, asking
// for 101 while only layer 0 exists would return layer 0, and 101 would never be added.
void CQZnEbene::NeuerLayer(int32_t nr, CQMalenSfml* maler) {
    if (FindeLayer(nr, false)) return;
    Layers.push_back(new CQZnLayer(Nr, nr, maler));
}

// With letzter, a missing number yields the last layer, which is drawn on top in this plane; null
// then means that the plane has no layers.
CQZnLayer* CQZnEbene::FindeLayer(int32_t nr, bool letzter) const {
    for (CQZnLayer* layer : Layers)
        if (layer->Nr == nr) return layer;
    if (letzter && !Layers.empty()) return Layers.back();
    return nullptr;
}

// --------------------------------------------------------------- CQZeichnen

CQZeichnen::CQZeichnen(CQSfmlWindow* fenster, bool direkt, CQNebenArbeit* neben) : Fenster(fenster) {
    // Without a window no painter and no planes exist; ZeichneFrame and ZeichneAlles test for
    // this.
    if (!Fenster) return;
    // The painter must come before the planes, as NeueEbene hands its pointer to each layer.
    Maler = new CQMalenSfml(Fenster, direkt);
    if (direkt) LadeSpriteListe(neben);
    Fenster->HintergrundZeigen = false;
    Fenster->VordergrundZeigen = false;
    for (const EbenenEintrag& eintrag : EbenenTabelle()) NeueEbene(eintrag.Nr);
    ZeichneFrame();
}

CQZeichnen::~CQZeichnen() {
    // Planes first: their layers and collections refer to painter and sprites.
    for (CQZnEbene* ebene : Ebenen) delete ebene;
    Ebenen.clear();
    delete Sprites;
    Sprites = nullptr;
    delete Maler;
    Maler = nullptr;
}

void CQZeichnen::NeueEbene(int32_t nr) {
    for (const CQZnEbene* ebene : Ebenen)
        if (ebene->Nr == nr) return;
    CQZnEbene* ebene = new CQZnEbene(nr);
    // Layer 0 goes in first because layers are drawn in the order they were added.
    ebene->NeuerLayer(0, Maler);
    if (const EbenenEintrag* eintrag = FindeEbenenEintrag(nr))
        for (int32_t layer : eintrag->Layers) ebene->NeuerLayer(layer, Maler);
    Ebenen.push_back(ebene);
}

// Null while Stumm is set, even for a known number, so callers must expect it; ZaehleAuftrag
// ignores a null plane. An unknown number otherwise gives the last plane, the one drawn on top.
CQZnEbene* CQZeichnen::FindeEbene(int32_t nr) const {
    if (Stumm) return nullptr;
    for (CQZnEbene* ebene : Ebenen)
        if (ebene->Nr == nr) return ebene;
    return Ebenen.empty() ? nullptr : Ebenen.back();
}

// Raises the plane's count and the total together, since ZeichneAlles compares the two. The
// layer's own Anzahl is not raised here, yet ZeichneAlles skips a layer where it is 0.
void CQZeichnen::ZaehleAuftrag(CQZnEbene* ebene) {
    if (!ebene) return;
    ++ebene->Anzahl;
    ++ZeichenZahl;
    Geaendert = true;
}

void CQZeichnen::SetzeSprites(CQSprite* sprites) {
    // Takes ownership of the new manager and deletes the old one. Setting the same pointer again
    // must not delete it, or Sprites would dangle; null just removes the manager.
    if (Sprites != sprites) delete Sprites;
    Sprites = sprites;
}

bool CQZeichnen::IstDirekt() const { return Maler && Maler->IstDirekt(); }

const CQFarbEintrag* CQZeichnen::GibPalette() const {
    return Fenster ? Fenster->GibPalette() : nullptr;
}

bool CQZeichnen::ZeichneFrame() {
    // Without a window there is neither painter nor plane.
    if (!Fenster || !Maler) {
        ZeichenZahl = 0;
        return true;
    }
    if (!IstDirekt()) return ZeichneAlles();

    // Objects kept in direct mode (a pixel flag on an operation without a
    // pixel form) go into their layer's collection now and leave the layer,
    // so they do not pile up frame after frame.
    for (CQZnEbene* ebene : Ebenen)
        for (CQZnLayer* layer : ebene->Layers) {
            if (layer->Objekte.empty()) continue;
            CQDrawSfmlDrawCollection* sammlung = layer->GibSammlung();
            for (CQZnObjekt* objekt : layer->Objekte)
                if (!objekt->Gemalt)
                    objekt->Zeichne(Maler, layer->Farbe1, layer->Farbe2, layer->Stil,
                                    layer->TextGroesse, sammlung);
            layer->LegeObjekteAb();
        }

    if (Sprites) {
        const size_t instanzen = Sprites->GibInstanzen().size();
        if (instanzen > 0) {
            // A single instance, visible or not, is enough to force a redraw: with no requests and
            // 3 instances, the total becomes 3 and Geaendert is set.
            ZeichenZahl += static_cast<uint32_t>(instanzen);
            Geaendert = true;
        }
    }

    // Lives until the function returns, so it also spans BeendeFrame.
    const KontextSperre sperre;
    if (Geaendert) {
        // With drawing switched off the collections are not played, and Geaendert and the counts
        // of planes and layers stay as they are; only the total is cleared.
        if (!Fenster->Zeichnen) {
            ZeichenZahl = 0;
            return true;
        }
        Fenster->BeginneFrame();
        sf::RenderTarget* ziel = Fenster->RenderFenster;
        for (CQZnEbene* ebene : Ebenen) {
            for (CQZnLayer* layer : ebene->Layers) {
                // Reads the member instead of calling GibSammlung, so a layer that was never drawn
                // on gets no collection just for this pass.
                if (layer->Sammlung) layer->Sammlung->Zeichne(ziel, layer->EbenenNr, layer->Nr);
                layer->Anzahl = 0;
            }
            ebene->Anzahl = 0;
        }
        Fenster->BeendeFrame();
    } else {
        // Nothing changed: the frame is still begun and ended, but no collection is played.
        Fenster->BeginneFrame();
        Fenster->BeendeFrame();
    }
    ZeichenZahl = 0;
    return true;
}

bool CQZeichnen::ZeichneAlles() {
    bool ergebnis = true;
    if (!Fenster || !Maler) return ergebnis;

    if (Geaendert) {
        uint32_t gemalt = 0;
        if (Fenster->Zeichnen) {
            for (CQZnEbene* ebene : Ebenen) {
                // Once the planes painted account for all counted requests, the rest hold none.
                // With 5 requests, 2 in plane 10 and 3 in plane 500, the walk ends after plane
                // 500. The layer loop stops by the same rule against the plane's count.
                if (gemalt >= ZeichenZahl) break;
                if (ebene->Anzahl == 0) continue;
                uint32_t summe = 0;
                for (CQZnLayer* layer : ebene->Layers) {
                    if (summe >= ebene->Anzahl) break;
                    if (layer->Anzahl == 0) continue;
                    for (CQZnObjekt* objekt : layer->Objekte)
                        if (!objekt->Gemalt)
                            objekt->Zeichne(Maler, layer->Farbe1, layer->Farbe2, layer->Stil,
                                            layer->TextGroesse);
                    summe += layer->Anzahl;
                    layer->Anzahl = 0;
                }
                gemalt += ebene->Anzahl;
                ebene->Anzahl = 0;
            }
        }
        // Saved first, because RuckSetzen counts ZeichenZahl down. The result is true only when
        // the planes' counts add up to it; with drawing switched off gemalt stays 0, so any
        // counted request gives false.
        const uint32_t n = ZeichenZahl;
        RuckSetzen();
        ergebnis = (gemalt == n);
    } else {
        // Objects of uncounted requests are not painted, but go with the frame.
        RuckSetzen();
    }
    // Counts beyond the objects deleted (requests that kept nothing) end here.
    ZeichenZahl = 0;

    // Played whether or not anything changed, in a frame of its own; -1, -1 matches every plane
    // and layer in the sprite pass.
    if (CQDrawSfmlDrawCollection* eigene = Maler->GibEigeneSammlung()) {
        Fenster->BeginneFrame();
        eigene->Zeichne(Fenster->RenderFenster, -1, -1);
        Fenster->BeendeFrame();
    }
    return ergebnis;
}

// Without direct mode, takes one off the total per kept object and clears the layers; true when
// nothing is left over. 5 requests with 3 objects leave 2 and give false; 3 requests with 5
// objects stop at 0 and give true.
bool CQZeichnen::RuckSetzen() {
    Geaendert = false;
    if (!IstDirekt() && Maler) {
        for (CQZnEbene* ebene : Ebenen) {
            for (CQZnLayer* layer : ebene->Layers) {
                layer->Anzahl = 0;
                // An object that was never counted must not wrap the count.
                for (std::size_t i = 0; i < layer->Objekte.size() && ZeichenZahl > 0; ++i)
                    --ZeichenZahl;
                layer->LegeObjekteAb();
            }
            // A stale plane count would end the next frame's walk before
            // the planes that really hold requests.
            ebene->Anzahl = 0;
        }
        return ZeichenZahl == 0;
    }
    // Direct mode, or no painter: only the counts are zeroed; objects and collections stay
    // untouched, and the result is always true.
    ZeichenZahl = 0;
    for (CQZnEbene* ebene : Ebenen) {
        ebene->Anzahl = 0;
        for (CQZnLayer* layer : ebene->Layers) layer->Anzahl = 0;
    }
    return true;
}
