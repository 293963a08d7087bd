#pragma once
// Built-in levels as their scripts: a world with the built-in German texts
// (or a language file written before Baue), an edition, the script of a
// level built by its factory, and written scripts with their marker lines
// expanded.
//
// A golden file holds one script line per line, Windows-1252 bytes, ending
// in a line feed. Lines are compared byte for byte, except for these forms:
//   @@AddDefinitionen        the definitions block, as AddDefinitionen gives it
//   @@AddStartDialog         the name dialog after its first line, as
//                            AddStartDialog gives it
//   @@AddLevelDialog <opt>   the commands dialog with those options
//   @@AddDialog1000001       the success dialog
//   @@AddDialog1000002       the failure dialog
//   @@erst <line>            the line, when the level is built the first
//                            time in the run
//   @@spaet <line>           the line, on every later build
//   @@hilfe <line>           the line, while the key help is shown
//   @@zusatz <line>          the line; a line the level adds to its written
//                            form, so that a solved level always ends
// and "{01033}" within a line stands for the text of that key.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/CQEdition.h"
#include "base/CQString.h"
#include "game/CQTamerixWelt.h"
#include "game/CQZufall.h"
#include "levels/CQLevelSpiel.h"
#include "tests/common/FeldWeltTest.h"

using SkriptZeilen = std::vector<std::string>;

inline SkriptZeilen ZeilenVon(const CQLevelSpiel& level) {
    SkriptZeilen zeilen;
    if (level.GibZeilen())
        for (const CQString* z : *level.GibZeilen()) zeilen.emplace_back(z->CStr(), z->GetLength());
    return zeilen;
}

// The lines of a golden file; empty when it cannot be read.
inline SkriptZeilen LeseGolden(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    SkriptZeilen zeilen;
    std::string::size_type anfang = 0;
    while (anfang < inhalt.size()) {
        std::string::size_type ende = inhalt.find('\n', anfang);
        if (ende == std::string::npos) ende = inhalt.size();
        zeilen.push_back(inhalt.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return zeilen;
}

// The first difference of two scripts, with its line number (from 1).
inline ::testing::AssertionResult GleicheZeilen(const SkriptZeilen& ist, const SkriptZeilen& soll) {
    const size_t n = ist.size() < soll.size() ? ist.size() : soll.size();
    for (size_t i = 0; i < n; ++i)
        if (ist[i] != soll[i])
            return ::testing::AssertionFailure() << "line " << i + 1 << "\n  built:   \"" << ist[i]
                                                 << "\"\n  written: \"" << soll[i] << "\"";
    if (ist.size() != soll.size())
        return ::testing::AssertionFailure()
               << ist.size() << " lines built, " << soll.size() << " written; first extra: \""
               << (ist.size() > n ? ist[n] : soll[n]) << "\"";
    return ::testing::AssertionSuccess();
}

template <class Edition>
class LevelSkriptTest : public FeldWeltTest {
protected:
    void SetUp() override {
        FeldWeltTest::SetUp();
        KopiereFahrzeugDatei();
        SetzeEdition(&edition);
    }
    void TearDown() override {
        FeldWeltTest::TearDown();
        SetzeEdition(nullptr);
    }

    // The world on a window of the size the runs use, as the program builds it.
    void Baue() {
        welt = std::make_unique<CQTamerixWelt>(KopflosesFenster(1280, 1024).release(), CQString("#1"));
        // A fixed random ring, not the clock's: a test plays the same each run.
        if (welt->pZufall) welt->pZufall->Saeen(4711);
    }

    // Starts the level of that name as the world's level start does; the
    // world's result (0: started).
    int32_t StarteLevel(const std::string& name) {
        welt->lSpielModus = CQWeltZustand::ModusSpiel;
        welt->SetzStartName(CQString(name.c_str()));
        welt->bLevelStart = true;
        return welt->StarteLevel();
    }

    // The factory's script of the level of that name after the given number
    // of level starts in this run.
    SkriptZeilen SkriptVon(const std::string& name, int32_t starts) {
        welt->lLevelStarts = starts;
        const CQLevelSpiel level(welt.get(), CQString(name.c_str()));
        return ZeilenVon(level);
    }

    // The golden file at pfad with its markers expanded for this build.
    SkriptZeilen ErwartetAus(const std::string& pfad, bool erstesMal, bool hilfe) {
        SkriptZeilen soll;
        const std::string datei = pfad.substr(pfad.rfind('/') + 1);
        for (const std::string& zeile : LeseGolden(pfad)) {
            if (zeile.compare(0, 2, "@@") != 0) {
                soll.push_back(MitTexten(zeile));
                continue;
            }
            const std::string::size_type blank = zeile.find(' ');
            const std::string marke = zeile.substr(2, blank == std::string::npos ? std::string::npos : blank - 2);
            const std::string rest = blank == std::string::npos ? std::string() : zeile.substr(blank + 1);
            CQLevelSpiel block(welt.get());
            if (marke == "AddDefinitionen") {
                block.AddDefinitionen();
            } else if (marke == "AddStartDialog") {
                block.AddStartDialog(welt.get());
                SkriptZeilen z = ZeilenVon(block);
                if (!z.empty()) soll.insert(soll.end(), z.begin() + 1, z.end());
                continue;
            } else if (marke == "AddLevelDialog") {
                block.AddLevelDialog(welt.get(), CQString(rest.c_str()));
            } else if (marke == "AddDialog1000001") {
                block.AddDialog1000001(welt.get());
            } else if (marke == "AddDialog1000002") {
                block.AddDialog1000002(welt.get());
            } else {
                const bool gilt = marke == "zusatz" || (marke == "erst" && erstesMal) ||
                                  (marke == "spaet" && !erstesMal) || (marke == "hilfe" && hilfe);
                EXPECT_TRUE(marke == "zusatz" || marke == "erst" || marke == "spaet" || marke == "hilfe")
                    << "unknown marker in " << datei << ": " << zeile;
                if (gilt) soll.push_back(MitTexten(rest));
                continue;
            }
            const SkriptZeilen z = ZeilenVon(block);
            soll.insert(soll.end(), z.begin(), z.end());
        }
        return soll;
    }

    // "{01033}" replaced by the world's text of the key; other braces stay.
    std::string MitTexten(std::string zeile) const {
        for (std::string::size_type auf = zeile.find('{'); auf != std::string::npos; auf = zeile.find('{', auf)) {
            const std::string::size_type zu = zeile.find('}', auf);
            if (zu == std::string::npos) break;
            if (zu - auf != 6 || zeile.find_first_not_of("0123456789", auf + 1) != zu) {
                ++auf;
                continue;
            }
            const CQString text = welt->HolText(CQString(zeile.substr(auf + 1, zu - auf - 1).c_str()), CQString());
            const std::string ersatz(text.CStr(), text.GetLength());
            zeile.replace(auf, zu - auf + 1, ersatz);
            auf += ersatz.size();
        }
        return zeile;
    }

    const Edition edition;
};
