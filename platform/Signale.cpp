#include "platform/Signale.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t Angefordert = 0;
bool Installiert = false;

extern "C" void FangeSignal(int) { Angefordert = 1; }

}  // namespace

void SgFangeBeendenSignale() {
    if (Installiert) return;
    Installiert = true;
    struct sigaction aktion {};
    aktion.sa_handler = FangeSignal;
    sigemptyset(&aktion.sa_mask);
    aktion.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(SIGTERM, &aktion, nullptr);
    sigaction(SIGINT, &aktion, nullptr);
}

bool SgIstBeendenAngefordert() { return Angefordert != 0; }

void SgSetzeBeendenZurueck() { Angefordert = 0; }

void SgFordereBeendenAn() { Angefordert = 1; }
