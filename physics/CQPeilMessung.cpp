#include "physics/CQPeilMessung.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"

namespace {

bool IstPaar(const CQPeilMessung::Paar& p, uint32_t id1, uint32_t id2) {
    return (p.lId1 == id1 && p.lId2 == id2) || (p.lId1 == id2 && p.lId2 == id1);
}

}  // namespace

CQPeilMessung::CQPeilMessung() { KlassenName = "CQPeilMessung"; }

void CQPeilMessung::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, int32_t{0});
    Schreibe(os, lMaxAnzahl);
    Schreibe(os, static_cast<uint8_t>(bAnzeige ? 1 : 0));
    Schreibe(os, static_cast<uint8_t>(bFenster ? 1 : 0));
}

void CQPeilMessung::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    aPaare.clear();
    int32_t anzahl = 0;
    Lese(is, anzahl);
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        std::string name;
        if (!LeseObjektKopf(is, name)) continue;
        std::unique_ptr<CQObjekt> messung(ErzeugeGeladenes<CQObjekt>(is, name));
        if (!messung) break;
        messung->Laden(is);
    }
    Lese(is, lMaxAnzahl);
    uint8_t anzeige = 0;
    uint8_t fenster = 0;
    Lese(is, anzeige);
    Lese(is, fenster);
    bAnzeige = anzeige != 0;
    bFenster = fenster != 0;
}

void CQPeilMessung::Umschalte(uint32_t id1, int32_t art1, uint32_t id2, int32_t art2) {
    const auto vorher = aPaare.size();
    aPaare.erase(std::remove_if(aPaare.begin(), aPaare.end(),
                                [id1, id2](const Paar& p) { return IstPaar(p, id1, id2); }),
                 aPaare.end());
    if (aPaare.size() != vorher) return;
    // The limit is compared unsigned: a negative one takes any number.
    if (static_cast<uint32_t>(aPaare.size()) >= static_cast<uint32_t>(lMaxAnzahl)) return;
    aPaare.push_back(Paar{id1, art1, id2, art2});
}

bool CQPeilMessung::IstGemessen(uint32_t id1, uint32_t id2) const {
    return std::any_of(aPaare.begin(), aPaare.end(),
                       [id1, id2](const Paar& p) { return IstPaar(p, id1, id2); });
}
