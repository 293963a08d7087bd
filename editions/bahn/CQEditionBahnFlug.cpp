// How the level game's craft fly differently: engines that ramp up to the
// requested throttle with a start effect, no tractor range test in the
// craft's step, a tractor that unmarks what it couples, and plain target
// circles drawn as a ring.

#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "editions/bahn/CQEditionBahn.h"

namespace {

// Engine temperatures of the cold and the hot start.
constexpr double kKaltUnter = 5.0;
constexpr double kHeissUeber = 25.0;
// Frames of the warm ramp; it starts at half throttle.
constexpr double kWarmFrames = 25.0;
constexpr double kWarmStart = 0.5;
// Frames of the cold ramp by plant kind; a craft without a plant ramps as
// the slowest.
constexpr double kKaltFramesLangsam = 150.0;
constexpr double kKaltFramesFusion = 112.5;
constexpr double kKaltFramesProTec = 75.0;
// Fill of a plain target circle while active: transparent.
constexpr uint8_t kOhneFuellung = 3;

double KaltFrames(const CQAreaMblKraftWerk* werk) {
    const int32_t art = werk ? werk->GibArt() : 0;
    if (art == CQAreaMblAkku::Fusion) return kKaltFramesFusion;
    if (art == CQAreaMblAkku::ProTec) return kKaltFramesProTec;
    return kKaltFramesLangsam;
}

}  // namespace

bool CQEditionBahn::SetzeStartGas(CQAreaMblTreibWerk& werk, int32_t promille) const {
    if (promille >= 0) werk.SetzeGasZiel(promille / 1000.0);
    const double ziel = werk.GibGasZiel();
    const double t = werk.GibTemperatur();
    if (t < kKaltUnter) {
        werk.SetzeGasSchritt(ziel / KaltFrames(werk.GibKraftWerk()));
        werk.SetzeGas(0.0);
    } else if (t <= kHeissUeber) {
        werk.SetzeGasSchritt(ziel / kWarmFrames);
        werk.SetzeGas(kWarmStart);
    } else {
        werk.SetzeGasSchritt(1.0);
        werk.SetzeGas(1.0);
    }
    return true;
}

bool CQEditionBahn::MitStartEffekt() const {
    return true;
}

bool CQEditionBahn::MitTraktorTestJeSchritt() const {
    return false;
}

bool CQEditionBahn::TraktorEntmarkiert() const {
    return true;
}

bool CQEditionBahn::ZeichneZielKreis(CQAreaMblEigen& eigen) const {
    eigen.ZeichneZielKreisMit(kOhneFuellung);
    return true;
}

bool CQEditionBahn::MitZaehlKreisInaktiv() const {
    return false;
}
