// Benchmark of the gravity and collision phase: N asteroids in a bouncing
// field whose side grows with the root of N, K frames of the area's frame
// step. Headless; prints one line per N. The times are those of the pair
// walks as the collision phase measures them; with --frame those of whole
// frame steps, drawn into a scene manager that keeps the requests. With
// --baseline a plain loop over arrays does the same per-pair arithmetic on
// the same bodies, as a yardstick in the same run; --min takes the fastest
// frame instead of the mean, for a loaded machine. --dump writes every
// body's state after the last frame, to compare two builds. --zaehlen counts
// instead of timing: the root and angle calls and the allocations per pair
// of a walk without contacts, the allocations of a steady whole frame, and
// in a walk among explosion particles the pairs that reach the projectile
// pair routine and the allocations of the projectile pairs; it fails (exit
// 1) above the budget. --effekte (whole frames as --frame) feeds a seeded
// mix of impacts, explosions, implosions, push effects and outflow into the
// area every frame and prints the time per frame (whole, CPU, the pair
// classes), the projectile pairs and those the general routine took, the
// particles and effect animations alive, the time per particle step and per
// animation (pull, move, step) and the allocations in those phases and per
// launch; --dump as above.
// --spuren M (whole frames as --frame) marks M asteroids with trails,
// forecasts and rings, the first with 24,000 where-from points, and prints
// the time per frame of recording, forecasts and drawing and their
// allocations once the trails are full.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTxGeoSpr.h"
#include "base/CQKlassenFabrik.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "base/Rechnen.h"
#include "bodies/CQAreaGrv.h"
#include "bodies/CQAnimCo.h"
#include "bodies/CQAreaKug.h"
#include "bodies/CQXploCo.h"
#include "craft/CQAreaMbl.h"
#include "draw/CQSfmlWindow.h"
#include "draw/CQZeichnen.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "physics/CQMark.h"
#include "physics/CQMobGravImp.h"
#include "physics/CQSpielPhysik.h"
#include "platform/Laufzeit.h"
#include "platform/Uhr.h"
#include "tests/common/ZaehlNeu.h"

namespace {
constexpr double kSeiteJeWurzel = 400.0;   // field side per sqrt(N), field units
constexpr int32_t kRandAbprallen = 1;
constexpr int32_t kMaxN = 100000;
constexpr int32_t kMaxFrames = 1000000;

struct Optionen {
    std::vector<int32_t> n{50, 100, 200, 400, 800, 1600};
    int32_t frames = 250;
    uint32_t seed = 1;
    bool materie = false;
    bool relativ = false;
    int32_t craft = 0;
    int32_t kugeln = 0;
    bool csv = false;
    bool baseline = false;
    bool frame = false;  // whole frame steps with drawing
    bool minimum = false;  // the fastest frame instead of the mean
    bool zaehlen = false;  // counts against the budget instead of times
    bool effekte = false;  // the effect mix instead of the N list
    int32_t spuren = 0;    // marked bodies with traces instead of the N list
    const char* dump = nullptr;  // file for the bodies' end state
};

// xorshift32: the same bodies for the same seed on every machine.
class Zufall {
public:
    explicit Zufall(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
    double Gleich(double a, double b) {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return a + (b - a) * (s / 4294967296.0);
    }

private:
    uint32_t s;
};

void Hilfe() {
    std::fprintf(stderr,
                 "physbench [--n 50,100,...] [--frames K] [--seed S] [--matter] [--relativ]\n"
                 "          [--craft M] [--kugeln P] [--csv] [--baseline] [--frame] [--min] [--dump FILE]\n"
                 "physbench --zaehlen\n"
                 "physbench --effekte [--n N] [--frames K] [--seed S] [--craft M] [--dump FILE]\n"
                 "physbench --spuren M [--n N] [--frames K] [--seed S]\n");
}

bool LiesZahlenListe(const char* text, std::vector<int32_t>& liste) {
    liste.clear();
    const char* p = text;
    while (*p) {
        const int32_t n = LzAtol(p);
        if (n < 2 || n > kMaxN) return false;
        liste.push_back(n);
        p = std::strchr(p, ',');
        if (!p) break;
        ++p;
    }
    return !liste.empty();
}

bool LiesOptionen(int argc, char** argv, Optionen& o) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const bool wert = i + 1 < argc;
        if (!std::strcmp(a, "--n") && wert) {
            if (!LiesZahlenListe(argv[++i], o.n)) return false;
        } else if (!std::strcmp(a, "--frames") && wert) {
            o.frames = LzAtol(argv[++i]);
            if (o.frames < 1 || o.frames > kMaxFrames) return false;
        } else if (!std::strcmp(a, "--seed") && wert) {
            o.seed = static_cast<uint32_t>(LzAtol(argv[++i]));
        } else if (!std::strcmp(a, "--craft") && wert) {
            o.craft = LzAtol(argv[++i]);
            if (o.craft < 0 || o.craft > kMaxN) return false;
        } else if (!std::strcmp(a, "--kugeln") && wert) {
            o.kugeln = LzAtol(argv[++i]);
            if (o.kugeln < 0 || o.kugeln > kMaxN) return false;
        } else if (!std::strcmp(a, "--matter")) {
            o.materie = true;
        } else if (!std::strcmp(a, "--relativ")) {
            o.relativ = true;
        } else if (!std::strcmp(a, "--csv")) {
            o.csv = true;
        } else if (!std::strcmp(a, "--baseline")) {
            o.baseline = true;
        } else if (!std::strcmp(a, "--frame")) {
            o.frame = true;
        } else if (!std::strcmp(a, "--min")) {
            o.minimum = true;
        } else if (!std::strcmp(a, "--zaehlen")) {
            o.zaehlen = true;
        } else if (!std::strcmp(a, "--effekte")) {
            o.effekte = true;
        } else if (!std::strcmp(a, "--spuren") && wert) {
            o.spuren = LzAtol(argv[++i]);
            if (o.spuren < 1 || o.spuren > kMaxN) return false;
        } else if (!std::strcmp(a, "--dump") && wert) {
            o.dump = argv[++i];
        } else {
            return false;
        }
    }
    return true;
}

struct Zeile {
    int32_t n = 0;
    double paareJeFrame = 0.0;
    double kontakteJeFrame = 0.0;
    double fps = 0.0;
    double msJeFrame = 0.0;
    double nsJePaar = 0.0;
    double pruefsumme = 0.0;
    int32_t uebrig = 0;
    double nsJePaarSchlicht = 0.0;  // the plain loop, with --baseline
    double zeichenJeFrame = 0.0;    // drawing requests kept, with --frame
};

// A window without a render window, as the world draws into it headless:
// its scene manager keeps every request.
CQSfmlWindow* KopflosesFenster(int32_t breite, int32_t hoehe) {
    auto* fenster = new CQSfmlWindow(nullptr, CQString(""), breite, hoehe, 0);
    fenster->Breite = breite;
    fenster->Hoehe = hoehe;
    fenster->Diagonale = std::sqrt(static_cast<double>(breite) * breite + static_cast<double>(hoehe) * hoehe);
    fenster->SetzeGroesse(CQPkt(breite, hoehe));
    fenster->BaueStandardPalette();
    return fenster;
}

// The bodies of the plain loop, one array per quantity.
struct Felder {
    std::vector<double> x, y, vx, vy, v, r, m;
    std::vector<uint8_t> kontakt;
};

// The asteroids' start values, taken from the walk's bodies before the first
// frame, so both loops begin alike.
Felder SchlichteFelder(const CQTamerixAreaObj& reg) {
    Felder f;
    for (const CQAreaGrv* g : reg.GibGrvListe()) {
        f.x.push_back(g->GibPosition().X());
        f.y.push_back(g->GibPosition().Y());
        f.vx.push_back(g->GibGeschwX());
        f.vy.push_back(g->GibGeschwY());
        f.v.push_back(g->GibGeschwindigkeit());
        f.r.push_back(g->GibRadiusAussenBild());
        f.m.push_back(g->GibWirksameMasse());
        f.kontakt.push_back(0);
    }
    return f;
}

// Keeps the plain loop's result alive, so the compiler cannot drop the loop.
volatile double gSenke = 0.0;

// The plain loop: per frame every pair once with the walk's arithmetic and
// nothing else (distance, widened circles, near and candidate tests,
// inverse-square pull on both bodies along (dx, dy) / d), then a move with
// bouncing edges. Returns ns per pair, the mean or the fastest frame.
double LaufSchlicht(const Optionen& o, Felder f, double seite, double G) {
    const size_t anzahl = f.x.size();
    int64_t kandidaten = 0;
    double summe = 0.0;
    double schnellste = 0.0;
    const double start = UhrLies();
    for (int32_t k = 0; k < o.frames; ++k) {
        const double frameStart = UhrLies();
        for (size_t i = 0; i < anzahl; ++i) {
            const double xi = f.x[i], yi = f.y[i], vi = f.v[i], ri = f.r[i], mi = f.m[i];
            double vxi = f.vx[i], vyi = f.vy[i];
            for (size_t j = i + 1; j < anzahl; ++j) {
                const double dx = f.x[j] - xi;
                const double dy = f.y[j] - yi;
                const double d = std::sqrt(dx * dx + dy * dy);
                const double s = vi + f.v[j];
                const double D = Groesser(ri + s, 15.0) + Groesser(f.r[j] + s, 15.0);
                if (d < 2.5 * D) {
                    f.kontakt[i] = f.kontakt[j] = 1;
                    if (d < D) ++kandidaten;
                }
                const double r = d < D ? D : d;
                const double g = G / (r * r);
                const double cs = d > 0.0 ? dx / d : 1.0;
                const double sn = d > 0.0 ? dy / d : 0.0;
                const double b1 = f.m[j] * g;
                const double b2 = mi * g;
                vxi += b1 * cs;
                vyi += b1 * sn;
                f.vx[j] -= b2 * cs;
                f.vy[j] -= b2 * sn;
            }
            f.vx[i] = vxi;
            f.vy[i] = vyi;
        }
        const double frameMs = UhrLies() - frameStart;
        if (k == 0 || frameMs < schnellste) schnellste = frameMs;
        for (size_t i = 0; i < anzahl; ++i) {
            f.x[i] += f.vx[i];
            f.y[i] += f.vy[i];
            if (f.x[i] < 0.0 || f.x[i] > seite) f.vx[i] = -f.vx[i];
            if (f.y[i] < 0.0 || f.y[i] > seite) f.vy[i] = -f.vy[i];
            f.v[i] = std::sqrt(f.vx[i] * f.vx[i] + f.vy[i] * f.vy[i]);
        }
    }
    const double ms = UhrLies() - start;
    summe = static_cast<double>(kandidaten);
    for (size_t i = 0; i < anzahl; ++i) summe += f.x[i] + f.y[i] + f.kontakt[i];
    gSenke = summe;
    const double paareJeFrame = static_cast<double>(anzahl) * (anzahl - 1) / 2.0;
    if (!(paareJeFrame > 0.0)) return 0.0;
    return o.minimum ? schnellste * 1e6 / paareJeFrame : ms * 1e6 / (paareJeFrame * o.frames);
}

// One line per body of every list: N, kind, id, position, speed, direction,
// collision counter, contact switch and alive, with all digits.
template <class Liste>
void SchreibeListe(std::FILE* f, int32_t n, const Liste& liste) {
    for (const CQMobile* m : liste)
        std::fprintf(f, "%d %d %u %.17g %.17g %.17g %.17g %d %d %d\n", n, m->GibArt(), m->GibId(),
                     m->GibPosition().X(), m->GibPosition().Y(), m->GibGeschwindigkeit(), m->GibRichtung(),
                     m->GibKollision(), m->IstKontakt() ? 1 : 0, m->IstAktiv() ? 1 : 0);
}

void SchreibeZustand(const char* datei, int32_t n, const CQTamerixAreaObj& reg) {
    std::FILE* f = std::fopen(datei, "a");
    if (!f) return;
    SchreibeListe(f, n, reg.GibGrvListe());
    SchreibeListe(f, n, reg.GibMblListe());
    SchreibeListe(f, n, reg.GibKugListe());
    std::fclose(f);
}

// A world with one running area of N asteroids (plus the craft and
// projectiles of the options) in a bouncing field of side seite.
struct Aufbau {
    std::unique_ptr<CQTamerixWelt> welt;
    std::unique_ptr<CQTamerixArea> area;
    CQTamerixAreaObj* reg = nullptr;
    double seite = 0.0;
};

// gitter: the asteroids stand on a square grid over the field instead of at
// random places (sizes and speeds are drawn as ever), so that no two come
// near within a few frames.
Aufbau Baue(const Optionen& o, int32_t n, bool gitter) {
    Aufbau b;
    b.seite = kSeiteJeWurzel * std::sqrt(static_cast<double>(n));
    const double seite = b.seite;
    // The world owns the window.
    b.welt = std::make_unique<CQTamerixWelt>(o.frame ? KopflosesFenster(800, 600) : nullptr, CQString("#1"));
    // A level's area: it runs.
    b.area = std::make_unique<CQTamerixArea>(b.welt.get(), 0, true, true, 1.0, CQPunkt(0, 0), CQPunkt(seite, seite),
                                             CQPunkt(0, 0), CQPunkt(800, 600), CQString(), false, false, 0.0);
    CQTamerixArea* area = b.area.get();
    b.reg = area->HolAreaObj();
    if (!b.reg) return b;
    // The collision phase times its own walks.
    area->SetzZeitStatistik(!o.frame);
    area->SetzRandArt(kRandAbprallen);
    area->SetzGravitation(true);
    area->SetzMaterie(o.materie);
    area->SetzSRT(o.relativ);
    area->SetzGraviImpulsSRT(o.relativ);
    area->SetzStossImpulsSRT(o.relativ);
    area->SetzFrieden(false);

    Zufall zufall(o.seed + static_cast<uint32_t>(n));
    // The world's ring too, so that a run can be repeated.
    if (b.welt->HolZufall()) b.welt->HolZufall()->Saeen(o.seed + static_cast<uint32_t>(n));
    const double vMax = 0.01 * area->GibC();
    const double rand = 30.0;  // keeps new bodies off the edges
    const int32_t spalten = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
    const double abstand = (seite - 2.0 * rand) / spalten;
    for (int32_t i = 0; i < n; ++i) {
        const double r = zufall.Gleich(8.0, 24.0);
        auto* g = new CQAreaGrv(area, CQString("ASTEROID.TYP015"), r, 1.0);
        g->SetzeTypus(CQMobGeo::TypAsteroid);
        g->SetzeRadius(r);
        const double volumen = 4.0 / 3.0 * kPi * r * r * r;
        g->SetzeMassen(volumen, volumen);
        g->SetzePosition(CQPunkt(zufall.Gleich(rand, seite - rand), zufall.Gleich(rand, seite - rand)));
        if (gitter)
            g->SetzePosition(CQPunkt(rand + abstand * (i % spalten), rand + abstand * (i / spalten)));
        g->SetzeRichtung(zufall.Gleich(0.0, 2.0 * kPi));
        g->SetzeStartGeschwindigkeit(zufall.Gleich(0.0, vMax));
        g->ErzeugeGravImp();
    }
    for (int32_t i = 0; i < o.craft; ++i) {
        auto* m = new CQAreaMbl(area, 1 + i % 2, CQString("AREAMOBIL"));
        m->SetzeTypus(1001);
        m->SetzeRadius(6.0);
        m->SetzeMassen(900.0, 900.0);
        m->SetzePosition(CQPunkt(zufall.Gleich(rand, seite - rand), zufall.Gleich(rand, seite - rand)));
        m->SetzeRichtung(zufall.Gleich(0.0, 2.0 * kPi));
        m->SetzeStartGeschwindigkeit(zufall.Gleich(0.0, vMax));
        m->ErzeugeGravImp();
    }
    for (int32_t i = 0; i < o.kugeln; ++i) {
        // Kind 10000 and above: fired projectiles with endless life.
        new CQAreaKug(area, 10000, CQPunkt(zufall.Gleich(rand, seite - rand), zufall.Gleich(rand, seite - rand)),
                      zufall.Gleich(0.0, 2.0 * kPi), zufall.Gleich(0.0, vMax), -1);
    }
    return b;
}

Zeile Lauf(const Optionen& o, int32_t n) {
    Zeile zeile;
    zeile.n = n;
    Aufbau b = Baue(o, n, false);
    CQTamerixAreaObj* reg = b.reg;
    if (!reg) return zeile;
    CQTamerixArea* area = b.area.get();
    CQTamerixWelt* welt = b.welt.get();
    const Felder schlicht = o.baseline ? SchlichteFelder(*reg) : Felder{};

    CQZeichnen* zeichnen = welt->GibZeichnen();
    int64_t paare = 0;
    int64_t kontakte = 0;
    double zeichen = 0.0;
    double ms = 0.0;
    double schnellste = 0.0;  // ns per pair of the fastest frame
    // The first frame after a level start has no collision phase.
    area->FrameSchritt(false);
    for (int32_t f = 0; f < o.frames; ++f) {
        const double start = UhrLies();
        area->FrameSchritt(false);
        const double frameMs = o.frame ? UhrLies() - start : reg->GibLoopG();
        ms += frameMs;
        paare += reg->GibPaarZahl();
        kontakte += reg->GibKontaktZahl();
        if (reg->GibPaarZahl() > 0) {
            const double nsJePaar = frameMs * 1e6 / static_cast<double>(reg->GibPaarZahl());
            if (f == 0 || nsJePaar < schnellste) schnellste = nsJePaar;
        }
        if (zeichnen) {
            zeichen += zeichnen->GibZeichenZahl();
            welt->ZeichnenRuecksetzen();
        }
    }
    zeile.zeichenJeFrame = zeichen / o.frames;

    zeile.paareJeFrame = static_cast<double>(paare) / o.frames;
    zeile.kontakteJeFrame = static_cast<double>(kontakte) / o.frames;
    zeile.msJeFrame = ms / o.frames;
    zeile.fps = ms > 0.0 ? 1000.0 * o.frames / ms : 0.0;
    zeile.nsJePaar = paare > 0 ? (o.minimum ? schnellste : ms * 1e6 / static_cast<double>(paare)) : 0.0;
    double k = 1.0;
    for (const CQAreaGrv* g : reg->GibGrvListe()) {
        if (g->IstAktiv()) ++zeile.uebrig;
        zeile.pruefsumme += k * (g->GibPosition().x + 0.5 * g->GibPosition().y);
        k += 1.0;
    }
    if (o.dump) SchreibeZustand(o.dump, n, *reg);
    if (o.baseline) {
        const CQSpielPhysik* physik = area->HolSpielPhysik();
        zeile.nsJePaarSchlicht = LaufSchlicht(o, schlicht, b.seite, physik ? physik->dG : 0.0);
    }
    return zeile;
}

// --- effects (--effekte) ---

constexpr int32_t kEffektN = 200;       // asteroids, unless --n names one count
constexpr int32_t kEffektCraft = 8;
constexpr int32_t kEffektPlaneten = 4;  // bodies that pull and explode
constexpr int32_t kEffektTreffer = 24;  // impacts a frame, on craft and on bodies

// The counter the registry reads around its effect phases.
ZaehlNeu* gEffektNeu = nullptr;
int64_t EffektNeuBisher() { return gEffektNeu ? gEffektNeu->Anzahl() : 0; }

struct Messreihe {
    double summe = 0.0;
    double hoechst = 0.0;
    void Nimm(double wert) {
        summe += wert;
        if (wert > hoechst) hoechst = wert;
    }
};

// One frame's mix. The particle effects of the explosion manager (push,
// outflow, comet tails) are called as well; the animations come from the hits, the
// flashes and explosions of craft and bodies, implosions and explosions.
void MischeEffekte(CQXploCo& xplo, const std::vector<CQAreaGrv*>& koerper, const std::vector<CQAreaGrv*>& planeten,
                   const std::vector<CQAreaMbl*>& craft, int32_t frame, Zufall& zufall) {
    auto wahl = [&zufall](const auto& liste) { return liste[static_cast<size_t>(zufall.Gleich(0.0, 0.999999) * liste.size())]; };
    for (int32_t i = 0; i < kEffektTreffer; ++i) {
        const double energie = zufall.Gleich(0.0, 6.0);
        if (i % 2 == 0 && !craft.empty()) {
            xplo.TrefferMbl(wahl(craft), wahl(koerper), energie);
        } else {
            xplo.TrefferGrv(wahl(koerper), wahl(koerper), energie);
        }
    }
    xplo.StossExplosion(wahl(koerper), wahl(koerper), 1 + frame % 4);
    xplo.Abstrom(wahl(planeten));
    xplo.KometenSchweif(wahl(koerper), zufall.Gleich(0.0, 1.0), zufall.Gleich(0.0, kZweiPi));
    if (!craft.empty()) xplo.ExplosionFI(wahl(craft));
    xplo.ExplosionFE(wahl(koerper));
    xplo.ExplosionFE(wahl(koerper));
    xplo.Implosion(wahl(planeten), frame % 2 == 1);
    xplo.Explosion(wahl(planeten));
}

// The effect mix's field: N asteroids, the craft of the options (8 without)
// and planets that pull and explode, with the registry timing its phases and
// frames with time to spare (load factor 1, every effect at full size). No
// registry without an explosion manager or animations.
Aufbau BaueEffekte(Optionen& o, int32_t n) {
    o.frame = true;
    if (o.craft == 0) o.craft = kEffektCraft;
    Aufbau b = Baue(o, n, false);
    if (!b.reg || !b.area->HolXploCo() || !b.reg->HolAnimCo()) {
        b.reg = nullptr;
        return b;
    }
    CQTamerixArea* area = b.area.get();
    area->SetzZeitStatistik(true);
    area->MessLast(40, 40.0, 0u);
    for (int32_t i = 0; i < kEffektPlaneten; ++i) {
        auto* p = new CQAreaGrv(area, CQString("PLANET.NORMAL"), 60.0, 5.0);
        p->SetzeTypus(CQMobGeo::TypPlanet);
        p->SetzeRadius(60.0);
        p->SetzeMassen(1e7, 1e7);
        p->SetzePosition(CQPunkt(b.seite * (i + 1) / (kEffektPlaneten + 1), b.seite / 2.0));
        p->SetzeStartGeschwindigkeit(0.0);
        p->ErzeugeGravImp();
    }
    return b;
}

// The living objects of a frame; the lists keep their room.
struct EffektFeld {
    std::vector<CQAreaGrv*> koerper, planeten;
    std::vector<CQAreaMbl*> craft;
    // False when bodies or planets are gone.
    bool Lebende(const CQTamerixAreaObj& reg) {
        koerper.clear();
        planeten.clear();
        craft.clear();
        for (CQAreaGrv* g : reg.GibGrvListe()) {
            if (g->IstExodus()) continue;
            (g->GibTypus() == CQMobGeo::TypPlanet ? planeten : koerper).push_back(g);
        }
        for (CQAreaMbl* m : reg.GibMblListe())
            if (!m->IstExodus()) craft.push_back(m);
        return !koerper.empty() && !planeten.empty();
    }
    void Mische(CQXploCo& xplo, int32_t frame, Zufall& zufall) {
        MischeEffekte(xplo, koerper, planeten, craft, frame, zufall);
    }
};

// --- counting (--zaehlen) ---

// The budget of the pair walk, per pair without contact, and of a steady
// whole frame, per body. A change that truly needs more raises it here.
constexpr double kWurzelnJePaar = 1.0;  // the distance
constexpr double kWinkelJePaar = 0.0;
// The bearing of a pair that is stored as a body's nearest: about once a
// walk per body and direction, whatever N.
constexpr double kWinkelJeKoerper = 2.0;
constexpr double kAllokationenJePaar = 0.0;
constexpr double kAllokationenJeKoerper = 0.1;  // per steady frame
constexpr int32_t kZaehlN = 800;
constexpr int32_t kZaehlVorlauf = 3;   // frames before the counted walk
constexpr int32_t kFrameVorlauf = 30;  // frames before the counted frames
constexpr int32_t kFrameZaehl = 10;
// Projectile pairs the general routine may take: candidates for contact and
// balls, a small share in an explosion frame.
constexpr double kAllgemeinAnteil = 0.02;
constexpr int32_t kTeilchenVorlauf = 40;  // effect frames before the counted walk

// Counts of the walk over pairs and of the frames over bodies; true within
// the budget.
bool Zaehle(const Optionen& basis) {
    Optionen o = basis;
    o.frame = false;
    Aufbau b = Baue(o, kZaehlN, true);
    if (!b.reg) return false;
    for (int32_t f = 0; f < kZaehlVorlauf; ++f) b.area->FrameSchritt(false);
    gRechenZaehler = RechenZaehler{};
    int64_t neuWalk = 0;
    {
        ZaehlNeu neu;
        gRechenZaehlen = true;
        b.reg->Kollisionen();
        gRechenZaehlen = false;
        neuWalk = neu.Anzahl();
    }
    const RechenZaehler z = gRechenZaehler;
    const double paare = static_cast<double>(b.reg->GibPaarZahl());
    const int64_t kontakte = b.reg->GibKontaktZahl();
    const double neuJePaar = paare > 0.0 ? static_cast<double>(neuWalk) / paare : 0.0;
    auto jePaar = [paare](uint64_t zahl) { return paare > 0.0 ? zahl / paare : 0.0; };
    std::printf("walk: N %d, pairs %.0f, contacts %lld\n", kZaehlN, paare, static_cast<long long>(kontakte));
    std::printf("per pair: sqrt %.6f hypot %.6f atan2 %.6f sin %.6f cos %.6f sincos %.6f allocations %.6f\n",
                jePaar(z.lSqrt), jePaar(z.lHypot), jePaar(z.lAtan2), jePaar(z.lSin), jePaar(z.lCos),
                jePaar(z.lSinCos), neuJePaar);
    const double winkelErlaubt = kWinkelJePaar * paare + kWinkelJeKoerper * kZaehlN;
    std::printf("per pair: roots %.6f (budget %.1f), allocations %.6f (budget %.1f)\n", jePaar(z.Wurzeln()),
                kWurzelnJePaar, neuJePaar, kAllokationenJePaar);
    std::printf("angle functions: %llu, per pair %.6f (budget %.1f), per body %.3f (budget %.1f for stored bearings)\n",
                static_cast<unsigned long long>(z.Winkel()), jePaar(z.Winkel()), kWinkelJePaar,
                static_cast<double>(z.Winkel()) / kZaehlN, kWinkelJeKoerper);
    bool gut = true;
    if (!(paare > 0.0) || kontakte != 0) {
        std::printf("FAIL: the counted walk must have pairs and no contact\n");
        gut = false;
    }
    if (jePaar(z.Wurzeln()) > kWurzelnJePaar || static_cast<double>(z.Winkel()) > winkelErlaubt ||
        neuJePaar > kAllokationenJePaar) {
        std::printf("FAIL: the pair walk is over its budget\n");
        gut = false;
    }

    // A whole frame as in --frame: 200 asteroids, 4 craft, 40 projectiles.
    Optionen of = basis;
    of.frame = true;
    of.craft = 4;
    of.kugeln = 40;
    Aufbau bf = Baue(of, 200, false);
    if (!bf.reg) return false;
    CQTamerixWelt* welt = bf.welt.get();
    for (int32_t f = 0; f < kFrameVorlauf; ++f) {
        bf.area->FrameSchritt(false);
        welt->ZeichnenRuecksetzen();
    }
    int64_t neuFrames = 0;
    {
        ZaehlNeu neu;
        for (int32_t f = 0; f < kFrameZaehl; ++f) {
            bf.area->FrameSchritt(false);
            welt->ZeichnenRuecksetzen();
        }
        neuFrames = neu.Anzahl();
    }
    const double koerper = static_cast<double>(bf.reg->GibGrvListe().size() + bf.reg->GibMblListe().size() +
                                               bf.reg->GibKugListe().size());
    const double jeFrame = static_cast<double>(neuFrames) / kFrameZaehl;
    const double jeKoerper = koerper > 0.0 ? jeFrame / koerper : 0.0;
    std::printf("steady frame: bodies %.0f, allocations per frame %.1f, per body %.3f (budget %.1f)\n", koerper,
                jeFrame, jeKoerper, kAllokationenJeKoerper);
    if (jeKoerper > kAllokationenJeKoerper) {
        std::printf("FAIL: the steady frame allocates more than its budget per body\n");
        gut = false;
    }

    // A frame with particles and contacts: the effect mix's field after its
    // warm-up, one walk counted. The projectile pairs the gathered arrays
    // decide call no projectile pair routine (nor its type test) and
    // allocate nothing; the routine sees only the pairs handed to it.
    Optionen oe = basis;
    EffektFeld feld;
    Aufbau be = BaueEffekte(oe, kEffektN);
    if (!be.reg) return false;
    Zufall zufall(oe.seed);
    for (int32_t f = 0; f < kTeilchenVorlauf && feld.Lebende(*be.reg); ++f) {
        feld.Mische(*be.area->HolXploCo(), f, zufall);
        be.area->FrameSchritt(false);
        be.welt->ZeichnenRuecksetzen();
    }
    gKugelRoutinen = KugelRoutinenZaehler{};
    int64_t neuWalkKugel = 0;
    {
        ZaehlNeu neu;
        gEffektNeu = &neu;
        be.reg->SetzNeuZaehler(EffektNeuBisher);
        gRechenZaehlen = true;
        be.reg->Kollisionen();
        gRechenZaehlen = false;
        be.reg->SetzNeuZaehler(nullptr);
        gEffektNeu = nullptr;
        neuWalkKugel = neu.Anzahl();
    }
    // Contacts of other pairs may allocate (collision lists); those of the
    // projectile pairs are counted apart.
    const int64_t neuKugel = be.reg->GibKugelNeu();
    const KugelRoutinenZaehler kz = gKugelRoutinen;
    const int64_t kugelPaare = be.reg->GibKugelPaarZahl();
    const int64_t allgemein = be.reg->GibKugelAllgemeinZahl();
    const int64_t gesammelt = kugelPaare - allgemein;
    const double anteil = kugelPaare > 0 ? static_cast<double>(allgemein) / kugelPaare : 0.0;
    const double neuJeGesammelt = gesammelt > 0 ? static_cast<double>(neuKugel) / gesammelt : 0.0;
    std::printf("particle walk: bodies %zu, craft %zu, projectiles %zu, projectile pairs %lld\n",
                be.reg->GibGrvListe().size(), be.reg->GibMblListe().size(), be.reg->GibKugListe().size(),
                static_cast<long long>(kugelPaare));
    std::printf("particle walk: in the arrays %lld, general routine %lld (share %.5f, budget %.2f), "
                "routine calls %llu, contacts %llu\n",
                static_cast<long long>(gesammelt), static_cast<long long>(allgemein), anteil, kAllgemeinAnteil,
                static_cast<unsigned long long>(kz.lAufrufe), static_cast<unsigned long long>(kz.lKontakte));
    std::printf("particle walk: allocations %lld, in the projectile pairs %lld, per pair in the arrays %.6f "
                "(budget %.1f)\n",
                static_cast<long long>(neuWalkKugel), static_cast<long long>(neuKugel), neuJeGesammelt,
                kAllokationenJePaar);
    if (gesammelt <= 0 || kz.lKontakte == 0) {
        std::printf("FAIL: the counted particle walk must have pairs in the arrays and contacts\n");
        gut = false;
    }
    if (kz.lAufrufe != static_cast<uint64_t>(allgemein) || anteil > kAllgemeinAnteil ||
        neuJeGesammelt > kAllokationenJePaar) {
        std::printf("FAIL: the particle pairs are over their budget\n");
        gut = false;
    }
    return gut;
}

const char* Bauart() {
#ifdef TAMERIX_BAUART
    return TAMERIX_BAUART[0] ? TAMERIX_BAUART : "(none)";
#else
    return "(unknown)";
#endif
}

int LaufEffekte(const Optionen& basis) {
    Optionen o = basis;
    const int32_t n = o.n.size() == 1 ? o.n.front() : kEffektN;
    EffektFeld feld;
    Aufbau b = BaueEffekte(o, n);
    if (!b.reg) return 1;
    CQTamerixArea* area = b.area.get();
    CQTamerixAreaObj* reg = b.reg;
    CQTamerixWelt* welt = b.welt.get();
    CQAnimCo* anim = reg->HolAnimCo();
    Zufall zufall(o.seed);

    ZaehlNeu neu;
    gEffektNeu = &neu;
    reg->SetzNeuZaehler(EffektNeuBisher);
    // The first half fills the area; the second is counted.
    const int32_t vorlauf = o.frames / 2;
    Messreihe teilchen, elemente, starts, neuMischung, neuFrame;
    Messreihe msFrame, msCpu, msPaare, msGrvGrv, msGrvKug, msMblKug, kugelPaare, kugelAllgemein;
    Messreihe ms[CQTamerixObj::kEffektPhasen], neuPhase[CQTamerixObj::kEffektPhasen];
    double nsTeilchen = 0.0, nsZug = 0.0, nsBewege = 0.0, nsSchritt = 0.0;
    int64_t neuSchritt = 0, startsSumme = 0;
    area->FrameSchritt(false);
    welt->ZeichnenRuecksetzen();
    for (int32_t f = 0; f < o.frames; ++f) {
        if (!feld.Lebende(*reg)) break;
        const int64_t vorMischung = neu.Anzahl();
        feld.Mische(*area->HolXploCo(), f, zufall);
        const int64_t vorFrame = neu.Anzahl();
        const std::clock_t cpuStart = std::clock();
        const double start = UhrLies();
        area->FrameSchritt(false);
        const double frameMs = UhrLies() - start;
        const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        welt->ZeichnenRuecksetzen();
        if (f < vorlauf) continue;
        msFrame.Nimm(frameMs);
        msCpu.Nimm(cpuMs);
        msPaare.Nimm(reg->GibLoopG());
        msGrvGrv.Nimm(reg->GibLoopGrvGrv());
        msGrvKug.Nimm(reg->GibLoopGrvKug());
        msMblKug.Nimm(reg->GibLoopMblKug());
        kugelPaare.Nimm(static_cast<double>(reg->GibKugelPaarZahl()));
        kugelAllgemein.Nimm(static_cast<double>(reg->GibKugelAllgemeinZahl()));
        const double k = static_cast<double>(reg->GibKugListe().size());
        const double e = static_cast<double>(anim->GibAnzahl());
        teilchen.Nimm(k);
        elemente.Nimm(e);
        neuMischung.Nimm(static_cast<double>(vorFrame - vorMischung));
        neuFrame.Nimm(static_cast<double>(neu.Anzahl() - vorFrame));
        // Admissions of the frame: every particle launched since the movement phase began.
        starts.Nimm(static_cast<double>(reg->GibKuglKlammerZahl()));
        startsSumme += reg->GibKuglKlammerZahl();
        for (int32_t p = 0; p < CQTamerixObj::kEffektPhasen; ++p) {
            ms[p].Nimm(reg->GibEffektMs(p));
            neuPhase[p].Nimm(static_cast<double>(reg->GibEffektNeu(p)));
        }
        neuSchritt += reg->GibEffektNeu(CQTamerixObj::EffektSchritt);
        if (k > 0.0) nsTeilchen += reg->GibEffektMs(CQTamerixObj::EffektKugeln) * 1e6 / k;
        if (e > 0.0) {
            nsZug += reg->GibEffektMs(CQTamerixObj::EffektZug) * 1e6 / e;
            nsBewege += reg->GibEffektMs(CQTamerixObj::EffektBewege) * 1e6 / e;
            nsSchritt += reg->GibEffektMs(CQTamerixObj::EffektSchritt) * 1e6 / e;
        }
    }
    reg->SetzNeuZaehler(nullptr);
    gEffektNeu = nullptr;
    if (o.dump) SchreibeZustand(o.dump, n, *reg);

    const double gezaehlt = o.frames - vorlauf;
    auto zeile = [gezaehlt](const char* name, const Messreihe& m) {
        std::printf("%-34s %12.1f %12.1f\n", name, m.summe / gezaehlt, m.hoechst);
    };
    auto wert = [](const char* name, double w) { std::printf("%-34s %12.1f %12s\n", name, w, "-"); };
    std::printf("# physbench --effekte: build %s, frames %d (last %.0f counted), seed %u, asteroids %d, planets %d, "
                "craft %d\n",
                Bauart(), o.frames, gezaehlt, o.seed, n, kEffektPlaneten, o.craft);
    std::printf("%-34s %12s %12s\n", "quantity", "mean", "max");
    zeile("ms/frame: whole frame", msFrame);
    zeile("ms/frame: whole frame, CPU", msCpu);
    zeile("ms/frame: collision phase", msPaare);
    zeile("ms/frame: body-body pairs", msGrvGrv);
    zeile("ms/frame: body-projectile pairs", msGrvKug);
    zeile("ms/frame: craft-projectile pairs", msMblKug);
    zeile("projectile pairs/frame", kugelPaare);
    zeile("of them general routine", kugelAllgemein);
    zeile("particles alive", teilchen);
    zeile("animation elements alive", elemente);
    wert("ns per particle step", nsTeilchen / gezaehlt);
    wert("ns per element: pull", nsZug / gezaehlt);
    wert("ns per element: move", nsBewege / gezaehlt);
    wert("ns per element: step", nsSchritt / gezaehlt);
    zeile("allocations/frame: pull", neuPhase[CQTamerixObj::EffektZug]);
    zeile("allocations/frame: particle steps", neuPhase[CQTamerixObj::EffektKugeln]);
    zeile("allocations/frame: move", neuPhase[CQTamerixObj::EffektBewege]);
    zeile("allocations/frame: element steps", neuPhase[CQTamerixObj::EffektSchritt]);
    zeile("launches/frame (admitted)", starts);
    wert("allocations per launch", startsSumme > 0 ? static_cast<double>(neuSchritt) / startsSumme : 0.0);
    zeile("allocations/frame: effect mix", neuMischung);
    zeile("allocations/frame: whole frame", neuFrame);
    return 0;
}

// --- traces (--spuren) ---

constexpr int32_t kSpurN = 200;             // asteroids, unless --n names one count
constexpr int32_t kSpielerPunkte = 24000;   // where-from points of a level's player craft
constexpr int32_t kSpurPunkte = 1000;

int LaufSpuren(const Optionen& basis) {
    Optionen o = basis;
    o.frame = true;
    const int32_t n = o.n.size() == 1 ? o.n.front() : kSpurN;
    Aufbau b = Baue(o, n, false);
    if (!b.reg) return 1;
    CQTamerixArea* area = b.area.get();
    CQTamerixWelt* welt = b.welt.get();
    area->SetzMarkierung(true);
    std::vector<CQAreaGrv*> markiert;
    for (CQAreaGrv* g : b.reg->GibGrvListe()) {
        if (static_cast<int32_t>(markiert.size()) == o.spuren) break;
        CQMark* mark = g->ErzeugeMark();
        mark->bMarkiert = mark->bSpur = mark->bWoher = mark->bWohin = mark->bWohin2 = mark->bUmlaufBahn = true;
        mark->lSpurSchritt = 1;
        mark->lWoherPunkte = markiert.empty() ? kSpielerPunkte : kSpurPunkte;
        g->LoeseSpur(true);
        CQTxGeoSpr* spur = g->ErzeugeGeoSpur();
        // Full trails from the start: a spiral of points 2 field units apart.
        const CQPunkt ort = g->GibPosition();
        for (int32_t i = mark->lWoherPunkte; i > 0; --i) {
            const double w = 0.02 * i;
            spur->GibWoher()->AddPunkt(CQPunkt(ort.x + 0.05 * i * std::cos(w), ort.y + 0.05 * i * std::sin(w)));
        }
        markiert.push_back(g);
    }
    if (static_cast<int32_t>(markiert.size()) < o.spuren) return 1;
    const int32_t vorlauf = o.frames / 2;
    Messreihe msAuf, msVor, msZeichnen, neuAuf, neuVor, neuZeichnen;
    ZaehlNeu neu;
    area->FrameSchritt(false);
    welt->ZeichnenRuecksetzen();
    for (int32_t f = 0; f < o.frames; ++f) {
        const bool zaehlt = f >= vorlauf;
        auto phase = [&](Messreihe& ms, Messreihe& allok, auto&& schritt) {
            const int64_t vorher = neu.Anzahl();
            const double start = UhrLies();
            for (CQAreaGrv* g : markiert) schritt(*g, *g->GibGeoSpur());
            if (!zaehlt) return;
            ms.Nimm((UhrLies() - start) * 1000.0);
            allok.Nimm(static_cast<double>(neu.Anzahl() - vorher));
        };
        phase(msAuf, neuAuf, [](CQAreaGrv& g, CQTxGeoSpr&) { g.NeuerSpurPunkt(); });
        phase(msVor, neuVor, [](CQAreaGrv&, CQTxGeoSpr& s) {
            s.BerechneWohin();
            s.BerechneGravRinge();
        });
        phase(msZeichnen, neuZeichnen, [area](CQAreaGrv& g, CQTxGeoSpr& s) {
            s.GibWoher()->ZeichneSpur(area, &g.GibBildPunkt(), s.GibFarbeA(), s.GibFarbeB(), 1);
            s.GibWohin()->ZeichneVorschau(false, area, 0);
            s.ZeichneGravRinge(area);
        });
        area->FrameSchritt(false);
        welt->ZeichnenRuecksetzen();
    }
    const double gezaehlt = o.frames - vorlauf;
    std::printf("# physbench --spuren: build %s, frames %d (last %.0f counted), seed %u, asteroids %d, marked %d "
                "(first %d where-from points, others %d)\n",
                Bauart(), o.frames, gezaehlt, o.seed, n, o.spuren, kSpielerPunkte, kSpurPunkte);
    std::printf("%-34s %12s %12s %14s %14s\n", "phase", "us/frame", "max us", "allocs/frame", "max allocs");
    auto zeile = [gezaehlt](const char* name, const Messreihe& ms, const Messreihe& allok) {
        std::printf("%-34s %12.1f %12.1f %14.2f %14.0f\n", name, ms.summe / gezaehlt, ms.hoechst, allok.summe / gezaehlt,
                    allok.hoechst);
    };
    zeile("recording", msAuf, neuAuf);
    zeile("forecasts and rings", msVor, neuVor);
    zeile("drawing (recording scene manager)", msZeichnen, neuZeichnen);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Optionen o;
    if (!LiesOptionen(argc, argv, o)) {
        Hilfe();
        return 2;
    }
    RegistriereAlleKlassen();
    if (o.zaehlen) {
        std::printf("# physbench --zaehlen: build %s, counts per pair of a walk without contact, per body of a "
                    "steady frame and of a walk among particles\n",
                    Bauart());
        return Zaehle(o) ? 0 : 1;
    }
    if (o.effekte) return LaufEffekte(o);
    if (o.spuren > 0) return LaufSpuren(o);

    std::printf("# physbench: build %s, frames %d, seed %u, matter %s, relativ %s, craft %d, kugeln %d, timed %s\n",
                Bauart(), o.frames, o.seed, o.materie ? "on" : "off", o.relativ ? "on" : "off", o.craft, o.kugeln,
                o.frame ? "whole frame steps" : "pair walks");
#ifdef TAMERIX_PHYSBENCH_SANITIZE
    std::fprintf(stderr, "physbench: warning: built with sanitizers, times are not representative\n");
#endif
#ifndef __OPTIMIZE__
    std::fprintf(stderr, "physbench: warning: built without optimisation, times are not representative\n");
#endif
    if (o.csv)
        std::printf("n,pairs_per_frame,contacts_per_frame,fps,ms_per_frame,ns_per_pair,exponent,bodies_left,checksum%s%s\n",
                    o.frame ? ",draws_per_frame" : "", o.baseline ? ",plain_ns_per_pair,ratio" : "");
    else
        std::printf("%6s %12s %10s %10s %10s %10s %8s %6s %20s%s%s\n", "N", "pairs/frame", "contacts", "fps",
                    "ms/frame", "ns/pair", "exponent", "left", "checksum",
                    o.frame ? "      draws" : "", o.baseline ? "   plain ns    ratio" : "");

    Zeile vorige;
    for (int32_t n : o.n) {
        const Zeile z = Lauf(o, n);
        double exponent = std::nan("");
        if (vorige.n > 0 && vorige.msJeFrame > 0.0 && z.msJeFrame > 0.0 && vorige.n != z.n)
            exponent = std::log(z.msJeFrame / vorige.msJeFrame) / std::log(static_cast<double>(z.n) / vorige.n);
        char exp[32];
        if (std::isfinite(exponent))
            std::snprintf(exp, sizeof exp, "%.2f", exponent);
        else
            std::snprintf(exp, sizeof exp, "-");
        // Walk over plain loop, both in ns per pair.
        const double verhaeltnis = z.nsJePaarSchlicht > 0.0 ? z.nsJePaar / z.nsJePaarSchlicht : 0.0;
        if (o.csv) {
            std::printf("%d,%.1f,%.2f,%.1f,%.3f,%.1f,%s,%d,%.6f", z.n, z.paareJeFrame, z.kontakteJeFrame, z.fps,
                        z.msJeFrame, z.nsJePaar, exp, z.uebrig, z.pruefsumme);
            // The ratio stays the last column.
            if (o.frame) std::printf(",%.1f", z.zeichenJeFrame);
            if (o.baseline) std::printf(",%.2f,%.2f", z.nsJePaarSchlicht, verhaeltnis);
        } else {
            std::printf("%6d %12.1f %10.2f %10.1f %10.3f %10.1f %8s %6d %20.6f", z.n, z.paareJeFrame,
                        z.kontakteJeFrame, z.fps, z.msJeFrame, z.nsJePaar, exp, z.uebrig, z.pruefsumme);
            if (o.frame) std::printf(" %10.1f", z.zeichenJeFrame);
            if (o.baseline) std::printf(" %10.2f %8.2f", z.nsJePaarSchlicht, verhaeltnis);
        }
        std::printf("\n");
        std::fflush(stdout);
        vorige = z;
    }
    return 0;
}
