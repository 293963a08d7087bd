#include "area/CQTxPkListe.h"

namespace {
// A trail point this close to the last one (field units, both axes, open
// bounds) adds nothing.
constexpr double kMindestAbstand = 1.5;
}  // namespace

CQTxPkListe::CQTxPkListe(int32_t maxAnzahl, int32_t art) : CQPkListe(art), lMaxAnzahl(maxAnzahl) {
    KlassenName = "CQTxPkListe";
    HolListe();
}

void CQTxPkListe::LoescheLetzten() {
    delete pListe->back();
    pListe->pop_back();
}

void CQTxPkListe::AddPunkt(const CQPunkt& punkt) {
    if (!pListe) return;
    if (!pListe->empty()) {
        const CQPunkt& vorne = *pListe->front();
        if (punkt.x > vorne.x - kMindestAbstand && punkt.x < vorne.x + kMindestAbstand &&
            punkt.y > vorne.y - kMindestAbstand && punkt.y < vorne.y + kMindestAbstand)
            return;
        if (GibAnzahl() >= lMaxAnzahl) {
            // A full trail takes the oldest point's place: no allocation per frame.
            CQPunkt* alt = pListe->back();
            pListe->pop_back();
            alt->Kopiere(punkt);
            pListe->insert(pListe->begin(), alt);
            return;
        }
    }
    // Room for the full trail at once: growing point by point would move
    // the sequence again and again.
    if (lMaxAnzahl > 0 && pListe->capacity() < static_cast<std::size_t>(lMaxAnzahl))
        pListe->reserve(static_cast<std::size_t>(lMaxAnzahl));
    AddKopieAnfang(punkt);
}

void CQTxPkListe::SetzMaxAnzahl(int32_t n) {
    while (pListe && !pListe->empty() && GibAnzahl() > n) LoescheLetzten();
    lMaxAnzahl = n;
}
