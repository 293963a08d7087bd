#include "editions/kinder/CQKinderBuchstaben.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "base/CQPunkt.h"
#include "base/CQTxtLeser.h"
#include "base/Geometrie.h"
#include "editions/kinder/CQKinderRahmen.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQStartFreiraum.h"

namespace {

// A placement or decoy-character loop gives up after this many tries: the
// ring has turned once, so further tries repeat earlier draws.
constexpr int32_t kVersuche = 2400;
// Longer entries would not fit the circle row; they get the default entry.
constexpr int32_t kLaengsterEintrag = 32;
// Each letter twice, "@" once; index 59 draws the empty text.
constexpr char kKoederBuchstaben[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC@\xDC\xD6\xC4ZYXWVUTSRQPONMLKJIHGFEDCBA";
constexpr int32_t kKoederBuchstabenZahl = 59;
constexpr char kKoederZiffern[] = "01234567890123456789";
constexpr int32_t kKoederZiffernZahl = 20;
// Spacing of the placed bodies, percent units.
constexpr double kAbstandBuchstabe = 20.0;
constexpr double kAbstandKoeder = 10.0;
// The band around the centre that number material keeps out of, percent.
constexpr int32_t kMitteX = 13;
constexpr int32_t kMitteY = 17;
constexpr int32_t kEinsVergleiche = 9;
// Each sign four times, each letter twice, "@" once; index 103 draws the
// empty text.
constexpr char kZeichen[] =
    "+-/\xB0!?&^.,#ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC4\xD6\xDC+-/\xB0!?&^.,#@+-/\xB0!?&^.,#"
    "\xDC\xD6\xC4ZYXWVUTSRQPONMLKJIHGFEDCBA+-/\xB0!?&^.,#";
constexpr int32_t kZeichenZahl = 103;
// The largest letter or answer asteroid, field units.
constexpr int32_t kBuchstabeGroesst = 70;

// The largest asteroid the generator may draw, field units: what the
// craft's start keeps room for.
double GroessterRadius(const CQKinderBuchstaben& p) {
    int32_t r = kBuchstabeGroesst;
    if (p.Bau)
        r = std::max({r, p.Bau->EinsGroesseBasis + p.Bau->EinsGroesseBereich,
                      p.Bau->BauGroesseBasis + p.Bau->BauGroesseBereich});
    return r;
}

struct Erzeuger {
    CQLevelSpiel& level;
    CQZufall* ring;
    const CQKinderBuchstaben& p;
    std::vector<CQPunkt> punkte;
    CQStartFreiraum start;

    // CQZufall::Ganz(basis, bereich).
    int32_t Ganz(int32_t basis, int32_t bereich) { return ZufallsWertGanz(ring, bereich, basis); }

    // A drawn point; ausMitte keeps it out of the band around the centre
    // where the planet generator stands.
    CQPunkt Zug(int32_t xBasis, int32_t xBereich, int32_t yBasis, int32_t yBereich, bool ausMitte) {
        int32_t x = Ganz(xBasis, xBereich);
        int32_t y = Ganz(yBasis, yBereich);
        if (ausMitte) {
            x = x <= 0 ? std::min(x, -kMitteX) : std::max(x, kMitteX);
            y = y <= 0 ? std::min(y, -kMitteY) : std::max(y, kMitteY);
        }
        return CQPunkt(x, y);
    }

    // A point at least abstand from every placed one and clear of the
    // craft's start; after the last try the last drawn point.
    CQPunkt Platz(int32_t xBasis, int32_t xBereich, int32_t yBasis, int32_t yBereich, double abstand,
                  bool ausMitte = false) {
        CQPunkt neu;
        for (int32_t versuch = 0; versuch < kVersuche; ++versuch) {
            neu = Zug(xBasis, xBereich, yBasis, yBereich, ausMitte);
            if (start.IstFrei(neu.X(), neu.Y()) &&
                std::none_of(punkte.begin(), punkte.end(), [&](const CQPunkt& q) { return neu.Abstand(q) < abstand; }))
                break;
        }
        return neu;
    }

    // A unit asteroid's point: at most kEinsVergleiche tests are made (the
    // craft's start and the placed points), redraws included, so it may
    // start close to a placed one.
    CQPunkt EinsPlatz() {
        CQPunkt neu = Zug(-30, 60, -25, 55, true);
        int32_t budget = kEinsVergleiche;
        const auto amStart = [this](const CQPunkt& q) { return !start.IstFrei(q.X(), q.Y()); };
        for (size_t i = 0; (i < punkte.size() || amStart(neu)) && budget > 0;) {
            --budget;
            if (amStart(neu) || neu.Abstand(punkte[i]) < kAbstandBuchstabe) {
                neu = Zug(-30, 60, -25, 55, true);
                i = 0;
            } else {
                ++i;
            }
        }
        return neu;
    }

    // Spin, speed, angle and size drawn in this order; planetTempo >= 0
    // replaces the drawn speed.
    void Koerper(const char* art, const char* dichte, const CQString& name, const CQPunkt& ort,
                 int32_t groesseBereich, int32_t groesseBasis, double planetTempo = -1.0) {
        const double spin = ZufallsWertReal(ring, 0.15, -0.075);
        double tempo = ZufallsWertReal(ring, p.TempoBereich, 0.0);
        const int32_t winkel = ZufallsWertGanz(ring, 360, 0);
        const int32_t groesse = ZufallsWertGanz(ring, groesseBereich, groesseBasis);
        if (planetTempo >= 0.0) tempo = std::min(planetTempo, std::max(2.0 * planetTempo, 2.0 * tempo));
        KinderZeileF(level, "%s.(%d, %s) = %s, %%%0.2f, <%d,  %%%d, %%%d, 0, 0, %%%0.2f", art, groesse, dichte, name.CStr(),
                     tempo, winkel, ZuInt32(ort.X()), ZuInt32(ort.Y()), spin);
        punkte.push_back(ort);
    }

    void Kreis(const CQString& name, int32_t spalte, bool ein) {
        KinderZeileF(level, "MOBIL.ZIELKREIS75= 0, %s, %%0, <0, %%%d, %%%d, 0.0, %s", name.CStr(), spalte,
                     p.Reihe, ein ? "EIN" : "AUS");
        const char* n = name.CStr();
        if (!ein) {
            KinderZeileF(level, "AUFGABE.ZIELKREIS= %s, %s, FERTIG", n, n);
            return;
        }
        KinderZeileF(level, "AUFGABE.WARTENAUFOBJEKTEINNERHALB= %s, ASTEROIDEN, 0", n);
        KinderZeileF(level, "AUFGABE.EXPLOSION= %s, %s", n, n);
        KinderZeileF(level, "AUFGABE.MACHKRACH= %s, Djjiieeeng", n);
        level.AddKreisEnde(n, {}, {});
    }

    // Decoys bearing characters the entry lacks; a decoy whose character
    // loop gives up is not written.
    void Koeder(int32_t anzahl, int32_t nummer, const CQString& eintrag, const char* zeichen, int32_t zahl) {
        for (int32_t k = 0; k < anzahl; ++k) {
            const CQPunkt ort = Platz(-45, 90, -25, 60, kAbstandKoeder);
            CQString c;
            bool frei = false;
            for (int32_t versuch = 0; versuch < kVersuche && !frei; ++versuch) {
                const int32_t idx = Ganz(0, zahl);
                c = idx >= 0 && idx < zahl ? CQString(std::string(1, zeichen[idx])) : CQString();
                frei = c.GetLength() > 0 && eintrag.Find(c) < 0;
            }
            if (!frei) continue;
            CQString name;
            name.Format("aa%s.%daa", c.CStr(), ++nummer);
            Koerper("ASTEROID", "0.0015", name, ort, 20, 40);
        }
    }

    void Planeten() {
        for (int32_t i = 0; i < p.PlanetenZahl; ++i)
            Koerper("PLANET", "0.150", CQString("\xDF"), CQPunkt(p.Planeten[i].x, p.Planeten[i].y),
                    p.PlanetGroesseBereich, p.PlanetGroesseBasis, p.PlanetTempo);
    }

    // The unit asteroids of the answer asteroid's name; adds their half to
    // the building total.
    void Einsen(const CQString& asteroid, int32_t n, int32_t& bauSumme) {
        const CQKinderBausteine& b = *p.Bau;
        // A huge answer from a list file would flood the field.
        const int32_t v = std::clamp(asteroid.ToLong(2), 0, kVersuche);
        const int32_t zahl = v / 2 + 2;
        bauSumme += zahl / 2;
        for (int32_t i = 1; i <= zahl; ++i) {
            const CQPunkt ort = EinsPlatz();
            CQString name;
            name.Format("aa1.%d0%daa", i, n);
            Koerper("ASTEROID", b.EinsDichte, name, ort, b.EinsGroesseBereich, b.EinsGroesseBasis);
        }
    }

    // A value drawn by position from a table of zahl characters; the
    // position past its end gives the empty text.
    CQString Wert(const char* tabelle, int32_t zahl) {
        const int32_t idx = Ganz(0, zahl);
        return idx >= 0 && idx < zahl ? CQString(std::string(1, tabelle[idx])) : CQString();
    }

    // Building asteroids, then the sign asteroids, numbered on from nummer.
    void Bausteine(int32_t bauSumme, int32_t nummer) {
        const CQKinderBausteine& b = *p.Bau;
        const int32_t zahl = bauSumme + b.BauPlus;
        const int32_t zeichen = b.Zeichen ? std::max(1, (bauSumme + 2) / 2) : 0;
        for (int32_t k = 0; k < zahl + zeichen; ++k) {
            const CQPunkt ort = Platz(-45, 90, -25, 60, kAbstandKoeder, true);
            CQString wert("2");
            if (k >= zahl) {
                // A "," would split the object line.
                wert = Wert(kZeichen, kZeichenZahl);
                for (int32_t versuch = 1; versuch < kVersuche && wert == CQString(","); ++versuch)
                    wert = Wert(kZeichen, kZeichenZahl);
                if (wert == CQString(",")) wert = CQString();
            } else if (b.BauWerte) {
                wert = Wert(b.BauWerte, static_cast<int32_t>(std::strlen(b.BauWerte)));
            }
            CQString name;
            name.Format("aa%s.%daa", wert.CStr(), ++nummer);
            Koerper("ASTEROID", "0.0015", name, ort, b.BauGroesseBereich, b.BauGroesseBasis);
        }
    }
};

// The circle row's column, cut toward zero.
int32_t Spalte(double x, int32_t breite) { return ZuInt32(x / breite * 100.0 - 50.0); }

// The operator's index in a sum without blanks; -1 without one.
int32_t Operator(const CQString& summe) {
    for (const char* op : {"+", "-", "*", "/"}) {
        const int32_t i = summe.Find(CQString(op));
        if (i >= 0) return i;
    }
    return -1;
}

bool Tauglich(const CQString& eintrag, bool summe) {
    const int32_t n = eintrag.GetLength();
    if (n == 0 || n > kLaengsterEintrag) return false;
    for (unsigned char c : eintrag.GibText())
        if (c < 0x20 || c == ',') return false;
    if (!summe) return true;
    CQString text = eintrag;
    text.RemoveBlanks();
    const int32_t op = Operator(text);
    return op >= 0 && text.Find(CQString("="), op + 1) >= 0;
}

void Woerter(Erzeuger& e, const CQString& wort) {
    const int32_t n = wort.GetLength();
    if (CQSpieler* spieler = e.level.GibWelt() ? e.level.GibWelt()->HolSpieler() : nullptr)
        spieler->AddBonus((ZuInt32(std::floor(HarmonischeSumme(n))) + n) * 1000);
    const int32_t breite = e.p.Breite;
    double x = breite / 2.0;
    double schritt = 0.0;
    if (n > 1) {
        const double schritt0 = (breite - 350.0) / (n - 1);
        schritt = std::min(200.0, schritt0);
        x = 175.0 + (n - 1) * 0.5 * (schritt0 - schritt);
    }
    for (int32_t i = 0; i < n; ++i) {
        const CQString token = wort.Mid(i, 1);
        CQString kreis, asteroid;
        kreis.Format("__%s.%d__", token.CStr(), i + 1);
        asteroid.Format("aa%s.%daa", token.CStr(), i + 1);
        const int32_t spalte = Spalte(x, breite);
        x += schritt;
        e.Kreis(kreis, spalte, true);
        const CQPunkt ort = e.Platz(-45, 90, -25, 60, kAbstandBuchstabe);
        e.Koerper("ASTEROID", "0.0015", asteroid, ort, 20, 50);
    }
    e.Koeder(std::min(n, 12) + 1, n, wort, kKoederBuchstaben, kKoederBuchstabenZahl);
    e.Planeten();
}

void Summe(Erzeuger& e, const CQString& eintrag) {
    CQString text = eintrag;
    text.RemoveBlanks();
    const int32_t op = Operator(text);
    const CQString rest = text.Mid(op + 1);
    const int32_t gleich = rest.Find(CQString("="));
    const CQString tokens[5] = {text.Left(op), text.Mid(op, 1), rest.Left(gleich), CQString("="),
                                rest.Mid(gleich + 1)};
    const int32_t breite = e.p.Breite;
    const double schritt0 = (breite - 350.0) / 4.0;
    const double schritt = std::min(200.0, schritt0);
    double x = 175.0 + 2.0 * (schritt0 - schritt);
    int32_t bauSumme = 0;
    for (int32_t n = 1; n <= 5; ++n) {
        const CQString& token = tokens[n - 1];
        CQString kreis, asteroid;
        kreis.Format("__%s.%d__", token.CStr(), n);
        asteroid.Format("aa%s.%daa", token.CStr(), n);
        const int32_t spalte = Spalte(x, breite);
        x += schritt;
        const bool antwort = e.p.IstAntwort && e.p.IstAntwort(n, kreis);
        e.Kreis(kreis, spalte, antwort);
        if (!antwort || e.p.Steine == KinderSteine::Keine) continue;
        if (asteroid.GetLength() > 2 && asteroid.GibText()[2] == '?') {
            // The asteroid bears the number without its "?".
            const CQString hinten = asteroid.Mid(3);
            const int32_t punkt = hinten.Find(CQString("."));
            asteroid.Format("aa%s.%daa", hinten.Left(std::max(1, punkt)).CStr(), n);
        }
        if (e.p.Steine == KinderSteine::Bausteine) {
            e.Einsen(asteroid, n, bauSumme);
            continue;
        }
        const CQPunkt ort = e.Platz(-30, 60, -25, 55, kAbstandBuchstabe);
        e.Koerper("ASTEROID", "0.015", asteroid, ort, 20, 50);
    }
    if (e.p.Steine == KinderSteine::Bausteine)
        e.Bausteine(bauSumme, 5);
    else if (e.p.Steine == KinderSteine::Antwort)
        e.Koeder(e.Ganz(e.p.KoederBasis, e.p.KoederBereich), 5, eintrag, kKoederZiffern, kKoederZiffernZahl);
    e.Planeten();
}

}  // namespace

bool KinderAntwortMitFrage(int32_t n, const CQString& kreisName) {
    return (n == 1 || n == 3 || n == 5) && kreisName.GetLength() > 2 && kreisName.GibText()[2] == '?';
}

CQKinderBuchstaben KinderSummen(const char* datei, const char* const* liste, int32_t zahl, const char* vorgabe,
                                int32_t breite) {
    CQKinderBuchstaben p;
    p.ListenDatei = datei;
    p.Liste = liste;
    p.ListenZahl = zahl;
    p.Vorgabe = vorgabe;
    p.Summe = true;
    p.Breite = breite;
    return p;
}

bool KinderAntwortAlle(int32_t n, const CQString&) { return n == 1 || n == 3 || n == 5; }

void KinderBuchstabenPlaneten(CQLevelSpiel& level, const CQKinderBuchstaben& p) {
    Erzeuger e{level, level.GibWelt() ? level.GibWelt()->HolZufall() : nullptr, p, {},
               CQStartFreiraum::VonLevel(level, GroessterRadius(p))};
    e.Planeten();
}

CQString KinderWaehleEintrag(CQLevelSpiel& level, const CQKinderBuchstaben& p) {
    CQZufall* ring = level.GibWelt() ? level.GibWelt()->HolZufall() : nullptr;
    CQTxtLeser leser;
    std::vector<CQString> eintraege;
    if (leser.Lade(CQString("./Txt") + p.ListenDatei))
        for (const CQString* zeile : leser.GibZeilen()) eintraege.push_back(*zeile);
    else
        for (int32_t i = 0; i < p.ListenZahl; ++i) eintraege.emplace_back(p.Liste[i]);
    const int32_t zahl = static_cast<int32_t>(eintraege.size());
    const int32_t i = ZufallsWertGanz(ring, zahl - 1, 0);
    CQString eintrag(p.Vorgabe);
    if (i >= 0 && i < zahl) {
        eintrag = eintraege[static_cast<size_t>(i)];
        eintrag.MakeUpper();
    }
    if (!Tauglich(eintrag, p.Summe)) eintrag = CQString(p.Vorgabe);
    return eintrag;
}

void KinderBuchstabenKreise(CQLevelSpiel& level, const CQKinderBuchstaben& p) {
    const CQString eintrag = KinderWaehleEintrag(level, p);
    Erzeuger e{level, level.GibWelt() ? level.GibWelt()->HolZufall() : nullptr, p, {},
               CQStartFreiraum::VonLevel(level, GroessterRadius(p))};
    if (p.Summe)
        Summe(e, eintrag);
    else
        Woerter(e, eintrag);
}
