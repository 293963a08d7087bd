/*
 * Turns pieces of definition lines into usable values. Every number here goes through DfiZahl and
 * DfiEndlich, so points and outlines hold finite coordinates. DfiPunktListe picks the kind of
 * outline from the first field, then walks the rest of the line by index, resolving names on the
 * way, and hands the caller a list to own.
 */
#include "defs/CQDfiWerte.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "base/CQMapStringToString.h"
#include "base/CQPkListe.h"
#include "platform/Laufzeit.h"

namespace {

constexpr int32_t kArtFolge = 0;
constexpr int32_t kArtFacher = 1;
constexpr std::size_t kMitteLaenge = 14;  // "SPIELFELDMITTE"

}  // namespace

bool DfiBeginntMit(const CQString& text, const char* anfang) {
    return text.GibText().compare(0, std::strlen(anfang), anfang) == 0;
}

double DfiEndlich(double wert) { return std::isfinite(wert) ? wert : 0.0; }

double DfiZahl(const CQString& text) { return DfiEndlich(LzAtof(text.CStr())); }

// The test for an empty line must come first: compare with start 1 throws on an empty string,
// while a lone "[" is still a valid start.
bool DfiIstKopf(const CQString& zeile, const CQString& typName) {
    const std::string& z = zeile.GibText();
    const std::string& t = typName.GibText();
    return !z.empty() && z[0] == '[' && z.compare(1, t.size(), t) == 0;
}

bool DfiIstMitte(const CQString& wert) { return wert.GibText().compare(0, kMitteLaenge, "SPIELFELDMITTE") == 0; }

CQPunkt DfiOrt(const CQString& wert) {
    const int32_t komma = wert.Find(",");
    const double x = DfiZahl(komma < 0 ? wert : wert.Left(komma));
    CQPunkt ort(x, komma < 0 ? x : DfiZahl(wert.Mid(komma + 1)));
    ort.SetzeZ(0.0);
    return ort;
}

CQPkListe* DfiPunktListe(const CQString& wert, const CQMapStringToString* definitionen, bool* abgeschnitten) {
    if (abgeschnitten) *abgeschnitten = false;
    const int32_t komma = wert.Find(",");
    const CQString modus = komma < 0 ? wert : wert.Left(komma);
    int32_t art = 0;
    if (modus.Equals("FOLGE")) {
        art = kArtFolge;
    } else if (modus.Equals("FACHER")) {
        art = kArtFacher;
    } else {
        return nullptr;
    }
    // Walked by index, so a long line costs its length once.
    const std::string& w = wert.GibText();
    auto blanks = [&w](std::size_t i) {
        while (i < w.size() && w[i] == ' ') ++i;
        return i;
    };
    std::size_t pos = komma < 0 ? w.size() : blanks(static_cast<std::size_t>(komma) + 1);

    // A field "@_NAME" stands for its definition; undefined, it is empty.
    auto feld = [definitionen, &w](std::size_t von, std::size_t bis) {
        CQString text(w.substr(von, bis - von));
        if (!DfiBeginntMit(text, "@_")) return DfiZahl(text);
        CQString definition;
        if (definitionen) definitionen->Lookup(text, definition);
        return DfiZahl(definition);
    };

    auto* liste = new CQPkListe(art);
    std::size_t anzahl = 0;
    for (;;) {
        // An x field counts only if a comma follows it. "FOLGE, 1, 2, 3" gives the point (1, 2);
        // the 3 has no comma behind it and ends the list. An empty x field ends it too.
        const std::size_t kx = w.find(',', pos);
        // Each pass takes at least one comma, so the loop ends.
        if (kx == std::string::npos || kx == pos) break;
        if (anzahl == kDfiMaxPunkte) {
            if (abgeschnitten) *abgeschnitten = true;
            break;
        }
        const std::size_t xVon = pos;
        pos = blanks(kx + 1);
        const std::size_t ky = std::min(w.find(',', pos), w.size());
        const std::size_t yVon = pos;
        pos = ky == w.size() ? ky : blanks(ky + 1);
        // An empty y field drops just its pair, and reading goes on behind it: "FOLGE, 1,,3,4"
        // yields only (3, 4). At the end of the line pos is then w.size(), so the next find ends
        // the loop.
        if (ky == yVon) continue;
        liste->AddKopieEnde(CQPunkt(feld(xVon, kx), feld(yVon, ky)));
        ++anzahl;
    }
    if (!liste->pListe || liste->pListe->empty()) {
        delete liste;
        return nullptr;
    }
    return liste;
}
