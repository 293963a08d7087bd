#include "defs/CQAreaMobDfiLeser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "area/CQTamerixArea.h"
#include "base/CQMapStringToString.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Konstanten.h"
#include "craft/CQAreaMbl.h"
#include "physics/CQMobile.h"
#include "platform/Laufzeit.h"

namespace {

bool BeginntMit(const CQString& text, const char* anfang) {
    return text.GibText().compare(0, std::strlen(anfang), anfang) == 0;
}

// "inf" and "nan" parse, but no craft value may be either: they count as a
// number that does not parse.
double Endlich(double wert) { return std::isfinite(wert) ? wert : 0.0; }

double Zahl(const CQString& text) { return Endlich(LzAtof(text.CStr())); }

// The header "[" and the type name; what follows the name is not looked at.
bool IstKopf(const CQString& zeile, const CQString& typName) {
    const std::string& z = zeile.GibText();
    const std::string& t = typName.GibText();
    return !z.empty() && z[0] == '[' && z.compare(1, t.size(), t) == 0;
}

constexpr int32_t kArtFolge = 0;
constexpr int32_t kArtFacher = 1;
constexpr std::size_t kMitteLaenge = 14;  // "SPIELFELDMITTE"

}  // namespace

CQAreaMobDfiLeser::CQAreaMobDfiLeser() {
    CQString pfad;
    pfad.Format("%s/AreaMbl.dfi", IniOrdner.CStr());
    Lade(pfad);
}

bool CQAreaMobDfiLeser::LeseTyp(CQMobile* mobil) {
    if (!mobil) return false;
    const CQString typName = mobil->GibTypName();
    // "[" alone would open at every header, "[]" included.
    if (typName.GetLength() == 0) return false;

    bool offen = false;
    for (const CQString* z : Zeilen) {
        const CQString& zeile = *z;
        if (!offen) {
            offen = IstKopf(zeile, typName);
            continue;
        }
        if (BeginntMit(zeile, "[]")) return true;

        if (BeginntMit(zeile, "lEbene=")) {
            mobil->SetzeEbene(HoleGanzzahl(zeile));
        } else if (BeginntMit(zeile, "lLayer=")) {
            mobil->SetzeLayer(HoleGanzzahl(zeile));
        } else if (BeginntMit(zeile, "sInfo1=")) {
            mobil->SetzeInfo1(HoleText(zeile));
        } else if (BeginntMit(zeile, "sInfo2=")) {
            mobil->SetzeInfo2(HoleText(zeile));
        } else if (BeginntMit(zeile, "dRadius=")) {
            mobil->SetzeRadius(Endlich(HoleZahl(zeile)));
        } else if (BeginntMit(zeile, "dDrehDx=")) {
            // 1111.1 or more: at random.
            mobil->SetzeDrehDx(Endlich(HoleZahl(zeile)));
        } else if (BeginntMit(zeile, "bAutoDreh=")) {
            mobil->SetzeFreiDrehen(HoleSchalter(zeile));
        } else if (BeginntMit(zeile, "dZustand=")) {
            mobil->SetzeZustand(Endlich(HoleZahl(zeile)));
        } else if (BeginntMit(zeile, "dRadarRadiusPowFak=")) {
            if (auto* mbl = dynamic_cast<CQAreaMbl*>(mobil)) mbl->SetzeRadarRadiusPowFak(Endlich(HoleZahl(zeile)));
        } else if (BeginntMit(zeile, "dTrefferEffekt=")) {
            // 0 or less: at random.
            mobil->SetzeTrefferEffekt(Endlich(HoleZahl(zeile)));
        } else if (BeginntMit(zeile, "dAutoReparatur=")) {
            mobil->SetzeAutoReparatur(Endlich(HoleZahl(zeile)));
        } else if (BeginntMit(zeile, "dStossKM=")) {
            mobil->SetzeStosszahl(std::clamp(Endlich(HoleZahl(zeile)), 0.0, 1.0));
        } else if (BeginntMit(zeile, "pkOrg=")) {
            const CQString wert = HoleText(zeile);
            CQPunkt ort;
            if (wert.GibText().compare(0, kMitteLaenge, "SPIELFELDMITTE") == 0) {
                // Without a field there is no centre to go to.
                if (!mobil->HolArea()) continue;
                ort = mobil->HolArea()->GibMitte();
            } else {
                const int32_t komma = wert.Find(",");
                const double x = Zahl(komma < 0 ? wert : wert.Left(komma));
                ort = CQPunkt(x, komma < 0 ? x : Zahl(wert.Mid(komma + 1)));
            }
            ort.SetzeZ(0.0);
            ort.RundeAufInt();
            // Outside the field rectangle the craft is gone.
            mobil->SetzePosition(ort);
        } else if (BeginntMit(zeile, "DefPunkte=")) {
            // Each field is looked up by itself, not the whole value.
            LeseDefPunkte(mobil, WertVon(zeile));
        }
        // Other lines do nothing, among them the file's keys that no craft
        // takes any more: dMasseMaxMaLag, dMasseMaLag, dMasseKomZentrum,
        // dMasseKomTronik, dMasseMaxSilo, dMasseSiloEin, lVsBooster,
        // lWaffe1Typ to lWaffe3Typ and bAutoLagerVerw.
    }
    return offen;
}

bool CQAreaMobDfiLeser::LeseDefPunkte(CQMobile* mobil, const CQString& wert) {
    if (!mobil) return false;
    const int32_t komma = wert.Find(",");
    const CQString modus = komma < 0 ? wert : wert.Left(komma);
    int32_t art = 0;
    if (modus.Equals("FOLGE")) {
        art = kArtFolge;
    } else if (modus.Equals("FACHER")) {
        art = kArtFacher;
    } else {
        return false;
    }
    CQString rest = komma < 0 ? CQString() : wert.Mid(komma + 1);
    rest.TrimLeft();

    // A field "@_NAME" stands for its definition; undefined, it is empty.
    auto feld = [this](const CQString& text) {
        if (!BeginntMit(text, "@_")) return text;
        CQString definition;
        if (Definitionen) Definitionen->Lookup(text, definition);
        return definition;
    };

    auto* liste = new CQPkListe(art);
    for (;;) {
        int32_t k = rest.Find(",");
        // Each pass takes at least one comma, so the loop ends.
        if (k <= 0) break;
        const CQString x = rest.Left(k);
        rest = rest.Mid(k + 1);
        rest.TrimLeft();
        k = rest.Find(",");
        const CQString y = k < 0 ? rest : rest.Left(k);
        rest = k < 0 ? CQString() : rest.Mid(k + 1);
        rest.TrimLeft();
        if (y.GetLength() == 0) continue;
        liste->AddKopieEnde(CQPunkt(Zahl(feld(x)), Zahl(feld(y))));
    }
    if (!liste->pListe || liste->pListe->empty()) {
        delete liste;
        return false;
    }
    return mobil->AddPkListe(liste) != 0;
}
