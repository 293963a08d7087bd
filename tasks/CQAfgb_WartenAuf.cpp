/*
 * Carries out tasks that wait for a condition: a named body out of reach, in the radar, hit,
 * colliding or inside the owner's circle, a zone query, or an object count. Where a hold time
 * applies, HalteRest counts down while the condition holds and jumps back to HalteSchritte when it
 * fails. Named bodies are found by LoeseAuf, which stores the id in the task. Waits with a hold
 * time finish through EndeMitErgebnis, which also feeds the level's success; the others just
 * finish. The zone waits share one step and differ in the registry query, with VorDemEnde as a
 * last veto.
 */
#include "tasks/CQAfgb_WartenAuf.h"

#include <cmath>
#include <string>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQEdition.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "physics/CQMobile.h"
#include "sound/CQMusik.h"
#include "tasks/CQAfgb_Steuer.h"

namespace {

// The guide line of a cargo circle: scene plane and layer, colour, and the
// further drawing values.
constexpr int32_t kLinieEbene = 20;
constexpr int32_t kLinieLayer = 10001;
constexpr uint8_t kLinieFarbe = 253;
constexpr uint8_t kLinieWert1 = 3;
constexpr uint8_t kLinieWert2 = 8;
// Each end stops short of its body by this share of the body's outer radius.
constexpr double kLinieAbstand = 1.25;
// A note circle sounds again once a second while the craft stays inside.
constexpr uint32_t kNotenTakt = 25;

double Abstand(const CQMobGeo& a, const CQMobGeo& b) {
    return std::hypot(a.GibPosition().X() - b.GibPosition().X(), a.GibPosition().Y() - b.GibPosition().Y());
}

bool BeginntMit(const CQString& s, const char* vorne) {
    return s.GibText().rfind(vorne, 0) == 0;
}

bool EndetMit(const CQString& s, const char* hinten) {
    const std::string& t = s.GibText();
    const std::string h(hinten);
    // The size test has to come first, as the subtraction would wrap for a shorter name.
    return t.size() >= h.size() && t.compare(t.size() - h.size(), h.size(), h) == 0;
}

// "Note" at the start, case ignored (A to Z only).
bool IstNotenKreis(const CQString& name) {
    const std::string& t = name.GibText();
    static const char kNote[] = "note";
    if (t.size() < 4) return false;
    for (size_t i = 0; i < 4; ++i) {
        char c = t[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != kNote[i]) return false;
    }
    return true;
}

bool IstZielKreis(const CQMobile& m) {
    return m.GibArt() == CQMobGeo::ArtMbl && m.GibTypus() == CQMobGeo::TypZielKreis;
}

// A target circle named "__...__" that the edition lets work its cargo.
bool IstFrachtKreis(const CQMobile& m) {
    return GibEdition().MitFrachtKreisen() && IstZielKreis(m) && BeginntMit(m.GibName(), "__") &&
           EndetMit(m.GibName(), "__");
}

bool IstFracht(const CQMobile& m) {
    return BeginntMit(m.GibName(), "aa") && EndetMit(m.GibName(), "aa");
}

// An id of 0 is looked up by the name; then the body of the id, or null.
CQMobile* LoeseAuf(CQMobile& besitzer, const CQString& name, uint32_t& id) {
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    if (!reg) return nullptr;
    if (id == 0) {
        if (const CQMobile* o = reg->FindeObjekt(name)) id = o->GibId();
        if (id == 0) return nullptr;
    }
    return reg->FindeMblOderGrv(id);
}

// Ends the task and folds its outcome into the level-success flag.
void EndeMitErgebnis(CQAfgb& t, CQMobile& besitzer) {
    t.SchrittFertig();
    if (CQTamerixAreaObj* reg = AfgbRegistry(&besitzer)) reg->UndLevelErfolg(t.Erfolg != 0);
}

void ZaehlText(CQString& text, int32_t zahl, const CQMobile& besitzer) {
    text.Format("<<%d>>                <<%d>>\n\n\n%s", zahl, zahl, besitzer.GibName().CStr());
}

// A countdown step of a condition that holds: true when the task is due
// to end (the rest was used up).
bool HalteAus(int32_t& rest) {
    if (rest >= 1) {
        --rest;
        return false;
    }
    return true;
}

// Whole percent of a tank's fill; an empty capacity is 0.
int32_t FuellProzent(const CQAreaMblTank& tank) {
    const double kapazitaet = tank.GibKapazitaet();
    if (!(kapazitaet > 0.0)) return 0;
    const double p = 100.0 * tank.GibInhalt() / kapazitaet;
    // Converting a double outside the int32 range is undefined, so such values, and NaN, give 0. A
    // fill of 30 out of 40 gives 75.
    if (!(p > -2147483648.0 && p < 2147483648.0)) return 0;
    return ZuInt32(p);
}

// Compared unsigned: a minimum of -1 turns into 4294967295, which a count of 0 or more always
// misses.
bool Unter(int32_t wert, int32_t min) {
    return static_cast<uint32_t>(wert) < static_cast<uint32_t>(min);
}

void AddMinimumZeile(CQString& text, const char* name, int32_t wert, int32_t min) {
    CQString zeile;
    if (Unter(wert, min))
        zeile.Format("\n? %s: (%d < %d)", name, wert, min);
    else
        zeile.Format("\n! %s: (%d > %d)", name, wert, min);
    text += zeile;
}

// The cargo part of a name: from its third character up to its first
// ".", at least the third character.
CQString FrachtTeil(const CQString& name) {
    // "__P.1__" has its point at index 3 and gives "P"; "aaAB.7aa" has it at 4 and gives "AB".
    // With the point at index 2 or earlier, the third character alone is taken.
    const int32_t punkt = name.Find(".");
    if (punkt < 3) return name.Mid(2, 1);
    return name.Mid(2, punkt - 2);
}

}  // namespace

// --------------------------------------------------- waits on one named body

void CQAfgb_WartenAufAusserhalb::Ausfuhren(CQMobile* besitzer) {
    // An inactive owner freezes the countdown here, while the radar wait below resets it.
    if (!besitzer || !besitzer->IstAktivSchalter()) return;
    CQMobile* o = LoeseAuf(*besitzer, ObjektName, ObjektId);
    if (!o) return;
    // Outside means that the two circles do not touch: radii 3 and 5 need a distance above 8.
    if (Abstand(*besitzer, *o) > o->GibRadius() + besitzer->GibRadius()) {
        if (HalteAus(HalteRest)) EndeMitErgebnis(*this, *besitzer);
    } else {
        HalteRest = HalteSchritte;
    }
    if (HalteRest != 0) ZaehlText(InfoText, HalteRest, *besitzer);
}

void CQAfgb_WartenAufImA1Radar::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQMobile* o = LoeseAuf(*besitzer, ObjektName, ObjektId);
    if (!o) return;
    if (besitzer->IstAktivSchalter() && o->IstImRadar()) {
        if (HalteAus(HalteRest)) EndeMitErgebnis(*this, *besitzer);
    } else {
        HalteRest = HalteSchritte;
    }
}

// ------------------------------------------------------------------- hits

void CQAfgb_WartenAufKKugTreffer::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer || !besitzer->IstAktivSchalter()) return;
    CQMobile* o = LoeseAuf(*besitzer, ObjektName, ObjektId);
    if (ObjektId == 0) return;
    // When the body has gone, the last count stays and is still shown, but the step cannot end the
    // task.
    if (o) {
        TrefferBisher = o->GibTrefferZahl();
        if (static_cast<uint32_t>(TrefferBisher) >= static_cast<uint32_t>(TrefferZahl)) SchrittFertig();
    }
    if (TrefferZahl != 0) {
        // More hits than awaited show as a negative rest.
        const auto rest = static_cast<int32_t>(static_cast<uint32_t>(TrefferZahl) - static_cast<uint32_t>(TrefferBisher));
        // The unsigned difference keeps extreme values from overflowing: 3 awaited and 5 scored
        // give -2.
        ZaehlText(InfoText, rest, *besitzer);
    }
}

// -------------------------------------------------------------- collision

void CQAfgb_WartenAufKollision::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer || !besitzer->IstAktivSchalter()) return;
    CQMobile* o = LoeseAuf(*besitzer, ObjektName, ObjektId);
    if (!o) return;
    // A fast body counts as touching half a frame's way early.
    const double grenze = o->GibRadius() + besitzer->GibRadius() + 0.5 * o->GibGeschwindigkeit();
    // Only the other body's speed counts: radii 4 and 6 with speed 6 touch below 13 instead of 10.
    if (Abstand(*besitzer, *o) < grenze) SchrittFertig();
}

// ---------------------------------------------------------- into the circle

void CQAfgb_WartenAufInnerhalb::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    CQMobile* o = LoeseAuf(*besitzer, ObjektName, ObjektId);
    if (!o) return;
    // A held step changes nothing: minimums, switch, countdown and text stay as they were.
    if (GibEdition().HaeltWartenAufInnerhalb(*besitzer, *o)) return;
    CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    CQTamerixArea* area = besitzer->HolArea();
    const bool notenKreis = IstNotenKreis(besitzer->GibName());

    // Handed over even while the circle is off; a minimum of 0 leaves the level's value alone.
    if (CQLevelFertig* fertig = area ? area->HolLevelFertig() : nullptr) {
        if (TreibWerkTankMin != 0) fertig->SetzZielTreibWerk(TreibWerkTankMin);
        if (KraftWerkTankMin != 0) fertig->SetzZielKraftWerk(KraftWerkTankMin);
    }

    int32_t kw = 0, tw = 0, munition = 0;
    Bereit = 1;
    const bool mitMinimum = TreibWerkTankMin != 0 || KraftWerkTankMin != 0 || WaffenLagerMin != 0;
    if (mitMinimum && o->GibArt() == CQMobGeo::ArtMbl) {
        auto* mbl = static_cast<CQAreaMbl*>(o);
        const CQAreaMblKraftWerk* kraftWerk = mbl->GibKraftWerk();
        const CQAreaMblTreibWerk* treibWerk = mbl->GibTreibWerk();
        // Without both a plant and an engine nothing is tested: Bereit stays 1 and the switch is
        // left as it is. A missing weapon bay, in contrast, counts as 0 rounds and misses an
        // ammunition minimum.
        if (kraftWerk && treibWerk) {
            kw = FuellProzent(*kraftWerk);
            tw = FuellProzent(*treibWerk);
            if (const CQAreaMblWaffen* waffen = mbl->GibWaffen())
                munition = static_cast<int32_t>(static_cast<uint32_t>(waffen->GeladeneSchuesse()) +
                                                static_cast<uint32_t>(waffen->MunitionsBestand()));
            if ((TreibWerkTankMin != 0 && Unter(tw, TreibWerkTankMin)) ||
                (KraftWerkTankMin != 0 && Unter(kw, KraftWerkTankMin)) ||
                (WaffenLagerMin != 0 && Unter(munition, WaffenLagerMin)))
                Bereit = 0;
            // A circle whose minimums the craft misses switches itself off.
            besitzer->SetzAktiv(Bereit != 0);
        }
    }

    if (!besitzer->IstAktivSchalter()) {
        HalteRest = HalteSchritte;
    } else {
        const bool frachtKreis = IstFrachtKreis(*besitzer);
        if (frachtKreis && IstFracht(*o)) {
            CQTamerixWelt* welt = besitzer->HolWelt();
            if (CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr) {
                CQPunkt b = besitzer->GibVorigePosition();
                CQPunkt q = o->GibVorigePosition();
                const double d = std::hypot(q.X() - b.X(), q.Y() - b.Y());
                // Bodies on the same spot have no direction and would divide by zero. Otherwise
                // both ends move towards each other: 100 apart with outer radii 20 and 8, they are
                // cut by 25 and 10 and the line is 65 long.
                if (d > 0.0) {
                    const double ux = (q.X() - b.X()) / d, uy = (q.Y() - b.Y()) / d;
                    const double rb = kLinieAbstand * besitzer->GibRandRadius();
                    const double ro = kLinieAbstand * o->GibRandRadius();
                    b.Verschiebe(ux * rb, uy * rb);
                    q.Verschiebe(-ux * ro, -uy * ro);
                }
                zeichnen->Linie(kLinieEbene, kLinieLayer, static_cast<int32_t>(besitzer->GibId()), b, q,
                                kLinieFarbe, kLinieWert1, kLinieWert2);
            }
        }

        // Circle radius 50, body radius 6 and speed 4 give a limit of 56 with the edition's touch
        // rule, else 52.
        const double zugabe = GibEdition().MitBeruehrungInnerhalb() ? o->GibRadius() : 0.5 * o->GibGeschwindigkeit();
        const bool drinnen = Abstand(*besitzer, *o) <= besitzer->GibRadius() + zugabe;
        if (drinnen) {
            // Has to be read before HalteAus lowers the rest, since a full rest is the mark of
            // having just entered. Later steps sound only at frame numbers divisible by 25.
            const bool ersterSchritt = HalteRest == HalteSchritte;
            if (notenKreis && (ersterSchritt || (area && area->GibFrameZahl() % kNotenTakt == 0))) {
                CQTamerixWelt* welt = besitzer->HolWelt();
                if (CQMusik* instrument = GeladenesInstrument(welt ? welt->HolMusik() : nullptr)) {
                    const int32_t note = besitzer->GibNotenIndex();
                    if (note >= 0 && note < instrument->GibTonZahl()) instrument->SpielNote(note, true, false);
                }
            }
            if (HalteAus(HalteRest)) {
                if (frachtKreis && o->IstGekoppelt()) {
                    // The tow is dropped first; a later step delivers.
                    o->LoeseKoppelung();
                } else {
                    EndeMitErgebnis(*this, *besitzer);
                    if (reg) reg->MerkeObjekt(o, 1);
                }
            }
        } else {
            HalteRest = HalteSchritte;
        }
    }

    // Replaces the whole text, so it has to come before the minimum lines, which are appended.
    if (HalteRest != 0)
        ZaehlText(InfoText, HalteRest, *besitzer);
    else
        InfoText = besitzer->GibName();
    if (TreibWerkTankMin != 0) AddMinimumZeile(InfoText, "TreibWerkTank", tw, TreibWerkTankMin);
    if (KraftWerkTankMin != 0) AddMinimumZeile(InfoText, "KraftWerkTank", kw, KraftWerkTankMin);
    if (WaffenLagerMin != 0) AddMinimumZeile(InfoText, "WaffenLager  ", munition, WaffenLagerMin);
}

// ------------------------------------------------------ objects in the zone

namespace {

// Links a class word to the two numbers that go unchanged into the registry query.
struct KlassenZeile {
    const char* wort;
    int32_t klasse;
    int32_t art;
};

constexpr KlassenZeile kKlassen[] = {
    {"ASTEROIDEN", 1, 0}, {"PLANETEN", 1, 1},     {"GRAVITATOR", 1, 2},
    {"ERKUNDER", 2, 1003}, {"SATELLIT", 2, 1019}, {"JEDEN", -1, -1},
};

}  // namespace

void CQAfgbWartenZone::Setze(const CQString& klassenWort, int32_t halteSchritte, uint8_t erfolg) {
    KlassenWort = klassenWort;
    HalteSchritte = halteSchritte;
    HalteRest = halteSchritte;
    Ergebnis = 0;
    // Case does not matter. A word that is not in the table leaves ObjektKlasse and ObjektArt at
    // their former values.
    for (const KlassenZeile& z : kKlassen) {
        if (klassenWort.CompareNoCase(z.wort) == 0) {
            ObjektKlasse = z.klasse;
            ObjektArt = z.art;
            break;
        }
    }
    Erfolg = erfolg;
}

bool CQAfgbWartenZone::ZonenTest(CQMobile& besitzer) const {
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    // Frage is the registry method picked by the constructor, called through a pointer to member.
    // Without a registry the condition counts as failed, for the wait on an empty zone too.
    return reg && (reg->*Frage)(ObjektKlasse, ObjektArt, besitzer.GibRadiusRel(), besitzer.GibPosition());
}

void CQAfgbWartenZone::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer || !besitzer->IstAktivSchalter()) return;
    Ergebnis = ZonenTest(*besitzer) ? 1 : 0;
    if (Ergebnis == 1) {
        if (HalteRest >= 1) {
            // A condition that merely holds is put back to 0, so Ergebnis stays 1 only in the step
            // that ends the wait.
            Ergebnis = 0;
            --HalteRest;
        } else {
            // May set Ergebnis to 0 and so refuse the end. HalteRest stays 0, so the question
            // comes again in the next step if the zone query still succeeds.
            VorDemEnde(*besitzer);
            if (Ergebnis == 1) EndeMitErgebnis(*this, *besitzer);
        }
    } else {
        HalteRest = HalteSchritte;
    }
    if (HalteRest != 0) ZaehlText(InfoText, HalteRest, *besitzer);
}

CQAfgb_WartenAufObjekteInnerhalb::CQAfgb_WartenAufObjekteInnerhalb()
    : CQAfgbWartenZone(&CQTamerixAreaObj::FindeInnerhalb) {
    Benenne("CQAfgb_WartenAufObjekteInnerhalb", "WartenAufObjekteInnerhalb", ArtId);
}

// The delivery of a cargo circle named "__P.…": only a body named "aaP.…"
// ends the wait; a towed one is dropped first.
void CQAfgb_WartenAufObjekteInnerhalb::VorDemEnde(CQMobile& besitzer) {
    // Other owners return with Ergebnis still 1, and their wait ends normally.
    if (!GibEdition().MitFrachtKreisen() || !IstZielKreis(besitzer) || !BeginntMit(besitzer.GibName(), "__"))
        return;
    CQTamerixAreaObj* reg = AfgbRegistry(&besitzer);
    CQMobile* o = reg ? reg->HolGemerktesObjekt() : nullptr;
    if (!o) {
        Ergebnis = 0;
        return;
    }
    CQString p = FrachtTeil(besitzer.GibName());
    // A circle "__?P.1__" first gives "?P" and without the mark "P", which matches the body
    // "aaP.7aa".
    if (BeginntMit(p, "?")) p = p.Mid(1);
    if (BeginntMit(o->GibName(), "aa") && p == FrachtTeil(o->GibName())) {
        // Free cargo is flagged and the wait ends in this step. Towed cargo loses its tow now, and
        // the end is left to a later step that finds it free.
        if (!o->IstGekoppelt()) {
            o->SetzeExodusion(true);
        } else {
            o->LoeseKoppelung();
            Ergebnis = 0;
        }
        return;
    }
    Ergebnis = 0;
}

CQAfgb_WartenAufKeineObjekteInnerhalb::CQAfgb_WartenAufKeineObjekteInnerhalb()
    : CQAfgbWartenZone(&CQTamerixAreaObj::KeinesInnerhalb) {
    Benenne("CQAfgb_WartenAufKeineObjekteInnerhalb", "WartenAufKeineObjekteInnerhalb", ArtId);
}

CQAfgb_WartenAufObjekteAusserhalb::CQAfgb_WartenAufObjekteAusserhalb()
    : CQAfgbWartenZone(&CQTamerixAreaObj::FindeAusserhalb) {
    Benenne("CQAfgb_WartenAufObjekteAusserhalb", "WartenAufObjekteAusserhalb", ArtId);
}

// ------------------------------------------------------------ object count

int32_t GibObjektZahlNachKategorie(const CQMobile* besitzer, const CQString& kategorie) {
    const CQTamerixAreaObj* reg = AfgbRegistry(besitzer);
    if (!reg) return -1;
    const std::string& k = kategorie.GibText();
    if (k == "OBJEKTE") return reg->GibObjektZahl();
    if (k == "AREA_GRAVO") return reg->GibGrvZahl();
    if (k == "AREA_AAMBL" || k == "DEF_GRV_MOBIL") return reg->GibMobiKlammerZahl();
    if (k == "AREA_KUGEL") return reg->GibKuglZahl();
    if (k == "AREA_BOJEN") return reg->GibBojsZahl();
    if (k == "DEF_GRV_MEGAGRAV") return reg->GibMegaZahl();
    if (k == "DEF_GRV_PLANET") return reg->GibPlanZahl();
    if (k == "DEF_GRV_GRAVITATOR") return reg->GibGravZahl();
    if (k == "DEF_GRV_ASTEROID") return reg->GibAstrZahl();
    // No body of the play area is a comet (a comet's tail is particles,
    // counted among the projectiles), so the registry keeps no such count.
    if (k == "KOMETEN") return 0;
    if (k == "FOMBLS") return reg->GibMobiZahl();
    if (k == "DEF_OBJ_ZIELKREIS") return reg->GibZkrsZahl();
    return -1;
}

void CQAfgb_WartenAufObjektZahl::Ausfuhren(CQMobile* besitzer) {
    if (!besitzer) return;
    const int32_t n = GibObjektZahlNachKategorie(besitzer, Kategorie);
    // Needs the exact number: with 3 awaited, a count that goes from 4 to 2 between two steps does
    // not end the wait. The first test keeps the -1 of an unknown word from matching a Zahl of -1.
    if (n >= 0 && n == Zahl) SchrittFertig();
}
