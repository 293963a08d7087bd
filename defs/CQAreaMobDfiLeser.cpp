#include "defs/CQAreaMobDfiLeser.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "area/CQTamerixArea.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Konstanten.h"
#include "craft/CQAreaMbl.h"
#include "defs/CQDfiWerte.h"
#include "physics/CQMobile.h"
#include "platform/Laufzeit.h"


CQAreaMobDfiLeser::CQAreaMobDfiLeser() {
    CQString pfad;
    pfad.Format("%s/AreaMbl.dfi", IniOrdner.CStr());
    Lade(pfad);
}

bool CQAreaMobDfiLeser::LeseTyp(CQMobile* mobil) {
    if (!mobil) return false;
    return DfiJeZeileDesAbschnitts(Zeilen, mobil->GibTypName(), [&](const CQString& zeile) {
        if (DfiBeginntMit(zeile, "lEbene=")) {
            mobil->SetzeEbene(HoleGanzzahl(zeile));
        } else if (DfiBeginntMit(zeile, "lLayer=")) {
            mobil->SetzeLayer(HoleGanzzahl(zeile));
        } else if (DfiBeginntMit(zeile, "sInfo1=")) {
            mobil->SetzeInfo1(HoleText(zeile));
        } else if (DfiBeginntMit(zeile, "sInfo2=")) {
            mobil->SetzeInfo2(HoleText(zeile));
        } else if (DfiBeginntMit(zeile, "dRadius=")) {
            mobil->SetzeRadius(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "dDrehDx=")) {
            // 1111.1 or more: at random.
            mobil->SetzeDrehDx(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "bAutoDreh=")) {
            mobil->SetzeFreiDrehen(HoleSchalter(zeile));
        } else if (DfiBeginntMit(zeile, "dZustand=")) {
            mobil->SetzeZustand(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "dRadarRadiusPowFak=")) {
            if (auto* mbl = dynamic_cast<CQAreaMbl*>(mobil)) mbl->SetzeRadarRadiusPowFak(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "dTrefferEffekt=")) {
            // 0 or less: at random.
            mobil->SetzeTrefferEffekt(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "dAutoReparatur=")) {
            mobil->SetzeAutoReparatur(DfiEndlich(HoleZahl(zeile)));
        } else if (DfiBeginntMit(zeile, "dStossKM=")) {
            mobil->SetzeStosszahl(std::clamp(DfiEndlich(HoleZahl(zeile)), 0.0, 1.0));
        } else if (DfiBeginntMit(zeile, "pkOrg=")) {
            const CQString wert = HoleText(zeile);
            CQPunkt ort;
            if (DfiIstMitte(wert)) {
                // Without a field there is no centre to go to.
                if (!mobil->HolArea()) return;
                ort = mobil->HolArea()->GibMitte();
                ort.SetzeZ(0.0);
            } else {
                ort = DfiOrt(wert);
            }
            ort.RundeAufInt();
            // Outside the field rectangle the craft is gone.
            mobil->SetzePosition(ort);
        } else if (DfiBeginntMit(zeile, "DefPunkte=")) {
            // Each field is looked up by itself, not the whole value.
            LeseDefPunkte(mobil, WertVon(zeile));
        }
        // Other lines do nothing, among them the file's keys that no craft
        // takes any more: dMasseMaxMaLag, dMasseMaLag, dMasseKomZentrum,
        // dMasseKomTronik, dMasseMaxSilo, dMasseSiloEin, lVsBooster,
        // lWaffe1Typ to lWaffe3Typ and bAutoLagerVerw.
    });
}

bool CQAreaMobDfiLeser::LeseDefPunkte(CQMobile* mobil, const CQString& wert) {
    if (!mobil) return false;
    CQPkListe* liste = DfiPunktListe(wert, Definitionen);
    return liste && mobil->AddPkListe(liste) != 0;
}
