/*
 * Plays the high-score service over HTTP on the loopback address, keeping its records in memory.
 * Starte opens the listener and a thread on which Lauf accepts one connection at a time; Bediene
 * reads and logs the request, then picks a behaviour by mode, and Antwort builds the body. The
 * test's thread meanwhile changes records, modes and canned answers and reads the log, all under
 * sperre. Einstellungen carries the port, so it has to come after Starte.
 */
#include "tests/common/HighScoreServer.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SFML/Network/SocketSelector.hpp>

#include "game/CQTamerixInet.h"

namespace {

// Stored records are brought to exactly this many fields, so reading field 0 or 2 or copying the
// first three needs no size check.
constexpr std::size_t kSatzFelder = 38;
// 9 MiB, which is 144 blocks of the 64 KiB that Bediene sends in this mode.
constexpr std::size_t kUebergross = std::size_t{9} << 20;
// How long one request may take to arrive, in polls of the selector.
constexpr int32_t kLesePolls = 100;

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Undoes form encoding: "%41+b%" becomes "A b%". A percent sign without two hex digits after it is
// kept as it stands.
std::string Dekodiert(const std::string& s) {
    std::string aus;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            aus += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && Hex(s[i + 1]) >= 0 && Hex(s[i + 2]) >= 0) {
            aus += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
            i += 2;
        } else {
            aus += s[i];
        }
    }
    return aus;
}

std::string Verbunden(const std::vector<std::string>& felder) {
    std::string aus;
    for (std::size_t i = 0; i < felder.size(); ++i) aus += (i ? "," : "") + felder[i];
    return aus;
}

bool Sende(sf::TcpSocket& s, const std::string& daten) {
    // SFML's send reports an error for zero bytes, so an empty text counts as sent without calling
    // it.
    return daten.empty() || s.send(daten.data(), daten.size()) == sf::Socket::Done;
}

std::string Kopf(int32_t status, std::size_t laenge) {
    const char* text = status == 200 ? "OK" : status == 403 ? "Forbidden" : status == 404 ? "Not Found" : "Error";
    return "HTTP/1.0 " + std::to_string(status) + " " + text + "\r\nContent-Type: text/plain\r\nContent-Length: " +
           std::to_string(laenge) + "\r\n\r\n";
}

}  // namespace

// Splits before decoding, so an encoded "%26" stays inside its value. "a=1&b" gives (a, 1) and (b,
// empty); a trailing '&' adds a pair of empty texts, while an empty body gives no pair at all.
std::vector<std::pair<std::string, std::string>> FormularFelder(const std::string& koerper) {
    std::vector<std::pair<std::string, std::string>> felder;
    std::size_t pos = 0;
    while (pos <= koerper.size() && !koerper.empty()) {
        std::size_t ende = koerper.find('&', pos);
        if (ende == std::string::npos) ende = koerper.size();
        const std::string teil = koerper.substr(pos, ende - pos);
        const std::size_t gleich = teil.find('=');
        felder.emplace_back(Dekodiert(teil.substr(0, gleich)),
                            gleich == std::string::npos ? std::string() : Dekodiert(teil.substr(gleich + 1)));
        pos = ende + 1;
    }
    return felder;
}

// Replaces the settings file below the working directory and has the client in this process read
// it at once.
void SchreibeHighScoreEinstellungen(const std::string& inhalt) {
    std::filesystem::create_directories("Ini");
    std::ofstream("Ini/HighScore.ini", std::ios::binary | std::ios::trunc) << inhalt;
    CQTamerixInet::LeseEinstellungen("./Ini/HighScore.ini");
}

// Lets the system choose a port and closes the listener again, so nothing listens there on return
// and the number is not reserved. 0 means that listening failed.
unsigned short FreierPort() {
    sf::TcpListener l;
    if (l.listen(sf::Socket::AnyPort, sf::IpAddress::LocalHost) != sf::Socket::Done) return 0;
    const unsigned short p = l.getLocalPort();
    l.close();
    return p;
}

// The first field of that name wins. A missing field and an empty one look the same to the caller.
std::string HighScoreServer::Anfrage::Feld(const std::string& schluessel) const {
    for (const auto& f : felder)
        if (f.first == schluessel) return f.second;
    return std::string();
}

HighScoreServer::HighScoreServer(const CQEdition::HighScorePfade& p) : pfade(p) {}

HighScoreServer::~HighScoreServer() {
    // The thread has to be joined before the members go: destroying a joinable std::thread ends
    // the process.
    Stoppe();
    CQTamerixInet::LeseEinstellungen("");
}

bool HighScoreServer::Starte() {
    // A second start first ends the running thread. Records and logged requests survive it, but
    // the port may change.
    Stoppe();
    if (horcher.listen(sf::Socket::AnyPort, sf::IpAddress::LocalHost) != sf::Socket::Done) return false;
    port = horcher.getLocalPort();
    bHalt = false;
    faden = std::thread([this] { Lauf(); });
    return true;
}

void HighScoreServer::Stoppe() {
    if (!faden.joinable()) return;
    bHalt = true;
    // Lauf uses horcher and gehalten without the lock, so both may be touched only after the join.
    // Clearing gehalten then closes the connections left unanswered.
    faden.join();
    horcher.close();
    gehalten.clear();
}

void HighScoreServer::SetzeRohAntwort(std::optional<std::string> antwort) {
    std::lock_guard<std::mutex> l(sperre);
    rohAntwort = std::move(antwort);
}

// pfad is compared with the request's path without its leading slash. An empty optional removes
// the entry, and the general raw answer or the normal handling applies again.
void HighScoreServer::SetzeRohAntwortFuer(const std::string& pfad, std::optional<std::string> antwort) {
    std::lock_guard<std::mutex> l(sperre);
    if (antwort)
        rohJePfad[pfad] = std::move(*antwort);
    else
        rohJePfad.erase(pfad);
}

void HighScoreServer::SetzeModusFuer(const std::string& pfad, std::optional<Modus> m) {
    std::lock_guard<std::mutex> l(sperre);
    if (m)
        modusJePfad[pfad] = *m;
    else
        modusJePfad.erase(pfad);
}

void HighScoreServer::LegeSatzAn(std::vector<std::string> felder) {
    felder.resize(kSatzFelder);
    std::lock_guard<std::mutex> l(sperre);
    // Only a new name joins the order; replacing a record keeps its old place, which decides
    // between equal totals.
    if (!saetze.count(felder[0])) reihenfolge.push_back(felder[0]);
    saetze[felder[0]] = std::move(felder);
}

std::vector<std::string> HighScoreServer::Satz(const std::string& name) const {
    std::lock_guard<std::mutex> l(sperre);
    const auto it = saetze.find(name);
    return it == saetze.end() ? std::vector<std::string>() : it->second;
}

// The copy is made under the lock, so the caller can walk through it while the server goes on
// logging.
std::vector<HighScoreServer::Anfrage> HighScoreServer::Anfragen() const {
    std::lock_guard<std::mutex> l(sperre);
    return anfragen;
}

int32_t HighScoreServer::AnfragenZahl() const {
    std::lock_guard<std::mutex> l(sperre);
    return static_cast<int32_t>(anfragen.size());
}

void HighScoreServer::VergissAnfragen() {
    std::lock_guard<std::mutex> l(sperre);
    anfragen.clear();
}

std::string HighScoreServer::Einstellungen(int32_t zeitlimit) const {
    return "Host=127.0.0.1\nPort=" + std::to_string(port) + "\nKontrollcode=" + kKontrollcode +
           "\nZeitlimit=" + std::to_string(zeitlimit) + "\n";
}

void HighScoreServer::StelleClientEin(int32_t zeitlimit) const {
    SchreibeHighScoreEinstellungen(Einstellungen(zeitlimit));
}

void HighScoreServer::Lauf() {
    sf::SocketSelector waehler;
    waehler.add(horcher);
    while (!bHalt) {
        // The short wait lets the loop notice bHalt within about 20 ms when nobody connects.
        if (!waehler.wait(sf::milliseconds(20)) || !waehler.isReady(horcher)) continue;
        auto s = std::make_unique<sf::TcpSocket>();
        if (horcher.accept(*s) != sf::Socket::Done) continue;
        Bediene(*s);
        // Keeping the socket leaves the client waiting without an answer. In the other modes s is
        // destroyed at the end of the pass, which closes the connection.
        if (schweigt) gehalten.push_back(std::move(s));
    }
}

void HighScoreServer::Bediene(sf::TcpSocket& s) {
    // The whole request: the head, then as many body bytes as it announces.
    std::string roh;
    std::size_t kopfEnde = std::string::npos;
    std::size_t laenge = 0;
    sf::SocketSelector waehler;
    waehler.add(s);
    for (int32_t i = 0; i < kLesePolls && !bHalt; ++i) {
        // The 4 is the blank line "\r\n\r\n" between head and body. Without a length in the head,
        // laenge stays 0 and the request is complete once the head is.
        if (kopfEnde != std::string::npos && roh.size() >= kopfEnde + 4 + laenge) break;
        if (!waehler.wait(sf::milliseconds(20))) continue;
        char puffer[4096];
        std::size_t n = 0;
        if (s.receive(puffer, sizeof puffer, n) != sf::Socket::Done) break;
        roh.append(puffer, n);
        if (kopfEnde == std::string::npos && (kopfEnde = roh.find("\r\n\r\n")) != std::string::npos) {
            std::string kopf = roh.substr(0, kopfEnde);
            // Header names may come in any case, so the search runs on a lower-case copy; roh
            // keeps its spelling.
            std::transform(kopf.begin(), kopf.end(), kopf.begin(), [](unsigned char c) { return std::tolower(c); });
            const std::size_t cl = kopf.find("content-length:");
            if (cl != std::string::npos) laenge = std::strtoul(kopf.c_str() + cl + 15, nullptr, 10);
        }
    }
    Anfrage a;
    a.roh = roh;
    const std::size_t leer1 = roh.find(' ');
    const std::size_t leer2 = leer1 == std::string::npos ? leer1 : roh.find(' ', leer1 + 1);
    // Takes the text between the first two blanks without its slash: "POST /a/b HTTP/1.0" gives
    // "a/b".
    if (leer2 != std::string::npos) a.pfad = roh.substr(leer1 + 2, leer2 - leer1 - 2);
    if (kopfEnde != std::string::npos) a.koerper = roh.substr(kopfEnde + 4);
    a.felder = FormularFelder(a.koerper);
    Modus m = modus;
    {
        // The lock covers only this block, since Antwort takes sperre again. The request is logged
        // before any answer goes out, so a client that has its answer is already in the log.
        std::lock_guard<std::mutex> l(sperre);
        anfragen.push_back(a);
        const auto eigen = modusJePfad.find(a.pfad);
        if (eigen != modusJePfad.end()) m = eigen->second;
    }
    schweigt = m == Modus::Schweigen;
    // Both modes send nothing; they differ in what Lauf does with the socket afterwards.
    if (m == Modus::AnnehmenUndSchliessen || m == Modus::Schweigen) return;
    if (m == Modus::Uebergross) {
        Sende(s, Kopf(200, kUebergross));
        const std::string block(64 * 1024, 'x');
        // Ends early when the client hangs up, because Sende then fails, or when the server is
        // being stopped.
        for (std::size_t gesendet = 0; gesendet < kUebergross && !bHalt && Sende(s, block);) gesendet += block.size();
        return;
    }
    int32_t status = m == Modus::Status404 ? 404 : m == Modus::Status500 ? 500 : 200;
    std::string koerper;
    // The error modes skip Antwort, so a record sent to them is not stored.
    if (status == 200) koerper = Antwort(a, m, status);
    Sende(s, Kopf(status, koerper.size()) + koerper);
}

std::string HighScoreServer::Antwort(const Anfrage& a, Modus m, int32_t& status) {
    std::lock_guard<std::mutex> l(sperre);
    const auto roh = rohJePfad.find(a.pfad);
    // A canned body comes before the check of the control code and before any storing; the one for
    // the path beats the general one. It still goes out with status 200 and a normal head.
    if (roh != rohJePfad.end()) return roh->second;
    if (rohAntwort) return *rohAntwort;
    if (a.Feld("ktrlcd") != kKontrollcode) {
        status = 403;
        return std::string();
    }
    const std::string name = a.Feld("name");
    if (a.pfad == pfade.pHole) {
        if (m == Modus::AlleNamenVergeben && !name.empty()) return name + ",#fremd,0";
        const auto it = saetze.find(name);
        // An unknown name is no error: it gets status 200 with an empty body.
        return it == saetze.end() ? std::string() : Verbunden(it->second);
    }
    if (a.pfad == pfade.pSetze) {
        std::vector<std::string> satz;
        // Fields are taken by position, leaving out the first: "k=1&n=X&p=5" is stored as X, 5 and
        // empty fields, under the name X.
        for (std::size_t i = 1; i < a.felder.size(); ++i) satz.push_back(a.felder[i].second);
        satz.resize(kSatzFelder);
        if (!saetze.count(satz[0])) reihenfolge.push_back(satz[0]);
        saetze[satz[0]] = satz;
        return std::string();
    }
    if (a.pfad == pfade.pTabelle || a.pfad == pfade.pBestPunkte) {
        // Best first; equal totals in the order first stored.
        std::vector<const std::vector<std::string>*> geordnet;
        for (const std::string& n : reihenfolge) geordnet.push_back(&saetze[n]);
        std::stable_sort(geordnet.begin(), geordnet.end(), [](const auto* x, const auto* y) {
            // Field 2 holds the total; text that is not a number counts as 0.
            return std::atol((*x)[2].c_str()) > std::atol((*y)[2].c_str());
        });
        std::vector<std::string> felder;
        for (const auto* satz : geordnet) {
            if (a.pfad == pfade.pTabelle)
                felder.insert(felder.end(), satz->begin(), satz->begin() + 3);
            else
                felder.insert(felder.end(), satz->begin(), satz->end());
        }
        return Verbunden(felder);
    }
    status = 404;
    return std::string();
}
