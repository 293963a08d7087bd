#include "game/CQWeltFehler.h"

#include <cstdio>
#include <string>

#include "game/CQTamerixWelt.h"
#include "levels/CQLevelLeser.h"
#include "platform/Dateien.h"
#include "platform/Log.h"
#include "platform/Zeichensatz.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixStatistik.h"

bool LevelStartFehler = false;

void MeldeFehler(CQTamerixWelt& welt, const CQString& zeile) {
    if (welt.pInfo) welt.pInfo->NeueMeldung(zeile);
    // One line on the terminal, whatever bytes a name brought.
    std::string text = zeile.GibText();
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    const auto utf8 = ZuSfString(text).toUtf8();
    const std::string terminal = "Tamerix3: " + std::string(utf8.begin(), utf8.end());
    std::fputs(terminal.c_str(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
    LgZeile(terminal.c_str());
}

void MeldeSpeicherFehler(CQTamerixWelt& welt, const CQString& was, const std::string& grund) {
    // The message log may be hidden, as in the children's levels: the
    // status overlay shows the line in every edition.
    if (welt.pStatistik) welt.pStatistik->SetzHinweis("Speichern fehlgeschlagen: " + was + "!");
    if (welt.pKrach) welt.pKrach->SpielKrach("Warnung", 1);
    MeldeFehler(welt, "Speichern fehlgeschlagen: " + was + " (" + CQString(grund) + ")");
}

CQString LevelFehlerGrund(const CQLevelLeser* leser, bool gelesen, const CQString namen[3]) {
    // Without a reader the name was neither a built-in level nor one that
    // may name a file below the level folder.
    if (!leser) return "kein erlaubter Levelname";
    if (gelesen) {
        // The reader built the level from its lines and the files they
        // chain to; the one it read last failed.
        const CQString& datei = leser->GibDateiName();
        if (datei.GetLength() == 0) return "eingebauter Level fehlerhaft";
        if (PfGibDateiArt(datei.CStr()) == PfDateiArt::Fehlt) return "Leveldatei fehlt: " + datei;
        return "Leveldatei fehlerhaft: " + datei;
    }
    for (int32_t i = 0; i < 3; ++i)
        if (namen[i].GetLength() > 0 && PfGibDateiArt(namen[i].CStr()) != PfDateiArt::Fehlt)
            return "Leveldatei nicht lesbar: " + namen[i];
    return "weder eingebaut noch als Datei da (" + namen[0] + ", " + namen[1] + ", " + namen[2] + ")";
}
