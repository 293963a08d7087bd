/*
 * Keeps an ordered sequence of heap points, each owned by one list, and copies, stores, turns,
 * mirrors and textures it. The sequence itself may be absent: code that changes points in place
 * goes through HolListe, which creates it, while reading code checks for null. Single places may
 * be null too, so loops over the points test each pointer. Rotations run through one Drehung per
 * call, and SetzeNeu then writes each point so that real and integer coordinates agree. Loading
 * drops the old points first and rebuilds the sequence from the stream.
 */
#include "base/CQPkListe.h"

#include <algorithm>
#include <cmath>

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQFeldStrom.h"
#include "base/Geometrie.h"

namespace {

// New x and y of a point; z, flag and integer copies follow.
void SetzeNeu(CQPunkt& p, double x, double y) {
    // The reals must be set before RundeAufInt, which derives the integer copies from them. The
    // flag goes to 0 because the reals now lead; with 1 left in place, a later Setze would copy
    // the integers without rounding.
    p.x = x;
    p.y = y;
    p.z = 0.0;
    p.bInt = 0;
    p.RundeAufInt();
}

// Rotation of a whole list: sine and cosine of its angle taken once, so a
// point costs no angle function. The same turn as atan2, hypot and the
// cosine and sine of the sum, up to rounding.
struct Drehung {
    double sinus = 0.0;
    double kosinus = 1.0;
    double skala = 1.0;
    double dx = 0.0;
    double dy = 0.0;

    Drehung(double winkel, double s, double x, double y) : skala(s), dx(x), dy(y) {
        SinCosExakt(winkel, sinus, kosinus);
    }
    // Both results are computed before SetzeNeu overwrites p.x and p.y, since each needs both old
    // values. The offset is added after scaling and so is not scaled itself: (10, 0) turned by π/2
    // with scale 2 and offset (5, 0) becomes (5, 20).
    void Anwenden(CQPunkt& p) const {
        const double x = p.x * kosinus - p.y * sinus;
        const double y = p.x * sinus + p.y * kosinus;
        SetzeNeu(p, x * skala + dx, y * skala + dy);
    }
};

}  // namespace

void DrehePunkt(CQPunkt& p, double winkel, double skala, double dx, double dy) {
    const double r = std::hypot(p.x, p.y);
    const double a = std::atan2(p.y, p.x) + winkel;
    SetzeNeu(p, CosExakt(a) * r * skala + dx, SinExakt(a) * r * skala + dy);
}

CQPkListe::CQPkListe() : pListe(new CQPunktFolge()) { KlassenName = "CQPkListe"; }

CQPkListe::CQPkListe(int32_t art) : pListe(new CQPunktFolge()), lArt(art) { KlassenName = "CQPkListe"; }

CQPkListe::CQPkListe(int32_t art, CQPunktFolge* folge)
    : pListe(folge ? folge : new CQPunktFolge()), lArt(art) {
    KlassenName = "CQPkListe";
}

// After a null source pListe stays null until HolListe creates it. With a real source KopiereListe
// returns a sequence even if the other has none. Points and cut-out are duplicated because each
// list deletes its own; pTextur is only a shared link.
CQPkListe::CQPkListe(const CQPkListe* andere) {
    KlassenName = "CQPkListe";
    if (!andere) return;
    lArt = andere->lArt;
    lEbene = andere->lEbene;
    lLayer = andere->lLayer;
    lReserve = andere->lReserve;
    cFarbe1 = andere->cFarbe1;
    cFarbe2 = andere->cFarbe2;
    cStil = andere->cStil;
    bEigeneAttribute = andere->bEigeneAttribute;
    pListe = andere->KopiereListe();
    sName = andere->sName;
    sTexturName = andere->sTexturName;
    pTextur = andere->pTextur;
    if (andere->pAusschnitt) pAusschnitt = new CQRechteck(*andere->pAusschnitt);
    bTexturiert = andere->bTexturiert;
}

CQPkListe::CQPkListe(const CQPkListe& andere) : CQPkListe(&andere) {}

// Reuses the existing points instead of allocating new ones, so pointers to them survive as long
// as both lists have a point at that index. With 5 old and 3 new points, places 3 and 4 are
// deleted and 0 to 2 overwritten.
void CQPkListe::KopiereVon(const CQPkListe& andere) {
    if (&andere == this) return;
    KlassenName = "CQPkListe";
    KopiereMerkmale(andere);
    if (!pListe) pListe = new CQPunktFolge();
    CQPunktFolge& ziel = *pListe;
    const std::size_t n = andere.pListe ? andere.pListe->size() : 0;
    // Surplus points are deleted before resize, which would drop only the pointers and leak the
    // points.
    for (std::size_t i = n; i < ziel.size(); ++i) delete ziel[i];
    ziel.resize(n, nullptr);
    for (std::size_t i = 0; i < n; ++i) {
        const CQPunkt* quelle = (*andere.pListe)[i];
        if (!quelle) {
            delete ziel[i];
            ziel[i] = nullptr;
        } else if (!ziel[i]) {
            ziel[i] = new CQPunkt(*quelle);
        } else {
            // As the copy constructor: every field, the integers as they stand.
            ziel[i]->Kopiere(*quelle);
            // Kopiere rounds the integer copies anew when the source's flag is not 1; this
            // assignment then puts back the source's own integers, which may differ after loading.
            // It touches the base fields alone, so name, radius and links from Kopiere remain.
            static_cast<CQPkt&>(*ziel[i]) = *quelle;
        }
    }
    if (andere.pAusschnitt) {
        if (pAusschnitt)
            *pAusschnitt = *andere.pAusschnitt;
        else
            pAusschnitt = new CQRechteck(*andere.pAusschnitt);
    } else {
        delete pAusschnitt;
        pAusschnitt = nullptr;
    }
}

void CQPkListe::KopiereMerkmale(const CQPkListe& andere) {
    lArt = andere.lArt;
    lEbene = andere.lEbene;
    lLayer = andere.lLayer;
    lReserve = andere.lReserve;
    cFarbe1 = andere.cFarbe1;
    cFarbe2 = andere.cFarbe2;
    cStil = andere.cStil;
    bEigeneAttribute = andere.bEigeneAttribute;
    sName = andere.sName;
    sTexturName = andere.sTexturName;
    pTextur = andere.pTextur;
    bTexturiert = andere.bTexturiert;
}

CQPkListe::~CQPkListe() {
    Leere();
    delete pAusschnitt;
    pAusschnitt = nullptr;
}

// One field list serves both directions, so writing and reading cannot drift apart. The order is
// the stored format: moving, adding or removing a line makes existing data unreadable.
template <class S, class F>
void CQPkListe::Felder(S& s, F&& f) {
    f(s.sName);
    f(s.sTexturName);
    // Without a cut-out the rectangle is stored as zeros, and zeros load as none.
    CQRechteck r = !IstLeser<F> && s.pAusschnitt ? *s.pAusschnitt : CQRechteck();
    f(r.links);
    f(r.oben);
    f(r.breite);
    f(r.hoehe);
    if constexpr (IstLeser<F>) {
        if (r.links != 0 || r.oben != 0 || r.breite != 0 || r.hoehe != 0) {
            delete s.pAusschnitt;
            s.pAusschnitt = new CQRechteck(r);
        }
    }
    f(s.bTexturiert);
    f(s.lArt);
    f(s.lEbene);
    f(s.lLayer);
    f(s.lReserve);
    f(s.cFarbe1);
    f(s.cFarbe2);
    f(s.cStil);
    f(s.bEigeneAttribute);
    // Reading needs LadePunkte, which turns bare points into CQPunkt. When writing without a
    // sequence a count of 0 is stored, which LadePunkte reads as no points.
    if constexpr (IstLeser<F>)
        s.LadePunkte(f.is);
    else if (s.pListe)
        f.Liste(*s.pListe);
    else
        f(int32_t{0});
}

void CQPkListe::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQPkListe::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

// A count of 0 or less leaves pListe null after Leere. Null entries are skipped, so the list can
// end up shorter than the stored count: 5 entries with one null give 4 points.
void CQPkListe::LadePunkte(CQBinIStream& is) {
    Leere();
    int32_t anzahl = 0;
    Lese(is, anzahl);
    if (anzahl <= 0) return;
    pListe = new CQPunktFolge();
    // Stops once the stream fails, so a damaged count does not loop on.
    for (int32_t i = 0; i < anzahl && !is.Fail(); ++i) {
        CQPkt* pkt = nullptr;
        LadeObjekt(is, pkt);
        if (!pkt) continue;
        CQPunkt* punkt = dynamic_cast<CQPunkt*>(pkt);
        if (!punkt) {
            // A bare point carries no extra fields: take it over as a CQPunkt.
            punkt = new CQPunkt(*pkt);
            delete pkt;
        }
        pListe->push_back(punkt);
    }
}

int32_t CQPkListe::AddAnfang(CQPunkt* punkt) {
    CQPunktFolge* folge = HolListe();
    if (punkt) folge->insert(folge->begin(), punkt);
    return Anzahl();
}

// Goes through the virtual AddAnfang, so a derived class that overrides it also sees the copied
// points; AddKopieEnde does the same with AddEnde.
int32_t CQPkListe::AddKopieAnfang(const CQPunkt& punkt) { return AddAnfang(new CQPunkt(punkt)); }

int32_t CQPkListe::AddEnde(CQPunkt* punkt) {
    CQPunktFolge* folge = HolListe();
    if (punkt) folge->push_back(punkt);
    return Anzahl();
}

int32_t CQPkListe::AddKopieEnde(const CQPunkt& punkt) { return AddEnde(new CQPunkt(punkt)); }

CQPunktFolge* CQPkListe::HolListe() {
    if (!pListe) pListe = new CQPunktFolge();
    return pListe;
}

int32_t CQPkListe::Anzahl() const {
    // a sequence never nears 2^31 points, but the count is 32-bit
    return pListe ? static_cast<int32_t>(std::min<std::size_t>(pListe->size(), INT32_MAX)) : 0;
}

// Gives a pointer into the list, which still owns the point. With 3 points, index 7 yields place 2
// and index -4 yields place 0. Null comes back for an empty list and also for a null place.
CQPunkt* CQPkListe::Klemme(int32_t index) const {
    const int32_t n = Anzahl();
    if (n == 0) return nullptr;
    if (index >= n - 1) return (*pListe)[n - 1];
    if (index <= 0) return (*pListe)[0];
    return (*pListe)[index];
}

CQPunkt CQPkListe::HolPunkt(int32_t index) const {
    const CQPunkt* p = Klemme(index);
    return p ? *p : CQPunkt();
}

void CQPkListe::SetzPunkt(int32_t index, const CQPunkt& punkt) {
    CQPunkt* p = Klemme(index);
    if (p) {
        p->Kopiere(punkt);
    } else {
        AddKopieEnde(punkt);
    }
}

// Null places are copied as null so that indexes match the original. The result is never null,
// even without a sequence.
CQPunktFolge* CQPkListe::KopiereListe() const {
    auto* kopie = new CQPunktFolge();
    if (!pListe) return kopie;
    kopie->reserve(pListe->size());
    for (const CQPunkt* p : *pListe) kopie->push_back(p ? new CQPunkt(*p) : nullptr);
    return kopie;
}

// Pointers taken earlier from HolListe or to single points dangle after this call. Resetting
// pListe to null lets HolListe start afresh and makes a second call harmless.
void CQPkListe::Leere() {
    if (!pListe) return;
    LoescheListe(*pListe);
    delete pListe;
    pListe = nullptr;
}

// Ignores bTexturiert, so the points of a textured list are rotated here, unlike in Transformiere.
CQPunktFolge* CQPkListe::TransformierteKopie(double skala, double winkel, double dx, double dy) const {
    CQPunktFolge* kopie = KopiereListe();
    const Drehung drehung(winkel, skala, dx, dy);
    for (CQPunkt* p : *kopie) {
        if (p) drehung.Anwenden(*p);
    }
    return kopie;
}

void CQPkListe::Transformiere(double skala, double winkel, double dx, double dy) {
    // An angle of 0 gives sine 0 and cosine 1, so a textured list is only scaled and moved.
    const Drehung drehung(bTexturiert ? 0.0 : winkel, skala, dx, dy);
    for (CQPunkt* p : *HolListe()) {
        if (!p) continue;
        drehung.Anwenden(*p);
        p->dRadius *= skala;
    }
}

void CQPkListe::DreheVerschiebe(double winkel, double dx, double dy) {
    const Drehung drehung(winkel, 1.0, dx, dy);
    for (CQPunkt* p : *HolListe()) {
        if (p) drehung.Anwenden(*p);
    }
}

void CQPkListe::Skaliere(double faktor) {
    for (CQPunkt* p : *HolListe()) {
        if (!p) continue;
        SetzeNeu(*p, p->x * faktor, p->y * faktor);
        p->dRadius *= faktor;
    }
}

// The flag stays as it was, so a point with flag 1 still counts its integers as authoritative;
// they must be refreshed here or a later copy would carry the unmirrored value.
void CQPkListe::SpiegleAnXAchse() {
    for (CQPunkt* p : *HolListe()) {
        if (!p) continue;
        p->y = -p->y;
        p->RundeAufInt();
    }
}

void CQPkListe::SpiegleAnYAchse() {
    for (CQPunkt* p : *HolListe()) {
        if (!p) continue;
        p->x = -p->x;
        p->RundeAufInt();
    }
}

// With 5 points here and 3 in the other, the first 3 take new values and the last 2 stay. A pair
// with a null on either side is skipped.
void CQPkListe::UebernimmWerte(const CQPkListe& andere) {
    CQPunktFolge* meine = HolListe();
    if (andere.pListe) {
        const std::size_t n = std::min(meine->size(), andere.pListe->size());
        for (std::size_t i = 0; i < n; ++i) {
            CQPunkt* ziel = (*meine)[i];
            const CQPunkt* quelle = (*andere.pListe)[i];
            if (ziel && quelle) ziel->Kopiere(*quelle);
        }
    }
    KopiereMerkmale(andere);
}

// The flag and the names are set before the texture is looked up. If neither the texture nor the
// fallback is found, they remain set and the cut-out stays as it was.
void CQPkListe::SetzTexturNamen(CQTexturKoerper* koerper) {
    if (!koerper) return;
    bTexturiert = 1;
    const CQString name = koerper->GibTexturName();
    for (CQPunkt* p : *HolListe()) {
        if (p) p->sName = name;
    }
    sTexturName = name;

    // Textures are registered under names beginning with "R".
    CQString suche = name;
    // Replaces the first character rather than prefixing it: "AStein" is looked up as "RStein".
    // The points and sTexturName keep the unchanged name.
    if (suche.GetLength() > 0 && suche.CStr()[0] != 'R') suche = "R" + suche.Mid(1);
    double texturBreite = 0.0;
    double texturHoehe = 0.0;
    if (!koerper->FindeTextur(suche, texturBreite, texturHoehe) &&
        !koerper->FindeTextur("RStandardAsteroid", texturBreite, texturHoehe)) {
        return;
    }

    delete pAusschnitt;
    pAusschnitt = new CQRechteck();
    // Drawn only once a texture is found, first for the left edge, then for the top. Another order
    // or number of draws would shift the values that later users of the ring receive.
    const double p1 = koerper->NaechsterZufall();
    const double p2 = koerper->NaechsterZufall();

    // Bounding box of the points; without points it is empty (0 by 0).
    bool erster = true;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    for (const CQPunkt* p : *pListe) {
        if (!p) continue;
        // The first point sets the box. Starting from zeros would pull the origin in: points from
        // x 100 to 140 would give width 140 instead of 40.
        if (erster) {
            minX = maxX = p->x;
            minY = maxY = p->y;
            erster = false;
            continue;
        }
        minX = std::min(minX, p->x);
        maxX = std::max(maxX, p->x);
        minY = std::min(minY, p->y);
        maxY = std::max(maxY, p->y);
    }

    // The cut-out never asks for more than the texture has. A list 40 wide on a texture 200 wide
    // gives breite 40; with p1 = 50 the left edge is (200 - 40) * 50 * 0.5 / 100 = 40, and with p1
    // = 100 it is 80.
    const int32_t breite = ZuInt32(std::min(maxX - minX, texturBreite));
    const int32_t hoehe = ZuInt32(std::min(maxY - minY, texturHoehe));
    // A piece of the list's size at random within the first half of the free room.
    const double links = (texturBreite - breite) * p1 * 0.5 / 100.0;
    const double oben = (texturHoehe - hoehe) * p2 * 0.5 / 100.0;
    pAusschnitt->links = ZuInt32(std::max(links, 0.0));
    pAusschnitt->oben = ZuInt32(std::max(oben, 0.0));
    pAusschnitt->breite = breite;
    pAusschnitt->hoehe = hoehe;
}
