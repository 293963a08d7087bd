// The registry's gravity look-ahead list and bearing measurements: made on
// first use, and the look-ahead filled from the bodies that matter to the
// player's craft.
#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSpielPhysik.h"
#include "ui/CQInfo.h"

namespace {

// A craft of this type is not taken into the look-ahead for being marked; a strong enough pull
// still brings it in.
constexpr int32_t kTypKeinVorausMbl = 1034;

// Without an area, a world or its info object the text is dropped silently, so callers need no
// checks of their own.
void Melde(const CQTamerixAreaObj& reg, const CQString& text) {
    CQTamerixArea* area = reg.HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    if (welt && welt->HolInfo()) welt->HolInfo()->NeueMeldung(text);
}

bool IstMarkiert(const CQMobile* m) { return m->GibMark() && m->GibMark()->IstMarkiert(); }

bool IstGezeigt(const CQMobile* m) { return m->IstSichtbar() && m->IstAktivSchalter(); }

}  // namespace

// Never creates: the result is null while the slot is empty or holds an object of another kind.
const CQGrvFlugbahn* CQTamerixAreaObj::FindeGrvFlugbahn() const {
    return dynamic_cast<const CQGrvFlugbahn*>(pGrvFlugbahn);
}

CQGrvFlugbahn* CQTamerixAreaObj::GibGrvFlugbahn() {
    auto* flugbahn = dynamic_cast<CQGrvFlugbahn*>(pGrvFlugbahn);
    if (!flugbahn) {
        // A loaded object of another kind is no look-ahead list.
        delete pGrvFlugbahn;
        flugbahn = new CQGrvFlugbahn;
        pGrvFlugbahn = flugbahn;
    }
    // Set on every call, not just at creation, so that a list already in the slot also points to
    // this registry.
    flugbahn->pAreaObj = this;
    return flugbahn;
}

CQPeilMessung* CQTamerixAreaObj::GibPeilMessung() {
    auto* peilung = dynamic_cast<CQPeilMessung*>(pPeilMessung);
    if (!peilung) {
        delete pPeilMessung;
        peilung = new CQPeilMessung;
        pPeilMessung = peilung;
    }
    peilung->pAreaObj = this;
    return peilung;
}

void CQTamerixAreaObj::LoescheGrvFlugbahn() {
    if (!pGrvFlugbahn) return;
    delete pGrvFlugbahn;
    pGrvFlugbahn = nullptr;
    Melde(*this, "OT: Alle Objekte in der GravVorausListe gel\xF6scht!");
}

// Rebuilds the list from scratch. The old one goes first, so the pointer must be fetched after the
// deletion.
bool CQTamerixAreaObj::FuelleGravVorausListe() {
    LoescheGrvFlugbahn();
    CQGrvFlugbahn* flugbahn = GibGrvFlugbahn();
    CQAreaMbl* spieler = HolAreaMobil();
    CQTamerixArea* area = HolArea();
    const CQSpielPhysik* physik = area ? area->HolSpielPhysik() : nullptr;
    // A value of 50 gives a threshold of 0.005. Without a player's craft both threshold and pull
    // are 0, and the strict comparison lets nothing in by pull.
    const double schwelle = spieler && area ? area->GibFluchtVg() / 10000.0 : 0.0;
    // The pull of an object at the player's craft; 0 without it. On the
    // object's own point it pulls without bound.
    auto zug = [spieler, physik](const CQMobile* m) {
        if (!spieler || !physik) return 0.0;
        const CQPunkt& a = spieler->GibPosition();
        const CQPunkt& b = m->GibPosition();
        const double dx = a.X() - b.X();
        const double dy = a.Y() - b.Y();
        const double d = std::sqrt(dx * dx + dy * dy);
        return d > 0.0 ? physik->GravBeschl(m->GibMasse(), d) : HUGE_VAL;
    };
    const bool hin2 = pMarks && pMarks->IstWohin2();
    int32_t hinzu = 0;
    auto nimm = [&](const CQMobile* m) {
        if (flugbahn->UmschaltenObjekt(m->GibId(), m->GibArt(), hin2, false, 0)) ++hinzu;
    };
    for (CQAreaGrv* grv : Grv.GibListe()) {
        if (!grv->IstAktiv() || !grv->IstFrei()) continue;
        const int32_t typus = grv->GibTypus();
        // Types 2 and 3 enter even when hidden and unmarked. Failing the pull test, type 1 must be
        // shown, and type 0 both shown and marked.
        if (typus == 2 || typus == 3 || schwelle < zug(grv) ||
            (IstGezeigt(grv) && (IstMarkiert(grv) || typus > 0)))
            nimm(grv);
    }
    for (CQAreaMbl* mbl : Mbl.GibListe()) {
        // The player's craft must be skipped: at distance 0 from itself its pull would be HUGE_VAL
        // and pass any threshold.
        if (mbl == spieler || !mbl->IstAktiv() || !mbl->IstFrei()) continue;
        if (schwelle < zug(mbl) ||
            (IstGezeigt(mbl) && mbl->GibTypus() != kTypKeinVorausMbl && IstMarkiert(mbl)))
            nimm(mbl);
    }
    // The player's craft joins only when something else did, and counts too: three bodies plus the
    // craft report 4. If it is missing or not free, the list stays filled but is not switched on
    // here.
    if (hinzu > 0 && spieler && spieler->IstFrei()) {
        nimm(spieler);
        flugbahn->SetzeAktiv(true);
    }
    if (hinzu == 0) return false;
    CQString text;
    // The literal is split after \xFC because the following "b" is a hex digit and would be read
    // as part of the escape.
    text.Format("OT: Gravitationflugbahn\xFC" "berwachung: %d Objekte hinzugef\xFCgt!", hinzu);
    Melde(*this, text);
    return true;
}
