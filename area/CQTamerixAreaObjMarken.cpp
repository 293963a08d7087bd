// The registry's side of the player's mark keys: the switch codes sent to
// every marked body and craft, the mark selection and the bearing and
// look-ahead switches.
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQPeilMessung.h"
#include "ui/CQInfo.h"

namespace {

template <class Liste>
void SetzeSchalterMarkierter(const Liste& liste, int32_t code, int32_t wert) {
    for (CQMobile* m : liste) {
        CQMark* mark = m->GibMark();
        if (mark && mark->IstMarkiert()) mark->SetzeSchalterNachCode(code, wert);
    }
}

}  // namespace

void CQTamerixAreaObj::SetzMarkenSchalter(int32_t code, int32_t wert) {
    SetzeSchalterMarkierter(Grv.GibListe(), code, wert);
    SetzeSchalterMarkierter(Mbl.GibListe(), code, wert);
}

CQMobile* CQTamerixAreaObj::WechsleMarke(bool vorwaerts, int32_t klasse, int32_t typ, int32_t modus,
                                         bool wert) {
    (void)vorwaerts;
    (void)wert;
    letzteMarkenWahl = MarkenWahl{WahlWechsel, klasse, typ, modus};
    return nullptr;
}

CQMobile* CQTamerixAreaObj::SetzEMark(int32_t klasse, int32_t typ) {
    letzteMarkenWahl = MarkenWahl{WahlEMark, klasse, typ, 0};
    return nullptr;
}

CQMobile* CQTamerixAreaObj::SetzZMark(int32_t klasse, int32_t typ) {
    letzteMarkenWahl = MarkenWahl{WahlZMark, klasse, typ, 0};
    return nullptr;
}

void CQTamerixAreaObj::SchaltAlleMarken(int32_t klasse, int32_t typ) {
    letzteMarkenWahl = MarkenWahl{WahlAlle, klasse, typ, 0};
}

void CQTamerixAreaObj::SchaltPeilAnzeige() {
    if (auto* peilung = dynamic_cast<CQPeilMessung*>(pPeilMessung))
        peilung->SetzeAnzeige(!peilung->IstAnzeige());
}

void CQTamerixAreaObj::LoeschePeilMessung() {
    if (!pPeilMessung) return;
    delete pPeilMessung;
    pPeilMessung = nullptr;
    CQTamerixArea* area = HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    if (welt && welt->HolInfo())
        welt->HolInfo()->NeueMeldung("OT: Alle Objekte in der PeilMessListe gel\xF6scht!");
}

void CQTamerixAreaObj::SchaltGravVoraus() {
    if (auto* flugbahn = dynamic_cast<CQGrvFlugbahn*>(pGrvFlugbahn))
        flugbahn->SetzeAktiv(!flugbahn->IstAktiv());
}
