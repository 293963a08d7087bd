#include "game/RechnerId.h"

namespace {

// The number 1 stands in when no disk or volume gives a serial.
constexpr uint32_t kErsatzNummer = 1;

}  // namespace

CQString RechnerIdAusNummer(uint32_t nummer) {
    uint32_t n = nummer == 0 ? kErsatzNummer : nummer;
    // Below 100000000 before each step, so the product stays below 2^32.
    while (n < 100000000u)
        n *= 23u;
    const int32_t mitVorzeichen = static_cast<int32_t>(n);
    // 0x80000000 has no positive counterpart and stays negative.
    const int32_t betrag = mitVorzeichen == INT32_MIN ? mitVorzeichen
                           : mitVorzeichen < 0       ? -mitVorzeichen
                                                     : mitVorzeichen;
    CQString text;
    text.Format("#%d", betrag);
    return text;
}

CQString ErmittleRechnerId() {
    return RechnerIdAusNummer(kErsatzNummer);
}
