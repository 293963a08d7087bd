#pragma once
// Display switches of one body (CQMark) and the play area's template of them
// (CQMarks): whether the body is marked, which info texts, traces and orbit
// displays are shown for it and how long its traces are.

#include <cstdint>

#include "base/CQFeldStrom.h"
#include "base/CQObjekt.h"
#include "base/CQString.h"

class CQMarks;
class CQMobile;
class CQTamerixAreaObj;
class CQZeichnen;

class CQMark : public MitFeldern<CQMark, CQObjekt> {
public:
    // Switch codes the registry sends to the marks of all marked bodies.
    enum SchalterCode : int32_t {
        CodeInfoKurz = 125,
        CodeInfoLang = 126,
        CodeInfoText3 = 127,
        CodeInfoText4 = 128,
        CodeInfoText5 = 129,
        CodeSpur = 130,
        CodeNahSpur = 131,
        CodeWoher = 134,
        CodeWohin = 136,
        CodeZeitWert = 137,
        CodeWoherPunkte = 138,
        CodeZeitWert2 = 139,
        CodeWoherPunkte2 = 140,
        CodeUmlaufBahn = 154,
    };

    CQMark();

    // 51 bytes: the 23 switches in their order, then lMaxMarken,
    // lWoherPunkte, lSpurSchritt, lSpurCode, lWohinPunkte, lZeitWert,
    // lFeuerHilfe. The owner is not stored.
    template <class S, class F>
    static void Felder(S& s, F&& f) {
        f(s.bMarkiert);
        f(s.bAusgewaehlt);
        f(s.bMarkierungAktiv);
        f(s.bReserve);
        f(s.bInfoKurz);
        f(s.bInfoLang);
        f(s.bInfoText3);
        f(s.bInfoText5);
        f(s.bInfoText4);
        f(s.bTextAnzeige);
        f(s.bSpur);
        f(s.bWoher);
        f(s.bWohin);
        f(s.bWohin2);
        f(s.bNahSpur);
        f(s.bUmlaufBahn);
        f(s.bBewegungsSpur);
        f(s.bSystem);
        f(s.bSystemZeigen);
        f(s.bAphelPerihel);
        f(s.bJahreszeiten);
        f(s.bEllipse);
        f(s.bPeilungErlaubt);
        f(s.lMaxMarken);
        f(s.lWoherPunkte);
        f(s.lSpurSchritt);
        f(s.lSpurCode);
        f(s.lWohinPunkte);
        f(s.lZeitWert);
        f(s.lFeuerHilfe);
    }

    // Switching on where noted also switches on what the switch needs;
    // switching off leaves those as they are.
    void SetzeInfoKurz(bool an) { bInfoKurz = an; }
    void SetzeInfoLang(bool an) { bInfoLang = an; }
    void SetzeInfoText3(bool an) { bInfoText3 = an; }
    void SetzeInfoText4(bool an) { bInfoText4 = an; }
    void SetzeInfoText5(bool an) { bInfoText5 = an; }
    void SetzeSpur(bool an) { bSpur = an; }
    void SetzeWoher(bool an);  // on: also bSpur
    void SetzeWohin(bool an);  // on: also bSpur
    // Only while the body is marked.
    void UmschalteInfoLang();
    // Nothing switches the text display on but a copy or a load.
    void TextAnzeigeAus() { bTextAnzeige = false; }
    void UmschalteSpur() { bSpur = !bSpur; }
    void UmschalteWoher();        // on: also bSpur
    void UmschalteWohin();        // on: also bSpur
    void UmschalteNahSpur();      // on: also bSpur
    void UmschalteUmlaufBahn();   // on: also bSpur
    void UmschalteWohin2();       // on: also bSpur and bWohin
    void UmschalteSystemZeigen(); // on: also bSystem
    void UmschalteJahreszeiten(); // on: also bSystem and bSystemZeigen
    void UmschalteAphelPerihel(); // on: also bSystem and bSystemZeigen
    void UmschalteEllipse();      // on: also bSystem and bSystemZeigen

    // Depot size of the where-from traces: +5 up to 10000, -5 down to 10, or
    // any value; the owner's trace takes the new size.
    void ErhoeheWoherPunkte();
    void VerringereWoherPunkte();
    void SetzeWoherPunkte(int32_t punkte);
    // Look-ahead time value: +5 up to 500, -5 down to 5, or the value with
    // anything below 6 taken as 5.
    void ErhoeheZeitWert();
    void VerringereZeitWert();
    void SetzeZeitWert(int32_t wert);

    bool IstMarkiert() const { return bMarkiert; }
    bool IstAusgewaehlt() const { return bAusgewaehlt; }
    bool IstMarkierungAktiv() const { return bMarkierungAktiv; }
    bool IstInfoKurz() const { return bInfoKurz; }
    bool IstInfoLang() const { return bInfoLang; }
    bool IstInfoText3() const { return bInfoText3; }
    bool IstInfoText4() const { return bInfoText4; }
    bool IstInfoText5() const { return bInfoText5; }
    // Any info text, and the text display on.
    bool IstTextAnzeige() const;
    bool IstSpur() const { return bSpur; }
    bool IstWoher() const { return bWoher; }
    bool IstWohin() const { return bWohin; }
    bool IstWohin2() const { return bWohin2; }
    bool IstNahSpur() const { return bNahSpur; }
    bool IstUmlaufBahn() const { return bUmlaufBahn; }
    bool IstBewegungsSpur() const { return bBewegungsSpur; }
    bool IstSystem() const { return bSystem; }
    bool IstSystemZeigen() const { return bSystemZeigen; }
    bool IstAphelPerihel() const { return bAphelPerihel; }
    bool IstJahreszeiten() const { return bJahreszeiten; }
    bool IstEllipse() const { return bEllipse; }
    bool IstPeilungErlaubt() const { return bPeilungErlaubt; }

    // A code of SchalterCode with its value (non-zero is on); other codes
    // change nothing. The time value of codes 137 and 139 is taken as given,
    // 0 included.
    void SetzeSchalterNachCode(int32_t code, int32_t wert);
    // Marks or unmarks. Marking with a registry switches the area's mark
    // display on (and the settings with it), warns once more bodies were
    // marked at the start of the frame than lMaxMarken, and takes trace,
    // where-from and where-to from the settings. Returns bMarkiert.
    bool SetzeMarkiert(bool wert, CQTamerixAreaObj* registry);
    // The active centre. With an owner the area's centre byte follows, and
    // leaving the centre renews the relative depots of every trace. Returns
    // the new state.
    bool SetzeMarkierungAktiv(bool wert);
    // Copies the area's settings into a body's mark; nothing without them.
    void UebernimmEinstellungen(const CQMarks* einstellungen);

    CQMobile* pBesitzer = nullptr;  // not owned, not stored
    bool bMarkiert = false;
    bool bAusgewaehlt = false;      // single mark
    bool bMarkierungAktiv = false;  // active centre
    uint8_t bReserve = 0;           // stored, never set
    bool bInfoKurz = false;
    bool bInfoLang = false;
    bool bInfoText3 = false;
    bool bInfoText5 = false;
    bool bInfoText4 = false;
    bool bTextAnzeige = false;
    bool bSpur = false;
    bool bWoher = false;
    bool bWohin = false;
    bool bWohin2 = false;
    bool bNahSpur = false;
    bool bUmlaufBahn = false;
    bool bBewegungsSpur = true;
    bool bSystem = false;
    bool bSystemZeigen = false;
    bool bAphelPerihel = false;
    bool bJahreszeiten = false;
    bool bEllipse = false;
    bool bPeilungErlaubt = true;
    int32_t lWoherPunkte = 1000;    // where-from depot size
    int32_t lSpurSchritt = 8;       // a trace point every n-th step, 0 every step
    int32_t lSpurCode = 1;          // base of the trace lines' drawing codes
    int32_t lWohinPunkte = 25;      // where-to depot size
    int32_t lZeitWert = 50;         // look-ahead time value
    int32_t lFeuerHilfe = 0;        // aiming mode of the weapons
    int32_t lMaxMarken = 30;        // marked bodies without a warning
    // The body's name label, and what the body shows when nothing hides
    // it; not stored.
    bool bBeschriftung = true;
    bool bBeschriftungVorgabe = true;
    // The owner was under the mouse when it was last drawn; not stored.
    bool bUnterMaus = false;

private:
    // The owner's trace takes lWoherPunkte for both where-from depots.
    void GibWoherPunkteWeiter();
};

class CQMarks : public CQMark {
public:
    CQMarks();

    // The settings into one body's mark, or (none) into every body's and
    // craft's; with a trace switch on the area's mark display goes on.
    // Nothing without a registry or a play area.
    void WendeAn(CQMobile* objekt);
    // The two status panels: single marks and centre, and the settings
    // with their depot sizes.
    void ZeichneMarkFeld(CQZeichnen* zeichnen) const;
    void ZeichneInfoFeld(CQZeichnen* zeichnen) const;

    CQTamerixAreaObj* pAreaObj = nullptr;  // not owned, not stored

private:
    // The depot sizes' panel text, formatted again only when they change.
    mutable CQString sWerte;
    mutable int32_t aWerte[3] = {};
};
