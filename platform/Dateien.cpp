/*
 * Wraps POSIX file calls so that failure comes back as a plain result: false, an empty list or the
 * kind Fehlt. The read test and the file times both go through one opening helper that accepts
 * regular files alone. The folder search filters entries with the wildcard match and then sorts
 * them, while folder creation judges its success by asking for the path's kind. No state is kept
 * between calls.
 */
#include "platform/Dateien.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Independent of the locale; bytes outside A to Z, including those above 127, pass unchanged.
char KleinAZ(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The last bytewise comparison makes the order total: "Save" and "save" fold alike and have equal
// length, so 'S' (83) puts "Save" first.
bool KleinerOhneFall(const std::string& a, const std::string& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Plain char may be signed, which would sort bytes above 127 before the letters.
        unsigned char ca = static_cast<unsigned char>(KleinAZ(a[i]));
        unsigned char cb = static_cast<unsigned char>(KleinAZ(b[i]));
        if (ca != cb) return ca < cb;
    }
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
}

// Read-only descriptor of a regular file, or -1.
int OeffneDatei(const char* pfad) {
    if (!pfad || !*pfad) return -1;
    int fd = open(pfad, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    // Asks the open descriptor, not the path, so the file checked is the very one the caller goes
    // on to use.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

PfDateiArt PfGibDateiArt(const char* pfad) {
    struct stat st {};
    // stat follows symbolic links: a link to a folder counts as Ordner, a dangling one as Fehlt.
    if (!pfad || !*pfad || stat(pfad, &st) != 0) return PfDateiArt::Fehlt;
    if (S_ISREG(st.st_mode)) return PfDateiArt::Datei;
    if (S_ISDIR(st.st_mode)) return PfDateiArt::Ordner;
    return PfDateiArt::Anderes;
}

bool PfIstLesbareDatei(const char* pfad) {
    int fd = OeffneDatei(pfad);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool PfDateiZeit(const char* pfad, PfZeitArt art, std::time_t& zeit) {
    int fd = OeffneDatei(pfad);
    if (fd < 0) return false;
    struct statx stx {};
    int rc = statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &stx);
    close(fd);
    if (rc != 0) return false;
    switch (art) {
    case PfZeitArt::Erstellt:
        zeit = (stx.stx_mask & STATX_BTIME) ? stx.stx_btime.tv_sec : stx.stx_ctime.tv_sec;
        break;
    case PfZeitArt::Zugriff:
        zeit = stx.stx_atime.tv_sec;
        break;
    case PfZeitArt::Geaendert:
        zeit = stx.stx_mtime.tv_sec;
        break;
    }
    return true;
}

bool PfPasstMuster(const char* name, const char* muster) {
    if (!name || !muster) return false;
    // Greedy match that backtracks only to the last "*": linear in practice,
    // never exponential.
    const char* n = name;
    const char* m = muster;
    const char* stern = nullptr;
    const char* nachStern = nullptr;
    while (*n) {
        if (*m == '*') {
            stern = m++;
            nachStern = n;
        } else if (*m && (*m == '?' || KleinAZ(*m) == KleinAZ(*n))) {
            ++m;
            ++n;
        } else if (stern) {
            // Lets the last "*" swallow one more character and tries again. With "*ab" on "aab"
            // the first try fails at the second "a"; the restart there matches "ab".
            m = stern + 1;
            n = ++nachStern;
        } else {
            return false;
        }
    }
    while (*m == '*') ++m;
    return *m == '\0';
}

std::vector<std::string> PfSucheDateien(const char* muster) {
    std::vector<std::string> namen;
    if (!muster || !*muster) return namen;
    std::string pfad = muster;
    std::string ordner = ".";
    std::string name = pfad;
    std::size_t schnitt = pfad.rfind('/');
    if (schnitt != std::string::npos) {
        ordner = schnitt == 0 ? "/" : pfad.substr(0, schnitt);
        name = pfad.substr(schnitt + 1);
    }
    if (name.empty()) return namen;

    DIR* d = opendir(ordner.c_str());
    if (!d) return namen;
    while (dirent* e = readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        if (PfPasstMuster(e->d_name, name.c_str())) namen.emplace_back(e->d_name);
    }
    closedir(d);
    std::sort(namen.begin(), namen.end(), KleinerOhneFall);
    return namen;
}

bool PfErstelleOrdner(const char* pfad) {
    if (!pfad || !*pfad) return false;
    std::string weg(pfad);
    // Each folder on the way, then the whole path; a part that exists
    // already is no failure, the final test decides.
    for (std::size_t i = 1; i <= weg.size(); ++i) {
        // For "a/b/c" this stops at "a", "a/b" and the whole path. Starting at 1 passes over the
        // leading slash of an absolute path.
        if (i < weg.size() && weg[i] != '/') continue;
        std::string teil = weg.substr(0, i);
        if (PfGibDateiArt(teil.c_str()) == PfDateiArt::Fehlt) mkdir(teil.c_str(), 0777);
    }
    return PfGibDateiArt(pfad) == PfDateiArt::Ordner;
}

bool PfBenenneUm(const char* alt, const char* neu) {
    if (!alt || !neu) return false;
    // rename cannot move a file to another file system; that also ends in false.
    return std::rename(alt, neu) == 0;
}
