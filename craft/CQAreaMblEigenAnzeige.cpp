// What a craft shows beyond its outline: target circles, the rocket count
// and tubes, and the damage display of its systems.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "area/CQTamerixArea.h"
#include "base/CQEdition.h"
#include "base/CQPkListe.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "craft/CQAreaMbl.h"
#include "craft/CQAreaMblEigen.h"
#include "craft/CQAreaMblHulle.h"
#include "craft/CQAreaMblKraftWerk.h"
#include "craft/CQAreaMblTreibWerk.h"
#include "craft/CQAreaMblWaffen.h"
#include "craft/CQZustand.h"
#include "defs/CQAreaMblAbteilungen.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "sound/CQNotenSystem.h"
#include "tasks/CQAufgaben.h"

namespace {

constexpr int32_t kLayer = 2000;
constexpr int32_t kRohrLayer = 2900;
constexpr int32_t kFlaggenEbene = 10;
constexpr int32_t kFlaggenLayer = 101;
constexpr uint8_t kStil = 127;      // the layer's style
constexpr uint8_t kOhneFuellung = 3;
constexpr double kHeil = 0.99;      // below this a part shows damage
constexpr int32_t kMaxRohre = 4;    // tubes built and drawn per group
constexpr double kRingSchritt = 7.5;   // field units a frame at most
constexpr double kBeschriftung = 0.25; // labels only above this scale
constexpr int32_t kBilderJeSekunde = 25;
constexpr int32_t kSchadenTakt = 19;   // frames between compartment damage updates

// Built on the first call and kept for the whole run, so callers may hold the reference and the
// text calls need not make a new string per label.
const CQString& MitteMitte() {
    static const CQString mm("MM");
    return mm;
}

// Case-blind test of the first characters.
bool BeginntMit(std::string_view text, std::string_view anfang) {
    // A shorter text fails here, which keeps the index in the loop below inside both strings.
    if (text.size() < anfang.size()) return false;
    for (size_t i = 0; i < anfang.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(anfang[i])))
            return false;
    return true;
}

// The characters after the first "(" up to the name's last one, when the
// "(" stands at ab or later.
bool KlammerText(std::string_view name, size_t ab, std::string_view& text) {
    // The last character is dropped whatever it is. "bonus(25)" with ab 5 has its bracket at 5, so
    // two characters from 6 on are kept: "25". A name that ends with the bracket gives an empty
    // text and still true. The result is a view into the name and holds only as long as the name
    // does.
    const size_t klammer = name.find('(');
    if (klammer == std::string_view::npos || klammer < ab) return false;
    const size_t anfang = klammer + 1;
    text = anfang < name.size() ? name.substr(anfang, name.size() - 1 - anfang) : std::string_view();
    return true;
}

// The low byte of the number after the prefix, when the text begins with it.
bool FarbNummer(const CQString& text, std::string_view praefix, uint8_t& farbe) {
    const std::string& t = text.GibText();
    if (t.compare(0, praefix.size(), praefix) != 0) return false;
    // atoi gives 0 when no number follows the prefix, and the mask wraps larger values: 300
    // becomes 44. Without the prefix farbe keeps its value, so callers can preset a default and
    // ignore the result.
    farbe = static_cast<uint8_t>(std::atoi(t.c_str() + praefix.size()) & 0xFF);
    return true;
}

// The tables below fill this by position, so the order of the members must stay as it is.
struct KreisFarben {
    uint8_t rand;
    uint8_t fuellung;
    uint8_t stil;
};

// Rows: reached, active, inactive.
constexpr int kAktiveZeile = 1;
// Each table needs all three rows, since the row number is used as an index without a range check.
constexpr KreisFarben kBonusFarben[] = {{41, 201, 0}, {53, 222, 0}, {192, 38, 0}};
constexpr KreisFarben kTeleportFarben[] = {{172, 61, 0}, {193, 37, 0}, {130, 37, 0}};
constexpr KreisFarben kStoppFarben[] = {{94, 19, 0}, {193, 169, 0}, {64, 7, 0}};
constexpr KreisFarben kFallenFarben[] = {{102, 89, 0}, {194, 170, 0}, {34, 118, 0}};
constexpr KreisFarben kSchlichtFarben[] = {{45, 3, 0}, {242, 204, 4}, {251, 3, 1}};

// Starts from x and y alone and leaves the given point unchanged, so calls can be nested to chain
// several offsets.
CQPunkt Verschoben(const CQPunkt& punkt, double winkel, double abstand) {
    CQPunkt p(punkt.X(), punkt.Y());
    VerschiebePolar(p, WinkelNorm(winkel), abstand);
    return p;
}

// One tube of a group: its angle, base and tip in field units.
struct Rohr {
    double winkel;
    CQPunkt basis;
    CQPunkt spitze;
};

// The tubes of group 1 (links) or 2 at the craft's position and heading;
// k tubes, at most kMaxRohre.
int32_t RohrGeometrie(const CQAreaMbl& m, int32_t n, bool gruppe1, Rohr (&rohre)[kMaxRohre]) {
    // More than kMaxRohre tubes are cut to 4, which also keeps the writes inside the caller's
    // array. With none the array stays untouched, so callers must go by the returned count.
    const int32_t k = std::min(n, kMaxRohre);
    if (k < 1) return 0;
    const double r = m.GibRadius();
    const double theta = m.GibWinkel();
    const double b = 0.8 * r;
    // The fan opens with the number of tubes, and dividing by k + 1 leaves a gap at both of its
    // ends. One tube stands at 45 degrees, two at 30 and 60; four share 157.5 degrees in steps of
    // 31.5, so the last one points at 126 and thus slightly backward.
    const double spreizung = k < 3 ? 0.5 * kPi : (k - 2) * 3.0 * kPi / 16.0 + 0.5 * kPi;
    const double f = spreizung / (k + 1);
    const double seite = gruppe1 ? 1.5 * kPi : 0.5 * kPi;
    // The common root of the group lies 0.45 r to its side and 0.45 r ahead. Group 1 sits at the
    // heading minus a quarter turn and subtracts its tube angles, the other adds them, so the two
    // groups mirror each other about the heading.
    const CQPunkt a = Verschoben(Verschoben(m.GibPosition(), theta + seite, 0.45 * r), theta, 0.45 * r);
    for (int32_t i = 1; i <= k; ++i) {
        Rohr& rohr = rohre[i - 1];
        rohr.winkel = gruppe1 ? theta - i * f : theta + i * f;
        rohr.basis = Verschoben(a, rohr.winkel, 0.1 * r);
        // Tubes in a group of three or four are longer, 1.08 r instead of 0.8 r.
        rohr.spitze = Verschoben(rohr.basis, rohr.winkel, k > 2 ? 1.35 * b : b);
    }
    return k;
}

// A filled triangle on the plane and layer, counted like every request.
void DreiEck(CQZeichnen& zeichnen, int32_t ebenenNr, int32_t layerNr, int32_t kennung, const CQPunkt& p1,
             const CQPunkt& p2, const CQPunkt& p3, uint8_t farbe, uint8_t fuellung) {
    // A missing plane or layer drops the triangle silently. The request is counted only when the
    // layer reports that it took the triangle.
    CQZnEbene* ebene = zeichnen.FindeEbene(ebenenNr);
    CQZnLayer* layer = ebene ? ebene->ZielLayer(layerNr) : nullptr;
    if (layer && layer->DreiEckAusPunkten(zeichnen.PixelFlag(), zeichnen.GibPalette(), kennung, p1, p2, p3, farbe,
                                          fuellung))
        zeichnen.ZaehleAuftrag(ebene);
}

// Gives null when the craft, its world or the scene manager is missing, so callers need a single
// test.
CQZeichnen* ZeichnenVon(const CQAreaMbl* m) {
    const CQTamerixWelt* welt = m ? m->HolWelt() : nullptr;
    return welt ? welt->GibZeichnen() : nullptr;
}

enum class KreisArt : int32_t { Schlicht = 0, Bonus = 1, Falle = 2, Note = 3 };

}  // namespace

// Shares RohrGeometrie with the drawing, so rockets start where the tubes are shown. The points
// are fixed at the craft's present position and heading and do not follow it afterwards. Without
// tubes in either group it returns early and the lists set before stay in place; if just one group
// is empty, that group gets null.
void CQAreaMblEigen::BaueRaketenZiele() {
    CQAreaMbl* m = pMobil;
    if (!m || (m->GibRaketenRohre1() <= 0 && m->GibRaketenRohre2() <= 0)) return;
    const double b = 0.8 * m->GibRadius();
    auto liste = [&](int32_t n, bool gruppe1) -> CQPkListe* {
        Rohr rohre[kMaxRohre];
        const int32_t k = RohrGeometrie(*m, n, gruppe1, rohre);
        if (k < 1) return nullptr;
        auto* ziele = new CQPkListe(0);
        for (int32_t i = 0; i < k; ++i) {
            // The longer tubes of a larger group launch a further 0.4 r beyond the tip; with one
            // or two tubes the tip itself is the launch point.
            CQPunkt p = k > 2 ? Verschoben(rohre[i].spitze, rohre[i].winkel, 0.5 * b) : rohre[i].spitze;
            p.SetzeRichtung(rohre[i].winkel);
            ziele->AddKopieEnde(p);
        }
        return ziele;
    };
    // Hands over the raw lists; nothing here deletes them or the ones they replace.
    m->SetzeRaketenZiele(liste(m->GibRaketenRohre1(), true), liste(m->GibRaketenRohre2(), false));
}

void CQAreaMblEigen::ZeichneRaketenRohre() {
    CQAreaMbl* m = pMobil;
    CQZeichnen* zeichnen = ZeichnenVon(m);
    CQTamerixArea* area = m ? m->HolArea() : nullptr;
    if (!zeichnen || !area || (m->GibRaketenRohre1() <= 0 && m->GibRaketenRohre2() <= 0)) return;
    // Half the tube's width in field units. The floor of 3 takes effect for craft with a radius
    // below 40, whose tubes would otherwise become very thin.
    const double w = std::max(0.075 * m->GibRadius(), 3.0);
    const auto scheibe = ZuInt32(w * m->GibBildMassstab());
    uint8_t rand = 37;
    uint8_t fuellung = 37;
    // The launch lock is tested first, so a locked craft shows the lock colours even with rockets
    // aboard. Without a lock and without rockets the preset colours remain.
    if (m->GibStartSperre() > 0) {
        rand = 217;
        fuellung = 2;
    } else if (m->GibRaketen() > 0) {
        rand = 49;
        fuellung = 49;
    }
    const int32_t ebene = m->GibEbene();
    const auto kennung = static_cast<int32_t>(m->GibId());
    // All offsets are worked out in field units and each finished corner is converted last, so the
    // tube keeps its proportions at any image scale.
    auto bild = [&](const CQPunkt& p) { return area->FeldZuBildKopie(p); };
    for (bool gruppe1 : {true, false}) {
        Rohr rohre[kMaxRohre];
        const int32_t k = RohrGeometrie(*m, gruppe1 ? m->GibRaketenRohre1() : m->GibRaketenRohre2(), gruppe1, rohre);
        for (int32_t i = 0; i < k; ++i) {
            const Rohr& rohr = rohre[i];
            const CQPunkt b1 = bild(Verschoben(rohr.basis, rohr.winkel + 0.5 * kPi, w));
            const CQPunkt b2 = bild(Verschoben(rohr.basis, rohr.winkel - 0.5 * kPi, w));
            const CQPunkt s1 = bild(Verschoben(rohr.spitze, rohr.winkel + 0.5 * kPi, w));
            const CQPunkt s2 = bild(Verschoben(rohr.spitze, rohr.winkel - 0.5 * kPi, w));
            // The two triangles share the diagonal from b1 to s2 and together fill the rectangle
            // of the tube; the discs at base and tip then round its ends.
            DreiEck(*zeichnen, ebene, kRohrLayer, kennung, b1, s1, s2, rand, fuellung);
            DreiEck(*zeichnen, ebene, kRohrLayer, kennung, b1, s2, b2, rand, fuellung);
            for (const CQPunkt* mitte : {&rohr.basis, &rohr.spitze})
                zeichnen->Kreis(zeichnen->PixelFlag(), ebene, kRohrLayer, kennung, bild(*mitte), scheibe, rand,
                                fuellung, kStil);
        }
    }
}

void CQAreaMblEigen::ZeichneSonderObjekt() {
    CQAreaMbl* m = pMobil;
    if (!m) return;
    CQZeichnen* zeichnen = ZeichnenVon(m);
    if (m->GibTypus() == CQMobGeo::TypZielKreis) {
        ZeichneZielKreis();
    } else {
        if (zeichnen && m->IstAreaMobil() && m->GibRaketen() > 0) {
            const double g = m->GibBildMassstab();
            const double r = m->GibRadius();
            // The lock colour wins, then a separate colour marks the last rocket.
            const uint8_t farbe = m->GibStartSperre() > 0 ? 217 : (m->GibRaketen() == 1 ? 37 : 49);
            const auto kennung = static_cast<int32_t>(m->GibId());
            zeichnen->KreisStandard(m->GibEbene(), kLayer, kennung, m->GibBildPunkt(),
                                    ZuInt32(1.35 * g * r), farbe, kOhneFuellung, 3);
            // Large enough for any 32-bit count: the longest text is 14 characters plus the
            // terminator.
            char text[24];
            std::snprintf(text, sizeof text, "R(%d)", m->GibRaketen());
            zeichnen->TextStandard(m->GibEbene(), kLayer, kennung, CQString(text), MitteMitte(),
                                   Verschoben(m->GibBildPunkt(), m->GibWinkel() - 0.25 * kPi, 2.25 * g * r),
                                   g > 1.0 ? 13 : 9, farbe, 3);
        }
        // Called outside the rocket test above, so empty tubes are drawn too, in their own colour.
        ZeichneRaketenRohre();
    }
    // Cells, units and hulls fail in this pass, so it runs without a scene
    // manager too.
    if (m->GibZustand() < kHeil) ZeichneSystemSchaeden();
}

void CQAreaMblEigen::ZeichneZielKreis() {
    // True from the edition ends the drawing here. Otherwise the fill passed on is the table's own
    // value for the active row, so the plain circle looks as the table says.
    if (GibEdition().ZeichneZielKreis(*this)) return;
    ZeichneZielKreisMit(kSchlichtFarben[kAktiveZeile].fuellung);
}

// The circle's name decides its kind, its colours and its label, while the reached and active
// switches choose the colour row. Besides drawing, an active plain circle has its ring moved one
// step per call and the new radius stored in the craft, so a second call in the same frame would
// make the ring run faster. Without a scene manager the ring stands still.
void CQAreaMblEigen::ZeichneZielKreisMit(uint8_t schlichtFuellung) {
    CQAreaMbl* m = pMobil;
    CQZeichnen* zeichnen = ZeichnenVon(m);
    if (!zeichnen) return;
    const CQString& nameText = m->GibName();
    const std::string_view name = nameText.GibText();

    KreisArt art = KreisArt::Schlicht;
    std::string_view label;
    // A name such as "bonus" without a bracket fails the second test, runs through the remaining
    // ones and ends as a plain circle.
    if (BeginntMit(name, "bonus") && KlammerText(name, 5, label)) {
        art = KreisArt::Bonus;
    } else if (BeginntMit(name, "_falle")) {
        art = KreisArt::Falle;
    } else if (BeginntMit(name, "note") && KlammerText(name, 4, label)) {
        art = KreisArt::Note;
        // Dropped before the label is used for the colour or the text, so "note($C)" is treated
        // just like "note(C)".
        if (!label.empty() && label.front() == '$') label.remove_prefix(1);
    }

    const bool erreicht = m->IstErreicht();
    const bool aktiv = m->IstAktivSchalter();
    // Reached outranks active: a circle with both switches set uses row 0.
    const int zeile = erreicht ? 0 : (aktiv ? kAktiveZeile : 2);
    KreisFarben farben{};
    switch (art) {
        case KreisArt::Bonus: farben = kBonusFarben[zeile]; break;
        case KreisArt::Falle:
            // Unlike the test of the name's beginning, this search is case-sensitive, so
            // "_Falle_teleport" gets the general trap colours.
            if (name.find("TELEPORT") != std::string_view::npos) farben = kTeleportFarben[zeile];
            else if (name.find("STOPP") != std::string_view::npos) farben = kStoppFarben[zeile];
            else farben = kFallenFarben[zeile];
            break;
        case KreisArt::Note: {
            // Labels beginning with "-" or "~" take fill 3 and skip the lookup of the note's
            // colour.
            const bool stumm = !label.empty() && (label.front() == '-' || label.front() == '~');
            const int32_t satz = zeile == 0 ? 2 : (zeile == 1 ? 0 : 1);
            const uint8_t c = label == "C" ? 253 : 249;
            farben.rand = zeile == 0 ? 253 : (zeile == 1 ? c : 249);
            farben.fuellung = stumm ? 3 : static_cast<uint8_t>(NotenFarbe(CQString(std::string(label)), satz));
            farben.stil = 0;
            break;
        }
        case KreisArt::Schlicht:
            farben = kSchlichtFarben[zeile];
            // The caller's fill replaces the active row alone; reached and inactive circles keep
            // their table values.
            if (zeile == kAktiveZeile) farben.fuellung = schlichtFuellung;
            break;
    }

    // The info texts can override the border and add a flag colour, but only until the circle is
    // reached; from then on the table's border shows again. A flag value of 0 means no flag, and
    // so does a text without the prefix.
    uint8_t flagge = 0;
    if (!erreicht) {
        FarbNummer(m->GibInfo1(), "FrbNr:", farben.rand);
        FarbNummer(m->GibInfo2(), "FlgNr:", flagge);
    }

    const double g = m->GibBildMassstab();
    const double r = m->GibRadius();
    const CQPunkt& mitte = m->GibBildPunkt();
    const int32_t ebene = m->GibEbene();
    const auto kennung = static_cast<int32_t>(m->GibId());
    const auto radius = ZuInt32(r * g);
    if (flagge != 0 && g > 0.2)
        zeichnen->KreisStandard(kFlaggenEbene, kFlaggenLayer, kennung, mitte, radius, flagge, flagge, farben.stil);
    zeichnen->KreisStandard(ebene, kLayer, kennung, mitte, radius, farben.rand, farben.fuellung, farben.stil);
    // A second circle at 95 percent of the radius gives a reached target a double border.
    if (erreicht)
        zeichnen->KreisStandard(ebene, kLayer, kennung, mitte, ZuInt32(0.95 * g * r), farben.rand,
                                farben.fuellung, farben.stil);

    // The stored ring radius also serves as a switch. At -1 or below neither label nor ring
    // appears; above -1 up to 0 the labels are drawn but the ring is not; above 0 the ring can run
    // as well.
    double rand = m->GibRandRadius();
    if (!(rand > -1.0)) return;

    // Labels.
    auto schrittText = [&]() {
        // Without a task list the circle's own name stands in for the step text.
        CQAufgaben* aufgaben = m->GibAufgaben();
        return aufgaben ? aufgaben->GibSchrittText(nameText) : nameText;
    };
    // Common gate of all labels: an empty text draws nothing, so the branches below hide a label
    // simply by leaving t empty.
    auto text = [&](const std::string& t, const CQPunkt& ort, uint8_t groesse, uint8_t farbe) {
        if (g > kBeschriftung && !t.empty())
            zeichnen->TextStandard(ebene, kLayer, kennung, CQString(t), MitteMitte(), ort, groesse, farbe, 3);
    };
    const bool unterstrich = !name.empty() && name.front() == '_';
    const bool hell = GibEdition().MitHellenZielKreisTexten();
    if (!unterstrich) {
        std::string t;
        uint8_t groesse = 13;
        uint8_t farbe = farben.rand;
        switch (art) {
            case KreisArt::Bonus: t = std::string(label); break;
            case KreisArt::Note:
                // Leaves the text empty. Together with the next test, "note(~C)" shows no label at
                // all, "note(-C)" shows "C" on the muted fill, and "note(_C)" shows "C" with a
                // looked-up fill.
                if (!label.empty() && (label.front() == '/' || label.front() == '~')) break;
                if (!label.empty() && (label.front() == '_' || label.front() == '-')) t = std::string(label.substr(1));
                else t = std::string(label);
                break;
            case KreisArt::Falle:
            case KreisArt::Schlicht:
                t = "\n" + schrittText().GibText();
                groesse = art == KreisArt::Falle ? 9 : (hell ? 40 : 13);
                farbe = 255;
                break;
        }
        text(t, mitte, groesse, farbe);
    } else if (name.size() >= 2 && name.compare(0, 2, "__") == 0 && name.compare(name.size() - 2, 2, "__") == 0) {
        const CQString schritt = schrittText();
        const std::string& s = schritt.GibText();
        std::string t;
        // A step text of "<<" followed by a digit is a frame count shown in whole seconds, rounded
        // down: "<<250" gives "10s" and "<<30" gives "1s".
        if (s.compare(0, 2, "<<") == 0 && s.size() > 2 && std::isdigit(static_cast<unsigned char>(s[2]))) {
            char puffer[24];
            std::snprintf(puffer, sizeof puffer, "%ds", std::atoi(s.c_str() + 2) / kBilderJeSekunde);
            t = puffer;
        } else {
            // Without a full stop the label ends at the closing "__".
            const size_t punkt = name.find('.');
            // The label ends before the first full stop: "__Tor.2__" shows "Tor". With a "?" in
            // third place the rest stays hidden until the circle is reached, so "__?Tor__" shows
            // "?" first and "Tor" later. The lower bounds in the calls below keep the length at 1
            // or more; for the bare name "__" p is 0 and the unsigned subtraction would wrap.
            const size_t p = punkt == std::string_view::npos ? name.size() - 2 : punkt;
            const bool frage = name.size() > 2 && name[2] == '?';
            if (erreicht && frage) t = std::string(name.substr(3, std::max<size_t>(p, 4) - 3));
            else if (frage) t = "?";
            else t = std::string(name.substr(2, std::max<size_t>(p, 3) - 2));
        }
        const uint8_t aktivFarbe = hell ? 40 : 13;
        // True exactly when a lone "*" is drawn at size 40, the one case where its place is
        // shifted by 9 in image y.
        const bool tief = t == "*" && (erreicht || (aktiv && hell));
        const CQPunkt ort = tief ? CQPunkt(mitte.X(), mitte.Y() + 9.0) : mitte;
        if (erreicht) text(t, ort, 40, 255);
        else if (aktiv) text(t, ort, aktivFarbe, 222);
        else text(t, ort, 9, 253);
    }

    // The ring shrinks from r to 0.1 r and grows back.
    if (!(rand > 0.0) || !aktiv || m->IstRandDurchgang() || art != KreisArt::Schlicht || unterstrich) return;
    // For a target circle this flag of the craft holds the ring's direction between calls: true
    // while it shrinks.
    bool schrumpft = m->IstFormNeu();
    if (rand >= r) {
        rand = r;
        schrumpft = true;
    }
    if (rand < 0.1 * r) {
        rand = 0.1 * r;
        schrumpft = false;
    }
    // The cap of 7.5 takes effect above a radius of 375. With r = 100 the step is 2, so the ring
    // needs 45 calls from 100 to 10. It is drawn once more at 8, then the lower bound sets it back
    // to 10 and it grows to 12. It thus stays above 0, as the test before the ring requires.
    const double schritt = std::min(0.02 * r, kRingSchritt);
    rand += schrumpft ? -schritt : schritt;
    m->SetzeRandRadius(rand);
    m->SetzeFormNeu(schrumpft);
    zeichnen->KreisStandard(ebene, kLayer, kennung, mitte, ZuInt32(rand * g), 173, farben.fuellung,
                            farben.stil);
}

// Each system below 0.99 gets its own pass. An engine must come with its tank and a plant with its
// battery, since both are used here without a null test.
void CQAreaMblEigen::ZeichneSystemSchaeden() {
    CQAreaMbl* m = pMobil;
    if (!m) return;
    CQAreaMblWaffen* waffen = m->GibWaffen();
    if (waffen && waffen->GibZustand() < kHeil) waffen->ZeichneSchaden();
    if (CQAreaMblTreibWerk* werk = m->GibTreibWerk()) {
        if (werk->MittlererTreibWerkZustand() < kHeil) werk->PruefeEinheiten();
        if (werk->GibTank()->MittlererTankZustand() < kHeil) werk->GibTank()->PruefeZellen();
    }
    CQTamerixArea* area = m->HolArea();
    // Without an area the scale falls back to 1, and the craft's own scale still applies.
    const double zoom = area ? area->GibMassstab() : 1.0;
    auto zeichneSchaden = [&](CQZustand* schaden, CQAreaMbl* besitzer, int32_t farbWahl) {
        // Covers systems that have no damage picture yet, so the calls below need not test for it.
        if (!schaden || !besitzer) return;
        schaden->Zeichne(nullptr, area, besitzer->GibEbene(), besitzer->GibBildPunkt(), besitzer->GibWinkel(),
                         zoom * besitzer->GibMassstab(), true, farbWahl);
    };
    if (CQAreaMblKraftWerk* werk = m->GibKraftWerk()) {
        if (werk->GibZustand() < kHeil) zeichneSchaden(werk->GibWerkSchaden(), werk->GibAreaMbl(), 0);
        if (werk->GibAkku()->MittlererAkkuZustand() < kHeil) werk->GibAkku()->PruefeZellen();
    }
    CQAreaMblAbteilungen* abteilungen = m->GibAbteilungen();
    // The compartments add their own test for visibility and view; the other systems in this
    // method are handled without one.
    if (abteilungen && abteilungen->GibZustand() < kHeil && m->IstSichtbar() && m->IstImBild()) {
        CQTamerixWelt* welt = m->HolWelt();
        // The damage picture is refreshed when the craft's age is a multiple of 19, about every
        // 0.76 seconds at 25 frames a second, but drawn on each pass, so it holds still in
        // between. The refresh needs the world's random source and is skipped without a world.
        if (m->GibAlter() % kSchadenTakt == 0 && abteilungen->GibSchaden() && welt)
            abteilungen->GibSchaden()->Aktualisiere(welt->HolZufall(), abteilungen->GibZustand(), m->GibRadius(),
                                                     true, nullptr, nullptr);
        zeichneSchaden(abteilungen->GibSchaden(), m, 5);
    }
    CQAreaMblHulle* hulle = m->GibHulle();
    if (hulle && hulle->GibZustand() < kHeil) hulle->Pruefe();
}
