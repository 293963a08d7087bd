// The world's music hook: the playlist step, and in the note game the help
// text over the staff of the notes played on the piano keys.

#include "area/CQTamerixSpielFeld.h"
#include "base/CQPunkt.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQNotenSystemZeichnen.h"

namespace {
// Frames between two looks at the playlist (9.6 s at 25 frames a second).
constexpr uint32_t kMusikTakt = 240;
// Shortest replay period kept: a shorter one would replay on every frame.
constexpr int32_t kKuerzesteWiederholung = 3;
}  // namespace

void CQTamerixWelt::NotenSpiel() {
    if (!pMusik) return;
    if (pMusik->IstEingeschaltet() && pMusik->IstAllesGeladen() && lFrameZahl % kMusikTakt == 0)
        pMusik->MusikWeiter();

    if (lSpielModus == ModusNotenSpiel) {
        // x and y 0 with a height: the staff is centred across the window,
        // its top line at that height.
        CQPunkt notenPunkt;
        notenPunkt.Setze(0.0, 0.0, 160.0);
        CQPunkt textPunkt(800.0, 400.0);
        if (pFenster && pFenster->VollBild) {
            // The help text stands in the middle: the staff goes above it.
            notenPunkt.Setze(0.0, 0.0, 200.0);
            if (pSpielFeld) textPunkt = pSpielFeld->GibMitte();
        }
        pMusik->SetzeMelodie(notenPunkt, 4, 4, 30.0, CQString("NurKlavier"),
                             pMusik->Wiederholung);

        const char* alleLoeschen = "\nF12 = Alle Noten l\xF6schen";
        const char* letzteLoeschen = "\nF11 = Letzte Note l\xF6schen";
        const char* leer = "\nLEER = Abspielen";
        const char* ende = "\nESC = Ende";
        if (pMusik->Aufnahme.GetLength() == 0) alleLoeschen = letzteLoeschen = leer = "";
        if (pMusik->Wiederholung > 0) {
            alleLoeschen = letzteLoeschen = ende = "";
            leer = "\nLEER = Eingabe";
        }
        CQString hilfe;
        hilfe.Format("%s NOTEN-SPIEL %s\n\nDr\xFC" "ck' eine Taste%s%s%s%s", "Dein",
                     "14.01.2020", alleLoeschen, letzteLoeschen, leer, ende);
        if (pZeichnen)
            pZeichnen->TextStandard(20, 0, 0, hilfe, CQString("MM"), textPunkt, 40, 240, 3);
    }

    ZeichneNotenSystem(pMusik, this, pMusik->NotenPunkt, pMusik->Takte, pMusik->Schlaege,
                       pMusik->Schrittweite, pMusik->Melodie, pMusik->Wiederholung);
    if (pMusik->Wiederholung < kKuerzesteWiederholung) pMusik->Wiederholung = 0;
}
