// What a celestial body adds to the mobile drawing: density core, Roche and
// gravity rings, name label and damage; the texture chosen at construction;
// the orbit observation of the subsystem phase.

#include <cmath>
#include <cstdint>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSys.h"
#include "base/CQEdition.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAreaGrvEigen.h"
#include "craft/CQZustand.h"
#include "draw/CQZeichnen.h"
#include "game/CQZufall.h"
#include "physics/CQMark.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQNaheObjekte.h"

namespace {

constexpr double kKleinsteMaterieRadius = 15.0;  // with matter on, smaller bodies show no core
// The core shows just for a density share strictly between these two bounds, so a core that nearly
// vanishes or nearly fills the body is left out.
constexpr double kAnteilMin = 0.013;
constexpr double kAnteilMax = 0.987;
constexpr uint8_t kOhneFuellung = 3;
constexpr uint8_t kRocheFarbe = 53;

constexpr int32_t kNamenEbene = 900;
constexpr int32_t kNamenLayer = 1000;
constexpr int32_t kNamenKennung = 127;

// Observation intervals (step counter) and the first frames of the area
// without observation.
constexpr uint32_t kPlanetTakt = 264;
constexpr uint32_t kGrvTakt = 288;
constexpr uint32_t kAsteroidTakt = 312;
constexpr uint32_t kPlanetAb = 48;
constexpr uint32_t kGrvAb = 24;
constexpr uint32_t kAsteroidAb = 72;
enum : int32_t { ModusPlanet = 1, ModusGrv = 2 };

const char* const kAsteroidTexturen[] = {"RStandardAsteroid", "RAsteroid1", "RAsteroid2", "RAsteroid3",
                                         "RAsteroid4",        "RAsteroid5", "RAsteroid6", "RStandardAsteroid"};
// A name listed more than once comes up at more indexes: KStandardPlanet holds 7 of the 17 rows,
// each numbered planet texture one.
const char* const kPlanetTexturen[] = {"KStandardPlanet", "KStandardPlanet", "KPlanet1",        "KPlanet2",
                                       "KPlanet3",        "KStandardPlanet", "KPlanet4",        "KPlanet5",
                                       "KStandardPlanet", "KPlanet6",        "KPlanet7",        "KStandardPlanet",
                                       "KPlanet8",        "KPlanet9",        "KPlanetA",        "KStandardPlanet",
                                       "KStandardPlanet"};
const char* const kGrvTexturen[] = {"KStandardSonne", "KSonne1", "KSonne2", "KSonne3",       "KSonne4",
                                    "KSonne5",        "KSonne6", "KSonne7", "KStandardSonne"};
const char* const kMegaTexturen[] = {"KSonne4", "KSonne5", "KSonne6", "KSonne7", "KSonne4"};

template <std::size_t N>
CQString TexturAus(const char* const (&tabelle)[N], double r, int32_t bereich) {
    // The drawn number is clamped to the table, so a result of N or more takes the last row and a
    // negative one the first, whatever range the caller passes.
    const int32_t i = CQZufall::GanzVon(r, 0, bereich);
    return CQString(tabelle[i < 0 ? 0 : (i >= static_cast<int32_t>(N) ? N - 1 : i)]);
}

// The label's text buffer.
CQString sNamenText;

// The registry's marked object is the one marked of the kind (planet or
// gravitator id).
bool IstMarkiertesObjekt(const CQTamerixAreaObj* reg, uint32_t artId) {
    // Id 0 stands for none and is refused first; otherwise a registry without a centre would match
    // a kind without a marked body.
    return reg && artId != 0 && artId == reg->GibZentrumId();
}

}  // namespace

bool CQAreaGrv::Zeichne(bool pause) {
    // A body not yet started (delayed by its creation) is not drawn either.
    if (!IstSichtbar() || !CQMobGravImp::IstGestartet(this)) return false;
    // The base drawing comes first, and its result is what the caller gets; the additions below do
    // not change it.
    const bool ergebnis = CQMobile::Zeichne(pause);
    CQMark* mark = GibMark();
    // A coupled body gets its mark display just when GibKoppelung says so; an uncoupled one is
    // free to show it.
    const bool frei = !IstGekoppelt() || GibKoppelung();
    if (mark && frei && pArea && pArea->IstMarkierungAn()) {
        CQTxGeoSys* sys = pEigen ? pEigen->GibBeobachtung() : nullptr;
        // The orbit is drawn while the flag that BeobachtungsSchritt maintains is set, and not
        // while the mark itself is active.
        if (mark->IstMarkiert() && !mark->IstMarkierungAktiv() && IstInUmlaufBahn() && sys && mark->IstSystemZeigen())
            sys->Zeichne();
        mark->bUnterMaus = IstMausUeber();
        if (GibEdition().MitTechnikAnzeigen()) {
            const bool maus = IstMausUeber();
            InfoText(mark->IstMarkiert() || maus, maus, mark->IstInfoKurz(), mark->IstInfoLang(),
                     mark->IstAusgewaehlt());
        }
    }
    // The info text takes the name label's place.
    if (!GibEdition().MitTechnikAnzeigen()) ZeichneName();
    switch (lTypus) {
    case TypAsteroid: ZeichneKernAsteroid(); break;
    case TypPlanet: ZeichneKernPlanet(); break;
    case TypGravitator: ZeichneKernGravitator(); break;
    // A mega gravitator gets the gravity ring in place of a density core and Roche rings.
    case TypMegaGravitator: {
        const uint8_t blitz = 1;
        ZeichneGravRing(&blitz);
        break;
    }
    default: break;
    }
    CQZustand* zustand = pEigen ? pEigen->GibZustand() : nullptr;
    if (zustand && pArea)
        zustand->Zeichne(this, pArea, GibEbene(), CQPunkt(ptBild), dWinkel, pArea->GibMassstab(), false, 0);
    return ergebnis;
}

// The core radius in pixels is body radius times density share times zoom. With radius 100, share
// 0.5 and zoom 0.1 it is 5: a planet (threshold 4) gets a circle with a rim pixel and a centre
// pixel, a gravitator (threshold 15) a single pixel.
void CQAreaGrv::ZeichneKern(double schwelle, uint8_t kreis, uint8_t rand, uint8_t mitte, uint8_t klein) {
    const double s = dDichteAnteil;
    // Written as a negated range test so that a NaN share is turned away as well.
    if (!(s > kAnteilMin && s < kAnteilMax)) return;
    CQZeichnen* z = HolZeichnen();
    if (!z || !pArea) return;
    const double c = dRadius * s * pArea->GibMassstab();
    const int32_t ebene = GibEbene();
    const int32_t layer = GibLayer();
    const int32_t id = static_cast<int32_t>(lId);
    if (c > schwelle) {
        z->Kreis(z->PixelFlag(), ebene, layer, id, ptBild, std::trunc(c), kreis, kOhneFuellung, 1);
        // The rim pixel sits at the body's angle, so it shows the rotation; it uses the
        // untruncated radius, up to one pixel outside the circle.
        z->Pixel(ebene, layer, id, 8, PolarVerschoben(ptBild, dWinkel, c), rand);
        z->Pixel(ebene, layer, id, 10, ptBild, mitte);
    } else {
        z->Pixel(ebene, layer, id, 8, ptBild, klein);
    }
}

namespace {
// The core is a marked body's display.
bool KernGezeigt(const CQTamerixArea* area, const CQMark* mark) {
    return area && area->IstMarkierungAn() && mark && mark->IstMarkiert();
}
}  // namespace

void CQAreaGrv::ZeichneKernAsteroid() {
    // Of the three kinds with a core, the asteroid alone hides it while coupled.
    if (!KernGezeigt(pArea, GibMark()) || IstGekoppelt()) return;
    if (IstMaterieAn() && dRadius <= kKleinsteMaterieRadius) return;
    ZeichneKern(1.5, 253, 222, 253, 227);
}

void CQAreaGrv::ZeichneKernPlanet() {
    if (!KernGezeigt(pArea, GibMark())) return;
    if (IstMaterieAn() && dRadius <= kKleinsteMaterieRadius) return;
    ZeichneKern(4.0, 255, 193, 249, 193);
}

void CQAreaGrv::ZeichneKernGravitator() {
    if (!KernGezeigt(pArea, GibMark())) return;
    CQZeichnen* z = HolZeichnen();
    // The Roche rings come before the radius test below, so a small gravitator still shows them
    // while matter is on. KernGezeigt has already ruled out a null area.
    if (z && pArea->IstRocheGrenze() && GibRocheInnen() > 0.0) {
        const double zoom = pArea->GibMassstab();
        const int32_t id = static_cast<int32_t>(lId);
        z->Kreis(z->PixelFlag(), GibEbene(), GibLayer(), id, ptBild, std::trunc(GibRocheInnen() * zoom), kRocheFarbe,
                 kOhneFuellung, 4);
        z->Kreis(z->PixelFlag(), GibEbene(), GibLayer(), id, ptBild, std::trunc(GibRocheAussen() * zoom), kRocheFarbe,
                 kOhneFuellung, 8);
    }
    if (IstMaterieAn() && dRadius <= kKleinsteMaterieRadius) return;
    ZeichneKern(15.0, 249, 53, 237, 201);
}

void CQAreaGrv::ZeichneName() {
    const std::string& name = sName.GibText();
    // A name ending in a hyphen is a name without a label, as is an empty one.
    if (name.empty() || name.back() == '-') return;
    const std::size_t n = name.size();
    const CQString* text = &sName;
    // "aa" alone is no "aa...aa" name: it has no third character from the end.
    if (n >= 4 && name.compare(0, 2, "aa") == 0 && name.compare(n - 2, 2, "aa") == 0) {
        // The hyphen rule holds inside the frame too: "aaX-aa" gets no label.
        if (name[n - 3] == '-') return;
        const std::size_t punkt = name.find('.');
        // The label runs from the third character up to the first dot: in "aaErde.3aa" the dot is
        // at index 6, which gives 4 characters, "Erde". Without a dot, or with one at index 2,
        // where the length would be 0, a single character is taken.
        const std::size_t laenge = punkt == std::string::npos || punkt < 3 ? 1 : punkt - 2;
        // One buffer serves all bodies; the next shortened name overwrites it.
        sNamenText = sName.Mid(2, static_cast<int32_t>(laenge));
        text = &sNamenText;
    }
    CQZeichnen* z = HolZeichnen();
    if (!z) return;
    static const CQString kMitte("MM");
    z->Text(z->PixelFlag(), kNamenEbene, kNamenLayer, kNamenKennung, *text, kMitte, ptBild, 40, 255, 3);
}

CQString CQAreaGrv::TexturNachZufall(int32_t typus, double r) {
    switch (typus) {
    case TypAsteroid: return TexturAus(kAsteroidTexturen, r, 7);
    case TypPlanet: return TexturAus(kPlanetTexturen, r, 16);
    case TypGravitator: return TexturAus(kGrvTexturen, r, 8);
    case TypMegaGravitator: return TexturAus(kMegaTexturen, r, 3);
    default: return CQString("KStandardAsteroid");
    }
}

// Keeps the in-orbit flag and the observation object up to date for a body whose mark has the
// system display on. Asteroids follow their own rules in BeobachteAsteroid; planets and
// gravitators look for a marked gravitator here.
void CQAreaGrv::BeobachtungsSchritt() {
    const CQMark* mark = GibMark();
    if (!pArea || pArea->GibSystemModus() <= 0 || !mark || !mark->IstSystem() || !pEigen) return;
    // An observation already in range just has its path updated; the interval and the search below
    // are skipped.
    if (CQTxGeoSys* sys = pEigen->GibBeobachtung(); sys && sys->bImBereich != 0) {
        sys->AktualisiereBahn(nullptr, 1);
        return;
    }
    if (lTypus == TypAsteroid) {
        if (pArea->IstSystemMond()) pEigen->BeobachteAsteroid(this);
        return;
    }
    const uint32_t frame = pArea->GibFrameZahl();
    uint32_t takt = 0;
    if (lTypus == TypPlanet && pArea->IstSystemPlanet() && frame > kPlanetAb)
        takt = kPlanetTakt;
    else if (lTypus == TypGravitator && pArea->IstSystemPlanet() && frame > kGrvAb)
        takt = kGrvTakt;
    // A body in orbit is tested again at every call, another one just when its step counter is a
    // multiple of the interval, for a planet at 264, 528 and so on. An interval of 0 means the
    // kind is not observed now, and the test for it also guards the modulo.
    if (takt == 0 || !(IstInUmlaufBahn() || lSchritt % takt == 0)) return;
    // Cleared before the search, so that each exit below leaves the body out of orbit unless
    // Beobachte reports otherwise.
    SetzeInUmlaufBahn(false);
    const CQNaheObjekte* nahe = GibNaheObjekte();
    if (!nahe || nahe->lNaechsterGrv == 0) {
        pEigen->LoescheBeobachtung();
        return;
    }
    CQTxGeoSys* sys = pEigen->HolBeobachtung();
    const CQTamerixAreaObj* reg = pArea->HolAreaObj();
    // When the marked gravitator is not the area's centre the flag stays cleared, but the
    // observation is kept, unlike in BeobachteAsteroid.
    if (reg && IstMarkiertesObjekt(reg, reg->GibEGravId())) SetzeInUmlaufBahn(sys->Beobachte(ModusGrv));
}

bool CQAreaGrvEigen::BeobachteAsteroid(CQAreaGrv* koerper) {
    CQTamerixArea* area = koerper ? koerper->HolArea() : nullptr;
    // Up to and including frame 72 the flag is left as it is and handed back; a null body gives
    // false.
    if (!area || area->GibFrameZahl() <= kAsteroidAb) return koerper && koerper->IstInUmlaufBahn();
    if (!koerper->IstInUmlaufBahn() && koerper->GibSchrittZahl() % kAsteroidTakt != 0) return false;
    koerper->SetzeInUmlaufBahn(false);
    const CQNaheObjekte* nahe = koerper->GibNaheObjekte();
    const CQTamerixAreaObj* reg = area->HolAreaObj();
    // A nearby planet takes precedence: if it is not the marked centre, the observation is deleted
    // and a nearby gravitator is not tried.
    if (nahe && nahe->lNaechsterPlanet != 0) {
        CQTxGeoSys* sys = HolBeobachtung();
        // The registry may be null here; id 0 is passed then, and IstMarkiertesObjekt answers
        // false.
        if (IstMarkiertesObjekt(reg, reg ? reg->GibEPlanId() : 0))
            koerper->SetzeInUmlaufBahn(sys->Beobachte(ModusPlanet));
        else
            LoescheBeobachtung();
    } else if (nahe && nahe->lNaechsterGrv != 0 && IstMarkiertesObjekt(reg, reg ? reg->GibEGravId() : 0)) {
        koerper->SetzeInUmlaufBahn(HolBeobachtung()->Beobachte(ModusGrv));
    } else {
        LoescheBeobachtung();
    }
    return koerper->IstInUmlaufBahn();
}
