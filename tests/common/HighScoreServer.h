#pragma once
// A high-score server of the tests' own on 127.0.0.1 with an ephemeral port,
// in a thread of its own between Starte and Stoppe: it speaks the four
// scripts' protocol on the paths it is given, keeps records by name, checks
// the control code (else 403), records every request, and can be told to
// fail in the ways a real server or network does.

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <SFML/Network/TcpListener.hpp>
#include <SFML/Network/TcpSocket.hpp>

#include "base/CQEdition.h"
#include "platform/Uhr.h"

// The decoded fields of a form body, in their order.
std::vector<std::pair<std::string, std::string>> FormularFelder(const std::string& koerper);

// Writes the text to "./Ini/HighScore.ini" of the working directory and has
// the client read it; an empty text leaves the client without a host.
void SchreibeHighScoreEinstellungen(const std::string& inhalt);

// A port on 127.0.0.1 where nothing listens (bound for a moment, then let go).
unsigned short FreierPort();

class HighScoreServer {
public:
    static constexpr const char* kKontrollcode = "TESTKONTROLLCODEAB12345678";

    enum class Modus {
        Normal,
        Status404,
        Status500,
        AnnehmenUndSchliessen,  // reads the request, closes without an answer
        Schweigen,              // reads the request, never answers
        Uebergross,             // a 200 with a body of 9 MiB
        AlleNamenVergeben,      // every name is held by another computer
    };

    struct Anfrage {
        std::string pfad;     // without the leading "/"
        std::string roh;      // head and body as they came
        std::string koerper;  // the form body
        std::vector<std::pair<std::string, std::string>> felder;
        std::string Feld(const std::string& schluessel) const;
    };

    explicit HighScoreServer(const CQEdition::HighScorePfade& pfade = CQEdition().GibHighScorePfade());
    ~HighScoreServer();
    HighScoreServer(const HighScoreServer&) = delete;
    HighScoreServer& operator=(const HighScoreServer&) = delete;

    bool Starte();
    void Stoppe();
    unsigned short Port() const { return port; }

    void SetzeModus(Modus m) { modus = m; }
    // The mode of one script (the path without the leading "/"), before the
    // mode of all; nullopt: that again.
    void SetzeModusFuer(const std::string& pfad, std::optional<Modus> m);
    // Every script answers these bytes with 200; nullopt: the protocol again.
    void SetzeRohAntwort(std::optional<std::string> antwort);
    // One script answers these bytes with 200, before the answer of all.
    void SetzeRohAntwortFuer(const std::string& pfad, std::optional<std::string> antwort);
    // A record of 38 fields (missing ones empty), kept under its name.
    void LegeSatzAn(std::vector<std::string> felder);
    // The record of the name; empty when none.
    std::vector<std::string> Satz(const std::string& name) const;

    std::vector<Anfrage> Anfragen() const;
    int32_t AnfragenZahl() const;
    void VergissAnfragen();

    // "Host=127.0.0.1", the port, the control code and the time limit.
    std::string Einstellungen(int32_t zeitlimit = 5) const;
    // Writes them to "./Ini/HighScore.ini" of the working directory and has
    // the client read them. The destructor takes them back.
    void StelleClientEin(int32_t zeitlimit = 5) const;

private:
    void Lauf();
    void Bediene(sf::TcpSocket& s);
    std::string Antwort(const Anfrage& a, Modus m, int32_t& status);

    CQEdition::HighScorePfade pfade;
    sf::TcpListener horcher;
    std::thread faden;
    std::atomic<bool> bHalt{false};
    std::atomic<Modus> modus{Modus::Normal};
    unsigned short port = 0;
    std::vector<std::unique_ptr<sf::TcpSocket>> gehalten;  // the silent ones, closed at the stop
    bool schweigt = false;  // the last request got no answer; the server's thread only

    mutable std::mutex sperre;
    std::optional<std::string> rohAntwort;
    std::map<std::string, std::string> rohJePfad;
    std::map<std::string, Modus> modusJePfad;
    std::map<std::string, std::vector<std::string>> saetze;
    std::vector<std::string> reihenfolge;  // names in the order first stored
    std::vector<Anfrage> anfragen;
};

// msJeAnfrage (half a second unless given) passes with every request the
// server has taken, and no other time: a server that answers each request
// that late, for code that reads its time limit from an injected clock.
class AnfragenUhr : public CQUhr {
public:
    explicit AnfragenUhr(const HighScoreServer& server, double msJeAnfrage = 500.0)
        : server(server), msJeAnfrage(msJeAnfrage) {}
    double Lies() override { return 1000.0 + msJeAnfrage * server.AnfragenZahl(); }
    void Schlafe(double) override {}

private:
    const HighScoreServer& server;
    const double msJeAnfrage;
};
