#include "ui/CQInfo.h"

#include <string>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"

namespace {

constexpr int32_t kZeilenAbstand = 14;  // pixels per line
constexpr int32_t kEbene = 20;
// Drawn before the windows' layer of the same plane, so that a dialog over
// the log's corner covers its lines instead of being written over.
constexpr int32_t kLayer = 108;
constexpr int32_t kKennung = 127;
constexpr uint8_t kTextGroesse = 9;
constexpr uint8_t kTextModus = 3;
constexpr uint8_t kFarbeRuhig = 252;    // every line outside play
constexpr uint8_t kFarbeAlt = 251;      // lines 20 and older
// Game frames before the lines take their age colours.
constexpr uint32_t kFarbFrames = 25;

// Palette colours of lines 0 to 19 while the game runs, newest first.
constexpr uint8_t kVerblassen[20] = {181, 181, 181, 180, 179, 176, 177, 176, 175, 174,
                                     173, 172, 171, 129, 93,  63,  39,  21,  8,   6};

// Rows a text climbs before it is drawn: one per line break, none when the
// text begins with one.
int32_t ZeilenUmbrueche(const std::string& text) {
    int32_t anzahl = 0;
    std::size_t pos = text.find('\n');
    while (pos != std::string::npos && pos != 0) {
        ++anzahl;
        pos = text.find('\n', pos + 1);
    }
    return anzahl;
}

}  // namespace

CQInfo::CQInfo() {
    KlassenName = "CQInfo";
}

CQInfo::CQInfo(CQTamerixWelt* welt) : CQInfo() {
    Welt = welt;
}

CQInfo::~CQInfo() {
    Leere();
    Welt = nullptr;
}

template <class S, class F>
void CQInfo::Felder(S& s, F&& f) {
    // A damaged limit of 0 or less would leave nothing to drop on a full log.
    if constexpr (IstLeser<F>) s.Grenze = StandardGrenze;
    f(s.Grenze);
    if constexpr (IstLeser<F>) {
        if (s.Grenze < 1) s.Grenze = StandardGrenze;
    }
    int32_t anzahl = static_cast<int32_t>(s.Zeilen.size());
    f(anzahl);
    if constexpr (IstLeser<F>) {
        for (int32_t i = 0; i < anzahl && !f.is.Fail(); ++i) {
            CQString* zeile = nullptr;
            f.Objekt(zeile);
            if (!zeile) continue;
            if (zeile->GibText().compare(0, 1, "#") == 0) {
                delete zeile;
                continue;
            }
            s.Zeilen.push_back(zeile);
        }
    } else {
        for (const CQString* zeile : s.Zeilen) f.Objekt(zeile);
    }
}

void CQInfo::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQInfo::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQInfo::NeueMeldung(const CQString& text) {
    if (!Zeilen.empty() && static_cast<int32_t>(Zeilen.size()) >= Grenze) {
        delete Zeilen.back();
        Zeilen.pop_back();
    }
    Zeilen.push_front(new CQString(text));
}

bool CQInfo::Zeichne(CQZeichnen* zeichnen, const CQPunkt& start) {
    if (Zeilen.empty() || !zeichnen) return false;
    if (Welt && Welt->bOhneTexte) return false;

    static const CQString anker("LO");
    const bool imSpiel = Welt && Welt->GibSpielModus() == CQTamerixWelt::ModusSpiel &&
                         Welt->lSpielFrames >= kFarbFrames;
    CQPunkt p(start);
    int32_t i = 0;
    for (const CQString* zeile : Zeilen) {
        const uint8_t farbe = imSpiel ? FarbeFuerZeile(i) : kFarbeRuhig;
        if (zeile && zeile->GetLength() > 0) {
            const int32_t hoch = ZeilenUmbrueche(zeile->GibText());
            if (hoch > 0) p.Setze(p.X(), p.Y() - hoch * kZeilenAbstand);
            zeichnen->TextStandard(kEbene, kLayer, kKennung, *zeile, anker, p, kTextGroesse,
                                   farbe, kTextModus);
        }
        p.Setze(p.X(), p.Y() - kZeilenAbstand);
        ++i;
    }
    return true;
}

void CQInfo::Leere() {
    for (CQString* zeile : Zeilen) delete zeile;
    Zeilen.clear();
}

const CQString* CQInfo::GibZeile(int32_t i) const {
    if (i < 0 || i >= GibAnzahl()) return nullptr;
    return Zeilen[static_cast<std::size_t>(i)];
}

uint8_t CQInfo::FarbeFuerZeile(int32_t i) {
    if (i < 0) return kVerblassen[0];
    if (i >= 20) return kFarbeAlt;
    return kVerblassen[i];
}
