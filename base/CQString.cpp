/*
 * Keeps a byte string and its length in laenge in step: changes either go through SetzeText or set
 * laenge right after touching the text. Editing methods work on the object itself, while Left,
 * Right, Mid, Before and Token build new texts. Comparisons run over the C string, so they end at
 * the first zero byte. Formatting, number parsing and local time come from the platform layer, and
 * the German date names are put in here before strftime sees the format.
 */
#include "base/CQString.h"

#include <cmath>
#include <cstring>
#include <ctime>

#include "base/CQBinStream.h"
#include "platform/Laufzeit.h"

namespace {

constexpr char kBlank = ' ';
constexpr char kLineFeed = '\n';

// Removes trailing copies of c; a text made only of c stays as it is.
void SchneideRechts(std::string& s, char c) {
    std::size_t letzter = s.find_last_not_of(c);
    if (letzter != std::string::npos) s.erase(letzter + 1);
}

// As on the right side, a text made only of c is left alone.
void SchneideLinks(std::string& s, char c) {
    std::size_t erster = s.find_first_not_of(c);
    if (erster != std::string::npos) s.erase(0, erster);
}

char Klein(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Gross(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// German names in Windows-1252; the Windows locale "German" has no Linux twin.
const char* const kWochentage[7] = {"Sonntag",  "Montag",  "Dienstag", "Mittwoch",
                                    "Donnerstag", "Freitag", "Samstag"};
const char* const kMonate[12] = {"Januar", "Februar", "M\xE4rz",    "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

// strftime with the German forms of %A, %B, %c and %X.
std::string DeutscheZeit(const char* format, const std::tm& t) {
    std::string f;
    for (const char* p = format; *p; ++p) {
        if (*p != '%' || !p[1]) {
            f += *p;
            continue;
        }
        ++p;
        switch (*p) {
            // The double modulo keeps the index inside the table even for a negative field: -1
            // becomes 6.
            case 'A': f += kWochentage[(t.tm_wday % 7 + 7) % 7]; break;
            case 'B': f += kMonate[(t.tm_mon % 12 + 12) % 12]; break;
            case 'c': f += "%d.%m.%Y %H:%M:%S"; break;
            case 'X': f += "%H:%M:%S"; break;
            // Other conversions, "%%" among them, keep their percent sign and are left to
            // strftime.
            default: f += '%'; f += *p; break;
        }
    }
    // strftime returns 0 when the result does not fit, which would give an empty text. The longest
    // format of ZeitText needs about 41 characters, as in "Donnerstag, 30. September, 2024,
    // 12:00:00".
    char puffer[80] = {};
    std::size_t n = std::strftime(puffer, sizeof puffer, f.c_str(), &t);
    return std::string(puffer, n);
}

}  // namespace

CQString::CQString() { Init(); }

CQString::CQString(const char* s) {
    Init();
    if (s) SetzeText(s);
}

CQString::CQString(const std::string& s) {
    Init();
    SetzeText(s);
}

// The base is built afresh and Init sets the class name; only the text is taken from the other
// object.
CQString::CQString(const CQString& anderer) : CQObjekt() {
    Init();
    SetzeText(anderer.text);
}

void CQString::Init() {
    KlassenName = "CQString";
    text.clear();
    laenge = 0;
}

// Takes its argument by value, so a finished string can be moved in and a caller may pass a part
// of this very text.
void CQString::SetzeText(std::string neu) {
    text = std::move(neu);
    laenge = static_cast<int32_t>(text.size());
}

void CQString::Speichern(CQBinOStream& os) const { os.WriteString(text); }

// The record holds only the text; laenge is worked out again by SetzeText.
void CQString::Laden(CQBinIStream& is) {
    std::string neu;
    is.ReadString(neu);
    SetzeText(std::move(neu));
}

// Both keep the text's storage, so a name set again every frame allocates
// only while it grows.
void CQString::Empty() {
    text.clear();
    laenge = 0;
}

void CQString::Assign(const CQString& anderer) {
    if (this == &anderer) return;
    text = anderer.text;
    laenge = anderer.laenge;
}

CQString& CQString::operator=(const CQString& anderer) {
    Assign(anderer);
    return *this;
}

void CQString::Append(const CQString& anderer) {
    text += anderer.text;
    laenge = static_cast<int32_t>(text.size());
}

CQString& CQString::operator+=(const CQString& anderer) {
    Append(anderer);
    return *this;
}

// An index below 0 gives the first character, and an empty text gives its terminating zero. The
// pointer holds only until the text is changed.
const char* CQString::CharAt(int32_t index) const {
    if (laenge == 0) return text.c_str();
    if (index < 0) index = 0;
    if (index >= laenge) index = laenge - 1;
    return text.c_str() + index;
}

// Into the text's own storage, so a line formatted again every frame
// allocates only while it grows. The arguments may point into this text.
void CQString::Format(const char* format, ...) {
    char puffer[4096];
    int n = 0;
    if (format && *format) {
        va_list args;
        va_start(args, format);
        n = LzVFormat(puffer, sizeof puffer, format, args);
        va_end(args);
    }
    // Output that does not fit 4095 characters gives the empty text.
    if (n <= 0 || n >= static_cast<int>(sizeof puffer)) {
        Empty();
        return;
    }
    text.assign(puffer, static_cast<std::size_t>(n));
    laenge = n;
}

// The caller starts args before the call and ends it afterwards.
CQString CQString::FormatV(const char* format, va_list args) {
    if (!format || !*format) return CQString();
    char puffer[4096];
    int n = LzVFormat(puffer, sizeof puffer, format, args);
    // Output that does not fit 4095 characters gives the empty text.
    if (n <= 0 || n >= static_cast<int>(sizeof puffer)) return CQString();
    return CQString(std::string(puffer, static_cast<std::size_t>(n)));
}

// The code is the index into kFormate, so code 11 gives a date like "05.03.2024"; 14 is handled
// apart from the table. Unknown codes give an empty text.
CQString CQString::ZeitText(int32_t code) {
    static const char* const kFormate[] = {
        "%c",  "%Y", "%m", "%d", "%X", "%A", "%B", "%A, %d. %B, %Y, %X", "%d_%m_%Y_%H_%M_%S",
        "%A, %d. %B, %Y", "%d_%m_%Y", "%d.%m.%Y", "%d.%m.%Y %H:%M", "%Y-%m-%d"};
    std::time_t jetzt = std::time(nullptr);
    CQString ergebnis;
    if (code == 14) {
        // Seconds since 1970 as a signed 32-bit number.
        ergebnis.Format("%ld", static_cast<long>(static_cast<int32_t>(jetzt)));
        return ergebnis;
    }
    // The upper bound must follow the number of entries in kFormate, and code 14 must stay tested
    // before it.
    if (code < 0 || code > 13) return ergebnis;
    std::tm t{};
    if (!LzLokaleZeit(jetzt, t)) return ergebnis;
    ergebnis.SetzeText(DeutscheZeit(kFormate[code], t));
    return ergebnis;
}

// A negative n gives the whole text, whereas Right gives an empty one.
CQString CQString::Left(int32_t n) const {
    if (n < 0 || n >= laenge) return *this;
    return CQString(text.substr(0, static_cast<std::size_t>(n)));
}

CQString CQString::Right(int32_t n) const {
    if (n >= laenge) return *this;
    if (n <= 0) return CQString();
    return CQString(text.substr(static_cast<std::size_t>(laenge - n)));
}

// A start beyond the end gives the whole text, a start equal to the length an empty one. The test
// also keeps substr from throwing. A negative anzahl means up to the end.
CQString CQString::Mid(int32_t start, int32_t anzahl) const {
    if (anzahl == 0) return CQString();
    if (start > laenge) return *this;
    if (start < 0) start = 0;
    std::size_t n = anzahl < 0 ? std::string::npos : static_cast<std::size_t>(anzahl);
    return CQString(text.substr(static_cast<std::size_t>(start), n));
}

// The tests and their order mirror Mid; change both together.
void CQString::SetzeMid(const CQString& quelle, int32_t start, int32_t anzahl) {
    if (anzahl == 0) {
        Empty();
        return;
    }
    if (start > quelle.laenge) {
        Assign(quelle);
        return;
    }
    if (start < 0) start = 0;
    const std::size_t n = anzahl < 0 ? std::string::npos : static_cast<std::size_t>(anzahl);
    // When the source is this text, the front is erased first and the rest cut after: "abcdef"
    // with 2 and 3 becomes "cdef", then "cde". The size test lets resize only shrink, since
    // growing to npos would throw.
    if (this == &quelle) {
        text.erase(0, static_cast<std::size_t>(start));
        if (n < text.size()) text.resize(n);
    } else {
        text.assign(quelle.text, static_cast<std::size_t>(start), n);
    }
    laenge = static_cast<int32_t>(text.size());
}

// Without the separator in it the whole text comes back; an empty separator gives an empty text.
CQString CQString::Before(const CQString& trenner) const {
    if (trenner.laenge == 0) return CQString();
    std::size_t pos = text.find(trenner.text);
    if (pos == std::string::npos) return *this;
    return CQString(text.substr(0, pos));
}

CQString CQString::Token(int32_t n, const CQString& trenner, const CQString& quelle) const {
    CQString arbeit(quelle.laenge > 0 ? quelle.text : text);
    arbeit.TrimLeft();
    arbeit.TrimRight();
    // The added separator closes the last field, so one search serves all fields. "a;;b" becomes
    // "a;;b;"; after field 1 the rest is ";b;", the inner loop drops the repeated separator, and
    // field 2 is "b".
    std::string w = arbeit.text + trenner.text;
    const std::string& t = trenner.text;
    if (n == 0 || w.empty()) return CQString();
    int32_t feld = 0;
    for (;;) {
        std::size_t pos = w.find(t);
        // Also ends an empty separator, which is always found at 0.
        if (pos == std::string::npos || pos == 0) return CQString();
        // A negative n never matches, and the loop ends with an empty text once w is used up.
        if (++feld == n) return CQString(w.substr(0, pos));
        w.erase(0, pos + t.size());
        while (w.compare(0, t.size(), t) == 0 && !w.empty()) w.erase(0, t.size());
    }
}

// Changes this text and returns a copy of the result, as do MakeUpper, the trims, RemoveBlanks and
// Delete; a further call on the returned value no longer reaches this object.
CQString CQString::MakeLower() {
    for (char& c : text) c = Klein(c);
    return *this;
}

CQString CQString::MakeUpper() {
    for (char& c : text) c = Gross(c);
    return *this;
}

CQString CQString::TrimLeft() {
    std::string s = text;
    SchneideLinks(s, kBlank);
    SetzeText(std::move(s));
    return *this;
}

// Blanks go first, then line feeds, one pass each: "ab\n " becomes "ab", while "ab \n" becomes "ab
// ".
CQString CQString::TrimRight() {
    std::string s = text;
    SchneideRechts(s, kBlank);
    SchneideRechts(s, kLineFeed);
    SetzeText(std::move(s));
    return *this;
}

// Line feeds are not touched here, unlike in TrimRight.
CQString CQString::Trim() {
    std::string s = text;
    SchneideRechts(s, kBlank);
    SchneideLinks(s, kBlank);
    SetzeText(std::move(s));
    return *this;
}

CQString CQString::RemoveBlanks() {
    // A text of blanks only is left as it is, as by the trims.
    if (text.find_first_not_of(kBlank) == std::string::npos) return *this;
    std::string s;
    s.reserve(text.size());
    for (char c : text)
        if (c != kBlank) s += c;
    SetzeText(std::move(s));
    return *this;
}

// A negative index counts as 0, a negative anzahl deletes to the end, and an index at or past the
// end changes nothing.
CQString CQString::Delete(int32_t index, int32_t anzahl) {
    if (index < 0) index = 0;
    if (index < laenge) {
        std::string s = text;
        s.erase(static_cast<std::size_t>(index), anzahl < 0 ? std::string::npos : static_cast<std::size_t>(anzahl));
        SetzeText(std::move(s));
    }
    return *this;
}

int32_t CQString::Replace(const CQString& alt, const CQString& neu) {
    // An empty search text would match at every step without moving von on, and the loop would not
    // end.
    if (alt.laenge == 0) return 0;
    std::string s;
    int32_t zahl = 0;
    std::size_t von = 0;
    // The search runs over the old text only, so inserted text is not searched again: "a" to "aa"
    // turns "aba" into "aabaa" and returns 2.
    for (std::size_t pos; (pos = text.find(alt.text, von)) != std::string::npos; von = pos + alt.text.size()) {
        s.append(text, von, pos - von);
        s += neu.text;
        ++zahl;
    }
    if (zahl == 0) return 0;
    s.append(text, von, std::string::npos);
    SetzeText(std::move(s));
    return zahl;
}

// A start equal to the length is allowed, but there only an empty teil is found.
int32_t CQString::Find(const CQString& teil, int32_t start) const {
    if (start < 0 || start > laenge) return -1;
    std::size_t pos = text.find(teil.text, static_cast<std::size_t>(start));
    return pos == std::string::npos ? -1 : static_cast<int32_t>(pos);
}

// strcmp orders by unsigned bytes; the result is brought to -1, 0 or 1.
int32_t CQString::Compare(const CQString& anderer) const {
    int r = std::strcmp(CStr(), anderer.CStr());
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

bool CQString::Equals(const CQString& anderer) const { return Compare(anderer) == 0; }

// Returns the difference of the first unequal bytes, not just a sign: "Ab" against "aC" gives -1,
// and 0xE4 against "z" gives 106. A shorter text ends the loop through its zero byte.
int32_t CQString::CompareNoCase(const CQString& anderer) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(CStr());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(anderer.CStr());
    for (;; ++a, ++b) {
        int ca = static_cast<unsigned char>(Klein(static_cast<char>(*a)));
        int cb = static_cast<unsigned char>(Klein(static_cast<char>(*b)));
        if (ca != cb || ca == 0) return ca - cb;
    }
}

bool CQString::EqualsNoCase(const CQString& anderer) const { return CompareNoCase(anderer) == 0; }

float CQString::ToFloat() const { return static_cast<float>(LzAtof(CStr())); }

int32_t CQString::ToLong(int32_t ab) const {
    if (ab < 0) ab = 0;
    if (ab >= laenge) return 0;
    return LzAtol(CStr() + ab);
}

// A negative ab reads from the start and ignores anzahl; an anzahl of 0 sets no limit.
int32_t CQString::ToInt(int32_t ab, int32_t anzahl) const {
    if (anzahl < 0) return 0;
    if (ab < 0) return LzAtol(CStr());
    if (ab >= laenge) return 0;
    if (anzahl == 0) return LzAtol(CStr() + ab);
    // The cut-out keeps the parser from running into the following digits: from "05032024" with 2
    // and 2 it sees only "03".
    return LzAtol(text.substr(static_cast<std::size_t>(ab), static_cast<std::size_t>(anzahl)).c_str());
}

CQString operator+(const CQString& a, const CQString& b) {
    CQString r(a);
    r.Append(b);
    return r;
}

CQString operator+(const char* a, const CQString& b) { return CQString(a) + b; }

bool operator==(const CQString& a, const CQString& b) { return a.Equals(b); }
// A literal is compared in place: no text is built for it.
bool operator==(const char* a, const CQString& b) { return std::strcmp(a ? a : "", b.CStr()) == 0; }
// Turned round to use the overload above, where a null pointer counts as an empty text.
bool operator==(const CQString& a, const char* b) { return b == a; }
bool operator!=(const CQString& a, const CQString& b) { return !a.Equals(b); }
bool operator!=(const char* a, const CQString& b) { return !(a == b); }
bool operator!=(const CQString& a, const char* b) { return !(b == a); }

double ZuDouble(const CQString& text) { return LzAtof(text.CStr()); }

// The first mark comes above 1000, each further one only above 10000: 5000000 with 2 decimals
// gives "5000.00T", 25000000 gives "25.00TT", and exactly 1000 stays "1000.00". Scaling uses the
// absolute value, and the sign is put back before formatting.
CQString TausenderText(double wert, int32_t dezimalen) {
    double d = wert < 0 ? -wert : wert;
    std::string suffix;
    if (d > 1000) {
        suffix = "T";
        d /= 1000;
    }
    // An infinite value would never get smaller.
    while (d > 10000 && std::isfinite(d)) {
        suffix += "T";
        d /= 1000;
    }
    if (wert < 0) d = -d;
    // A number of decimals outside 0 to 12 is taken as 12.
    if (dezimalen < 0 || dezimalen > 12) dezimalen = 12;
    CQString ergebnis;
    ergebnis.Format("%0.*f%s", static_cast<int>(dezimalen), d, suffix.c_str());
    return ergebnis;
}

// The class prefix is needed; without it this function would call itself.
CQString ZeitText(int32_t code) { return CQString::ZeitText(code); }
