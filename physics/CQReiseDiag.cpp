/*
 * Stores and restores the series of a travel diagram together with their largest values and window
 * data, and makes or releases the series. A series exists only once HolReihe or Laden has made it,
 * and a null one is stored as a count of 0. Writing and reading share Felder, so the order there
 * is the record's format.
 */
#include "physics/CQReiseDiag.h"

#include <algorithm>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"

namespace {

// A series: its count (0 for none), then its values oldest first.
void Verlauf(const std::unique_ptr<CQReiseDiag::Werte>& reihe, const FeldSchreiber& f) {
    const std::size_t n = reihe ? reihe->GibAnzahl() : 0;
    f(static_cast<int32_t>(n));
    for (std::size_t i = 0; i < n; ++i) f(reihe->Wert(i));
}

// Replaced only for a count above 0.
void Verlauf(std::unique_ptr<CQReiseDiag::Werte>& reihe, const FeldLeser& f) {
    int32_t anzahl = 0;
    f(anzahl);
    if (anzahl <= 0 || f.is.Fail()) return;
    std::vector<double> werte;
    LeseRecords(f.is, anzahl, werte);
    auto neu = std::make_unique<CQReiseDiag::Werte>();
    for (double d : werte) neu->Notiere(d, werte.size());
    reihe = std::move(neu);
}

}  // namespace

CQReiseDiag::~CQReiseDiag() {
    pBesitzer = nullptr;
    LoescheReihen();
}

void CQReiseDiag::LoescheReihen() {
    for (auto& reihe : aReihen) reihe.reset();
}

// Clamped on each call because lMaxWerte may come from a record: 0 gives 1 and 20000 gives 16384.
std::size_t CQReiseDiag::GibGrenze() const {
    return static_cast<std::size_t>(std::clamp<int32_t>(lMaxWerte, 1, kMaxWerte));
}

// The reference ends with the series, so it must not be kept across LoescheReihen or Laden.
CQReiseDiag::Werte& CQReiseDiag::HolReihe(Reihe r) {
    if (!aReihen[r]) aReihen[r] = std::make_unique<Werte>();
    return *aReihen[r];
}

template <class S, class F>
void CQReiseDiag::Felder(S& s, F&& f) {
    f(s.dMaxVg);
    f(s.dMaxBeschl);
    f(s.dMaxSchub);
    f(s.dMaxMasse);
    f(s.dMaxRelMasse);
    f(s.dFensterBreite);
    f(s.dFensterHoehe);
    f(s.lRasterSchritt);
    f(s.lMaxWerte);
    f(s.ptFenster);
    f(s.sTitel);
    f(s.sZusatz);
    // The type of f picks the writing or the reading overload of Verlauf.
    for (auto& reihe : s.aReihen) Verlauf(reihe, f);
}

void CQReiseDiag::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQReiseDiag::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}
