// Stand-in for the note staff drawing.

#include "sound/CQNotenSystemZeichnen.h"

void ZeichneNotenSystem(CQTxMusik* /*musik*/, CQTamerixWelt* /*welt*/, const CQPunkt& /*punkt*/,
                        int32_t /*takte*/, int32_t /*schlaege*/, double /*schrittweite*/,
                        const CQString& /*melodie*/, int32_t /*wiederholung*/) {}
