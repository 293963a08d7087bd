/*
 * Runs the accidents of a craft and the power plant's output setting, each in a single task step.
 * The base step finds the struck craft, lowers the system through the class's hooks and then reads
 * the result back for the sounds and the speech bubble, so the damage has to come before the
 * report. The classes differ in the value they read, in what else they take away and in their
 * text. A step that finds no target returns without marking itself finished, so the task stays
 * pending.
 */
#include "tasks/CQAfgb_Unfall.h"

#include <algorithm>
#include <iterator>

#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaBoj.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMobile.h"
#include "sound/CQKrachVrw.h"
#include "tasks/CQAfgb_Steuer.h"

namespace {

constexpr double kBoden = 0.01;        // lowest condition; at it the craft is lost
constexpr int32_t kSprechBlase = 100003;
constexpr int32_t kBlasenDauer = 200;  // frames

// The literal is split after \xFC because a hex escape swallows every hex digit that follows, here
// the c of "cke". The message arrays below break before "digt" for the same reason.
const char kBruecke[] = "Meldung von Br\xFC" "cke:";

// N comes from the message array itself, so zeilenZahl follows when a line is added or removed.
// Only pointers are stored, so the arguments have to outlive the report.
template <size_t N>
constexpr CQUnfallBericht Bericht(const char* k1, const char* k2, const char* schluessel,
                                  const char* const (&zeilen)[N], const char* format) {
    return CQUnfallBericht{{k1, k2}, schluessel, zeilen, static_cast<int32_t>(N), format};
}

const char* const kAkkuZeilen[] = {"Spannungsspitzen in der Akkuanlage!", "Wir versuchen den Schaden zu beheben.",
                                   "Akku's vorerst nur auf halber Leistung."};
const char* const kHulleZeilen[] = {"Einschlag in der Aussenh\xFClle!",       "Die betroffenen Sektoren sind",
                                    "gas- und strahlungsdicht abgeriegelt.", "Ein Aussenteam macht sich f\xFCr eine EVA",
                                    "bereit, wahrscheinlich m\xFCssen wir zur", "vollen Reparatur eine Werft aufsuchen.",
                                    "Wir checken alle Systeme!"};
const char* const kKraftWerkZeilen[] = {"Leck im Kraftwerk!", "Wir haben etwas Kraftstoff verloren.",
                                        "Der Schaden im Kraftwerk h\xE4lt sich",
                                        "in Grenzen. Die Aufr\xE4umarbeiten laufen.",
                                        "Es besteht keine weitere Bedrohung."};
const char* const kKraftTankZeilen[] = {"Kraftstoffleitungen zerst\xF6rt! Eine", "Menge Kraftstoff ist verloren ge-",
                                        "gangen. Fast alle Kraftwerktankzellen",
                                        "sind schwer besch\xE4" "digt. Die Reparatur-",
                                        "arbeiten werden einige Zeit dauern.",
                                        "Im Moment besteht keine akute Gefahr."};
const char* const kTreibWerkZeilen[] = {"Explosion im Treibwerk! Wir haben", "eine Menge Treibstoff verloren.",
                                        "Der Schaden im Treibwerk ist enorm.", "Reparaturtrupps sind unterwegs."};
const char* const kTreibTankZeilen[] = {"Explosion in den Treibstoffzuleitungen, ",
                                        "wir haben jede Menge Treibstoff verloren!",
                                        "Auch das Treibwerk ist besch\xE4" "digt.", "Reparaturtrupps sind unterwegs."};
const char* const kWaffenZeilen[] = {"Alle Waffen sind ausgefallen!", "Wir tun was wir k\xF6nnen .. aber",
                                     "das wird einige Zeit dauern."};

// The engine's share of the craft's condition.
bool TreibWerkWert(const CQAreaMbl& t, double& x) {
    const CQAreaMblTreibWerk* w = t.GibTreibWerk();
    if (!w) return false;
    x = w->GibZustandMitTank();
    return true;
}

}  // namespace

// ------------------------------------------------------------ common step

const CQAreaMbl* CQAfgbUnfall::Ziel(const CQMobile* besitzer) const {
    if (!besitzer) return nullptr;
    // The cast gives null for a body that is no craft, so a name belonging to another kind of body
    // counts like a missing one.
    if (ObjektName.GetLength() == 0) return dynamic_cast<const CQAreaMbl*>(besitzer);
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    return reg ? dynamic_cast<const CQAreaMbl*>(reg->FindeObjekt(ObjektName)) : nullptr;
}

// Repeated strikes multiply: 0.8 at severity 0.4 becomes 0.8 x 0.7 = 0.56, a second strike makes
// 0.392. Even severity 1 leaves a full system at 0.25; only one already down to about 0.04 reaches
// the floor.
double CQAfgbUnfall::NeuerWert(double x) const { return std::max(x * (1.0 - 0.75 * Schwere), kBoden); }

void CQAfgbUnfall::Beschaedige(CQAreaMbl& t) {
    double x = 0.0;
    // Without the system nothing is damaged, yet Ausfuhren still reports and ends the accident.
    if (!GibWert(t, x)) return;
    const double neu = NeuerWert(x);
    // NeuerWert returns kBoden itself when it floors, so this exact comparison tells survival from
    // loss. A system at 0.03 struck with severity 1 would get 0.0075, is floored to 0.01 and costs
    // the whole craft; Setze is then skipped.
    if (neu > kBoden) {
        Setze(t, neu);
        const double c = t.GibZustand();
        // VerteileEnergie gets the change, not the new condition: at 0.9 and severity 0.4 the
        // target is 0.9 x 0.9 = 0.81, so -0.09 is passed.
        t.VerteileEnergie(std::max(c * (1.0 - 0.25 * Schwere), kBoden) - c);
        t.SetzeExplosionsAnfrage(true);
    } else if (CQTamerixAreaObj* reg = AfgbRegistry(&t)) {
        reg->Zerstoere(&t);
    } else {
        t.SetzeZerstoert(true);
    }
}

void CQAfgbUnfall::Ausfuhren(CQMobile* besitzer) {
    // A named craft that is not there leaves the accident pending.
    auto* t = const_cast<CQAreaMbl*>(Ziel(besitzer));
    if (!t) return;
    Beschaedige(*t);
    // The aiming display's colour tells the accident as long as the report
    // shows: level 1 for a severity below 25 %, one more per quarter, 4 from
    // 75 % on.
    t->MeldeUnfall(1 + std::min(3, ZuInt32(4.0 * Schwere)), kBlasenDauer);

    const CQUnfallBericht& b = GibBericht();
    CQTamerixWelt* welt = t->HolWelt();
    if (CQTxKrach* krach = welt ? welt->HolKrach() : nullptr)
        for (const char* klang : b.klaenge)
            if (klang) krach->SpielKrach(CQString(klang), true);

    // A bubble off the field is not living; AddBoje takes it back.
    CQTamerixAreaObj* reg = AfgbRegistry(t);
    if (CQAreaBoj* blase = reg ? reg->AddBoje(t->GibPosition(), kSprechBlase, kBlasenDauer) : nullptr) {
        int32_t zeile = 0;
        // The key is translated through the owner, which need not be the struck craft. A report
        // without a key, as the hull's, takes the fixed heading.
        blase->SetzeZeile(zeile++, b.schluessel ? besitzer->UebersetzeText(CQString(b.schluessel)) : CQString(kBruecke));
        for (int32_t i = 0; i < b.zeilenZahl; ++i) blase->SetzeZeile(zeile++, CQString(b.zeilen[i]));
        // A system that is missing reports 0 %.
        double wert = 0.0;
        if (!GibBerichtWert(*t, wert)) wert = 0.0;
        CQString zustand;
        zustand.Format(b.zustandsFormat, ZuInt32(100.0 * wert),
                       ZuInt32(100.0 * t->GibZustand()));
        blase->SetzeZeile(zeile, zustand);
    }
    SchrittFertig();
}

// Reads the present value and keeps no memory of the strike: at severity 0.4 it is true while the
// value is 0.6 or less, whatever lowered it.
bool CQAfgbUnfall::IstBeschaedigt(const CQMobile* besitzer) const {
    const CQAreaMbl* t = Ziel(besitzer);
    double x = 0.0;
    return t && GibTestWert(*t, x) && x <= 1.0 - Schwere;
}

// ------------------------------------------------------------ the classes

void CQAfgb_TreibWerkUnfall::Initialisiere() { Benenne("CQAfgb_TreibWerkUnfall", "TreibWerkUnfall", kArt); }
bool CQAfgb_TreibWerkUnfall::GibWert(const CQAreaMbl& t, double& x) const { return TreibWerkWert(t, x); }
// Hands the severity to the craft's own methods, so NeuerWert and the floor are not used here. The
// engine takes all of it and the tanks 15 %: 0.4 gives 0.4 and 0.06.
void CQAfgb_TreibWerkUnfall::Beschaedige(CQAreaMbl& t) {
    t.TreibWerkUnfall(Schwere);
    t.TreibWerkTankUnfall(0.15 * Schwere);
}
// The report is built at the first call and lives until the program ends, so Ausfuhren may keep
// the reference. The other classes do the same.
const CQUnfallBericht& CQAfgb_TreibWerkUnfall::GibBericht() const {
    static const CQUnfallBericht b =
        Bericht("EinschlagGrv", nullptr, "00101", kTreibWerkZeilen, "Zustand: TreibWerk(%d%%) * Gesamt(%d%%)");
    return b;
}

void CQAfgb_TreibWerkTankUnfall::Initialisiere() {
    Benenne("CQAfgb_TreibWerkTankUnfall", "TreibWerkTankUnfall", kArt);
}
bool CQAfgb_TreibWerkTankUnfall::GibWert(const CQAreaMbl& t, double& x) const { return TreibWerkWert(t, x); }
bool CQAfgb_TreibWerkTankUnfall::GibTestWert(const CQAreaMbl& t, double& x) const {
    const CQAreaMblTreibWerk* w = t.GibTreibWerk();
    if (!w) return false;
    x = w->GibMittlererZustand();
    return true;
}
// The engine accident with the weights turned round: severity 0.4 hits the tanks with 0.4 and the
// engine with 0.02.
void CQAfgb_TreibWerkTankUnfall::Beschaedige(CQAreaMbl& t) {
    t.TreibWerkTankUnfall(Schwere);
    t.TreibWerkUnfall(0.05 * Schwere);
}
const CQUnfallBericht& CQAfgb_TreibWerkTankUnfall::GibBericht() const {
    static const CQUnfallBericht b =
        Bericht("EinschlagMbl", nullptr, "00101", kTreibTankZeilen, "Zustand: TwTanks(%d%%) * Gesamt(%d%%)");
    return b;
}

void CQAfgb_KraftWerkUnfall::Initialisiere() { Benenne("CQAfgb_KraftWerkUnfall", "KraftWerkUnfall", kArt); }
bool CQAfgb_KraftWerkUnfall::GibWert(const CQAreaMbl& t, double& x) const {
    const CQAreaMblKraftWerk* k = t.GibKraftWerk();
    if (!k) return false;
    x = k->GibZustand();
    return true;
}
void CQAfgb_KraftWerkUnfall::Setze(CQAreaMbl& t, double neu) {
    // Not tested for null: Beschaedige calls Setze only after GibWert has found the plant. The
    // setters below count on the same order.
    CQAreaMblKraftWerk* k = t.GibKraftWerk();
    k->SetzeZustand(neu);
    // The fuel loss follows the severity, not the new condition: 0.4 leaves 90 % of the contents,
    // 1 leaves 75 %.
    k->SetzeInhalt(k->GibInhalt() * (1.0 - 0.25 * Schwere));
}
const CQUnfallBericht& CQAfgb_KraftWerkUnfall::GibBericht() const {
    static const CQUnfallBericht b =
        Bericht("ZerstorungGrv", nullptr, "00012", kKraftWerkZeilen, "Zustand: KraftWerk(%d%%) * Gesamt(%d%%)");
    return b;
}

void CQAfgb_KraftWerkTankUnfall::Initialisiere() {
    Benenne("CQAfgb_KraftWerkTankUnfall", "KraftWerkTankUnfall", kArt);
}
bool CQAfgb_KraftWerkTankUnfall::GibWert(const CQAreaMbl& t, double& x) const {
    CQAreaMblKraftWerk* k = t.GibKraftWerk();
    if (!k) return false;
    x = k->MittlererTankZustand();
    return true;
}
bool CQAfgb_KraftWerkTankUnfall::GibTestWert(const CQAreaMbl& t, double& x) const {
    const CQAreaMblKraftWerk* k = t.GibKraftWerk();
    if (!k) return false;
    x = k->GibZustand();
    return true;
}
void CQAfgb_KraftWerkTankUnfall::Setze(CQAreaMbl& t, double neu) {
    CQAreaMblKraftWerk* k = t.GibKraftWerk();
    k->SetzeTankZustand(neu);
    // Severity 0.4 leaves 60 % of the contents, and 1 empties the tank.
    k->SetzeInhalt(k->GibInhalt() * (1.0 - Schwere));
}
const CQUnfallBericht& CQAfgb_KraftWerkTankUnfall::GibBericht() const {
    static const CQUnfallBericht b =
        Bericht("ExplosionGrv", nullptr, "00012", kKraftTankZeilen, "Zustand: KwTank(%d%%) * Gesamt(%d%%)");
    return b;
}

void CQAfgb_AkkuUnfall::Initialisiere() { Benenne("CQAfgb_AkkuUnfall", "AkkuUnfall", kArt); }
bool CQAfgb_AkkuUnfall::GibWert(const CQAreaMbl& t, double& x) const {
    // A plant without its battery counts its cells at 0: the accident
    // takes the craft.
    CQAreaMblKraftWerk* k = t.GibKraftWerk();
    if (!k) return false;
    x = k->MittlererAkkuZustand();
    return true;
}
void CQAfgb_AkkuUnfall::Setze(CQAreaMbl& t, double neu) {
    CQAreaMblKraftWerk* k = t.GibKraftWerk();
    k->SetzeAkkuZustand(neu);
    // Only a charge below the capacity is halved, 40 of 100 to 20; one at the capacity or above
    // stays. The comparison comes after the new cell condition is set.
    if (k->GibLadung() < k->GibAkkuKapazitaet()) k->SetzeLadung(0.5 * k->GibLadung());
}
const CQUnfallBericht& CQAfgb_AkkuUnfall::GibBericht() const {
    static const CQUnfallBericht b = Bericht("ZerstorungMbl", "ExNachKlang", "00012", kAkkuZeilen,
                                             "Zustand: Akku(%d%%) * Gesamt(%d%%)");
    return b;
}

void CQAfgb_HulleUnfall::Initialisiere() { Benenne("CQAfgb_HulleUnfall", "HulleUnfall", kArt); }
bool CQAfgb_HulleUnfall::GibWert(const CQAreaMbl& t, double& x) const {
    const CQAreaMblHulle* h = t.GibHulle();
    if (!h) return false;
    x = h->GibZustand();
    return true;
}
void CQAfgb_HulleUnfall::Setze(CQAreaMbl& t, double neu) { t.GibHulle()->SetzeZustand(neu); }
const CQUnfallBericht& CQAfgb_HulleUnfall::GibBericht() const {
    static const CQUnfallBericht b = Bericht("EinschlagA1", "EinschlagGrv", nullptr, kHulleZeilen,
                                             "Zustand: H\xFClle(%d%%) * Gesamt(%d%%)");
    return b;
}

void CQAfgb_WaffenUnfall::Initialisiere() { Benenne("CQAfgb_WaffenUnfall", "WaffenUnfall", kArt); }
bool CQAfgb_WaffenUnfall::GibWert(const CQAreaMbl& t, double& x) const {
    const CQAreaMblWaffen* w = t.GibWaffen();
    if (!w) return false;
    x = w->GibZustand();
    return true;
}
// Harsher than the common rule, in either mode: 0.8 at severity 0.25 drops to 0.8 x 0.5 = 0.4.
// Severity 0 still takes a quarter, and from 0.75 on the factor is no longer positive, so the
// floor applies and the craft is lost.
double CQAfgb_WaffenUnfall::NeuerWert(double x) const { return std::max(x * (0.75 - Schwere), kBoden); }
void CQAfgb_WaffenUnfall::Setze(CQAreaMbl& t, double neu) {
    if (Modus == 0) t.GibWaffen()->SetzeZustand(neu);
}
const CQUnfallBericht& CQAfgb_WaffenUnfall::GibBericht() const {
    static const CQUnfallBericht b = Bericht("ImplosionGrv", "ExNachKlang", "00201", kWaffenZeilen,
                                             "Zustand: Waffen(%d%%) * Gesamt(%d%%)");
    return b;
}

// ------------------------------------------------------------ power plant

int32_t AfgbWertNachModus(const CQMobile& besitzer, int32_t modus, int32_t festWert) {
    if (modus == 1001) {
        CQTamerixWelt* welt = besitzer.HolWelt();
        CQZufall* zufall = welt ? welt->HolZufall() : nullptr;
        const double p = zufall ? zufall->Naechster() : 0.0;
        return ZuInt32(p * 900.0 / 100.0 + 100.0);
    }
    // Any other mode is itself the value: 750 stands for 750 per mille, and 1003 yields
    // kUnveraendert, which leaves the plant's demand alone.
    return modus == 1002 ? festWert : modus;
}

void CQAfgb_KraftWerk::Initialisiere() {
    Benenne("CQAfgb_KraftWerk", "KraftWerk(NennLeistung)", kArt);
}

void CQAfgb_KraftWerk::Ausfuhren(CQMobile* besitzer) {
    auto* mbl = dynamic_cast<CQAreaMbl*>(besitzer);
    if (!mbl) return;
    CQAreaMblKraftWerk* werk = mbl->GibKraftWerk();
    if (!werk) return;
    // Only a plant of the craft's own takes the setting. It is the plant's
    // other demand and stays until the next setting, so the plant keeps
    // producing for it after the task has ended.
    if (werk->GibAreaMbl() == mbl && Leistung != kUnveraendert)
        werk->SetzeAndereNachfrage(Leistung / 1000.0 * werk->GibMaxLeistung());
    SchrittFertig();
    // Picked after the present value was applied, so the new one counts from the task's next run.
    if (Wiederholen == 1) Leistung = AfgbWertNachModus(*besitzer, Modus, FestWert);
}
