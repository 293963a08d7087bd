/*
 * Sends form posts to the high-score server and turns its comma-separated answers into records,
 * best scores and display lines. A single settings object, filled by LeseEinstellungen, supplies
 * host, port, control code and time limit; until it is read, its defaults apply. Each request
 * builds a body that starts with the control code, passes it through Sende and, where the answer
 * matters, walks it with an AntwortLeser. The answers carry no row marks, so rows are told apart
 * only by counting fields, and a loop that reads too few or too many shifts everything after it.
 */
#include "game/CQTamerixInet.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "base/CQEdition.h"
#include "base/CQStdioFile.h"
#include "platform/Log.h"
#include "platform/Netz.h"

// The position is the field number: SetzeSpielerDaten pairs entry i with satz[i], so the order
// must match HighScoreFeld. The sums stand at 15, 26 and 37, right after their ten levels.
const char* const CQTamerixInet::SatzSchluessel[SatzFelder] = {
    "name",    "rechner", "punkte",  "punktealt", "datum",   "level01",     "level02", "level03",
    "level04", "level05", "level06", "level07",   "level08", "level09",     "level10", "punkte01_10",
    "level11", "level12", "level13", "level14",   "level15", "level16",     "level17", "level18",
    "level19", "level20", "punkte11_20", "level21", "level22", "level23",   "level24", "level25",
    "level26", "level27", "level28", "level29",   "level30", "punkte21_30"};

// Level 10 gives 4 + 10 + 0 = 14 and level 11 gives 4 + 11 + 1 = 16, which skips the sum at 15;
// level 30 gives 36.
int32_t LevelFeld(int32_t level) {
    if (level < 1 || level > 30) return -1;
    // Each group of ten is followed by its sum.
    return FeldDatum + level + (level - 1) / 10;
}

std::string FormularKodiert(const std::string& wert) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string aus;
    aus.reserve(wert.size());
    for (char z : wert) {
        // Where char is signed, a byte above 127 would be negative and the shift below would index
        // outside kHex. Byte 0xFC becomes "%FC".
        const unsigned char c = static_cast<unsigned char>(z);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
            c == '.' || c == '_') {
            aus += z;
        } else if (c == ' ') {
            aus += '+';
        } else {
            aus += '%';
            aus += kHex[c >> 4];
            aus += kHex[c & 15];
        }
    }
    return aus;
}

namespace {

// Empty, as the server keeps a level never sent, or decimal.
bool IstZahlOderLeer(const std::string& feld) {
    if (feld.empty()) return true;
    // A leading "-" is not counted among the ten digits, and a lone "-" fails because no digit
    // follows it.
    const std::size_t von = feld[0] == '-' ? 1 : 0;
    return feld.size() > von && feld.find_first_not_of("0123456789", von) == std::string::npos &&
           feld.size() - von <= 10;
}

CQHighScoreEinstellungen& Einstellungen() {
    // Created on first use and shared by reading and sending, so references to it and to its host
    // strings stay valid between calls.
    static CQHighScoreEinstellungen einstellungen;
    return einstellungen;
}

// ------------------------------------------------------------- settings

std::string OhneRand(const std::string& s) {
    const std::size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

// The key of a refused line, never its value; a key is short and printable.
void Verweigere(const std::string& schluessel) {
    std::string lesbar;
    for (char c : schluessel.substr(0, 32)) lesbar += (c >= ' ' && c < 127) ? c : '?';
    LgZeile(("HighScore.ini: " + lesbar + " refused, its default holds").c_str());
}

bool LiesZahl(const std::string& wert, int32_t von, int32_t bis, int32_t& zahl) {
    // Five digits at most keep the sum below within int32_t, as 99999 is the largest. Signs are
    // refused, leading zeros pass: "00080" gives 80, while "000080" is too long.
    if (wert.empty() || wert.size() > 5 || wert.find_first_not_of("0123456789") != std::string::npos) return false;
    int32_t n = 0;
    for (char c : wert) n = n * 10 + (c - '0');
    if (n < von || n > bis) return false;
    // Written only after the range check, so a refused value leaves the default in place.
    zahl = n;
    return true;
}

// "http://" and a final "/" dropped; another scheme, a port, a path or a
// user part refused.
bool LiesHost(std::string wert, CQString& host) {
    const CQString schema("http://");
    if (CQString(wert.substr(0, schema.GetLength())).EqualsNoCase(schema)) wert = wert.substr(schema.GetLength());
    if (!wert.empty() && wert.back() == '/') wert.pop_back();
    // An empty value counts as refused, so "LokalHost=" does not clear the default host.
    if (wert.empty()) return false;
    for (char c : wert)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
              c == '_'))
            return false;
    host = wert;
    return true;
}

void LiesZeile(const std::string& zeile, int32_t nummer, CQHighScoreEinstellungen& e) {
    const std::string text = OhneRand(zeile);
    if (text.empty() || text[0] == ';' || text.compare(0, 2, "//") == 0) return;
    // Only the first "=" separates, so a value may itself contain "=".
    const std::size_t gleich = text.find('=');
    if (gleich == std::string::npos) {
        Verweigere("line " + std::to_string(nummer));
        return;
    }
    const std::string schluessel = OhneRand(text.substr(0, gleich));
    const std::string wert = OhneRand(text.substr(gleich + 1));
    // Stays false for an unknown key too, which is then logged like a bad value. Keys are compared
    // with exact case.
    bool gut = false;
    if (schluessel == "Host") gut = LiesHost(wert, e.sHost);
    else if (schluessel == "LokalHost") gut = LiesHost(wert, e.sLokalHost);
    else if (schluessel == "Port") gut = LiesZahl(wert, 1, 65535, e.lPort);
    else if (schluessel == "Zeitlimit") gut = LiesZahl(wert, 1, 60, e.lZeitlimit);
    else if (schluessel == "Kontrollcode") {
        // Taken without a check, even when empty; FormularKodiert makes it fit for the form when
        // it is sent.
        e.sKontrollcode = wert;
        gut = true;
    }
    if (!gut) Verweigere(schluessel);
}

// ------------------------------------------------------------- exchange

bool IstErfolg(int32_t status) { return status >= 200 && status <= 299; }

// Chosen anew at each call from the edition, so HatServer and Sende agree on the host.
const CQString& ServerHost() {
    const CQHighScoreEinstellungen& e = Einstellungen();
    return GibEdition().MitHighScoreHost() ? e.sHost : e.sLokalHost;
}

// The text in weitere is appended as it stands, so it must already be in form syntax; values go
// through FormularKodiert first.
std::string Formular(const char* weitere = "") {
    return "ktrlcd=" + FormularKodiert(Einstellungen().sKontrollcode.GibText()) + weitere;
}

// One post to the script, within zeitlimitMs when that is above 0 and below
// the settings' limit; the answer up to its first zero byte. A failed
// status goes to standard output.
bool Sende(const char* pfad, const std::string& formular, std::string& antwort, int32_t zeitlimitMs = 0) {
    const CQHighScoreEinstellungen& e = Einstellungen();
    NzZiel ziel;
    ziel.sHost = ServerHost().GibText();
    ziel.lPort = e.lPort;
    ziel.lZeitlimitMs = e.lZeitlimit * 1000;
    // The caller can only shorten the limit: with 5 seconds set, 2000 gives 2000 ms, while 8000
    // and 0 both give 5000 ms.
    if (zeitlimitMs > 0 && zeitlimitMs < ziel.lZeitlimitMs) ziel.lZeitlimitMs = zeitlimitMs;
    const int32_t status = NzPost(ziel, pfad, formular, antwort);
    if (!IstErfolg(status)) {
        std::printf("status: %d\n", status);
        std::fflush(stdout);
        // The body of a failed answer, such as an error page, must not reach the callers as a
        // record.
        antwort.clear();
        return false;
    }
    antwort.resize(antwort.find('\0') == std::string::npos ? antwort.size() : antwort.find('\0'));
    return true;
}

// Takes a comma-separated answer apart field by field.
class AntwortLeser {
public:
    explicit AntwortLeser(const std::string& antwort) : text(antwort) {}

    // The text up to the next comma; the field and its comma are removed,
    // then the blanks in front of the rest. Past the end: empty.
    CQString Feld() {
        const std::size_t komma = text.find(',', pos);
        const std::size_t ende = komma == std::string::npos ? text.size() : komma;
        CQString feld(text.substr(pos, ende - pos));
        // From "Anna, 12" the first call returns "Anna" and leaves pos on the "1". pos never
        // passes text.size(), so substr stays valid and Rest cannot wrap below zero.
        pos = ende < text.size() ? ende + 1 : text.size();
        while (pos < text.size() && text[pos] == ' ') ++pos;
        return feld;
    }
    std::size_t Rest() const { return text.size() - pos; }

private:
    // A reference, not a copy: the answer must outlive the reader and stay unchanged while it is
    // being read, so no temporary may be passed in.
    const std::string& text;
    std::size_t pos = 0;
};

// Takes 38 fields whatever is left; those past the end of the answer become empty strings.
void LiesSatz(AntwortLeser& leser, HighScoreSatz& satz) {
    for (CQString& feld : satz) feld = leser.Feld();
}

CQEdition::HighScorePfade Pfade() { return GibEdition().GibHighScorePfade(); }

}  // namespace

bool IstSatzForm(const std::string& antwort) {
    std::string text = antwort;
    if (!text.empty() && text.back() == '\n') text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // 38 fields need 37 commas. This must be counted up front, because the reader returns an empty
    // string both for an empty field and for one past the end.
    if (std::count(text.begin(), text.end(), ',') != SatzFelder - 1) return false;
    AntwortLeser leser(text);
    for (int32_t i = 0; i < SatzFelder; ++i) {
        const CQString feld = leser.Feld();
        if (i >= FeldPunkte && i != FeldDatum && !IstZahlOderLeer(feld.GibText())) return false;
    }
    return true;
}

void CQTamerixInet::LeseEinstellungen(const char* pfad) {
    CQHighScoreEinstellungen& e = Einstellungen();
    // Back to the defaults before the file is opened, so a missing file or a dropped key does not
    // keep values from an earlier read.
    e = CQHighScoreEinstellungen{};
    CQStdioFile datei;
    if (!datei.Open(CQString(pfad), CQString("r"))) return;
    CQString zeile;
    for (int32_t nummer = 1; datei.ReadString(zeile); ++nummer) LiesZeile(zeile.GibText(), nummer, e);
    datei.Close();
}

const CQHighScoreEinstellungen& CQTamerixInet::GibEinstellungen() { return Einstellungen(); }

bool CQTamerixInet::HatServer() { return ServerHost().GetLength() > 0; }

// Posts an empty name to the script that fetches records; only the status counts and the answer is
// dropped.
bool CQTamerixInet::PruefeVerbindung() {
    std::string antwort;
    return Sende(Pfade().pHole, Formular("&name="), antwort);
}

bool CQTamerixInet::SetzeSpielerDaten(const HighScoreSatz& satz, int32_t zeitlimitMs) {
    std::string formular = Formular();
    for (int32_t i = 0; i < SatzFelder; ++i)
        formular += std::string("&") + SatzSchluessel[i] + "=" + FormularKodiert(satz[i].GibText());
    std::string antwort;
    return Sende(Pfade().pSetze, formular, antwort, zeitlimitMs);
}

int32_t CQTamerixInet::HoleSpielerDaten(const CQString& name, HighScoreSatz& satz) {
    SatzAntwort wie;
    return HoleSpielerDaten(name, satz, 0, wie);
}

int32_t CQTamerixInet::HoleSpielerDaten(const CQString& name, HighScoreSatz& satz, int32_t zeitlimitMs,
                                        SatzAntwort& wie) {
    // Cleared first, so after a failed request both flags are false. A return of 0 with
    // bAngekommen set means that the server answered with nothing.
    wie = SatzAntwort{};
    std::string antwort;
    if (!Sende(Pfade().pHole, Formular("&name=") + FormularKodiert(name.GibText()), antwort, zeitlimitMs))
        return 0;
    wie.bAngekommen = true;
    if (antwort.empty()) return 0;
    // The shape is only reported: satz is filled and 1 returned even when bForm is false, so a
    // caller that needs a whole record has to look at the flag.
    wie.bForm = IstSatzForm(antwort);
    AntwortLeser leser(antwort);
    // The name is read only to move on to the second field.
    leser.Feld();
    for (int32_t i = FeldRechner; i < SatzFelder; ++i) satz[i] = leser.Feld();
    return 1;
}

int32_t CQTamerixInet::HoleBestPunkte(CQString& besterName, int32_t level, CQString& levelName,
                                      int32_t& levelPunkte, int32_t zeitlimitMs) {
    levelPunkte = 0;
    besterName.Empty();
    levelName.Empty();
    std::string antwort;
    if (!Sende(level != 0 ? Pfade().pBestPunkte : Pfade().pTabelle, Formular(), antwort, zeitlimitMs)) return -1;
    const int32_t feld = LevelFeld(level);
    int32_t best = 0;
    AntwortLeser leser(antwort);
    HighScoreSatz satz;
    // A single leftover character, such as a closing line end, does not start another row.
    while (leser.Rest() > 1) {
        for (int32_t i = FeldName; i <= FeldPunkte; ++i) satz[i] = leser.Feld();
        const int32_t v = satz[FeldPunkte].ToLong();
        // Strictly greater, so on equal points the first row keeps the place. If no total is above
        // 0, the result is 0 and the name stays empty.
        if (v > best) {
            best = v;
            besterName = satz[FeldName];
        }
        // Rows of the table asked for level 0 end after three fields, so the next name follows at
        // once.
        if (level <= 0) continue;
        // The rest of the 38 fields must be consumed even when the level has no field, as for 31;
        // otherwise the next row would start in the middle of this one.
        for (int32_t i = FeldPunkteAlt; i < SatzFelder; ++i) satz[i] = leser.Feld();
        if (feld < 0) continue;
        const int32_t w = satz[feld].ToLong();
        if (w > levelPunkte) {
            levelPunkte = w;
            levelName = satz[FeldName];
        }
    }
    return best;
}

int32_t CQTamerixInet::HoleHighScoreTabelle(std::vector<CQString>& zeilen, int32_t anzahl, const CQString& name,
                                            int32_t zeitlimitMs) {
    std::string antwort;
    if (!Sende(Pfade().pTabelle, Formular(), antwort, zeitlimitMs)) return 0;
    // The loop below runs at least once, so an answer without a row has to be turned away here.
    if (antwort.size() < 2) return 0;
    AntwortLeser leser(antwort);
    int32_t platz = 1;
    do {
        const CQString zeilenName = leser.Feld();
        leser.Feld();
        const CQString punkte = leser.Feld();
        // With anzahl 11, places 1 to 10 are listed. A player at 25 is added with that number,
        // since platz also counts the rows left out.
        if (platz < anzahl || zeilenName.EqualsNoCase(name)) {
            CQString zeile;
            zeile.Format(platz == 1 ? "*% 3d.%6s*%12s" : " % 3d.%6s %12s", platz, punkte.CStr(),
                         zeilenName.CStr());
            zeilen.push_back(zeile);
        }
        ++platz;
    } while (leser.Rest() > 1);
    return 1;
}

int32_t CQTamerixInet::HoleBestPunkteListen(std::vector<CQString>& liste01_10, std::vector<CQString>& liste11_20,
                                            std::vector<CQString>& liste21_30) {
    std::string antwort;
    if (!Sende(Pfade().pBestPunkte, Formular(), antwort)) return 0;
    if (antwort.size() < 2) return 0;
    AntwortLeser leser(antwort);
    HighScoreSatz satz;
    std::vector<CQString>* listen[3] = {&liste01_10, &liste11_20, &liste21_30};
    const int32_t summen[3] = {FeldPunkte01_10, FeldPunkte11_20, FeldPunkte21_30};
    while (leser.Rest() > 1) {
        LiesSatz(leser, satz);
        // Fields were split at commas and so contain none, which keeps the number of cells in a
        // line constant.
        const CQString kopf = "<L>," + satz[FeldName] + ",<L>," + satz[FeldPunkte] + ",<L>," + satz[FeldDatum] + ",";
        // Each record adds one line to each list. For g = 1 the levels run from 11 to 20, so
        // LevelFeld starts at 16 and never returns -1 here; the group's sum closes the line.
        for (int32_t g = 0; g < 3; ++g) {
            CQString zeile = kopf;
            for (int32_t l = 1; l <= 10; ++l) zeile += "<M>," + satz[LevelFeld(10 * g + l)] + ",";
            zeile += "<R>," + satz[summen[g]];
            listen[g]->push_back(zeile);
        }
    }
    return 1;
}
