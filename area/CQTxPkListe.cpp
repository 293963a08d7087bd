/*
 * Keeps trails and forecasts as lists of point pointers, with the storage for copies held by the
 * depot itself. NeuerPunkt places copies in blocks; a dropped block point passes through Weg to
 * Frei_ and is handed out again before a new slot is used, while points given from outside are
 * deleted singly. Adding to a full depot drops or reuses a point first, and Platz then makes room
 * where the list will grow. A forecast is refilled by BeginneFuellen, one Fuelle per point and
 * BeendeFuellen, in that order.
 */
#include "area/CQTxPkListe.h"

#include <algorithm>
#include <functional>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "draw/CQFarbTab.h"
#include "draw/CQSfmlWindow.h"
#include "game/CQTamerixWelt.h"

namespace {
// A trail point this close to the last one (field units, both axes, open
// bounds) adds nothing.
constexpr double kMindestAbstand = 1.5;
// Points per block: a long trail takes a few blocks, a short one wastes little.
constexpr std::size_t kBlockPunkte = 64;
constexpr int32_t kFarbSchritte = 48;
// Point places a growing depot takes at first: most trails stay within.
constexpr std::size_t kErsterPlatz = 1024;

int32_t gFarbZaehler = 0;  // shared by all depots, not stored

// Runs 0 to 47 and back to 0. A step above 47 also returns to 0, so the result never exceeds the
// last step.
int32_t NaechsterSchritt(int32_t schritt) { return schritt >= kFarbSchritte - 1 ? 0 : schritt + 1; }
}  // namespace

CQTxPkListe::~CQTxPkListe() {
    if (pExtra)
        for (CQPunkt* p : *pExtra) delete p;
    delete pExtra;
}

// Leaves the shared counter alone. The step goes from 0 to 1, and without a world the colours
// become 170 and 110.
CQTxPkDepot::CQTxPkDepot() {
    KlassenName = "CQTxPkDepot";
    NeueFarbe(nullptr);
}

// Takes the counter's step and NeueFarbe then advances it once more: a counter of 5 becomes 6 and
// the depot ends on step 6 as well. Kind and type must be set before that call, since they choose
// plane and layer.
CQTxPkDepot::CQTxPkDepot(int32_t maxAnzahl, int32_t art, int32_t typ, CQTamerixWelt* welt)
    : pWelt(welt), lMaxAnzahl(maxAnzahl), lKoerperArt(art), lKoerperTyp(typ) {
    KlassenName = "CQTxPkDepot";
    lFarbSchritt = gFarbZaehler;
    gFarbZaehler = NaechsterSchritt(gFarbZaehler);
    NeueFarbe(welt);
    HolListe();
}

// Block points have to leave the list before the base destructor runs, because it deletes what is
// still in the list and an array element must not be deleted singly.
CQTxPkDepot::~CQTxPkDepot() {
    pWelt = nullptr;
    GibBlockPunkteFrei();
}

void CQTxPkDepot::SetzeFarbZaehler(int32_t wert) { gFarbZaehler = wert; }
int32_t CQTxPkDepot::GibFarbZaehler() { return gFarbZaehler; }

// The step advances in any case, also for an unknown celestial type, which gets a layer but
// returns before the colours are chosen.
void CQTxPkDepot::NeueFarbe(CQTamerixWelt* welt) {
    lFarbSchritt = NaechsterSchritt(lFarbSchritt);
    if (lKoerperArt == 1) {
        lEbenenId = 400;
        switch (lKoerperTyp) {
            case 0: lLayerId = 1003; break;
            case 1: lLayerId = 1101; break;
            case 2:
            case 3: lLayerId = 1201; break;
            default: lLayerId = 1201; return;  // unknown type: colours stay
        }
    } else if (lKoerperArt == 2) {
        lEbenenId = 500;
        lLayerId = 2102;
    } else {
        lEbenenId = 200;
        lLayerId = 109;
    }
    CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
    const CQFarbTabSchale* schale = fenster && fenster->FarbTab ? fenster->FarbTab->Schale8 : nullptr;
    if (welt && schale) {
        // The forecast takes the entry mirrored in the cycle: step 5 uses entry 5 for the trail
        // and 42 for the forecast.
        cSpurFarbe = schale->Eintraege[lFarbSchritt].Index;
        cVorschauFarbe = schale->Eintraege[kFarbSchritte - 1 - lFarbSchritt].Index;
    } else {
        cSpurFarbe = static_cast<uint8_t>((lFarbSchritt + 169) % 256);
        cVorschauFarbe = static_cast<uint8_t>((lFarbSchritt + 109) % 256);
    }
}

// Single list of the stored fields for both writing and reading. Their order is the record's
// format, so a field moved or inserted here makes older records read wrongly.
template <class S, class F>
void CQTxPkDepot::Felder(S& s, F&& f) {
    f(s.lMaxAnzahl);
    f(s.lKoerperArt);
    f(s.lKoerperTyp);
    f(s.lEbenenId);
    f(s.lLayerId);
    f(s.lFarbSchritt);
    f(s.cSpurFarbe);
    f(s.cVorschauFarbe);
}

void CQTxPkDepot::Speichern(CQBinOStream& os) const {
    CQPkListe::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQTxPkDepot::Laden(CQBinIStream& is) {
    // The list's own points are about to be replaced; block points are taken out first and wait in
    // Frei_ for reuse.
    GibBlockPunkteFrei();
    CQPkListe::Laden(is);
    Felder(*this, FeldLeser{is});
}

bool CQTxPkDepot::IstAusBlock(const CQPunkt* p) const {
    // Comparing pointers into different arrays with < is unspecified; std::less guarantees a total
    // order. Earlier blocks count in full, the last one only up to the slots handed out.
    const std::less<const CQPunkt*> vor;
    for (std::size_t i = 0; i < Bloecke_.size(); ++i) {
        const CQPunkt* anfang = Bloecke_[i].get();
        const std::size_t n = i + 1 < Bloecke_.size() ? kBlockPunkte : BelegtImLetzten_;
        if (!vor(p, anfang) && vor(p, anfang + n)) return true;
    }
    return false;
}

void CQTxPkDepot::GibBlockPunkteFrei() {
    if (!pListe || Bloecke_.empty()) return;
    // The predicate collects the block points while remove_if closes the gaps, so the remaining
    // points keep their order. Collecting them afterwards would not work, as the tail's contents
    // are then unspecified.
    auto ende = std::remove_if(pListe->begin(), pListe->end(), [&](CQPunkt* p) {
        if (!IstAusBlock(p)) return false;
        Frei_.push_back(p);
        return true;
    });
    pListe->erase(ende, pListe->end());
}

CQPunkt* CQTxPkDepot::NeuerPunkt(const CQPunkt& punkt) {
    CQPunkt* p = nullptr;
    if (!Frei_.empty()) {
        p = Frei_.back();
        Frei_.pop_back();
    } else {
        // Reserves places for block pointers, not the blocks: a capacity of 250 gives 4, and the
        // cap of 1024 gives 16. Growth beyond that moves the pointers only; the points stay where
        // they are and the list's addresses remain valid.
        if (Bloecke_.empty() && lMaxAnzahl > 0)
            Bloecke_.reserve((std::min(static_cast<std::size_t>(lMaxAnzahl), kErsterPlatz) + kBlockPunkte - 1) /
                             kBlockPunkte);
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

// The caller must take the point out of the list or clear the list afterwards, as the slot may be
// handed out again at once.
void CQTxPkDepot::Weg(CQPunkt* p) {
    if (IstAusBlock(p))
        Frei_.push_back(p);
    else
        delete p;
}

// Needs an existing, non-empty list, as does LoescheErsten; the callers check this.
void CQTxPkDepot::LoescheLetzten() {
    CQPunkt* p = pListe->back();
    pListe->pop_back();
    Weg(p);
}

void CQTxPkDepot::LoescheErsten() {
    CQPunkt* p = pListe->front();
    pListe->erase(pListe->begin());
    Weg(p);
}

void CQTxPkDepot::Leeren() {
    if (!pListe) return;
    for (CQPunkt* p : *pListe) Weg(p);
    pListe->clear();
}

// Acts only when the list has no spare place. A capacity of 250 reserves 250 at once; one of 5000
// goes through 1024, 2048 and 4096 to 5000.
void CQTxPkDepot::Platz() {
    const std::size_t n = pListe->size();
    if (lMaxAnzahl <= 0 || n < pListe->capacity()) return;
    const std::size_t ziel = std::min(static_cast<std::size_t>(lMaxAnzahl), std::max<std::size_t>(2 * n, kErsterPlatz));
    if (ziel > n) pListe->reserve(ziel);
}

// The depot takes over the point, which must come from a plain new because Weg deletes it singly.
// With capacity 0 an empty depot still accepts one point, and the next one replaces it.
int32_t CQTxPkDepot::AddAnfang(CQPunkt* punkt) {
    if (!punkt) return GibAnzahl();
    HolListe();
    if (!pListe->empty() && GibAnzahl() >= lMaxAnzahl) LoescheLetzten();
    Platz();
    return CQPkListe::AddAnfang(punkt);
}

// Dropping comes before NeuerPunkt so that a freed block slot is available for the new copy.
int32_t CQTxPkDepot::AddKopieAnfang(const CQPunkt& punkt) {
    HolListe();
    if (!pListe->empty() && GibAnzahl() >= lMaxAnzahl) LoescheLetzten();
    Platz();
    return CQPkListe::AddAnfang(NeuerPunkt(punkt));
}

int32_t CQTxPkDepot::AddEnde(CQPunkt* punkt) {
    if (!punkt) return GibAnzahl();
    HolListe();
    if (!pListe->empty() && GibAnzahl() >= lMaxAnzahl) LoescheErsten();
    Platz();
    return CQPkListe::AddEnde(punkt);
}

int32_t CQTxPkDepot::AddKopieEnde(const CQPunkt& punkt) {
    HolListe();
    if (!pListe->empty() && GibAnzahl() >= lMaxAnzahl) {
        // The dropped front point carries the new one: no allocation.
        CQPunkt* alt = pListe->front();
        pListe->erase(pListe->begin());
        alt->Kopiere(punkt);
        static_cast<CQPkt&>(*alt) = punkt;
        pListe->push_back(alt);
        return GibAnzahl();
    }
    Platz();
    return CQPkListe::AddEnde(NeuerPunkt(punkt));
}

// Unlike the other adding methods it does not create a missing list but ignores the point.
void CQTxPkDepot::AddPunkt(const CQPunkt& punkt) {
    if (!pListe) return;
    if (!pListe->empty()) {
        const CQPunkt& vorne = *pListe->front();
        // Measured against the last recorded point, so slow movement adds up until it counts. With
        // the front at 100/100, 101.4/99 is skipped and 101.5/100 is recorded.
        if (punkt.x > vorne.x - kMindestAbstand && punkt.x < vorne.x + kMindestAbstand &&
            punkt.y > vorne.y - kMindestAbstand && punkt.y < vorne.y + kMindestAbstand)
            return;
        if (GibAnzahl() >= lMaxAnzahl) {
            // A full trail takes the oldest point's place: no allocation per frame.
            CQPunkt* alt = pListe->back();
            pListe->pop_back();
            alt->Kopiere(punkt);
            static_cast<CQPkt&>(*alt) = punkt;
            pListe->insert(pListe->begin(), alt);
            return;
        }
    }
    Platz();
    CQPkListe::AddAnfang(NeuerPunkt(punkt));
}

// The check for an empty list also ends the loop for a negative n.
void CQTxPkDepot::SetzMaxAnzahl(int32_t n) {
    while (pListe && !pListe->empty() && GibAnzahl() > n) LoescheLetzten();
    lMaxAnzahl = n;
}

// Ten old points and seven new ones: the first seven are overwritten, BeendeFuellen drops the
// other three. Beyond the old length it appends, and a fill longer than the capacity pushes out
// points at the front.
void CQTxPkDepot::Fuelle(const CQPunkt& punkt) {
    HolListe();
    if (lFuellung < GibAnzahl()) {
        CQPunkt* p = (*pListe)[static_cast<std::size_t>(lFuellung)];
        p->Kopiere(punkt);
        static_cast<CQPkt&>(*p) = punkt;
        ++lFuellung;
        return;
    }
    AddKopieEnde(punkt);
    lFuellung = GibAnzahl();
}

// lFuellung never falls below 0, so the loop stops at an empty list at the latest. A fill without
// points empties the depot.
void CQTxPkDepot::BeendeFuellen() {
    while (pListe && GibAnzahl() > lFuellung) LoescheLetzten();
}
