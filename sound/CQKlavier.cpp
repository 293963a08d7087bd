#include "sound/CQKlavier.h"

void KlavierTaste(CQTxMusik* /*musik*/, CQTamerixWelt* /*welt*/, int32_t& taste) {
    CQKlavierProtokoll& protokoll = KlavierProtokoll();
    protokoll.Anschlaege += 1;
    if (taste >= 0 && taste < CQKlavierProtokoll::TastenZahl) protokoll.ProTaste[taste] += 1;
}

CQKlavierProtokoll& KlavierProtokoll() {
    static CQKlavierProtokoll protokoll;
    return protokoll;
}
