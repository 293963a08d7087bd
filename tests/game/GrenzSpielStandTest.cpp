// A damaged quick-save never leads to undefined behaviour, a hang or
// exhausted memory. Every stored number and switch of one object of each
// class (in the player's craft where it holds one, else the first) in each
// kept quick-save (golden.tar.xz), in the program the save belongs to, is
// set to each value of its kind that a damaged file can hold: NaN, the
// infinities and the largest finite values for reals, 0, -1 and the limits
// for integers, each switch flipped. Each field at each value is first
// loaded alone: the load refuses it and sets it aside, or it loads. The
// j-th fields of every class that load at one value are then played
// together: the world loads the save and plays its frames with the
// player's keys and mouse (the piano in the song game, a dragged dialog,
// clicks over the whole window, the level end). A group that does not play
// every frame is split until each of its fields is played alone; a field
// alone that is neither played through nor refused fails its case.
// The loads run in a child process, one after the other, and each play in
// a child of its own, with bounded memory and processor time, so that a
// crash, a hang or a runaway allocation fails the try that caused it and
// the walk goes on. The stored fields are found by watching the reads of a
// load (CQLeseBeobachter), so hand-written records are walked as well as
// the lists of fields.
// The whole walk runs in the sanitizer build (TAMERIX_GRENZEN_VOLL), in
// parts that run side by side; the normal build walks three classes and
// one part of every save. TAMERIX_GRENZEN_VOLL=1 in the environment walks everything
// in any build; TAMERIX_GRENZEN_BYTE=n tries only the field at byte n of
// the save; TAMERIX_GRENZEN_LISTE=1 lists the fields and tries nothing. A
// failed try's output (a sanitizer's report) is shown with it.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <map>
#include <new>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "area/CQTamerixSpielFeld.h"
#include "base/CQBinStream.h"
#include "base/CQPunkt.h"
#include "base/CQString.h"
#include "base/Geometrie.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQSpieler.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltZustand.h"
#include "levels/CQLevelDialog.h"
#include "levels/CQLevelFertig.h"
#include "tests/common/Bytes.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/common/SpeicherStream.h"
#include "tests/game/SpielStandWelten.h"
#include "ui/CQDialogElemente.h"
#include "ui/CQDialogVerw.h"

#ifndef TAMERIX_GRENZEN_VOLL
#define TAMERIX_GRENZEN_VOLL 0
#endif

#if defined(__SANITIZE_ADDRESS__)
// A stored count that reserves without bound is reported, not left to the
// machine's memory.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=2048"; }
#endif

namespace {

// Frames of play of each try; the level end is driven kEndeVorher frames
// before the last, so that its dialog can be dragged.
constexpr int32_t kFrames = 48;
constexpr int32_t kEndeVorher = 16;
// Frames the right button is held before a drag starts.
constexpr int32_t kHalten = 6;
// The window of the worlds (SpielStandWelten).
constexpr int32_t kBreite = 1280;
constexpr int32_t kHoehe = 1024;
// Parts of each save's walk, run side by side by ctest.
constexpr int32_t kTeile = 6;
// Fields of each class in one group.
constexpr std::size_t kBlock = 8;
// The classes the normal build walks.
const std::set<std::string> kProbe = {"CQTamerixWelt", "CQAufgaben", "CQNaheObjekte"};
// A try's memory (bytes) and processor time (seconds): beyond either it is
// a runaway allocation or a hang. A try takes well under a second.
#if defined(__SANITIZE_ADDRESS__)
constexpr rlim_t kSekunden = 300;
#else
constexpr rlim_t kSekunden = 60;
constexpr rlim_t kSpeicher = rlim_t{4} << 30;
#endif

using Art = CQLeseBeobachter::Art;

// One stored field of a load: where it lies in the file, its width, the
// object whose record reads it and its place in that record.
struct GelesenesFeld {
    std::size_t offset = 0;
    Art art = Art::Byte;
    std::string klasse;
    int32_t objekt = 0;  // which object of the class, in reading order
    int32_t nummer = 0;  // place among the fields its object reads itself
};

// Notes every field read from a save of groesse bytes, once per offset (the
// world reads a save twice: a check, then the load). Other streams are
// ignored: a save's stream is the one whose first read starts at its first
// byte.
class FeldProtokoll : public CQLeseBeobachter {
public:
    explicit FeldProtokoll(std::size_t groesse) : Groesse(groesse) { SetzeLeseBeobachter(this); }
    ~FeldProtokoll() override { SetzeLeseBeobachter(nullptr); }

    void Feld(const CQBinIStream& is, Art art) override {
        if (!Unserer(is)) return;
        const std::size_t offset = Groesse - is.GibRest();
        Offen& o = Stapel.back();
        const int32_t nummer = o.felder++;
        if (Felder.count(offset)) return;
        Felder[offset] = GelesenesFeld{offset, art, o.klasse, o.objekt, nummer};
    }
    void ObjektAnfang(const CQBinIStream& is, const std::string& klasse) override {
        if (!Unserer(is)) return;
        const int32_t objekt = Zahl[klasse]++;
        Stapel.push_back(Offen{klasse, objekt, 0});
        Anfaenge[klasse].emplace(objekt, Groesse - is.GibRest());
    }
    void ObjektEnde(const CQBinIStream& is) override {
        if (Unserer(is) && Stapel.size() > 1) Stapel.pop_back();
    }

    std::map<std::size_t, GelesenesFeld> Felder;
    // Where each object's record begins, by class and object.
    std::map<std::string, std::map<int32_t, std::size_t>> Anfaenge;

private:
    struct Offen {
        std::string klasse;
        int32_t objekt;
        int32_t felder;
    };
    bool Unserer(const CQBinIStream& is) {
        if (Stroeme.count(&is)) return true;
        if (is.GibRest() != Groesse) return false;
        Stroeme.insert(&is);
        // A new pass begins outside every object.
        Stapel.assign(1, Offen{"CQTamerixWelt", 0, 0});
        return true;
    }
    std::size_t Groesse;
    std::set<const CQBinIStream*> Stroeme;
    std::vector<Offen> Stapel{Offen{"CQTamerixWelt", 0, 0}};
    std::map<std::string, int32_t> Zahl;
};

// A value of the field's kind, as its stored bytes.
struct GrenzWert {
    std::string name;
    std::vector<uint8_t> bytes;
};

template <class T>
std::vector<uint8_t> LE(T wert) {
    std::vector<uint8_t> b(sizeof(T));
    std::memcpy(b.data(), &wert, sizeof(T));
    return b;
}

template <class T>
std::vector<GrenzWert> Reelle(const char* gross, T gr) {
    return {{"NaN", LE<T>(std::numeric_limits<T>::quiet_NaN())},
            {"+inf", LE<T>(std::numeric_limits<T>::infinity())},
            {"-inf", LE<T>(-std::numeric_limits<T>::infinity())},
            {gross, LE<T>(gr)},
            {std::string("-") + gross, LE<T>(-gr)}};
}

// The values tried of a kind; gespeichert is the stored byte of a switch.
// INT32_MAX is 0x7FFFFFFF.
std::vector<GrenzWert> Grenzen(Art art, uint8_t gespeichert) {
    switch (art) {
    case Art::Schalter: return {{"flipped", {static_cast<uint8_t>(gespeichert == 0 ? 1 : 0)}}};
    case Art::Byte: return {{"0", LE<uint8_t>(0)}, {"255", LE<uint8_t>(255)}};
    case Art::Ganz16: return {{"INT16_MAX", LE<int16_t>(INT16_MAX)}, {"INT16_MIN", LE<int16_t>(INT16_MIN)}};
    case Art::Nat16: return {{"0", LE<uint16_t>(0)}, {"UINT16_MAX", LE<uint16_t>(UINT16_MAX)}};
    case Art::Ganz32:
    case Art::TextLaenge:
        return {{"0", LE<int32_t>(0)},
                {"-1", LE<int32_t>(-1)},
                {"INT32_MAX", LE<int32_t>(INT32_MAX)},
                {"INT32_MIN", LE<int32_t>(INT32_MIN)}};
    case Art::Nat32:
        return {{"0", LE<uint32_t>(0)}, {"UINT32_MAX", LE<uint32_t>(UINT32_MAX)}, {"0x80000000", LE<uint32_t>(0x80000000u)}};
    case Art::Real32: return Reelle<float>("FLT_MAX", FLT_MAX);
    case Art::Real64: return Reelle<double>("1e300", 1e300);
    }
    return {};
}
constexpr std::size_t kWerteJeArt = 5;

const char* ArtName(Art art) {
    switch (art) {
    case Art::Schalter: return "bool";
    case Art::Byte: return "uint8";
    case Art::Ganz16: return "int16";
    case Art::Nat16: return "uint16";
    case Art::Ganz32: return "int32";
    case Art::Nat32: return "uint32";
    case Art::Real32: return "float";
    case Art::Real64: return "double";
    case Art::TextLaenge: return "text length";
    }
    return "?";
}

bool VolleSuche() {
    const char* voll = std::getenv("TAMERIX_GRENZEN_VOLL");
    return TAMERIX_GRENZEN_VOLL || (voll && std::string(voll) == "1");
}

struct GrenzFall {
    std::string name;
    Programm programm;
    std::string golden;  // the quick-save, of the goldens
    int32_t teil;        // 0: the normal build's sample; else this part of kTeile
    bool normal;         // run in the normal build too
};

// gtest names a case by its name, not by its bytes.
void PrintTo(const GrenzFall& f, std::ostream* os) { *os << f.name; }

// How a try's child ended: its exit codes, beyond which a sanitizer's exit
// or a signal is a fault.
enum Ausgang : int {
    Durchgespielt = 0,
    Beiseite = 40,       // refused and set aside
    NichtBeiseite = 41,  // refused, but left where it was
    Frueh = 42,          // the world stopped before the last frame
    OhneSpeicher = 43,   // an allocation beyond the memory bound
};

struct Ergebnis {
    bool sauber = false;     // every frame played
    bool abgelehnt = false;  // refused and set aside
    int32_t frames = 0;
    bool dialog = false;  // a dialog's window was dragged
    std::string grund;    // why it is neither
};

// Counts of one value kind: its fields loaded alone, refused and set
// aside, played through (in a group or alone) and failed.
struct Zaehler {
    int32_t versuche = 0;
    int32_t abgelehnt = 0;
    int32_t gespielt = 0;
    int32_t fehler = 0;
};

// The verdict of a field's load alone, as the loading child reports it.
enum Urteil : char {
    Offen = 0,
    Laedt = 'L',
    Abgelehnt = 'R',
    NichtAbgelegt = 'N',  // refused, but left where it was
    Uneinig = 'U',        // the check refused it, the load took it
    Gescheitert = 'F',    // the child died on it
};

// A value kind's name in the table: "int32 -1".
std::string WertArt(Art art, std::size_t wert) { return std::string(ArtName(art)) + " " + Grenzen(art, 0)[wert].name; }

// A child's processor time: kSekunden more than it has used, so that one
// child may try many saves; and its memory.
void BegrenzeKind() {
    rusage genutzt{};
    getrusage(RUSAGE_SELF, &genutzt);
    const rlim_t bisher = static_cast<rlim_t>(genutzt.ru_utime.tv_sec + genutzt.ru_stime.tv_sec) + 1;
    rlimit zeit{bisher + kSekunden, RLIM_INFINITY};
    setrlimit(RLIMIT_CPU, &zeit);
#if !defined(__SANITIZE_ADDRESS__)
    rlimit speicher{kSpeicher, kSpeicher};
    setrlimit(RLIMIT_AS, &speicher);
#endif
}

class GrenzSpielStand : public SpielStandWelten, public ::testing::WithParamInterface<GrenzFall> {
protected:
    void SetUp() override {
        SpielStandWelten::SetUp();
        WaehleProgramm(GetParam().programm);
    }

    // The fields a load of the save reads, of the first object of each class
    // (in the player's craft where it holds one).
    std::vector<GelesenesFeld> FelderDesStands(const std::vector<uint8_t>& stand) {
        SkriptEingabe eigene;
        auto w = NeueWelt(eigene, false);
        SchreibeDatei(w->SpielStandPfad(CQString(kName)).GibText(), stand);
        FeldProtokoll protokoll(stand.size());
        EXPECT_TRUE(w->LadeSpielStand(CQString(kName)));
        // The player's craft: the record that the loaded craft writes again.
        std::size_t von = 0, bis = 0;
        auto* area = dynamic_cast<CQTamerixArea*>(w->HolSpielFeld());
        if (const CQAreaMbl* spieler = area && area->HolAreaObj() ? area->HolAreaObj()->HolAreaMobil() : nullptr) {
            const std::vector<uint8_t> record = RecordVon(*spieler);
            for (const auto& [objekt, anfang] : protokoll.Anfaenge[spieler->GibKlassenName()])
                if (anfang + record.size() <= stand.size() &&
                    std::equal(record.begin(), record.end(), stand.begin() + static_cast<std::ptrdiff_t>(anfang))) {
                    von = anfang;
                    bis = anfang + record.size();
                    break;
                }
        }
        std::map<std::string, int32_t> gewaehlt;
        for (const auto& [klasse, anfaenge] : protokoll.Anfaenge) {
            gewaehlt[klasse] = 0;
            for (const auto& [objekt, anfang] : anfaenge)
                if (anfang >= von && anfang < bis) {
                    gewaehlt[klasse] = objekt;
                    break;
                }
        }
        std::vector<GelesenesFeld> felder;
        for (const auto& [offset, feld] : protokoll.Felder)
            if (feld.objekt == gewaehlt[feld.klasse]) felder.push_back(feld);
        return felder;
    }

    // The save with each field set to its value of index wert, loaded into
    // a new world in a child process and played.
    // The save with each field set to its value of index wert; fall names
    // them.
    std::vector<uint8_t> MitWerten(const std::vector<uint8_t>& stand, const std::vector<const GelesenesFeld*>& felder,
                                   std::size_t wert, std::string& fall) const {
        std::vector<uint8_t> bytes = stand;
        fall = GetParam().name + ":";
        for (const GelesenesFeld* feld : felder) {
            const GrenzWert w = Grenzen(feld->art, stand[feld->offset])[wert];
            std::copy(w.bytes.begin(), w.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(feld->offset));
            char teil[200];
            std::snprintf(teil, sizeof teil, " %s#%d field %d (%s at byte %zu) = %s;", feld->klasse.c_str(),
                          feld->objekt, feld->nummer, ArtName(feld->art), feld->offset, w.name.c_str());
            fall += teil;
        }
        return bytes;
    }

    // Each field of felder at its value of index werte[i], loaded alone, one
    // after the other in a child process: the verdict of each. A child that
    // dies fails the field it was loading, and a new one goes on after it.
    std::vector<Urteil> LadeAllein(const std::vector<uint8_t>& stand, const std::vector<const GelesenesFeld*>& felder,
                                   const std::vector<std::size_t>& werte) {
        std::vector<Urteil> urteile(felder.size(), Offen);
        const std::string protokoll = std::filesystem::absolute("Laden.log").string();
        std::size_t naechstes = 0;
        while (naechstes < felder.size()) {
            std::filesystem::remove_all("Save");
            std::filesystem::create_directories("Save");
            int rohr[2];
            if (pipe(rohr) != 0) {
                ADD_FAILURE() << "no pipe";
                return urteile;
            }
            std::fflush(nullptr);
            const pid_t kind = fork();
            if (kind == 0) {
                close(rohr[0]);
                LadeKind(stand, felder, werte, naechstes, rohr[1], protokoll);
            }
            close(rohr[1]);
            std::size_t erhalten = naechstes;
            char urteil = 0;
            while (erhalten < felder.size() && read(rohr[0], &urteil, 1) == 1) urteile[erhalten++] = static_cast<Urteil>(urteil);
            close(rohr[0]);
            int status = 0;
            if (kind < 0 || waitpid(kind, &status, 0) != kind) {
                ADD_FAILURE() << "no child";
                return urteile;
            }
            const bool gut = WIFEXITED(status) && WEXITSTATUS(status) == Durchgespielt;
            if (gut && erhalten == naechstes) {
                ADD_FAILURE() << GetParam().name << ": the loading child gave no verdict\n" << Ende(protokoll);
                return urteile;
            }
            naechstes = erhalten;
            if (gut || naechstes == felder.size()) {
                if (!gut) ADD_FAILURE() << GetParam().name << ": the loading child ended with " << Wie(status);
                continue;
            }
            std::string fall;
            MitWerten(stand, {felder[naechstes]}, werte[naechstes], fall);
            ADD_FAILURE() << fall << " loaded alone: " << Wie(status) << "\n" << Ende(protokoll);
            urteile[naechstes++] = Gescheitert;
        }
        return urteile;
    }

    // The loads in the child, from the field erstes on: each verdict a byte
    // on the pipe. A load that the check refuses goes through the world's
    // load, which must refuse it and set it aside, and leaves the world as
    // it was; one that passes is not loaded.
    [[noreturn]] void LadeKind(const std::vector<uint8_t>& stand, const std::vector<const GelesenesFeld*>& felder,
                               const std::vector<std::size_t>& werte, std::size_t erstes, int rohr,
                               const std::string& protokoll) {
        LeiteAusgabeUm(protokoll);
        SkriptEingabe eingabe;
        auto w = NeueWelt(eingabe, lied);
        const std::string pfad = w->SpielStandPfad(CQString(kName)).GibText();
        for (std::size_t i = erstes; i < felder.size(); ++i) {
            std::string fall;
            const std::vector<uint8_t> bytes = MitWerten(stand, {felder[i]}, werte[i], fall);
            std::fprintf(stderr, "Grenzwert %s\n", fall.c_str());
            BegrenzeKind();
            char urteil = Laedt;
            if (!w->IstSpielStandLadbar(bytes)) {
                std::filesystem::remove(pfad + ".defekt");
                SchreibeDatei(pfad, bytes);
                if (w->LadeSpielStand(CQString(kName)))
                    urteil = Uneinig;
                else
                    urteil = std::filesystem::exists(pfad + ".defekt") ? Abgelehnt : NichtAbgelegt;
            }
            if (write(rohr, &urteil, 1) != 1 || urteil == Uneinig) break;
        }
        std::fflush(nullptr);
        _exit(Durchgespielt);
    }

    // A child's output into its own log.
    static void LeiteAusgabeUm(const std::string& protokoll) {
        if (FILE* log = std::fopen(protokoll.c_str(), "w")) {
            dup2(fileno(log), STDOUT_FILENO);
            dup2(fileno(log), STDERR_FILENO);
            std::fclose(log);
        }
        std::set_new_handler([] { _exit(OhneSpeicher); });
    }

    // How a child that did not end well ended.
    static std::string Wie(int status) {
        if (WIFSIGNALED(status)) {
            const int signal = WTERMSIG(status);
            return signal == SIGXCPU ? "a hang: beyond its processor time"
                                     : std::string("a crash: signal ") + strsignal(signal);
        }
        if (WEXITSTATUS(status) == OhneSpeicher) return "an allocation beyond its memory bound";
        return "exit code " + std::to_string(WEXITSTATUS(status)) + " (a sanitizer's report)";
    }

    // The save with each field set to its value of index wert, loaded into
    // a new world in a child process and played.
    Ergebnis Versuche(const std::vector<uint8_t>& stand, const std::vector<const GelesenesFeld*>& felder,
                      std::size_t wert, std::string& fall) {
        const std::vector<uint8_t> bytes = MitWerten(stand, felder, wert, fall);
        std::filesystem::remove_all("Save");
        std::filesystem::create_directories("Save");
        const std::string protokoll = std::filesystem::absolute("Versuch.log").string();

        int rohr[2];
        if (pipe(rohr) != 0) return Ergebnis{false, false, 0, false, "no pipe"};
        std::fflush(nullptr);
        const pid_t kind = fork();
        if (kind == 0) {
            close(rohr[0]);
            Kind(bytes, rohr[1], protokoll, fall);
        }
        close(rohr[1]);
        // The frames played and the last step's result.
        // The frames played, the last step's result and the drags that moved
        // a dialog's window.
        int32_t antwort[3] = {0, 0, 0};
        if (read(rohr[0], antwort, sizeof antwort) != static_cast<ssize_t>(sizeof antwort)) antwort[0] = 0;
        const int32_t frames = antwort[0];
        close(rohr[0]);
        int status = 0;
        if (kind < 0 || waitpid(kind, &status, 0) != kind) return Ergebnis{false, false, 0, false, "no child"};

        Ergebnis e;
        e.frames = frames;
        e.dialog = antwort[2] > 0;
        if (WIFSIGNALED(status)) {
            e.grund = Wie(status);
        } else {
            switch (WEXITSTATUS(status)) {
            case Durchgespielt: e.sauber = true; break;
            case Beiseite: e.abgelehnt = true; break;
            case NichtBeiseite: e.grund = "refused, but not set aside"; break;
            case Frueh:
                e.grund = "the world stopped after " + std::to_string(frames) + " of " + std::to_string(kFrames) +
                          " frames (step result " + std::to_string(antwort[1]) + ")";
                break;
            default: e.grund = Wie(status); break;
            }
        }
        if (!e.sauber && !e.abgelehnt) e.grund += "\n" + Ende(protokoll);
        return e;
    }

    // The try in the child: its output into its own log, and nothing of the
    // test's state after it.
    [[noreturn]] void Kind(const std::vector<uint8_t>& bytes, int rohr, const std::string& protokoll,
                           const std::string& fall) {
        LeiteAusgabeUm(protokoll);
        std::fprintf(stderr, "Grenzwert %s\n", fall.c_str());
        BegrenzeKind();
        SkriptEingabe eingabe;
        auto w = NeueWelt(eingabe, lied);
        const std::string pfad = w->SpielStandPfad(CQString(kName)).GibText();
        SchreibeDatei(pfad, bytes);
        int ausgang = Durchgespielt;
        int32_t antwort[3] = {0, 0, 0};
        if (!w->LadeSpielStand(CQString(kName))) {
            ausgang = std::filesystem::exists(pfad + ".defekt") ? Beiseite : NichtBeiseite;
        } else {
            antwort[0] = Spiele(*w, eingabe, lied, antwort[1], antwort[2]);
            if (antwort[0] < kFrames) ausgang = Frueh;
            // Shut down as the program does, with its saves.
            w.reset();
        }
        const ssize_t geschrieben = write(rohr, antwort, sizeof antwort);
        (void)geschrieben;
        std::fflush(nullptr);
        _exit(ausgang);
    }

    // The last lines of a try's log.
    static std::string Ende(const std::string& pfad) {
        std::ifstream ein(pfad);
        std::deque<std::string> zeilen;
        for (std::string zeile; std::getline(ein, zeile);) {
            zeilen.push_back(zeile);
            if (zeilen.size() > 40) zeilen.pop_front();
        }
        std::string text;
        for (const std::string& zeile : zeilen) text += zeile + "\n";
        return text;
    }

    // Fields that load alone at one value, played together; a group that
    // does not play through is tried again in halves, so that no field hides
    // another's fault. A field alone passes when it plays through or is
    // refused and set aside. spiele counts the plays, mitDialog those that
    // dragged a dialog's window.
    void VersucheGruppe(const std::vector<uint8_t>& stand, const std::vector<const GelesenesFeld*>& felder,
                        std::size_t wert, std::map<std::string, Zaehler>& jeArt, int32_t& spiele,
                        int32_t& mitDialog) {
        if (felder.empty()) return;
        std::string fall;
        const Ergebnis e = Versuche(stand, felder, wert, fall);
        ++spiele;
        if (e.dialog) ++mitDialog;
        if (e.sauber) {
            for (const GelesenesFeld* feld : felder) ++jeArt[WertArt(feld->art, wert)].gespielt;
            return;
        }
        if (felder.size() == 1) {
            if (e.abgelehnt) {
                ++jeArt[WertArt(felder[0]->art, wert)].abgelehnt;
                return;
            }
            ++jeArt[WertArt(felder[0]->art, wert)].fehler;
            ADD_FAILURE() << fall << " " << e.grund;
            return;
        }
        const auto mitte = felder.begin() + static_cast<std::ptrdiff_t>(felder.size() / 2);
        VersucheGruppe(stand, {felder.begin(), mitte}, wert, jeArt, spiele, mitDialog);
        VersucheGruppe(stand, {mitte, felder.end()}, wert, jeArt, spiele, mitDialog);
    }

    // Frames of play with thrust, turns, fire, the tractor, the look-ahead,
    // a click on a body and clicks over the window (an open editor panel's
    // picture among them); the song game's piano: notes, F12 and the play
    // key. An open dialog is dragged with the right button and gets Enter.
    // The level is put a frame before its end kEndeVorher frames before the
    // last, and what follows the end is played. The frames played; ende is
    // the step's result that stopped them, dialog the drags that moved a
    // dialog's window.
    static int32_t Spiele(CQTamerixWelt& w, SkriptEingabe& quelle, bool lied, int32_t& ende, int32_t& dialog) {
        w.lSpielModus = CQWeltZustand::ModusSpiel;
        w.SetzPause(false);
        w.ZeigMaus(true);
        dialog = 0;
        int32_t klick = 0, dialogFrames = 0;
        bool amEnde = false;
        CQDialogFenster* fenster = nullptr;
        CQPunkt vorher;
        for (int32_t k = 0; k < kFrames; ++k) {
            quelle.Knoepfe(false, false, false);
            if (k == kFrames - kEndeVorher) amEnde = BisVorsEnde(w);
            if (w.GibSpielModus() == CQWeltZustand::ModusDialog) {
                // Right-dragged by its title bar (a drag starts after the
                // button is held kHalten frames), let go, then Enter. The
                // window is found anew each frame: a closed one may be gone.
                quelle.Tasten({});
                const int32_t schritt = dialogFrames++ % (kHalten + 6);
                CQDialogFenster* jetzt = OffenesFenster(w, amEnde);
                if (schritt == 0) {
                    fenster = jetzt;
                    if (fenster) vorher = fenster->GibPosition();
                }
                if (jetzt != fenster) fenster = nullptr;
                if (schritt < kHalten + 4 && fenster) {
                    // A stored position may lie anywhere: the pointer stays on
                    // the window.
                    const double zug = std::max(0, schritt - kHalten + 1);
                    const double x = vorher.X() + fenster->GibBreite() / 2 + 40 * zug;
                    const double y = vorher.Y() + fenster->GibTitelHoehe() / 2 + 30 * zug;
                    quelle.Position(std::clamp(ZuInt32(x), 0, kBreite - 1), std::clamp(ZuInt32(y), 0, kHoehe - 1));
                    quelle.Knoepfe(false, true, false);
                } else if (schritt == kHalten + 4 && fenster &&
                           (fenster->GibPosition().X() != vorher.X() || fenster->GibPosition().Y() != vorher.Y())) {
                    ++dialog;
                } else if (schritt == kHalten + 5) {
                    quelle.Tasten({sf::Keyboard::Enter});
                }
            } else if (lied && k % 10 >= 7) {
                switch (k % 10) {
                case 7: quelle.Tasten({sf::Keyboard::A}); break;
                case 8: quelle.Tasten({k % 20 < 10 ? sf::Keyboard::F12 : sf::Keyboard::S}); break;
                default: quelle.Tasten({sf::Keyboard::Space}); break;
                }
            } else {
                switch (k % 10) {
                case 0: quelle.Tasten({sf::Keyboard::Up}); break;
                case 1: quelle.Tasten({sf::Keyboard::Up, sf::Keyboard::Left}); break;
                case 2: quelle.Tasten({sf::Keyboard::Right, sf::Keyboard::Space}); break;
                case 3: quelle.Tasten({sf::Keyboard::T}); break;
                case 4: quelle.Tasten({sf::Keyboard::Backslash}); break;
                case 5: quelle.Tasten({sf::Keyboard::LAlt, sf::Keyboard::Backslash}); break;
                case 6:
                    quelle.Tasten({});
                    KlickeAufKoerper(w, quelle);
                    break;
                case 8:
                    // A point of a 5 by 4 grid over the window.
                    quelle.Tasten({});
                    quelle.Position(kBreite * (1 + 2 * (klick % 5)) / 10, kHoehe * (1 + 2 * (klick / 5 % 4)) / 8);
                    quelle.Knoepfe(true, false, false);
                    ++klick;
                    break;
                default: quelle.Tasten({}); break;
                }
            }
            ende = w.Schritt();
            if (ende != 0) return amEnde ? kFrames : k;
            w.Zeichne();
        }
        return kFrames;
    }

    // The level a frame before its end, as a success; false without a
    // level end or a player.
    static bool BisVorsEnde(CQTamerixWelt& w) {
        CQTamerixFeld* feld = w.HolSpielFeld();
        CQLevelFertig* fertig = feld ? feld->HolLevelFertig() : nullptr;
        CQSpieler* spieler = w.HolSpieler();
        if (!fertig || !spieler) return false;
        fertig->SetzBeendet(true);
        fertig->SetzErfolg(true);
        // Counted down to 1, the end.
        fertig->SetzAbspann(3);
        return true;
    }

    // The window of the level dialog that shows: after the level's end its
    // success dialog, else the first; null without one.
    static CQDialogFenster* OffenesFenster(CQTamerixWelt& w, bool amEnde) {
        CQTamerixSpielFeld* feld = w.HolSpielFeld();
        CQLevelDialogs* dialoge = feld ? feld->HolLevelDialoge() : nullptr;
        CQDialogFenster* erstes = nullptr;
        for (int32_t i = 0; dialoge && i < dialoge->GibAnzahl(); ++i) {
            const CQLevelDialog* d = dialoge->GibDialog(i);
            const CQDialogVerw* verw = d ? d->GibDialoge() : nullptr;
            auto* fenster = verw ? dynamic_cast<CQDialogFenster*>(verw->Erster()) : nullptr;
            if (!fenster) continue;
            if (!erstes) erstes = fenster;
            if (amEnde && fenster->GibStart() == CQDialogVerw::StartNachErfolg) return fenster;
        }
        return erstes;
    }

    // The mouse on the first body of the current field, its left button down.
    static void KlickeAufKoerper(CQTamerixWelt& w, SkriptEingabe& quelle) {
        auto* area = dynamic_cast<CQTamerixArea*>(w.HolSpielFeld());
        if (!area || !area->HolAreaObj() || area->HolAreaObj()->GibGrvListe().empty()) return;
        const CQPunkt p = area->FeldZuBildKopie(area->HolAreaObj()->GibGrvListe().front()->GibPosition());
        // A mouse stays on the window: a body off it is clicked at its edge.
        quelle.Position(std::clamp(p.IntX(), 0, kBreite - 1), std::clamp(p.IntY(), 0, kHoehe - 1));
        quelle.Knoepfe(true, false, false);
    }

    static constexpr const char* kName = "Grenz";
};

TEST_P(GrenzSpielStand, GeladenUndGespieltOderBeiseiteGelegt) {
    const GrenzFall& f = GetParam();
    const bool voll = VolleSuche();
    if (!f.normal && !voll) GTEST_SKIP() << "the whole walk runs in the sanitizer build";
    if (f.teil == 0 && voll) GTEST_SKIP() << "the whole walk's parts hold the sample";
    const std::vector<uint8_t> stand = LeseDatei(std::string(TAMERIX_GOLDEN) + "/" + f.golden);
    ASSERT_FALSE(stand.empty()) << f.golden;
    const std::vector<GelesenesFeld> felder = FelderDesStands(stand);
    ASSERT_GT(felder.size(), 50u);
    std::set<std::string> klassen;
    for (const GelesenesFeld& feld : felder) klassen.insert(feld.klasse);
    std::fprintf(stderr, "Grenzwert %s: %zu fields of %zu classes\n", f.name.c_str(), felder.size(), klassen.size());
    if (std::getenv("TAMERIX_GRENZEN_LISTE")) {
        for (const GelesenesFeld& feld : felder)
            std::fprintf(stderr, "Feld %zu %s %d %s\n", feld.offset, feld.klasse.c_str(), feld.nummer, ArtName(feld.art));
        return;
    }

    // Block b: the fields b * kBlock to b * kBlock + kBlock - 1 of the first
    // object of every class, each at every value of its kind that is not
    // the stored one.
    std::map<std::string, std::vector<const GelesenesFeld*>> jeKlasse;
    for (const GelesenesFeld& feld : felder)
        if (f.teil > 0 || kProbe.count(feld.klasse)) jeKlasse[feld.klasse].push_back(&feld);
    std::size_t laengste = 0;
    for (const auto& [klasse, liste] : jeKlasse) laengste = std::max(laengste, liste.size());
    // TAMERIX_GRENZEN_BYTE: only the field at that byte.
    const char* nurByte = std::getenv("TAMERIX_GRENZEN_BYTE");
    std::vector<const GelesenesFeld*> alle;
    std::vector<std::size_t> werte, bloecke;
    for (std::size_t block = 0; block * kBlock < laengste; ++block) {
        if (f.teil > 0 && static_cast<int32_t>(block % kTeile) != f.teil - 1) continue;
        for (std::size_t wert = 0; wert < kWerteJeArt; ++wert)
            for (const auto& [klasse, liste] : jeKlasse)
                for (std::size_t j = block * kBlock; j < std::min(liste.size(), (block + 1) * kBlock); ++j) {
                    const GelesenesFeld* feld = liste[j];
                    if (nurByte && feld->offset != std::strtoull(nurByte, nullptr, 10)) continue;
                    const std::vector<GrenzWert> moegliche = Grenzen(feld->art, stand[feld->offset]);
                    if (wert >= moegliche.size() ||
                        std::equal(moegliche[wert].bytes.begin(), moegliche[wert].bytes.end(),
                                   stand.begin() + static_cast<std::ptrdiff_t>(feld->offset)))
                        continue;
                    alle.push_back(feld);
                    werte.push_back(wert);
                    bloecke.push_back(block);
                }
    }

    // Each alone: refused and set aside, or loaded.
    const std::vector<Urteil> urteile = LadeAllein(stand, alle, werte);
    std::map<std::string, Zaehler> jeArt;
    // The fields that load, by block and value; a text length shifts the
    // rest of the record and is played alone.
    std::map<std::pair<std::size_t, std::size_t>, std::vector<const GelesenesFeld*>> gruppen;
    std::vector<std::pair<const GelesenesFeld*, std::size_t>> texte;
    for (std::size_t i = 0; i < alle.size(); ++i) {
        Zaehler& z = jeArt[WertArt(alle[i]->art, werte[i])];
        ++z.versuche;
        switch (urteile[i]) {
        case Laedt:
            if (alle[i]->art == Art::TextLaenge)
                texte.emplace_back(alle[i], werte[i]);
            else
                gruppen[{bloecke[i], werte[i]}].push_back(alle[i]);
            break;
        case Abgelehnt: ++z.abgelehnt; break;
        default: {
            ++z.fehler;
            std::string fall;
            MitWerten(stand, {alle[i]}, werte[i], fall);
            if (urteile[i] == NichtAbgelegt) ADD_FAILURE() << fall << " refused, but not set aside";
            if (urteile[i] == Uneinig) ADD_FAILURE() << fall << " refused by the check, taken by the load";
            break;
        }
        }
    }
    // Played: the fields of a block at one value together, each text alone.
    int32_t spiele = 0, mitDialog = 0;
    for (const auto& [schluessel, gruppe] : gruppen)
        VersucheGruppe(stand, gruppe, schluessel.second, jeArt, spiele, mitDialog);
    for (const auto& [text, wert] : texte) VersucheGruppe(stand, {text}, wert, jeArt, spiele, mitDialog);

    // The table of the walk: each value kind's fields loaded alone,
    // refused, played through and failed.
    Zaehler summe;
    for (const auto& [name, z] : jeArt) {
        std::fprintf(stderr, "Grenzwert-Tabelle %s %s: %d tried, %d refused, %d played, %d failed\n", f.name.c_str(),
                     name.c_str(), z.versuche, z.abgelehnt, z.gespielt, z.fehler);
        summe.versuche += z.versuche;
        summe.abgelehnt += z.abgelehnt;
        summe.gespielt += z.gespielt;
        summe.fehler += z.fehler;
    }
    std::fprintf(stderr,
                 "Grenzwert-Summe %s: %zu kinds, %d tried, %d refused, %d played, %d failed; %d plays, %d with "
                 "a dialog dragged\n",
                 f.name.c_str(), jeArt.size(), summe.versuche, summe.abgelehnt, summe.gespielt, summe.fehler,
                 spiele, mitDialog);
    // Every field either refused or played through.
    EXPECT_EQ(summe.abgelehnt + summe.gespielt + summe.fehler, summe.versuche);
}

std::vector<GrenzFall> Faelle() {
    std::vector<GrenzFall> faelle;
    // The kept saves: the children's levels, the level game's and the song
    // game's, each saved at its start and 300 frames in. The normal build
    // walks the sample of each and one part, each part in turn, so that
    // every part runs for some saves.
    const struct {
        const char* vorsilbe;
        Programm programm;
        std::vector<int32_t> level;
    } programme[] = {{"K", Programm::Kinder, {1, 10, 12, 19, 25, 29}},
                     {"Bahn", Programm::Bahn, {1, 8, 9, 10}},
                     {"KK", Programm::Lieder, {2, 5, 8, 9}}};
    for (const auto& p : programme)
        for (const int32_t level : p.level)
            for (const char* frame : {"0", "300"}) {
                const std::string stand = p.vorsilbe + std::to_string(level) + "_" + frame;
                const int32_t reihe = static_cast<int32_t>(faelle.size()) / (kTeile + 1);
                for (int32_t teil = 0; teil <= kTeile; ++teil)
                    faelle.push_back(GrenzFall{stand + (teil == 0 ? std::string("_Probe") : "_Teil" + std::to_string(teil)),
                                               p.programm, stand + ".sav", teil,
                                               teil == 0 || teil == reihe % kTeile + 1});
            }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Staende, GrenzSpielStand, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<GrenzFall>& info) { return info.param.name; });

}  // namespace
