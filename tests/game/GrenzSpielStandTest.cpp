// A damaged quick-save never leads to undefined behaviour, a hang or
// exhausted memory. Every stored number of one object of each class (in the
// player's craft where it holds one, else the first) in a real quick-save
// (a children's level and a level-game level, both kept as goldens) is set
// to the limits of its type, fields of different objects together; the
// world loads the save and plays frames with the player's keys and mouse,
// or refuses it as damaged and sets it aside. The stored fields are found by
// watching the reads of a load (CQLeseBeobachter), so hand-written records
// are walked as well as the lists of fields.
// The whole walk runs in the sanitizer build (TAMERIX_GRENZEN_VOLL), in
// parts that run side by side; the normal build walks a few classes.
// TAMERIX_GRENZEN_VOLL=1 in the environment walks everything in any build;
// TAMERIX_GRENZEN_BYTE=n tries only the field at byte n of the save, alone;
// TAMERIX_GRENZEN_LISTE=1 lists the fields and tries nothing.
// Each value tried is written to stderr first, so the case that a sanitizer
// stops at is named in the output.

#include <gtest/gtest.h>

#include <SFML/Window/Keyboard.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "area/CQTamerixArea.h"
#include "area/CQTamerixAreaObj.h"
#include "base/CQBinStream.h"
#include "base/CQString.h"
#include "bodies/CQAreaGrv.h"
#include "craft/CQAreaMbl.h"
#include "game/CQTamerixWelt.h"
#include "game/CQWeltZustand.h"
#include "tests/common/Bytes.h"
#include "tests/common/SkriptEingabe.h"
#include "tests/common/SpeicherStream.h"
#include "tests/game/SpielStandWelten.h"

#ifndef TAMERIX_GRENZEN_VOLL
#define TAMERIX_GRENZEN_VOLL 0
#endif

#if defined(__SANITIZE_ADDRESS__)
// A stored count that reserves without bound is reported, not left to the
// machine's memory.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=2048"; }
#endif

namespace {

constexpr int32_t kFrames = 30;
// The window of the worlds (SpielStandWelten).
constexpr int32_t kBreite = 1280;
constexpr int32_t kHoehe = 1024;
// Parts of each save's walk, run side by side by ctest.
constexpr int32_t kTeile = 12;
// The classes the normal build walks.
const std::set<std::string> kProbe = {"CQTamerixWelt", "CQAufgaben", "CQNaheObjekte"};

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

// A value at a limit of the field's type, as its stored bytes.
struct GrenzWert {
    const char* name;
    std::vector<uint8_t> bytes;
};

template <class T>
std::vector<uint8_t> LE(T wert) {
    std::vector<uint8_t> b(sizeof(T));
    std::memcpy(b.data(), &wert, sizeof(T));
    return b;
}

std::vector<GrenzWert> Grenzen(Art art) {
    switch (art) {
    case Art::Byte: return {{"255", LE<uint8_t>(255)}};
    case Art::Ganz16: return {{"INT16_MAX", LE<int16_t>(INT16_MAX)}, {"INT16_MIN", LE<int16_t>(INT16_MIN)}};
    case Art::Nat16: return {{"UINT16_MAX", LE<uint16_t>(UINT16_MAX)}};
    case Art::Ganz32:
    case Art::TextLaenge: return {{"INT32_MAX", LE<int32_t>(INT32_MAX)}, {"INT32_MIN", LE<int32_t>(INT32_MIN)}};
    case Art::Nat32: return {{"UINT32_MAX", LE<uint32_t>(UINT32_MAX)}, {"0x80000000", LE<uint32_t>(0x80000000u)}};
    case Art::Real32:
        return {{"FLT_MAX", LE<float>(std::numeric_limits<float>::max())},
                {"-FLT_MAX", LE<float>(-std::numeric_limits<float>::max())}};
    case Art::Real64: return {{"1e300", LE<double>(1e300)}, {"-1e300", LE<double>(-1e300)}};
    case Art::Schalter: break;  // any byte but 0 is on: nothing beyond on and off
    }
    return {};
}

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
    const char* name;
    Programm programm;
    const char* golden;  // the quick-save, of the goldens
    int32_t teil;        // 0: the normal build's sample; else this part of kTeile
};

class GrenzSpielStand : public SpielStandWelten, public ::testing::WithParamInterface<GrenzFall> {
protected:
    void SetUp() override {
        SpielStandWelten::SetUp();
        WaehleProgramm(GetParam().programm);
#if !defined(__SANITIZE_ADDRESS__)
        // Memory that a damaged count would take without bound ends the case.
        const rlimit grenze{rlim_t{4} << 30, rlim_t{4} << 30};
        setrlimit(RLIMIT_AS, &grenze);
#endif
    }
    void TearDown() override {
        const rlimit offen{RLIM_INFINITY, RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &offen);
        SpielStandWelten::TearDown();
    }

    // The fields a load of the save reads, of the first object of each class.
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
        EXPECT_LT(von, bis) << "the player's craft is not found in the save";
        // Of each class the first object in the player's craft, else the
        // first of all.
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
            if (feld.objekt == gewaehlt[feld.klasse] && feld.art != Art::Schalter) felder.push_back(feld);
        return felder;
    }

    // The save with each field set to its limit (the first or the second
    // of its type), loaded into a new world and played; true when it
    // loaded, false when it was refused and set aside.
    bool Versuche(const std::vector<uint8_t>& stand, const std::vector<const GelesenesFeld*>& felder,
                  std::size_t grenze) {
        std::vector<uint8_t> bytes = stand;
        std::string fall = std::string(GetParam().name) + ":";
        for (const GelesenesFeld* feld : felder) {
            const std::vector<GrenzWert> werte = Grenzen(feld->art);
            const GrenzWert& wert = werte[std::min(grenze, werte.size() - 1)];
            std::copy(wert.bytes.begin(), wert.bytes.end(), bytes.begin() + static_cast<std::ptrdiff_t>(feld->offset));
            char teil[160];
            std::snprintf(teil, sizeof teil, " %s#%d field %d (%s at byte %zu) = %s;", feld->klasse.c_str(),
                          feld->objekt, feld->nummer, ArtName(feld->art), feld->offset, wert.name);
            fall += teil;
        }
        std::fprintf(stderr, "Grenzwert %s\n", fall.c_str());
        ++Versuche_;
        std::filesystem::remove_all("Save");
        std::filesystem::create_directories("Save");

        // A refused save leaves the world as it was: the next try takes it.
        if (!welt) welt = NeueWelt(quelle, false);
        const std::string pfad = welt->SpielStandPfad(CQString(kName)).GibText();
        SchreibeDatei(pfad, bytes);
        if (!welt->LadeSpielStand(CQString(kName))) {
            EXPECT_TRUE(std::filesystem::exists(pfad + ".defekt")) << fall << " neither loaded nor set aside";
            ++Abgelehnt;
            std::fprintf(stderr, "Grenzwert refused\n");
            return false;
        }
        Spiele(*welt, quelle);
        // Shut down as the program does, with its saves.
        welt.reset();
        return true;
    }

    // Fields of different objects at their limits together; a group that is
    // refused is tried again in halves, so that a refused field does not
    // keep the others from being played.
    void VersucheGruppe(const std::vector<uint8_t>& stand, const std::vector<const GelesenesFeld*>& felder,
                        std::size_t grenze) {
        if (felder.empty() || HasFailure()) return;
        if (Versuche(stand, felder, grenze) || felder.size() == 1) return;
        const auto mitte = felder.begin() + static_cast<std::ptrdiff_t>(felder.size() / 2);
        VersucheGruppe(stand, {felder.begin(), mitte}, grenze);
        VersucheGruppe(stand, {mitte, felder.end()}, grenze);
    }

    int32_t Versuche_ = 0;
    int32_t Abgelehnt = 0;

    // Frames of play with thrust, turns, fire, the tractor, the look-ahead
    // and a click on a body; an open dialog gets Enter.
    static void Spiele(CQTamerixWelt& w, SkriptEingabe& quelle) {
        w.lSpielModus = CQWeltZustand::ModusSpiel;
        w.SetzPause(false);
        w.ZeigMaus(true);
        for (int32_t k = 0; k < kFrames; ++k) {
            quelle.Knoepfe(false, false, false);
            if (w.GibSpielModus() == CQWeltZustand::ModusDialog) {
                quelle.Tasten(k % 2 == 0 ? std::initializer_list<int32_t>{sf::Keyboard::Enter}
                                         : std::initializer_list<int32_t>{});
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
                default: quelle.Tasten({}); break;
                }
            }
            if (w.Schritt() != 0) return;
            w.Zeichne();
        }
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
    SkriptEingabe quelle;  // of the world of the tries
};

TEST_P(GrenzSpielStand, GeladenUndGespieltOderBeiseiteGelegt) {
    const GrenzFall& f = GetParam();
    const bool voll = VolleSuche();
    if (f.teil > 0 && !voll) GTEST_SKIP() << "the whole walk runs in the sanitizer build";
    const std::vector<uint8_t> stand = LeseDatei(std::string(TAMERIX_GOLDEN) + "/" + f.golden);
    ASSERT_FALSE(stand.empty()) << f.golden;
    const std::vector<GelesenesFeld> felder = FelderDesStands(stand);
    ASSERT_GT(felder.size(), 100u);
    std::set<std::string> klassen;
    for (const GelesenesFeld& feld : felder) klassen.insert(feld.klasse);
    std::fprintf(stderr, "Grenzwert %s: %zu fields of %zu classes\n", f.name, felder.size(), klassen.size());
    if (std::getenv("TAMERIX_GRENZEN_LISTE")) {
        for (const GelesenesFeld& feld : felder)
            std::fprintf(stderr, "Feld %zu %s %d %s\n", feld.offset, feld.klasse.c_str(), feld.nummer, ArtName(feld.art));
        return;
    }

    // Group j: the j-th field of the first object of every class.
    std::map<std::string, std::vector<const GelesenesFeld*>> jeKlasse;
    for (const GelesenesFeld& feld : felder)
        if (f.teil > 0 || kProbe.count(feld.klasse)) jeKlasse[feld.klasse].push_back(&feld);
    std::size_t gruppen = 0;
    for (const auto& [klasse, liste] : jeKlasse) gruppen = std::max(gruppen, liste.size());
    // TAMERIX_GRENZEN_BYTE: only the field at that byte, alone.
    const char* nurByte = std::getenv("TAMERIX_GRENZEN_BYTE");
    for (std::size_t j = 0; j < gruppen; ++j) {
        if (f.teil > 0 && static_cast<int32_t>(j % kTeile) != f.teil - 1) continue;
        std::vector<const GelesenesFeld*> gruppe;
        // A text length at a limit cuts the record; it is tried alone.
        std::vector<const GelesenesFeld*> texte;
        for (const auto& [klasse, liste] : jeKlasse) {
            if (j >= liste.size()) continue;
            if (nurByte && liste[j]->offset != std::strtoull(nurByte, nullptr, 10)) continue;
            (liste[j]->art == Art::TextLaenge ? texte : gruppe).push_back(liste[j]);
        }
        for (std::size_t grenze = 0; grenze < 2; ++grenze) {
            VersucheGruppe(stand, gruppe, grenze);
            for (const GelesenesFeld* text : texte) Versuche(stand, {text}, grenze);
        }
        if (HasFailure()) return;
    }
    std::fprintf(stderr, "Grenzwert %s: %d saves tried, %d refused\n", f.name, Versuche_, Abgelehnt);
}

std::vector<GrenzFall> Faelle() {
    std::vector<GrenzFall> faelle;
    static std::vector<std::string> gehalten;
    gehalten.reserve(2 * (kTeile + 1));
    const struct {
        const char* name;
        Programm programm;
        const char* golden;
    } staende[] = {{"K19", Programm::Kinder, "K19_300.sav"}, {"Bahn9", Programm::Bahn, "Bahn9_300.sav"}};
    for (const auto& s : staende) {
        for (int32_t teil = 0; teil <= kTeile; ++teil) {
            gehalten.push_back(std::string(s.name) + (teil == 0 ? std::string("_Probe") : "_Teil" + std::to_string(teil)));
            faelle.push_back(GrenzFall{gehalten.back().c_str(), s.programm, s.golden, teil});
        }
    }
    return faelle;
}

INSTANTIATE_TEST_SUITE_P(Staende, GrenzSpielStand, ::testing::ValuesIn(Faelle()),
                         [](const ::testing::TestParamInfo<GrenzFall>& info) { return std::string(info.param.name); });

}  // namespace
