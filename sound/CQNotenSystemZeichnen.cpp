/*
 * Draws a staff with its melody and, on the repeat frames, queues the marked notes as commands.
 * ZeichneNotenSystem draws the grid, cuts the text at its commas, has LiesNotenToken take each
 * piece apart and places each note from the bar and offset of the one before. Strokes go through
 * Zeichner, which turns line distances into pixels around a centre. Without a drawing surface the
 * placing, counting and queueing still run.
 */
#include "sound/CQNotenSystemZeichnen.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "area/CQTamerixSpielFeld.h"
#include "area/CQwKmmnds.h"
#include "base/Geometrie.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQKrachVrw.h"
#include "sound/CQMusik.h"
#include "sound/CQNotenSystem.h"

namespace {

constexpr int32_t kEbene = 10;
constexpr int32_t kLayer = 101;
constexpr int32_t kKennung = 127;
constexpr uint8_t kLinienFarbe = 251;
// More bars than any window shows side by side. A bar count from a damaged
// save would otherwise draw a bar line for each of up to 2^31 bars a frame.
constexpr int32_t kMaxTakte = 4096;

// Horizontal advance of a duration in line distances, unmarked.
double Vorschub(int32_t dauer) {
    // A quarter takes 3.0, the width of one beat in a bar, so four of them fill four beats. A
    // digit without a case here, such as 3, advances by nothing and its note shares the horizontal
    // place of the one before.
    switch (dauer) {
    case 1: return 12.0;
    case 2: return 6.0;
    case 4: return 3.0;
    case 8: return 1.5;
    default: return 0.0;
    }
}

bool NameIst(const CQNotenToken& t, const char* name) {
    // Name points into the melody and has no terminator at the token's end, so the length decides
    // first and bounds the comparison.
    return static_cast<size_t>(t.NamenLaenge) == std::strlen(name) &&
           std::strncmp(t.Name, name, static_cast<size_t>(t.NamenLaenge)) == 0;
}

// Compares what follows the first letter: "Fis2" matches "is2" and "Bb2" matches "b2".
bool RestIst(const CQNotenToken& t, const char* rest) {
    if (t.NamenLaenge < 1) return false;
    const size_t n = std::strlen(rest);
    return static_cast<size_t>(t.NamenLaenge - 1) == n && std::strncmp(t.Name + 1, rest, n) == 0;
}

// Holds a copy of the centre and a borrowed surface; with a null surface Strich does nothing, so
// callers need no test.
class Zeichner {
public:
    Zeichner(CQZeichnen* zeichnen, const CQPunkt& mitte, double r) : z(zeichnen), m(mitte), r(r) {}
    // A stroke between two points relative to the centre, in line distances.
    void Strich(double x1, double y1, double x2, double y2, uint8_t farbe) const {
        if (!z) return;
        z->Linie(kEbene, kLayer, kKennung, CQPunkt(m.X() + x1 * r, m.Y() + y1 * r),
                 CQPunkt(m.X() + x2 * r, m.Y() + y2 * r), farbe, 3, 0);
    }

private:
    CQZeichnen* z;
    CQPunkt m;
    double r;
};

// The rest sign from the start point s (relative, in line distances).
void Pause(const Zeichner& zn, double sx, double sy, uint8_t farbe) {
    static constexpr double kPunkte[7][2] = {{0.0, -1.5}, {0.5, -1.0}, {0.0, -0.5}, {0.5, 0.63},
                                             {0.0, 0.96}, {0.0, 1.39}, {0.165, 1.62}};
    // Seven points joined by six strokes; the loop stops at 6 because it reads point i + 1.
    for (int i = 0; i < 6; ++i)
        zn.Strich(sx + kPunkte[i][0], sy + kPunkte[i][1], sx + kPunkte[i + 1][0],
                  sy + kPunkte[i + 1][1], farbe);
}

}  // namespace

// The prefixes are taken in one fixed order and the rest is the name. "!4_-Cis2" gives mark "!",
// duration 4, hidden, grey, sign "-" and the name "Cis2". Blanks behind the name stay part of it.
CQNotenToken LiesNotenToken(const char* anfang, const char* ende) {
    CQNotenToken t;
    const char* p = anfang;
    while (p < ende && *p == ' ') ++p;
    if (p < ende && (*p == '!' || *p == '?')) t.Marke = *p++;
    if (p < ende && *p >= '0' && *p <= '9') {
        // Only one digit is read: "16C" becomes duration 1 with the name "6C". A 0 becomes 1,
        // which keeps NotenDauer from dividing by zero.
        t.Dauer = *p == '0' ? 1 : *p - '0';
        ++p;
    }
    if (p < ende && *p == '_') {
        t.Versteckt = true;
        ++p;
    }
    // Each sign is taken at most once and in this order, so in "~-C" the "-" stays in the name.
    for (const char c : {'-', '/', '~'}) {
        if (p < ende && *p == c) {
            t.Zeichen = c;
            if (c != '/') t.Grau = true;
            ++p;
        }
    }
    // Borrowed from the caller's text; the token is valid only while that text lives unchanged.
    t.Name = p;
    t.NamenLaenge = static_cast<int32_t>(ende - p);
    return t;
}

void ZeichneNotenSystem(CQTxMusik* musik, CQTamerixWelt* welt, const CQPunkt& punkt,
                        int32_t takte, int32_t schlaege, double schrittweite,
                        const CQString& melodie, int32_t wiederholung) {
    const std::string& text = melodie.GibText();
    // Leaving here keeps the NotenZahl of an earlier drawing, since it is reset only further down.
    if (!musik || takte <= 0 || text.empty()) return;
    takte = std::min(takte, kMaxTakte);
    const double r = schrittweite;
    // Four beats at a line distance of 10 make a bar 120 wide.
    const double w = schlaege * 3.0 * r;
    // No bar to place a note in: the placement would never end.
    if (w <= 0.0) return;
    const double breite = takte * w;

    CQZeichnen* zeichnen = welt ? welt->GibZeichnen() : nullptr;
    double x0 = punkt.X();
    double y0 = punkt.Y();
    if (ZuInt32(punkt.X()) == 0 && ZuInt32(punkt.Y()) == 0 && ZuInt32(punkt.Z()) > 0) {
        const CQSfmlWindow* fenster = welt ? welt->GibFenster() : nullptr;
        // A staff 480 wide in a window 800 wide starts at 160; without a window the middle counts
        // as 0 and it starts at -240.
        x0 = (fenster ? fenster->GibBreite() / 2.0 : 0.0) - breite / 2.0;
        y0 = punkt.Z();
    }

    // Due frame of the next command; 0 means nothing is queued in this call. With a repeat of 50,
    // frame 100 sets it to 101. The test k > 1 is needed because frame 0 is a multiple of any
    // repeat.
    uint32_t t = 0;
    const uint32_t k = welt ? welt->lSpielFrames : 0;
    if (wiederholung > 0 && k > 1 && k % static_cast<uint32_t>(wiederholung) == 0) t = k + 1;
    CQwKmmnds* kommandos = welt ? welt->HolKommandos() : nullptr;
    const CQTamerixSpielFeld* feld = welt ? welt->HolSpielFeld() : nullptr;
    // One colon anywhere in the melody turns on the extra command for its "?" notes.
    const bool mitDoppelpunkt = text.find(':') != std::string::npos;

    if (zeichnen) {
        // Runs to takte inclusive, for the line that closes the last bar.
        for (int32_t i = 0; i <= takte; ++i)
            zeichnen->Linie(kEbene, kLayer, kKennung, CQPunkt(x0 + i * w, y0),
                            CQPunkt(x0 + i * w, y0 + 4.0 * r), kLinienFarbe, 3, 0);
        for (int32_t j = 0; j <= 4; ++j)
            zeichnen->Linie(kEbene, kLayer, kKennung, CQPunkt(x0, y0 + j * r),
                            CQPunkt(x0 + breite, y0 + j * r), kLinienFarbe, 3, 0);
    }

    // Counted afresh in each drawing; CQTxMusik::SpielAufnahme derives its repeat time from the
    // result.
    musik->NotenZahl = 0;
    int32_t takt = 0;
    double h = 0.0;
    // The first note stands as the first of every later bar does: at its
    // marked advance. Placed at its full advance, a melody that fills its
    // bars would push its last note past the staff's end.
    bool ersterTon = true;
    CQString name;
    const char* p = text.data();
    const char* const ende = p + text.size();
    while (p < ende) {
        // Two commas in a row still give a token, with duration 1 and an empty name, that is
        // counted and advances; a comma at the very end gives none.
        const char* komma = static_cast<const char*>(std::memchr(p, ',', static_cast<size_t>(ende - p)));
        const char* tokenEnde = komma ? komma : ende;
        const CQNotenToken tk = LiesNotenToken(p, tokenEnde);
        p = komma ? komma + 1 : ende;
        while (p < ende && *p == ' ') ++p;

        name = CQString(std::string(tk.Name, static_cast<size_t>(tk.NamenLaenge)));
        const bool rest = NameIst(tk, "P");
        const bool frage = tk.Marke == '?';
        uint8_t farbe1 = 177;
        uint8_t farbe2 = 3;
        if (rest) {
            farbe1 = 251;
        } else if (tk.Marke == '!') {
            farbe1 = farbe2 = 251;
        } else {
            farbe1 = frage ? 255 : 177;
            // In set 2 the table's notes share colour 249, so only "?" notes show their pitch by
            // colour.
            const int32_t satz = frage ? 0 : 2;
            farbe2 = tk.Grau ? 3 : static_cast<uint8_t>(NotenFarbe(name, satz));
        }
        const double radius = tk.Dauer == 8 ? (frage ? 0.9 : 0.5) * r : (frage ? 1.2 : 0.7) * r;
        // Half a line distance per natural step, since notes sit on the lines and between them. A
        // rest has no pitch and takes the height of "H2".
        const double hoehe = rest ? NotenHoehe(CQString("H2"), r / 2.0) : NotenHoehe(name, r / 2.0);

        const double markiert = Vorschub(tk.Dauer) / 2.0 * r;
        const double a = tk.Marke ? markiert : Vorschub(tk.Dauer) * r;
        // With r 10 and bars of 120, unmarked quarters stand at 15, 45, 75 and 105; the fifth
        // would reach 135 and moves to 15 in the next bar. A marked note advances by half, here 15
        // instead of 30.
        double e = ersterTon ? markiert : h + a;
        while (!ersterTon && e >= w) {
            ++takt;
            e = markiert;
            // Wider than a bar: one bar further per token.
            if (markiert >= w) break;
        }
        ersterTon = false;
        const CQPunkt mitte(x0 + takt * w + e, y0 + hoehe);
        // Quarters count double, any other duration once; rests and hidden notes are counted too.
        musik->NotenZahl += tk.Dauer == 4 ? 2 : 1;

        const Zeichner zn(zeichnen, mitte, r);
        if (!rest) {
            if (!tk.Versteckt) {
                if (zeichnen)
                    zeichnen->KreisStandard(kEbene, kLayer, kKennung, mitte, radius, farbe1, farbe2, 127);
                // The names are compared with case, unlike in NotenFarbe: "c" gets its colour but
                // no stroke through the head.
                if (NameIst(tk, "C") || NameIst(tk, "Cis") || NameIst(tk, "A3"))
                    zn.Strich(-1.45, 0.0, 1.45, 0.0, farbe1);
                if (RestIst(tk, "is") || RestIst(tk, "is2")) {
                    zn.Strich(-1.25, 0.2, -1.25, 0.8, farbe1);
                    zn.Strich(-1.4, 0.2, -1.4, 0.8, farbe1);
                    zn.Strich(-1.55, 0.55, -1.1, 0.55, farbe1);
                    zn.Strich(-1.55, 0.4, -1.1, 0.4, farbe1);
                }
                if (RestIst(tk, "b2")) {
                    zn.Strich(-1.4, 0.4, -1.4, 1.2, farbe1);
                    zn.Strich(-1.4, 1.2, -1.2, 1.0, farbe1);
                    zn.Strich(-1.2, 1.0, -1.4, 0.8, farbe1);
                }
            }
            // Hidden notes are queued as well; only their drawing is left out.
            if (t > 0 && tk.Marke && kommandos) {
                const CQPunkt ort = feld ? feld->BildZuFeldKopie(mitte) : mitte;
                // For "?4Cis" this queues "_c" ahead of the note itself, for the same frame and
                // place.
                if (frage && mitDoppelpunkt && tk.NamenLaenge > 0) {
                    const char klein = static_cast<char>(std::tolower(static_cast<unsigned char>(tk.Name[0])));
                    kommandos->AddZeigSpielTon(t, CQString(std::string{'_', klein}), ort);
                }
                kommandos->AddZeigSpielTon(
                    t, tk.Zeichen ? CQString(std::string(1, tk.Zeichen)) + name : name, ort);
            }
        } else {
            // Three passes, shifted by a tenth of a line distance, thicken the sign.
            Pause(zn, 0.0, 0.0, farbe1);
            Pause(zn, 0.0, -0.1, farbe1);
            Pause(zn, -0.1, 0.0, farbe1);
        }
        // Rests and unmarked notes move the due frame too, so the queued notes keep the melody's
        // rhythm.
        if (t > 0) t += NotenDauer(tk.Dauer);
        h = e;
    }
}
