#include "physics/CQGrvFlugbahn.h"

#include <algorithm>
#include <string>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"

CQGrvFlugbahn::CQGrvFlugbahn() { KlassenName = "CQGrvFlugbahn"; }

void CQGrvFlugbahn::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, static_cast<int32_t>(aEintraege.size()));
    for (const Eintrag& e : aEintraege) {
        Schreibe(os, int32_t{1});
        os.WriteString("CQFlgbahn");
        Schreibe(os, uint8_t{1});
        Schreibe(os, static_cast<uint8_t>(e.bVerbinden ? 1 : 0));
        Schreibe(os, e.lObjektArt);
        Schreibe(os, e.lObjektId);
        Schreibe(os, e.lDauer);
        Schreibe(os, int32_t{0});  // attracting bodies, rebuilt every frame
    }
    Schreibe(os, static_cast<uint8_t>(bUeberwachung ? 1 : 0));
    Schreibe(os, lReferenzId);
    ptReferenz.Speichern(os);
    ptReferenz2.Speichern(os);
}

void CQGrvFlugbahn::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    aEintraege.clear();
    int32_t anzahl = 0;
    Lese(is, anzahl);
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        std::string name;
        if (!LeseObjektKopf(is, name)) continue;
        if (name != "CQFlgbahn") {
            KlasseNichtGebaut(is, name);
            break;
        }
        Eintrag e;
        uint8_t ein = 0;
        uint8_t verbinden = 0;
        Lese(is, ein);
        Lese(is, verbinden);
        e.bVerbinden = verbinden != 0;
        Lese(is, e.lObjektArt);
        Lese(is, e.lObjektId);
        Lese(is, e.lDauer);
        int32_t ziele = 0;
        Lese(is, ziele);
        for (int32_t z = 0; z < ziele && !is.Fail(); ++z) {
            int32_t id = 0;
            Lese(is, id);
        }
        aEintraege.push_back(e);
    }
    uint8_t ueberwachung = 0;
    Lese(is, ueberwachung);
    bUeberwachung = ueberwachung != 0;
    Lese(is, lReferenzId);
    ptReferenz.Laden(is);
    ptReferenz2.Laden(is);
}

bool CQGrvFlugbahn::UmschaltenObjekt(uint32_t id, int32_t art, bool verbinden, bool markieren,
                                     int32_t dauer) {
    ++lUmschaltZahl;
    if (IstUeberwacht(id)) return EntferneObjekt(id);
    Eintrag e;
    e.lObjektId = id;
    e.lObjektArt = art;
    e.bVerbinden = verbinden;
    e.bMarkieren = markieren;
    e.lDauer = dauer;
    aEintraege.push_back(e);
    if (markieren) bUeberwachung = true;
    return true;
}

bool CQGrvFlugbahn::EntferneObjekt(uint32_t id) {
    const auto vorher = aEintraege.size();
    aEintraege.erase(std::remove_if(aEintraege.begin(), aEintraege.end(),
                                    [id](const Eintrag& e) { return e.lObjektId == id; }),
                     aEintraege.end());
    return aEintraege.size() != vorher;
}

bool CQGrvFlugbahn::IstUeberwacht(uint32_t id) const {
    return std::any_of(aEintraege.begin(), aEintraege.end(),
                       [id](const Eintrag& e) { return e.lObjektId == id; });
}
