// klangmaler ORDNER
// Writes the game's sound files below the sound folder ORDNER (made when
// missing), all mono Ogg Vorbis at 44.1 kHz:
//   _QKrach/  the 35 effects, each made from its kind (chimes, alarm tones,
//             sweeps, clicks, noise bursts, engine hum, a fanfare);
//   _QMusik/  the four music pieces, plucked-string melodies;
//   _QTon/    the check sample "Diingg1.ogg", the 49 notes of both banks as
//             piano ("Klv", a few decaying harmonics) and sine ("Sin") in
//             their block folders, and the eight sine references.
// Bank "1000" notes last a second, bank "0333" notes a third of one. The same
// call gives the same bytes: every noise comes from a generator seeded by the
// file's name, and the Ogg stream number the library draws from rand() is
// seeded per file too. "_QKrach/SoundLaden1.ogg", the file the game looks for
// before it loads any effect, is written last, so it stands only after a
// complete run. Exit 1 when a file cannot be written, 2 on a wrong call.

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <SFML/Audio/OutputSoundFile.hpp>

#include "sound/CQTonBank.h"

namespace {

constexpr unsigned Rate = 44100;
constexpr double Pi = 3.14159265358979323846;

using Proben = std::vector<float>;

std::size_t Anzahl(double sekunden) { return static_cast<std::size_t>(std::lround(sekunden * Rate)); }

double Zeit(std::size_t i) { return static_cast<double>(i) / Rate; }

// Deterministic numbers from a name: FNV-1a seed, then a 32-bit LCG.
class Zufall {
public:
    explicit Zufall(const std::string& name) {
        for (unsigned char c : name) zustand = (zustand ^ c) * 16777619u;
    }
    double Zahl() {  // 0 .. 1
        zustand = zustand * 1664525u + 1013904223u;
        return (zustand >> 8) / 16777216.0;
    }
    double Rauschen() { return 2.0 * Zahl() - 1.0; }
    int Ganz(int bis) { return std::min(bis - 1, static_cast<int>(Zahl() * bis)); }  // 0 .. bis-1
    uint32_t Saat() const { return zustand; }

private:
    uint32_t zustand = 2166136261u;
};

// ---- shaping ----

// Linear fades at both ends (seconds), so no file starts or ends in a click.
void Blende(Proben& p, double ein, double aus) {
    const std::size_t e = std::min(p.size(), Anzahl(ein));
    const std::size_t a = std::min(p.size(), Anzahl(aus));
    for (std::size_t i = 0; i < e; ++i) p[i] *= static_cast<float>(static_cast<double>(i) / e);
    for (std::size_t i = 0; i < a; ++i) p[p.size() - 1 - i] *= static_cast<float>(static_cast<double>(i) / a);
}

double Spitze(const Proben& p) {
    double s = 0.0;
    for (float x : p) s = std::max(s, static_cast<double>(std::fabs(x)));
    return s;
}

void Skaliere(Proben& p, double faktor) {
    for (float& x : p) x = static_cast<float>(x * faktor);
}

void NormiereSpitze(Proben& p, double spitze) {
    const double s = Spitze(p);
    if (s > 0.0) Skaliere(p, spitze / s);
}

// Effects share one loudness: the same mean power, the peak kept well below
// full scale so that a click does not come out as a bang.
void Pegel(Proben& p, double rms = 0.12, double spitze = 0.7) {
    double summe = 0.0;
    for (float x : p) summe += static_cast<double>(x) * x;
    if (p.empty() || summe <= 0.0) return;
    Skaliere(p, rms / std::sqrt(summe / p.size()));
    if (Spitze(p) > spitze) NormiereSpitze(p, spitze);
}

void Mische(Proben& ziel, const Proben& quelle, double ab, double faktor = 1.0) {
    const std::size_t start = Anzahl(ab);
    if (ziel.size() < start + quelle.size()) ziel.resize(start + quelle.size(), 0.0f);
    for (std::size_t i = 0; i < quelle.size(); ++i) ziel[start + i] += static_cast<float>(quelle[i] * faktor);
}

// One-pole low pass; grenze in Hz.
void TiefPass(Proben& p, double grenze) {
    const double a = 1.0 - std::exp(-2.0 * Pi * grenze / Rate);
    double y = 0.0;
    for (float& x : p) x = static_cast<float>(y += a * (x - y));
}

// ---- effect kinds ----

// A bell: a few inharmonic partials, the higher ones dying sooner.
Proben Glocke(double hz, double dauer, double abklingen) {
    static const double teil[] = {1.0, 2.0, 2.76, 5.4};
    static const double stark[] = {1.0, 0.45, 0.35, 0.15};
    Proben p(Anzahl(dauer));
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double t = Zeit(i);
        double s = 0.0;
        for (int j = 0; j < 4; ++j)
            if (hz * teil[j] < 16000.0)
                s += stark[j] * std::exp(-t * abklingen * (1.0 + j)) * std::sin(2.0 * Pi * hz * teil[j] * t);
        p[i] = static_cast<float>(s);
    }
    Blende(p, 0.002, 0.02);
    return p;
}

// Beeps of a hollow square-like tone, the pitches taken in turn.
Proben Alarm(const std::vector<double>& toene, double ton, double pause, int anzahl) {
    Proben p;
    for (int k = 0; k < anzahl; ++k) {
        const double hz = toene[k % toene.size()];
        Proben b(Anzahl(ton));
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double w = 2.0 * Pi * hz * Zeit(i);
            b[i] = static_cast<float>(std::sin(w) + std::sin(3 * w) / 3.0 + std::sin(5 * w) / 5.0);
        }
        Blende(b, 0.005, 0.01);
        Mische(p, b, k * (ton + pause));
    }
    return p;
}

// A tone gliding exponentially from von to bis Hz.
Proben Sweep(double von, double bis, double dauer, double ausklang) {
    Proben p(Anzahl(dauer));
    double phase = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double hz = von * std::pow(bis / von, Zeit(i) / dauer);
        phase += 2.0 * Pi * hz / Rate;
        p[i] = static_cast<float>(std::sin(phase) + 0.3 * std::sin(2.0 * phase));
    }
    Blende(p, 0.02, ausklang);
    return p;
}

// Short ticks: a grain of noise and a ringing sine at hz, abstand seconds apart.
Proben Klick(const std::string& name, int anzahl, double abstand, double hz) {
    Zufall z(name);
    Proben p;
    for (int k = 0; k < anzahl; ++k) {
        Proben b(Anzahl(0.06));
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = Zeit(i);
            b[i] = static_cast<float>(0.6 * z.Rauschen() * std::exp(-t / 0.002) +
                                      std::exp(-t / 0.008) * std::sin(2.0 * Pi * hz * (1.0 + 0.2 * k) * t));
        }
        Blende(b, 0.0005, 0.005);
        Mische(p, b, k * abstand);
    }
    return p;
}

// A noise burst: low-passed noise with a low body tone; anstieg > 0 makes it
// swell up first (implosion), otherwise it bursts and dies away.
Proben Knall(const std::string& name, double dauer, double grenze, double tief, double anstieg) {
    Zufall z(name);
    Proben p(Anzahl(dauer));
    for (float& x : p) x = static_cast<float>(z.Rauschen());
    TiefPass(p, grenze);
    TiefPass(p, grenze * 2.0);
    const double rest = dauer - anstieg;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double t = Zeit(i);
        const double huelle = t < anstieg ? std::pow(t / anstieg, 2.0) : std::exp(-6.9 * (t - anstieg) / rest);
        const double koerper = std::sin(2.0 * Pi * tief * t * (1.0 - 0.3 * t / dauer));
        p[i] = static_cast<float>(huelle * (4.0 * p[i] + 0.5 * koerper));
    }
    Blende(p, 0.003, 0.05);
    return p;
}

// Engine hum: a buzzing tone of eight harmonics gliding from von to bis Hz,
// with a little rumble.
Proben Brummen(const std::string& name, double von, double bis, double dauer, double ein, double aus) {
    Zufall z(name);
    Proben rumpeln(Anzahl(dauer));
    for (float& x : rumpeln) x = static_cast<float>(z.Rauschen());
    TiefPass(rumpeln, 300.0);
    Proben p(rumpeln.size());
    double phase = 0.0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double t = Zeit(i);
        phase += 2.0 * Pi * (von + (bis - von) * t / dauer) / Rate;
        double s = 0.0;
        for (int h = 1; h <= 8; ++h) s += std::sin(h * phase) / h;
        p[i] = static_cast<float>(s * (0.85 + 0.15 * std::sin(2.0 * Pi * 7.0 * t)) + 3.0 * rumpeln[i]);
    }
    Blende(p, ein, aus);
    return p;
}

// Bubbling: short sine blips of random pitch.
Proben Blubbern(const std::string& name, double dauer) {
    Zufall z(name);
    Proben p(Anzahl(dauer));
    for (double ab = 0.0; ab + 0.08 < dauer; ab += 0.05 + 0.04 * z.Zahl()) {
        const double hz = 250.0 + 350.0 * z.Zahl();
        Proben b(Anzahl(0.07));
        for (std::size_t i = 0; i < b.size(); ++i) {
            const double t = Zeit(i);
            b[i] = static_cast<float>(std::exp(-t / 0.02) * std::sin(2.0 * Pi * hz * (1.0 + 3.0 * t) * t));
        }
        Blende(b, 0.002, 0.01);
        Mische(p, b, ab);
    }
    Blende(p, 0.01, 0.05);
    return p;
}

// A brass-like tone: harmonics falling off as 1/h, a soft attack.
Proben Blech(double hz, double dauer) {
    Proben p(Anzahl(dauer));
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double t = Zeit(i);
        double s = 0.0;
        for (int h = 1; h <= 6; ++h) s += std::sin(2.0 * Pi * h * hz * t) / h;
        p[i] = static_cast<float>(s * std::min(1.0, t / 0.03) * std::exp(-t * 0.8));
    }
    Blende(p, 0.0, 0.06);
    return p;
}

// Goal reached: a rising major arpeggio and its held chord.
Proben Fanfare() {
    const double c = 523.25, e = 659.26, g = 783.99;
    Proben p;
    Mische(p, Blech(c, 0.2), 0.0);
    Mische(p, Blech(e, 0.2), 0.16);
    Mische(p, Blech(g, 0.2), 0.32);
    for (double hz : {c, e, g, 2.0 * c}) Mische(p, Blech(hz, 1.0), 0.5, 0.7);
    return p;
}

// ---- music ----

// One plucked string (Karplus-Strong): a burst of noise circulating in a
// delay line one period long, averaged on each round.
Proben Zupfe(Zufall& z, double hz, double dauer, double hell) {
    Proben p(Anzahl(dauer));
    // A sample written back averages with the next one out, half a sample
    // short of the line's length; an all-pass adds the fraction of a sample
    // that the length cannot hold, so the string is in tune.
    const double periode = Rate / hz + 0.5;
    const std::size_t laenge = std::max<std::size_t>(2, static_cast<std::size_t>(periode));
    const double bruch = std::clamp(periode - static_cast<double>(laenge), 0.0, 1.0);
    const double c = (1.0 - bruch) / (1.0 + bruch);
    std::vector<double> linie(laenge);
    double y = 0.0;
    for (double& x : linie) x = y += hell * (z.Rauschen() - y);
    double vorEin = 0.0, vorAus = 0.0;
    std::size_t k = 0;
    for (float& x : p) {
        const std::size_t n = (k + 1) % laenge;
        x = static_cast<float>(linie[k]);
        const double mittel = 0.996 * 0.5 * (linie[k] + linie[n]);
        vorAus = c * mittel + vorEin - c * vorAus;
        vorEin = mittel;
        linie[k] = vorAus;
        k = n;
    }
    Blende(p, 0.001, 0.05);
    return p;
}

struct Stueck {
    const char* name;
    double grundton;   // Hz of the key's tonic
    bool moll;
    double schlag;     // seconds per beat
    const char* form;  // sections of four bars, a letter per section
};

// The four pieces: 38 to 56 seconds each.
const Stueck Stuecke[] = {
    {"LeierMusik05", 293.66, false, 0.45, "AABAAB"},
    {"LeierMusik08", 261.63, false, 0.55, "ABABCA"},
    {"LeierMusik19", 220.00, true, 0.60, "AABA"},
    {"LeierMusik21", 329.63, false, 0.40, "AABBACA"},
};

// Chords of a section as scale degrees, one per bar.
const int Akkorde[3][4] = {{0, 4, 5, 3}, {3, 0, 4, 0}, {5, 3, 0, 4}};

Proben Musik(const Stueck& s) {
    static const int dur[] = {0, 2, 4, 5, 7, 9, 11};
    static const int moll[] = {0, 2, 3, 5, 7, 8, 10};
    const int* leiter = s.moll ? moll : dur;
    auto frequenz = [&](int stufe) {
        const int oktave = stufe >= 0 ? stufe / 7 : -((-stufe + 6) / 7);
        const int stufeInOktave = stufe - 7 * oktave;
        return s.grundton * std::pow(2.0, oktave + leiter[stufeInOktave] / 12.0);
    };
    Zufall zupf(std::string(s.name) + "Saiten");
    Proben p;
    const std::string form = s.form;
    double ab = 0.0;
    for (std::size_t teil = 0; teil < form.size(); ++teil) {
        const int abschnitt = form[teil] - 'A';
        // The same letter plays the same tune: its notes come from its own seed.
        Zufall z(std::string(s.name) + form[teil]);
        int stufe = 2;
        for (int takt = 0; takt < 4; ++takt) {
            const int akkord = Akkorde[abschnitt][takt];
            Mische(p, Zupfe(zupf, frequenz(akkord - 7), 2.0, 0.5), ab, 0.7);
            Mische(p, Zupfe(zupf, frequenz(akkord - 3), 1.5, 0.5), ab + 2.0 * s.schlag, 0.4);
            const bool schluss = takt == 3;
            for (int schlag = 0; schlag < 4; ++schlag) {
                const double t = ab + schlag * s.schlag;
                if (schlag == 0) {
                    // On the bar's first beat the tune lands on a chord tone.
                    int beste = akkord;
                    for (int oktave = -1; oktave <= 2; ++oktave)
                        for (int terz : {0, 2, 4}) {
                            const int ton = akkord + 7 * oktave + terz;
                            if (ton >= 0 && ton <= 11 && std::abs(ton - stufe) < std::abs(beste - stufe)) beste = ton;
                        }
                    stufe = beste;
                } else {
                    static const int schritte[] = {-2, -1, -1, 1, 1, 2, 0, 3};
                    stufe = std::clamp(stufe + schritte[z.Ganz(8)], 0, 11);
                }
                if (schluss && schlag > 0) break;  // the section's last note rings on
                Mische(p, Zupfe(zupf, frequenz(stufe), 1.4, 0.8), t);
                if (!schluss && z.Zahl() < 0.35) {
                    const int zwischen = std::clamp(stufe + (z.Zahl() < 0.5 ? 1 : -1), 0, 11);
                    Mische(p, Zupfe(zupf, frequenz(zwischen), 1.0, 0.8), t + 0.5 * s.schlag, 0.8);
                }
            }
            ab += 4.0 * s.schlag;
        }
    }
    p.resize(Anzahl(ab + 2.5), 0.0f);
    Blende(p, 0.0, 2.5);
    NormiereSpitze(p, 0.5);
    return p;
}

// ---- notes ----

// A pure tone with 5 ms fades; a quarter of full scale sounds about as loud
// as the piano's notes.
Proben Sinus(double hz, double dauer) {
    Proben p(Anzahl(dauer));
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = static_cast<float>(0.25 * std::sin(2.0 * Pi * hz * Zeit(i)));
    Blende(p, 0.005, 0.005);
    return p;
}

// A struck string: harmonics up to 15 kHz, slightly stretched, the higher
// ones dying sooner, and faster for higher notes.
Proben Klavier(double hz, double dauer) {
    Proben p(Anzahl(dauer));
    const double tempo = std::pow(hz / 440.0, 0.3);
    for (std::size_t i = 0; i < p.size(); ++i) {
        const double t = Zeit(i);
        double s = 0.0;
        for (int h = 1; h <= 8 && h * hz < 15000.0; ++h) {
            const double teil = h * hz * std::sqrt(1.0 + 0.0004 * h * h);
            s += std::pow(h, -1.3) * std::exp(-t * (1.5 + 1.2 * h) * tempo) * std::sin(2.0 * Pi * teil * t);
        }
        p[i] = static_cast<float>(s);
    }
    Blende(p, 0.004, 0.01);
    NormiereSpitze(p, 0.6);
    return p;
}

// ---- the file list ----

struct Auftrag {
    std::string pfad;  // below the sound folder
    std::function<Proben()> mache;
};

std::vector<Auftrag> Auftraege() {
    std::vector<Auftrag> a;
    auto effekt = [&a](const char* name, std::function<Proben()> mache) {
        a.push_back({std::string("_QKrach/") + name + ".ogg", [mache]() {
                         Proben p = mache();
                         Pegel(p);
                         return p;
                     }});
    };
    // "SoundLaden1" first: the writer puts the first entry last.
    effekt("SoundLaden1", [] { return Glocke(1320.0, 0.4, 8.0); });
    effekt("Warnung", [] { return Alarm({880.0, 660.0}, 0.18, 0.04, 4); });
    effekt("Achtung", [] { return Alarm({1000.0}, 0.12, 0.08, 3); });
    effekt("Diingg1", [] { return Glocke(880.0, 1.2, 3.0); });
    effekt("Diingg2", [] { return Glocke(1046.5, 1.2, 3.0); });
    effekt("Diingg3", [] { return Glocke(1318.5, 1.2, 3.0); });
    effekt("Diingg01", [] { return Glocke(660.0, 0.6, 6.0); });
    effekt("Diingg02", [] { return Glocke(784.0, 0.6, 6.0); });
    effekt("Diingg03", [] { return Glocke(988.0, 0.6, 6.0); });
    effekt("Djjiieeeng", [] { return Sweep(200.0, 2000.0, 1.0, 0.15); });
    effekt("RandZoom", [] { return Klick("RandZoom", 1, 0.0, 1800.0); });
    effekt("DoppelKlick", [] { return Klick("DoppelKlick", 2, 0.09, 2400.0); });
    effekt("SieHabenDasZielErreicht", [] { return Fanfare(); });
    effekt("StossGrv", [] { return Knall("StossGrv", 0.5, 400.0, 60.0, 0.0); });
    effekt("ImplosionGrv", [] { return Knall("ImplosionGrv", 1.2, 900.0, 50.0, 0.9); });
    effekt("ExplosionGrv", [] { return Knall("ExplosionGrv", 1.8, 1200.0, 45.0, 0.0); });
    effekt("ZerstorungGrv", [] { return Knall("ZerstorungGrv", 1.5, 2500.0, 55.0, 0.0); });
    effekt("EinschlagGrv", [] { return Knall("EinschlagGrv", 0.6, 1800.0, 70.0, 0.0); });
    effekt("ExNachKlang", [] { return Knall("ExNachKlang", 2.0, 250.0, 35.0, 0.1); });
    effekt("TreibWerkEin", [] { return Brummen("TreibWerkEin", 40.0, 90.0, 0.8, 0.4, 0.05); });
    effekt("TreibWerkLauft", [] { return Brummen("TreibWerkLauft", 90.0, 90.0, 1.5, 0.02, 0.02); });
    effekt("TreibWerkAus", [] { return Brummen("TreibWerkAus", 90.0, 35.0, 0.8, 0.02, 0.5); });
    effekt("Tanken", [] { return Blubbern("Tanken", 1.0); });
    effekt("WaffeLaden", [] { return Sweep(300.0, 1200.0, 0.6, 0.05); });
    effekt("WaffeSpannen", [] { return Klick("WaffeSpannen", 2, 0.12, 900.0); });
    effekt("WaffeBereit", [] { return Alarm({1500.0}, 0.06, 0.05, 2); });
    effekt("WaffeFeuern1", [] { return Sweep(1800.0, 300.0, 0.3, 0.1); });
    effekt("WaffeFeuern2", [] { return Sweep(1400.0, 200.0, 0.4, 0.15); });
    effekt("WaffeFeuern3", [] { return Sweep(2400.0, 150.0, 0.5, 0.2); });
    effekt("EinschlagMbl", [] { return Knall("EinschlagMbl", 0.4, 2200.0, 90.0, 0.0); });
    effekt("EinschlagA1", [] { return Knall("EinschlagA1", 0.3, 3000.0, 120.0, 0.0); });
    effekt("StossMbl", [] { return Knall("StossMbl", 0.3, 600.0, 80.0, 0.0); });
    effekt("StossA1", [] { return Knall("StossA1", 0.25, 800.0, 110.0, 0.0); });
    effekt("ZerstorungMbl", [] { return Knall("ZerstorungMbl", 1.2, 2000.0, 50.0, 0.0); });
    effekt("ZerstorungA1", [] { return Knall("ZerstorungA1", 1.0, 2600.0, 65.0, 0.0); });

    for (const Stueck& s : Stuecke) a.push_back({std::string("_QMusik/") + s.name + ".ogg", [&s] { return Musik(s); }});

    a.push_back({"_QTon/Diingg1.ogg", [] {
                     Proben p = Glocke(880.0, 0.6, 5.0);
                     NormiereSpitze(p, 0.5);
                     return p;
                 }});
    struct Bank {
        const char* name;
        double dauer;
    };
    for (const Bank& b : {Bank{TonBank::BankOrdner[0], 1.0}, Bank{TonBank::BankOrdner[1], 1.0 / 3.0}}) {
        const std::string bank = b.name;
        const double dauer = b.dauer;
        for (int n = 0; n < TonBank::NotenJeBank; ++n) {
            const std::string ordner = std::string("_QTon/") + TonBank::BlockOrdner[n / 12] + "/" + bank + "/";
            const double hz = TonBank::Frequenz(n);
            a.push_back({ordner + TonBank::Staemme[n] + "Klv" + bank + ".ogg", [hz, dauer] { return Klavier(hz, dauer); }});
            a.push_back({ordner + TonBank::Staemme[n] + "Sin" + bank + ".ogg", [hz, dauer] { return Sinus(hz, dauer); }});
        }
        for (int block = 1; block < 5; ++block) {
            const std::string stamm = std::string("A") + TonBank::BlockOrdner[block] + "Sin";
            const double hz = TonBank::BlockHz(block);
            a.push_back({std::string("_QTon/") + TonBank::BlockOrdner[block] + "/" + bank + "/" + stamm + bank + ".ogg",
                         [hz, dauer] { return Sinus(hz, dauer); }});
        }
    }
    return a;
}

// The encoder takes its Ogg stream number from rand() when the file opens;
// seeding it from the name under a lock keeps the bytes the same from run to
// run, whichever thread gets there first.
std::mutex OeffnenSperre;

bool Schreibe(const std::filesystem::path& ordner, const Auftrag& auftrag) {
    const Proben p = auftrag.mache();
    std::vector<int16_t> ganz(p.size());
    for (std::size_t i = 0; i < p.size(); ++i)
        ganz[i] = static_cast<int16_t>(std::lround(std::clamp(p[i], -1.0f, 1.0f) * 32767.0f));
    const std::string pfad = (ordner / auftrag.pfad).string();
    sf::OutputSoundFile datei;
    {
        std::lock_guard<std::mutex> sperre(OeffnenSperre);
        std::srand(Zufall(auftrag.pfad).Saat());
        if (!datei.openFromFile(pfad, Rate, 1)) {
            std::fprintf(stderr, "klangmaler: Kann %s nicht schreiben\n", pfad.c_str());
            return false;
        }
    }
    datei.write(ganz.data(), ganz.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // A folder named like a switch is a mistyped call.
    if (argc != 2 || argv[1][0] == '\0' || argv[1][0] == '-') {
        std::fprintf(stderr, "Aufruf: %s ORDNER\n", argc > 0 ? argv[0] : "klangmaler");
        return 2;
    }
    const std::filesystem::path ordner(argv[1]);
    const std::vector<Auftrag> liste = Auftraege();
    for (const Auftrag& a : liste) {
        std::error_code fehler;
        const std::filesystem::path teil = (ordner / a.pfad).parent_path();
        std::filesystem::create_directories(teil, fehler);
        if (fehler || !std::filesystem::is_directory(teil)) {
            std::fprintf(stderr, "klangmaler: Kann den Ordner %s nicht anlegen\n", teil.string().c_str());
            return 1;
        }
    }
    // An interrupted run must not look complete.
    std::error_code weg;
    std::filesystem::remove(ordner / liste[0].pfad, weg);
    // The files are independent: a few threads make and write them, each
    // taking the next of the list.
    std::atomic<std::size_t> naechstes{1};
    std::atomic<bool> fehler{false};
    auto arbeite = [&]() {
        for (std::size_t i = naechstes++; i < liste.size() && !fehler; i = naechstes++)
            if (!Schreibe(ordner, liste[i])) fehler = true;
    };
    const unsigned faeden = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    std::vector<std::thread> helfer;
    for (unsigned i = 1; i < faeden; ++i) helfer.emplace_back(arbeite);
    arbeite();
    for (std::thread& t : helfer) t.join();
    if (fehler || !Schreibe(ordner, liste[0])) return 1;
    return 0;
}
