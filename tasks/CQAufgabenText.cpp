// The list's text column beside its body: a heading and one line per task.

#include <algorithm>
#include <cstdio>

#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "draw/CQZeichnen.h"
#include "physics/CQMark.h"
#include "physics/CQMobile.h"
#include "tasks/CQAfgb_Anweisung.h"
#include "tasks/CQAfgb_Ablauf.h"
#include "tasks/CQAfgb_Auftrag.h"
#include "tasks/CQAfgb_Kampf.h"
#include "tasks/CQAfgb_LeitLinie.h"
#include "tasks/CQAfgb_Noten.h"
#include "tasks/CQAfgb_Spieler.h"
#include "tasks/CQAfgb_Steuer.h"
#include "tasks/CQAfgb_Tanken.h"
#include "tasks/CQAfgb_TestAuf.h"
#include "tasks/CQAfgb_Umlauf.h"
#include "tasks/CQAfgb_Unfall.h"
#include "tasks/CQAfgb_WartenAuf.h"
#include "tasks/CQAfgb_WartenAufStand.h"
#include "tasks/CQAfgb_ZielKreis.h"
#include "tasks/BedingungsNamen.h"
#include "tasks/CQAufgaben.h"

namespace {

// Handed to the draw calls of the heading and of the task lines alike.
constexpr int32_t kKennung = 127;
constexpr uint8_t kGroesse = 9;
constexpr uint8_t kStil = 3;
// The three colours follow the order of the choice in ListenText: the running task, an active one
// that is not running, and any task whose Aktiv is not 1. The heading also uses the last.
constexpr uint8_t kFarbeLaeuft = 185;
constexpr uint8_t kFarbeOffen = 177;
constexpr uint8_t kFarbeFertig = 169;
constexpr double kZeilenAbstand = 14.0;
// Gap between the owner's edge and the text; without an owner it is the whole shift to the side. A
// selected owner gets the wider kAbstandMarkiert.
constexpr double kAbstand = 14.0;
constexpr double kAbstandMarkiert = 40.0;
// Shift from the given point to the heading. The first task line follows one kZeilenAbstand later,
// at 21 + 14 = 35, the second at 49.
constexpr double kKopfAbstand = 21.0;


// Indentation deeper than this is drawn at this depth; the count goes on.
constexpr int32_t kMaxEinrueckung = 64;
// The array size leaves room for kMaxEinrueckung blanks and the closing zero. ListenText prints a
// leading part of it through a precision, so no string has to be built per line.
const char kLeer[kMaxEinrueckung + 1] = "                                                                ";

// Size of both text buffers. KindText gets a bare pointer and relies on it, so a buffer passed
// there must have at least this many bytes.
constexpr size_t kPuffer = 4096;

// Gives printf's %s the plain character pointer it needs. The pointer is used only inside the same
// call, which matters when s is a temporary: that lives until the end of the full statement and no
// longer.
const char* Name(const CQString& s) { return s.CStr(); }

template <class T>
const T* Als(const CQAfgb& t) {
    // Yields null when the object is not of class T, so a kind number that does not fit its class
    // ends in an empty text instead of a wrong read.
    return dynamic_cast<const T*>(&t);
}

// Radians as whole degrees, cut toward 0.
int32_t Grad(double winkel) { return ZuInt32(winkel * 57.29577951308232); }

// The display word of an accident kind.
const char* UnfallWort(int32_t art) {
    // A new accident kind needs an entry here as well as in the accident branch of KindText; with
    // only the latter, its line would show the condition without a word before it.
    switch (art) {
        case CQAfgb_TreibWerkUnfall::kArt:
            return "TreibWerkUnfall";
        case CQAfgb_TreibWerkTankUnfall::kArt:
            return "TreibWerkTankUnfall";
        case CQAfgb_KraftWerkUnfall::kArt:
            return "KraftWerkUnfall";
        case CQAfgb_KraftWerkTankUnfall::kArt:
            return "KraftWerkTankUnfall";
        case CQAfgb_AkkuUnfall::kArt:
            return "AkkuUnfall";
        case CQAfgb_WaffenUnfall::kArt:
            return "WaffenUnfall";
        case CQAfgb_HulleUnfall::kArt:
            return "HulleUnfall";
        default:
            // An empty string and not null, since the caller prints the result with %s.
            return "";
    }
}

// The kind's text into puffer (empty for kinds without one), its marker;
// the owner gives the running turn and throttle their current values.
const char* KindText(const CQAfgb& t, bool laeuft, const CQMobile* besitzer, char* puffer) {
    // ListenText uses one buffer for the whole list. Emptied first, it cannot carry the previous
    // task's text into a kind that has no case or whose cast fails.
    puffer[0] = '\0';
    // The marker is always a string literal, so the returned pointer stays valid after the call.
    const char* marker = "";
    // The case labels come from CQAfgb, from constants of the single classes and from the free
    // note constants, yet they share one number range: two kinds with the same number would not
    // compile. Each branch that reads fields casts first and prints only if the cast succeeds.
    switch (t.Art) {
        case CQAfgb::ArtVonVorne:
            std::snprintf(puffer, kPuffer, "VonVorne()");
            // Kinds that jump elsewhere get " >" and the mark they can jump to gets " <", so a
            // reader can follow the flow in the column.
            marker = " >";
            break;
        case CQAfgb::ArtMarke:
            // Set before the cast, so the marker does not depend on it.
            marker = " <";
            if (auto* m = Als<CQAfgb_Marke>(t)) std::snprintf(puffer, kPuffer, "Marke(%s)", Name(m->Marke));
            break;
        case CQAfgb::ArtLevelFertig:
            if (auto* l = Als<CQAfgb_LevelFertig>(t)) std::snprintf(puffer, kPuffer, "LevelFertig(%d)", l->FertigCode);
            break;
        case CQAfgb::ArtGehZu:
            marker = " >";
            if (auto* g = Als<CQAfgb_GehZu>(t)) std::snprintf(puffer, kPuffer, "GeheZu(%s)", Name(g->Marke));
            break;
        case CQAfgb::ArtGehZuWenn:
            marker = " >";
            // Prints the comparison text, then the target mark, then the keyword of the condition.
            // The mark is named because the jump goes there only if the condition decides so.
            if (auto* g = Als<CQAfgb_GehZuWenn>(t))
                std::snprintf(puffer, kPuffer, "GehZuWenn(%s:<%s>[%s])", Name(g->GesamtText()), Name(g->Marke),
                              GibBedingungsKennwort(g->Bedingung));
            break;
        case CQAfgb::ArtWiederholeAnfang:
            // Shows Rest, not the count the loop began with, so the number can change from one
            // drawing to the next. The cast gives %d an argument of the type it reads.
            if (auto* w = Als<CQAfgb_Wiederhole_B>(t))
                std::snprintf(puffer, kPuffer, "Wiederhole_B(%d)", static_cast<int32_t>(w->Rest));
            break;
        case CQAfgb::ArtWiederholeEnde:
            std::snprintf(puffer, kPuffer, "Wiederhole_E");
            break;
        case CQAfgb::ArtSolangeBisAnfang:
            // The same comparison text and keyword as for the conditional jump, but without a
            // mark, since the loop's end is the matching SolangeBis_E entry.
            if (auto* s = Als<CQAfgb_SolangeBis_B>(t))
                std::snprintf(puffer, kPuffer, "SolangeBis_B(%s[%s])", Name(s->GesamtText()), GibBedingungsKennwort(s->Bedingung));
            break;
        case CQAfgb::ArtSolangeBisEnde:
            std::snprintf(puffer, kPuffer, "SolangeBis_E");
            break;
        case CQAfgb::ArtWarten:
            if (auto* w = Als<CQAfgb_Warten>(t)) {
                // The running line drops the name and shows what is left: a wait of 50 steps with
                // 12 to go reads (12), while one that is not running reads Warten(50).
                if (laeuft)
                    std::snprintf(puffer, kPuffer, "(%d)", w->WarteRest);
                else
                    std::snprintf(puffer, kPuffer, "Warten(%d)", w->WarteSchritte);
            }
            break;
        case CQAfgb::ArtWartenAufFeind:
            if (auto* w = Als<CQAfgb_WartenAufFeind>(t)) std::snprintf(puffer, kPuffer, "WartenAufFeind(%d)", w->FeindId);
            break;
        case CQAfgb::ArtJagerAngriffMitKanonenAuf:
            if (auto* j = Als<CQAfgb_JagerAngriffMitKanonenAuf>(t))
                std::snprintf(puffer, kPuffer, "JagerAngriffMitKanonenAuf(%d)", j->ZielId);
            break;
        case CQAfgb_JagerAngriffMitRaketeAuf::kArt:
            if (auto* j = Als<CQAfgb_JagerAngriffMitRaketeAuf>(t))
                std::snprintf(puffer, kPuffer, "JagerAngriffMitRaketeAuf(%d)", j->ZielId);
            break;
        case CQAfgb_Feuer::kArt:
            if (auto* f = Als<CQAfgb_Feuer>(t)) std::snprintf(puffer, kPuffer, "Feuer(%d)", f->WaffenNr);
            break;
        case CQAfgb::ArtExodus:
            if (auto* e = Als<CQAfgb_Exodus>(t)) std::snprintf(puffer, kPuffer, "Exodus(%s)", Name(e->ObjektName));
            break;
        case CQAfgb::ArtExodusion:
            if (auto* e = Als<CQAfgb_Exodusion>(t)) std::snprintf(puffer, kPuffer, "Exodusion(%s)", Name(e->ObjektName));
            break;
        case CQAfgb::ArtZerstorung:
            if (auto* z = Als<CQAfgb_Zerstorung>(t)) std::snprintf(puffer, kPuffer, "Zerstorung(%s)", Name(z->ObjektName));
            break;
        case CQAfgb::ArtUmkreisung:
            // The outer name is the circling object, the inner one the centre it circles.
            if (auto* u = Als<CQAfgb_Umkreisung>(t))
                std::snprintf(puffer, kPuffer, "Umkreisung(%s(%s))", Name(u->ObjektName), Name(u->ZentralName));
            break;
        case CQAfgb::ArtDialogStarten:
            if (auto* d = Als<CQAfgb_DialogStarten>(t)) std::snprintf(puffer, kPuffer, "DialogStarten(%d)", d->DialogNr);
            break;
        case CQAfgb::ArtBefehl:
            if (auto* b = Als<CQAfgb_Befehl>(t)) std::snprintf(puffer, kPuffer, "Befehl(%d)", b->BefehlNr);
            break;
        // Target circles and the waits on positions and objects.
        case CQAfgb_WartenAufObjektZahl::ArtId:
            if (auto* w = Als<CQAfgb_WartenAufObjektZahl>(t))
                std::snprintf(puffer, kPuffer, "WartenAufObjektZahl::%s", Name(w->Kategorie));
            break;
        case CQAfgb_WartenAufKollision::ArtId:
            if (auto* w = Als<CQAfgb_WartenAufKollision>(t))
                std::snprintf(puffer, kPuffer, "WartenAufKollision(%s)", Name(w->ObjektName));
            break;
        case CQAfgb_WartenAufInnerhalb::ArtId:
            if (auto* w = Als<CQAfgb_WartenAufInnerhalb>(t))
                std::snprintf(puffer, kPuffer, "WartenAufInnerhalb(%s)", Name(w->ObjektName));
            break;
        case CQAfgb_WartenAufImA1Radar::ArtId:
            if (auto* w = Als<CQAfgb_WartenAufImA1Radar>(t))
                std::snprintf(puffer, kPuffer, "WartenAufImA1Radar(%s)", Name(w->ObjektName));
            break;
        case CQAfgb_WartenAufAusserhalb::ArtId:
            if (auto* w = Als<CQAfgb_WartenAufAusserhalb>(t))
                std::snprintf(puffer, kPuffer, "WartenAufAusserhalb(%s)", Name(w->ObjektName));
            break;
        case CQAfgb_ZielKreis::ArtId:
            // Both formats take exactly one %s, so the same argument list fits whichever is
            // chosen. A kind created with a mode shows its Ein value here too, not the mode.
            if (auto* z = Als<CQAfgb_ZielKreis>(t))
                std::snprintf(puffer, kPuffer, z->Ein == 1 ? "ZielKreis(%s)::EIN" : "ZielKreis(%s)::AUS",
                              Name(z->ObjektName));
            break;
        case CQAfgb_ZielKreisFertig::ArtId:
            if (auto* z = Als<CQAfgb_ZielKreisFertig>(t))
                std::snprintf(puffer, kPuffer, "ZielKreisFertig(%s)", Name(z->ObjektName));
            break;
        case CQAfgb_WartenAufKeineObjekteInnerhalb::ArtId:
            if (auto* w = Als<CQAfgb_WartenAufKeineObjekteInnerhalb>(t))
                std::snprintf(puffer, kPuffer, "WartenAufKeineObjekteInnerhalb(%s)", Name(w->KlassenWort));
            break;
        case CQAfgb_WartenAufObjekteAusserhalb::ArtId:
            if (auto* w = Als<CQAfgb_WartenAufObjekteAusserhalb>(t))
                std::snprintf(puffer, kPuffer, "WartenAufObjekteAusserhalb(%s)", Name(w->KlassenWort));
            break;
        case CQAfgb_WartenAufKKugTreffer::ArtId:
            // Shows the hits still missing: 5 wanted and 2 counted give <3>. The subtraction runs
            // unsigned, where wrapping is defined, and is cast back for %d; 7 counted of 5 wanted
            // give <-2>.
            if (auto* w = Als<CQAfgb_WartenAufKKugTreffer>(t))
                std::snprintf(puffer, kPuffer, "WartenAufKKugTreffer(%s<%d>)", Name(w->ObjektName),
                              static_cast<int32_t>(static_cast<uint32_t>(w->TrefferZahl) -
                                                   static_cast<uint32_t>(w->TrefferBisher)));
            break;
        // Note tasks.
        case ArtSpielNote:
            if (auto* n = Als<CQAfgb_SpielNote>(t)) std::snprintf(puffer, kPuffer, "SpielNote(%s)", Name(n->Note));
            break;
        case ArtSpielNoten:
            // Only the notes appear; beat, time value, numbers and point are left out of the line.
            if (auto* n = Als<CQAfgb_SpielNoten>(t)) std::snprintf(puffer, kPuffer, "SpielNoten(%s)", Name(n->Noten));
            break;
        case ArtSpielNotenAdd:
            if (auto* n = Als<CQAfgb_SpielNotenAdd>(t))
                std::snprintf(puffer, kPuffer, "SpielNotenAdd(%s)", Name(n->Noten));
            break;
        case ArtSpielNotenWieder:
            // The two repeat kinds print their number, the other note kinds their note text.
            if (auto* n = Als<CQAfgb_SpielNotenWieder>(t))
                std::snprintf(puffer, kPuffer, "SpielNotenWieder(%d)", n->Wiederholung);
            break;
        case ArtSpielNotenWiederAdd:
            if (auto* n = Als<CQAfgb_SpielNotenWiederAdd>(t))
                std::snprintf(puffer, kPuffer, "SpielNotenWiederAdd(%d)", n->Wiederholung);
            break;
        case ArtSpielNotenAktivierung:
            if (auto* n = Als<CQAfgb_SpielNotenAktivierung>(t))
                std::snprintf(puffer, kPuffer, "SpielNotenAktivierung(%s)", Name(n->Noten));
            break;
        // Instruction, effect and score tasks.
        case CQAfgb_ZielKreis_In_Info2::kArt:
            // Shows the object and, after the equals sign, the mode word.
            if (auto* a = Als<CQAfgb_ZielKreis_In_Info2>(t))
                std::snprintf(puffer, kPuffer, "ZielKreis_In_Info2(%s)=%s", Name(a->ObjektName), Name(a->Modus));
            break;
        case CQAfgb_MachKrach::kArt:
            if (auto* a = Als<CQAfgb_MachKrach>(t))
                std::snprintf(puffer, kPuffer, "MachKrach(%s)", Name(a->KlangName));
            break;
        case CQAfgb_Explosion::kArt:
            if (auto* a = Als<CQAfgb_Explosion>(t))
                std::snprintf(puffer, kPuffer, "Explosion(%s)", Name(a->ObjektName));
            break;
        case CQAfgb_AnweisungAnMbl_PosVekRi::kArt:
            if (auto* a = Als<CQAfgb_AnweisungAnMbl_PosVekRi>(t))
                std::snprintf(puffer, kPuffer, "AnweisungAnMbl_PosVekRi(%s)", Name(a->ObjektName));
            break;
        case CQAfgb_AnweisungAnMbl_Setz_Ton::kArt:
            if (auto* a = Als<CQAfgb_AnweisungAnMbl_Setz_Ton>(t))
                std::snprintf(puffer, kPuffer, "AnweisungAnMbl_SetzTon(%s)", Name(a->ObjektName));
            break;
        case CQAfgb_AnweisungAnMbl_Setz_Info::kArt:
            if (auto* a = Als<CQAfgb_AnweisungAnMbl_Setz_Info>(t))
                std::snprintf(puffer, kPuffer, "AnweisungAnMbl_SetzInfo(%s)", Name(a->ObjektName));
            break;
        case CQAfgb_ObjekteStoppenAuf::kArt:
            // This kind and the teleport below address objects by class word, so that word stands
            // where the neighbouring kinds show an object name.
            if (auto* a = Als<CQAfgb_ObjekteStoppenAuf>(t))
                std::snprintf(puffer, kPuffer, "ObjekteStoppenAuf(%s)", Name(a->KlassenWort));
            break;
        case CQAfgb_ObjekteTeleport::kArt:
            if (auto* a = Als<CQAfgb_ObjekteTeleport>(t))
                std::snprintf(puffer, kPuffer, "ObjekteTeleport(%s)", Name(a->KlassenWort));
            break;
        case CQAfgb_MarkObjekt::kArt:
            if (auto* a = Als<CQAfgb_MarkObjekt>(t))
                std::snprintf(puffer, kPuffer, "MarkObjekt(%s)", Name(a->ObjektName));
            break;
        case CQAfgb_Bonus::kArt:
            if (auto* a = Als<CQAfgb_Bonus>(t))
                std::snprintf(puffer, kPuffer, "Bonus(%s)", Name(a->ObjektName));
            break;
        case CQAfgb_Malus::kArt:
            if (auto* a = Als<CQAfgb_Malus>(t))
                std::snprintf(puffer, kPuffer, "Malus(0%s)", Name(a->ObjektName));
            break;
        // The tasks of the area's task commands.
        case CQAfgb_WartenAufHandelMit::kArt:
            if (auto* w = Als<CQAfgb_WartenAufHandelMit>(t))
                std::snprintf(puffer, kPuffer, "WartenAufHandelMit(%s)", Name(w->PartnerName));
            break;
        case CQAfgb_Dreh::kArt:
            if (auto* d = Als<CQAfgb_Dreh>(t)) {
                // The running form needs the owner for the current heading; without one the plain
                // form is used. Degrees are cut, not rounded: 1.57 radians is 89.95 degrees and
                // shows as 89.
                if (laeuft && besitzer)
                    std::snprintf(puffer, kPuffer, "(%0d\xB0 auf %0d\xB0)", Grad(besitzer->GibWinkel()),
                                  Grad(d->ZielRichtung));
                else
                    std::snprintf(puffer, kPuffer, "Dreh(%d\xB0)", Grad(d->ZielRichtung));
            }
            break;
        case CQAfgb_BremsAuf::kArt:
            if (auto* b = Als<CQAfgb_BremsAuf>(t)) {
                // As for the turn: current value first, then the target, and only while the task
                // runs and an owner is known.
                if (laeuft && besitzer)
                    std::snprintf(puffer, kPuffer, "(%0.1f auf %0.1f)", besitzer->GibGeschwindigkeit(), b->BremsZiel);
                else
                    std::snprintf(puffer, kPuffer, "BremsAuf(%0.1f)", b->BremsZiel);
            }
            break;
        case CQAfgb_GehZumZiel::kArt:
            // Shows the target by ZielId, so the name or point given when the task was added does
            // not appear.
            if (auto* g = Als<CQAfgb_GehZumZiel>(t))
                std::snprintf(puffer, kPuffer, "GehZumZiel(%d::%0.2f::%0.2f)", g->ZielId, g->ZielAbstand,
                              g->ZielGeschw);
            break;
        case CQAfgb_GehInUmlaufBahn::kArt:
            // Both orbit kinds name the centre by id and show the orbit speed with two decimals.
            if (auto* g = Als<CQAfgb_GehInUmlaufBahn>(t))
                std::snprintf(puffer, kPuffer, "GehInUmlaufBahn(%d::%0.2f)", g->ZentralId, g->BahnGeschw);
            break;
        case CQAfgb_KtrlUmlaufBahn::kArt:
            if (auto* k = Als<CQAfgb_KtrlUmlaufBahn>(t))
                std::snprintf(puffer, kPuffer, "KtrlUmlaufBahn(%d::%0.2f)", k->ZentralId, k->BahnGeschw);
            break;
        case CQAfgb_RaketeAngriffAuf::kArt:
            if (auto* r = Als<CQAfgb_RaketeAngriffAuf>(t))
                std::snprintf(puffer, kPuffer, "RaketeAngriffAuf(%d)", r->ZielId);
            break;
        case CQAfgb_TreibWerk::kArt:
            if (auto* w = Als<CQAfgb_TreibWerk>(t)) {
                // A dynamic_cast of a null pointer gives null, so a missing owner and one that is
                // not a CQAreaMbl both end with werk null and take the plain form.
                const auto* mbl = dynamic_cast<const CQAreaMbl*>(besitzer);
                const CQAreaMblTreibWerk* werk = mbl ? mbl->GibTreibWerk() : nullptr;
                // kLeerLauf is a special value of Schub that stands for idling and must not be
                // printed as a percentage.
                const bool leer = w->Schub == CQAfgb_TreibWerk::kLeerLauf;
                // Idling is tested first in both the running and the plain form, so the special
                // value never reaches a %d.
                if (laeuft && werk && leer)
                    std::snprintf(puffer, kPuffer, "(LeerLauf)");
                else if (laeuft && werk)
                    std::snprintf(puffer, kPuffer, "(%d von %d [%%%%])", w->Schub,
                                  ZuInt32(werk->GibGas() * 100.0));
                else if (leer)
                    std::snprintf(puffer, kPuffer, "TreibWerk(LeerLauf)");
                else
                    std::snprintf(puffer, kPuffer, "TreibWerk(%d%%%%)", w->Schub);
            }
            break;
        // Waits on craft systems.
        case CQAfgb_WartenAufAkkuVoll::kArt:
        case CQAfgb_WartenAufAkkuHalb::kArt:
        case CQAfgb_WartenAufTreibWerkTankVoll::kArt:
        case CQAfgb_WartenAufTreibWerkTankHalb::kArt:
        case CQAfgb_WartenAufKraftWerkTankVoll::kArt:
        case CQAfgb_WartenAufKraftWerkTankHalb::kArt:
            // The six kinds share this base, which supplies the name and the remaining time, so
            // one branch covers them.
            if (auto* w = Als<CQAfgbWartenAufStand>(t)) {
                // The order of the entries is fixed by the kind numbers. Each entry must take one
                // %s and then one %d, because the arguments are the same for the whole table.
                static const char* const kStandText[] = {
                    "WartenAufAkkuVoll::%s(%d)",          "WartenAufAkkuHalb::%s(%d)",
                    "WartenAufTreibWerkTankVoll::%s(%d)", "_WartenAufTreibWerkTankHalb::%s(%d)",
                    "WartenAufKraftWerkTankVoll::%s(%d)", "WartenAufKraftWerkTankHalb::%s(%d)"};
                // The first kind gives index 0, the next one 1, up to 5. This needs the six kArt
                // values to be consecutive and in the table's order; a gap or a swap would pick a
                // wrong text or read past the end.
                std::snprintf(puffer, kPuffer, kStandText[t.Art - CQAfgb_WartenAufAkkuVoll::kArt],
                              Name(w->ObjektName), w->ZeitRest);
            }
            break;
        case CQAfgb_WartenAufKeineMunitionMehr::kArt:
            // Has no ZeitRest to show, hence its own branch apart from the table.
            if (auto* w = Als<CQAfgb_WartenAufKeineMunitionMehr>(t))
                std::snprintf(puffer, kPuffer, "WartenAufKeineMunitionMehr::%s", Name(w->ObjektName));
            break;
        // Accidents: the damage test of the kind; both plant accidents test
        // the plant.
        case CQAfgb_TreibWerkUnfall::kArt:
        case CQAfgb_TreibWerkTankUnfall::kArt:
        case CQAfgb_KraftWerkUnfall::kArt:
        case CQAfgb_KraftWerkTankUnfall::kArt:
        case CQAfgb_AkkuUnfall::kArt:
        case CQAfgb_WaffenUnfall::kArt:
        case CQAfgb_HulleUnfall::kArt:
            // All seven accident kinds go through the common base; which damage is tested depends
            // on the virtual behaviour of the object, not on this switch.
            if (auto* u = Als<CQAfgbUnfall>(t)) {
                // Asked anew at every drawing, so the line follows the owner's present condition,
                // even for a task that has not run yet or is done.
                const char* zustand = u->IstBeschaedigt(besitzer) ? "(SCHADEN)" : "(Alles OK!)";
                // The running line has only the condition; the kind's word is added otherwise.
                if (laeuft)
                    std::snprintf(puffer, kPuffer, "%s", zustand);
                else
                    std::snprintf(puffer, kPuffer, "%s%s", UnfallWort(t.Art), zustand);
            }
            break;
        case CQAfgb_LeitLinie::kArt:
            if (auto* l = Als<CQAfgb_LeitLinie>(t)) std::snprintf(puffer, kPuffer, "LeitLinie(%s)", Name(l->ObjektName));
            break;
        case CQAfgb_KraftWerk::kArt:
            if (auto* k = Als<CQAfgb_KraftWerk>(t)) {
                // The same route to the plant as for the engine: with no owner, or one of another
                // class, werk stays null and the plain form is printed.
                const auto* mbl = dynamic_cast<const CQAreaMbl*>(besitzer);
                const CQAreaMblKraftWerk* werk = mbl ? mbl->GibKraftWerk() : nullptr;
                // The current output relative to the maximum comes first and the task's Leistung
                // second. A maximum of 0 or less prints 0, which avoids a division by zero.
                if (laeuft && werk)
                    std::snprintf(puffer, kPuffer, "(%d von %d [%%%%])",
                                  werk->GibMaxProduktion() > 0.0
                                      ? ZuInt32(werk->GibProduktion() * 1000.0 / werk->GibMaxProduktion())
                                      : 0,
                                  k->Leistung);
                else
                    std::snprintf(puffer, kPuffer, "KraftWerk(%d%%%%)", k->Leistung);
            }
            break;
        // Waits on the player.
        case CQAfgb_WartenAufMachAktiv::kArt:
            if (auto* w = Als<CQAfgb_WartenAufMachAktiv>(t))
                std::snprintf(puffer, kPuffer, "WartenAufMachAktiv(%s)", Name(w->ObjektName));
            break;
        case CQAfgb_WartenAufMblZumBetanken::kArt:
            if (auto* w = Als<CQAfgb_WartenAufMblZumBetanken>(t))
                std::snprintf(puffer, kPuffer, "WartenAufMblZumBetanken(%s)", Name(w->ObjektName));
            break;
        case CQAfgb_WartenAufInfo2::kArt:
            // The object's name, then the text the wait expects.
            if (auto* w = Als<CQAfgb_WartenAufInfo2>(t))
                std::snprintf(puffer, kPuffer, "WartenAufInfo2(%s)=%s", Name(w->ObjektName), Name(w->SollText));
            break;
        case CQAfgb_WartenAufTastenKlick::kArt:
            // BefehlNr holds the key number in this kind: key 32 with two clicks reads
            // WartenAufTastenKlick(32::<2>).
            if (auto* w = Als<CQAfgb_WartenAufTastenKlick>(t))
                std::snprintf(puffer, kPuffer, "WartenAufTastenKlick(%d::<%d>)", w->BefehlNr, w->SollAnzahl);
            break;
        case CQAfgb_WartenAufBefehl::kArt:
            if (auto* w = Als<CQAfgb_WartenAufBefehl>(t))
                std::snprintf(puffer, kPuffer, "WartenAufBefehl(%d::<%d>)", w->BefehlNr, w->SollAnzahl);
            break;
        case CQAfgb_WartenAufMarkierung::kArt:
            // The wanted state is reduced to 1 or 0 for display, whatever non-zero value was
            // stored.
            if (auto* w = Als<CQAfgb_WartenAufMarkierung>(t))
                std::snprintf(puffer, kPuffer, "WartenAufMarkierung(%s::%d::%d)", Name(w->ObjektName),
                              w->MarkenBefehl, w->SollZustand ? 1 : 0);
            break;
        // Kinds without a case keep the empty text and marker; ListenText still gives them a line
        // with their number.
        default:
            break;
    }
    return marker;
}

}  // namespace

// Draws the heading and then one line per task downwards from punkt, and leaves the indentation
// still open at the end in Einrueckung. Tasks are only read, so drawing does not alter their
// state.
void CQAufgaben::ListenText(const CQPunkt& punkt, CQZeichnen* zeichnen, int32_t ebene, int32_t layer) {
    // Cleared before the early return, so a call without a drawing target does not leave the
    // blanks of an earlier call behind.
    Einrueckung.Empty();
    if (!zeichnen) return;
    // Static, so the two strings are built on the first call and reused on each later drawing.
    static const CQString kLinksOben("LO");
    static const CQString kKopf("AufgabenListe:");

    // A copy that moves down line by line; the caller's point stays unchanged.
    CQPunkt p(punkt);
    double rechts = kAbstand;
    // With an owner the text starts outside its radius. Radius 20 at scale 1.5 gives 14 + 30 = 44;
    // without an owner the shift is 14.
    if (Besitzer) {
        double radius = Besitzer->GibRadius();
        const CQMark* mark = Besitzer->GibMark();
        // The mark can be null, so it is tested before use.
        if (mark && mark->IstAusgewaehlt()) {
            // A selected owner uses the larger of the two radii. With radius 20, edge radius 26
            // and scale 1.5 the shift is 40 + 39 = 79.
            radius = std::max(Besitzer->GibRandRadius(), radius);
            rechts = kAbstandMarkiert;
        }
        // Only the radius is scaled; the gap itself keeps its size at every scale.
        rechts += radius * Besitzer->GibBildMassstab();
    }
    p.Verschiebe(rechts, kKopfAbstand);
    // Drawn before the loop, so an empty list still shows its heading.
    zeichnen->Text(zeichnen->PixelFlag(), ebene, layer, kKennung, kKopf, kLinksOben, p, kGroesse, kFarbeFertig,
                   kStil);
    p.Verschiebe(0.0, kZeilenAbstand);

    // Two buffers are needed because snprintf must not read from the memory it writes to: text
    // holds the kind's text, zeile the finished line.
    char text[kPuffer];
    char zeile[kPuffer];
    // Changes in steps of 2 and is not limited here. 33 open loops give 66: the lines are drawn
    // with 64 blanks, while Einrueckung gets all 66.
    int32_t tiefe = 0;  // blanks of indentation
    for (const CQAfgb* t : Liste) {
        // A null entry takes no line and leaves no gap, because p is not moved for it.
        if (!t) continue;
        // Stepping out happens before the line is drawn, so a loop's end stands at the same depth
        // as its beginning. An end without a beginning finds tiefe at 0 and leaves it there, which
        // keeps the depth from going negative.
        if ((t->Art == CQAfgb::ArtWiederholeEnde || t->Art == CQAfgb::ArtSolangeBisEnde) && tiefe >= 2) tiefe -= 2;
        // Both conditions are needed: the current number alone does not count as running once the
        // task is no longer active.
        const bool laeuft = static_cast<int32_t>(t->Nr) == AktuelleNr && t->Aktiv == 1;
        // Has to run before the next step, which may replace the returned marker. Besitzer may be
        // null here.
        const char* marker = KindText(*t, laeuft, Besitzer, text);
        // Provisional colour by Aktiv alone; the running task overrides it below.
        uint8_t farbe = t->Aktiv == 1 ? kFarbeOffen : kFarbeFertig;
        if (laeuft) {
            // Takes the place of the kind's own marker, so a running jump shows >>> and not its
            // arrow.
            marker = " >>> ";
            farbe = kFarbeLaeuft;
        }
        // Numbers are padded to three places, so the lines stay aligned up to 999. Task 7 at depth
        // 2 that jumps to A gives 7, a colon, two blanks, the marker and GeheZu(A). A line too
        // long for the buffer is cut, not overrun.
        std::snprintf(zeile, sizeof zeile, "%3d:%.*s%s %s", static_cast<int32_t>(t->Nr),
                      std::min(tiefe, kMaxEinrueckung), kLeer, marker, text);
        zeichnen->TextStandard(ebene, layer, kKennung, CQString(zeile), kLinksOben, p, kGroesse, farbe, kStil);
        // Moves on after each drawn line, so p already points at the next free line when the loop
        // comes round.
        p.Verschiebe(0.0, kZeilenAbstand);
        // Going deeper comes after the drawing, so the beginning stays at the outer depth and only
        // the entries after it are indented: begin at 0, body at 2, end at 0 again.
        if (t->Art == CQAfgb::ArtWiederholeAnfang || t->Art == CQAfgb::ArtSolangeBisAnfang) tiefe += 2;
    }
    // What is still open at the end stays in the list's indentation.
    if (tiefe > 0) Einrueckung = CQString(std::string(static_cast<size_t>(tiefe), ' '));
}
