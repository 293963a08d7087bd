/*
 * Rebuilds script lines from a list of numbers, one per text line, and feeds them to the inherited
 * Zerlege. After the header and a count, each number stands for a line end, if above
 * VrsZeilenGrenze, or for one character. ZahlenZeilen is separate from the base's lists, so it is
 * freed here.
 */
#include "base/CQVrsLeser.h"

#include <cstdint>
#include <string>

#include "base/CQStdioFile.h"
#include "base/Geometrie.h"
#include "base/VrsKodierung.h"
#include "platform/Laufzeit.h"

static_assert(VrsFaktor * 4.0f == 1.0f, "VrsZahlVonZeichen must invert the code");

CQVrsLeser::~CQVrsLeser() { LoescheZahlenZeilen(); }

void CQVrsLeser::LoescheZahlenZeilen() {
    for (CQString* zeile : ZahlenZeilen) delete zeile;
    ZahlenZeilen.clear();
}

bool CQVrsLeser::Lade(const CQString& pfad) {
    LoescheZahlenZeilen();
    BeginneLaden(pfad);

    CQStdioFile datei;
    if (datei.Open(pfad, "r")) {
        CQString zeile;
        bool gelesen = datei.ReadString(zeile);
        int32_t anzahl = 0;
        // Without the header the count stays 0 and nothing is rebuilt.
        if (gelesen && zeile.EqualsNoCase(VrsKennung) && datei.ReadString(zeile)) anzahl = LzAtol(zeile.CStr());
        std::string aktuell;
        for (int32_t i = 0; i < anzahl && datei.ReadString(zeile); ++i) {
            float wert = static_cast<float>(LzAtof(zeile.CStr()));
            // Inside an include every rebuilt byte counts, the line end too.
            if (!ZaehleEinbindung(1, wert > VrsZeilenGrenze ? 1 : 0)) break;
            if (wert > VrsZeilenGrenze) {
                aktuell += '\n';
                ZahlenZeilen.push_back(new CQString(aktuell));
                aktuell.clear();
                continue;
            }
            // Codes are spaced by four: 260 above VrsVersatz gives 65, 'A'. The mask keeps one
            // byte.
            float zeichen = (wert - VrsVersatz) * VrsFaktor;
            aktuell += static_cast<char>(static_cast<uint32_t>(Runde(zeichen)) & 0xFFu);
        }
        // Characters after the last line end are dropped.
        datei.Close();
    }
    if (!ZahlenZeilen.empty()) Zerlege(ZahlenZeilen);
    return !Zeilen.empty();
}
