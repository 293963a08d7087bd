#include "platform/Netz.h"

#include <curl/curl.h>

namespace {

// No answer of the high-score scripts comes near this.
constexpr std::size_t kMaxAntwortBytes = std::size_t{8} << 20;

struct Empfang {
    std::string daten;
    bool bVerbunden = false;
};

size_t Schreibe(char* bytes, size_t groesse, size_t anzahl, void* nutzer) {
    Empfang& e = *static_cast<Empfang*>(nutzer);
    const size_t n = groesse * anzahl;
    // A short count makes libcurl stop with a write error.
    if (e.daten.size() + n > kMaxAntwortBytes) return 0;
    e.daten.append(bytes, n);
    return n;
}

// Called once the connection stands, before the request goes out: a time-out
// after it is a late answer, not a missing connection.
int Verbunden(void* nutzer, char*, char*, int, int) {
    static_cast<Empfang*>(nutzer)->bVerbunden = true;
    return CURL_PREREQFUNC_OK;
}

}  // namespace

void NzStarte() { curl_global_init(CURL_GLOBAL_DEFAULT); }

int32_t NzPost(const NzZiel& ziel, const std::string& pfad, const std::string& formular, std::string& antwort) {
    antwort.clear();
    if (ziel.sHost.empty()) return NzKeineVerbindung;
    CURL* c = curl_easy_init();
    if (!c) return NzKeineVerbindung;

    const std::string url = "http://" + ziel.sHost + ":" + std::to_string(ziel.lPort) + "/" + pfad;
    Empfang empfang;
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http");
    curl_easy_setopt(c, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_0));
    curl_easy_setopt(c, CURLOPT_POST, 1L);
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, formular.data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(formular.size()));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(ziel.lZeitlimitMs));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    // The environment's proxy settings are not the game's.
    curl_easy_setopt(c, CURLOPT_PROXY, "");
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Schreibe);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &empfang);
    curl_easy_setopt(c, CURLOPT_PREREQFUNCTION, Verbunden);
    curl_easy_setopt(c, CURLOPT_PREREQDATA, &empfang);

    const CURLcode ergebnis = curl_easy_perform(c);
    long status = 0;
    if (ergebnis == CURLE_OK) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(c);

    if (ergebnis != CURLE_OK) return empfang.bVerbunden ? NzAntwortKaputt : NzKeineVerbindung;
    if (status <= 0) return NzAntwortKaputt;
    antwort.swap(empfang.daten);
    return static_cast<int32_t>(status);
}
