#include "physics/CQMark.h"

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQString.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMobile.h"
#include "ui/CQInfo.h"

CQMark::CQMark() { KlassenName = "CQMark"; }

CQMarks::CQMarks() { KlassenName = "CQMarks"; }

void CQMark::Speichern(CQBinOStream& os) const {
    CQObjekt::Speichern(os);
    Schreibe(os, bMarkiert);
    Schreibe(os, bAusgewaehlt);
    Schreibe(os, bMarkierungAktiv);
    Schreibe(os, bReserve);
    Schreibe(os, bInfoKurz);
    Schreibe(os, bInfoLang);
    Schreibe(os, bInfoText3);
    Schreibe(os, bInfoText5);
    Schreibe(os, bInfoText4);
    Schreibe(os, bTextAnzeige);
    Schreibe(os, bSpur);
    Schreibe(os, bWoher);
    Schreibe(os, bWohin);
    Schreibe(os, bWohin2);
    Schreibe(os, bNahSpur);
    Schreibe(os, bUmlaufBahn);
    Schreibe(os, bBewegungsSpur);
    Schreibe(os, bSystem);
    Schreibe(os, bSystemZeigen);
    Schreibe(os, bAphelPerihel);
    Schreibe(os, bJahreszeiten);
    Schreibe(os, bEllipse);
    Schreibe(os, bPeilungErlaubt);
    Schreibe(os, lMaxMarken);
    Schreibe(os, lWoherPunkte);
    Schreibe(os, lSpurSchritt);
    Schreibe(os, lSpurCode);
    Schreibe(os, lWohinPunkte);
    Schreibe(os, lZeitWert);
    Schreibe(os, lFeuerHilfe);
}

void CQMark::Laden(CQBinIStream& is) {
    CQObjekt::Laden(is);
    Lese(is, bMarkiert);
    Lese(is, bAusgewaehlt);
    Lese(is, bMarkierungAktiv);
    Lese(is, bReserve);
    Lese(is, bInfoKurz);
    Lese(is, bInfoLang);
    Lese(is, bInfoText3);
    Lese(is, bInfoText5);
    Lese(is, bInfoText4);
    Lese(is, bTextAnzeige);
    Lese(is, bSpur);
    Lese(is, bWoher);
    Lese(is, bWohin);
    Lese(is, bWohin2);
    Lese(is, bNahSpur);
    Lese(is, bUmlaufBahn);
    Lese(is, bBewegungsSpur);
    Lese(is, bSystem);
    Lese(is, bSystemZeigen);
    Lese(is, bAphelPerihel);
    Lese(is, bJahreszeiten);
    Lese(is, bEllipse);
    Lese(is, bPeilungErlaubt);
    Lese(is, lMaxMarken);
    Lese(is, lWoherPunkte);
    Lese(is, lSpurSchritt);
    Lese(is, lSpurCode);
    Lese(is, lWohinPunkte);
    Lese(is, lZeitWert);
    Lese(is, lFeuerHilfe);
}

// With a registry: the area's marking display goes on (its marks with their
// short text), and a warning once more objects are marked than allowed
// (counted by the registry's pre-step).
bool CQMark::SetzeMarkiert(bool wert, CQTamerixAreaObj* registry) {
    bMarkiert = wert;
    if (!bMarkiert || !registry) return bMarkiert;
    CQTamerixArea* area = registry->HolArea();
    if (area) area->SetzMarkierung(true);
    CQMarks* marks = registry->HolMarks();
    if (marks && marks != this) {
        marks->bMarkiert = true;
        marks->bInfoKurz = true;
    }
    if (registry->GibMarkZahl() > lMaxMarken && area && area->HolWelt() && area->HolWelt()->HolInfo())
        area->HolWelt()->HolInfo()->NeueMeldung(CQString("Maximale Anzahl von Makierungen erreicht!"));
    return bMarkiert;
}

// The area's free view follows the switch. Bodies keep no trace depots, so
// none are renewed for the new centre.
bool CQMark::SetzeMarkierungAktiv(bool wert) {
    bMarkierungAktiv = wert;
    if (pBesitzer && pBesitzer->HolArea()) pBesitzer->HolArea()->SetzFreieSicht(wert);
    return bMarkierungAktiv;
}
