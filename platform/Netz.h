#pragma once
// Plain-HTTP form posts through libcurl, bounded in time and size, so that a
// server that accepts and never answers cannot hold the frame longer than
// the limit.

#include <cstdint>
#include <string>

// The codes of a post that brought no HTTP status.
enum NzStatus : int32_t {
    NzAntwortKaputt = 1000,   // connected, but the answer broke, was too long or too late
    NzKeineVerbindung = 1001, // no host, not resolved, refused, or no connection within the limit
};

// Where the posts go. The host is a bare name or address, without scheme,
// port or path.
struct NzZiel {
    std::string sHost;
    int32_t lPort = 80;
    int32_t lZeitlimitMs = 5000;  // for the whole exchange
};

// libcurl's global set-up; once at program start, before any other thread.
void NzStarte();

// An HTTP/1.0 POST of the form body to "/" + pfad. Returns the HTTP status,
// or one of NzStatus; antwort gets the body of a complete answer (at most
// 8 MiB). Without a host nothing is tried: NzKeineVerbindung.
int32_t NzPost(const NzZiel& ziel, const std::string& pfad, const std::string& formular, std::string& antwort);
