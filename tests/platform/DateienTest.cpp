/*
 * Checks that PfErstelleOrdner makes a folder with its missing parents and returns true as well
 * when the folder is already there. The answers are compared with the real file system.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/Dateien.h"
#include "tests/common/DatenOrdner.h"

class ErstelleOrdner : public DatenOrdnerTest {};

TEST_F(ErstelleOrdner, LegtFehlendeOrdnerAn) {
    struct Fall {
        const char* pfad;
        const char* pruefe;
    };
    const Fall faelle[] = {
        {"./Save", "Save"},
        {"./FilmUndBild/Bild", "FilmUndBild/Bild"},
        {"./FilmUndBild/Film", "FilmUndBild/Film"},
        {"a/b/c", "a/b/c"},
        {"mit/schraegstrich/", "mit/schraegstrich"},
        {"doppelt//strich", "doppelt/strich"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        EXPECT_TRUE(PfErstelleOrdner(f.pfad));
        EXPECT_TRUE(std::filesystem::is_directory(f.pruefe));
        // There already: still true.
        EXPECT_TRUE(PfErstelleOrdner(f.pfad));
    }
    EXPECT_TRUE(PfErstelleOrdner((ordner / "absolut").c_str()));
    // The relative name finds the folder made by its absolute path because ordner is also the
    // working directory.
    EXPECT_TRUE(std::filesystem::is_directory("absolut"));
}

TEST_F(ErstelleOrdner, ScheitertOhneSchaden) {
    SchreibeDatei("datei", {'x'});
    // A plain file in the way is a failure, both as the last part of the path and as a parent, and
    // its content must survive.
    EXPECT_FALSE(PfErstelleOrdner("datei"));
    EXPECT_FALSE(PfErstelleOrdner("datei/unter"));
    EXPECT_EQ(LeseDatei("datei"), (std::vector<uint8_t>{'x'}));
    EXPECT_FALSE(PfErstelleOrdner(""));
    EXPECT_FALSE(PfErstelleOrdner(nullptr));
    std::filesystem::create_directory("zu");
    // Without the write right nothing can be created inside.
    std::filesystem::permissions("zu", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    // Root writes anywhere.
    if (geteuid() != 0) {
        EXPECT_FALSE(PfErstelleOrdner("zu/neu"));
    }
    std::filesystem::permissions("zu", std::filesystem::perms::owner_all);
}
