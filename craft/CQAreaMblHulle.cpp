/*
 * Keeps the hull of a craft: its type, structure volume, mass, density and state, with the damage
 * marks drawn over it. Initialisiere binds the hull to its craft and works out the mass from a
 * fixed material mix and the element densities. From then on Pruefe watches the state, refreshes
 * and draws the marks, and hands over to Zerstoere once the state is too low. Speichern and Laden
 * share one field list, so both keep the same order.
 */
#include "craft/CQAreaMblHulle.h"

#include "area/CQTamerixArea.h"
#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/CQFeldStrom.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQElemente.h"
#include "craft/CQZustand.h"
#include "game/CQTamerixWelt.h"

namespace {

// A structure mix: lead, silicon, germanium and a fourth element X, each
// share s weighted by k.
struct Mischung {
    int32_t lX;
    double sPb, sSi, sGe, sX;
    double kPb, kSi, kGe, kX;
};

constexpr int32_t kBlei = 82;
constexpr int32_t kSilizium = 14;
constexpr int32_t kGermanium = 32;
constexpr int32_t kEisen = 26;
constexpr int32_t kKobalt = 27;
constexpr int32_t kKupfer = 29;

constexpr Mischung kKobaltMix{kKobalt, 0.15, 0.25, 0.1, 0.5, 1.0, 1.0, 1.0, 1.0};
constexpr Mischung kEisenMix{kEisen, 0.2, 0.2, 0.1, 0.4, 1.0, 1.0, 1.0, 1.0};
// Copper alone, at a fortieth of its density; the zero shares and weights switch the other three
// elements off.
constexpr Mischung kKupferMix{kKupfer, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 0.025};
// Same shares as kKobaltMix, but weights of 0.02 to 0.07 make it far lighter.
constexpr Mischung kLeichtMix{kKobalt, 0.15, 0.25, 0.1, 0.5, 0.03, 0.07, 0.02, 0.04};

const Mischung& MischungVon(int32_t typ) {
    switch (typ) {
        case 0:
        case 7: return kKobaltMix;
        case 5: return kEisenMix;
        case 6: return kKupferMix;
        default: return kLeichtMix;
    }
}

// Frames between two updates of the damage marks.
constexpr uint32_t kMarkenTakt = 20;

}  // namespace

CQAreaMblHulle::CQAreaMblHulle() { Initialisiere(nullptr, nullptr, nullptr, nullptr, nullptr); }

CQAreaMblHulle::~CQAreaMblHulle() {
    pAreaMbl = nullptr;
    LoescheSchaden();
}

// Deletes the owned marks and clears the pointer, so it can be called repeatedly. pSchaden must be
// null or a live object on entry.
void CQAreaMblHulle::LoescheSchaden() {
    delete pSchaden;
    pSchaden = nullptr;
}

// For type 6 only copper counts: if the table gave 8.9, volume 2 and factor 1 would make 0.025 *
// 8.9 * 2 = 0.445. No table or no type means mass 0.
double CQAreaMblHulle::MaterialMasse(const CQElemente* tabelle, int32_t typ, double volumen) {
    if (!tabelle || typ == kKeinTyp) return 0.0;
    const Mischung& m = MischungVon(typ);
    const double dichte = m.kPb * m.sPb * tabelle->GibRoheDichte(kBlei) +
                          m.kSi * m.sSi * tabelle->GibRoheDichte(kSilizium) +
                          m.kGe * m.sGe * tabelle->GibRoheDichte(kGermanium) +
                          m.kX * m.sX * tabelle->GibRoheDichte(m.lX);
    return GibEdition().GibStrukturMassFaktor() * volumen * dichte;
}

// Starts from default values on every call, so a null argument leaves its field at the default.
// Without an owner it stops there, with no marks and no mass. Type and volume must be set before
// the mass is computed.
void CQAreaMblHulle::Initialisiere(CQAreaMbl* besitzer, const int32_t* typ, const double* wertA,
                                   const double* wertB, const double* volumen) {
    KlassenName = "CQAreaMblHulle";
    pAreaMbl = nullptr;
    LoescheSchaden();
    w = Werte{};
    if (!besitzer) return;

    pSchaden = new CQZustand();
    pAreaMbl = besitzer;
    if (typ) w.lHullenTyp = *typ;
    if (wertA) w.dWertA = *wertA;
    if (wertB) w.dWertB = *wertB;
    if (volumen) w.dStrukturVolumen = *volumen;
    if (const CQTamerixWelt* welt = besitzer->HolWelt())
        w.sText = welt->HolText(CQString("00050"), CQString());

    CQTamerixArea* area = besitzer->HolArea();
    if (area && area->HolElemente()) {
        w.dMasse = MaterialMasse(area->HolElemente(), w.lHullenTyp, w.dStrukturVolumen);
    } else {
        // Without the area's table the built-in densities, which it holds too.
        const CQElemente tabelle(nullptr);
        w.dMasse = MaterialMasse(&tabelle, w.lHullenTyp, w.dStrukturVolumen);
    }
    w.dDichte = w.dStrukturVolumen > 0.0 ? w.dMasse / w.dStrukturVolumen : 0.0;
    w.dZustand = 1.0;
}

template <class S, class F>
void CQAreaMblHulle::Felder(S& s, F&& f) {
    auto& w = s.w;
    // This order is the stream format; moving, adding or dropping a field makes older data
    // unreadable. The owner is not among the fields, and mass and density are taken as stored, not
    // computed anew.
    f.Objekt(s.pSchaden);
    f(w.lHullenTyp);
    for (auto* d : {&w.dWertA, &w.dWertB, &w.dStrukturVolumen, &w.dDichte, &w.dMasse, &w.dZustand}) f(*d);
    f(w.sText);
}

void CQAreaMblHulle::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Felder(*this, FeldSchreiber{os});
}

void CQAreaMblHulle::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Felder(*this, FeldLeser{is});
}

void CQAreaMblHulle::Pruefe() {
    CQAreaMbl* mbl = pAreaMbl;
    // While the craft is hidden or outside the picture nothing happens here, the test for
    // destruction included.
    if (!mbl || !mbl->IstSichtbar() || !mbl->IstImBild()) return;
    if (mbl->IstAktivSchalter() && w.dZustand < kZerstoert) {
        Zerstoere();
        return;
    }
    if (!pSchaden) return;
    CQTamerixWelt* welt = mbl->HolWelt();
    // The marks are recomputed at ages 0, 20, 40 and so on, but drawn on every call that gets this
    // far.
    if (mbl->GibAlter() % kMarkenTakt == 0) {
        const double groesse = mbl->GibRadius();
        const bool fein = true;
        pSchaden->Aktualisiere(welt ? welt->HolZufall() : nullptr, w.dZustand, groesse, fein, nullptr,
                               mbl);
    }
    pSchaden->Zeichne(mbl, mbl->HolArea(), mbl->GibEbene(), mbl->GibBildPunkt(), mbl->GibWinkel(),
                      mbl->GibBildMassstab(), true, CQZustand::BlauMagenta);
}

// Uses pAreaMbl unchecked; Pruefe has tested it before calling.
void CQAreaMblHulle::Zerstoere() {
    CQAreaMbl* mbl = pAreaMbl;
    if (mbl->IstGekoppelt() && !mbl->GibKoppelung()) {
        // Towed by another craft: stays in tow as an inactive wreck.
        mbl->SetzeZustand(0.0);
        mbl->SetzeDrehDx(0.0);
        mbl->SetzAktiv(false);
    } else {
        mbl->SetzeExodus(false);
        mbl->SetzeExodusion(false);
        mbl->SetzeZerstoert(false);
        mbl->SetzeSchrottAnfrage(true);
    }
    // The literal is split after \xFC because a hex escape takes in every hex digit that follows,
    // and the c of "cke" is one. After \xF6 comes an r, so no split is needed.
    mbl->MeldeSpieler(
        "Achtung", "Meldung von Br\xFC" "cke(Technik): Unsere Tragkonstruktion wurde zerst\xF6rt!",
        true);
}
