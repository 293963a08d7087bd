#include "game/CQWeltFehler.h"

#include <cstdio>
#include <string>

#include "game/CQTamerixWelt.h"
#include "platform/Zeichensatz.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixStatistik.h"

void MeldeFehler(CQTamerixWelt& welt, const CQString& zeile) {
    if (welt.pInfo) welt.pInfo->NeueMeldung(zeile);
    // One line on the terminal, whatever bytes a name brought.
    std::string text = zeile.GibText();
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    const auto utf8 = ZuSfString(text).toUtf8();
    std::fputs("Tamerix3: ", stderr);
    std::fwrite(utf8.data(), 1, utf8.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void MeldeSpeicherFehler(CQTamerixWelt& welt, const CQString& was, const std::string& grund) {
    // The message log may be hidden, as in the children's levels: the
    // status overlay shows the line in every edition.
    if (welt.pStatistik) welt.pStatistik->SetzHinweis("Speichern fehlgeschlagen: " + was + "!");
    if (welt.pKrach) welt.pKrach->SpielKrach("Warnung", 1);
    MeldeFehler(welt, "Speichern fehlgeschlagen: " + was + " (" + CQString(grund) + ")");
}
