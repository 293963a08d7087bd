// Test program: in the data folder given as its argument it makes the
// effect list ("Warnung" sounds on creation), plays "Achtung" at pitch
// 80000, makes a piano whose note 0 comes
// from the 440 Hz reference, plays that note and waits until all is quiet.
// Run under OpenAL Soft's wave driver it leaves a recording of both.

#include <SFML/Audio/Sound.hpp>

#include <chrono>
#include <cstdio>
#include <thread>

#include <unistd.h>

#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"

namespace {

// Waits in short sleeps until the sound has stopped, at most about 5 s.
void WarteBisStill(const sf::Sound* klang) {
    for (int i = 0; klang && i < 500 && klang->getStatus() == sf::Sound::Playing; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

void Pause() {
    for (int i = 0; i < 15; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || chdir(argv[1]) != 0) return 2;
    {
        CQTxKrach krach;
        const KrachEintrag* warnung = krach.HolEintrag(CQString("Warnung"));
        if (warnung) {
            if (std::FILE* f = std::fopen("warnung.txt", "w")) std::fclose(f);
            WarteBisStill(warnung->Klang);
        }
        Pause();

        // A pitch far above the usual, as the target-circle game stores it:
        // a short high chirp that ends.
        const CQString achtung("Achtung");
        if (const KrachEintrag* e = krach.HolEintrag(achtung)) {
            krach.SetzeKlang(achtung, e->Lautstarke, 80000.0);
            krach.SpielKrach(achtung, true);
            WarteBisStill(e->Klang);
            if (e->Klang->getStatus() != sf::Sound::Playing)
                if (std::FILE* f = std::fopen("achtung.txt", "w")) {
                    std::fprintf(f, "%.1f", e->Tonhohe);
                    std::fclose(f);
                }
        }
        Pause();

        CQMusik klavier(CQString("Klavier"));
        if (!klavier.Bereit || klavier.GibTonZahl() == 0) return 3;
        const int32_t note = 0;
        const bool neu = true, still = false;
        klavier.SpielNote(note, neu, still);
        WarteBisStill(klavier.Klaenge[0]);
        Pause();
    }
    return 0;
}
