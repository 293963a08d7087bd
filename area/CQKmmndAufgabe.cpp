#include "area/CQKmmndAufgabe.h"

#include "base/CQBinStream.h"

namespace {

void SchreibeWerte(CQBinOStream& os, const ReiseWerte& w) {
    Schreibe(os, w.dA);
    Schreibe(os, w.dB);
    Schreibe(os, w.dC);
    Schreibe(os, w.lN);
}

void LeseWerte(CQBinIStream& is, ReiseWerte& w) {
    Lese(is, w.dA);
    Lese(is, w.dB);
    Lese(is, w.dC);
    Lese(is, w.lN);
}

}  // namespace

CQKmmndAufgabeRakete::CQKmmndAufgabeRakete() {
    KlassenName = "CQKmmndAufgabeRakete";
    lCode = kCode;
}

CQKmmndAufgabeRakete::CQKmmndAufgabeRakete(uint32_t faellig) : CQKmmndAufgabeRakete() {
    lFaellig = faellig;
}

void CQKmmndAufgabeRakete::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, lZielId);
    Schreibe(os, lRaketeId);
    sRaketeName.Speichern(os);
    Schreibe(os, lModus);
}

void CQKmmndAufgabeRakete::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, lZielId);
    Lese(is, lRaketeId);
    sRaketeName.Laden(is);
    Lese(is, lModus);
}

CQKmmndAufgabeGehZumZiel::CQKmmndAufgabeGehZumZiel() {
    KlassenName = "CQKmmndAufgabeGehZumZiel";
    lCode = kCode;
}

CQKmmndAufgabeGehZumZiel::CQKmmndAufgabeGehZumZiel(uint32_t faellig) : CQKmmndAufgabeGehZumZiel() {
    lFaellig = faellig;
}

CQKmmndAufgabeGehZumZiel::CQKmmndAufgabeGehZumZiel(uint32_t faellig, uint32_t mblId,
                                                   const CQString& ziele, const ReiseWerte& w)
    : CQKmmndAufgabeGehZumZiel(faellig) {
    lZielId = mblId;
    sZiele = ziele;
    werte = w;
}

void CQKmmndAufgabeGehZumZiel::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, lZielId);
    sZiele.Speichern(os);
    SchreibeWerte(os, werte);
}

void CQKmmndAufgabeGehZumZiel::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, lZielId);
    sZiele.Laden(is);
    LeseWerte(is, werte);
}

CQKmmndAufgabeGehZumHandler::CQKmmndAufgabeGehZumHandler() {
    KlassenName = "CQKmmndAufgabeGehZumHandler";
    lCode = kCode;
}

CQKmmndAufgabeGehZumHandler::CQKmmndAufgabeGehZumHandler(uint32_t faellig) : CQKmmndAufgabeGehZumHandler() {
    lFaellig = faellig;
}

CQKmmndAufgabeGehZumHandler::CQKmmndAufgabeGehZumHandler(uint32_t faellig, uint32_t mblId,
                                                         const CQString& erster, const CQString& zweiter,
                                                         const ReiseWerte& w)
    : CQKmmndAufgabeGehZumHandler(faellig) {
    lZielId = mblId;
    sErster = erster;
    sZweiter = zweiter;
    werte = w;
}

void CQKmmndAufgabeGehZumHandler::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, lZielId);
    sErster.Speichern(os);
    sZweiter.Speichern(os);
    SchreibeWerte(os, werte);
}

void CQKmmndAufgabeGehZumHandler::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, lZielId);
    sErster.Laden(is);
    sZweiter.Laden(is);
    LeseWerte(is, werte);
}

CQKmmndAufgabeHandelMit::CQKmmndAufgabeHandelMit() {
    KlassenName = "CQKmmndAufgabeHandelMit";
    lCode = kCode;
}

CQKmmndAufgabeHandelMit::CQKmmndAufgabeHandelMit(uint32_t faellig) : CQKmmndAufgabeHandelMit() {
    lFaellig = faellig;
}

CQKmmndAufgabeHandelMit::CQKmmndAufgabeHandelMit(uint32_t faellig, uint32_t mblId, const CQString& partner,
                                                 int32_t handel, int32_t warten)
    : CQKmmndAufgabeHandelMit(faellig) {
    lZielId = mblId;
    sPartner = partner;
    lHandel = handel;
    lWarten = warten;
}

void CQKmmndAufgabeHandelMit::Speichern(CQBinOStream& os) const {
    CQaKmmnd::Speichern(os);
    Schreibe(os, lZielId);
    sPartner.Speichern(os);
    Schreibe(os, lHandel);
    Schreibe(os, lWarten);
}

void CQKmmndAufgabeHandelMit::Laden(CQBinIStream& is) {
    CQaKmmnd::Laden(is);
    Lese(is, lZielId);
    sPartner.Laden(is);
    Lese(is, lHandel);
    Lese(is, lWarten);
}
