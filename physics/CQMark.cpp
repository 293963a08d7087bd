/*
 * Keeps the display switches of single bodies consistent, hands the area's settings on to them and
 * draws those settings as two lamp panels. Changes reach a mark as toggles, as numeric codes or as
 * a full copy of the settings. WendeAn first brings the settings in line with the area's mark
 * display and then copies them into one mark or into those of all bodies and craft. A mark reaches
 * its trace and its area through pBesitzer, so without an owner only its own fields change.
 */
#include "physics/CQMark.h"

#include <algorithm>
#include <initializer_list>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/CQBinStream.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Ganzzahl.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQGrvFlugbahn.h"
#include "physics/CQMobile.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"

namespace {

// These limits bind the step methods; a size set directly or by code is stored without them.
constexpr int32_t kWoherMin = 10;
constexpr int32_t kWoherMax = 10000;
constexpr int32_t kZeitWertMin = 5;
constexpr int32_t kZeitWertMax = 500;
constexpr int32_t kSchritt = 5;

// Status panels.
constexpr int32_t kFeldEbene = 20;
constexpr int32_t kFeldLayer = 107;
constexpr int32_t kFeldKennung = 127;
constexpr uint8_t kTextGroesse = 9;
constexpr uint8_t kTextFarbe = 193;
constexpr uint8_t kTextStil = 3;
constexpr uint8_t kLampeRand = 253;
constexpr uint8_t kLampeStil = 127;
constexpr double kLampeRadius = 4.0;
constexpr uint8_t kLampeAn = 185;
constexpr uint8_t kLampeGehemmt = 201;  // on, but a switch it needs is off
constexpr uint8_t kLampeAus = 249;
const CQString kLinksOben("LO");
const CQString kRechtsOben("RO");

// Every body and every craft of the registry, bodies first.
template <class F>
void FuerAlleKoerper(const CQTamerixAreaObj& registry, F f) {
    for (CQAreaGrv* grv : registry.GibGrvListe()) f(static_cast<CQMobile*>(grv));
    for (CQAreaMbl* mbl : registry.GibMblListe()) f(static_cast<CQMobile*>(mbl));
}

// Toggles the switch; switching it on also switches on what it needs.
void Umschalte(bool& schalter, std::initializer_list<bool*> voraussetzungen) {
    // The prerequisites are touched only on the way to on. Switching off leaves them, since other
    // displays may still rely on them.
    schalter = !schalter;
    if (schalter)
        for (bool* b : voraussetzungen) *b = true;
}

// Three states: off, on, and on but without effect because a switch it depends on is off.
uint8_t LampenFarbe(bool an, bool wirksam) {
    if (!an) return kLampeAus;
    return wirksam ? kLampeAn : kLampeGehemmt;
}

double FensterBreite(const CQZeichnen* zeichnen) {
    const CQSfmlWindow* fenster = zeichnen->GibFenster();
    return fenster ? static_cast<double>(fenster->GibBreite()) : 0.0;
}

// The lamps in a row from the panel text point, dx apart.
void ZeichneLampen(CQZeichnen* zeichnen, const CQPunkt& textPunkt, double dx,
                   const uint8_t* farben, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        // Lamp centres start 12 right of and 18 below the text point. With dx = 32 the fourth lamp
        // (i = 3) sits at 12 + 96 = 108 from the text's x.
        const CQPunkt p(textPunkt.X() + 12.0 + dx * i, textPunkt.Y() + 18.0);
        zeichnen->Kreis(zeichnen->PixelFlag(), kFeldEbene, kFeldLayer, kFeldKennung, p,
                        kLampeRadius, kLampeRand, farben[i], kLampeStil);
    }
}

}  // namespace

CQMark::CQMark() { KlassenName = "CQMark"; }

// Runs after the CQMark constructor, so this name replaces the one set there.
CQMarks::CQMarks() { KlassenName = "CQMarks"; }

// ------------------------------------------------------------ switches

void CQMark::SetzeWoher(bool an) {
    bWoher = an;
    if (an) bSpur = true;
}

void CQMark::SetzeWohin(bool an) {
    bWohin = an;
    if (an) bSpur = true;
}

void CQMark::UmschalteInfoLang() {
    if (bMarkiert) bInfoLang = !bInfoLang;
}

void CQMark::UmschalteWoher() { SetzeWoher(!bWoher); }

void CQMark::UmschalteWohin() { SetzeWohin(!bWohin); }

void CQMark::UmschalteNahSpur() { Umschalte(bNahSpur, {&bSpur}); }

void CQMark::UmschalteUmlaufBahn() { Umschalte(bUmlaufBahn, {&bSpur}); }

void CQMark::UmschalteWohin2() { Umschalte(bWohin2, {&bSpur, &bWohin}); }

void CQMark::UmschalteSystemZeigen() { Umschalte(bSystemZeigen, {&bSystem}); }

void CQMark::UmschalteJahreszeiten() { Umschalte(bJahreszeiten, {&bSystem, &bSystemZeigen}); }

void CQMark::UmschalteAphelPerihel() { Umschalte(bAphelPerihel, {&bSystem, &bSystemZeigen}); }

void CQMark::UmschalteEllipse() { Umschalte(bEllipse, {&bSystem, &bSystemZeigen}); }

bool CQMark::IstTextAnzeige() const {
    return (bInfoKurz || bInfoLang || bInfoText3 || bInfoText4 || bInfoText5) && bTextAnzeige;
}

// The sum is capped before it is stored: 9998 gives 10003 and becomes 10000. A larger size set
// directly, such as 20000, also drops to 10000 here.
void CQMark::ErhoeheWoherPunkte() { SetzeWoherPunkte(std::min(Plus32(lWoherPunkte, kSchritt), kWoherMax)); }

// Mirrors the step up: 12 gives 7, which is raised to 10.
void CQMark::VerringereWoherPunkte() { SetzeWoherPunkte(std::max(Minus32(lWoherPunkte, kSchritt), kWoherMin)); }

void CQMark::SetzeWoherPunkte(int32_t punkte) {
    lWoherPunkte = punkte;
    GibWoherPunkteWeiter();
}

void CQMark::GibWoherPunkteWeiter() {
    // An owner without a trace object is allowed; the size then stays only in this mark.
    CQTxGeoSpr* spur = pBesitzer ? pBesitzer->GibGeoSpur() : nullptr;
    if (spur) spur->SetzeWoherMaxAnzahl(lWoherPunkte);
}

void CQMark::ErhoeheZeitWert() { lZeitWert = std::min(Plus32(lZeitWert, kSchritt), kZeitWertMax); }

void CQMark::VerringereZeitWert() { lZeitWert = std::max(Minus32(lZeitWert, kSchritt), kZeitWertMin); }

// Only the lower end is limited. A value of 800 is kept until the next step up brings it to 500.
void CQMark::SetzeZeitWert(int32_t wert) { lZeitWert = wert < kZeitWertMin + 1 ? kZeitWertMin : wert; }

void CQMark::SetzeSchalterNachCode(int32_t code, int32_t wert) {
    const bool an = wert != 0;
    switch (code) {
    case CodeInfoKurz: bInfoKurz = an; break;
    case CodeInfoLang: bInfoLang = an; break;
    case CodeInfoText3: bInfoText3 = an; break;
    case CodeInfoText4: bInfoText4 = an; break;
    case CodeInfoText5: bInfoText5 = an; break;
    case CodeSpur: bSpur = an; break;
    case CodeNahSpur:
        bNahSpur = an;
        // Raises bSpur but never clears it, as the toggle does; the plain assignment in the next
        // codes would lose a trace already on.
        bSpur = bSpur || an;
        break;
    case CodeWoher: SetzeWoher(an); break;
    case CodeWohin: SetzeWohin(an); break;
    case CodeZeitWert:
    case CodeZeitWert2:
        lZeitWert = wert;
        // These codes carry a number, not an on/off value, so the switches go on even when wert is
        // 0.
        bWohin = bSpur = true;
        break;
    case CodeWoherPunkte:
    case CodeWoherPunkte2:
        lWoherPunkte = wert;
        bSpur = bWoher = true;
        break;
    case CodeUmlaufBahn: bUmlaufBahn = an; break;
    default: break;
    }
}

// ------------------------------------------------------------ marking

bool CQMark::SetzeMarkiert(bool wert, CQTamerixAreaObj* registry) {
    bMarkiert = wert;
    // Unmarking ends here: the area's mark display and the settings stay as they are.
    if (!bMarkiert) return false;
    // Without a registry only the flag changes. The settings object is marked this way below,
    // which keeps the call from running through the area again.
    if (!registry) return true;
    CQTamerixArea* area = registry->HolArea();
    CQMarks* einstellungen = registry->HolMarks();
    if (area) area->SetzMarkierung(true);
    // The display state is read back from the area, so the settings follow only if it really is
    // on.
    if (area && area->IstMarkierungAn() && einstellungen) {
        einstellungen->SetzeMarkiert(true, nullptr);
        einstellungen->bInfoKurz = true;
    }
    // Counted by the registry at the start of the frame; there is no hard limit.
    if (registry->GibMarkZahl() > lMaxMarken) {
        CQTamerixWelt* welt = area ? area->HolWelt() : nullptr;
        if (welt && welt->HolInfo())
            welt->HolInfo()->NeueMeldung(CQString("Maximale Anzahl von Makierungen erreicht!"));
        // The warning does not refuse the mark. With the default limit of 30 it comes from a count
        // of 31 on, and the body stays marked.
        if (welt && welt->HolKrach()) welt->HolKrach()->SpielKrach(CQString("Warnung"), 1);
    }
    if (einstellungen) {
        // Assigned in both directions: a trace the body had on goes off if the settings have it
        // off.
        bSpur = einstellungen->bSpur;
        bWoher = einstellungen->bWoher;
        bWohin = einstellungen->bWohin;
    }
    return true;
}

bool CQMark::SetzeMarkierungAktiv(bool wert) {
    CQTamerixArea* area = pBesitzer ? pBesitzer->HolArea() : nullptr;
    if (area) {
        // Compares with the old state, so bMarkierungAktiv must not be assigned before this point.
        // Only a change from active to inactive renews the depots.
        if (bMarkierungAktiv && !wert) {
            // The relative depots were relative to this centre.
            if (const CQTamerixAreaObj* registry = area->HolAreaObj()) {
                FuerAlleKoerper(*registry, [](CQMobile* k) {
                    if (CQTxGeoSpr* spur = k->GibGeoSpur()) {
                        spur->ErneuereWoherDepot();
                        spur->ErneuereWohinDepot();
                    }
                });
            }
            area->SetzFreieSicht(false);
        }
        area->SetzFreieSicht(wert);
    }
    bMarkierungAktiv = wert;
    return bMarkierungAktiv;
}

void CQMark::UebernimmEinstellungen(const CQMarks* e) {
    if (!e) return;
    bMarkiert = e->bMarkiert;
    // Selection and active centre belong to a single body, so they are cleared here instead of
    // being copied from the settings.
    bAusgewaehlt = bMarkierungAktiv = false;
    bReserve = 0;
    bInfoKurz = e->bInfoKurz;
    bInfoLang = e->bInfoLang;
    bInfoText3 = e->bInfoText3;
    bInfoText5 = e->bInfoText5;
    bInfoText4 = e->bInfoText4;
    // The text display needs at least one info text in the settings. If they have bTextAnzeige on
    // but no info text, the body gets false.
    bTextAnzeige =
        (e->bInfoKurz || e->bInfoLang || e->bInfoText3 || e->bInfoText4 || e->bInfoText5) &&
        e->bTextAnzeige;
    bSpur = e->bSpur;
    bWoher = e->bWoher;
    bWohin = e->bWohin;
    bWohin2 = e->bWohin2;
    bNahSpur = e->bNahSpur;
    bUmlaufBahn = e->bUmlaufBahn;
    bBewegungsSpur = e->bBewegungsSpur;
    bSystem = e->bSystem;
    bSystemZeigen = e->bSystemZeigen;
    bAphelPerihel = e->bAphelPerihel;
    bJahreszeiten = e->bJahreszeiten;
    bEllipse = e->bEllipse;
    bPeilungErlaubt = e->bPeilungErlaubt;
    lWoherPunkte = e->lWoherPunkte;
    lSpurSchritt = e->lSpurSchritt;
    lSpurCode = e->lSpurCode;
    lWohinPunkte = e->lWohinPunkte;
    lZeitWert = e->lZeitWert;
    lFeuerHilfe = e->lFeuerHilfe;
    lMaxMarken = e->lMaxMarken;
    // Must follow the copy of lWoherPunkte, as it passes on the value stored in this mark.
    GibWoherPunkteWeiter();
    if (!pBesitzer) return;
    if (pBesitzer->GibArt() != CQMobGeo::ArtGrv) {
        // Orbit systems are shown for celestial bodies only.
        bSystem = bSystemZeigen = bAphelPerihel = bJahreszeiten = bEllipse = false;
    } else if (!bSystem) {
        // Without system recognition the body keeps no observation.
        auto* grv = dynamic_cast<CQAreaGrv*>(pBesitzer);
        // The observation hangs on an extra object that a body may lack, hence the null checks at
        // both steps.
        if (CQAreaGrvEigen* eigen = grv ? grv->GibEigen() : nullptr) eigen->LoescheBeobachtung();
    }
}

// ------------------------------------------------------------ settings

void CQMarks::WendeAn(CQMobile* objekt) {
    CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    if (!area) return;
    // Only an application to all bodies can switch the display on; settings meant for one object
    // leave the area as it is.
    if (!area->IstMarkierungAn() && !objekt &&
        (bSpur || bWoher || bWohin || bNahSpur || bUmlaufBahn || bSystem))
        area->SetzMarkierung(true);
    if (area->IstMarkierungAn()) {
        // Has to happen before the copying below, because bMarkiert and bInfoKurz are copied too.
        // With the display on, each mark reached therefore ends up marked and with its short info
        // on.
        SetzeMarkiert(true, nullptr);
        bInfoKurz = true;
    }
    if (objekt) {
        if (CQMark* mark = objekt->GibMark()) mark->UebernimmEinstellungen(this);
        // An application to one object stops here and leaves the watched paths untouched.
        return;
    }
    FuerAlleKoerper(*pAreaObj, [this](CQMobile* k) {
        if (CQMark* mark = k->GibMark()) mark->UebernimmEinstellungen(this);
    });
    // The second forecast decides which watched paths draw near-miss lines.
    if (const CQGrvFlugbahn* flugbahn = pAreaObj->FindeGrvFlugbahn())
        for (CQFlgbahn* eintrag : flugbahn->GibEintraege()) eintrag->bVerbinden = bWohin2 ? 1 : 0;
}

void CQMarks::ZeichneMarkFeld(CQZeichnen* zeichnen) const {
    if (!zeichnen) return;
    // Starts the panel 188 left of the window's middle: a width of 1024 gives 512 - 188 = 324.
    // Without a window the width counts as 0 and x is -188.
    const CQPunkt punkt(FensterBreite(zeichnen) * 0.5 - 188.0, 100.0);
    static const CQString kText("EzlMark EzlMrkA EzlMrkP EzlMrkG EzlMrkM Zentrum");
    zeichnen->Text(zeichnen->PixelFlag(), kFeldEbene, kFeldLayer, kFeldKennung, kText, kLinksOben,
                   punkt, kTextGroesse, kTextFarbe, kTextStil);
    // Without a registry all six lamps are drawn as off.
    const CQTamerixAreaObj* r = pAreaObj;
    const bool astr = r && r->HolEAstr();
    const bool plan = r && r->HolEPlan();
    const bool grav = r && r->HolEGrav();
    const bool mbl = r && r->HolEMbl();
    const bool zentrum = r && r->HolZentrum();
    const bool irgendeine = astr || plan || grav || mbl || zentrum;
    // The order must match the words in kText. The first lamp sums up the others and lights when
    // any single mark or the centre is set.
    const uint8_t farben[] = {LampenFarbe(irgendeine, true), LampenFarbe(astr, true),
                              LampenFarbe(plan, true),       LampenFarbe(grav, true),
                              LampenFarbe(mbl, true),        LampenFarbe(zentrum, true)};
    // The spacing follows the text: seven letters and a space per lamp at 64, against three
    // letters and a space at 32 in the other panel.
    ZeichneLampen(zeichnen, punkt, 64.0, farben, 6);
}

void CQMarks::ZeichneInfoFeld(CQZeichnen* zeichnen) const {
    if (!zeichnen) return;
    const double breite = FensterBreite(zeichnen);
    const CQPunkt punkt(breite * 0.5 - 188.0, 70.0);
    static const CQString kText("Inf Ktx Ltx Spr Her Hin UmB Sys Szg Jhr Mmx Eli");
    zeichnen->Text(zeichnen->PixelFlag(), kFeldEbene, kFeldLayer, kFeldKennung, kText, kLinksOben,
                   punkt, kTextGroesse, kTextFarbe, kTextStil);
    const int32_t werte[3] = {lWoherPunkte, lWohinPunkte, lZeitWert};
    // The empty text forces the first formatting, even if all three values equal the zeros aWerte
    // starts with. The cache members are mutable because drawing is const.
    if (sWerte.GetLength() == 0 || !std::equal(werte, werte + 3, aWerte)) {
        std::copy(werte, werte + 3, aWerte);
        sWerte.Format("HerMP(%d) | HinMP(%d) | ZtVal(%d)", lWoherPunkte, lWohinPunkte, lZeitWert);
    }
    zeichnen->Text(zeichnen->PixelFlag(), kFeldEbene, kFeldLayer, kFeldKennung, sWerte, kRechtsOben,
                   CQPunkt(breite - 2.0, 2.0), kTextGroesse, kLampeAn, kTextStil);
    const CQTamerixArea* area = pAreaObj ? pAreaObj->HolArea() : nullptr;
    // Each condition includes the one before it, so a lamp shows as held back if any switch above
    // it is off. With bEllipse on and bSystemZeigen off, szg is false and the last lamp gets
    // kLampeGehemmt.
    const bool inf = area && area->IstMarkierungAn();
    const bool spr = inf && bSpur;
    const bool sys = inf && bSystem;
    const bool szg = sys && bSystemZeigen;
    const uint8_t farben[] = {
        LampenFarbe(inf, true),           LampenFarbe(bInfoKurz, inf),
        LampenFarbe(bInfoLang, inf),      LampenFarbe(bSpur, inf),
        LampenFarbe(bWoher, spr),         LampenFarbe(bWohin, spr),
        LampenFarbe(bUmlaufBahn, spr),    LampenFarbe(bSystem, inf),
        LampenFarbe(bSystemZeigen, sys),  LampenFarbe(bJahreszeiten, szg),
        LampenFarbe(bAphelPerihel, szg),  LampenFarbe(bEllipse, szg)};
    // The count must equal the length of farben, since the array is passed as a bare pointer.
    ZeichneLampen(zeichnen, punkt, 32.0, farben, 12);
}
