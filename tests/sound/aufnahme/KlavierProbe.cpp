// Test program: in the data folder given as its argument a windowless world
// in piano mode with the sine tone plays A and Numpad1 on the keyboard
// piano, then Space plays the recording back while the world's commands
// run at 40 ms frames. Run under OpenAL Soft's wave driver it leaves a
// recording of the four notes, and "abspiel.txt" the frame of each note
// played back.

#include <SFML/Window/Keyboard.hpp>

#include <chrono>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "area/CQwKmmnds.h"
#include "base/CQKlassenFabrik.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKlavier.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

namespace {
void Warte(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || chdir(argv[1]) != 0) return 2;
    RegistriereAlleKlassen();
    KrachAn = false;
    CQTamerixWelt welt(nullptr, CQString("#1"));
    if (!welt.pKommandos) welt.pKommandos = new CQwKmmnds(&welt);
    delete welt.pMusik;
    welt.pMusik = new CQTxMusik;
    welt.pMusik->WaehleSinus();
    if (!GeladenesInstrument(welt.pMusik)) return 3;
    welt.lSpielModus = CQTamerixWelt::ModusNotenSpiel;
    welt.bPause = true;

    for (int32_t taste : {static_cast<int32_t>(sf::Keyboard::A), static_cast<int32_t>(sf::Keyboard::Numpad1)}) {
        KlavierTaste(welt.pMusik, &welt, taste);
        Warte(600);
    }
    int32_t leer = sf::Keyboard::Space;
    KlavierTaste(welt.pMusik, &welt, leer);
    if (welt.pKommandos->GibAnzahl() != 2) return 4;
    // The frame of each played-back note, as the recording's clock is the
    // machine's and the frames' pace is not.
    std::ofstream frames("abspiel.txt");
    for (int frame = 0; frame < 40; ++frame) {
        const int32_t vorher = welt.pKommandos->GibAnzahl();
        welt.pKommandos->FuehreFaelligeAus(welt.lSpielFrames);
        for (int32_t n = welt.pKommandos->GibAnzahl(); n < vorher; ++n) frames << frame << "\n";
        ++welt.lSpielFrames;
        Warte(40);
    }
    frames.close();
    Warte(600);
    return 0;
}
