#include "platform/SichereDatei.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first failure of a write: its step, the file and errno's text.
void Merke(std::string* grund, const char* schritt, const std::string& datei, int fehler) {
    if (!grund || !grund->empty()) return;
    *grund = std::string(schritt) + " " + datei + ": " +
             (fehler != 0 ? std::strerror(fehler) : "nothing written");
}

// Takes away what a crash or a hand left at the temp name: a link itself
// (never what it points to), a file or any other non-folder, an empty
// folder. A folder with something in it stays; false then.
bool RaeumeTempWeg(const std::string& temp) {
    struct stat st {};
    if (::lstat(temp.c_str(), &st) != 0) return errno == ENOENT;
    if (S_ISDIR(st.st_mode)) return ::rmdir(temp.c_str()) == 0;
    return ::unlink(temp.c_str()) == 0;
}

// The temp to write: "<pfad>.tmp", or a fresh "<pfad>.tmp.XXXXXX" when the
// entry at that name cannot be taken away, so that a folder in the way does
// not stop every later write.
int OeffneTemp(const char* pfad, std::string& temp) {
    temp = std::string(pfad) + ".tmp";
    if (RaeumeTempWeg(temp)) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    std::string muster = temp + ".XXXXXX";
    const int fd = ::mkostemp(muster.data(), O_CLOEXEC);
    if (fd < 0) return fd;
    temp = muster;
    // mkostemp makes the file for the owner alone; a save that exists keeps
    // its mode.
    struct stat alt {};
    if (::stat(pfad, &alt) == 0 && S_ISREG(alt.st_mode)) ::fchmod(fd, alt.st_mode & 07777);
    return fd;
}

}  // namespace

bool PfErsetzeDatei(const char* pfad, const void* daten, std::size_t anzahl, std::string* grund) {
    if (grund) grund->clear();
    std::string temp;
    const int fd = OeffneTemp(pfad, temp);
    if (fd < 0) {
        Merke(grund, "open", temp, errno);
        return false;
    }
    const char* p = static_cast<const char*>(daten);
    std::size_t rest = anzahl;
    bool gut = true;
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Merke(grund, "write", temp, n < 0 ? errno : 0);
            gut = false;
            break;
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    if (gut && ::fsync(fd) != 0) {
        Merke(grund, "fsync", temp, errno);
        gut = false;
    }
    if (::close(fd) != 0) {
        Merke(grund, "close", temp, errno);
        gut = false;
    }
    if (gut && ::rename(temp.c_str(), pfad) != 0) {
        Merke(grund, "rename", temp, errno);
        gut = false;
    }
    if (!gut) ::unlink(temp.c_str());
    return gut;
}

bool PfLeseGanzeDatei(const char* pfad, std::size_t maxBytes, std::vector<uint8_t>& bytes) {
    bytes.clear();
    const int fd = ::open(pfad, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool gut = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size >= 0 &&
               static_cast<uint64_t>(st.st_size) <= maxBytes;
    if (gut) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t gelesen = 0;
        while (gelesen < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                gut = false;
                break;
            }
            gelesen += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    if (!gut) bytes.clear();
    return gut;
}
