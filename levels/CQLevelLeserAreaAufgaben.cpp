// Task lines of [OBJEKTE]: "AUFGABE.<keyword>= <body>, <fields>" gives the
// named body one more task through the add operations of its list.
#include <cstddef>
#include <cstdint>
#include <limits>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/Geometrie.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQAufgabenFelder.h"
#include "levels/CQLevelLeserArea.h"
#include "physics/CQMobile.h"
#include "platform/Laufzeit.h"
#include "tasks/BedingungsNamen.h"
#include "tasks/CQAufgaben.h"

namespace {

constexpr double kPi = 3.141592653589793;

// Mid, but empty from an index at or past the end (Mid gives the whole text
// past the end).
CQString Ab(const CQString& text, int32_t start) {
    // A field of just "%" shows the need: Ab(f, 1) then gives empty text, where Mid would hand the
    // "%" back.
    if (start >= text.GetLength()) return CQString();
    return text.Mid(start);
}

// The length is tested first, so an empty field answers false without its first character being
// read.
bool BeginntMit(const CQString& text, char zeichen) {
    return text.GetLength() > 0 && text.CStr()[0] == zeichen;
}

// Brings a computed real into the int32_t range before it is converted, since C++ leaves the
// conversion of an out-of-range real undefined. Values beyond either end become that end, so 3e9
// gives 2147483647.
int32_t GanzBegrenzt(double wert) {
    // A value differs from itself just when it is NaN; NaN would also pass both range tests below,
    // so it is turned into 0 here.
    if (!(wert == wert)) return 0;
    if (wert >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (wert <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return ZuInt32(wert);
}

// What one task line works on.
struct Zeile {
    // LeseAufgabenZeile fills these members by position, so their order must match its braces. The
    // references are borrowed for one line. The field list works as a cursor: a read takes the
    // next field, so the order of the calls below is the order of the fields in the script.
    CQLevelLeserArea& leser;
    CQAufgabenFelder& felder;
    CQMobile& objekt;
    CQTamerixArea& area;
    CQZufall* zufall;  // null: every random value is 0

    CQAufgaben& Liste() const { return *objekt.GibAufgaben(); }
    // Draws anew at each call, so a caller that needs the same value twice has to keep it.
    double Prozent() const { return zufall ? zufall->Naechster() : 0.0; }

    // "integer with definitions": a field beginning "@_" through the
    // reader's definitions.
    int32_t GanzMitDefinition() { return leser.GanzzahlVonZeile(felder.Text()); }
    // "%" n: n percent of the speed limit.
    double Geschwindigkeit() {
        // Takes one field. With a speed limit of 8, "%50" gives 50 * 0.01 * 8 = 4, while "50"
        // stays 50.
        const CQString f = felder.Text();
        if (BeginntMit(f, '%')) return LzAtof(Ab(f, 1).CStr()) * 0.01 * area.GibMaxVg();
        return LzAtof(f.CStr());
    }
    // "%" n: n percent of 300.
    double Geschwindigkeit300() {
        // Unlike Geschwindigkeit, this does not depend on the play area's limit: "%50" is 150
        // everywhere.
        const CQString f = felder.Text();
        if (BeginntMit(f, '%')) return LzAtof(Ab(f, 1).CStr()) * 300.0 / 100.0;
        return LzAtof(f.CStr());
    }
    // "%" n: n percent of the reference field's width.
    double PositionX() {
        // A field without "%" is passed on as the plain number, with no null point or centre
        // applied to it.
        const CQString f = felder.Text();
        if (BeginntMit(f, '%')) return leser.ProzentBreite(LzAtof(Ab(f, 1).CStr()));
        return LzAtof(f.CStr());
    }
    double Winkel() { return CQLevelLeserArea::Winkel(felder.Text()); }

    // The coordinates of an instruction: "X" or "Y" the body's own, "Zx" or
    // "Zy" a random 25 ... 75 percent of the reference field.
    double AnweisungsKoordinate(bool x) {
        // The flag x picks the axis throughout: the letter accepted, the body's own coordinate,
        // and width or height as the base of percentages. "X" and "Y" match in either case, "Zx"
        // and "Zy" just as written.
        const CQString f = felder.Text();
        if (f.EqualsNoCase(x ? "X" : "Y")) return x ? objekt.GibPosition().X() : objekt.GibPosition().Y();
        auto prozent = [this, x](double p) { return x ? leser.ProzentBreite(p) : leser.ProzentHoehe(p); };
        if (f == (x ? "Zx" : "Zy")) {
            // The drawn number is cut to the range, not scaled into it: 10 becomes 25 and 90
            // becomes 75. Without a random source the 0 also ends up as 25.
            int32_t p = zufall ? zufall->NaechsterGanz() : 0;
            if (p < 25) p = 25;
            if (p > 75) p = 75;
            return prozent(static_cast<double>(p));
        }
        if (BeginntMit(f, '%')) return prozent(LzAtof(Ab(f, 1).CStr()));
        return LzAtof(f.CStr());
    }
};

using ZeilenLeser = void (*)(Zeile&);

// One keyword and the function that reads its remaining fields. The reader is a plain function
// pointer, so a lambda in the table can't capture anything and gets all it needs through Zeile.
struct Kennwort {
    const char* wort;
    ZeilenLeser lesen;
};

void LeseWarten(Zeile& z) {
    const CQString f = z.felder.Text();
    // A field without "#" is an exact number of frames and uses up no random value.
    if (!BeginntMit(f, '#')) {
        z.Liste().NeuWarten(LzAtol(f.CStr()));
        return;
    }
    // "#n": 95 ... 105 % of n frames.
    const double n = static_cast<double>(LzAtol(Ab(f, 1).CStr()));
    // For "#200" the base is 190 and the random share at most 20: a draw of 50 gives 190 + 10 =
    // 200, a draw of 100 gives 210. Without a random source the wait is 190. The clamp covers
    // numbers whose 105 % no longer fits an int32_t.
    z.Liste().NeuWarten(GanzBegrenzt(0.95 * n + 0.1 * n * z.Prozent() / 100.0));
}

// Number, presses, a number without effect, frames before the level fails.
template <void (CQAufgaben::*Neu)(int32_t, int32_t, uint8_t, int32_t)>
void LeseZaehlWarte(Zeile& z) {
    // The numbers are read into locals first because C++ does not fix the order in which call
    // arguments are evaluated; several reads inside one call could swap fields. The other readers
    // keep to this too, leaving at most one read in the final call.
    const int32_t nr = z.GanzMitDefinition();
    const int32_t anzahl = z.GanzMitDefinition();
    // The result is dropped on purpose: the read moves the cursor past the third field, so that
    // the next one is the frame limit. The add operation gets a fixed 0 in its place.
    z.felder.Ganz();
    (z.Liste().*Neu)(nr, anzahl, 0, z.GanzMitDefinition());
}

// Fields in order: label, condition name, comparison, comparison value and an optional object
// name, empty when absent. The condition name is turned into its code here, so the list receives a
// number. "TRUE" and 0.0 are the same fixed values that an opening SOLANGEBIS line passes.
void LeseGehZuWenn(Zeile& z) {
    const CQString marke = z.felder.Text();
    const int32_t bedingung = GibBedingungsCode(z.felder.Text());
    const CQString vergleich = z.felder.Text();
    const double wert = GibVergleichsWert(z.felder.Text());
    const CQString name = z.felder.Mehr() ? z.felder.Text() : CQString();
    z.Liste().NeuGehZuWenn(marke, bedingung, vergleich, wert, "TRUE", 0.0, name);
}

void LeseDialogStarten(Zeile& z) {
    const int32_t nr = z.felder.Ganz();
    // Written in braces, the text may hold commas.
    CQString text = z.felder.RestOhneKomma();
    // "{Halt, wer da}" becomes "Halt, wer da". Text without an opening brace is passed on
    // unchanged, even if it ends in "}".
    if (BeginntMit(text, '{')) {
        text = Ab(text, 1);
        // The length is tested again because a lone "{" leaves nothing after the first cut. A
        // missing closing brace is accepted and the text kept whole.
        if (text.GetLength() > 0 && text.CStr()[text.GetLength() - 1] == '}')
            text = text.Left(text.GetLength() - 1);
    }
    z.Liste().NeuDialogStarten(nr, text);
}

void LeseBefehl(Zeile& z) {
    // Slots of the input layer's command table.
    const CQString wort = z.felder.Text();
    // 0 marks a word that is not in this list; such a line adds no task.
    int32_t slot = 0;
    if (wort == "STARTMENU") slot = 16;
    else if (wort == "HAUPTMENU") slot = 18;
    else if (wort == "RADAR_EIN") slot = 216;
    else if (wort == "RADAR_AUS") slot = 217;
    if (slot != 0) z.Liste().NeuBefehl(slot);
}

void LeseUmkreisung(Zeile& z) {
    const CQString name = z.felder.Text();
    const CQString zentrum = z.felder.Text();
    // The radius follows the rule for x positions, so "%10" is a tenth of the reference field's
    // width.
    const double radius = z.PositionX();
    double winkel = z.Winkel();
    double geschw = z.Geschwindigkeit();
    // A negative speed: either way round, from a random start angle.
    if (geschw < 0.0) {
        // The sign carries the direction. With -5, a draw of 70 gives 5 and a draw of 30 leaves
        // -5. Without a random source the draw counts as 0, so the speed stays negative.
        if (z.Prozent() > 50.0) geschw = -geschw;
        // The random part is added to the angle from the line and does not replace it. Without a
        // random source the angle stays as written.
        if (geschw != 0.0 && z.zufall) winkel += z.zufall->Wert(-kPi, 2.0 * kPi);
    }
    z.Liste().NeuUmkreisung(name, zentrum, radius, winkel, geschw);
}

void LeseWartenAufFeind(Zeile& z) {
    const CQString feind = z.felder.Text();
    // Both numbers may be left out from the end of the line; a missing one counts as 0.
    const int32_t erkennen = z.felder.Mehr() ? z.felder.Ganz() : 0;
    const int32_t grenze = z.felder.Mehr() ? z.felder.Ganz() : 0;
    z.Liste().NeuWartenAufFeind(feind, erkennen, grenze);
}

void LeseJagerAngriffMitKanonenAuf(Zeile& z) {
    // The script puts the target name last, after the weapon and the shots, so both numbers must
    // be taken before the name is read in the call.
    const int32_t waffe = z.felder.Ganz();
    const int32_t schuesse = z.felder.Ganz();
    z.Liste().NeuJagerAngriffMitKanonenAuf(waffe, schuesse, z.felder.Text());
}

// A target point when the target field begins with "%" or reads as a real
// other than 0; else a name ("0" and empty included).
void LeseGehZumZiel(Zeile& z) {
    const double abstand = z.felder.Real();
    const double geschw = z.Geschwindigkeit();
    const double maxGeschw = z.Geschwindigkeit();
    // These four fields are common to both forms and come before the target, so they are read
    // before it is known whether a name or a point follows.
    const int32_t schritte = z.felder.Ganz();
    const CQString ziel = z.felder.Text();
    // A point with x = 0 therefore has to be written "%0": a plain "0" fails both tests and is
    // looked up as a name.
    if (!BeginntMit(ziel, '%') && LzAtof(ziel.CStr()) == 0.0) {
        z.Liste().NeuGehZumZielObjekt(ziel, abstand, geschw, maxGeschw, schritte);
        return;
    }
    const double x = BeginntMit(ziel, '%') ? z.leser.ProzentBreite(LzAtof(Ab(ziel, 1).CStr())) : LzAtof(ziel.CStr());
    // The y field exists just in the point form. It is read after the name form has returned, and
    // its "%" refers to the height, not the width.
    const CQString feldY = z.felder.Text();
    const double y = BeginntMit(feldY, '%') ? z.leser.ProzentHoehe(LzAtof(Ab(feldY, 1).CStr())) : LzAtof(feldY.CStr());
    z.Liste().NeuGehZumZielPunkt(CQPunkt(x, y), abstand, geschw, maxGeschw, schritte);
}

void LeseZielKreis(Zeile& z) {
    const CQString name = z.felder.Text();
    CQString modus = z.felder.Text();
    // The mode is raised to upper case, so "ein" works here although the keyword before it must
    // match exactly.
    modus.MakeUpper();
    CQAufgaben& l = z.Liste();
    if (modus == "FERTIG") {
        l.NeuZielKreisFertig(name);
    } else if (modus == "ADDZAHLER") {
        // This mode alone has two more fields, a kind and a number; they are read in this branch
        // so that the other modes don't consume them.
        const CQString art = z.felder.Text();
        l.NeuZielKreisMitModus(name, modus, art, z.felder.Ganz());
    } else if (modus == "EIN") {
        l.NeuZielKreis(name, 1);
    } else if (modus == "AUS") {
        l.NeuZielKreis(name, 0);
    } else if (modus == "AKTIV" || modus == "STOPP" || modus == "-AUS") {
        // These words have no kind of their own, so the mode is passed in both places with the
        // number 0. A mode that matches no branch adds no task.
        l.NeuZielKreisMitModus(name, modus, modus, 0);
    }
}

void LeseAnweisungAnMbl(Zeile& z) {
    // The sender is the body that owns the list, taken from the object itself; the line names just
    // the receiver.
    const CQString eigen = z.objekt.GibName();
    const CQString ziel = z.felder.Text();
    const CQString art = z.felder.Text();
    CQAufgaben& l = z.Liste();
    if (art.EqualsNoCase("SETZ_TON")) {
        l.NeuAnweisungSetzTon(eigen, ziel, z.felder.Text());
    } else if (art.EqualsNoCase("SETZ_INFO")) {
        const int32_t nr = z.felder.Ganz();
        l.NeuAnweisungSetzInfo(eigen, ziel, nr, z.felder.Text());
    } else if (art.EqualsNoCase("POSVEKRI")) {
        // "X" and "Y" here stand for the position of the sending body at the moment the line is
        // read, not when the instruction is carried out.
        const double x = z.AnweisungsKoordinate(true);
        const double y = z.AnweisungsKoordinate(false);
        const double richtung = z.felder.Real();
        // This speed is a percentage of 300, not of the area's limit, so "%50" means something
        // else here than in a DREH or BREMSAUF neighbour such as GEHZUMZIEL.
        const double geschw = z.Geschwindigkeit300();
        l.NeuAnweisungPosVekRi(eigen, ziel, CQPunkt(x, y), richtung, geschw, z.felder.Ganz());
    } else if (art.EqualsNoCase("POS_1_VEKRI") || art.EqualsNoCase("POS_Z_VEKRI")) {
        // Both kinds have the same fields as POSVEKRI without the two coordinates, so they are
        // read once and the kind is tested again just to pick the add operation. An unknown kind
        // adds nothing.
        const double richtung = z.felder.Real();
        const double geschw = z.Geschwindigkeit300();
        const int32_t faellig = z.felder.Ganz();
        if (art.EqualsNoCase("POS_1_VEKRI"))
            l.NeuAnweisungPos1VekRi(eigen, ziel, richtung, geschw, faellig);
        else
            l.NeuAnweisungPosZVekRi(eigen, ziel, richtung, geschw, faellig);
    }
}

void LeseSpielNoten(Zeile& z) {
    int32_t takt = z.felder.Ganz();
    // A 1 is raised to 2; other values, 0 and negative ones included, pass unchanged.
    if (takt == 1) takt = 2;
    // The melody's commas are written as ":" so that the line's fields stay.
    CQString noten = z.felder.Text();
    // "c:e:g" becomes "c,e,g". This has to follow the splitting into fields, or the melody would
    // fall apart into several of them.
    noten.Replace(":", ",");
    const double zeitWert = z.felder.Real();
    const int32_t zahlA = z.felder.Ganz();
    const int32_t zahlB = z.felder.Ganz();
    const double x = z.felder.Real();
    const double y = z.felder.Real();
    const double radius = z.felder.Real();
    // The point's third component carries the radius, not a height.
    z.Liste().NeuSpielNoten(takt, noten, zeitWert, zahlA, zahlB, CQPunkt(x, y, radius));
}

void LeseWartenAufInnerhalb(Zeile& z) {
    const CQString name = z.felder.Text();
    int32_t halten = 0;
    int32_t treibWerkTank = 0;
    int32_t kraftWerkTank = 0;
    int32_t waffenLager = 0;
    // Unlike the numbers above, a missing flag counts as 1. A line with just a name and "20" gives
    // halten 20, the three stores 0 and erfolg 1.
    uint8_t erfolg = 1;
    // Once nothing is left it stays so: each field only after the one before.
    if (z.felder.Mehr()) halten = z.felder.Ganz();
    if (z.felder.Mehr()) treibWerkTank = z.felder.Ganz();
    if (z.felder.Mehr()) kraftWerkTank = z.felder.Ganz();
    if (z.felder.Mehr()) waffenLager = z.felder.Ganz();
    if (z.felder.Mehr()) erfolg = z.felder.Flag();
    z.Liste().NeuWartenAufInnerhalb(name, halten, treibWerkTank, kraftWerkTank, waffenLager, erfolg);
}

// Name or class word, optional hold steps and flag.
struct HaltenUndFlag {
    CQString name;
    int32_t halten = 0;
    uint8_t erfolg = 1;
};
HaltenUndFlag LeseHaltenUndFlag(Zeile& z) {
    HaltenUndFlag h;
    // The name is always taken, while the two others keep their defaults when the line ends early:
    // 0 and 1. Returning them together lets the callers pass them in one call without depending on
    // the order of evaluation.
    h.name = z.felder.Text();
    if (z.felder.Mehr()) h.halten = z.felder.Ganz();
    if (z.felder.Mehr()) h.erfolg = z.felder.Flag();
    return h;
}

// Name and an optional integer, 0 when absent.
struct NameUndZahl {
    CQString name;
    int32_t zahl = 0;
};
NameUndZahl LeseNameUndZahl(Zeile& z) {
    NameUndZahl n;
    // Shared by waits whose number is optional, so a line with a name alone is complete.
    n.name = z.felder.Text();
    if (z.felder.Mehr()) n.zahl = z.felder.Ganz();
    return n;
}

// Exactly as written, case included.
const Kennwort kKennworte[] = {
    {"WARTEN", LeseWarten},
    {"MARKE", [](Zeile& z) { z.Liste().NeuMarke(z.felder.Text()); }},
    {"GEHZU", [](Zeile& z) { z.Liste().NeuGehZu(z.felder.Text()); }},
    {"GEHZUWENN", LeseGehZuWenn},
    {"WIEDERHOLE_B", [](Zeile& z) { z.Liste().NeuWiederholeAnfang(z.felder.Ganz()); }},
    {"WIEDERHOLE_E", [](Zeile& z) { z.Liste().NeuWiederholeEnde(); }},
    {"VONVORNE", [](Zeile& z) { z.Liste().NeuVonVorne(); }},
    {"LEVELFERTIG", [](Zeile& z) { z.Liste().NeuLevelFertig(z.felder.Ganz()); }},
    {"DIALOGSTARTEN", LeseDialogStarten},
    {"BEFEHL", LeseBefehl},
    {"EXODUS", [](Zeile& z) { z.Liste().NeuExodus(z.felder.Text()); }},
    {"EXODUSION", [](Zeile& z) { z.Liste().NeuExodusion(z.felder.Text()); }},
    {"ZERSTORUNG", [](Zeile& z) { z.Liste().NeuZerstorung(z.felder.Text()); }},
    {"UMKREISUNG", LeseUmkreisung},
    {"WARTENAUFFEIND", LeseWartenAufFeind},
    {"JAGERANGRIFFMITKANONENAUF", LeseJagerAngriffMitKanonenAuf},
    {"DREH", [](Zeile& z) { z.Liste().NeuDreh(z.Winkel()); }},
    {"BREMSAUF", [](Zeile& z) { z.Liste().NeuBremsAuf(z.Geschwindigkeit()); }},
    {"GEHZUMZIEL", LeseGehZumZiel},
    {"GEHINUMLAUFBAHN",
     [](Zeile& z) {
         // The script gives the speed first, the add operation takes it last. The local keeps the
         // reading order; two reads inside the call could take the name for the speed.
         const double geschw = z.Geschwindigkeit();
         z.Liste().NeuGehInUmlaufBahn(z.felder.Text(), geschw);
     }},
    {"KTRLUMLAUFBAHN",
     [](Zeile& z) {
         const double geschw = z.Geschwindigkeit();
         z.Liste().NeuKtrlUmlaufBahn(z.felder.Text(), geschw);
     }},
    {"AUSWEICHMANOVER", [](Zeile& z) { z.Liste().NeuAusweichManover(z.felder.Ganz()); }},
    {"JAGERANGRIFFMITRAKETEAUF",
     [](Zeile& z) {
         const int32_t salven = z.felder.Ganz();
         const int32_t ohneTest = z.felder.Ganz();
         const int32_t art = z.felder.Ganz();
         z.Liste().NeuJagerAngriffMitRaketeAuf(salven, ohneTest, art, z.felder.Text());
     }},
    {"FEUER",
     [](Zeile& z) {
         const int32_t waffe = z.felder.Ganz();
         z.Liste().NeuFeuer(waffe, z.felder.Ganz());
     }},

    {"EXPLOSION", [](Zeile& z) { z.Liste().NeuExplosion(z.felder.Text()); }},
    {"OBJEKTESTOPPENAUF",
     [](Zeile& z) {
         const CQString wort = z.felder.Text();
         z.Liste().NeuObjekteStoppenAuf(wort, z.Geschwindigkeit300());
     }},
    {"OBJEKTETELEPORT", [](Zeile& z) { z.Liste().NeuObjekteTeleport(z.felder.Text()); }},
    {"MARKOBJEKT",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         // The number may also be a "@_" definition, which a plain Ganz() would not look up.
         z.Liste().NeuMarkObjekt(name, z.GanzMitDefinition());
     }},
    {"BONUS",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         z.Liste().NeuBonus(name, z.GanzMitDefinition());
     }},
    {"MALUS",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         z.Liste().NeuMalus(name, z.GanzMitDefinition());
     }},
    {"MACHKRACH", [](Zeile& z) { z.Liste().NeuMachKrach(z.felder.Text()); }},
    {"ZIELKREIS", LeseZielKreis},
    {"ZIELKREIS_IN_INFO2",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         z.Liste().NeuZielKreisInInfo2(name, z.felder.Text());
     }},
    {"ANWEISUNGANMBL", LeseAnweisungAnMbl},

    {"SPIELNOTE", [](Zeile& z) { z.Liste().NeuSpielNote(z.felder.Text()); }},
    {"SPIELNOTEN", LeseSpielNoten},
    {"SPIELNOTENADD", [](Zeile& z) { z.Liste().NeuSpielNotenAdd(z.felder.Text()); }},
    {"SPIELNOTENWIEDER", [](Zeile& z) { z.Liste().NeuSpielNotenWieder(z.felder.Ganz()); }},
    {"SPIELNOTENWIEDERADD", [](Zeile& z) { z.Liste().NeuSpielNotenWiederAdd(z.felder.Ganz()); }},
    {"SPIELNOTENAKTIVIERUNG", [](Zeile& z) { z.Liste().NeuSpielNotenAktivierung(z.felder.Text()); }},

    {"WARTENAUFINNERHALB", LeseWartenAufInnerhalb},
    {"WARTENAUFAUSSERHALB",
     [](Zeile& z) {
         const HaltenUndFlag h = LeseHaltenUndFlag(z);
         z.Liste().NeuWartenAufAusserhalb(h.name, h.halten, h.erfolg);
     }},
    {"WARTENAUFIMA1RADAR",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufImA1Radar(n.name, n.zahl);
     }},
    {"WARTENAUFKOLLISION", [](Zeile& z) { z.Liste().NeuWartenAufKollision(z.felder.Text()); }},
    {"WARTENAUFKKUGTREFFER",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufKKugTreffer(n.name, n.zahl);
     }},
    {"WARTENAUFOBJEKTZAHL",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufObjektZahl(n.name, n.zahl);
     }},
    {"WARTENAUFKEINEOBJEKTEINNERHALB",
     [](Zeile& z) {
         const HaltenUndFlag h = LeseHaltenUndFlag(z);
         z.Liste().NeuWartenAufKeineObjekteInnerhalb(h.name, h.halten, h.erfolg);
     }},
    {"WARTENAUFOBJEKTEINNERHALB",
     [](Zeile& z) {
         const HaltenUndFlag h = LeseHaltenUndFlag(z);
         z.Liste().NeuWartenAufObjekteInnerhalb(h.name, h.halten, h.erfolg);
     }},
    {"WARTENAUFOBJEKTEAUSSERHALB",
     [](Zeile& z) {
         const HaltenUndFlag h = LeseHaltenUndFlag(z);
         z.Liste().NeuWartenAufObjekteAusserhalb(h.name, h.halten, h.erfolg);
     }},

    {"WARTENAUFAKKUVOLL",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufAkkuVoll(n.name, n.zahl);
     }},
    {"WARTENAUFAKKUHALBVOLL",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufAkkuHalb(n.name, n.zahl);
     }},
    {"WARTENAUFKRAFTWERKTANKVOLL",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufKraftWerkTankVoll(n.name, n.zahl);
     }},
    {"WARTENAUFKRAFTWERKTANKHALBVOLL",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufKraftWerkTankHalb(n.name, n.zahl);
     }},
    {"WARTENAUFTREIBWERKTANKVOLL",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufTreibWerkTankVoll(n.name, n.zahl);
     }},
    {"WARTENAUFTREIBWERKTANKHALBVOLL",
     [](Zeile& z) {
         const NameUndZahl n = LeseNameUndZahl(z);
         z.Liste().NeuWartenAufTreibWerkTankHalb(n.name, n.zahl);
     }},
    {"WARTENAUFKEINEMUNITIONMEHR",
     [](Zeile& z) {
         const HaltenUndFlag h = LeseHaltenUndFlag(z);
         z.Liste().NeuWartenAufKeineMunitionMehr(h.name, h.halten, h.erfolg);
     }},
    {"TREIBWERKUNFALL",
     [](Zeile& z) {
         // In the accident lines the percentage stands before the name, the reverse of the waits
         // above.
         const double prozent = z.felder.Real();
         z.Liste().NeuTreibWerkUnfall(prozent, z.felder.Text());
     }},
    {"TREIBWERKTANKUNFALL",
     [](Zeile& z) {
         const double prozent = z.felder.Real();
         z.Liste().NeuTreibWerkTankUnfall(prozent, z.felder.Text());
     }},
    {"KRAFTWERKUNFALL",
     [](Zeile& z) {
         const double prozent = z.felder.Real();
         z.Liste().NeuKraftWerkUnfall(prozent, z.felder.Text());
     }},
    {"KRAFTWERKTANKUNFALL",
     [](Zeile& z) {
         const double prozent = z.felder.Real();
         z.Liste().NeuKraftWerkTankUnfall(prozent, z.felder.Text());
     }},
    {"AKKUUNFALL",
     [](Zeile& z) {
         const double prozent = z.felder.Real();
         z.Liste().NeuAkkuUnfall(prozent, z.felder.Text());
     }},
    {"HULLEUNFALL",
     [](Zeile& z) {
         const double prozent = z.felder.Real();
         z.Liste().NeuHulleUnfall(prozent, z.felder.Text());
     }},
    {"LEITLINIE",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         // Both numbers may be definitions. The first is held in a local so that it can't change
         // places with the second.
         const int32_t unsichtbar = z.GanzMitDefinition();
         z.Liste().NeuLeitLinie(name, unsichtbar, z.GanzMitDefinition());
     }},
    {"WAFFENUNFALL",
     [](Zeile& z) {
         const int32_t modus = z.felder.Ganz();
         const double prozent = z.felder.Real();
         z.Liste().NeuWaffenUnfall(modus, prozent, z.felder.Text());
     }},
    // Waits on the player: the third number is read and has no effect.
    {"WARTENAUFTASTENKLICK", LeseZaehlWarte<&CQAufgaben::NeuWartenAufTastenKlick>},
    {"WARTENAUFBEFEHL", LeseZaehlWarte<&CQAufgaben::NeuWartenAufBefehl>},
    {"WARTENAUFMARKIERUNG",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         const int32_t befehl = z.GanzMitDefinition();
         // Reduced to 0 or 1, so 5 and -1 both count as 1.
         const uint8_t soll = z.felder.Ganz() != 0 ? 1 : 0;
         z.Liste().NeuWartenAufMarkierung(name, befehl, soll, z.GanzMitDefinition());
     }},
    {"WARTENAUFMACHAKTIV",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         // A missing number means 1 here, not 0 as in most optional fields. The last argument is
         // fixed and not read from the line.
         z.Liste().NeuWartenAufMachAktiv(name, z.felder.Mehr() ? z.felder.Ganz() : 1, 0);
     }},
    {"WARTENAUFINFO2",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         z.Liste().NeuWartenAufInfo2(name, z.felder.Text());
     }},
    // The no-wait value is read only after a tank word.
    {"WARTENAUFMBLZUMBETANKEN",
     [](Zeile& z) {
         const CQString name = z.felder.Text();
         const bool mitArt = z.felder.Mehr();
         const CQString art = mitArt ? z.felder.Text() : CQString();
         // Without a tank word, mitArt stops the test before another field is asked for, and the
         // value is 0.
         const int32_t nichtWarten = mitArt && z.felder.Mehr() ? z.GanzMitDefinition() : 0;
         z.Liste().NeuWartenAufMblZumBetanken(name, art, nichtWarten);
     }},
    {"WARTENAUFHANDELMIT",
     [](Zeile& z) {
         const CQString partner = z.felder.Text();
         const int32_t waren = z.GanzMitDefinition();
         z.Liste().NeuWartenAufHandelMit(partner, waren, z.felder.Ganz(), 0);
     }},
};

}  // namespace

// Splits the line into keyword and fields, finds the body the first field names, and lets the
// matching table entry read the rest and add the task. SOLANGEBIS is handled apart, because its
// lines must keep the block stack in step even when the body is missing.
void CQLevelLeserArea::LeseAufgabenZeile(const CQString& zeile) {
    const int32_t punkt = zeile.Find(".");
    // The search starts after the dot. In "AUFGABE.WARTEN= Jager, 200" the dot is at 7 and "=" at
    // 14, so the keyword is the 6 characters from 8 on. Nothing is trimmed: a space before "="
    // would belong to the keyword and match no entry.
    const int32_t gleich = zeile.Find("=", punkt + 1);
    const int32_t anfang = punkt + 1;
    const CQString kennwort =
        gleich < 0 ? Ab(zeile, anfang) : (gleich > anfang ? zeile.Mid(anfang, gleich - anfang) : CQString());
    CQAufgabenFelder felder(HoleText(zeile));
    // Taking the name moves the cursor on, so the readers in the table start with the first field
    // after it.
    const CQString name = felder.Text();

    CQTamerixWelt* welt = GibWelt();
    // The cast gives null when the current play field is of another type. Each step passes null
    // on, so a body that was found also proves that world and area exist; the code below relies on
    // this.
    auto* area = welt ? dynamic_cast<CQTamerixArea*>(welt->HolSpielFeld()) : nullptr;
    CQTamerixAreaObj* obj = area ? area->HolAreaObj() : nullptr;
    CQMobile* objekt = obj ? obj->FindeObjekt(name) : nullptr;

    if (kennwort == "SOLANGEBIS") {
        // One keyword both opens and closes a block: a condition after the name opens it, an empty
        // field closes it.
        const CQString bedingung = felder.Text();
        if (bedingung.GetLength() > 0) {
            const CQString vergleich = felder.Text();
            const double wert = GibVergleichsWert(felder.Text());
            const CQString messObjekt = felder.Mehr() ? felder.Text() : CQString();
            // A block of a missing body keeps an empty place, so that its
            // closing line takes no other block's label.
            CQString marke;
            if (objekt)
                marke = objekt->GibAufgaben()->NeuSolangeBisAnfang(GibBedingungsCode(bedingung), vergleich,
                                                                    wert, "TRUE", 0.0, messObjekt);
            // Pushed in all cases, so that opening and closing lines pair up. With blocks A and
            // then B opened, the first closing line takes B's label and the next one A's.
            SolangeBisStapel.push_back(marke);
            return;
        }
        // Popped also for a missing body: left on the stack, its label would
        // close the next block of another body. An empty label closes the
        // block the body's own list opened last.
        CQString marke;
        // A closing line with no open block is let through with an empty label.
        if (!SolangeBisStapel.empty()) {
            marke = SolangeBisStapel.back();
            SolangeBisStapel.pop_back();
        }
        if (objekt) objekt->GibAufgaben()->NeuSolangeBisEnde(marke);
        return;
    }

    // Tested after SOLANGEBIS, since an early return above would leave the stack out of step.
    // Other lines leave no state behind and can be dropped.
    if (!objekt) return;
    for (const Kennwort& k : kKennworte) {
        // A keyword that matches no entry runs through the loop and leaves the list unchanged.
        if (kennwort != k.wort) continue;
        // Built for this one call and passed by reference, so the field cursor moves on in the
        // same object the name was read from. The random source may be null, which the helpers in
        // Zeile allow for.
        Zeile z{*this, felder, *objekt, *area, welt->HolZufall()};
        k.lesen(z);
        return;
    }
}
