#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

// Placeholder bodies: no piece is loaded until the music list lands.

CQTxMusik::CQTxMusik() { KlassenName = "CQTxMusik"; }

CQTxMusik::~CQTxMusik() { delete Instrument; }

void CQTxMusik::SetzeInstrument(CQMusik* instrument) {
    if (instrument == Instrument) return;
    delete Instrument;
    Instrument = instrument;
}

void CQTxMusik::WaehleKlavier() {}
void CQTxMusik::WaehleSinus() {}

void CQTxMusik::SpielNotenName(const CQString& name) {
    const int32_t index = NotenIndex(name);
    if (index >= CQMusik::BankGroesse) return;
    if (CQMusik* instrument = GeladenesInstrument(this)) instrument->SpielNote(index, true, false);
}

void CQTxMusik::SetzeMelodie(const CQPunkt& punkt, int32_t takte, int32_t schlaege, double schrittweite,
                             const CQString& melodie, int32_t wiederholung) {
    NotenPunkt = punkt;
    Takte = takte;
    Schlaege = schlaege;
    Schrittweite = schrittweite;
    Wiederholung = wiederholung;
    if (melodie == CQString("X")) return;
    Melodie = melodie == CQString("NurKlavier") ? Aufnahme : melodie;
}

void CQTxMusik::Speichern(CQBinOStream& os) const { CQKrachVrw::Speichern(os); }
void CQTxMusik::Laden(CQBinIStream& is) { CQKrachVrw::Laden(is); }
