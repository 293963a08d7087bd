// The world's note game step: the music list's playlist.

#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"

namespace {
// Frames between two looks at the playlist (9.6 s at 25 frames a second).
constexpr uint32_t kMusikTakt = 240;
}  // namespace

void CQTamerixWelt::NotenSpiel() {
    if (!pMusik) return;
    if (pMusik->IstEingeschaltet() && pMusik->IstAllesGeladen() && lFrameZahl % kMusikTakt == 0)
        pMusik->MusikWeiter();
}
