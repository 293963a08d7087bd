/*
 * Runs CQStdioFile and the file helpers against real files in the test's data folder. Most tests
 * lay down exact bytes with SchreibeDatei, read them through the class or helper and compare the
 * result; the write tests go the other way and check with LeseDatei. A written file has to be
 * closed before it is compared, which is why those tests keep the CQStdioFile in an inner block.
 * The later tests cover existence, time stamps and the wildcard search with its name matcher.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

#include "base/CQArchivHilfen.h"
#include "base/CQStdioFile.h"
#include "platform/Dateien.h"
#include "tests/common/DatenOrdner.h"

using Bytes = std::vector<uint8_t>;

namespace {

// The length comes from the string, so embedded null bytes survive. A plain literal would already
// end at its first null when converted to std::string.
Bytes B(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Every line ReadString delivers, up to its first false.
std::vector<std::string> AlleZeilen(CQStdioFile& f) {
    // The cap of 100 ends the loop should ReadString keep returning true. It is tested after the
    // read, so a 101st line would be read and dropped.
    std::vector<std::string> zeilen;
    CQString z;
    while (f.ReadString(z) && zeilen.size() < 100) zeilen.push_back(z.GibText());
    return zeilen;
}

// The list holds pointers, so the texts are copied out before LoescheListe gets it. The strings
// must not be used after that call.
std::vector<std::string> Namen(std::vector<CQString*> liste) {
    std::vector<std::string> namen;
    for (const CQString* s : liste) namen.push_back(s->GibText());
    LoescheListe(liste);
    return namen;
}

}  // namespace

class StdioFile : public DatenOrdnerTest {};

struct LeseFall {
    const char* name;
    std::string bytes;
    std::vector<std::string> zeilen;
};

TEST_F(StdioFile, LiestZeilenOhneZeilenende) {
    // A CR is dropped before an LF or at the end of the file, but stays inside a line. A null byte
    // cuts its line short, yet reading goes on after the next LF: "ab", null, "cd" gives "ab",
    // then "x". That case passes its length 8 because the text contains a null. An empty file has
    // no line, a lone LF has one empty line.
    const LeseFall faelle[] = {
        {"CR LF", "eins\r\nzwei\r\n", {"eins", "zwei"}},
        {"LF", "eins\nzwei\n", {"eins", "zwei"}},
        {"letzte Zeile ohne LF", "a\nb", {"a", "b"}},
        {"leere Zeile dazwischen", "a\n\nb\n", {"a", "", "b"}},
        {"leere Zeile mit CR LF", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"leere Datei", "", {}},
        {"nur ein LF", "\n", {""}},
        {"CR vor dem Dateiende", "a\r", {"a"}},
        {"einzelnes CR bleibt", "a\rb\n", {"a\rb"}},
        {"Nullbyte schneidet ab", std::string("ab\0cd\nx\n", 8), {"ab", "x"}},
        {"Windows-1252", "Gr\xFC\xDF\x65\n\xE4", {"Gr\xFC\xDF\x65", "\xE4"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        SchreibeDatei("t.txt", B(f.bytes));
        CQStdioFile datei;
        ASSERT_TRUE(datei.Open("t.txt", "r"));
        EXPECT_EQ(AlleZeilen(datei), f.zeilen);
        // A failed read must leave the caller's string as it was, here and in the tests of failed
        // opens.
        CQString z("bleibt");
        EXPECT_FALSE(datei.ReadString(z));
        EXPECT_EQ(z.GibText(), "bleibt");
    }
}

TEST_F(StdioFile, UeberlangeZeileBeendetDasLesen) {
    SchreibeDatei("lang.txt", B(std::string(3000, 'x') + "\nweiter\n"));
    CQStdioFile f;
    ASSERT_TRUE(f.Open("lang.txt", "r"));
    CQString z;
    ASSERT_TRUE(f.ReadString(z));
    // The first 2599 characters are still delivered. After that each read fails, so neither the
    // remaining 401 nor the line "weiter" is reached.
    EXPECT_EQ(z.GetLength(), 2599);
    EXPECT_EQ(z.GibText(), std::string(2599, 'x'));
    EXPECT_FALSE(f.ReadString(z));
    EXPECT_FALSE(f.ReadString(z));
}

TEST_F(StdioFile, ZeileVonGenau2599ZeichenPasst) {
    const std::string voll(2599, 'y');
    // The line ending does not count towards the 2599 characters, not even the CR of a CR LF, and
    // the next line must still arrive.
    for (const char* ende : {"\n", "\r\n"}) {
        SCOPED_TRACE(ende[0] == '\r' ? "CR LF" : "LF");
        SchreibeDatei("voll.txt", B(voll + ende + "z" + ende));
        CQStdioFile f;
        ASSERT_TRUE(f.Open("voll.txt", "r"));
        EXPECT_EQ(AlleZeilen(f), (std::vector<std::string>{voll, "z"}));
    }
}

TEST_F(StdioFile, OeffnenSetztPfadUndUrsache) {
    SchreibeDatei("da.txt", B("x\n"));
    std::filesystem::create_directory("ordner");

    CQStdioFile f;
    CQFileException fehler;
    EXPECT_TRUE(f.Open("da.txt", "r", &fehler));
    // The cause is 1 after a successful open and -1 after the failed ones below.
    EXPECT_EQ(fehler.m_cause, 1);
    EXPECT_EQ(f.GetFilePath().GibText(), "da.txt");
    f.Close();
    EXPECT_EQ(f.GetFilePath().GibText(), "");

    // The folder needs a check of its own, since on Linux fopen opens a directory for reading
    // without an error. The same f is used throughout, so each failure must also leave it without
    // a path and unreadable.
    for (const char* pfad : {"fehlt.txt", "ordner", "", "kein/ordner/x.txt"}) {
        SCOPED_TRACE(pfad);
        CQFileException e;
        EXPECT_FALSE(f.Open(pfad, "r", &e));
        EXPECT_EQ(e.m_cause, -1);
        EXPECT_EQ(f.GetFilePath().GibText(), "");
        CQString z("alt");
        EXPECT_FALSE(f.ReadString(z));
        EXPECT_EQ(z.GibText(), "alt");
    }
    for (const char* modus : {"w", "a"}) {
        CQFileException e;
        EXPECT_FALSE(f.Open("ordner", modus, &e));
        EXPECT_EQ(e.m_cause, -1);
        EXPECT_FALSE(f.Open("kein/ordner/x.txt", modus));
    }
    EXPECT_FALSE(std::filesystem::exists("kein"));
}

TEST_F(StdioFile, ModusWKuerztUndAndereModiHaengenAn) {
    SchreibeDatei("w.txt", B("alter Inhalt\n"));
    {
        CQStdioFile f;
        ASSERT_TRUE(f.Open("w.txt", "w"));
        EXPECT_FALSE(f.IstLesend());
        f.WriteString("neu");
        f.WriteString("\n");
    }
    EXPECT_EQ(LeseDatei("w.txt"), B("neu\n"));

    // Every mode but "r" and "w" appends, the upper-case "R" included.
    for (const char* modus : {"R", "a", "W", ""}) {
        SCOPED_TRACE(modus);
        // Each mode starts without the file: the first Open creates it, the second must keep
        // "eins" and append "zwei".
        std::filesystem::remove("an.txt");
        for (const char* teil : {"eins\n", "zwei"}) {
            CQStdioFile f;
            ASSERT_TRUE(f.Open("an.txt", modus));
            CQString z;
            EXPECT_FALSE(f.ReadString(z));
            f.WriteString(teil);
        }
        EXPECT_EQ(LeseDatei("an.txt"), B("eins\nzwei"));
    }
}

TEST_F(StdioFile, SchreibenImLesemodusSchreibtNichts) {
    SchreibeDatei("r.txt", B("bleibt\n"));
    {
        CQStdioFile f;
        ASSERT_TRUE(f.Open("r.txt", "r"));
        // The write is ignored and must not move the read position, so the next read still
        // delivers the first line.
        f.WriteString("nein\n");
        CQString z;
        ASSERT_TRUE(f.ReadString(z));
        EXPECT_EQ(z.GibText(), "bleibt");
    }
    EXPECT_EQ(LeseDatei("r.txt"), B("bleibt\n"));

    // Writing and closing without an open file must do nothing.
    CQStdioFile zu;
    zu.WriteString("ohne Datei");
    zu.Close();
    EXPECT_EQ(zu.GetFilePath().GibText(), "");
}

TEST_F(StdioFile, TextMitNichtAsciiUndNullbytesWirdGeschrieben) {
    {
        CQStdioFile f;
        ASSERT_TRUE(f.Open("b.txt", "w"));
        // Writing uses the string's length and keeps the null byte, whereas reading cuts a line
        // there.
        f.WriteString(CQString(std::string("\xE4\0z", 3)));
    }
    EXPECT_EQ(LeseDatei("b.txt"), (Bytes{0xE4, 0, 'z'}));
}

TEST_F(StdioFile, ZweitesOeffnenSchliesstDieErsteDatei) {
    CQStdioFile f;
    ASSERT_TRUE(f.Open("erste.txt", "w"));
    f.WriteString("1");
    // The "1" may still sit in the write buffer. Open has to close the first file before opening
    // it again, or the read would find it empty.
    ASSERT_TRUE(f.Open("erste.txt", "r"));
    CQString z;
    ASSERT_TRUE(f.ReadString(z));
    EXPECT_EQ(z.GibText(), "1");
}

TEST_F(StdioFile, DateiExistiert) {
    // An empty file exists; a folder does not count as one.
    SchreibeDatei("da.txt", {});
    std::filesystem::create_directory("ordner");
    EXPECT_TRUE(DateiExistiert("da.txt"));
    EXPECT_TRUE(DateiExistiert("./da.txt"));
    EXPECT_FALSE(DateiExistiert("fehlt.txt"));
    EXPECT_FALSE(DateiExistiert("ordner"));
    EXPECT_FALSE(DateiExistiert(""));
}

namespace {

// Formats in local time, so the expected text fits whatever time zone the test runs in. The result
// has 19 characters, which leaves room in the buffer for the final null.
std::string Erwartet(std::time_t t) {
    std::tm lokal{};
    localtime_r(&t, &lokal);
    char puffer[32];
    std::strftime(puffer, sizeof puffer, "%d.%m.%Y %H:%M:%S", &lokal);
    return puffer;
}

}  // namespace

TEST_F(StdioFile, DateiZeitTextNachArt) {
    SchreibeDatei("z.txt", B("x"));
    const std::time_t zugriff = 1600000000;  // 2020-09-13
    const std::time_t aenderung = 1000000005;  // 2001-09-09
    // utimensat expects the access time first and the modification time second. Two different
    // values show which one a letter selects.
    const timespec zeiten[2] = {{zugriff, 0}, {aenderung, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, "z.txt", zeiten, 0), 0);

    EXPECT_EQ(DateiZeitText("z.txt", "M").GibText(), Erwartet(aenderung));
    EXPECT_EQ(DateiZeitText("z.txt", "m").GibText(), Erwartet(aenderung));
    EXPECT_EQ(DateiZeitText("z.txt", "A").GibText(), Erwartet(zugriff));
    EXPECT_EQ(DateiZeitText("z.txt", "a").GibText(), Erwartet(zugriff));
    EXPECT_EQ(Erwartet(aenderung).size(), 19u);

    // Birth or status-change time: both lie after the file was written.
    const std::string c = DateiZeitText("z.txt", "c").GibText();
    // Must hold before the substr calls, which throw when the start lies past the end. utimensat
    // cannot set this time to a chosen value, so just the separators are compared.
    ASSERT_EQ(c.size(), 19u);
    EXPECT_EQ(c.substr(2, 1) + c.substr(5, 1) + c.substr(10, 1) + c.substr(13, 1) + c.substr(16, 1), ".. ::");

    // The kind must be exactly one known letter: a doubled letter or a trailing blank gives an
    // empty text.
    for (const char* art : {"X", "", "MM", "C "}) {
        SCOPED_TRACE(art);
        EXPECT_EQ(DateiZeitText("z.txt", art).GibText(), "");
    }
    std::filesystem::create_directory("ordner");
    EXPECT_EQ(DateiZeitText("fehlt.txt", "M").GibText(), "");
    EXPECT_EQ(DateiZeitText("ordner", "M").GibText(), "");

    // A time stamp of 0 counts as no time, although it is a valid moment in 1970.
    const timespec null[2] = {{0, 0}, {0, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, "z.txt", null, 0), 0);
    EXPECT_EQ(DateiZeitText("z.txt", "M").GibText(), "");
}

struct SuchFall {
    const char* muster;
    std::vector<std::string> namen;
};

TEST_F(StdioFile, SucheDateienMitPlatzhaltern) {
    std::filesystem::create_directory("Save");
    for (const char* n : {"b.tx3q", "A.tx3q", "c.TX3Q", "d.tx3", "x1.txt", "x22.txt", ".versteckt.tx3q"})
        SchreibeDatei(std::string("Save/") + n, {});
    // A folder with a matching name is found like a file, and so is the name with a leading dot.
    std::filesystem::create_directory("Save/ordner.tx3q");
    SchreibeDatei("oben.tx3q", {});

    // Names come back without their folder and in a fixed order, which a directory listing does
    // not guarantee. The pattern must cover the whole name: "*.TX3" finds d.tx3 but not b.tx3q. A
    // missing folder or an empty pattern gives an empty list.
    const SuchFall faelle[] = {
        {"Save/*.tx3q", {".versteckt.tx3q", "A.tx3q", "b.tx3q", "c.TX3Q", "ordner.tx3q"}},
        {"./Save/*.TX3", {"d.tx3"}},
        {"Save/x?.txt", {"x1.txt"}},
        {"Save/x*.txt", {"x1.txt", "x22.txt"}},
        {"Save/b.tx3q", {"b.tx3q"}},
        {"Save/*", {".versteckt.tx3q", "A.tx3q", "b.tx3q", "c.TX3Q", "d.tx3", "ordner.tx3q", "x1.txt", "x22.txt"}},
        {"*.tx3q", {"oben.tx3q"}},
        {"Save/*.lvl", {}},
        {"Fehlt/*.tx3q", {}},
        {"Save/", {}},
        {"", {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.muster);
        EXPECT_EQ(Namen(SucheDateien(f.muster)), f.namen);
    }
}

struct MusterFall {
    const char* name;
    const char* muster;
    bool passt;
};

TEST(DateiMuster, PlatzhalterOhneFallAZ) {
    // "?" takes exactly one character, "*" any number including none. Case is ignored for A to Z
    // but not for other bytes, so E4 and C4 differ. In the last case a matcher that retries every
    // star would need a huge number of attempts before it could say no.
    const MusterFall faelle[] = {
        {"abc", "abc", true},        {"abc", "ABC", true},       {"abc", "a?c", true},
        {"ac", "a?c", false},        {"abc", "a*", true},         {"abc", "*c", true},
        {"abc", "*", true},          {"", "*", true},             {"a", "", false},
        {"a.b.c", "*.c", true},      {"a.b.c", "*.b", false},     {"aXbXc", "a*b*c", true},
        {"abcd", "*?", true},        {"a", "??", false},          {"abc", "a**c", true},
        {"\xE4.tx3", "\xC4.tx3", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.name) + " ~ " + f.muster);
        EXPECT_EQ(PfPasstMuster(f.name, f.muster), f.passt);
    }
}
