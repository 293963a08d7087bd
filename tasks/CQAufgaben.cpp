/*
 * Runs a body's task list one task per call and builds such lists. Progress lives in the tasks
 * themselves: the first one with Aktiv 1 runs, and jumps, repeats and while blocks work by
 * rewriting that mark along the list instead of moving an index. The add operations end in
 * Anhaengen, which numbers the task and hands it to the list. Block openings leave their label in
 * the list's label fields for the matching end, so an opening must be added before its end.
 */
#include "tasks/CQAufgaben.h"

#include "base/CQArchivHilfen.h"
#include "base/CQBinStream.h"
#include "physics/CQMobGeo.h"
#include "physics/CQMobile.h"
#include "platform/Ton.h"
#include "tasks/AufgabenSchritte.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAfgb_WartenAuf.h"

namespace {
// Lists of celestial bodies are not run; they beep once (Hz, ms).
constexpr int32_t kPiepFrequenz = 220;
constexpr int32_t kPiepDauer = 500;

// Shared by all lists, not kept per list. Null is allowed and means silence.
CQAufgaben::PiepFunktion piepFunktion = TonPiepNebenbei;

// A label is known once it has two characters.
bool MarkeBekannt(const CQString& marke) { return marke.GetLength() >= 2; }
}  // namespace

CQAufgaben::PiepFunktion CQAufgaben::SetzePiep(PiepFunktion piep) {
    PiepFunktion alt = piepFunktion;
    piepFunktion = piep;
    return alt;
}

// The tasks belong to the list and go with it; the body is only let go of.
CQAufgaben::~CQAufgaben() {
    Besitzer = nullptr;
    Aktuell = nullptr;
    LoescheListe(Liste);
}

CQAfgb* CQAufgaben::GibAufgabe(int32_t index) const {
    if (index < 0 || index >= GibAnzahl()) return nullptr;
    return Liste[static_cast<size_t>(index)];
}

bool CQAufgaben::WartetAufEintritt() const {
    for (const CQAfgb* a : Liste)
        if (a->Art == CQAfgb_WartenAufInnerhalb::ArtId || a->Art == CQAfgb_WartenAufObjekteInnerhalb::ArtId)
            return true;
    return false;
}

// The kind is the table index, and a loaded record may carry one outside it, so such a kind is
// dropped here.
void CQAufgaben::SetzeStatus(int32_t art, uint8_t erreicht, int32_t wert) {
    if (art < 0 || art >= CQAfgb::ArtAnzahl) return;
    Status[art].Beendet = 1;
    Status[art].Erreicht = erreicht;
    Status[art].Wert = wert;
}

// The zeros are spelled out because a default entry has Beendet 1: a kind that never ran reads as
// done.
void CQAufgaben::SetzeLaeuft(int32_t art) {
    if (art < 0 || art >= CQAfgb::ArtAnzahl) return;
    Status[art] = CQAfgbStatus{0, 0, 0};
}

// A kind outside the table reads as done, not reached, value 0. The static entry keeps the
// returned reference valid after the call.
const CQAfgbStatus& CQAufgaben::GibStatus(int32_t art) const {
    static const CQAfgbStatus kLeer;
    if (art < 0 || art >= CQAfgb::ArtAnzahl) return kLeer;
    return Status[art];
}

CQString CQAufgaben::GibSchrittText(const CQString& standard) const {
    return SchrittText.GetLength() > 0 ? SchrittText : standard;
}

// Aktuell is cleared first, so after a call that runs nothing it is null, while AktuelleNr keeps
// the number of the last task run.
void CQAufgaben::Schritt() {
    Aktuell = nullptr;
    if (!Besitzer) return;
    if (Besitzer->GibArt() == CQMobGeo::ArtGrv) {
        // A blocking beep every frame would stall the game; once is enough.
        if (!Gepiept && piepFunktion) piepFunktion(kPiepFrequenz, kPiepDauer);
        // Set even when no beep function is installed, so one put in later stays silent for this
        // list.
        Gepiept = true;
        return;
    }
    // A switched-off list only pauses: no task changes, and it goes on at the same one. The
    // ZIELKREIS modes STOPP and AKTIV set this flag.
    if (!Besitzer->IstAnzeigen()) return;

    for (CQAfgb* t : Liste) {
        if (!t || t->Aktiv != 1) continue;
        Aktuell = t;
        AktuelleNr = static_cast<int32_t>(t->Nr);
        // An Art from a save outside the table has no entry.
        if (t->Art >= 0 && t->Art < CQAfgb::ArtAnzahl) Status[t->Art] = CQAfgbStatus{0, 0, 0};
        // A loaded record may carry a kind that is not its class: the casts
        // check, and a mismatch ends the task the plain way.
        switch (t->Art) {
            // Jumps and block ends set the marks of the tasks themselves, their own included.
            // Calling SchrittFertig after them could undo a restart that has just made this task
            // pending again.
            case CQAfgb::ArtVonVorne:
                VonVorne();
                break;
            case CQAfgb::ArtGehZu:
                if (auto* g = dynamic_cast<CQAfgb_GehZu*>(t))
                    SpringeZuMarke(g->Marke);
                else
                    t->SchrittFertig();
                break;
            // A condition that fails and a record of the wrong class end alike: the task is done
            // and the next call goes on behind it.
            case CQAfgb::ArtGehZuWenn:
                if (auto* g = dynamic_cast<CQAfgb_GehZuWenn*>(t); g && g->PruefeBedingung(Besitzer, this))
                    SpringeZuMarke(g->Marke);
                else
                    t->SchrittFertig();
                break;
            case CQAfgb::ArtWiederholeEnde:
                if (auto* e = dynamic_cast<CQAfgb_Wiederhole_E*>(t))
                    WiederholeEnde(*e);
                else
                    t->SchrittFertig();
                break;
            case CQAfgb::ArtSolangeBisEnde:
                if (auto* e = dynamic_cast<CQAfgb_SolangeBis_E*>(t))
                    SolangeBisEnde(*e);
                else
                    t->SchrittFertig();
                break;
            case CQAfgb::ArtLevelFertig:
            case CQAfgb::ArtExodus:
            case CQAfgb::ArtExodusion:
            case CQAfgb::ArtZerstorung:
            case CQAfgb::ArtUmkreisung:
            case CQAfgb::ArtDialogStarten:
            case CQAfgb::ArtBefehl:
                if (!SteuerSchritt(*this, *t)) t->SchrittFertig();
                break;
            default:
                // Marks, block openings and waits end or count down; so does
                // every kind without a step of its own.
                if (!SteuerSchritt(*this, *t)) t->SchrittFertig();
                break;
        }
        // One task per call, even if it finished at once; its successor waits for the next call.
        return;
    }
}

void CQAufgaben::VonVorne() {
    for (CQAfgb* t : Liste)
        if (t) t->Neustart();
}

// With GEHZU A, WARTEN, MARKE A, WARTEN as tasks 1 to 4, the jump leaves 1 to 3 done and 4
// pending. A jump back makes its own GEHZU pending again, as that stands behind the mark. If a
// label occurs twice, the first mark counts.
void CQAufgaben::SpringeZuMarke(const CQString& marke) {
    bool gefunden = false;
    for (CQAfgb* t : Liste) {
        if (!t) continue;
        if (gefunden) {
            t->Neustart();
            continue;
        }
        auto* m = t->Art == CQAfgb::ArtMarke ? dynamic_cast<CQAfgb_Marke*>(t) : nullptr;
        if (m && m->Marke == marke) {
            gefunden = true;
            // The mark is restarted but still set to done below, so the next step starts with the
            // task behind it.
            t->Neustart();
        }
        t->Aktiv = 0;
    }
}

// Walks from the front to the matching end. With Rest 3, the first two ends bring it to 2 and 1
// and restart the block; the third brings it to 0 and leaves the block done, so the body ran three
// times. Without a matching opening, every task is set to done.
void CQAufgaben::WiederholeEnde(const CQAfgb_Wiederhole_E& ende) {
    bool wiederholen = false;
    int32_t treffer = 0;
    for (CQAfgb* t : Liste) {
        if (!t) continue;
        auto* anfang = t->Art == CQAfgb::ArtWiederholeAnfang ? dynamic_cast<CQAfgb_Wiederhole_B*>(t) : nullptr;
        if (anfang && anfang->Marke == ende.Marke) {
            ++treffer;
            // Unsigned: a Rest of 0 wraps to 4294967295.
            --anfang->Rest;
            if (anfang->Rest != 0) {
                t->Neustart();
                wiederholen = true;
            } else {
                // Refilled at once, because an enclosing block or a jump back can enter this
                // repeat again.
                anfang->Rest = anfang->Anzahl;
                t->Aktiv = 0;
                wiederholen = false;
            }
        } else if (wiederholen) {
            t->Neustart();
        } else {
            t->Aktiv = 0;
        }
        // Tested after the marks are set, so the end belongs to its block and is restarted with
        // it.
        auto* schluss = t->Art == CQAfgb::ArtWiederholeEnde ? dynamic_cast<CQAfgb_Wiederhole_E*>(t) : nullptr;
        if (schluss && schluss->Marke == ende.Marke) ++treffer;
        // Opening and end have both been met: tasks behind the block keep their state.
        if (treffer > 1) break;
    }
}

// The condition is held by the opening but tested here, when the end runs, so the body has run
// once before this test. If it holds, the block is marked done and the list goes on behind it.
void CQAufgaben::SolangeBisEnde(const CQAfgb_SolangeBis_E& ende) {
    bool wiederholen = false;
    int32_t treffer = 0;
    for (CQAfgb* t : Liste) {
        if (!t) continue;
        auto* anfang = t->Art == CQAfgb::ArtSolangeBisAnfang ? dynamic_cast<CQAfgb_SolangeBis_B*>(t) : nullptr;
        if (anfang && anfang->Marke == ende.Marke) {
            wiederholen = !anfang->PruefeBedingung(Besitzer, this);
            ++treffer;
        }
        if (wiederholen)
            t->Neustart();
        else
            t->Aktiv = 0;
        auto* schluss = t->Art == CQAfgb::ArtSolangeBisEnde ? dynamic_cast<CQAfgb_SolangeBis_E*>(t) : nullptr;
        if (schluss && schluss->Marke == ende.Marke) ++treffer;
        if (treffer > 1) break;
    }
}

// Takes over the task. NaechsteNr holds the last number given, so a new list starts at 1.
void CQAufgaben::Anhaengen(CQAfgb* aufgabe) {
    // A number from a save at INT_MAX wraps instead of overflowing.
    NaechsteNr = static_cast<int32_t>(static_cast<uint32_t>(NaechsteNr) + 1u);
    aufgabe->Nr = static_cast<uint32_t>(NaechsteNr);
    Liste.push_back(aufgabe);
}

void CQAufgaben::NeuWarten(int32_t schritte) {
    auto* t = new CQAfgb_Warten();
    t->WarteSchritte = schritte;
    t->WarteRest = schritte;
    Anhaengen(t);
}

void CQAufgaben::NeuMarke(const CQString& marke) {
    auto* t = new CQAfgb_Marke();
    t->Marke = marke;
    Anhaengen(t);
}

void CQAufgaben::NeuGehZu(const CQString& marke) {
    auto* t = new CQAfgb_GehZu();
    t->Marke = marke;
    Anhaengen(t);
}

void CQAufgaben::NeuWiederholeAnfang(int32_t anzahl) {
    auto* t = new CQAfgb_Wiederhole_B();
    t->Anzahl = static_cast<uint32_t>(anzahl);
    t->Rest = t->Anzahl;
    Anhaengen(t);
    // The label needs the number, which exists only after appending: a repeat added as third task
    // becomes "3.Wiederhole".
    t->Marke.Format("%d.Wiederhole", static_cast<int32_t>(t->Nr));
    WiederholeMarke = t->Marke;
    OffeneWiederholungen.push_back(t->Marke);
}

// With repeats 1 and 2 nested, the ends take label 2, then 1; WiederholeMarke alone would give 2
// twice. It serves when the stack is empty, as after a load.
void CQAufgaben::NeuWiederholeEnde() {
    CQString marke = WiederholeMarke;
    if (!OffeneWiederholungen.empty()) {
        marke = OffeneWiederholungen.back();
        OffeneWiederholungen.pop_back();
    }
    if (!MarkeBekannt(marke)) return;
    auto* t = new CQAfgb_Wiederhole_E();
    t->Marke = marke;
    Anhaengen(t);
}

CQString CQAufgaben::NeuSolangeBisAnfang(int32_t bedingung, const CQString& vergleich1, double wert1,
                                         const CQString& vergleich2, double wert2, const CQString& objektName) {
    auto* t = new CQAfgb_SolangeBis_B(Besitzer, this, bedingung, vergleich1, wert1, vergleich2, wert2, objektName);
    Anhaengen(t);
    t->Marke.Format("%d.SolangeBis", static_cast<int32_t>(t->Nr));
    LetzteMarke = t->Marke;
    return LetzteMarke;
}

// An empty label closes the block opened or named last. There is no stack here: to close an outer
// block after an inner one, pass the label its opening returned.
void CQAufgaben::NeuSolangeBisEnde(const CQString& marke) {
    if (marke.GetLength() > 0) LetzteMarke = marke;
    if (!MarkeBekannt(LetzteMarke)) return;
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

void CQAufgaben::NeuFeuer(int32_t waffenNr, int32_t feuerArt) {
    auto* t = new CQAfgb_Feuer();
    t->WaffenNr = waffenNr < 0 ? 0 : waffenNr;
    t->FeuerArt = feuerArt < 2 ? 1 : feuerArt;
    Anhaengen(t);
}

void CQAufgaben::NeuJagerAngriffMitRaketeAuf(int32_t salven, int32_t ohneAnflugTest, int32_t raketenArt,
                                             const CQString& zielName) {
    auto* t = new CQAfgb_JagerAngriffMitRaketeAuf();
    t->Salven = t->RestSalven = salven;
    t->OhneAnflugTest = ohneAnflugTest;
    t->RaketenArt = raketenArt;
    t->ZielName = zielName;
    Anhaengen(t);
}

// Yields five tasks: opening, enemy wait, block end, cannon attack, restart. The opening's
// returned label is not needed, since the end is added with an empty one and falls back on
// LetzteMarke.
CQAufgaben* CQAufgaben::NotfallListe(CQMobile* besitzer) {
    auto* liste = new CQAufgaben(besitzer);
    liste->NeuSolangeBisAnfang(1022, CQString("="), 1.0, CQString("TRUE"), 0.0, CQString());
    // The wait's limit of one frame ends it at once: the attack then takes
    // the enemy the nearby-object list notes.
    liste->NeuWartenAufFeind(CQString(), 0, 1);
    liste->NeuSolangeBisEnde(CQString());
    liste->Anhaengen(new CQAfgb_JagerAngriffMitKanonenAuf(0, 0, 2, 2));
    liste->NeuVonVorne();
    return liste;
}
