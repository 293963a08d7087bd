#pragma once
// Checks over the script of a built-in level, whatever its content: the
// definitions block first, the header as the edition's level table gives it,
// balanced dialog blocks, task lines of known keywords for craft made before
// them, catalogue types, and Windows-1252 bytes only.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/CQString.h"
#include "defs/CQDefAreaMbl.h"
#include "tests/common/LevelSkript.h"

inline std::string Trimme(const std::string& s) {
    const std::string::size_type a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    const std::string::size_type e = s.find_last_not_of(' ');
    return s.substr(a, e - a + 1);
}

// The comma-separated values after the first "=".
inline std::vector<std::string> Werte(const std::string& zeile) {
    std::vector<std::string> werte;
    const std::string::size_type gleich = zeile.find('=');
    if (gleich == std::string::npos) return werte;
    std::stringstream s(zeile.substr(gleich + 1));
    for (std::string w; std::getline(s, w, ',');) werte.push_back(Trimme(w));
    return werte;
}

inline bool Beginnt(const std::string& s, const char* kopf) { return s.rfind(kopf, 0) == 0; }

// A two- to four-byte UTF-8 sequence somewhere in the line.
inline bool HatUtf8(const std::string& zeile) {
    for (size_t i = 0; i + 1 < zeile.size(); ++i) {
        const auto a = static_cast<unsigned char>(zeile[i]);
        const auto b = static_cast<unsigned char>(zeile[i + 1]);
        if (a >= 0xC2 && a <= 0xF4 && b >= 0x80 && b <= 0xBF) return true;
    }
    return false;
}

// The definitions name of a completion code ("19:-1": code 19 with its value).
inline std::string CodeName(const std::string& code) {
    const std::string::size_type doppel = code.find(':');
    const std::string nummer = code.substr(0, doppel);
    const std::string wert = doppel == std::string::npos ? std::string() : code.substr(doppel);
    if (nummer == "19") return "@_LVLFTG_AREAASTEROIDEN_WENIGER_ALS" + wert;
    if (nummer == "33") return "@_LVLFTG_ALLE_ZIELKREISE_FERTIG";
    if (nummer == "35") return "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_GRAVITATOR";
    if (nummer == "36") return "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_PLANET";
    if (nummer == "37") return "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_ASTEROID";
    if (nummer == "38") return "@_LVLFTG_ERFOLGLOS_A1_KOLLISION_MBL";
    if (nummer == "45") return "@_LVLFTG_ERFOLGLOS_EXODUS_MBL";
    if (nummer == "57") return "@_LVLFTG_KRAFTWERK_HALBVOLL_TANKEN";
    if (nummer == "62") return "@_LVLFTG_ALLE_BUCHSTABENZIELKREISE_FERTIG";
    return "?" + code;
}

// "[LEVEL]" to the completion lines; fertig: codes separated by commas. The
// end level (1001) writes the number 0.
inline SkriptZeilen KopfZeilen(int32_t nummer, int32_t gruppe, int32_t spielZeit, const char* weiter,
                               const char* fertig) {
    SkriptZeilen kopf = {
        "[LEVEL]",
        "LEVELSPIELFELD= AREA",
        "STARTPAUSE= 0",
        "LEVELSPIELZEIT= " + std::to_string(spielZeit),
        "LEVELGRUPPE= " + std::to_string(gruppe),
        "LEVELNUMMER= " + std::to_string(nummer == 1001 ? 0 : nummer),
        std::string("LEVELWEITER= ") + weiter,
    };
    std::stringstream codes(fertig);
    for (std::string code; std::getline(codes, code, ',');) kopf.push_back("LEVELFERTIG= " + CodeName(code));
    return kopf;
}

struct Dialog {
    std::string kopf;
    SkriptZeilen zeilen;
};

// The dialog blocks in script order; a failure for any open or close out of
// turn.
inline std::vector<Dialog> Dialoge(const SkriptZeilen& z) {
    std::vector<Dialog> dialoge;
    bool offen = false;
    for (const std::string& zeile : z) {
        if (zeile == "DIALOG()") {
            EXPECT_TRUE(offen) << "a dialog closed that was not open";
            offen = false;
        } else if (Beginnt(zeile, "DIALOG(")) {
            EXPECT_FALSE(offen) << "dialog opened inside another: " << zeile;
            offen = true;
            dialoge.push_back({zeile, {}});
        } else if (offen) {
            dialoge.back().zeilen.push_back(zeile);
        }
    }
    EXPECT_FALSE(offen) << "a dialog is still open at the end";
    return dialoge;
}

// The lines between "[OBJEKTE]" and the "[]" after it.
inline SkriptZeilen Objekte(const SkriptZeilen& z) {
    SkriptZeilen objekte;
    bool drin = false;
    for (const std::string& zeile : z) {
        if (zeile == "[OBJEKTE]") {
            drin = true;
        } else if (drin && zeile == "[]") {
            return objekte;
        } else if (drin) {
            objekte.push_back(zeile);
        }
    }
    ADD_FAILURE() << "no closed [OBJEKTE] section";
    return objekte;
}

// The task keywords the level reader knows.
inline const std::set<std::string>& AufgabenWorte() {
    static const std::set<std::string> worte = {
        "ZIELKREIS", "WARTENAUFINNERHALB", "WARTENAUFOBJEKTEINNERHALB", "WARTEN", "MACHKRACH",
        "BONUS", "EXPLOSION", "EXODUS", "EXODUSION", "VONVORNE", "MARKE", "GEHZU", "GEHZUWENN",
        "OBJEKTESTOPPENAUF", "OBJEKTETELEPORT", "ANWEISUNGANMBL", "UMKREISUNG", "BEFEHL",
        "WARTENAUFKEINEOBJEKTEINNERHALB", "WARTENAUFMBLZUMBETANKEN", "HULLEUNFALL", "TREIBWERKUNFALL",
        "TREIBWERKTANKUNFALL", "KRAFTWERKUNFALL", "KRAFTWERKTANKUNFALL", "AKKUUNFALL",
        "LEVELFERTIG", "SPIELNOTE", "SPIELNOTEN", "SPIELNOTENADD", "SPIELNOTENWIEDERADD",
        "WARTENAUFOBJEKTZAHL", "ZIELKREIS_IN_INFO2", "WIEDERHOLE_B", "WIEDERHOLE_E", "MALUS", "SPIELNOTENWIEDER",
        "SPIELNOTENAKTIVIERUNG", "WARTENAUFINFO2",
    };
    return worte;
}

// The rules above over script z, with the definitions block def and the
// header kopf it must start with; types looked up in katalog.
// ohneEigner: task lines kept in a script although they name no object;
// the reader drops them.
inline void PruefeSkriptRegeln(const SkriptZeilen& z, const SkriptZeilen& def, const SkriptZeilen& kopf,
                               const CQDefAreaMbl& katalog, const std::set<std::string>& ohneEigner = {}) {
    ASSERT_GT(z.size(), def.size());
    EXPECT_TRUE(GleicheZeilen(SkriptZeilen(z.begin(), z.begin() + static_cast<long>(def.size())), def));
    ASSERT_GT(z.size(), def.size() + kopf.size());
    const auto kopfAnfang = z.begin() + static_cast<long>(def.size());
    EXPECT_TRUE(GleicheZeilen(SkriptZeilen(kopfAnfang, kopfAnfang + static_cast<long>(kopf.size())), kopf));
    EXPECT_FALSE(Beginnt(z[def.size() + kopf.size()], "LEVELFERTIG="))
        << "more completion codes than the table has";
    Dialoge(z);

    for (const std::string& zeile : z) {
        EXPECT_FALSE(HatUtf8(zeile)) << "UTF-8 bytes in: " << zeile;
        if (Beginnt(zeile, "AREAMOBILTYP=")) {
            EXPECT_NE(katalog.Finde(CQString(Trimme(zeile.substr(13)).c_str())), nullptr) << zeile;
        }
    }

    // A leading mark character ("-": unmarked, "\xB0": marked) is no part
    // of the name.
    const auto OhneMarke = [](std::string name) {
        if (!name.empty() && (std::ispunct(static_cast<unsigned char>(name[0])) || name[0] == '\xB0') &&
            name[0] != '_' && name[0] != '?')
            name.erase(0, 1);
        return name;
    };
    std::set<std::string> fahrzeuge = {"AreaMobil"};
    std::set<std::string> koerper;
    for (const std::string& zeile : Objekte(z)) {
        const std::vector<std::string> w = Werte(zeile);
        const std::string::size_type gleich = zeile.find('=');
        if (Beginnt(zeile, "MOBIL.")) {
            const std::string typ = zeile.substr(6, gleich == std::string::npos ? 0 : gleich - 6);
            EXPECT_NE(katalog.Finde(CQString(typ.c_str())), nullptr) << "type not in the catalogue: " << zeile;
            ASSERT_GE(w.size(), 2u) << zeile;
            fahrzeuge.insert(OhneMarke(w[1]));
        } else if (Beginnt(zeile, "ASTEROID.") || Beginnt(zeile, "PLANET.") || Beginnt(zeile, "GRAVITATOR.") ||
                   Beginnt(zeile, "MEGAGRAV.")) {
            // The bracket holds a comma too: the name follows "=".
            std::stringstream s(zeile.substr(gleich + 1));
            std::string name;
            std::getline(s, name, ',');
            koerper.insert(OhneMarke(Trimme(name)));
        } else if (Beginnt(zeile, "AUFGABE.")) {
            const std::string wort = zeile.substr(8, gleich == std::string::npos ? 0 : gleich - 8);
            EXPECT_EQ(AufgabenWorte().count(wort), 1u) << "unknown task keyword: " << zeile;
            ASSERT_FALSE(w.empty()) << zeile;
            if (!ohneEigner.count(zeile)) {
                EXPECT_EQ(fahrzeuge.count(w[0]), 1u) << "owner not made before: " << zeile;
            }
        } else if (Beginnt(zeile, "RUSTUNG.") || Beginnt(zeile, "NAVIGATION.")) {
            ASSERT_FALSE(w.empty()) << zeile;
            EXPECT_TRUE(fahrzeuge.count(w[0]) + koerper.count(w[0]) > 0) << "object not made before: " << zeile;
        }
    }
}
