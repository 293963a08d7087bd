// Children's levels won by runs in which, once the level runs, no body but
// the player's craft is put anywhere by a setter: the letters of K9 and K10
// move only when the craft knocks into them, the asteroids of K27 to K29
// only by the tractor and gravitation. The craft is placed, headed and given
// its velocity by its setters where a player's flying would take long; it
// thrusts with W and S and takes its tow with T, and a tow follows it through
// the coupling.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQPunkt.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/GeschwindigkeitVektor.h"
#include "tests/kinder/KinderLauf.h"

#include <X11/keysym.h>

namespace {

// The speed a push gives a letter towards its circle, field units a frame.
constexpr double kStossTempo = 0.6;
// A push is cut off after this many frames without contact.
constexpr int32_t kStossFrames = 400;
// A letter is on course while its line passes the circle's centre within
// this share of the circle's radius.
constexpr double kKursAnteil = 0.5;
// A letter slower than this share of a push's speed is pushed again.
constexpr double kLangsamAnteil = 0.5;
// A change of a letter's velocity by more than this shows the impact.
constexpr double kStossSpur = 0.05;
// The flight of a tow: the top speed, the share of the remaining distance
// flown per frame near the end, and the lowest speed.
constexpr double kFlugTempo = 3.0;
constexpr double kFlugBremse = 0.05;
constexpr double kFlugMindestens = 0.3;
// Room kept between the craft or its tow and any other body, and the band
// beyond it in which the flight bends away, field units.
constexpr double kFreiraum = 60.0;
constexpr double kAusweichBand = 150.0;
// Bounds in frames: one letter's way home, one flight.
constexpr int32_t kBuchstabenFrames = 4000;
constexpr int32_t kFlugFrames = 1500;

struct Vek {
    double x = 0.0;
    double y = 0.0;
};

Vek Von(const CQPunkt& a, const CQPunkt& b) { return {b.X() - a.X(), b.Y() - a.Y()}; }
double Laenge(const Vek& v) { return std::hypot(v.x, v.y); }
Vek Einheit(const Vek& v) {
    const double l = Laenge(v);
    return l > 0.0 ? Vek{v.x / l, v.y / l} : Vek{1.0, 0.0};
}
Vek Geschwindigkeit(const CQMobile& m) {
    return {m.GibGeschwindigkeit() * std::cos(m.GibRichtung()), m.GibGeschwindigkeit() * std::sin(m.GibRichtung())};
}
CQPunkt Plus(const CQPunkt& p, const Vek& v, double f) { return CQPunkt(p.X() + f * v.x, p.Y() + f * v.y); }

class KinderSteuerLauf : public KinderLaufBasis {
protected:
    // Whether the letter's present motion carries it through the middle of
    // the circle at no less than half a push's speed.
    bool AufKurs(const CQMobile& stein, const CQMobile& kreis) const {
        const Vek v = Geschwindigkeit(stein);
        const double tempo = Laenge(v);
        if (tempo < kLangsamAnteil * kStossTempo) return false;
        const Vek e = Von(stein.GibPosition(), kreis.GibPosition());
        const double t = (e.x * v.x + e.y * v.y) / (tempo * tempo);
        if (t <= 0.0) return false;
        return std::hypot(e.x - t * v.x, e.y - t * v.y) < kKursAnteil * kreis.GibRadius();
    }

    // One push of the letter towards the circle: the craft put at rest
    // behind the letter, on the line of the change of velocity the letter
    // needs, headed along it; W until it flies at the speed an elastic impact
    // needs for that change, then S; after the impact the craft is stopped.
    // False when the world ended.
    bool Stosse(const CQMobile& stein, const CQMobile& kreis) {
        CQAreaMbl* c = Spieler();
        const Vek v = Geschwindigkeit(stein);
        const Vek soll = Einheit(Von(stein.GibPosition(), kreis.GibPosition()));
        const Vek dv{kStossTempo * soll.x - v.x, kStossTempo * soll.y - v.y};
        const Vek d = Einheit(dv);
        const double mc = c->GibMasse(), ms = stein.GibMasse();
        // A letter coming at the craft faster than that bounces off it at rest.
        const double tempo = std::max(0.0, v.x * d.x + v.y * d.y + Laenge(dv) * (mc + ms) / (2.0 * mc));
        // The run-up at the engine's pull, and where the letter is by then.
        const double zug = fahrer->Area()->GibVgGrenzeOben() * kZugJeGrenze;
        const double dauer = tempo / zug;
        const double anlauf = 0.5 * tempo * dauer;
        const CQPunkt treffen = Plus(stein.GibPosition(), v, dauer);
        const double kontakt = stein.GibRadius() + c->GibRadius();
        c->SetzePosition(Plus(treffen, d, -(kontakt + anlauf + 2.0)));
        c->SetzeGeschwindigkeitXY(0.0, 0.0);
        c->SetzeWinkelDirekt(WinkelAtan2(d.y, d.x) - c->GibSchubWinkel());
        const uint32_t id = stein.GibId();
        const auto da = [&]() -> const CQMobile* {
            const CQAreaGrv* g = fahrer->Area()->HolAreaObj()->FindeGrv(id);
            return g && !g->IstExodusion() ? g : nullptr;
        };
        if (fahrer->Tippe(XK_w)) return false;
        bool schub = true;
        for (int32_t i = 0; i < kStossFrames && da() && Spieler(); ++i) {
            if (schub && Spieler()->GibGeschwindigkeit() >= tempo) {
                schub = false;
                if (fahrer->Tippe(XK_s)) return false;
            }
            if (Spieler()->GibPosition().Abstand(da()->GibPosition()) <= kontakt + Spieler()->GibGeschwindigkeit() + 1.0)
                break;
            if (fahrer->Frame()) return false;
        }
        if (schub && fahrer->Tippe(XK_s)) return false;
        // The impact itself shows on the letter's velocity.
        for (int32_t i = 0; i < kStossFrames && da(); ++i) {
            const Vek n = Geschwindigkeit(*da());
            if (Laenge(Vek{n.x - v.x, n.y - v.y}) > kStossSpur) break;
            if (fahrer->Frame()) return false;
        }
        if (CQAreaMbl* s = Spieler()) s->SetzeGeschwindigkeitXY(0.0, 0.0);
        return true;
    }

    // The letter stein knocked into the circle kreis, pushed again whenever
    // its course does not lead there, until the circle has taken it.
    ::testing::AssertionResult StosseHeim(const char* stein, const char* kreis, int32_t frames) {
        const int32_t ende = fahrer->Frames() + frames;
        int32_t stoesse = 0;
        while (fahrer->Frames() < ende) {
            const CQMobile* s = fahrer->Objekt(stein);
            const CQMobile* k = fahrer->Objekt(kreis);
            if (!s) return ::testing::AssertionSuccess();
            if (!k) return ::testing::AssertionFailure() << kreis << " gone";
            if (!Spieler()) return ::testing::AssertionFailure() << "the craft is gone after " << stoesse << " pushes";
            if (AufKurs(*s, *k)) {
                if (fahrer->Frame()) return ::testing::AssertionFailure() << "the program ended";
                continue;
            }
            ++stoesse;
            if (!Stosse(*s, *k)) return ::testing::AssertionFailure() << "the program ended";
        }
        if (!fahrer->Objekt(stein)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << stein << " still out after " << stoesse << " pushes";
    }

    // The bend away from every body other than the tow that lies within the
    // room and band about the point p of a body of radius r.
    Vek Ausweichen(const CQPunkt& p, double r, const CQMobile* schlepp) const {
        Vek w;
        for (const CQAreaGrv* g : fahrer->Area()->HolAreaObj()->GibGrvListe()) {
            if (g == schlepp || g->IstExodusion()) continue;
            const Vek e = Von(g->GibPosition(), p);
            const double d = Laenge(e);
            const double frei = g->GibRadius() + r + kFreiraum;
            if (d >= frei + kAusweichBand) continue;
            const double staerke = 2.0 * (frei + kAusweichBand - d) / kAusweichBand;
            const Vek u = Einheit(e);
            w.x += staerke * u.x;
            w.y += staerke * u.y;
        }
        return w;
    }

    // The craft flown by its velocity alone, set each frame: towards ziel for
    // the tow schlepp while the craft holds it, else for the craft; at most
    // kFlugTempo and slower near the end; bent away from the other bodies the
    // craft or the tow comes near. A towing craft moves the coupling's anchor
    // by its own velocity and the tow is put at its place from there, so
    // nothing of the coupling is set here. Once the tow is let go the craft
    // flies along with it. Until bedingung holds; false when the bound came
    // first.
    template <class B>
    bool FliegeZu(const char* schlepp, const CQPunkt& ziel, B bedingung, int32_t frames) {
        for (int32_t i = 0; i < frames && !bedingung(); ++i) {
            CQAreaMbl* c = Spieler();
            if (!c) return false;
            const CQMobile* s = schlepp ? fahrer->Objekt(schlepp) : nullptr;
            if (s && !s->IstGekoppelt()) {
                const Vek v = Geschwindigkeit(*s);
                SetzeGeschwindigkeitVektor(*c, v.x, v.y);
            } else {
                const CQPunkt q = s ? s->GibPosition() : c->GibPosition();
                const Vek e = Von(q, ziel);
                const double tempo = std::min(kFlugTempo, std::max(kFlugMindestens, kFlugBremse * Laenge(e)));
                Vek w = Einheit(e);
                const Vek a = Ausweichen(c->GibPosition(), c->GibRadius(), s);
                w.x += a.x;
                w.y += a.y;
                if (s) {
                    const Vek b = Ausweichen(s->GibPosition(), s->GibRadius(), s);
                    w.x += b.x;
                    w.y += b.y;
                }
                const Vek u = Einheit(w);
                SetzeGeschwindigkeitVektor(*c, tempo * u.x, tempo * u.y);
            }
            if (fahrer->Frame()) return false;
        }
        return bedingung();
    }

    // The engine's pull a frame, as a share of the area's upper speed
    // threshold (seen on the craft: 0.00985 a frame at 2.7).
    static constexpr double kZugJeGrenze = 0.00985 / 2.7;
};

// K9: 'A', 'B' and 'C' knocked into their circles in turn, each pushed
// again whenever a trap or another letter has thrown it off its course;
// 'C' home removes the traps and the bonus circles.
TEST_F(KinderSteuerLauf, K9GestossenDannK10) {
    ASSERT_TRUE(StarteBei(9, "__A__"));
    for (const char* paar : {"A.1", "B.2", "C.3"}) {
        const std::string stein = std::string("aa") + paar + "aa";
        const std::string kreis = std::string("__") + paar[0] + "__";
        // The circle before switches it on a few frames after it took its letter.
        ASSERT_TRUE(LaufeBis(An(kreis.c_str()), 20)) << kreis << " off";
        ASSERT_TRUE(StosseHeim(stein.c_str(), kreis.c_str(), kBuchstabenFrames)) << stein << " not home";
    }
    ASSERT_TRUE(LaufeBis(Beendet(), 80)) << "K9 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : {"_FALLEAREAMOBIL1", "_FALLESTOPP2", "_FALLESTOPP3"})
        EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(10, "_FALLESTOPP1");
}

// K10 with the word list "oma": each letter knocked into its circle wins.
TEST_F(KinderSteuerLauf, K10OmaGestossenDannK11) {
    const std::string liste = "oma\n";
    SchreibeDatei("Txt/KinderSpiel_LevelNummer_10_Worte.txt", std::vector<uint8_t>(liste.begin(), liste.end()));
    ASSERT_TRUE(StarteBei(10, "__O.1__"));
    for (const char* paar : {"O.1", "M.2", "A.3"}) {
        const std::string kreis = std::string("__") + paar + "__";
        const std::string stein = std::string("aa") + paar + "aa";
        ASSERT_TRUE(StosseHeim(stein.c_str(), kreis.c_str(), kBuchstabenFrames)) << stein << " not home";
    }
    ASSERT_TRUE(LaufeBis(Beendet(), 60)) << "K10 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(11, "__T__");
}

// K27: the asteroid taken with T and towed into circle "A", which lets it
// go and takes it; then the craft into its own circle.
TEST_F(KinderSteuerLauf, K27GeschlepptDannK28) {
    ASSERT_TRUE(StarteBei(27, "Ziel(AreaMobil)"));
    const auto aus = [this](const char* name) { return [this, name] { return !An(name)(); }; };
    ASSERT_TRUE(KoppleMitT("aaA.2aa", Ort("X"))) << "T did not take the asteroid";
    ASSERT_TRUE(FliegeZu("aaA.2aa", Ort("__A.1__"), aus("__A.1__"), kFlugFrames)) << "__A.1__ not done";
    EXPECT_FALSE(IstBeendet());
    ASSERT_TRUE(FliegeZu(nullptr, Ort("Ziel(AreaMobil)"), Beendet(), kFlugFrames)) << "K27 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(28, "__A.3__");
}

// K28: the asteroid towed through "A1", "A2" and "A3", taken with T again
// after each circle has let it go; "A3" switches the craft's circle on.
TEST_F(KinderSteuerLauf, K28DreiMalGeschlepptDannK29) {
    ASSERT_TRUE(StarteBei(28, "__A.3__"));
    const std::pair<const char*, const char*> folge[] = {
        {"__A.1__", "__A.2__"}, {"__A.2__", "__A.3__"}, {"__A.3__", "Ziel(AreaMobil)"}};
    for (const auto& [kreis, naechster] : folge) {
        ASSERT_TRUE(KoppleMitT("aaA.2aa", Ort("X"))) << "T did not take the asteroid for " << kreis;
        ASSERT_TRUE(FliegeZu("aaA.2aa", Ort(kreis), An(naechster), kFlugFrames)) << naechster << " not switched on";
    }
    ASSERT_TRUE(FliegeZu(nullptr, Ort("Ziel(AreaMobil)"), Beendet(), kFlugFrames)) << "K28 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    for (const char* name : {"BonusA(500)", "BonusB(500)"}) EXPECT_EQ(fahrer->Objekt(name), nullptr) << name;
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(29, "__C__");
}

// K29: each letter asteroid taken with T and towed into its circle past the
// other asteroids, which stay in the field.
TEST_F(KinderSteuerLauf, K29DreiGeschlepptDannK30) {
    ASSERT_TRUE(StarteBei(29, "__C__"));
    for (const char* paar : {"A.1", "B.2", "C.3"}) {
        const std::string kreis = std::string("__") + paar[0] + "__";
        const std::string stein = std::string("aa") + paar + "aa";
        ASSERT_TRUE(KoppleMitT(stein.c_str(), Ort("X"))) << "T did not take " << stein;
        ASSERT_TRUE(FliegeZu(stein.c_str(), Ort(kreis.c_str()), Weg(stein.c_str()), kFlugFrames)) << stein;
    }
    ASSERT_TRUE(LaufeBis(Beendet(), 30)) << "K29 did not end";
    EXPECT_TRUE(fahrer->LevelFertig()->IstErfolg());
    EXPECT_NE(fahrer->Objekt("aaV.4aa"), nullptr);
    EXPECT_NE(fahrer->Objekt("aaT.5aa"), nullptr);
    SchliesseErfolgsDialog();
    ErwarteNaechstenLevel(30, "PG+");
}

}  // namespace
