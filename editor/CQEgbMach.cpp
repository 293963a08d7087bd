/*
 * Runs the shared rows of a creation panel and the placing of the new object, frame by frame. The
 * row texts are the state: a rule parses its text, limits the number and formats it back, and
 * placing reads the same texts. A speed gives an orbit radius through PerihelAbstand, a radius
 * gives a speed through PerihelGeschw, and VgMax keeps the limit last found. Platzieren steps
 * through the insertion point and the direction point, where the origin stands for not chosen, and
 * then calls the derived panel's Erzeuge. The rules accept a missing owner, the placing needs one.
 */
#include "editor/CQEgbMach.h"

#include <algorithm>
#include <cmath>

#include "area/CQAuswahl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/Ganzzahl.h"
#include "base/Konstanten.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "editor/CQBildFeld.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"
#include "physics/CQSpielPhysik.h"
#include "ui/CQBalken.h"
#include "ui/CQBefehle.h"
#include "ui/CQEingabeFeld.h"
#include "ui/CQFenster.h"
#include "ui/CQMausImSpiel.h"
#include "ui/CQTastaturImSpiel.h"
#include "ui/CQTextFeld.h"

namespace {

constexpr uint8_t kSchrift = 9;
constexpr double kVgHoechst = 99.999;   // percent of c
constexpr double kVgKeinUmlauf = 0.00015;
constexpr int32_t kInfoZeilen = 9;
constexpr int32_t kPlanEbene = 300;     // orbit rings and guide line
constexpr int32_t kPlanLayer = 20001;
constexpr int32_t kTextEbene = 20;      // prompts and the orbit marker
constexpr int32_t kTextLayer = 10002;
constexpr double kRichtungsPixel = 15.0;
constexpr double kLotPixel = 90.0;

struct Texte {
    CQString Setzen{" Setzen >> "};
    CQString Anker{"RU"};
    CQString Editor{"MacherMbl"};
};

const Texte& GibTexte() {
    static const Texte texte;
    return texte;
}

}  // namespace

const CQString CQEgbMach::Keines("Keines | mit Maus w\xE4hlen ..");

// GibSpriteFrei follows Besitzer to the world's sprite list, so a panel still showing a picture
// must be destroyed before its area.
CQEgbMach::~CQEgbMach() { GibSpriteFrei(); }

CQString CQEgbMach::InfoPfad(const char* bild) {
    CQString pfad;
    pfad.Format("%s/%s/%s.%s", TexturenOrdner.CStr(), "_DiaBilder_", bild, "txt");
    return pfad;
}

// BildSprite is set to 0 here without a release, so a caller holding a sprite must call
// GibSpriteFrei first. BildIndex is not reset, only raised from a negative value to 0, and the
// picture at that index then replaces Typ.
void CQEgbMach::InitialisiereMach(const char* klassenName, const char* typ) {
    RuecksetzenPanel(klassenName);
    Typ = typ;
    MaxZeichen = 0;
    TypAktiv = VgAktiv = UmlaufObjAktiv = UmlaufRaAktiv = BildAktiv = SetzenAktiv = false;
    TypOffen = VgOffen = UmlaufObjOffen = UmlaufRaOffen = SetzModus = false;
    Vg = "0.000";
    UmlaufObj = UmlaufObjGueltig = Keines;
    UmlaufRa = UmlaufRaGueltig = "0.0";
    BildName = CQString();
    BildSprite = 0;
    EinsatzPunkt = EinsatzRichtung = CQPunkt();
    VgMax = 0.0;
    if (BildIndex < 0) BildIndex = 0;
    TypGueltig = Typ;
    NimmBild();
    LadeInfo();
}

void CQEgbMach::MitBesitzer(CQTamerixArea* area, double breite, double hoehe) {
    if (Platziere(area, breite, hoehe)) MaxZeichen = MaxZeichenGrenze;
}

// The sprite must go first: Initialisiere sets its id to 0, and the release needs the owner. The
// owner is put back afterwards, whatever the reset did to it.
void CQEgbMach::VorDemLaden() {
    GibSpriteFrei();
    CQTamerixArea* besitzer = Besitzer;
    Initialisiere();
    Besitzer = besitzer;
}

void CQEgbMach::NachDemLaden() {
    PruefeMaxZeichen();
    LadeInfo();
}

bool CQEgbMach::NachMachFenster(const CQFenster& fenster, bool& aufPanel, bool& panelGezogen) {
    if (!NachFenster(fenster, aufPanel, panelGezogen)) {
        Zeigen(false);
        return false;
    }
    Ursprung = fenster.GibInnenEcke();
    return true;
}

void CQEgbMach::PruefeMaxZeichen() {
    if (MaxZeichen < 1 || MaxZeichen > MaxZeichenGrenze) MaxZeichen = MaxZeichenGrenze;
}

void CQEgbMach::NimmBild() {
    if (BildIndex < 0 || BildIndex >= BildZahl) {
        BildName = CQString();
        BildSprite = 0;
        return;
    }
    BildName = Bilder[BildIndex];
    // Cuts the five-letter prefix: "KDia_Planet" becomes "Planet" and then "PLANET", the
    // upper-case form the type names are compared in.
    Typ = BildName.Mid(5);
    Typ.MakeUpper();
}

void CQEgbMach::LadeInfo() {
    // From the fixed list, never from a stored name: a damaged record
    // cannot point the reader at another file.
    if (BildIndex < 0 || BildIndex >= BildZahl)
        InfoLeser.Leere();
    else
        InfoLeser.Lade(InfoPfad(Bilder[BildIndex]));
}

void CQEgbMach::GibSpriteFrei() {
    if (BildSprite == 0) return;
    CQTamerixWelt* welt = Besitzer ? Besitzer->HolWelt() : nullptr;
    CQZeichnen* z = welt ? welt->GibZeichnen() : nullptr;
    if (CQSprite* sprites = z ? z->GibSprites() : nullptr) sprites->Entferne(BildSprite);
    BildSprite = 0;
}

void CQEgbMach::Zeigen(bool zeigen) {
    Offen = zeigen;
    if (!zeigen) {
        GibSpriteFrei();
        return;
    }
    if (CQTamerixWelt* welt = Besitzer ? Besitzer->HolWelt() : nullptr) welt->SetzPause(true);
}

double CQEgbMach::Lichtgeschwindigkeit() const { return Besitzer ? Besitzer->GibC() : 0.0; }

// The centre is looked up by name on each call and no pointer is kept, so an object that has left
// the field gives null here instead of a stale pointer.
CQMobile* CQEgbMach::UmlaufZentrum() const {
    CQTamerixAreaObj* obj = Besitzer ? Besitzer->HolAreaObj() : nullptr;
    return obj && UmlaufObj.GetLength() > 0 ? obj->FindeObjekt(UmlaufObj) : nullptr;
}

namespace {

// The smallest orbit radius about the centre, field units.
double KleinsterRadius(const CQMobile& zentrum) {
    // A body of radius 40 gives max(90, 55) * 1.15 = 103.5, one of radius 100 gives 115 * 1.15 =
    // 132.25. From radius 75 upwards the body itself sets the limit.
    return std::max(90.0, zentrum.GibRadius() + 15.0) * 1.15;
}

}  // namespace

void CQEgbMach::LoescheUmlauf() {
    UmlaufObj = UmlaufObjGueltig = Keines;
    UmlaufRa = UmlaufRaGueltig = "0.0";
    VgMax = 0.0;
}

void CQEgbMach::BerechneUmlauf() {
    const CQMobile* zentrum = UmlaufZentrum();
    const CQSpielPhysik* physik = Besitzer ? Besitzer->HolSpielPhysik() : nullptr;
    const double c = Lichtgeschwindigkeit();
    if (!zentrum || !physik || !(c > 0.0)) {
        LoescheUmlauf();
        return;
    }
    const double m = zentrum->GibGesamtMasse();
    const double e = Exzentrizitaet;
    // PerihelGeschw works in field units, the texts in percent of c. The speed at the smallest
    // permitted radius is the upper limit for the speed row.
    VgMax = 100.0 / c * physik->PerihelGeschw(m, KleinsterRadius(*zentrum), e);
    // A massless centre has no orbit: its radius would be 0 / 0.
    if (!(VgMax > 0.0) || !std::isfinite(VgMax)) {
        LoescheUmlauf();
        return;
    }
    double v = ZuDouble(Vg);
    // A speed of 0 means none was given and takes the limit. With VgMax 2.0 the text "0.000"
    // becomes 2.000, "5" is cut to 2.000 and "1" stays 1.000 with a wider orbit.
    v = std::fabs(v) < 1e-6 ? VgMax : std::min(v, VgMax);
    const double r = physik->PerihelAbstand(m, c / 100.0 * v, e);
    if (!std::isfinite(r)) {
        LoescheUmlauf();
        return;
    }
    UmlaufRa.Format("%0.1f", r);
    Vg.Format("%0.3f", v);
}

void CQEgbMach::RegelVg() {
    double v = std::clamp(ZuDouble(Vg), 0.0, kVgHoechst);
    if (!std::isfinite(v)) v = 0.0;
    if (v > kVgKeinUmlauf) {
        if (VgMax > 0.0 && v > VgMax) v = VgMax;
        const CQMobile* zentrum = UmlaufZentrum();
        const CQSpielPhysik* physik = Besitzer ? Besitzer->HolSpielPhysik() : nullptr;
        if (zentrum && physik) {
            const double r = physik->PerihelAbstand(zentrum->GibGesamtMasse(),
                                                    Lichtgeschwindigkeit() / 100.0 * v,
                                                    Exzentrizitaet);
            if (std::isfinite(r))
                UmlaufRa.Format("%0.1f", r);
            else
                LoescheUmlauf();
        }
    } else {
        LoescheUmlauf();
    }
    // LoescheUmlauf leaves Vg alone, so the limited speed is written back in each case; without an
    // orbit limit, a typed 150 becomes 99.999.
    Vg.Format("%0.3f", v);
}

void CQEgbMach::RegelUmlaufObj() {
    if (UmlaufObj.GetLength() == 0) {
        LoescheUmlauf();
    } else if (UmlaufZentrum()) {
        // The accepted name must be stored before BerechneUmlauf, which may clear the orbit and
        // then resets both names to Keines.
        UmlaufObjGueltig = UmlaufObj;
        BerechneUmlauf();
    } else {
        UmlaufObj = UmlaufObjGueltig;
    }
}

void CQEgbMach::RegelUmlaufRa() {
    const CQMobile* zentrum = UmlaufZentrum();
    const CQSpielPhysik* physik = Besitzer ? Besitzer->HolSpielPhysik() : nullptr;
    const double c = Lichtgeschwindigkeit();
    if (UmlaufRa.GetLength() == 0 || !zentrum || !physik || !(c > 0.0)) {
        LoescheUmlauf();
        return;
    }
    UmlaufRaGueltig = UmlaufRa;
    // NaN has to be replaced before std::max, which would hand it through. A typed 10, or the
    // initial "0.0", about a body of radius 40 is raised to the smallest orbit, 103.5.
    double r = ZuDouble(UmlaufRa);
    if (!std::isfinite(r)) r = 0.0;
    r = std::max(r, KleinsterRadius(*zentrum));
    VgMax = 100.0 / c * physik->PerihelGeschw(zentrum->GibGesamtMasse(), r, Exzentrizitaet);
    if (!(VgMax > 0.0) || !std::isfinite(VgMax)) {
        LoescheUmlauf();
        return;
    }
    Vg.Format("%0.3f", VgMax);
    UmlaufRa.Format("%0.1f", r);
}

// The field object lives for one call; aktiv and offen carry its state to the next frame. offen
// marks typing that is not yet applied. The caller runs its rule only on Anwenden, so the "1" on
// the way to "100" is not raised to a minimum while the user is still typing.
CQEgbMach::Eingabe CQEgbMach::Feld(const CQPunkt& grenze, CQTamerixWelt* welt,
                                   CQBefehle* befehle, const CQPunkt& ort, double breite,
                                   int32_t grenzeZeichen, bool& aktiv, bool& offen,
                                   CQString& text, bool gross) {
    // While placing no field takes keys or clicks.
    CQEingabeFeld feld(grenze, welt, kSchrift, aktiv, ort, text, grenzeZeichen, breite, 0.0,
                       SetzModus ? nullptr : befehle, false);
    aktiv = feld.IstAktiv();
    if (aktiv && feld.Tastatur() && !feld.IstBestaetigt()) {
        offen = true;
        text = feld.GibText();
        if (gross) text.MakeUpper();
        return Eingabe::Getippt;
    }
    if (feld.IstBestaetigt() || (!aktiv && offen)) {
        offen = false;
        return Eingabe::Anwenden;
    }
    return Eingabe::Nichts;
}

void CQEgbMach::PickeUmlauf(CQBefehle& befehle) {
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    const uint32_t id = obj ? obj->GibMausObjekt() : 0;
    const CQMobile* objekt = id != 0 ? obj->FindeMblOderGrv(id) : nullptr;
    if (!objekt || !KlickAnstehend(befehle)) return;
    NimmKlick(befehle);
    // Keines is itself a non-empty text, so the name alone does not tell whether an orbit is set;
    // only a radius above 0 makes this click clear it.
    if (UmlaufObj.GetLength() > 0 && ZuDouble(UmlaufRa) > 0.0) {
        LoescheUmlauf();
        return;
    }
    UmlaufObj = objekt->GibName();
    if (UmlaufObj.GetLength() > MaxZeichen) UmlaufObj = UmlaufObj.Left(MaxZeichen);
    BerechneUmlauf();
}

void CQEgbMach::BildSchritt(const CQPunkt& grenze, CQTamerixWelt* welt, CQBefehle* befehle,
                            const CQPunkt& ort, double seite, uint8_t tonFarbe) {
    NimmBild();
    bool links = false;
    bool rechts = false;
    {
        const CQBildFeld feld(grenze, welt, kSchrift, BildAktiv, BildName, BildSprite, tonFarbe,
                              ort, seite, seite, befehle, true);
        BildAktiv = feld.IstAktiv();
        BildSprite = feld.GibSpriteId();
    }
    if (!BildAktiv || !befehle) return;
    links = befehle->BefehlZaehler(CQMausImSpiel::LinksKlickCode) > 0;
    rechts = befehle->BefehlZaehler(CQMausImSpiel::RechtsKlickCode) > 0;
    if (!links && !rechts) return;
    GibSpriteFrei();
    // From outside the list (a damaged record) a left click gives the
    // first picture, a right click the last.
    if (links) {
        befehle->LoescheBefehl(CQMausImSpiel::LinksKlickCode);
        BildIndex = BildIndex < 0 || Plus32(BildIndex, 1) >= BildZahl ? 0 : BildIndex + 1;
    } else {
        befehle->LoescheBefehl(CQMausImSpiel::RechtsKlickCode);
        // With five pictures, index 0 steps back to 4. Index 5, just past the end, also gives 4
        // through the subtraction, which is why the test is > and not >=.
        BildIndex = BildIndex <= 0 || BildIndex > BildZahl ? BildZahl - 1 : BildIndex - 1;
    }
    NimmBild();
    LadeInfo();
}

void CQEgbMach::SetzenSchritt(const CQPunkt& grenze, CQTamerixWelt* welt, CQBefehle* befehle,
                              const CQPunkt& ort, double breite) {
    const CQBalken balken(grenze, welt, kSchrift, SetzModus || SetzenAktiv, ort,
                          GibTexte().Setzen, breite, 0.0, befehle, true);
    SetzenAktiv = balken.IstAktiv();
    if (SetzenAktiv && befehle && KlickAnstehend(*befehle)) {
        // The click must be used up here: Platzieren runs later in the same frame and would
        // otherwise take it as the insertion point.
        NimmKlick(*befehle);
        SetzModus = !SetzModus;
    }
}

void CQEgbMach::ZeigeInfo(const CQPunkt& grenze, CQTamerixWelt* welt, double x, double y,
                          double dy, double breite, int32_t zeichen) {
    int32_t gezeigt = 0;
    for (const CQString* zeile : InfoLeser.GibZeilen()) {
        if (gezeigt >= kInfoZeilen) break;
        // Empty lines and lines starting with # are not counted, so they leave no gap and do not
        // use up one of the nine rows.
        if (!zeile || zeile->GetLength() == 0 || zeile->GibText()[0] == '#') continue;
        Zeile = zeile->Left(zeichen);
        const CQTextFeld label(grenze, welt, kSchrift, false, Zeile,
                               CQPunkt(Ursprung.X() + x, Ursprung.Y() + y + dy * gezeigt), Links,
                               breite, 0.0, nullptr, true);
        ++gezeigt;
    }
}

// ------------------------------------------------------------ placing

bool CQEgbMach::IstGewaehlt(const CQPunkt& p) { return !p.IstNahe(CQPunkt(), 0.000001); }

void CQEgbMach::Fadenkreuz(bool an) {
    CQTamerixAreaObj* obj = Besitzer->HolAreaObj();
    CQAuswahl* auswahl = obj ? obj->HolAuswahl() : nullptr;
    if (!auswahl) return;
    auswahl->SetzFadenkreuz(an);
    if (an) auswahl->ZeichneWerkzeug();
}

void CQEgbMach::Aufforderung(CQTamerixWelt* welt, const CQString& text) const {
    CQZeichnen* z = welt->GibZeichnen();
    if (!z) return;
    CQPunkt ort = welt->HolMausPosition();
    ort.Verschiebe(-8.0, -24.0);
    z->TextStandard(kTextEbene, kTextLayer, CQRahmen::Kennung, text, GibTexte().Anker, ort,
                    kSchrift, 255, 3);
}

void CQEgbMach::AufUmlauf(CQPunkt& p, CQPunkt& d) const {
    const double ra = ZuDouble(UmlaufRa);
    if (!(ra > 0.0)) return;
    // The angle must be read before p moves. With angle 0, radius 200 and scale 0.5, p moves 100
    // picture points along angle 0, and d is then set 90 points from it at a right angle. A speed
    // that is not positive turns d to the other side.
    const double a = p.Winkel(d);
    VerschiebePolar(p, a, ra * Besitzer->GibMassstab());
    d = p;
    VerschiebePolar(d, ZuDouble(Vg) > 0.0 ? a + M_PI / 2.0 : a - M_PI / 2.0, kLotPixel);
}

void CQEgbMach::MacheEditorLevel(bool vgGrenzen) {
    CQTamerixWelt* welt = Besitzer->HolWelt();
    if (welt->HolLevelName().GetLength() > 0) return;
    welt->SetzLevelName(GibTexte().Editor);
    welt->SetzSpielZeit(-1);
    Besitzer->SetzMarkierung(true);
    Besitzer->SetzZeigeSpielZeit(true);
    if (vgGrenzen) {
        Besitzer->SetzVgGrenzeOben(Besitzer->GibMaxVg());
        Besitzer->SetzVgGrenzeUnten(Besitzer->GibVgGrenzeOben() * 0.85);
    }
    if (welt->GibLevelNummer() == 0) {
        welt->SetzLevelNummer(1000);
        Besitzer->SetzMarkierung(true);
    }
}

void CQEgbMach::Platzieren(CQTamerixWelt* welt, CQBefehle& befehle, const CQString& punktText,
                           const CQString& richtungText) {
    CQZeichnen* z = welt->GibZeichnen();
    if (const CQMobile* zentrum = UmlaufZentrum()) {
        // A centre supplies the insertion point in each frame, so the step that asks for it is
        // passed over and only the direction is left to choose.
        EinsatzPunkt = zentrum->GibBildPunkt();
        const double sb = zentrum->GibBildMassstab();
        // Half the gap between the two rings, 5 percent of the body's radius. Radius 100 at scale
        // 0.5 gives 2, an orbit of 300 gives 150, so the rings have radii 148 and 152.
        const double r1 = std::max(1.0, std::floor(zentrum->GibRadius() * 0.05 * sb));
        const double r2 = std::max(2.0, std::floor(ZuDouble(UmlaufRa) * sb));
        if (z && std::isfinite(r2)) {
            z->KreisStandard(kPlanEbene, kPlanLayer, 0, EinsatzPunkt, r2 - r1, 1, 2, 3);
            z->KreisStandard(kPlanEbene, kPlanLayer, 0, EinsatzPunkt, r2 + r1, 1, 2, 3);
        }
    }
    if (!SetzModus) return;
    if (befehle.BefehlZaehler(CQMausImSpiel::RechtsKlickCode) > 0) {
        befehle.LoescheBefehl(CQMausImSpiel::RechtsKlickCode);
        SetzModus = false;
        return;
    }
    if (EigenerSetzSchritt(welt, befehle)) return;
    // Tested before this frame's input, so a direction chosen in one frame creates the object in
    // the next. Erzeuge decides whether the points are cleared.
    if (IstGewaehlt(EinsatzPunkt) && IstGewaehlt(EinsatzRichtung)) {
        SetzModus = false;
        Fadenkreuz(false);
        Erzeuge();
        return;
    }
    Fadenkreuz(true);
    const CQPunkt m = welt->HolMausPosition();
    const CQTastatur* tasten = befehle.GibTastatur();
    auto gehalten = [&](int32_t taste) { return tasten && tasten->GibGehalten(taste) > 0; };
    if (!IstGewaehlt(EinsatzPunkt)) {
        Aufforderung(welt, punktText);
        if (gehalten(TasteMitte)) EinsatzPunkt = Besitzer->FeldZuBildKopie(Besitzer->GibMitte());
        if (KlickAnstehend(befehle)) {
            // Without this the same click would reach the direction step below in this very frame
            // and set both points to one place.
            NimmKlick(befehle);
            EinsatzPunkt = m;
        }
    }
    if (!IstGewaehlt(EinsatzPunkt)) return;
    if (z) {
        z->BreiteLinie(kPlanEbene, kPlanLayer, 0, EinsatzPunkt, m, 2, 1, 2, 3);
        z->Pixel(kPlanEbene, kPlanLayer, 0, 11, EinsatzPunkt, 1);
    }
    if (IstGewaehlt(EinsatzRichtung)) return;
    Aufforderung(welt, richtungText);
    // Key k stands for k times 45 degrees, so key 2 gives a right angle. With several keys held
    // the highest wins, and a click in the same frame replaces them all.
    for (int32_t k = 0; k < 8; ++k) {
        if (!gehalten(TasteNull + k)) continue;
        EinsatzRichtung = EinsatzPunkt;
        VerschiebePolar(EinsatzRichtung, k * M_PI / 4.0, kRichtungsPixel);
    }
    if (KlickAnstehend(befehle)) {
        NimmKlick(befehle);
        EinsatzRichtung = m;
        return;
    }
    const double ra = ZuDouble(UmlaufRa);
    if (ra > 0.0 && z) {
        CQPunkt marke = EinsatzPunkt;
        VerschiebePolar(marke, EinsatzPunkt.Winkel(m), ra * Besitzer->GibMassstab());
        z->KreisStandard(kTextEbene, kTextLayer, CQRahmen::Kennung, marke, 5.0, 169, 2, 0);
    }
}
