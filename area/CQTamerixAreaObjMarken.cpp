// The registry's marks: moving and toggling them, the E-mark among the
// marked objects, the centre object the view follows, the switch codes sent
// to every marked object, the trace connections of marked bodies, and the
// bearing and look-ahead switches.
#include <cstdint>
#include <iterator>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxGeoSys.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQPeilMessung.h"
#include "ui/CQInfo.h"

namespace {

// Callers pass these as plain integers; a class other than these two selects no list, and the
// methods below then return null or change nothing.
enum Klasse : int32_t { KlasseKoerper = 1, KlasseMbl = 2 };
// Verschieben clears each mark it passes and sets the next one, Dazu leaves the passed marks in
// place, and Alle gives every candidate in view the same value.
enum WechselModus : int32_t { Verschieben = 0, Dazu = 1, Alle = 2 };
// Narrows the search for the heaviest object; even JedesObjekt still demands an active one.
enum Filter : int32_t { JedesObjekt = 0, Gezeigt = 1, Markiert = 2 };
constexpr int32_t kJedeArt = -1;

bool IstGezeigt(const CQMobGeo* m) {
    return CQTamerixAreaObj::IstGezeigtUndAktiv(m);
}

// Stricter than shown and active: the object must also be within radar. The mark walks use this
// test, while the search for the heaviest asks only for IstGezeigt.
bool IstSichtbar(const CQMobile* m) {
    return IstGezeigt(m) && m->IstImRadar();
}

// Kind -1 takes any; a gravitator's kind takes megagravs where mitMega.
bool ArtPasst(int32_t typus, int32_t typ, bool mitMega) {
    // The widening goes one way: a request for gravitators may accept a megagrav, but a request
    // for megagravs never accepts a gravitator.
    if (typ == kJedeArt || typus == typ) return true;
    return mitMega && typ == CQMobGeo::TypGravitator && typus == CQMobGeo::TypMegaGravitator;
}

bool IstMarkiert(const CQMobile* m) {
    return m->GibMark() && m->GibMark()->IstMarkiert();
}

// Marked, E-mark and Z-mark off.
void LoescheAlleDrei(CQMark* mark) {
    mark->bMarkiert = false;
    mark->bAusgewaehlt = false;
    mark->SetzeMarkierungAktiv(false);
}

// Forward (1) from the first entry, back (0) from the last; any other value
// walks nothing. f returns true to end the walk.
template <class Liste, class F>
void Laufe(const Liste& liste, uint8_t vorwaerts, F&& f) {
    if (vorwaerts == 1) {
        for (auto* m : liste)
            if (f(m)) return;
    } else if (vorwaerts == 0) {
        for (auto it = liste.rbegin(); it != liste.rend(); ++it)
            if (f(*it)) return;
    }
}

// Returns null when nothing passes the filter. The comparison is strict, so of two equal masses
// the earlier entry wins. Megagravs don't count as gravitators here, and except under Markiert the
// result may have no mark object, so callers test GibMark.
template <class Liste>
CQMobile* Schwerstes(const Liste& liste, int32_t typ, int32_t filter) {
    CQMobile* bester = nullptr;
    for (CQMobile* m : liste) {
        if (!m->IstAktiv() || !ArtPasst(m->GibTypus(), typ, false)) continue;
        if (filter == Gezeigt && !IstGezeigt(m)) continue;
        if (filter == Markiert && !IstMarkiert(m)) continue;
        if (!bester || m->GibMasse() > bester->GibMasse()) bester = m;
    }
    return bester;
}

// Moves or adds a mark along the walk. With A marked in A, B, C, a forward walk under Verschieben
// clears A and marks B; under Dazu A stays marked as well. With C marked nothing follows, so the
// result is null, and Verschieben leaves no mark at all; the next call then starts again at A.
// Alle always returns null.
template <class Liste>
CQMobile* Wechsle(const Liste& liste, uint8_t vorwaerts, int32_t typ, bool mitMega, int32_t modus,
                  bool wert, CQTamerixAreaObj* reg) {
    auto kandidat = [&](const CQMobile* m) {
        return m->IstAktiv() && ArtPasst(m->GibTypus(), typ, mitMega) && m->GibMark();
    };
    CQMobile* ergebnis = nullptr;
    bool markierterGesehen = false;
    bool sichtbarerGesehen = false;
    Laufe(liste, vorwaerts, [&](CQMobile* m) {
        if (!kandidat(m)) return false;
        CQMark* mark = m->GibMark();
        // An object out of view loses its marks in every mode and is not counted as seen, so it
        // can't serve as the starting point for the next mark.
        if (!IstSichtbar(m)) {
            LoescheAlleDrei(mark);
            return false;
        }
        if (modus == Alle) {
            // Setting the value false goes on to drop the E- and Z-mark too, so no unmarked object
            // keeps either.
            mark->SetzeMarkiert(wert, reg);
            if (!wert) LoescheAlleDrei(mark);
            return false;
        }
        sichtbarerGesehen = true;
        // Tested before the current object's own mark is noted, so the new mark lands on a later
        // object. A run of marked neighbours is skipped: with A and B marked in A, B, C, the mark
        // goes to C.
        if (markierterGesehen && !mark->IstMarkiert()) {
            mark->SetzeMarkiert(true, reg);
            ergebnis = m;
            return true;
        }
        // The mark has to be read before the next line clears it; otherwise Verschieben would
        // never notice the object it started from.
        if (mark->IstMarkiert()) markierterGesehen = true;
        if (modus == Verschieben) LoescheAlleDrei(mark);
        return false;
    });
    // No mark yet: the walk starts at the first object in view.
    if (modus != Alle && !ergebnis && sichtbarerGesehen && !markierterGesehen) {
        // A second walk is needed because the first one passed the objects in view without knowing
        // that no mark would turn up. Going back, it picks the last entry in view.
        Laufe(liste, vorwaerts, [&](CQMobile* m) {
            if (!kandidat(m) || !IstSichtbar(m)) return false;
            m->GibMark()->SetzeMarkiert(true, reg);
            ergebnis = m;
            return true;
        });
    }
    return ergebnis;
}

// The E-mark to the object after the E-marked one among the marked objects
// in view; every marked one before it loses its E- and Z-mark. Null when
// none follows. *gefunden: some marked candidate exists; *notiert: an
// E-marked one in view was met.
template <class Liste>
CQMobile* NaechsteEMark(const Liste& liste, int32_t typ, bool mitMega, bool* gefunden, bool* notiert) {
    // With A, B, C marked and the E-mark on A, A is noted and cleared, B gets the E-mark and the
    // walk ends. With the E-mark on C, all three are cleared, the result is null and *notiert is
    // true.
    for (CQMobile* m : liste) {
        if (!m->IstAktiv() || !ArtPasst(m->GibTypus(), typ, mitMega) || !IstMarkiert(m)) continue;
        *gefunden = true;
        CQMark* mark = m->GibMark();
        if (IstSichtbar(m)) {
            // Comes before the check for the E-mark, so the object that sets *notiert is not
            // picked itself but falls through to the clearing below.
            if (*notiert) {
                mark->bAusgewaehlt = true;
                return m;
            }
            if (mark->IstAusgewaehlt()) *notiert = true;
        }
        // Also reached by marked objects out of view: they lose the E-mark without setting
        // *notiert, so the search does not continue from them.
        mark->bAusgewaehlt = false;
        mark->SetzeMarkierungAktiv(false);
    }
    return nullptr;
}

// Gives the E-mark its starting point when no marked object in view carries it yet.
template <class Liste>
CQMobile* ErsteMarkierteImBlick(const Liste& liste, int32_t typ, bool mitMega) {
    for (CQMobile* m : liste)
        if (m->IstAktiv() && ArtPasst(m->GibTypus(), typ, mitMega) && IstMarkiert(m) && IstSichtbar(m))
            return m;
    return nullptr;
}

// Null for any other kind, including the wildcard -1; MarkenMeldung turns that into false.
const char* KoerperWort(int32_t typ) {
    switch (typ) {
    case CQMobGeo::TypAsteroid: return "Asteroid";
    case CQMobGeo::TypPlanet: return "Planet";
    case CQMobGeo::TypGravitator: return "Gravitator";
    case CQMobGeo::TypMegaGravitator: return "MegaGrav";
    default: return nullptr;
    }
}

// "<prefix>(<kind>) <name> gesetzt." for a body, "<prefix>(<name>) gesetzt."
// for a craft; null for a body of another kind.
bool MarkenMeldung(CQString& text, const char* prefix, int32_t klasse, int32_t typ, const CQMobile* m) {
    // The word comes from the requested kind, not from the body: a megagrav found by a request for
    // gravitators is reported as "Gravitator". When the result is false, text is left untouched.
    const CQString name = m->GibName();
    if (klasse == KlasseMbl) {
        text.Format("%s(%s) gesetzt.", prefix, name.CStr());
        return true;
    }
    const char* wort = KoerperWort(typ);
    if (!wort) return false;
    text.Format("%s(%s) %s gesetzt.", prefix, wort, name.CStr());
    return true;
}

// Unlike the walks above, this tests neither activity nor view, so a marked object out of radar
// range still receives the switch codes.
template <class Liste, class F>
void FuerMarkierte(const Liste& liste, F&& f) {
    for (CQMobile* m : liste) {
        CQMark* mark = m->GibMark();
        if (mark && mark->IstMarkiert()) f(mark);
    }
}

}  // namespace

// ------------------------------------------------------------ helpers

void CQTamerixAreaObj::ZeigeMarken() {
    // Turns marking on for the area and then for the registry's own mark; the short info is set
    // only when that second call reports true.
    if (pBesitzer) pBesitzer->SetzMarkierung(true);
    if (pMarks && pMarks->SetzeMarkiert(true, nullptr)) pMarks->bInfoKurz = true;
}

// Both gravitator kinds share one slot, and the wildcard kind has none, so for bodies it yields
// null.
CQMobile* CQTamerixAreaObj::GibEObjekt(int32_t klasse, int32_t typ) const {
    if (klasse == KlasseMbl) return pEMbl;
    if (klasse != KlasseKoerper) return nullptr;
    switch (typ) {
    case CQMobGeo::TypAsteroid: return pEAstr;
    case CQMobGeo::TypPlanet: return pEPlan;
    case CQMobGeo::TypGravitator:
    case CQMobGeo::TypMegaGravitator: return pEGrav;
    default: return nullptr;
    }
}

// Takes the nearest object from the ids kept for the player's craft, where 0 means none. Both
// gravitator kinds read the same id, so either request may return the other kind. Null for the
// wildcard, without a player craft or without such ids; callers then fall back to the heaviest
// object.
CQMobile* CQTamerixAreaObj::NaechstesDesSpielers(int32_t klasse, int32_t typ) const {
    if (typ == kJedeArt || Mbl.GibAnzahl() == 0) return nullptr;
    const CQAreaMbl* spieler = HolAreaMobil();
    const CQNaheObjekte* nahe = spieler ? spieler->GibNaheObjekte() : nullptr;
    if (!nahe) return nullptr;
    uint32_t id = 0;
    if (klasse == KlasseMbl) {
        id = nahe->lNaechsterMbl;
    } else if (klasse == KlasseKoerper) {
        switch (typ) {
        case CQMobGeo::TypAsteroid: id = nahe->lNaechsterAsteroid; break;
        case CQMobGeo::TypPlanet: id = nahe->lNaechsterPlanet; break;
        case CQMobGeo::TypGravitator:
        case CQMobGeo::TypMegaGravitator: id = nahe->lNaechsterGrv; break;
        default: return nullptr;
        }
    } else {
        return nullptr;
    }
    return id != 0 ? FindeMblOderGrv(id) : nullptr;
}

// ------------------------------------------------------------ heaviest

CQMobile* CQTamerixAreaObj::FindeSchwerstes(int32_t klasse, int32_t typ, int32_t filter) const {
    if (klasse == KlasseKoerper) return Schwerstes(Grv.GibListe(), typ, filter);
    if (klasse == KlasseMbl) return Schwerstes(Mbl.GibListe(), typ, filter);
    return nullptr;
}

// An existing mark wins over mass: with a marked object of mass 5 and an unmarked one of mass 9,
// the first is returned and nothing changes. Only when no object of the kind is marked are the
// marks shown and the heaviest shown object marked.
CQMobile* CQTamerixAreaObj::MarkiereSchwerstes(int32_t klasse, int32_t typ) {
    if (CQMobile* markiert = FindeSchwerstes(klasse, typ, Markiert)) return markiert;
    ZeigeMarken();
    CQMobile* schwerstes = FindeSchwerstes(klasse, typ, Gezeigt);
    if (schwerstes && schwerstes->GibMark()) schwerstes->GibMark()->SetzeMarkiert(true, this);
    return schwerstes;
}

// ------------------------------------------------------------ moving marks

CQMobile* CQTamerixAreaObj::WechsleMarke(uint8_t vorwaerts, int32_t klasse, int32_t typ, int32_t modus,
                                         bool wert) {
    const bool markierungVorher = pBesitzer && pBesitzer->IstMarkierungAn();
    // Marks changed while paused show in the next frame.
    if (pBesitzer) pBesitzer->SetzVorSchrittFaellig(true);
    CQMobile* ergebnis = nullptr;
    if (klasse == KlasseKoerper)
        ergebnis = Wechsle(Grv.GibListe(), vorwaerts, typ, true, modus, wert, this);
    else if (klasse == KlasseMbl)
        ergebnis = Wechsle(Mbl.GibListe(), vorwaerts, typ, false, modus, wert, this);
    // Alle yields no result even when it changed marks, so it is tested on its own.
    if ((ergebnis || modus == Alle) && !markierungVorher) ZeigeMarken();
    return ergebnis;
}

// A toggle for a whole kind: one marked active object is enough to clear them all, and only when
// none is marked are all those in view marked.
void CQTamerixAreaObj::SchaltAlleMarken(int32_t klasse, int32_t typ) {
    if (!pBesitzer || !pBesitzer->HolWelt()) return;
    auto einerMarkiert = [typ](const auto& liste) {
        for (const CQMobile* m : liste)
            if (m->IstAktiv() && ArtPasst(m->GibTypus(), typ, false) && IstMarkiert(m)) return true;
        return false;
    };
    const bool markiert = klasse == KlasseKoerper ? einerMarkiert(Grv.GibListe())
                          : klasse == KlasseMbl   ? einerMarkiert(Mbl.GibListe())
                                                  : false;
    if (markiert) {
        WechsleMarke(1, klasse, typ, Alle, false);
        return;
    }
    ZeigeMarken();
    WechsleMarke(1, klasse, typ, Alle, true);
}

// ------------------------------------------------------------ E-mark

CQMobile* CQTamerixAreaObj::SetzEMark(int32_t klasse, int32_t typ) {
    if (klasse != KlasseKoerper && klasse != KlasseMbl) return nullptr;
    const bool markierungVorher = pBesitzer && pBesitzer->IstMarkierungAn();
    const bool koerper = klasse == KlasseKoerper;
    // Without bodies there is nothing to mark, so the call below only switches the display of
    // marks on.
    if (koerper && Grv.GibAnzahl() == 0) {
        MarkiereSchwerstes(klasse, typ);
        return nullptr;
    }
    bool gefunden = false;
    bool notiert = false;
    CQMobile* ergebnis = koerper ? NaechsteEMark(Grv.GibListe(), typ, true, &gefunden, &notiert)
                                 : NaechsteEMark(Mbl.GibListe(), typ, false, &gefunden, &notiert);
    // Marks a body when none of the kind is marked, so the search for the first marked one below
    // can find it. Craft have no such fallback: without a marked craft the result is null.
    if (koerper && !gefunden) MarkiereSchwerstes(klasse, typ);
    if (!notiert) {
        ergebnis = koerper ? ErsteMarkierteImBlick(Grv.GibListe(), typ, true)
                           : ErsteMarkierteImBlick(Mbl.GibListe(), typ, false);
        if (ergebnis) {
            ergebnis->GibMark()->bAusgewaehlt = true;
            // Pointer and id of an E-object are stored as a pair. For bodies, the wildcard kind
            // has no slot: the object gets its E-mark but is not remembered here.
            CQMobile** slot = nullptr;
            uint32_t* id = nullptr;
            if (!koerper) {
                slot = &pEMbl;
                id = &lEMblId;
            } else if (typ == CQMobGeo::TypAsteroid) {
                slot = &pEAstr;
                id = &lEAstrId;
            } else if (typ == CQMobGeo::TypPlanet) {
                slot = &pEPlan;
                id = &lEPlanId;
            } else if (typ == CQMobGeo::TypGravitator || typ == CQMobGeo::TypMegaGravitator) {
                slot = &pEGrav;
                id = &lEGravId;
            }
            if (slot) {
                *slot = ergebnis;
                *id = ergebnis->GibId();
            }
        }
    }
    if (!ergebnis) return nullptr;
    CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr;
    if (welt && welt->HolInfo()) {
        CQString text;
        // For a body kind without a word the notice is replaced, not dropped; SetzZMark stays
        // silent in the same case.
        if (!MarkenMeldung(text, "EMark", klasse, typ, ergebnis)) text = CQString("Ung\xFCltiger EMark-GRAVO-Typus !");
        welt->HolInfo()->NeueMeldung(text);
    }
    if (!markierungVorher) ZeigeMarken();
    return ergebnis;
}

// Works as a switch: if the remembered object of this kind carries the E-mark, the call only
// clears. Otherwise the nearest object to the player's craft gets it, or failing that the
// heaviest.
CQMobile* CQTamerixAreaObj::MarkiereObjekt(int32_t klasse, int32_t typ) {
    const CQMobile* e = GibEObjekt(klasse, typ);
    // Must be read before the clearing below, which resets both the E-slots and the flag tested
    // here.
    const bool warEMark = e && e->GibMark() && e->GibMark()->IstAusgewaehlt();
    LoescheMarken();
    LoescheEMarken(klasse, typ);
    CQMobile* ergebnis = nullptr;
    if (!warEMark) {
        ergebnis = NaechstesDesSpielers(klasse, typ);
        if (!ergebnis) ergebnis = MarkiereSchwerstes(klasse, typ);
        if (ergebnis && ergebnis->GibMark()) ergebnis->GibMark()->bAusgewaehlt = true;
    }
    if (CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr) welt->SetzEinzelSchritt(true);
    return ergebnis;
}

// ------------------------------------------------------------ centre

CQMobile* CQTamerixAreaObj::SetzZMark(int32_t klasse, int32_t typ) {
    // Kept in a local because LoescheMarken sets pZentrum to null; without a usable E-object the
    // former centre is still returned.
    CQMobile* zentrum = pZentrum;
    CQMobile* e = GibEObjekt(klasse, typ);
    if (zentrum) {
        if (zentrum == e) {
            if (zentrum->GibMark()) zentrum->GibMark()->SetzeMarkierungAktiv(false);
            return nullptr;
        }
        LoescheMarken();
    }
    if (!e || !e->GibMark()) return zentrum;
    e->GibMark()->SetzeMarkierungAktiv(true);
    CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr;
    CQString text;
    if (welt && welt->HolInfo() && MarkenMeldung(text, "ZMark", klasse, typ, e)) welt->HolInfo()->NeueMeldung(text);
    return e;
}

CQMobile* CQTamerixAreaObj::WaehleZentrum(int32_t klasse, int32_t typ) {
    // Read first, since LoescheMarken drops both the centre and its flag. Class and kind play no
    // part: with any active centre, the call only switches it off.
    const bool warZentrum = pZentrum && pZentrum->GibMark() && pZentrum->GibMark()->IstMarkierungAktiv();
    LoescheEMarken(klasse, typ);
    LoescheMarken();
    CQMobile* ergebnis = nullptr;
    if (!warZentrum) {
        ergebnis = NaechstesDesSpielers(klasse, typ);
        if (!ergebnis) ergebnis = MarkiereSchwerstes(klasse, typ);
        if (ergebnis && ergebnis->GibMark()) {
            // All three settings must follow the clearing above, which would otherwise undo them
            // at once.
            ergebnis->GibMark()->bAusgewaehlt = true;
            ergebnis->GibMark()->SetzeMarkierungAktiv(true);
            SetzZentrum(ergebnis);
            if (pMarks) pMarks->SetzeMarkierungAktiv(true);
        }
    }
    if (CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr) welt->SetzEinzelSchritt(true);
    return ergebnis;
}

// ------------------------------------------------------------ clearing

void CQTamerixAreaObj::LoescheEMarken(int32_t klasse, int32_t typ) {
    // Active objects only; a body request for gravitators reaches megagravs as well.
    auto loesche = [typ](const auto& liste, bool mitMega) {
        for (CQMobile* m : liste) {
            CQMark* mark = m->GibMark();
            if (!mark || !m->IstAktiv() || !ArtPasst(m->GibTypus(), typ, mitMega)) continue;
            mark->bAusgewaehlt = false;
            mark->SetzeMarkierungAktiv(false);
        }
    };
    if (klasse == KlasseKoerper) loesche(Grv.GibListe(), true);
    if (klasse == KlasseMbl) loesche(Mbl.GibListe(), false);
    // The slots of all four kinds are emptied whatever class and kind were asked for: clearing the
    // planets also forgets the E-craft, though the flag on its mark stays.
    pEAstr = pEPlan = pEGrav = pEMbl = nullptr;
    lEAstrId = lEPlanId = lEGravId = lEMblId = 0;
    if (pMarks) pMarks->bAusgewaehlt = false;
}

// Clears the centre and the Z-marks only; the ordinary marks and the E-marks stay as they are.
void CQTamerixAreaObj::LoescheMarken() {
    // The id stays until the next pre-step: the view rows that clear the
    // marks still reset the offset of the object followed so far.
    pZentrum = nullptr;
    if (pMarks) pMarks->SetzeMarkierungAktiv(false);
    auto loesche = [](const auto& liste) {
        for (CQMobile* m : liste)
            if (m->IstAktiv() && m->GibMark()) m->GibMark()->SetzeMarkierungAktiv(false);
    };
    loesche(Grv.GibListe());
    loesche(Mbl.GibListe());
}

// ------------------------------------------------------------ switches

void CQTamerixAreaObj::SetzMarkenSchalter(int32_t code, int32_t wert) {
    auto setze = [code, wert](CQMark* mark) { mark->SetzeSchalterNachCode(code, wert); };
    FuerMarkierte(Grv.GibListe(), setze);
    FuerMarkierte(Mbl.GibListe(), setze);
}

// Reaches every body, marked or not and active or not; the observation is restarted only where a
// body has one.
void CQTamerixAreaObj::BeendeSystemErkennung() {
    for (CQAreaGrv* g : Grv.GibListe()) {
        g->SetzeInUmlaufBahn(false);
        CQAreaGrvEigen* eigen = g->GibEigen();
        if (eigen && eigen->GibBeobachtung()) eigen->GibBeobachtung()->Neustart();
    }
}

// Draws a connection between every two participating bodies and reports whether at least one was
// drawn. A body takes part only if it has a trace and its mark is set with both the trace and the
// Wohin switch on.
bool CQTamerixAreaObj::ZeichneSpurVerbindungen(int32_t depotWahl, int32_t spielerSchalter) {
    if (!pMarks) return false;
    auto nimmtTeil = [](const CQAreaGrv* g) {
        const CQMark* mark = g->GibMark();
        return g->GibGeoSpur() && mark && mark->IstMarkiert() && mark->IstSpur() && mark->IstWohin();
    };
    bool gezeichnet = false;
    const auto& liste = Grv.GibListe();
    for (auto a = liste.begin(); a != liste.end(); ++a) {
        if (!nimmtTeil(*a)) continue;
        // Starting behind a visits each pair once and never pairs a body with itself: A, B, C give
        // AB, AC and BC.
        for (auto b = std::next(a); b != liste.end(); ++b) {
            if (!nimmtTeil(*b)) continue;
            if (CQTxGeoSpr::ZeichneVerbindung(spielerSchalter != 0, *a, *b, depotWahl, pMarks->lZeitWert, pBesitzer))
                gezeichnet = true;
        }
    }
    return gezeichnet;
}

// ------------------------------------------------------------ bearings, look-ahead

bool CQTamerixAreaObj::PeilungSchalten(int32_t klasse, int32_t typ, uint8_t darfMarkieren) {
    CQPeilMessung* peilung = GibPeilMessung();
    if (peilung->IstAnzeige()) {
        peilung->SetzeAnzeige(0);
        return true;
    }
    if (peilung->PeileMarkiertes(klasse, typ, darfMarkieren)) {
        peilung->SetzeAnzeige(1);
        return true;
    }
    CQTamerixArea* area = HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    if (welt && welt->HolInfo()) welt->HolInfo()->NeueMeldung("Peilung: Keine Marken gefunden.");
    return false;
}

void CQTamerixAreaObj::SchaltPeilAnzeige() {
    // The cast yields null both for an unset pointer and for an object of another type, so in
    // either case nothing is switched.
    if (auto* peilung = dynamic_cast<CQPeilMessung*>(pPeilMessung))
        peilung->SetzeAnzeige(!peilung->IstAnzeige());
}

void CQTamerixAreaObj::LoeschePeilMessung() {
    if (!pPeilMessung) return;
    delete pPeilMessung;
    // Reset to null so that a second call returns at the first test, without another delete or
    // another notice.
    pPeilMessung = nullptr;
    CQTamerixArea* area = HolArea();
    CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
    if (welt && welt->HolInfo())
        welt->HolInfo()->NeueMeldung("OT: Alle Objekte in der PeilMessListe gel\xF6scht!");
}

void CQTamerixAreaObj::SchaltGravVoraus() {
    // As with the bearing display, the switch has no effect while there is no matching trajectory
    // object.
    if (auto* flugbahn = dynamic_cast<CQGrvFlugbahn*>(pGrvFlugbahn))
        flugbahn->SetzeAktiv(!flugbahn->IstAktiv());
}
