#pragma once
// What the craft's subsystem windows share: their sizes, the row cursor
// that stacks value rows and separators down a window body, the edge
// points the ports start from, and the power-plant editor's texts. Every
// window lives for one call: its widgets are locals of the frame.

#include <array>
#include <cstdint>

#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/CQVerlauf.h"
#include "ui/CQWerteFeld.h"

class CQAreaMbl;
class CQBefehle;
class CQDiagramm;
class CQTamerixWelt;
class CQZeichnen;

namespace Technik {
constexpr int32_t kEbene = 20;
constexpr int32_t kLayer = 10001;
constexpr int32_t kWert = 0;  // object value of the windows' own lines and ports
constexpr uint8_t kSchrift = 9;
constexpr double kRand = 3.0;                            // b
constexpr double kZeilenSchritt = 3.0 * kRand + kSchrift;  // 18 pixels
constexpr double kZeilenHoehe = 2.0 * kRand + kSchrift;    // 15 pixels
constexpr double kRing = 1.5 * kRand;
constexpr double kPfeil = 2.0 * kRand;
constexpr double kRohrBreite = 2.0;
constexpr double kRohrEinzug = 2.0;
constexpr uint8_t kTrennFarbe = 253;

// The game window's size: the bound every widget is laid out against.
CQPunkt Grenze(const CQTamerixWelt* welt);
// The middle of the row's right edge (its outer bottom-right corner moved
// up by half a row height) and of its left edge (top-left moved down).
CQPunkt RechterRand(const CQRahmen& zeile);
CQPunkt LinkerRand(const CQRahmen& zeile);
// p moved by (dx, dy), in whole pixels.
CQPunkt Plus(const CQPunkt& p, double dx, double dy);
// A port ring 3 b beside the edge point a (seite 1 to the right, -1 to the
// left) with the arrow of the direction code; hands back its tip.
CQPunkt Anschluss(CQZeichnen& z, int32_t richtung, const CQPunkt& a, double seite);
// The windows' pipe from p to q, closed at both ends.
void Rohr(CQZeichnen& z, const CQPunkt& p, const CQPunkt& q);
// The craft's screen point moved by dx and down by radien x its radius x
// the view's scale, in whole pixels.
CQPunkt BeiMbl(const CQAreaMbl& mbl, double dx, double radien);
// a / b, 0 when b is 0 or the quotient is no finite number.
double Quote(double a, double b);
// Whole per cent of a in b, toward zero; 0 where Quote is 0 or beyond int32.
int32_t Prozent(double a, double b);

// A panel's title: name, kind, the craft's name and the efficiency, with
// mitPromille the per mille in brackets, its per-cent signs doubled as the
// panels have always shown them.
void DiagrammTitel(CQString& titel, const CQString& name, int32_t art, const CQString& mblName,
                   double wirkungsGrad, bool mitPromille, int32_t promille);
// The first series' colour by the area's refuelling state: 255 in state
// hell, 253 in state mittel, else 193.
uint8_t TankFarbe(const CQAreaMbl& mbl, int32_t hell, int32_t mittel);
// The first series of 8 x n columns on a plot plotHoehe high, markers every
// eight values; lays the diagram out and draws its grid with the series.
void ErsteReihe(CQDiagramm& d, const CQVerlauf& liste, double skala, double plotHoehe,
                int32_t n, uint8_t farbe, CQBefehle* befehle);
// A series text: with values the form voll of prefix, name, the newest
// value, grenze and the rest; empty, the form leer of prefix, name,
// leerWert and the rest.
template <class... A>
void ReihenText(CQString& text, const CQVerlauf& liste, const char* voll, const char* leer,
                const CQString& praefix, const char* name, double grenze, double leerWert,
                A... rest) {
    if (liste.GibAnzahl() > 0)
        text.Format(voll, praefix.CStr(), name, liste.Letzter(), grenze, rest...);
    else
        text.Format(leer, praefix.CStr(), name, leerWert, rest...);
}
}  // namespace Technik

// Rows of label and value down a window body from its top-left corner:
// each row one row step below the last, a separator line after which the
// cursor moves down by the border.
class CQTechnikZeilen {
public:
    CQTechnikZeilen(CQTamerixWelt* welt, const CQPunkt& start, double breite);

    // The row at the cursor, drawn once more in farbe unless it is 0; nachher
    // sees the row before it goes.
    template <class F>
    void Zeile(const CQString& label, const CQString& wert, uint8_t farbe, F&& nachher,
               CQBefehle* befehle = nullptr) {
        CQWerteFeld zeile(grenze, welt, Technik::kSchrift, false, label, wert, ort, breite, 0.0,
                          befehle, true);
        if (farbe != 0) zeile.ZeichneInFarbe(farbe);
        nachher(zeile);
        ort.Verschiebe(0.0, Technik::kZeilenSchritt);
    }
    void Zeile(const CQString& label, const CQString& wert, uint8_t farbe = 0) {
        Zeile(label, wert, farbe, [](CQWerteFeld&) {});
    }
    // A line across the body at the cursor; the cursor then moves down by
    // the border.
    void Trenner();
    // The first rows of plant and engine: type, efficiency, mass and the
    // temperature under the thresholds' label in its colour.
    void WerkZeilen(const CQString& typ, double wirkungsGrad, const char* masseLabel,
                    double masse, const CQString& temperaturLabel, double temperatur,
                    uint8_t temperaturFarbe);

    const CQPunkt& GibOrt() const { return ort; }
    CQZeichnen* GibZeichnen() const;

private:
    CQTamerixWelt* welt;
    CQPunkt grenze;
    CQPunkt ort;
    double breite;
};

// The power-plant editor's state that all plants share: the three texts,
// formatted when an editor opens, and one key-intake byte per field.
class CQKraftWerkEditor {
public:
    static constexpr int32_t kFelder = 3;
    // The prefix "StdKrfMa = " is this long; Return reads the number after it.
    static constexpr int32_t kPraefix = 11;
    // Typing stops at this length.
    static constexpr int32_t kMaxLaenge = 17;

    // The one editor state of the program.
    static CQKraftWerkEditor& Gib();
    // Back to no texts and no field taking keys.
    void Ruecksetzen() { werte = Werte{}; }

    // A field holds the focus: the world's mode becomes the dialog mode, so
    // keys type instead of steering.
    void Fokus(CQTamerixWelt* welt);
    // Return in a field: play mode.
    void Bestaetigt(CQTamerixWelt* welt);
    // A field lost the focus: play mode, unless another field took it in
    // this frame.
    void Verloren(CQTamerixWelt* welt);
    // Once per frame: when no field held the focus since the last call but
    // the editor set the dialog mode (its display closed, its craft lost),
    // play mode returns; else the game would stay where no key steers.
    void Abschluss(CQTamerixWelt* welt);

    struct Werte {
        std::array<CQString, kFelder> aText;
        std::array<uint8_t, kFelder> aTaste{};
        bool bModusGesetzt = false;  // the dialog mode is the editor's
        bool bFokusGesehen = false;  // a field had the focus since Abschluss
    };
    Werte werte;
};
