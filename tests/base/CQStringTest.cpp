/*
 * Exercises the text class CQString and its free helpers for cutting, searching, comparing, number
 * parsing, formatting, time texts and the stored form. Most tests are tables: a row calls the
 * method while the array is built and keeps the result beside the expected value, and a loop then
 * compares the two under a trace that names the row. Texts go through PruefeText, which looks at
 * the string, the length and the C string together. The persistence tests write to and read from
 * byte streams in memory. One test changes the process-wide C locale and must put it back before
 * others run.
 */
#include "base/CQString.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <regex>
#include <string>
#include <vector>

#include "tests/common/SpeicherStream.h"

namespace {

// Text and length field must always agree.
void PruefeText(const CQString& s, const std::string& erwartet) {
    // EXPECT instead of ASSERT lets one wrong text report all three views. The cast below brings
    // the size to the type of the length field, so no signed value is compared with an unsigned
    // one.
    EXPECT_EQ(s.GibText(), erwartet);
    EXPECT_EQ(s.GetLength(), static_cast<int32_t>(erwartet.size()));
    EXPECT_STREQ(s.CStr(), erwartet.c_str());
}

// The result in "ist" is computed while the table is initialised, before the loop sets its trace.
// A crash inside a call is therefore not labelled with "was"; a wrong value is.
struct TextFall {
    const char* was;
    CQString ist;
    std::string erwartet;
};

// Same scheme for int32_t results, used for positions from Find and for parsed numbers.
struct ZahlFall {
    const char* was;
    int32_t ist;
    int32_t erwartet;
};

// Delete both changes the object and returns the new text. The helper compares the two and hands
// back the changed object, so a table row tests the object itself: NachDelete("abcdef", 1, 2)
// gives "adef".
CQString NachDelete(const char* text, int32_t index, int32_t anzahl) {
    CQString s(text);
    CQString kopie = s.Delete(index, anzahl);
    EXPECT_EQ(kopie.GibText(), s.GibText()) << "Delete returns the new text";
    return s;
}

// The attribute lets the compiler check the arguments against the format. It needs this separate
// declaration, because GCC does not accept an attribute after the parameter list of a function
// definition.
CQString PerFormatV(const char* format, ...) __attribute__((format(printf, 1, 2)));
CQString PerFormatV(const char* format, ...) {
    va_list args;
    // FormatV takes a va_list, which a test body cannot make by itself. The result is held in a
    // variable because va_end has to run in this same function before it returns.
    va_start(args, format);
    CQString s = CQString::FormatV(format, args);
    va_end(args);
    return s;
}

}  // namespace

TEST(CQStringAufbau, KonstruktorenZuweisungUndVerkettung) {
    PruefeText(CQString(), "");
    PruefeText(CQString("abc"), "abc");
    // One byte, \xE4, stands for the umlaut, so the length is 4. The hex escape ends at "r", which
    // is no hex digit; a letter from a to f there would be swallowed by it.
    PruefeText(CQString(std::string("M\xE4rz")), "M\xE4rz");

    CQString a("ab");
    // The copy must own its text: appending to b leaves a at "ab".
    CQString b(a);
    b += CQString("cd");
    PruefeText(a, "ab");
    PruefeText(b, "abcd");

    a.Append(b);
    PruefeText(a, "ababcd");
    a = b;
    PruefeText(a, "abcd");
    a.Assign(CQString("x"));
    PruefeText(a, "x");
    // Source and target are the same object here. Append has to cope with its argument changing
    // while it grows, or "x" would not become a clean "xx".
    a += a;
    PruefeText(a, "xx");

    PruefeText(CQString("ab") + CQString("cd"), "abcd");
    // With the literal on the left a member operator cannot serve, so this row needs an overload
    // or conversion that takes the literal first.
    PruefeText("ab" + CQString("cd"), "abcd");

    // Empty() clears the text; it is not a query like empty() of std::string.
    a.Empty();
    PruefeText(a, "");
}

// Limits of the cutting methods: a negative count, or one beyond the end, takes everything that is
// left, and a count of 0 takes nothing. A start behind the end makes Mid return the whole text, so
// Mid(9, 2) of "abcdef" is "abcdef" and not empty. Before gives the whole text when the separator
// is absent, but an empty text for an empty separator.
TEST(CQStringSchneiden, Tabelle) {
    const CQString abc("abc");
    const CQString abcdef("abcdef");
    const TextFall faelle[] = {
        {"Left(-1)", abc.Left(-1), "abc"},
        {"Left(5)", abc.Left(5), "abc"},
        {"Left(3)", abc.Left(3), "abc"},
        {"Left(2)", abc.Left(2), "ab"},
        {"Left(0)", abc.Left(0), ""},
        {"Right(5)", abc.Right(5), "abc"},
        {"Right(3)", abc.Right(3), "abc"},
        {"Right(2)", abc.Right(2), "bc"},
        {"Right(0)", abc.Right(0), ""},
        {"Mid(3,-1)", abcdef.Mid(3, -1), "def"},
        {"Mid(3)", abcdef.Mid(3), "def"},
        {"Mid(0,-5)", abcdef.Mid(0, -5), "abcdef"},
        {"Mid(9,2)", abcdef.Mid(9, 2), "abcdef"},
        {"Mid(2,0)", abcdef.Mid(2, 0), ""},
        {"Mid(1,2)", abcdef.Mid(1, 2), "bc"},
        {"Mid(4,10)", abcdef.Mid(4, 10), "ef"},
        {"Before =", CQString("KEY= value").Before("="), "KEY"},
        {"Before without =", CQString("no key").Before("="), "no key"},
        {"Before at start", CQString("=x").Before("="), ""},
        {"Before empty separator", CQString("a=b").Before(""), ""},
        {"Before ::", CQString("a::b::c").Before("::"), "a"},
        {"Delete(1,2)", NachDelete("abcdef", 1, 2), "adef"},
        {"Delete(0,1)", NachDelete("abcdef", 0, 1), "bcdef"},
        {"Delete(4,10)", NachDelete("abcdef", 4, 10), "abcd"},
        {"Delete(2,-1)", NachDelete("abcdef", 2, -1), "ab"},
        {"Delete(2,0)", NachDelete("abcdef", 2, 0), "abcdef"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.was);
        PruefeText(f.ist, f.erwartet);
    }
    // Left, Right and Mid return new texts, so both sources must still be whole after all rows
    // have run.
    PruefeText(abc, "abc");
    PruefeText(abcdef, "abcdef");

    CQString s("abcdef");
    // Without a count Delete removes one character: index 3 of "abcdef" is "d".
    PruefeText(s.Delete(3), "abcef");
}

// SetzeMid gives what Mid gives, in the text's own storage, also from
// itself.
TEST(CQStringSchneiden, SetzeMidWieMid) {
    const CQString abcdef("abcdef");
    // Pairs of start and count. The expected text comes from Mid itself, so this test shows that
    // the two methods agree; the table above pins what Mid gives. The start -2 and the start 6,
    // right at the end, are covered only here.
    const int32_t faelle[][2] = {{3, -1}, {0, -5}, {9, 2}, {2, 0}, {1, 2}, {4, 10}, {-2, 3}, {6, 1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f[0]) + "," + std::to_string(f[1]));
        // The target starts with text of its own, so leftovers of "vorher" would show up in a
        // shorter result.
        CQString ziel("vorher");
        ziel.SetzeMid(abcdef, f[0], f[1]);
        PruefeText(ziel, abcdef.Mid(f[0], f[1]).GibText());
        CQString selbst(abcdef);
        // Source and target share one storage here, so the piece must be moved within it without
        // overwriting bytes still to be read.
        selbst.SetzeMid(selbst, f[0], f[1]);
        PruefeText(selbst, abcdef.Mid(f[0], f[1]).GibText());
    }
}

TEST(CQStringVergleich, MitLiteral) {
    const CQString s("abc");
    EXPECT_TRUE(s == "abc");
    EXPECT_TRUE("abc" == s);
    EXPECT_FALSE(s != "abc");
    EXPECT_TRUE(s != "abd");
    EXPECT_TRUE("ab" != s);
    // A null C string compares like an empty text: equal to CQString(), unequal to "abc". The
    // typed variable makes the argument a const char* instead of a bare nullptr.
    const char* leer = nullptr;
    EXPECT_TRUE(CQString() == leer);
    EXPECT_TRUE(s != leer);
}

// Find returns a zero-based index, or -1 when nothing is found. The index counts from the start of
// the text even when the search begins later: "c" from 3 in "abcabc" gives 5, not 2. A start that
// is negative, at the length or behind it gives -1, even if the text occurs.
TEST(CQStringSuchen, Find) {
    const CQString s("abcabc");
    const ZahlFall faelle[] = {
        {"c", s.Find("c"), 2},
        {"c from 3", s.Find("c", 3), 5},
        {"bca", s.Find("bca"), 1},
        {"abc from 1", s.Find("abc", 1), 3},
        {"absent", s.Find("x"), -1},
        {"longer than text", s.Find("abcabcabc"), -1},
        {"start at length", s.Find("c", 6), -1},
        {"start beyond length", CQString("abc").Find("x", 10), -1},
        {"start beyond length, present", s.Find("a", 10), -1},
        {"negative start", s.Find("a", -1), -1},
    };
    for (const ZahlFall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.ist, f.erwartet);
    }
}

// The row carries a pointer to the method, so one loop can drive four of them. They are non-const
// and return the new text by value.
struct TrimFall {
    const char* was;
    CQString (CQString::*op)();
    std::string ein;
    std::string aus;
};

// TrimRight takes trailing blanks first and line feeds after that, once each. "x\n " loses the
// blank and then the line feed and becomes "x"; "x \n" has no blank at the end, loses the line
// feed and keeps "x ". Trim leaves line feeds alone, and tabs and carriage returns stay
// everywhere. A text of nothing but blanks, or for TrimRight nothing but line feeds, comes back
// unchanged instead of empty.
TEST(CQStringTrim, NurBlankUndBeiTrimRightZeilenvorschub) {
    const TrimFall faelle[] = {
        {"TrimLeft", &CQString::TrimLeft, "  ab ", "ab "},
        {"TrimLeft tab", &CQString::TrimLeft, "\t ab", "\t ab"},
        {"TrimLeft only blanks", &CQString::TrimLeft, "   ", "   "},
        {"TrimLeft empty", &CQString::TrimLeft, "", ""},
        {"TrimRight", &CQString::TrimRight, " ab  ", " ab"},
        {"TrimRight blank then lf", &CQString::TrimRight, "x \n", "x "},
        {"TrimRight lf then blank", &CQString::TrimRight, "x\n ", "x"},
        {"TrimRight lfs", &CQString::TrimRight, "x\n\n", "x"},
        {"TrimRight cr stays", &CQString::TrimRight, "x\r\n", "x\r"},
        {"TrimRight tab stays", &CQString::TrimRight, "x\t", "x\t"},
        {"TrimRight only lfs", &CQString::TrimRight, "\n\n", "\n\n"},
        {"TrimRight only blanks", &CQString::TrimRight, "   ", "   "},
        {"TrimRight empty", &CQString::TrimRight, "", ""},
        {"Trim", &CQString::Trim, "  ab c  ", "ab c"},
        {"Trim keeps lf", &CQString::Trim, " ab\n", "ab\n"},
        {"Trim tabs stay", &CQString::Trim, "\tab\t", "\tab\t"},
        {"Trim three blanks", &CQString::Trim, "   ", "   "},
        {"Trim empty", &CQString::Trim, "", ""},
        {"RemoveBlanks", &CQString::RemoveBlanks, "  a b   c ", "abc"},
        {"RemoveBlanks tab stays", &CQString::RemoveBlanks, " a\tb ", "a\tb"},
        {"RemoveBlanks empty", &CQString::RemoveBlanks, "", ""},
    };
    for (const TrimFall& f : faelle) {
        SCOPED_TRACE(f.was);
        CQString s(f.ein);
        // The inner parentheses are needed because a call binds tighter than ".*". Both the object
        // and the returned copy must hold the trimmed text.
        CQString kopie = (s.*f.op)();
        PruefeText(s, f.aus);
        PruefeText(kopie, f.aus);
    }
}

// Fields count from 1; number 0 and numbers behind the last field give an empty text. Separators
// in a row count as one, so field 2 of "a__b" is "b" and field 3 of "k1::k2::::k3" is "k3". A
// separator at the very start is different: "_a_b" gives an empty text for fields 1 to 3.
TEST(CQStringToken, FelderMitUnterstrich) {
    const CQString abc("a_b_c");
    const CQString doppelt("a__b");
    const CQString vorne("_a_b");
    // The outer ends are trimmed in the order of TrimRight, so "a_b \n" keeps the blank in "b ",
    // and blanks next to an inner separator stay. The third argument replaces the object's own
    // text as source, unless it is empty: then field 3 of "a_b_c" is still "c".
    const TextFall faelle[] = {
        {"a_b_c 1", abc.Token(1, "_"), "a"},
        {"a_b_c 2", abc.Token(2, "_"), "b"},
        {"a_b_c 3", abc.Token(3, "_"), "c"},
        {"a_b_c 4", abc.Token(4, "_"), ""},
        {"a_b_c 0", abc.Token(0, "_"), ""},
        {"a__b 2", doppelt.Token(2, "_"), "b"},
        {"a__b 3", doppelt.Token(3, "_"), ""},
        {"_a_b 1", vorne.Token(1, "_"), ""},
        {"_a_b 2", vorne.Token(2, "_"), ""},
        {"_a_b 3", vorne.Token(3, "_"), ""},
        {"trimmed blanks", CQString("  a_b  ").Token(2, "_"), "b"},
        {"trimmed lf", CQString("a_b\n").Token(2, "_"), "b"},
        {"blank before lf stays", CQString("a_b \n").Token(2, "_"), "b "},
        {"inner blanks stay", CQString("a x_ b").Token(2, "_"), " b"},
        {"trailing separator", CQString("a_b_").Token(3, "_"), ""},
        {"longer separator", CQString("k1::k2::::k3").Token(3, "::"), "k3"},
        {"source used", abc.Token(2, "_", "p_q"), "q"},
        {"empty source", abc.Token(3, "_", ""), "c"},
        {"empty text", CQString().Token(1, "_"), ""},
        {"empty text and separator", CQString().Token(1, ""), ""},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.was);
        PruefeText(f.ist, f.erwartet);
    }
    PruefeText(abc, "a_b_c");
}

// The search goes on behind the inserted text. "aaa" with "aa" to "b" matches once at 0 and leaves
// the last "a", giving "ba". With "x" to "xyx" a search that looked at inserted text again would
// not end.
TEST(CQStringReplace, ErsetztVonLinksOhneEingesetztesNeuZuSuchen) {
    struct Fall {
        std::string ein, alt, neu, aus;
        int32_t anzahl;
    };
    const Fall faelle[] = {
        {"aba", "a", "aa", "aabaa", 2},
        {"aaa", "aa", "b", "ba", 1},
        {"abc", "x", "y", "abc", 0},
        {"a-b-c", "-", "", "abc", 2},
        {"xx", "x", "xyx", "xyxxyx", 2},
        {"", "a", "b", "", 0},
        {"M\xE4rz", "\xE4", "ae", "Maerz", 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ein + " " + f.alt + "->" + f.neu);
        CQString s(f.ein);
        // Replace works in place and returns how many places it changed, 0 when there was none.
        EXPECT_EQ(s.Replace(CQString(f.alt), CQString(f.neu)), f.anzahl);
        PruefeText(s, f.aus);
    }
}

TEST(CQStringGross, NurAbisZ) {
    // Neighbours of the letter ranges and Windows-1252 umlauts stay.
    const std::string ein = "abcXYZ@[`{ 1-z\xE4\xC4\xFC";
    // An off-by-one range would show here: "`" (0x60) lies just before "a" and would turn into "@"
    // (0x40) when 0x20 is taken off.
    CQString s(ein);
    // The first check reads the returned text, the next one the object, since MakeUpper changes
    // both.
    PruefeText(s.MakeUpper(), "ABCXYZ@[`{ 1-Z\xE4\xC4\xFC");
    PruefeText(s, "ABCXYZ@[`{ 1-Z\xE4\xC4\xFC");

    CQString t(ein);
    PruefeText(t.MakeLower(), "abcxyz@[`{ 1-z\xE4\xC4\xFC");
    PruefeText(t, "abcxyz@[`{ 1-z\xE4\xC4\xFC");
}

// Compare gives exactly -1, 0 or 1. Bytes count as unsigned: \xE4 is 228 and sorts behind "z"
// (122), while as a signed char it would be -28 and sort before it. A text that is the beginning
// of the other is the smaller one.
TEST(CQStringVergleich, CompareAlsVorzeichenloseBytes) {
    struct Fall {
        const char* a;
        const char* b;
        int32_t erwartet;
    };
    const Fall faelle[] = {
        {"b", "a", 1},
        {"a", "a", 0},
        {"a", "b", -1},
        {"\xE4", "z", 1},
        {"z", "\xE4", -1},
        {"ab", "abc", -1},
        {"abc", "ab", 1},
        {"", "", 0},
        {"B", "a", -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.a) + " vs " + f.b);
        const CQString a(f.a);
        EXPECT_EQ(a.Compare(CQString(f.b)), f.erwartet);
        // Equals and the operators, with the C string on either side, must say "equal" exactly
        // where Compare gives 0.
        EXPECT_EQ(a.Equals(CQString(f.b)), f.erwartet == 0);
        EXPECT_EQ(a == CQString(f.b), f.erwartet == 0);
        EXPECT_EQ(a != CQString(f.b), f.erwartet != 0);
        EXPECT_EQ(f.b == a, f.erwartet == 0);
        EXPECT_EQ(f.b != a, f.erwartet != 0);
    }
}

// Only the sign of CompareNoCase is checked, so callers should not count on the values -1 and 1 as
// with Compare.
TEST(CQStringVergleich, NoCaseFaltetNurAbisZ) {
    EXPECT_EQ(CQString("abc").CompareNoCase("ABC"), 0);
    EXPECT_TRUE(CQString("aBc").EqualsNoCase("AbC"));
    EXPECT_LT(CQString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CQString("ABD").CompareNoCase("abc"), 0);
    EXPECT_LT(CQString("ab").CompareNoCase("ABC"), 0);

    // These two bytes are the small and capital umlaut in Windows-1252. They lie 0x20 apart just
    // like ASCII letters, yet must stay different.
    EXPECT_NE(CQString("\xE4").CompareNoCase("\xC4"), 0);
    EXPECT_FALSE(CQString("\xE4").EqualsNoCase("\xC4"));
    EXPECT_FALSE(CQString("abc").EqualsNoCase("abd"));
}

// ToInt takes an index and a count. A count of 0, or one beyond the end, reads to the end:
// ToInt(3, 0) of "12345" is 45. A negative count, or an index at or behind the end, gives 0, while
// ToLong treats a negative index as the start. Leading blanks and a sign are accepted, and reading
// stops at the first character that does not fit.
TEST(CQStringZahlen, GanzzahlenAbIndex) {
    const CQString s("12345");
    const ZahlFall faelle[] = {
        {"ToInt(1,2)", s.ToInt(1, 2), 23},
        {"ToInt()", s.ToInt(), 12345},
        {"ToInt(3,0)", s.ToInt(3, 0), 45},
        {"ToInt(3,10)", s.ToInt(3, 10), 45},
        {"ToInt(1,-1)", s.ToInt(1, -1), 0},
        {"ToInt(5,1)", s.ToInt(5, 1), 0},
        {"ToInt(9,0)", s.ToInt(9, 0), 0},
        {"ToLong(3)", s.ToLong(3), 45},
        {"ToLong(9)", s.ToLong(9), 0},
        {"ToLong(5)", s.ToLong(5), 0},
        {"ToLong(-2)", s.ToLong(-2), 12345},
        {"ToLong()", s.ToLong(), 12345},
        {"sign and blanks", CQString("  -42abc").ToLong(), -42},
        {"plus sign", CQString("+7").ToLong(), 7},
        {"no number", CQString("abc").ToLong(), 0},
        {"empty", CQString().ToLong(), 0},
        {"after prefix", CQString("x17y").ToLong(1), 17},
        {"ToInt after prefix", CQString("x17y").ToInt(1, 1), 1},
    };
    for (const ZahlFall& f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(f.ist, f.erwartet);
    }
}

// The longest number at the start counts and the rest is ignored; without one the result is 0. A
// comma ends the number, so "1,5" is 1.0.
TEST(CQStringZahlen, Gleitkomma) {
    EXPECT_DOUBLE_EQ(ZuDouble("  3.5xyz"), 3.5);
    EXPECT_DOUBLE_EQ(ZuDouble("abc"), 0.0);
    EXPECT_DOUBLE_EQ(ZuDouble(""), 0.0);
    EXPECT_DOUBLE_EQ(ZuDouble("-2.25"), -2.25);
    EXPECT_DOUBLE_EQ(ZuDouble("1e3"), 1000.0);
    EXPECT_DOUBLE_EQ(ZuDouble("0.1"), 0.1);
    EXPECT_DOUBLE_EQ(ZuDouble("1,5"), 1.0);

    EXPECT_FLOAT_EQ(CQString("0.25").ToFloat(), 0.25f);
    EXPECT_FLOAT_EQ(CQString(" -2.5x").ToFloat(), -2.5f);
    EXPECT_FLOAT_EQ(CQString("x").ToFloat(), 0.0f);
}

// Under a German locale the C library reads and prints a comma as decimal sign. Parsing and
// formatting here must keep the point all the same, or stored numbers would change their meaning
// with the system setting.
TEST(CQStringZahlen, DezimalpunktAuchUnterDeutscherLocale) {
    // The name of the locale differs between systems. setlocale returns null for a name it does
    // not know, so the first accepted one is used.
    const char* namen[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE"};
    const char* gesetzt = nullptr;
    for (const char* name : namen) {
        gesetzt = std::setlocale(LC_ALL, name);
        if (gesetzt) break;
    }
    if (!gesetzt) {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no German locale installed";
    }
    // All values are taken while the German locale is active and judged after it is back at "C",
    // so neither the checks nor later tests in this process run under it.
    const double wert = ZuDouble("1.5");
    const float wertF = CQString("1.5").ToFloat();
    CQString s;
    s.Format("%0.2f", 1.5);
    const CQString tausender = TausenderText(1500, 2);
    std::setlocale(LC_ALL, "C");

    EXPECT_DOUBLE_EQ(wert, 1.5);
    EXPECT_FLOAT_EQ(wertF, 1.5f);
    PruefeText(s, "1.50");
    PruefeText(tausender, "1.50T");
}

TEST(CQStringFormat, ErsetztDenText) {
    CQString s("alter Text");
    s.Format("%d-%s", 42, "ab");
    PruefeText(s, "42-ab");
    s.Format("%0.3f", 0.5);
    PruefeText(s, "0.500");
    s.Format("%s", "");
    PruefeText(s, "");

    // Own text as argument: formatted before it is replaced.
    s = "ab";
    s.Format("%s-%s", s.CStr(), s.CStr());
    PruefeText(s, "ab-ab");

    const std::string leer;
    s = "x";
    // An empty format empties the text. The surplus 0 is evaluated and ignored, as C allows for
    // printf arguments.
    s.Format(leer.c_str(), 0);
    PruefeText(s, "");

    PruefeText(PerFormatV("%d/%d", 3, 4), "3/4");
    PruefeText(PerFormatV(leer.c_str(), 0), "");
}

// The longest result is 4095 characters, which fill 4096 bytes together with the closing zero.
// From 4096 on the result is an empty text, not a shortened one.
TEST(CQStringFormat, HoechstensVierTausendFuenfundNeunzigZeichen) {
    // Around the 1024 and 2048 retries and the 4096 buffer.
    struct Fall {
        std::size_t laenge;
        bool behalten;
    };
    const Fall faelle[] = {
        {1, true},     {1023, true},  {1024, true},  {1025, true},  {2047, true},
        {2048, true},  {2049, true},  {4094, true},  {4095, true},  {4096, false},
        {4097, false}, {9000, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.laenge);
        const std::string lang(f.laenge, 'x');
        // The old text must go in both outcomes: a result that is too long leaves the object
        // empty, not at "vorher".
        CQString s("vorher");
        s.Format("%s", lang.c_str());
        PruefeText(s, f.behalten ? lang : std::string());
        PruefeText(PerFormatV("%s", lang.c_str()), f.behalten ? lang : std::string());
    }
}

// Each division by 1000 adds a "T". 1000 itself is not divided but 1500 is; after that a quotient
// of 10000 stays and one of 15000 is divided again. So 5000000 becomes "5000.00T" and 15000000
// becomes "15.00TT". The sign does not matter for this. Decimals outside 0 to 12 are taken as 12.
TEST(CQStringFormat, TausenderText) {
    const TextFall faelle[] = {
        {"999", TausenderText(999, 2), "999.00"},
        {"1000", TausenderText(1000, 2), "1000.00"},
        {"1500", TausenderText(1500, 2), "1.50T"},
        {"5000000", TausenderText(5000000, 2), "5000.00T"},
        {"10000000", TausenderText(10000000, 2), "10000.00T"},
        {"15000000", TausenderText(15000000, 2), "15.00TT"},
        {"2.5e10", TausenderText(2.5e10, 1), "25.0TTT"},
        {"-1500", TausenderText(-1500, 2), "-1.50T"},
        {"-999", TausenderText(-999, 2), "-999.00"},
        {"0 decimals", TausenderText(1234.5, 0), "1T"},
        {"12 decimals", TausenderText(1, 12), "1.000000000000"},
        {"13 decimals", TausenderText(1, 13), "1.000000000000"},
        {"40 decimals", TausenderText(1, 40), "1.000000000000"},
        {"-1 decimals", TausenderText(1, -1), "1.000000000000"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.was);
        PruefeText(f.ist, f.erwartet);
    }
}

// The clock moves, so the rows check the shape of each text and not its value. The hour pattern,
// for one, would also let 29 pass.
TEST(CQStringZeit, FormateDerCodes) {
    const std::string tag = "(Sonntag|Montag|Dienstag|Mittwoch|Donnerstag|Freitag|Samstag)";
    const std::string monat =
        "(Januar|Februar|M\xE4rz|April|Mai|Juni|Juli|August|September|Oktober|November|Dezember)";
    // The first digit of the seconds goes up to 6, because a leap second is shown as 60.
    const std::string uhr = "[0-2][0-9]:[0-5][0-9]:[0-6][0-9]";
    const std::string datum = "[0-3][0-9]\\.[01][0-9]\\.[0-9]{4}";
    struct Fall {
        int32_t code;
        std::string muster;
    };
    const Fall faelle[] = {
        {1, "[0-9]{4}"},
        {2, "(0[1-9]|1[0-2])"},
        {3, "(0[1-9]|[12][0-9]|3[01])"},
        {4, uhr},
        {5, tag},
        {6, monat},
        {7, tag + ", [0-3][0-9]\\. " + monat + ", [0-9]{4}, " + uhr},
        {8, "[0-3][0-9]_[01][0-9]_[0-9]{4}_[0-2][0-9]_[0-5][0-9]_[0-6][0-9]"},
        {9, tag + ", [0-3][0-9]\\. " + monat + ", [0-9]{4}"},
        {10, "[0-3][0-9]_[01][0-9]_[0-9]{4}"},
        {11, datum},
        {12, datum + " [0-2][0-9]:[0-5][0-9]"},
        {13, "[0-9]{4}-[01][0-9]-[0-3][0-9]"},
        {14, "[0-9]+"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.code);
        const CQString s = CQString::ZeitText(f.code);
        // regex_match needs the whole text to fit, so a stray line end or blank behind it fails
        // the row.
        EXPECT_TRUE(std::regex_match(s.GibText(), std::regex(f.muster))) << s.GibText();
        EXPECT_EQ(s.GetLength(), static_cast<int32_t>(s.GibText().size()));
    }

    const CQString c = CQString::ZeitText(0);
    EXPECT_GT(c.GetLength(), 0);
    EXPECT_LT(c.GetLength(), 80);

    // Code 14 gives seconds since the epoch. The test reads the clock after the table and before
    // the call, and allows 5 seconds between the two values.
    const int64_t jetzt = static_cast<int64_t>(std::time(nullptr));
    EXPECT_NEAR(static_cast<double>(ZeitText(14).ToLong()), static_cast<double>(jetzt), 5.0);

    // Codes outside 0 to 14 give an empty text, from the static method as from the free function.
    PruefeText(CQString::ZeitText(15), "");
    PruefeText(CQString::ZeitText(-1), "");
    PruefeText(ZeitText(15), "");
    // A code with seconds could change between these two calls; the year of code 1 hardly does.
    EXPECT_EQ(ZeitText(1).GibText(), CQString::ZeitText(1).GibText());
}

// CharAt returns a pointer into the text's own storage. EXPECT_EQ on char pointers compares
// addresses, so the first two checks prove that no copy is made. An index behind the end gives the
// last character, not the closing zero.
TEST(CQStringZugriff, CharAtHinterDemEndeGibtDasLetzte) {
    const CQString s("abc");
    EXPECT_EQ(s.CharAt(0), s.CStr());
    EXPECT_EQ(s.CharAt(1), s.CStr() + 1);
    EXPECT_EQ(*s.CharAt(2), 'c');
    EXPECT_EQ(*s.CharAt(3), 'c');
    EXPECT_EQ(*s.CharAt(99), 'c');
}

// The class name must hold for each way an object comes to life: default, from text, copied,
// assigned and loaded.
TEST(CQStringPersistenz, KlassennameBleibtCQString) {
    const CQString neu;
    const CQString text("x");
    const CQString kopie(text);
    CQString zugewiesen;
    zugewiesen = text;
    CQString geladen;
    // One record: the length 1 in four bytes, lowest byte first, then the single character.
    CQSpeicherIStream is({1, 0, 0, 0, 'y'});
    geladen.Laden(is);
    const CQString* alle[] = {&neu, &text, &kopie, &zugewiesen, &geladen};
    for (const CQString* s : alle) {
        EXPECT_EQ(s->GibKlassenName(), "CQString");
    }
    EXPECT_EQ(CQString(std::string("y")).GibKlassenName(), "CQString");
}

// A record is a four-byte length, lowest byte first, followed by the bytes of the text without a
// closing zero.
TEST(CQStringPersistenz, SpeichernAlsLaengeUndBytes) {
    EXPECT_EQ(RecordVon(CQString("abc")), (std::vector<uint8_t>{0x03, 0x00, 0x00, 0x00, 0x61, 0x62, 0x63}));
    EXPECT_EQ(RecordVon(CQString()), (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x00}));
    // No character-set conversion.
    EXPECT_EQ(RecordVon(CQString("\xE4")), (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x00, 0xE4}));
    const std::string lang(300, 'z');
    const std::vector<uint8_t> bytes = RecordVon(CQString(lang));
    // 4 bytes of length and 300 of text. ASSERT stops here on a shorter record, because the next
    // line reads the first four bytes. 300 is 0x012C and so is stored as 2C 01 00 00.
    ASSERT_EQ(bytes.size(), 304u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), (std::vector<uint8_t>{0x2C, 0x01, 0x00, 0x00}));
}

TEST(CQStringPersistenz, LadenSetztTextUndLaenge) {
    // The second text holds a zero byte: cut there, the stream still moves past it.
    CQSpeicherIStream is({0x03, 0, 0, 0, 'a', 'b', 'c', 0x05, 0, 0, 0, 'a', 'b', 0, 'c', 'd', 0x02, 0, 0, 0, 'x', 'y'});
    CQString s("alter Text");
    s.Laden(is);
    PruefeText(s, "abc");
    s.Laden(is);
    PruefeText(s, "ab");
    // The first record takes 4 + 3 bytes and the second 4 + 5, together 16. If reading stopped at
    // the zero byte, the third record would start in the middle of the second.
    EXPECT_EQ(is.GibPosition(), 16u);
    s.Laden(is);
    PruefeText(s, "xy");
}

TEST(CQStringPersistenz, RundreiseUeberDenStrom) {
    // An empty text, an umlaut byte with control characters, and 5000 characters, more than Format
    // could produce.
    const std::vector<std::string> texte = {"", "Hallo Welt", "M\xE4rz\n\t\r ", std::string(5000, 'q')};
    CQSpeicherOStream os;
    // The records stand back to back without separators, so they have to be read in the order in
    // which they were written.
    for (const std::string& t : texte) CQString(t).Speichern(os);

    CQSpeicherIStream is(os.GibBytes());
    for (const std::string& t : texte) {
        // Twelve characters are enough to tell the rows apart and keep the long text out of the
        // message.
        SCOPED_TRACE(t.substr(0, 12));
        CQString s("vorher");
        s.Laden(is);
        PruefeText(s, t);
        EXPECT_EQ(s.GibKlassenName(), "CQString");
    }
    EXPECT_FALSE(is.Fail());
}
