// The craft's radar circles and the player's short label.

#include <cmath>

#include "area/CQTamerixArea.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"

namespace {

// Draws two overlays of a craft: two circles around a given point for its radar, and the player's
// short label at the lower edge of the picture. ZeichneRadarKreise works from its arguments alone,
// while KurzLabel reads mass, speed and condition from the craft and formats them into the shared
// buffer sLabel. Both return without drawing when there is no drawing object or no area.
constexpr uint8_t kLabelFarbe = 177;
constexpr uint8_t kZustandFarbe = 217;

CQString sLabel;

}  // namespace

void CQAreaMbl::ZeichneRadarKreise(const CQPunkt& punkt, const double& reichweite, const double& massstab,
                                   const bool& hintergrund, const int32_t& ebene, const int32_t& layer,
                                   const int32_t& kennung) {
    CQZeichnen* z = HolZeichnen();
    if (!z || !pArea || !pArea->IstRadarAn()) return;
    const double a = reichweite * massstab;
    // An infinite or NaN radius ends here, before ZuInt32 would have to turn it into a whole
    // number.
    if (!std::isfinite(a)) return;
    if (hintergrund)
        z->Kreis(z->PixelFlag(), 10, 101, kennung, punkt, ZuInt32(a), 253, 248, 5);
    else
        z->Kreis(z->PixelFlag(), ebene, layer, kennung, punkt, ZuInt32(a), 253, 3, 5);
    // A reach of 10 at scale 2 gives circles of 20 and 140.
    z->Kreis(z->PixelFlag(), ebene, layer, kennung, punkt, ZuInt32(7.0 * a), 249, 3, 32);
}

void CQAreaMbl::KurzLabel(const CQString& text) {
    CQZeichnen* z = HolZeichnen();
    const CQTamerixWelt* welt = HolWelt();
    // Hidden with the message log by the world's hide-texts switch.
    if (!z || !pArea || (welt && welt->bOhneTexte)) return;
    const CQString m = TausenderText(GibMasse(), 0);
    const CQString v = pArea->VgText(geschw.Betrag(), 3);
    const double q = GibZustand();
    const char* vt = v.GibText().c_str();
    const char* mt = m.GibText().c_str();
    const char* t = text.GibText().c_str();
    const int32_t prozent = ZuInt32(q * 100.0);
    // Above 0.99 the percentage is left out; 0.5 adds [50].
    if (q > 0.99)
        sLabel.Format("Vg(\f(%d)%s\f(0))Ma(\f(%d)%s\f(0))%s", kLabelFarbe, vt, kLabelFarbe, mt, t);
    else
        sLabel.Format("Vg(\f(%d)%s\f(0))Ma(\f(%d)%s\f(0))[\f(%d)%d\f(0)]%s", kLabelFarbe, vt, kLabelFarbe, mt,
                      kZustandFarbe, prozent, t);
    const CQPunkt groesse = pArea->GibBildGroesse();
    static const CQString kMM("MM");
    const bool markiert = GibMark() && GibMark()->IstMarkiert();
    z->Text(true, 20, 107, 127, sLabel, kMM, CQPunkt(groesse.X() / 2.0, groesse.Y() - 14.0), 9,
            markiert ? 232 : 253, 248);
}
