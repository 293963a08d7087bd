#include "game/CQTamerixHighScore.h"

namespace {
CQTamerixHighScore::Pruefer& AktuellerPruefer() {
    static CQTamerixHighScore::Pruefer pruefer;
    return pruefer;
}
}  // namespace

bool CQTamerixHighScore::IstNameVergeben(const CQString& name, const CQString& kennung) {
    const Pruefer& p = AktuellerPruefer();
    return p ? p(name, kennung) : false;
}

void CQTamerixHighScore::SetzPruefer(Pruefer pruefer) { AktuellerPruefer() = std::move(pruefer); }

CQString CQTamerixHighScore::FreierName(const CQString& name, const CQString& kennung, int32_t& zusatz) {
    zusatz = 0;
    if (!IstNameVergeben(name, kennung)) return name;
    for (int32_t n = 1; n <= MaxNamensZusaetze; ++n) {
        CQString versuch;
        versuch.Format("%s%d", name.CStr(), n);
        if (!IstNameVergeben(versuch, kennung)) {
            zusatz = n;
            return versuch;
        }
    }
    return name;
}

int32_t CQTamerixHighScore::HoleBestPunkteListen(std::vector<CQString>&, std::vector<CQString>&,
                                                 std::vector<CQString>&) {
    return 0;
}

bool CQTamerixHighScore::MeldeLevelPunkte(const CQString&, const CQString&, int32_t, uint32_t) {
    return false;
}
