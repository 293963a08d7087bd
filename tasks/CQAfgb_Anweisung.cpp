#include "tasks/CQAfgb_Anweisung.h"

#include <algorithm>
#include <cstdint>
#include <cmath>

#include "area/CQKmmndMbl.h"
#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQaKmmnds.h"
#include "base/CQBinStream.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "sound/CQKrachVrw.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAufgaben.h"

namespace {

// A speed this close to 0 counts as none.
constexpr double kStillstand = 0.000001;
// Percent bounds of the random points in the visible field.
constexpr int32_t kZufallMin = 15;
constexpr int32_t kZufallMax = 85;
constexpr int32_t kTeleportMin = 20;
constexpr int32_t kTeleportMax = 80;
constexpr int32_t kTeleportVersuche = 50;

// The class selectors of the registry's speed setting.
constexpr int32_t kArtAsteroiden = 0;
constexpr int32_t kArtPlaneten = 1;
constexpr int32_t kArtGravitatoren = 2;
constexpr int32_t kArtMobile = 4;

const char* const kAchtung = "Achtung";
constexpr double kAchtungTonhoehe = 80000.0;

// An id of 0 takes that of the object of the name; false while it is 0.
bool LoeseAuf(const CQTamerixAreaObj& reg, const CQString& name, uint32_t& id) {
    if (id == 0) {
        if (const CQMobile* objekt = reg.FindeObjekt(name)) id = objekt->GibId();
    }
    return id != 0;
}

CQMobile* Finde(const CQTamerixAreaObj& reg, uint32_t id) {
    return id != 0 ? reg.FindeMblOderGrv(id) : nullptr;
}

// The integer part of the next random percentage, within the bounds.
int32_t Prozent(CQTamerixAreaObj& reg, int32_t min, int32_t max) {
    const auto p = ZuInt32(reg.NaechsterProzent());
    return std::clamp(p, min, max);
}

// A point at the percentages of the field's visible rectangle.
CQPunkt ImSichtFeld(const CQTamerixFeld& feld, int32_t px, int32_t py) {
    const CQPunkt ecke = feld.GibSichtEcke();
    const CQPunkt groesse = feld.GibSichtGroesse();
    return CQPunkt(ecke.X() + groesse.X() * px / 100.0, ecke.Y() + groesse.Y() * py / 100.0);
}

// The switch the list's interpreter reads before it runs a body's tasks.
void SetzeAufgabenSchalter(CQMobile& objekt, bool an) {
    objekt.SetzeAnzeigen(an);
}

// The player's bonus points of the object's world: a negative value sets
// them to its absolute value, otherwise they change by the signed amount
// and stop at 0 and at the largest count.
void AendereBonus(const CQMobile& objekt, int32_t punkte, bool abziehen) {
    CQTamerixWelt* welt = objekt.HolWelt();
    CQSpieler* spieler = welt ? welt->HolSpieler() : nullptr;
    if (!spieler) return;
    const int64_t jetzt = spieler->GibBonus();
    int64_t neu = 0;
    if (punkte < 0)
        neu = -static_cast<int64_t>(punkte);
    else
        neu = abziehen ? jetzt - punkte : jetzt + punkte;
    neu = std::clamp<int64_t>(neu, 0, INT32_MAX);
    spieler->AddBonus(static_cast<int32_t>(neu - jetzt));
}

}  // namespace

// ------------------------------------------------------ ANWEISUNGANMBL

CQMobile* CQAfgbAnMbl::FindeZiel(CQTamerixAreaObj& reg) {
    const bool erstesDa = LoeseAuf(reg, ObjektName, ObjektId);
    if (!LoeseAuf(reg, ZielName, ZielId) || !erstesDa) return nullptr;
    return Finde(reg, ZielId);
}

void CQAfgb_AnweisungAnMbl_PosVekRi::Ausfuhren(CQMobile* besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    const CQMobile* ziel = reg ? FindeZiel(*reg) : nullptr;
    if (!ziel) return;
    const CQMobile* erstes = Finde(*reg, ObjektId);
    if (Modus == ModusRand) {
        // The rim is read off the first object; without it, wait as for the target.
        if (!erstes) return;
        const CQPunkt& a = erstes->GibPosition();
        const CQPunkt& z = ziel->GibPosition();
        ZielPunkt = z;
        VerschiebePolar(ZielPunkt, WinkelAtan2(a.Y() - z.Y(), a.X() - z.X()), ziel->GibRadius());
    } else if (Modus == ModusZufall) {
        const CQTamerixArea* feld = erstes ? erstes->HolArea() : nullptr;
        if (!feld) return;
        const int32_t px = Prozent(*reg, kZufallMin, kZufallMax);
        const int32_t py = Prozent(*reg, kZufallMin, kZufallMax);
        ZielPunkt = ImSichtFeld(*feld, px, py);
    }
    if (CQaKmmnds* kmmnds = reg->HolKmmnds())
        kmmnds->FuegeEin(new CQKmmndPosVekMbl(static_cast<uint32_t>(Faellig), ZielId, ZielPunkt, Richtung,
                                              Geschwindigkeit));
    // The issuing body, not the target, goes up at a standstill.
    if (std::fabs(Geschwindigkeit) < kStillstand) besitzer->SetzeExplosionsAnfrage(true);
    SchrittFertig();
}

void CQAfgb_AnweisungAnMbl_Setz_Ton::Ausfuhren(CQMobile* besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    CQMobile* ziel = reg ? FindeZiel(*reg) : nullptr;
    if (!ziel) return;
    if (Ton.GetLength() > 0) {
        ziel->SetzeNote(Ton);
    } else {
        const CQMobile* erstes = Finde(*reg, ObjektId);
        if (!erstes) return;
        ziel->SetzeNote(erstes->GibNote());
    }
    SchrittFertig();
}

void CQAfgb_AnweisungAnMbl_Setz_Info::Ausfuhren(CQMobile* besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    CQMobile* ziel = reg ? FindeZiel(*reg) : nullptr;
    if (!ziel) return;
    CQString text = Text;
    if (text.GetLength() == 0) {
        const CQMobile* erstes = Finde(*reg, ObjektId);
        if (!erstes) return;
        text = InfoNr == 1 ? erstes->GibInfo1() : erstes->GibInfo2();
    }
    if (InfoNr == 1)
        ziel->SetzeInfo1(text);
    else
        ziel->SetzeInfo2(text);
    SchrittFertig();
}

// ------------------------------------------------ BONUS, MALUS, MARKOBJEKT

void CQAfgbZahlObjekt::PunkteSchritt(CQMobile* besitzer, bool abziehen) {
    // Only a craft hands out points.
    if (!besitzer || besitzer->GibArt() != CQMobGeo::ArtMbl) return;
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    if (!reg || !LoeseAuf(*reg, ObjektName, ObjektId)) return;
    const CQMobile* objekt = Finde(*reg, ObjektId);
    if (!objekt) return;
    AendereBonus(*objekt, Punkte, abziehen);
    SchrittFertig();
}

void CQAfgb_MarkObjekt::Ausfuhren(CQMobile* besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    if (!reg || !LoeseAuf(*reg, ObjektName, ObjektId)) return;
    CQMobile* objekt = Finde(*reg, ObjektId);
    if (!objekt) return;
    if (MarkCode == kCodeMarkiertKurz) {
        // Set directly: the area's mark display is left as it is.
        if (CQMark* mark = objekt->ErzeugeMark()) {
            mark->bMarkiert = true;
            mark->bInfoKurz = true;
        }
    }
    SchrittFertig();
}

// -------------------------------------------------------------- EXPLOSION

void CQAfgb_Explosion::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    if (!reg || !LoeseAuf(*reg, ObjektName, ObjektId)) {
        // Nobody of that name: the owner goes up itself.
        besitzer->SetzeExplosionsAnfrage(true);
        SchrittFertig();
        return;
    }
    CQMobile* objekt = Finde(*reg, ObjektId);
    if (!objekt) return;
    objekt->SetzeExplosionsAnfrage(true);
    SchrittFertig();
}

// -------------------------------------------------------------- MACHKRACH

void CQAfgb_MachKrach::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQTamerixWelt* welt = besitzer->HolWelt();
    if (CQTxKrach* krach = welt ? welt->HolKrach() : nullptr) krach->SpielKrach(KlangName, 1);
    SchrittFertig();
}

// ------------------------------------------------------ OBJEKTESTOPPENAUF

void CQAfgb_ObjekteStoppenAuf::Ausfuhren(CQMobile* besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    if (!reg) return;
    if (KlassenWort.EqualsNoCase("ASTEROIDEN")) {
        reg->SetzVgFuerArt(kArtAsteroiden, Geschwindigkeit);
    } else if (KlassenWort.EqualsNoCase("PLANETEN")) {
        reg->SetzVgFuerArt(kArtPlaneten, Geschwindigkeit);
    } else if (KlassenWort.EqualsNoCase("GRAVITATOREN")) {
        reg->SetzVgFuerArt(kArtGravitatoren, Geschwindigkeit);
    } else if (KlassenWort.EqualsNoCase("MOBILE")) {
        reg->SetzVgFuerArt(kArtMobile, Geschwindigkeit);
    } else if (KlassenWort.EqualsNoCase("JEDEN")) {
        for (int32_t art : {kArtAsteroiden, kArtPlaneten, kArtGravitatoren, kArtMobile})
            reg->SetzVgFuerArt(art, Geschwindigkeit);
    } else {
        // An unknown word is asked again every frame.
        return;
    }
    SchrittFertig();
}

// -------------------------------------------------------- OBJEKTETELEPORT

void CQAfgb_ObjekteTeleport::Ausfuhren(CQMobile* besitzer) {
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    if (!reg) return;
    CQMobile* objekt = reg->HolGemerktesObjekt();
    if (!objekt) return;
    reg->MerkeObjekt(nullptr, 0);

    // Twice the shown objects, at least 50: a crowded field gets more tries.
    const int32_t versuche = std::max(kTeleportVersuche, 2 * std::min(reg->GibGezeichnetZahl(), INT32_MAX / 2));
    const CQTamerixArea* feld = besitzer->HolArea();
    bool frei = false;
    CQPunkt punkt;
    for (int32_t i = 0; i < versuche && !frei; ++i) {
        const int32_t px = Prozent(*reg, kTeleportMin, kTeleportMax);
        const int32_t py = Prozent(*reg, kTeleportMin, kTeleportMax);
        punkt = ImSichtFeld(*feld, px, py);
        frei = !reg->IstPunktBelegt(punkt, objekt->GibRadius(), objekt);
    }
    if (frei) {
        objekt->SetzePosition(punkt);
        const double r = reg->NaechsterProzent();
        objekt->SetzeGeschwindigkeit(std::fabs(objekt->GibGeschwindigkeit() * (r / 100.0 + 0.5)));
        const double r2 = reg->NaechsterProzent();
        objekt->SetzeWinkel(r2 * 2.0 * kPi / 100.0, true);
        if (auto* mbl = dynamic_cast<CQAreaMbl*>(objekt)) mbl->StoppeTreibWerk();
        besitzer->SetzeExplosionsAnfrage(true);
        objekt->SetzeExplosionsAnfrage(true);
    }
    SchrittFertig();
}

// ----------------------------------------------------- ZIELKREIS_IN_INFO2

void CQAfgb_ZielKreis_In_Info2::Ausfuhren(CQMobile* besitzer) {
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    CQMobile* kreis = reg ? reg->FindeObjekt(besitzer->GibInfo2()) : nullptr;
    if (!kreis) return;
    // The words are compared as written: "fertig" is none of them.
    if ("FERTIG" == Modus) {
        if (auto* mbl = dynamic_cast<CQAreaMbl*>(kreis)) mbl->SetzeErreicht(true);
        CQTamerixWelt* welt = besitzer->HolWelt();
        if (CQTxKrach* krach = welt ? welt->HolKrach() : nullptr) {
            // Only the pitch changes: the entry keeps its volume.
            if (const KrachEintrag* e = krach->HolEintrag(kAchtung))
                krach->SetzeKlang(kAchtung, e->Lautstarke, kAchtungTonhoehe);
            krach->SpielKrach(kAchtung, 1);
        }
    }
    if ("EIN" == Modus) {
        kreis->SetzAktiv(true);
        kreis->SetzeSichtbar(true);
    }
    if ("AUS" == Modus) {
        kreis->SetzAktiv(false);
        kreis->SetzeSichtbar(true);
    }
    if ("AKTIV" == Modus) {
        SetzeAufgabenSchalter(*kreis, true);
        kreis->SetzeSichtbar(true);
    }
    if ("STOPP" == Modus) {
        SetzeAufgabenSchalter(*kreis, false);
        kreis->SetzeSichtbar(true);
    }
    if ("EXODUS" == Modus) kreis->SetzeExodus(true);
    if ("EXODUSION" == Modus) kreis->SetzeExodusion(true);
    if ("EXPLOSION" == Modus) kreis->SetzeExplosionsAnfrage(true);
    if ("AUFGABEN_VONVORNE" == Modus) {
        if (CQAufgaben* liste = kreis->HolAufgaben()) {
            for (int32_t i = 0; i < liste->GibAnzahl(); ++i)
                if (CQAfgb* t = liste->GibAufgabe(i)) t->Neustart();
            kreis->SetzAktiv(true);
            kreis->SetzeSichtbar(true);
        }
    }
    SchrittFertig();
}
