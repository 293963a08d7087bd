#include "base/CQArchivHilfen.h"

#include "platform/Laufzeit.h"

void LadenAbbrechen() { LzBeenden(1002); }

void SpeichereObjekt(CQBinOStream& os, const CQObjekt* p) {
    if (!p) {
        Schreibe(os, int32_t{0});
        return;
    }
    Schreibe(os, int32_t{1});
    os.WriteString(p->GibKlassenName());
    p->Speichern(os);
}

bool LeseObjektKopf(CQBinIStream& is, std::string& klassenName) {
    int32_t marke = 0;
    Lese(is, marke);
    if (marke != 1) return false;
    is.ReadString(klassenName);
    return true;
}
