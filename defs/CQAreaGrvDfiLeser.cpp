/*
 * Reads body type definitions from AreaGrv.dfi and applies the section named after a body's type
 * to that body. The constructor loads the lines within fixed limits and hands them to Zerlege;
 * LeseTyp later walks the matching section and passes each known key to a setter, leaving outline
 * points to LeseDefPunkte. Trouble with the file or a section goes to stderr through Melde and
 * does not stop the program.
 */
#include "defs/CQAreaGrvDfiLeser.h"

#include <cstdio>
#include <set>
#include <string>

#include "area/CQTamerixArea.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/CQStdioFile.h"
#include "base/Konstanten.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQElemente.h"
#include "defs/CQDfiWerte.h"
#include "physics/CQMark.h"

namespace {

// A type name from a level or a file as the terminal may show it: printable
// ASCII stays, a backslash and every other byte become "\\" and "\xNN", so
// no control sequence reaches the terminal.
std::string Lesbar(const std::string& name) {
    std::string lesbar;
    for (const char c : name) {
        // Plain char may be signed; without the cast a byte such as 0xE4 would turn negative, fail
        // the range test and print as more than two digits.
        const unsigned char b = static_cast<unsigned char>(c);
        if (b == '\\') {
            lesbar += "\\\\";
        } else if (b >= 0x20 && b < 0x7F) {
            lesbar += static_cast<char>(b);
        } else {
            // Room for the backslash, the x, two digits and the terminator; a tab becomes \x09.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", b);
            lesbar += hex;
        }
    }
    return lesbar;
}

// The player sees nothing and the level goes on; a level author learns from
// one line per cause and run why a body left play.
void Melde(const std::string& text) {
    static std::set<std::string> gemeldet;
    // The insert reports true only for a text not seen before, which gives one line per cause. The
    // limit of 1024 bounds the memory; after that, new causes stay silent too.
    if (gemeldet.size() < 1024 && gemeldet.insert(text).second) std::fprintf(stderr, "AreaGrv.dfi: %s\n", text.c_str());
}

}  // namespace

CQAreaGrvDfiLeser::CQAreaGrvDfiLeser() {
    CQString pfad;
    pfad.Format("%s/AreaGrv.dfi", IniOrdner.CStr());
    LadeBegrenzt(pfad);
}

void CQAreaGrvDfiLeser::LadeBegrenzt(const CQString& pfad) {
    BeginneLaden(pfad);
    CQStdioFile datei;
    if (!datei.Open(pfad, "r")) {
        Melde("missing, no body types from it");
        return;
    }
    std::size_t bytes = 0;
    CQString zeile;
    while (datei.ReadString(zeile)) {
        bytes += static_cast<std::size_t>(zeile.GetLength()) + 1;
        // Checked before the line is stored, so the limits are not exceeded. An oversized file is
        // dropped whole rather than used in part; the 1 added per line stands for its line break.
        if (bytes > MaxEinbindeBytes || RohZeilen.size() >= MaxEinbindeZeilen) {
            datei.Close();
            Leere();
            Melde("too large, not read");
            return;
        }
        // The loop reuses zeile, so every stored line needs its own copy.
        RohZeilen.push_back(new CQString(zeile));
    }
    datei.Close();
    if (!RohZeilen.empty()) Zerlege(RohZeilen);
}

bool CQAreaGrvDfiLeser::LeseTyp(CQAreaGrv* grv) {
    if (!grv) return false;
    const bool gefunden = DfiJeZeileDesAbschnitts(Zeilen, grv->GibTypName(), [&](const CQString& zeile) {
        // "ZUFALL" keeps what the body has for the keys that allow it.
        const bool zufall = WertVon(zeile).Equals("ZUFALL");
        if (DfiBeginntMit(zeile, "lEbene=")) {
            grv->SetzeEbene(HoleGanzzahl(zeile));
        } else if (DfiBeginntMit(zeile, "lLayer=")) {
            grv->SetzeLayer(HoleGanzzahl(zeile));
        } else if (DfiBeginntMit(zeile, "sInfo1=")) {
            grv->SetzeInfo1(HoleText(zeile));
        } else if (DfiBeginntMit(zeile, "sInfo2=")) {
            grv->SetzeInfo2(HoleText(zeile));
        } else if (DfiBeginntMit(zeile, "dZustand=")) {
            grv->SetzeZustand(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "lGeoWoherMax=")) {
            if (CQMark* mark = grv->GibMark()) mark->SetzeWoherPunkte(HoleGanzzahl(zeile));
        } else if (DfiBeginntMit(zeile, "lGeoWoherZeit=")) {
            if (CQMark* mark = grv->GibMark()) mark->lSpurSchritt = HoleGanzzahl(zeile);
        } else if (DfiBeginntMit(zeile, "pkOrg=")) {
            const CQString wert = HoleText(zeile);
            CQPunkt ort = DfiOrt(wert);
            // The centre is known only to the area, so a body without one keeps the point from
            // DfiOrt.
            if (DfiIstMitte(wert) && grv->HolArea()) {
                ort = grv->HolArea()->GibMitte();
                ort.SetzeZ(0.0);
            }
            grv->SetzePosition(ort);
        } else if (DfiBeginntMit(zeile, "bMaterie=")) {
            grv->SetzeBeschaedigbar(HoleGanzzahl(zeile) > 0);
        } else if (DfiBeginntMit(zeile, "bMaterieRgn=")) {
            grv->SetzeBeschaedigbar2(HoleGanzzahl(zeile) > 0);
        } else if (zufall) {
            // The remaining keys keep the body's value.
        } else if (DfiBeginntMit(zeile, "lEcken=")) {
            const int32_t ecken = HoleGanzzahl(zeile);
            // A negative count asks for a random one; 0 is passed on as given.
            grv->SetzeEcken(ecken >= 0 ? ecken : grv->ZufallsEckenZahl());
        } else if (DfiBeginntMit(zeile, "lModRegen=")) {
            grv->SetzePeriode(HoleGanzzahl(zeile));
        } else if (DfiBeginntMit(zeile, "dDrehDx=")) {
            // 1111.1 or more: at random.
            grv->SetzeDrehDx(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "dRadius=")) {
            grv->SetzeRadius(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "dGamma=")) {
            const CQElemente* elemente = grv->GibElemente();
            const double faktor = elemente ? elemente->GibGammaFaktor() : 1.0;
            // The product is passed through DfiEndlich again, because two finite factors can still
            // overflow.
            grv->SetzeDichte(DfiEndlich(DfiEndlich(HoleZahl(zeile)) * faktor));
        } else if (DfiBeginntMit(zeile, "dTrefferEffekt=")) {
            // 0 or less: at random.
            grv->SetzeTrefferEffekt(DfiEndlich(HoleZahl(zeile)));
        }
        // Stands outside the chain because the branch for ZUFALL would swallow it, and here that
        // word has a meaning of its own: LeseDefPunkte answers it with a request for a new shape.
        if (DfiBeginntMit(zeile, "DefPunkte=")) LeseDefPunkte(grv, WertVon(zeile));
    });
    if (!gefunden) Melde("no section for " + Lesbar(grv->GibTypName().GibText()));
    return gefunden;
}

void CQAreaGrvDfiLeser::LeseDefPunkte(CQAreaGrv* grv, const CQString& wert) {
    if (!grv) return;
    if (wert.Equals("ZUFALL")) {
        grv->SetzeFormNeu(true);
        return;
    }
    bool abgeschnitten = false;
    CQPkListe* liste = DfiPunktListe(wert, Definitionen, &abgeschnitten);
    if (abgeschnitten) Melde("points beyond 1000 dropped for " + Lesbar(grv->GibTypName().GibText()));
    // Without a list the body's points are left alone; a shortened list is still used after the
    // message.
    if (liste) grv->AddPkListe(liste);
}
