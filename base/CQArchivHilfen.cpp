#include "base/CQArchivHilfen.h"

#include "platform/Laufzeit.h"

namespace {

CQLadePruefung* gPruefung = nullptr;  // the innermost running check

}  // namespace

void LadenAbbrechen() { LzBeenden(1002); }

CQLadePruefung::CQLadePruefung() : pAussen(gPruefung) { gPruefung = this; }

CQLadePruefung::~CQLadePruefung() { gPruefung = pAussen; }

bool LaeuftLadePruefung() { return gPruefung != nullptr; }

void KlasseNichtGebaut(CQBinIStream& is, const std::string& klassenName) {
    if (!gPruefung) LadenAbbrechen();
    if (!gPruefung->bFremd) {
        gPruefung->bFremd = true;
        gPruefung->sFremd = klassenName;
    }
    // One read past the bytes left fails the stream; a stream that cannot
    // tell what is left gets one piece, and the check fails all the same.
    char puffer[4096];
    const std::size_t stuecke = is.GibRest() / sizeof puffer + 1;
    for (std::size_t i = 0; i < stuecke && !is.Fail(); ++i) is.Read(puffer, sizeof puffer);
}

void SpeichereObjekt(CQBinOStream& os, const CQObjekt* p) {
    if (!p) {
        Schreibe(os, int32_t{0});
        return;
    }
    Schreibe(os, int32_t{1});
    os.WriteString(p->GibKlassenName());
    p->Speichern(os);
}

void LadeObjektRecord(CQBinIStream& is, CQObjekt& objekt) {
    CQLeseBeobachter* beobachter = GibLeseBeobachter();
    if (beobachter) beobachter->ObjektAnfang(is, objekt.GibKlassenName());
    objekt.Laden(is);
    if (beobachter) beobachter->ObjektEnde(is);
}

bool LeseObjektKopf(CQBinIStream& is, std::string& klassenName) {
    int32_t marke = 0;
    Lese(is, marke);
    if (marke != 1) return false;
    is.ReadString(klassenName);
    return !is.Fail();
}
