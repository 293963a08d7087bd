#include "area/CQTxPkListe.h"

#include <algorithm>
#include <functional>

namespace {
// A trail point this close to the last one (field units, both axes, open
// bounds) adds nothing.
constexpr double kMindestAbstand = 1.5;
// Points per block: a long trail takes a few blocks, a short one wastes little.
constexpr std::size_t kBlockPunkte = 64;
}  // namespace

CQTxPkListe::CQTxPkListe(int32_t maxAnzahl, int32_t art) : CQPkListe(art), lMaxAnzahl(maxAnzahl) {
    KlassenName = "CQTxPkListe";
    HolListe();
}

CQTxPkListe::~CQTxPkListe() { GibBlockPunkteFrei(); }

void CQTxPkListe::Laden(CQBinIStream& is) {
    GibBlockPunkteFrei();
    CQPkListe::Laden(is);
}

bool CQTxPkListe::IstAusBlock(const CQPunkt* p) const {
    const std::less<const CQPunkt*> vor;
    for (std::size_t i = 0; i < Bloecke_.size(); ++i) {
        const CQPunkt* anfang = Bloecke_[i].get();
        const std::size_t n = i + 1 < Bloecke_.size() ? kBlockPunkte : BelegtImLetzten_;
        if (!vor(p, anfang) && vor(p, anfang + n)) return true;
    }
    return false;
}

void CQTxPkListe::GibBlockPunkteFrei() {
    if (!pListe || Bloecke_.empty()) return;
    auto ende = std::remove_if(pListe->begin(), pListe->end(), [&](CQPunkt* p) {
        if (!IstAusBlock(p)) return false;
        Frei_.push_back(p);
        return true;
    });
    pListe->erase(ende, pListe->end());
}

CQPunkt* CQTxPkListe::NeuerPunkt(const CQPunkt& punkt) {
    CQPunkt* p = nullptr;
    if (!Frei_.empty()) {
        p = Frei_.back();
        Frei_.pop_back();
    } else {
        if (Bloecke_.empty() && lMaxAnzahl > 0)
            Bloecke_.reserve((static_cast<std::size_t>(lMaxAnzahl) + kBlockPunkte - 1) / kBlockPunkte);
        if (Bloecke_.empty() || BelegtImLetzten_ == kBlockPunkte) {
            Bloecke_.push_back(std::make_unique<CQPunkt[]>(kBlockPunkte));
            BelegtImLetzten_ = 0;
        }
        p = &Bloecke_.back()[BelegtImLetzten_++];
    }
    // As the copy constructor: the fields, then the coordinates as they stand.
    p->Kopiere(punkt);
    static_cast<CQPkt&>(*p) = punkt;
    return p;
}

void CQTxPkListe::LoescheLetzten() {
    CQPunkt* p = pListe->back();
    pListe->pop_back();
    if (IstAusBlock(p))
        Frei_.push_back(p);
    else
        delete p;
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
    AddAnfang(NeuerPunkt(punkt));
}

void CQTxPkListe::SetzMaxAnzahl(int32_t n) {
    while (pListe && !pListe->empty() && GibAnzahl() > n) LoescheLetzten();
    lMaxAnzahl = n;
}
