#pragma once
// The drawing requests a kept-mode scene manager holds, each with its plane
// and layer, in plane and layer order.

#include <cstdint>
#include <string>
#include <vector>

#include "draw/CQZeichnen.h"
#include "draw/CQZnObjekt.h"

struct ZeichenAuftrag {
    int32_t ebene;
    int32_t layer;
    const CQZnObjekt* objekt;
    int32_t Art() const { return objekt->Art; }
    std::string Text() const { return objekt->Text ? objekt->Text->GibText() : std::string(); }
};

inline std::vector<ZeichenAuftrag> AlleAuftraege(const CQZeichnen& zeichnen) {
    std::vector<ZeichenAuftrag> alle;
    for (const CQZnEbene* ebene : zeichnen.GibEbenen())
        for (const CQZnLayer* layer : ebene->Layers)
            for (const CQZnObjekt* o : layer->Objekte) alle.push_back({ebene->Nr, layer->Nr, o});
    return alle;
}

// Those of one kind, on one plane (and layer, unless it is -1).
inline std::vector<ZeichenAuftrag> ArtAuftraege(const CQZeichnen& zeichnen, int32_t art,
                                             int32_t ebene, int32_t layer = -1) {
    std::vector<ZeichenAuftrag> treffer;
    for (const ZeichenAuftrag& a : AlleAuftraege(zeichnen))
        if (a.Art() == art && a.ebene == ebene && (layer < 0 || a.layer == layer))
            treffer.push_back(a);
    return treffer;
}

// The texts on one plane (and layer), either kind of text.
inline std::vector<ZeichenAuftrag> TextAuftraege(const CQZeichnen& zeichnen, int32_t ebene,
                                                 int32_t layer = -1) {
    std::vector<ZeichenAuftrag> treffer;
    for (const ZeichenAuftrag& a : AlleAuftraege(zeichnen))
        if ((a.Art() == CQZnObjekt::ArtText || a.Art() == CQZnObjekt::ArtPixelText) &&
            a.ebene == ebene && (layer < 0 || a.layer == layer))
            treffer.push_back(a);
    return treffer;
}
