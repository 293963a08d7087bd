// The children's program with a slow frame, for the window test of key taps
// (TastenTippXvfb.cpp): before each frame's input poll it writes the world's
// state to standard error and then sleeps, so that a tap the test sends
// right after the line lies wholly between two polls. One line a frame:
// "TASTENPROBE frame=N modus=M pause=P dialog=NAME fenster=X,Y,B,H maus=F
// antwort=TEXT name=TEXT", the dialog "-" when none waits.

#include <cstdint>
#include <cstdio>

#include "area/CQTamerixSpielFeld.h"
#include "base/CQMapStringToString.h"
#include "editions/kinder/CQEditionKinder.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/Programm.h"
#include "levels/CQLevelDialog.h"
#include "platform/Uhr.h"
#include "ui/CQBefehle.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"
#include "ui/CQEingabeFormen.h"

namespace {

// The frame's sleep, ms: with the frame's own work, at most 16 frames a second.
constexpr double kBremseMs = 60.0;

// The level dialog that waits, or null.
const CQLevelDialog* OffenerDialog(const CQTamerixWelt& welt) {
    const CQTamerixSpielFeld* feld = welt.pSpielFeld;
    const CQLevelDialogs* dialoge = feld ? feld->HolLevelDialoge() : nullptr;
    for (int32_t i = 0; dialoge && i < dialoge->GibAnzahl(); ++i) {
        const CQLevelDialog* d = dialoge->GibDialog(i);
        CQString zustand;
        if (d && d->GibVariablen() && d->GibVariablen()->Lookup("DIALOG", zustand) && zustand == "AKTIV") return d;
    }
    return nullptr;
}

void Melde(const CQTamerixWelt& welt) {
    static int32_t frame = 0;
    const CQLevelDialog* dialog = OffenerDialog(welt);
    const CQDialogVerw* verw = dialog ? dialog->GibDialoge() : nullptr;
    const CQDialog* fenster = verw ? verw->Erster() : nullptr;
    const CQDialogFrage* frage = nullptr;
    for (const CQDialog* e : verw ? verw->GibElemente() : std::vector<CQDialog*>{}) {
        const auto* f = dynamic_cast<const CQDialogFrage*>(e);
        if (f && (!frage || f->MausDrauf)) frage = f;
    }
    const CQPunkt ecke = fenster ? fenster->GibPosition() : CQPunkt(0, 0);
    const CQSpieler* spieler = welt.HolSpieler();
    std::fprintf(stderr, "TASTENPROBE frame=%d modus=%d pause=%d dialog=%s fenster=%d,%d,%d,%d maus=%d antwort=%s name=%s\n",
                 ++frame, welt.GibSpielModus(), welt.bPause ? 1 : 0, dialog ? dialog->GibName().CStr() : "-",
                 ecke.IntX(), ecke.IntY(), fenster ? static_cast<int32_t>(fenster->GibBreite()) : 0,
                 fenster ? static_cast<int32_t>(fenster->GibHoehe()) : 0, frage && frage->MausDrauf ? 1 : 0,
                 frage ? frage->Antwort.CStr() : "", spieler ? spieler->GibName().CStr() : "");
    std::fflush(stderr);
}

class BremsEingabe : public CQEingabeFormen {
public:
    bool Ereignis(CQMausImSpiel& maus, CQBefehle& tabelle) const override {
        if (const CQTamerixWelt* welt = tabelle.GibWelt()) Melde(*welt);
        UhrSchlafe(kBremseMs);
        return CQEingabeFormen::Ereignis(maus, tabelle);
    }
};

class TastenProbe : public CQEditionKinder {
public:
    const CQEingabeFormen* GibEingabeFormen() const override {
        static const BremsEingabe formen;
        return &formen;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const TastenProbe edition;
    return TamerixStart(argc, argv, edition);
}
