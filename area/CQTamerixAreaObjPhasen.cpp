// The registry's frame phases besides the pair walks: pre-step, movement,
// craft systems, housekeeping and drawing.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "area/CQTxPkListe.h"
#include "base/Ganzzahl.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaBoj.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQAreaKugEigen.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZeit.h"
#include "game/CQZufall.h"
#include "physics/CQGravFeld.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQKoppelung.h"
#include "physics/CQMark.h"
#include "physics/CQNaheObjekte.h"
#include "physics/CQPeilMessung.h"
#include "physics/CQSprung.h"
#include "tasks/CQAufgaben.h"

namespace {

// Loose traces lose a point every this many area frames.
constexpr uint32_t kSpurVerblassen = 25;
// The effect load that a busy animation step adds, and the element count
// above which it counts as busy.
constexpr int32_t kAnimLast = 7;
// Under the random cut a particle ends when a random percentage is above this.
constexpr int32_t kZufallsSchnitt = 66;
// A sprite placed nearer than this to the window corner was never put
// anywhere this frame.
constexpr double kSpriteMinRadius = 1.0;
// The marks keep no value of their own for the connection lines.
constexpr int32_t kVerbindungsWert = 0;

bool IstVerstaut(const CQAreaMbl* m) {
    return m->GibHyperRaumZeit() != 0;
}

// A coupled passenger travels inside its carrier's sums.
bool IstPassagier(const CQMobile* m) {
    return m->IstGekoppelt() && !m->GibKoppelung();
}

// The unit whose totals stand for a coupled object: its own, else its
// carrier's.
const CQKoppelung* SummenEinheit(const CQMobile* m) {
    if (!m->IstGekoppelt()) return nullptr;
    if (m->GibKoppelung()) return m->GibKoppelung();
    return m->GibTraeger() ? m->GibTraeger()->GibKoppelung() : nullptr;
}

// A target circle's name starts and ends with "__"; a name shorter than
// three characters is read twice from its start.
bool IstBenannterZielKreis(const CQString& name) {
    const std::string& t = name.GibText();
    if (t.size() < 2) return false;
    const std::string vorne = t.substr(0, 2);
    const std::string hinten = t.size() < 3 ? vorne : t.substr(t.size() - 2);
    return vorne == "__" && hinten == "__";
}

// A letter circle its script finished from the start, which nothing can
// reach: it stays in view with its token (a known number of a sum, its
// operator, "="), switched off or not. A circle completed in play has a
// wait in its list; switched off, it is no longer drawn.
bool IstVorgegebenerKreis(const CQAreaMbl* m) {
    if (!m->IstErreicht() || !m->IstSichtbar() || !IstBenannterZielKreis(m->GibName())) return false;
    const CQAufgaben* aufgaben = m->HolAufgaben();
    return !aufgaben || !aufgaben->WartetAufEintritt();
}

// How the housekeeping thins particles this frame.
struct Duennung {
    uint32_t jederNte = 0;  // every k-th step a quarter of the lifetime; 0 none
    bool zufall = false;    // a random cut instead
};

Duennung WaehleDuennung(int32_t vorigeKugeln, int32_t schlupf) {
    Duennung d;
    if (vorigeKugeln <= 1600 && schlupf >= -2)
        d.jederNte = 13;
    else if (vorigeKugeln <= 2400 && schlupf >= -8)
        d.jederNte = 7;
    else if (vorigeKugeln <= 4800 && schlupf >= -12)
        d.jederNte = 3;
    else
        d.zufall = true;
    return d;
}

}  // namespace

// ------------------------------------------------------------------- pre-step

bool CQTamerixAreaObj::Vorlauf() {
    SetzSchalter(SchAlleMblMarkiert, true);
    SetzSchalter(SchAlleGrvMarkiert, true);
    for (int32_t s = SchKollision; s <= SchKollisionAndereMbl; ++s) SetzSchalter(s, false);
    for (int32_t s = SchTrefferErster; s <= SchExodusGrav; ++s) SetzSchalter(s, false);
    lReserveA = lReserveB = 0;
    lEntfernZahl = 0;
    lExodusAstr = lExodusPlan = lExodusGrav = lExodusMbl = 0;
    lTrefferZahl = 0;
    lTreibWerkTanken = lKraftWerkTanken = 0;
    lTechnikPanels = 0;
    lSchweifZahl = 0;
    SetzZentrum(nullptr);
    pEAstr = pEPlan = pEGrav = pEMbl = nullptr;
    lEAstrId = lEPlanId = lEGravId = lEMblId = 0;
    if (pMarks) {
        pMarks->SetzeMarkierungAktiv(false);
        pMarks->bAusgewaehlt = false;
    }
    lMarkMbl = lMarkGrv = 0;

    if (!aKoppelAuftraege.empty()) FuehreKoppelAuftraegeAus();

    // The last Z- or E-marked object of the walk wins, bodies before craft.
    // A kind without an E-mark slot is not remembered.
    auto merkeMarken = [this](CQMobile* m, CQMobile** eSlot, uint32_t* eId) {
        const CQMark* mark = m->GibMark();
        if (mark->IstAusgewaehlt()) {
            if (eSlot) {
                *eSlot = m;
                *eId = m->GibId();
            }
            if (pMarks) pMarks->bAusgewaehlt = true;
        }
        if (mark->IstMarkierungAktiv()) {
            SetzZentrum(m);
            if (pMarks) pMarks->SetzeMarkierungAktiv(true);
        }
    };

    for (CQAreaGrv* g : Grv.GibListe()) {
        g->LoescheGravSumme();
        g->SetzeKontakt(false);
        if (const CQMark* mark = g->GibMark()) {
            if (mark->IstMarkiert())
                ++lMarkGrv;
            else if (IstGezeigtUndAktiv(g))
                SetzSchalter(SchAlleGrvMarkiert, false);
            switch (g->GibTypus()) {
            case CQMobGeo::TypAsteroid: merkeMarken(g, &pEAstr, &lEAstrId); break;
            case CQMobGeo::TypPlanet: merkeMarken(g, &pEPlan, &lEPlanId); break;
            case CQMobGeo::TypGravitator:
            case CQMobGeo::TypMegaGravitator: merkeMarken(g, &pEGrav, &lEGravId); break;
            default: merkeMarken(g, nullptr, nullptr); break;
            }
        }
        if (CQNaheObjekte* nahe = g->GibNaheObjekte()) nahe->Aufraeumen();
        if (g->GibKoppelung() && g->IstGekoppelt()) g->PruefeKoppelung();
    }

    LeereRadarQuellen();

    for (CQAreaMbl* m : Mbl.GibListe()) {
        if (IstVerstaut(m)) continue;
        if (CQSprung* sprung = m->GibSprung()) sprung->Ruecksetzen();
        if (pBesitzer && pBesitzer->IstRadarAn()) TrageRadarQuelleEin(m);
        m->LoescheGravSumme();
        m->SetzeKontakt(false);
        if (m->GibMark()) {
            if (m->GibMark()->IstMarkiert())
                ++lMarkMbl;
            else if (IstGezeigtUndAktiv(m))
                SetzSchalter(SchAlleMblMarkiert, false);
            merkeMarken(m, &pEMbl, &lEMblId);
        }
        if (CQNaheObjekte* nahe = m->GibNaheObjekte()) nahe->Aufraeumen();
        if (m->GibKoppelung() && !m->GibTraeger()) m->GibKoppelung()->VerbindeNachLaden();
        if (m->GibKoppelung() && m->IstGekoppelt()) m->PruefeKoppelung();
    }
    return true;
}

void CQTamerixAreaObj::NachLaden() {
    for (CQAreaMbl* m : Mbl.GibListe()) m->ErkenneTraktorNachLaden();
}

// -------------------------------------------------------------------- movement

bool CQTamerixAreaObj::Bewegung(bool pause) {
    for (auto suche : {std::make_pair(&pSuche1, &lSuche1Frames), std::make_pair(&pSuche2, &lSuche2Frames)}) {
        if (*suche.second < 1) {
            *suche.first = nullptr;
            *suche.second = 0;
        } else {
            --*suche.second;
        }
    }
    const bool zeitMessen = pBesitzer && pBesitzer->IstZeitStatistik();
    if (zeitMessen)
        pZeitPhase->Start();
    else
        dLoopB = 0.0;
    if (lEffektLast > 0) --lEffektLast;
    RuecksetzKuglKlammerZahl();

    // The view follows the centre object, one step ahead unless paused.
    if (pZentrum && pBesitzer) {
        CQPunkt mitte = pZentrum->GibPosition();
        if (!pause) VerschiebePolar(mitte, pZentrum->GibRichtung(), pZentrum->GibGeschwindigkeit());
        const CQPunkt& versatz = pBesitzer->FolgeVersatz();
        mitte.Setze(mitte.X() + versatz.X(), mitte.Y() + versatz.Y());
        mitte.RundeAufInt();
        pBesitzer->SetzMitte(mitte, false);
    }

    lZerfallZahl = 0;
    uint32_t zerfall = 0;
    for (CQAreaGrv* g : Grv.GibListe()) {
        PruefeRadar(g);
        if (!pause) g->BehandleRand();
        if (g->IstExodus()) continue;
        const uint32_t schritt = g->GibSchrittZahl();
        const uint32_t id = g->GibId();
        if (schritt < id) {
            // Delayed by its creator: it waits, not active, until it reaches its id.
            g->SetzeSchrittZahl(schritt + 1u);
            continue;
        }
        if (schritt == id) {
            // A fragment or scrap held back hidden shows from here.
            g->SetzAktiv(true);
            g->SetzeSichtbar(true);
            g->SetzeSchrittZahl(schritt + 1u);
        }
        g->BewegungsPhase(pause, &zerfall);
    }
    lZerfallZahl = static_cast<int32_t>(zerfall);

    const bool randModus4 = pBesitzer && pBesitzer->GibRandArt() == 4;
    for (CQAreaMbl* m : Mbl.GibListe()) {
        if (m->IstAreaMobil()) {
            m->SetzeImRadar(true);
        } else {
            PruefeRadar(m);
        }
        if (!IstVerstaut(m)) {
            if (!pause || randModus4) m->BehandleRand();
            if (!m->IstExodus()) m->Schritt(pause);
        } else if (!pause) {
            const int32_t rest = Minus32(m->GibHyperRaumZeit(), 1);
            // A negative count from a damaged save must not hide the craft for good.
            m->SetzeHyperRaumZeit(rest > 0 ? rest : 0);
            if (rest <= 0) TauchtAuf(m);
        }
    }

    bool gemessen = EffektStart();
    for (CQAreaKug* k : Kug.GibListe()) {
        if (!pause) k->BehandleRand();
        if (!k->IstExodus()) k->Schritt(pause);
    }
    EffektEnde(EffektKugeln, gemessen);
    for (CQAreaBoj* b : Boj.GibListe())
        if (!b->IstExodus()) b->Schritt(pause);
    if (pAnimCo) {
        gemessen = EffektStart();
        pAnimCo->Bewege();
        EffektEnde(EffektBewege, gemessen);
    }

    if (zeitMessen) dLoopB = pZeitPhase->GibVergangen();
    return true;
}

// A stowed craft whose countdown ran out: without a jump drive it is back
// where it was; with one at the drive's arrival point, also when the target
// was cancelled meanwhile, so that a jump always ends.
void CQTamerixAreaObj::TauchtAuf(CQAreaMbl* mbl) {
    mbl->SetzAktiv(true);
    mbl->SetzeSichtbar(true);
    CQSprung* sprung = mbl->GibSprung();
    if (!sprung) return;
    sprung->SetzeZielAktiv(false);
    mbl->SetzePosition(sprung->ptAnkunft);
    if (CQXploCo* xplo = pBesitzer ? pBesitzer->HolXploCo() : nullptr) xplo->ExplosionFE(mbl);
}

// ---------------------------------------------------------------- craft systems

bool CQTamerixAreaObj::Subsysteme() {
    for (CQAreaGrv* g : Grv.GibListe()) {
        g->SetzeZaehlerFrame(0);
        if (g->IstExodus()) continue;
        const CQMobile* traeger = g->GibTraeger();
        const CQKoppelung* einheit = traeger ? traeger->GibKoppelung() : nullptr;
        const bool mitTraeger = traeger && traeger->GibArt() == CQMobGeo::ArtMbl && einheit &&
                                einheit->IstOhneWinkel();
        if (g->IstFrei() || mitTraeger) g->AktualisiereSpur();
    }
    for (CQAreaMbl* m : Mbl.GibListe()) {
        m->SetzeZaehlerFrame(0);
        if (!IstVerstaut(m) && m->IstFrei()) m->AktualisiereSpur();
    }
    // Each measurement updates, then the gravity look-ahead from the
    // second frame on. The centre body is observed by the view instead.
    if (auto* peilung = dynamic_cast<CQPeilMessung*>(pPeilMessung)) {
        peilung->pAreaObj = this;
        peilung->Aktualisiere();
    }
    if (auto* flugbahn = dynamic_cast<CQGrvFlugbahn*>(pGrvFlugbahn);
        flugbahn && flugbahn->IstAktiv() && pBesitzer && pBesitzer->GibFrameZahl() > 1) {
        flugbahn->pAreaObj = this;
        flugbahn->Aktualisiere();
    }
    for (CQAreaGrv* g : Grv.GibListe()) {
        if (g->IstExodus()) continue;
        const CQMark* mark = g->GibMark();
        if (!mark || !mark->IstMarkierungAktiv()) g->BeobachtungsSchritt();
    }
    for (CQAreaMbl* m : Mbl.GibListe()) {
        if (m->IstExodus()) continue;
        m->SteuereKampfTuerme();
        m->SteuereFeuer();
    }
    return true;
}

// -------------------------------------------------------- housekeeping, drawing

// The draw planes of bodies and of craft.
constexpr int32_t kKoerperEbene = 400;
constexpr int32_t kFahrzeugEbene = 500;

bool CQTamerixAreaObj::Aufraeumen(bool pause, bool duennen) {
    const bool zeitMessen = pBesitzer && pBesitzer->IstZeitStatistik();
    const bool statistik = pBesitzer && pBesitzer->IstStatistikAn();
    if (zeitMessen)
        pZeitPhase->Start();
    else
        dLoopZ = 0.0;

    // A sprite left at the window corner was not placed this frame.
    CQTamerixWelt* welt = pBesitzer ? pBesitzer->HolWelt() : nullptr;
    if (CQSprite* sprites = welt && welt->GibZeichnen() ? welt->GibZeichnen()->GibSprites() : nullptr) {
        for (SpriteInstanz* s : sprites->GibInstanzen())
            if (s->Position.dRadius < kSpriteMinRadius) s->Sichtbar = false;
    }

    // Connection lines between the predicted paths of marked bodies; the
    // gravity look-ahead, which would draw its own, is not kept.
    if (pMarks && pBesitzer && pBesitzer->IstMarkierungAn() && pMarks->IstSpur() && pMarks->IstWohin())
        ZeichneSpurVerbindungen(pZentrum ? 1 : 0, kVerbindungsWert);
    if (auto* flugbahn = dynamic_cast<CQGrvFlugbahn*>(pGrvFlugbahn);
        flugbahn && flugbahn->IstAktiv() && pBesitzer && pBesitzer->IstMarkierungAn())
        flugbahn->ZeichneVerbindungen(pBezugsKoerper ? 1 : 0, kVerbindungsWert);

    // Start values.
    double masse = 0.0, wirkMasse = 0.0, momentX = 0.0, momentY = 0.0;
    double impulsX = 0.0, impulsY = 0.0, dip = 0.0, mxa = 0.0;
    const CQPunkt ursprung = pBesitzer ? pBesitzer->GibFeldUrsprung() : CQPunkt();
    const CQPunkt groesse = pBesitzer ? pBesitzer->GibFeldGroesse() : CQPunkt();
    double sicht[4] = {ursprung.X() + groesse.X(), ursprung.Y() + groesse.Y(), ursprung.X(), ursprung.Y()};
    double markiert[4] = {sicht[0], sicht[1], sicht[2], sicht[3]};
    auto weite = [](double box[4], const CQPunkt& p) {
        box[0] = std::min(box[0], p.X());
        box[1] = std::min(box[1], p.Y());
        box[2] = std::max(box[2], p.X());
        box[3] = std::max(box[3], p.Y());
    };
    int32_t astr = 0, plan = 0, grav = 0, mega = 0, traeger = 0, mobi = 0, zkrs = 0, bojen = 0,
            kugeln = 0;
    lGezeichnet = 0;
    lGezeichnetMbl = 0;
    for (int32_t& n : aGezeichnetArt) n = 0;
    SetzSchalter(SchKeinZielKreisAn, true);
    SetzSchalter(SchAlleZielKreise, true);
    SetzSchalter(SchAlleBenanntenZielKreise, true);
    ptBezug.Null();
    lReserveZaehler = 0;

    // A gone object's trace stays behind as a loose trace when its mark
    // keeps one.
    auto behalteSpur = [this](CQMobile* m) {
        const CQMark* mark = m->GibMark();
        CQTxGeoSpr* spur = m->GibGeoSpur();
        if (!mark || !mark->IstMarkiert() || !mark->IstSpur() || !spur) return;
        if (m->IstFrei()) m->NeuerSpurPunkt();
        m->LoeseSpur(false);
        AddLoseSpur(spur);
    };
    auto summiere = [&](const CQMobile* m, bool mitDrehung) {
        const CQKoppelung* einheit = SummenEinheit(m);
        const double mm = einheit ? einheit->GibGesamtMasse() : m->GibMasse();
        const double e = einheit ? einheit->GibGesamtMasseRel() : m->GibMasseRel();
        masse += mm;
        wirkMasse += e;
        momentX += m->GibPosition().X() * mm;
        momentY += m->GibPosition().Y() * mm;
        if (m->IstImRadar()) {
            weite(sicht, m->GibPosition());
            if (m->GibMark() && m->GibMark()->IstMarkiert()) weite(markiert, m->GibPosition());
        }
        if (!statistik) return;
        impulsX += e * m->GibGeschwX();
        impulsY += e * m->GibGeschwY();
        if (mitDrehung) dip += m->GibRadius() * m->GibRadius() * 0.5 * mm * m->GibDrehDx();
        mxa = std::max(mxa, std::fabs(m->GibBeschleunigung()));
    };

    // With the area's objects switched off their drawing still runs (its
    // countdowns, docking and tractor upkeep belong to the frame), but the
    // scene manager takes none of it.
    CQZeichnen* szene = welt ? welt->GibZeichnen() : nullptr;
    const bool ohneObjekte = szene && pBesitzer && !pBesitzer->IstObjekteZeichnen();
    if (ohneObjekte) szene->SetzStumm(true);

    const auto& mblListe = Mbl.GibListe();
    for (auto it = mblListe.begin(); it != mblListe.end();) {
        CQAreaMbl* m = *it++;
        if (IstVerstaut(m)) {
            if (m->IstAreaMobil() && m->GibSprung()) m->GibSprung()->HyperRaumZeitText();
            continue;
        }
        if (m->IstExodus()) {
            behalteSpur(m);
            EntferneMblObjekt(m);
            continue;
        }
        if (m->IstAktiv() && !IstPassagier(m)) summiere(m, m->IstFreiDrehen());
        const bool zielKreis = m->GibTypus() == CQMobGeo::TypZielKreis;
        if (zielKreis) {
            ++zkrs;
            if (m->IstAktivSchalter()) SetzSchalter(SchKeinZielKreisAn, false);
            if (!m->IstErreicht()) SetzSchalter(SchAlleZielKreise, false);
            if (IstBenannterZielKreis(m->GibName()) && !m->IstErreicht())
                SetzSchalter(SchAlleBenanntenZielKreise, false);
        } else {
            ++mobi;
            if (m->GibKoppelung() && m->IstGekoppelt()) {
                ++traeger;
                if (IstGezeigtUndAktiv(m)) ++lGezeichnet;
            }
        }
        if ((IstGezeigtUndAktiv(m) && (m->IstImRadar() || (zielKreis && !m->IstErreicht()))) ||
            (zielKreis && IstVorgegebenerKreis(m))) {
            m->Zeichne(pause);
            if (!zielKreis) ++lGezeichnetMbl;
        }
    }

    const auto& grvListe = Grv.GibListe();
    for (auto it = grvListe.begin(); it != grvListe.end();) {
        CQAreaGrv* g = *it++;
        if (g->IstExodus()) {
            GibAuswurfFrei(g);
            behalteSpur(g);
            EntferneGrvObjekt(g);
            continue;
        }
        if (g->IstAktiv() && !IstPassagier(g)) summiere(g, true);
        int32_t art = -1;
        switch (g->GibTypus()) {
        case CQMobGeo::TypAsteroid: ++astr; art = 0; break;
        case CQMobGeo::TypPlanet: ++plan; art = 1; break;
        case CQMobGeo::TypGravitator: ++grav; art = 2; break;
        case CQMobGeo::TypMegaGravitator: ++mega; art = 3; break;
        default: break;
        }
        // Suns are seen from afar, radar or not.
        const bool sonne = g->GibArt() == CQMobGeo::ArtGrv && (art == 2 || art == 3);
        if (IstGezeigtUndAktiv(g) && (g->IstImRadar() || sonne)) {
            g->Zeichne(pause);
            ++lGezeichnet;
            if (art >= 0) ++aGezeichnetArt[art];
        }
    }

    Duennung duennung;
    const bool mitDuennung = duennen && pBesitzer && pBesitzer->GibLastStufe() < 2;
    if (mitDuennung) duennung = WaehleDuennung(lKugZahl, pBesitzer->GibLastStufe());
    CQZufall* zufall = pBesitzer && pBesitzer->HolWelt() ? pBesitzer->HolWelt()->HolZufall() : nullptr;
    CQXploCo* xplo = pBesitzer ? pBesitzer->HolXploCo() : nullptr;
    const auto& kugListe = Kug.GibListe();
    for (auto it = kugListe.begin(); it != kugListe.end();) {
        CQAreaKug* k = *it++;
        if (k->IstExodus()) {
            if (!k->IstPartikel() && IstGezeigtUndAktiv(k) && xplo) xplo->UmlaufPartikel(k);
            EntferneKugObjekt(k);
            continue;
        }
        ++kugeln;
        k->Zeichne(pause);
        // An endless particle (negative age) never ends, so it is not thinned.
        if (!mitDuennung || !k->IstPartikel() || k->GibKugelAlter() < 0) continue;
        if (duennung.zufall) {
            // It ends at its next step.
            if (zufall && zufall->Naechster() > kZufallsSchnitt) k->SetzeLebensdauer(0);
        } else if (k->GibAlter() % duennung.jederNte == 1u) {
            const int32_t leben = k->GibLebensdauer();
            k->SetzeLebensdauer(leben - leben / 4);
        }
    }

    const auto& bojListe = Boj.GibListe();
    for (auto it = bojListe.begin(); it != bojListe.end();) {
        CQAreaBoj* b = *it++;
        if (b->IstExodus()) {
            EntferneBojObjekt(b);
            continue;
        }
        b->Zeichne(pause);
        ++bojen;
    }
    if (ohneObjekte) {
        szene->SetzStumm(false);
        // Bodies and craft place their sprites past the manager's planes.
        if (CQSprite* sprites = szene->GibSprites())
            for (SpriteInstanz* s : sprites->GibInstanzen())
                if (s->Ebene == kKoerperEbene || s->Ebene == kFahrzeugEbene) s->Sichtbar = false;
    }

    // The gravity-field display shows at least its arrows while it is on.
    if (pGravFeld && pBesitzer && pBesitzer->IstGravFeldAn()) {
        if (!pGravFeld->bKraftRichtung && !pGravFeld->bHoehenLinien) pGravFeld->bKraftRichtung = 1;
        pGravFeld->Zeichne();
    }
    if (pAnimCo) {
        const bool gemessen = EffektStart();
        if (pAnimCo->Schritt() > kAnimLast) lEffektLast = Plus32(lEffektLast, kAnimLast);
        EffektEnde(EffektSchritt, gemessen);
    }

    // Loose traces fade only while the game runs: a paused game keeps them.
    if (pBesitzer && pBesitzer->IstMarkierungAn() && pMarks && pMarks->IstSpur()) {
        const bool verblassen = !pause && pBesitzer->GibFrameZahl() % kSpurVerblassen == 0;
        for (size_t i = 0; i < aLoseSpuren.size();) {
            CQTxGeoSpr* spur = aLoseSpuren[i];
            CQTxPkDepot* depot = spur->GibWoher();
            if (depot && depot->GibAnzahl() > 0)
                depot->ZeichneSpur(pBesitzer, nullptr, spur->GibFarbeA(), spur->GibFarbeB(), 1);
            if (verblassen) {
                if (!depot || depot->GibAnzahl() <= 1) {
                    aLoseSpuren.erase(aLoseSpuren.begin() + static_cast<std::ptrdiff_t>(i));
                    delete spur;
                    continue;
                }
                depot->SetzMaxAnzahl(depot->GibAnzahl() - 1);
            }
            ++i;
        }
    }

    // The bearing windows, while the marks are shown.
    if (auto* peilung = dynamic_cast<CQPeilMessung*>(pPeilMessung);
        peilung && pBesitzer && pBesitzer->IstMarkierungAn())
        peilung->Zeige();
    dAreaMasse = masse;
    dWirkMasse = wirkMasse;
    std::copy(std::begin(sicht), std::end(sicht), aSichtBox);
    std::copy(std::begin(markiert), std::end(markiert), aMarkBox);
    dMomentX = momentX;
    dMomentY = momentY;
    if (statistik) {
        dImpulsX = impulsX;
        dImpulsY = impulsY;
        dDIp = dip;
        dMxA = mxa;
        if (dStartMasse > 0.0)
            dMassenVerhaeltnis = dAreaMasse / dStartMasse;
        else
            dStartMasse = dAreaMasse;
    }
    lMegaZahl = mega;
    lGravZahl = grav;
    lPlanZahl = plan;
    lAstrZahl = astr;
    lMobiZahl = traeger;
    lMblKlammerZahl = mobi;
    lZkrsZahl = zkrs;
    lBojZahl = bojen;
    lKugZahl = kugeln;
    lReserveA = lReserveB = 0;
    lGrvZahl = astr + plan + grav + mega;
    if (zkrs == 0) {
        SetzSchalter(SchKeinZielKreisAn, false);
        SetzSchalter(SchAlleZielKreise, false);
        SetzSchalter(SchAlleBenanntenZielKreise, false);
    }

    if (zeitMessen) dLoopZ = pZeitPhase->GibVergangen();
    return true;
}

// A gone body that was thrown from another gives that one back its
// throw.
void CQTamerixAreaObj::GibAuswurfFrei(const CQAreaGrv* grv) {
    const CQAreaGrvEigen* eigen = grv->GibEigen();
    if (!eigen || eigen->GibAuswurfZaehler() <= 0 || grv->GibUrsprungId() == 0) return;
    CQAreaGrv* eltern = Grv.Finde(grv->GibUrsprungId());
    if (!eltern || !eltern->GibEigen()) return;
    CQAreaGrvEigen* elternEigen = eltern->GibEigen();
    elternEigen->SetzeAuswurfZaehler(std::max(Minus32(elternEigen->GibAuswurfZaehler(), 1), int32_t{0}));
}

// ---------------------------------------------------------------- neighbours

bool CQTamerixAreaObj::Wechselwirkung() {
    const auto& mbl = Mbl.GibListe();
    for (auto i = mbl.begin(); i != mbl.end(); ++i) {
        CQAreaMbl* m = *i;
        if (IstVerstaut(m)) continue;
        m->BehandleRand();
        if (!m->IstAktiv()) continue;
        for (auto j = std::next(i); j != mbl.end(); ++j)
            if (!IstVerstaut(*j) && m->IstFrei() && (*j)->IstFrei()) CQNaheObjekte::MeldeNachbarn(m, *j);
    }
    const auto& grv = Grv.GibListe();
    for (auto i = grv.begin(); i != grv.end(); ++i) {
        CQAreaGrv* g = *i;
        g->BehandleRand();
        if (!g->IstAktiv() || !GibSchalter(SchRegen)) continue;
        if (CQAreaGrvEigen* eigen = g->GibEigen()) eigen->AktualisiereAnzeige();
        for (auto j = std::next(i); j != grv.end(); ++j)
            if (g->IstFrei() && (*j)->IstFrei()) CQNaheObjekte::MeldeNachbarn(g, *j);
    }
    for (CQAreaKug* k : Kug.GibListe()) {
        k->BehandleRand();
        if (CQAreaKugEigen* eigen = k->GibEigen()) eigen->Aktualisiere();
    }
    return false;
}
