// The travel diagram of a craft: made for the game window, filled with the
// craft's path, speed, acceleration, thrust and masses in every frame the
// game runs, and drawn across the screen with one label row per series.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQTechnikFenster.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQReiseDiag.h"
#include "ui/CQDiagramm.h"

namespace {

constexpr uint8_t kSchrift = 13;
constexpr double kOben = 60.0;

// One curve's look: label text, formats with and without values, marker
// kind and colour.
struct ReihenArt {
    const char* name;
    const char* voll;
    const char* leer;
    int32_t marker;
    uint8_t farbe;
};

// Rows are picked by series number, so their order must follow the Reihe values; werte, maxima and
// skalen in FuelleDiagramm rely on the same order. The full format of the Vg row alone takes two
// values, the speed and an integer percentage.
constexpr ReihenArt kArten[CQReiseDiag::kReihen] = {
    {"Weg  = ", "%s%s%0.1f", "%s%s%0.9f", 3, 193},
    {"Vg   = ", "%s%s%0.3f  (%d %%)", "%s%s%0.2f", 5, 169},
    {"A    = ", "%s%s%0.5f", "%s%s%0.4f", 4, 177},
    {"Schub= ", "%s%s%0.0f", "%s%s%0.0f", 8, 209},
    {"Masse= ", "%s%s%0.1f", "%s%s%0.0f", 6, 185},
    {"RelMa= ", "%s%s%0.1f", "%s%s%0.0f", 10, 255},
};

}  // namespace

CQReiseDiag::CQReiseDiag(CQAreaMbl* mbl) : CQReiseDiag() {
    if (!mbl) return;
    SetzeMobil(mbl);
    const CQPunkt fenster = Technik::Grenze(mbl->HolWelt());
    const double w = fenster.X();
    dFensterBreite = w;
    dFensterHoehe = fenster.Y() * 0.25;
    lRasterSchritt = 8;
    // The number of values is a multiple of 8, matching lRasterSchritt, and the next line centres
    // that width in the window. A width of 800 gives 8 * 100 = 800 values and a left margin of 0.
    lMaxWerte = 8 * ZuInt32(w * 0.125);
    ptFenster.Setze((w - lMaxWerte) * 0.5, kOben);
    sTitel = "ReiseDiagramm";
    sZusatz = "^L";
}

// A null craft falls back to the stored one, and nothing happens if that is not a CQAreaMbl.
// Outside a pause each call records one value per series before it draws, so a second call in a
// frame would record twice.
void CQReiseDiag::FuelleDiagramm(CQAreaMbl* mbl) {
    if (!mbl) mbl = dynamic_cast<CQAreaMbl*>(GibMobil());
    if (!mbl) return;
    CQTamerixArea* area = mbl->GibWelt();
    CQTamerixWelt* welt = mbl->HolWelt();
    const double c = area ? area->GibC() : 0.0;
    const double vg = mbl->GibGeschwindigkeit();
    const CQAreaMblTreibWerk* tw = mbl->GibTreibWerk();

    // Called for its effect on aReihen, since Weg is dereferenced below without a check. Schub is
    // left out for a craft without a drive, which is why the later loops test for null.
    for (int32_t r = 0; r < kReihen; ++r)
        if (r != Schub || tw) HolReihe(static_cast<Reihe>(r));

    // In a pause without steps nothing is recorded, but the diagram is still drawn. A missing
    // world counts as running.
    if (!(welt && welt->IstPauseOhneSchritte())) {
        const double werte[kReihen] = {mbl->GibWegSumme(),   vg, mbl->GibBeschleunigung(),
                                       tw ? tw->GibSchubKraft() : 0.0, mbl->GibGesamtMasse(),
                                       mbl->GibGesamtMasseRel()};
        // Weg keeps no maximum because its scale comes from the current sum. The other maxima only
        // rise here, so a scale built on them does not shrink when the values fall.
        double* maxima[kReihen] = {nullptr, &dMaxVg, &dMaxBeschl, &dMaxSchub, &dMaxMasse, &dMaxRelMasse};
        const std::size_t grenze = GibGrenze();
        for (int32_t r = 0; r < kReihen; ++r) {
            if (!aReihen[r]) continue;
            aReihen[r]->Notiere(werte[r], grenze);
            if (maxima[r] && werte[r] > *maxima[r]) *maxima[r] = werte[r];
        }
    }

    // Scales in series order; a scale of 0 draws no curve.
    const double skalen[kReihen] = {mbl->GibWegSumme() * 1.25, c,           dMaxBeschl * 2.0,
                                    dMaxSchub * 2.5,           dMaxMasse * 1.15, dMaxRelMasse * 1.15};
    const int32_t prozent = Technik::Prozent(vg, c);
    CQString text;
    auto beschrifte = [&](int32_t r) {
        const Werte& liste = *aReihen[r];
        const ReihenArt& art = kArten[r];
        if (liste.GibAnzahl() == 0)
            text.Format(art.leer, sZusatz.CStr(), art.name, 0.0);
        else if (r == Vg)
            text.Format(art.voll, sZusatz.CStr(), art.name, liste.Letzter(), prozent);
        else
            text.Format(art.voll, sZusatz.CStr(), art.name, liste.Letzter());
    };

    CQDiagramm d(Technik::Grenze(welt), welt, kSchrift, false, ptFenster, sTitel, nullptr, true);
    beschrifte(Weg);
    d.Reihe = 0;
    d.ReihenText = text;
    d.Liste = aReihen[Weg].get();
    d.Skala = skalen[Weg];
    d.PlotHoehe = dFensterHoehe;
    d.PunktZahl = static_cast<uint32_t>(GibGrenze());
    // Clamped before the cast, since a step of -1 would turn into 4294967295.
    d.MarkerSchritt = static_cast<uint32_t>(std::max<int32_t>(lRasterSchritt, 0));
    d.MarkerArt = kArten[Weg].marker;
    d.ReihenFarbe = kArten[Weg].farbe;
    d.KopfHoehe = d.Schrift == 13 ? 25.0 : 21.0;
    d.LegeAus(welt ? welt->HolBefehle() : nullptr);
    d.ZeichneRaster();
    // Starts after Weg, which went into the diagram's own fields before the layout and the grid.
    for (int32_t r = Vg; r < kReihen; ++r) {
        if (!aReihen[r]) continue;
        beschrifte(r);
        d.Kurve(skalen[r], text, aReihen[r].get(), kArten[r].farbe, kArten[r].marker);
    }
}
