#include "tasks/CQAufgaben.h"

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "physics/CQMobGeo.h"
#include "physics/CQMobile.h"
#include "platform/Ton.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_TestAuf.h"

namespace {
// Lists of celestial bodies are not run; they only beep (Hz, ms).
constexpr int32_t kPiepFrequenz = 220;
constexpr int32_t kPiepDauer = 500;
// The emergency list waits for any enemy (condition 1022) and attacks it.
constexpr int32_t kBedingungWartenAufFeind = 1022;
}  // namespace

CQAufgaben::CQAufgaben(CQMobile* besitzer) {
    Init();
    Besitzer = besitzer;
}

CQAufgaben::~CQAufgaben() {
    Besitzer = nullptr;
    Aktuell = nullptr;
    LoescheListe(Liste);
}

void CQAufgaben::Init() {
    KlassenName = "CQAufgaben";
    LetzteMarke.Empty();
    WiederholeMarke.Empty();
    SchrittText.Empty();
    Einrueckung.Empty();
    NaechsteNr = 0;
    AktuelleNr = 0;
    ListeSichtbar = 1;
    Aktuell = nullptr;
    Besitzer = nullptr;
    Liste.clear();
    for (CQAfgbStatus& s : Status) s = CQAfgbStatus();
}

void CQAufgaben::Speichern(CQBinOStream& os) const {
    LetzteMarke.Speichern(os);
    WiederholeMarke.Speichern(os);
    SchrittText.Speichern(os);
    Einrueckung.Speichern(os);
    Schreibe(os, NaechsteNr);
    Schreibe(os, AktuelleNr);
    Schreibe(os, ListeSichtbar);
    SpeichereListe(os, Liste);
}

void CQAufgaben::Laden(CQBinIStream& is) {
    LetzteMarke.Laden(is);
    WiederholeMarke.Laden(is);
    SchrittText.Laden(is);
    Einrueckung.Laden(is);
    Lese(is, NaechsteNr);
    Lese(is, AktuelleNr);
    Lese(is, ListeSichtbar);
    LadeListe(is, Liste);
}

CQAfgb* CQAufgaben::GibAufgabe(int32_t index) const {
    if (index < 0 || index >= GibAnzahl()) return nullptr;
    return Liste[static_cast<size_t>(index)];
}

void CQAufgaben::SetzeStatus(int32_t art, uint8_t erreicht, int32_t wert) {
    if (art < 0 || art >= CQAfgb::ArtAnzahl) return;
    Status[art].Beendet = 1;
    Status[art].Erreicht = erreicht;
    Status[art].Wert = wert;
}

const CQAfgbStatus& CQAufgaben::GibStatus(int32_t art) const {
    static const CQAfgbStatus kLeer;
    if (art < 0 || art >= CQAfgb::ArtAnzahl) return kLeer;
    return Status[art];
}

CQString CQAufgaben::GibSchrittText(const CQString& standard) const {
    return SchrittText.GetLength() > 0 ? SchrittText : standard;
}

void CQAufgaben::Schritt() {
    Aktuell = nullptr;
    if (!Besitzer) return;
    if (Besitzer->GibArt() == CQMobGeo::ArtGrv) {
        TonPiep(kPiepFrequenz, kPiepDauer);
        return;
    }
    if (!Besitzer->IstAktivSchalter()) return;

    for (CQAfgb* t : Liste) {
        if (!t || t->Aktiv != 1) continue;
        Aktuell = t;
        AktuelleNr = static_cast<int32_t>(t->Nr);
        if (t->Art > 0 && t->Art < CQAfgb::ArtAnzahl) Status[t->Art] = CQAfgbStatus{0, 0, 0};
        switch (t->Art) {
            case CQAfgb::ArtVonVorne:
                VonVorne();
                break;
            case CQAfgb::ArtSolangeBisEnde:
                // A loaded record may carry a kind that is not its class.
                if (auto* ende = dynamic_cast<CQAfgb_SolangeBis_E*>(t))
                    SolangeBisEnde(*ende);
                else
                    t->SchrittFertig();
                break;
            case CQAfgb::ArtWartenAufFeind:
            case CQAfgb::ArtJagerAngriffMitKanonenAuf:
                // Stand-ins for the enemy wait and the cannon attack: pending, as
                // with no enemy in sight.
                break;
            default:
                t->SchrittFertig();
                break;
        }
        return;
    }
}

void CQAufgaben::VonVorne() {
    for (CQAfgb* t : Liste)
        if (t) t->Neustart();
}

void CQAufgaben::SolangeBisEnde(const CQAfgb_SolangeBis_E& ende) {
    bool wiederholen = false;
    int32_t treffer = 0;
    for (CQAfgb* t : Liste) {
        if (!t) continue;
        auto* anfang = dynamic_cast<CQAfgb_SolangeBis_B*>(t);
        if (anfang && t->Art == CQAfgb::ArtSolangeBisAnfang) {
            if (anfang->Marke == ende.Marke) {
                wiederholen = !anfang->PruefeBedingung(Besitzer, this);
                ++treffer;
            }
        }
        if (wiederholen)
            t->Neustart();
        else
            t->Aktiv = 0;
        auto* schluss = dynamic_cast<CQAfgb_SolangeBis_E*>(t);
        if (schluss && t->Art == CQAfgb::ArtSolangeBisEnde && schluss->Marke == ende.Marke) ++treffer;
        if (treffer > 1) break;
    }
}

void CQAufgaben::Anhaengen(CQAfgb* aufgabe) {
    ++NaechsteNr;
    aufgabe->Nr = static_cast<uint32_t>(NaechsteNr);
    Liste.push_back(aufgabe);
}

CQString CQAufgaben::NeuSolangeBisAnfang(int32_t bedingung, const CQString& vergleich1, double wert1,
                                         const CQString& vergleich2, double wert2, const CQString& objektName) {
    auto* t = new CQAfgb_SolangeBis_B(Besitzer, this, bedingung, vergleich1, wert1, vergleich2, wert2, objektName);
    Anhaengen(t);
    t->Marke.Format("%d.SolangeBis", static_cast<int32_t>(t->Nr));
    LetzteMarke = t->Marke;
    return LetzteMarke;
}

void CQAufgaben::NeuSolangeBisEnde(const CQString& marke) {
    if (marke.GetLength() > 0) LetzteMarke = marke;
    if (LetzteMarke.GetLength() < 2) return;
    auto* t = new CQAfgb_SolangeBis_E();
    t->Marke = LetzteMarke;
    Anhaengen(t);
}

void CQAufgaben::NeuVonVorne() {
    Anhaengen(new CQAfgb_VonVorne());
}

void CQAufgaben::NeuWartenAufFeind(const CQString& feindName, int32_t erkennSchritte, int32_t zeitGrenze) {
    auto* t = new CQAfgb_WartenAufFeind();
    t->FeindName = feindName;
    t->ErkennSchritte = erkennSchritte;
    t->ErkennRest = erkennSchritte;
    t->ZeitGrenze = zeitGrenze;
    t->ZeitRest = zeitGrenze;
    Anhaengen(t);
}

void CQAufgaben::NeuJagerAngriffMitKanonenAuf(int32_t waffenNr, int32_t schuesse, const CQString& zielName) {
    auto* t = new CQAfgb_JagerAngriffMitKanonenAuf();
    t->WaffenNr = waffenNr;
    t->Schuesse = schuesse;
    t->RestSchuesse = schuesse;
    t->ZielName = zielName;
    Anhaengen(t);
}

CQAufgaben* CQAufgaben::NotfallListe(CQMobile* besitzer) {
    auto* liste = new CQAufgaben(besitzer);
    liste->NeuSolangeBisAnfang(kBedingungWartenAufFeind, "=", 1.0, "TRUE", 0.0, CQString());
    liste->NeuWartenAufFeind(CQString(), 0, 1);
    liste->NeuSolangeBisEnde(CQString());
    liste->Anhaengen(new CQAfgb_JagerAngriffMitKanonenAuf(0, 0, 2, 2));
    liste->NeuVonVorne();
    return liste;
}
