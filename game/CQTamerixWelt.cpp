#include "game/CQTamerixWelt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <SFML/Graphics/RenderWindow.hpp>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQwKmmnds.h"
#include "base/CQEdition.h"
#include "base/CQSprache.h"
#include "base/CQStdioFile.h"
#include "base/CQTxtLeser.h"
#include "base/Konstanten.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQSpriteVrw.h"
#include "draw/CQZeichnen.h"
#include "game/CQSpieler.h"
#include "game/CQWeltFehler.h"
#include "game/CQZufall.h"
#include "game/Programm.h"
#include "game/ZeichenModus.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelLeser.h"
#include "levels/CQLevelSpiel.h"
#include "sound/CQKlangVorrat.h"
#include "sound/CQKrachVrw.h"
#include "ui/CQBefehle.h"
#include "ui/CQInfo.h"
#include "ui/CQTamerixHauptMenu.h"
#include "ui/CQTamerixOptnnMenu.h"
#include "ui/CQTamerixStartMenu.h"
#include "ui/CQTamerixStatistik.h"
#include "ui/CQTastaturImSpiel.h"
#include "ui/CQTxCursor.h"

namespace {

// Values the random ring draws at each refill.
constexpr int32_t kZufallsWerte = 2400;

const char* const kSchnellSpeicherName = "QS_Tamerix";


template <class T>
void Loesche(T*& p) {
    delete p;
    p = nullptr;
}

// The kept object back into an empty slot; a slot that a failed load has
// filled keeps what it read.
template <class T>
void ZurueckWennLeer(T*& p, T* alt) {
    if (p)
        delete alt;
    else
        p = alt;
}

}  // namespace

CQTamerixWelt::CQTamerixWelt(CQSfmlWindow* fenster, const CQString& kennung) {
    Grundwerte();
    sKennung = kennung;
    if (!fenster) return;
    pFenster = fenster;
    // The profiles made while the world is built (a new one, the
    // quick-save's) ask the high-score server only once the first frames
    // are shown.
    struct Aufschub {
        Aufschub() { CQSpieler::SetzPruefungAufschieben(true); }
        ~Aufschub() { CQSpieler::SetzPruefungAufschieben(false); }
    } aufschub;

    pCursor = new CQTxCursor(pFenster->RenderFenster);
    pFenster->WeltCursor = pCursor;
    pFenster->Hintergrund.Spec = FilmAb == 0 ? "_Weltraum0_.jpg|X,X,X,X,192,192,192"
                                             : "_FilmAb_.png|X,X,X,X,192,192,192";
    pFenster->HintergrundZeigen = true;
    // The effects decode in the picture pool (without one, when loaded);
    // the effect list, and a quick-save's reload of it, take the samples.
    CQKlangVorrat klaenge;
    if (KrachAn) CQTxKrach::MerkeVor(klaenge);
    pZeichnen = new CQZeichnen(pFenster, WaehleZeichenModus(), &klaenge);
    pSprache = new CQSprache;
    pSprache->Lade();
    ptInfo.Setze(8.0, static_cast<double>(pFenster->GibFensterGroesse().IntY()) - 21.0);

    LadeOptionen();

    if (KrachAn) {
        CQString pruef;
        pruef.Format("%s/_QKrach/SoundLaden1.ogg", KlangOrdner.CStr());
        KrachAn = DateiExistiert(pruef);
    }
    if (KrachAn) SchaltKrach(false);
    if (GibEdition().MitMusikAmStart()) MusikAn = true;
    if (MusikAn) {
        CQString pruef;
        pruef.Format("%s/_QMusik/LeierMusik05.ogg", KlangOrdner.CStr());
        MusikAn = DateiExistiert(pruef);
    }
    SchaltMusik(false);

    pZufall = new CQZufall;
    pZufall->SetzAnzahlWerte(kZufallsWerte);
    pZufall->Saeen(CQZufall::UhrzeitSaat());
    pInfo = new CQInfo(this);
    pStatistik = new CQTamerixStatistik(this);
    pStatistik->Ruecksetzen();

    // The options file keeps the highest level reached; the level number
    // itself is not stored there.
    StufenVonLevel(lMaxLevelNummer, lStufe);

    sSpeicherEndung = EditionsKuerzel;
    sLevelEndung = LevelEndung;

    if (!LadeSchnellSpeicherMitMarke(kSchnellSpeicherName)) NeueWelt();

    if (pSpielFeld) {
        pBefehle = new CQBefehle(this);
        if (!pKommandos) pKommandos = new CQwKmmnds(this);
        if (!bPause || lEinzelSchritte != 0) KlaengeWeiter();
        if (lSpielModus == ModusOhneSpielerFenster) {
            pSpielFeld->SetzFadenKreuz(false);
            pSpielFeld->SetzFadenKreuzText(false);
            pSpielFeld->SetzInfoZeigen(false);
            SetzCursor(24);
            bMausAn = true;
            SchaltMausEingabe(true);
        }
        if (bGeladen) FeldAnpassen();
        pStartMenu = new CQTamerixStartMenu(this);
        pHauptMenu = new CQTamerixHauptMenu(this);
        pOptionenMenu = new CQTamerixOptnnMenu(this);
    }

    if (pSpielFeld && !bSpielGestartet && pFenster->Hintergrund.Spec.GetLength() > 0) {
        const CQString spec = pFenster->Hintergrund.Spec;
        const bool geladen = pFenster->LadeBild(true, spec, pFenster->HintergrundAngepasst);
        pFenster->HintergrundZeigen = geladen;
        pSpielFeld->SetzZeigeHintergrund(geladen);
    }

    pStatistik->Ruecksetzen();
}

CQTamerixWelt::~CQTamerixWelt() {
    if (pZeichnen && pZeichnen->GibMaler() && pFenster) pFenster->Leere();
    SichereSpielUndOptionen();
    SichereSpielStand(kSchnellSpeicherName);
    EntferneLadeMarke();
    LoescheSpielFelder();

    // The scene manager's destructor touches neither the window wrapper nor
    // the render window, so the wrapper may go first.
    if (pFenster && pFenster->WeltCursor == pCursor) pFenster->WeltCursor = nullptr;
    Loesche(pFenster);
    Loesche(pCursor);
    Loesche(pZeichnen);
    Loesche(pZufall);
    Loesche(pSprache);
    Loesche(pInfo);
    Loesche(pSpieler);
    Loesche(pStatistik);
    Loesche(pKrach);
    Loesche(pMusik);
    Loesche(pBefehle);
    Loesche(pStartMenu);
    Loesche(pHauptMenu);
    Loesche(pOptionenMenu);
    LoescheSpielDaten();
}

void CQTamerixWelt::Grundwerte() { static_cast<CQWeltZustand&>(*this) = CQWeltZustand{}; }

void CQTamerixWelt::NeueWelt() {
    Loesche(pInfo);
    pInfo = new CQInfo(this);
    Loesche(pSpieler);
    pSpieler = new CQSpieler(this, sAnrede, sSpielerName);
    if (pSpielFeld) {
        ZeichnenRuecksetzen();
        return;
    }
    LeeresSpielFeld();
}

void CQTamerixWelt::LeeresSpielFeld() {
    sStartName = "Tamerix";
    sSpielName = "Tamerix";
    bPause = GibEdition().MitPauseImStandardSpiel();
    if (!pFenster) return;

    const double breite = pFenster->GibBreite();
    const double hoehe = pFenster->GibHoehe();
    const CQPunkt ursprung(0.0, 0.0);
    const CQPunkt groesse(breite, hoehe);
    CQTamerixArea* area =
        new CQTamerixArea(this, true, 1.0, ursprung, groesse, ursprung, groesse, CQString());
    // It runs, so that what appears on it (the piano's sounding circles)
    // moves, is drawn and goes again.
    area->SetzLaeuft(true);
    if (!pSpielFelder) pSpielFelder = new CQSpielFeldListe;
    SetzSpielFeld(area);
}

void CQTamerixWelt::LoescheSpielFelder() {
    if (pSpielFelder) {
        for (CQTamerixSpielFeld* feld : *pSpielFelder) delete feld;
        pSpielFelder->clear();
    }
    Loesche(pSpielFelder);
    pSpielFeld = nullptr;
}

void CQTamerixWelt::LoescheSpielDaten() {
    Loesche(pInfo);
    Loesche(pSpieler);
    Loesche(pKommandos);
}

// ------------------------------------------------------------ level start

void CQTamerixWelt::NeuesSpiel() {
    bSpielGestartet = true;
    bLevelStart = true;
    switch (lLevelGruppe) {
    case -1:
    case 0:
    case 1:
        sStartName = "TamerixLevel_1";
        sLevelName = sStartName;
        lLevelGruppe = 1;
        if (lMaxLevelGruppe < 1) lMaxLevelGruppe = 1;
        break;
    case 2:
        sStartName = "TamerixLevel_11";
        sLevelName = sStartName;
        break;
    case 3:
        sStartName = "TamerixLevel_21";
        sLevelName = sStartName;
        break;
    default:
        break;
    }
    bKommandoLevelStart = false;
    if (StartLevelName.GetLength() > 0) {
        sStartName = StartLevelName;
        sLevelName = StartLevelName;
        // The number after the 13 characters of "TamerixLevel_".
        SetzLevelNummer(sLevelName.Mid(13).ToLong());
        // Used once: a start menu that opens later (an end level opens
        // one) shows itself rather than starting the same level again.
        bKommandoLevelStart = !bMenuLevelName;
        StartLevelName.Empty();
    }
    bMenuLevelName = false;
    Loesche(pInfo);
    pInfo = new CQInfo(this);
    sSpielName = "Tamerix";
    if (!pSpieler) pSpieler = new CQSpieler(this, sAnrede, sSpielerName);
}

void CQTamerixWelt::SetzMenuLevelName(const CQString& name) {
    StartLevelName = name;
    bMenuLevelName = true;
}

int32_t CQTamerixWelt::StarteLevel() {
    if (!bLaden && !bLevelStart) return 0;

    if (pZeichnen) {
        if (pFenster) {
            pFenster->LoescheHintergrund();
            pFenster->LoescheVordergrund();
        }
        pZeichnen->RuckSetzen();
        if (CQSprite* sprites = pZeichnen->GibSprites()) sprites->EntferneAlle();
        pZeichnen->ZeichneFrame();
    }
    lSchnellVorlauf = 0;
    bHighScores = false;

    if (bLaden) {
        // The save brings its own log, profile and command list; the old
        // ones are kept aside so that a load that fails loses none of them.
        CQInfo* altInfo = pInfo;
        CQSpieler* altSpieler = pSpieler;
        CQwKmmnds* altKommandos = pKommandos;
        pInfo = nullptr;
        pSpieler = nullptr;
        pKommandos = nullptr;
        const bool geladen =
            LadeSpielStand(sSpielerName + "#" + sStartName) || LadeSpielStand(sStartName);
        bLaden = false;
        if (geladen) {
            delete altInfo;
            delete altSpieler;
            delete altKommandos;
        } else {
            ZurueckWennLeer(pInfo, altInfo);
            ZurueckWennLeer(pSpieler, altSpieler);
            ZurueckWennLeer(pKommandos, altKommandos);
        }
    }

    if (bLevelStart) {
        if (pSpieler) pSpieler->LoescheLevelPunkte();
        if (pMusik) {
            pMusik->sAktuell.Empty();
            // The staff is the new level's: until its own notes are set the
            // last level's melody would stand behind its dialogs.
            pMusik->Melodie.Empty();
        }
        ErneuereBefehle();
        lSpielZeit = 0;
        // Also when the start fails: the restart then tries the same level
        // again, not the empty field that stands in for it.
        sLevelQuelle = sStartName;

        CQLevelLeser* leser = nullptr;
        // A built-in level's container; the player profile takes it once the
        // level has been read.
        CQLevelSpiel* eingebaut = nullptr;
        CQString namen[3];
        if (sStartName.Left(13) == "TamerixLevel_") {
            bHighScores = false;
            if (pSpielFeld) {
                pSpielFeld->SetzZeigeHintergrund(false);
                pSpielFeld->SetzZeigeVordergrund(false);
            }
            if (pFenster) {
                pFenster->HintergrundZeigen = false;
                pFenster->VordergrundZeigen = false;
            }
            eingebaut = new CQLevelSpiel(this, sStartName);
            if (eingebaut->GibZeilenZahl() > 0) leser = new CQLevelLeser(eingebaut->GibZeilen());
        }

        if (!leser && IstSchlichterDateiName(sStartName)) {
            namen[0].Format("%s/%s.%s", LvlOrdner.CStr(), sStartName.CStr(), "lvx");
            namen[1].Format("%s/%s.%s", LvlOrdner.CStr(), sStartName.CStr(), sLevelEndung.CStr());
            for (int32_t i = 0; i < 3 && !leser; ++i) {
                if (i == 2) {
                    if (lLevelGruppe == 0) lLevelGruppe = 1;
                    namen[2].Format("%s/%s%s/%s.%s", LvlOrdner.CStr(), GruppenOrdner().CStr(),
                                    StartSprache.CStr(), sStartName.CStr(), sLevelEndung.CStr());
                }
                leser = new CQLevelLeser(namen[i]);
                if (!leser->IstGelesen()) Loesche(leser);
            }
            if (!leser) leser = new CQLevelLeser(namen[0]);
        }

        const bool vorGelesen = leser && leser->IstGelesen();
        const bool gelesen = leser && leser->Lese(this);
        const bool kommandoZeile = bKommandoLevelStart;
        bKommandoLevelStart = false;
        LevelStartFehler = !gelesen && kommandoZeile;
        CQString fehlerGrund;
        if (!gelesen) {
            fehlerGrund = LevelFehlerGrund(leser, vorGelesen, namen);
            MeldeFehler(*this, "Level '" + sStartName + "' kann nicht starten: " + fehlerGrund);
        }
        if (gelesen) {
            // A file level leaves the profile without container.
            if (pSpieler) {
                pSpieler->SetzLevel(eingebaut);
                eingebaut = nullptr;
            }
            if (pInfo) pInfo->Leere();
            if (bSpielGestartet && pSpieler) pSpieler->HoleLevelStartDaten();
            if (pSpielFeld && pSpielFeld->GibDarstellungsTyp() == 0 && pSpieler) TastenHilfe();
            if (bSpielGestartet && lLevelNummer > 0) {
                if (pInfo) pInfo->NeueMeldung(CQString());
                if (FilmAb > 0) {
                    lFilmSchritt = FilmAb;
                    SchaltFilm(true);
                }
                ++lLevelStarts;
            }
            lSpielFrames = 0;
            if (pKrach) pKrach->StoppAlle(true, false);
            MeldeAreaMobil();
        }
        Loesche(leser);
        delete eingebaut;
        if (!gelesen && kommandoZeile) return 1;

        bLevelStart = false;
        if (gelesen) {
            bStartMenuNachDialog = false;
            if (pSpielFeld) pSpielFeld->Wechselwirkung();
        } else {
            NachFehlStart(CQString(sStartName), fehlerGrund);
        }
    }

    lFrameZahl = 0;
    FeldAnpassen();
    if (pBefehle && pBefehle->GibTastatur()) pBefehle->GibTastatur()->LoescheTasten();
    return 0;
}

void CQTamerixWelt::NachFehlStart(const CQString& name, const CQString& grund) {
    // What the reader built before it failed is no level: it goes, and
    // with it any chain or end rule it set.
    if (!pSpielFelder) pSpielFelder = new CQSpielFeldListe;
    SetzSpielFeld(nullptr);
    LeeresSpielFeld();
    sLevelName = sStartName;
    sLevelWeiter.Empty();
    bLaden = false;
    bLevelStart = false;
    if (!pSpielFeld) return;

    // A "|" would end a hint's text early.
    auto hinweis = [](const char* id, const CQString& text) {
        std::string t = text.GibText();
        std::replace(t.begin(), t.end(), '|', '/');
        return CQString(std::string("HINWEIS(") + id + " | >> " + t + ")");
    };
    std::vector<CQString> zeilen = {"PAUSE", hinweis("hw00", "Level '" + name + "' kann nicht starten:")};
    if (grund.GetLength() > 0) zeilen.push_back(hinweis("hw01", grund));
    // Without a start menu play goes on, on the empty field.
    if (GibEdition().MitStartMenu()) zeilen.push_back(hinweis("hw02", "Weiter im Startmen\xFC."));
    auto* dialoge = new CQLevelDialogs;
    dialoge->NimmDialog("Levelstart", 0, 0, zeilen);
    dialoge->SetzWelt(this);
    for (int32_t i = 0; i < dialoge->GibAnzahl(); ++i) dialoge->GibDialog(i)->LeseSkript(this);
    pSpielFeld->SetzLevelDialoge(dialoge);
    // Paused before the dialog starts, so that closing it leaves the game
    // paused for the start menu.
    SetzPause(true);
    lSpielModus = ModusSpiel;
    bStartMenuNachDialog = true;
}

void CQTamerixWelt::MeldeAreaMobil() {
    auto* area = dynamic_cast<CQTamerixArea*>(pSpielFeld);
    CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    CQAreaMbl* mbl = obj ? obj->HolAreaMobil() : nullptr;
    if (!mbl || !pInfo) return;
    CQString zeile;
    pInfo->NeueMeldung("AreaMobil:");
    zeile.Format("Typ: %s (MaxMasse= %0.1fT)", mbl->GibTypName().CStr(),
                 mbl->GibGesamtMasse() / 1000.0);
    pInfo->NeueMeldung(zeile);
    if (const CQAreaMblKraftWerk* werk = mbl->GibKraftWerk()) {
        zeile.Format("KraftWerk: %s (Treibstoff: %s %0.1f)", werk->GibWerkName().CStr(),
                     werk->GibNamensText(true).CStr(), werk->GibInhalt());
        pInfo->NeueMeldung(zeile);
    }
    if (const CQAreaMblTreibWerk* werk = mbl->GibTreibWerk()) {
        zeile.Format("TreibWerk: %s (Treibstoff: %s %0.1f)", werk->GibTreibWerkFormName().CStr(),
                     werk->GibNamensText(true).CStr(), werk->GibInhalt());
        pInfo->NeueMeldung(zeile);
        // Thrust per frame, shown per second.
        zeile.Format("MaxSchub : %0.4f/s)", werk->GibReserve() * 25.0);
        pInfo->NeueMeldung(zeile);
    }
}

void CQTamerixWelt::SetzSpielFeld(CQTamerixSpielFeld* feld) {
    if (!pSpielFelder) return;
    if (!feld) {
        LoescheSpielFelder();
        pSpielFelder = new CQSpielFeldListe;
        return;
    }
    for (CQTamerixSpielFeld* vorhanden : *pSpielFelder) {
        if (vorhanden != feld) continue;
        if (pSpielFeld != feld) {
            if (pSpielFeld) pSpielFeld->SetzAktuell(false);
            pSpielFeld = feld;
            feld->SetzAktuell(true);
        }
        return;
    }
    if (pSpielFeld) {
        feld->SetzAktuell(false);
    } else {
        pSpielFeld = feld;
        feld->SetzAktuell(true);
    }
    pSpielFelder->push_back(feld);
}

void CQTamerixWelt::SetzStartName(const CQString& name) {
    if (name.GetLength() > 0) sStartName.Format("%s", name.Before(".").CStr());
}

void CQTamerixWelt::SetzLevelName(const CQString& name) {
    if (name.GetLength() > 0) sLevelName.Format("%s", name.Before(".").CStr());
}

void CQTamerixWelt::ErneuereBefehle() {
    if (!pKommandos) return;
    Loesche(pKommandos);
    pKommandos = new CQwKmmnds(this);
}

void CQTamerixWelt::FeldAnpassen() {
    if (bMausAn && pSpielFeld) {
        SetzCursor(pSpielFeld->GibCursorId());
        bMausMerk = bMausAn;
    }
    if (pBefehle) pBefehle->LoescheAlleBefehle();
    if (pFenster && pSpielFeld) {
        const double breite = pFenster->GibBreite();
        const double hoehe = pFenster->GibHoehe();
        const CQPkt flaeche = pFenster->GibFensterGroesse();
        // A surface of no size gives no ratio.
        if (flaeche.X() > 0.0 && flaeche.Y() > 0.0 &&
            (std::abs(breite - flaeche.X()) >= 0.01 || std::abs(hoehe - flaeche.Y()) >= 0.01)) {
            const double faktor = std::min(breite / flaeche.X(), hoehe / flaeche.Y());
            pSpielFeld->SetzMassstab(pSpielFeld->GibMassstab() * faktor);
        }
    }
    ZeichnenRuecksetzen();
}
