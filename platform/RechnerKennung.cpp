#include "platform/RechnerKennung.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ATA Information VPD page: the identify sector follows a 60-byte head.
constexpr std::size_t kSektorAbstand = 60;
constexpr std::size_t kSektorGroesse = 512;
// The unit serial number page: a 4-byte head, then the text.
constexpr std::size_t kSeite80Kopf = 4;
// No file read here is anywhere near this long.
constexpr std::size_t kMaxDateiBytes = 64 * 1024;

bool LeseDatei(const fs::path& pfad, std::string& inhalt) {
    std::ifstream f(pfad, std::ios::binary);
    if (!f) return false;
    inhalt.assign(kMaxDateiBytes, '\0');
    f.read(&inhalt[0], static_cast<std::streamsize>(inhalt.size()));
    inhalt.resize(static_cast<std::size_t>(f.gcount()));
    return true;
}

// The text up to its first line end or zero byte.
std::string ErsteZeile(const std::string& s) {
    return s.substr(0, s.find_first_of(std::string("\n\r\0", 3)));
}

// mountinfo writes blanks and backslashes of a path as octal escapes.
std::string OhneOktal(const std::string& s) {
    std::string aus;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '3' &&
            s[i + 2] >= '0' && s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
            aus += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
            i += 3;
        } else {
            aus += s[i];
        }
    }
    return aus;
}

// The device number ("8:1") of the last mount at mountPunkt, the one on
// top; empty when nothing is mounted there.
std::string MountGeraet(const std::string& wurzel, const char* mountPunkt) {
    std::string inhalt;
    if (!LeseDatei(fs::path(wurzel + "/proc/self/mountinfo"), inhalt)) return std::string();
    std::istringstream zeilen(inhalt);
    std::string zeile, geraet;
    while (std::getline(zeilen, zeile)) {
        std::istringstream felder(zeile);
        std::string id, eltern, nummer, quelle, punkt;
        if (!(felder >> id >> eltern >> nummer >> quelle >> punkt)) continue;
        if (OhneOktal(punkt) == mountPunkt) geraet = nummer;
    }
    return geraet;
}

// The sysfs folder of a block device by its number; empty when unknown.
fs::path BlockOrdner(const std::string& wurzel, const std::string& nummer) {
    if (nummer.empty()) return fs::path();
    std::error_code fehler;
    fs::path p = fs::canonical(fs::path(wurzel + "/sys/dev/block/" + nummer), fehler);
    return fehler ? fs::path() : p;
}

bool IstPhysischerName(const std::string& name) {
    for (const char* vorsilbe : {"loop", "ram", "zram", "dm-", "md", "sr"})
        if (name.compare(0, std::strlen(vorsilbe), vorsilbe) == 0) return false;
    return true;
}

bool HatGeraet(const fs::path& platte) {
    std::error_code fehler;
    return fs::exists(platte / "device", fehler);
}

// The disk holding "/": a partition's folder lies inside its disk's.
fs::path WurzelPlatte(const std::string& wurzel) {
    fs::path ordner = BlockOrdner(wurzel, MountGeraet(wurzel, "/"));
    if (ordner.empty()) return fs::path();
    std::error_code fehler;
    if (fs::exists(ordner / "partition", fehler)) ordner = ordner.parent_path();
    if (!IstPhysischerName(ordner.filename().string()) || !HatGeraet(ordner)) return fs::path();
    return ordner;
}

fs::path ErstePhysischePlatte(const std::string& wurzel) {
    std::vector<std::string> namen;
    std::error_code fehler;
    for (fs::directory_iterator it(fs::path(wurzel + "/sys/block"), fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        const std::string name = it->path().filename().string();
        if (IstPhysischerName(name) && HatGeraet(it->path())) namen.push_back(name);
    }
    if (namen.empty()) return fs::path();
    std::sort(namen.begin(), namen.end());
    return fs::path(wurzel + "/sys/block") / namen.front();
}

// A udev property ("ID_SERIAL_SHORT") of the block device of that number.
std::string UdevWert(const std::string& wurzel, const std::string& nummer, const char* schluessel) {
    std::string inhalt;
    if (nummer.empty() || !LeseDatei(fs::path(wurzel + "/run/udev/data/b" + nummer), inhalt)) return std::string();
    const std::string vorsatz = std::string("E:") + schluessel + "=";
    std::istringstream zeilen(inhalt);
    std::string zeile;
    while (std::getline(zeilen, zeile))
        if (zeile.compare(0, vorsatz.size(), vorsatz) == 0) return ErsteZeile(zeile.substr(vorsatz.size()));
    return std::string();
}

std::string GeraeteNummer(const fs::path& ordner) {
    std::string inhalt;
    return LeseDatei(ordner / "dev", inhalt) ? ErsteZeile(inhalt) : std::string();
}

bool NichtNurLeer(const std::string& s) { return s.find_first_not_of(' ') != std::string::npos; }

// The first eight hex digits of a UUID text, the dashes passed over.
uint32_t UuidNummer(const std::string& uuid) {
    uint32_t n = 0;
    int32_t ziffern = 0;
    for (char c : uuid) {
        if (ziffern == 8) break;
        int32_t w = -1;
        if (c >= '0' && c <= '9') w = c - '0';
        else if (c >= 'a' && c <= 'f') w = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') w = c - 'A' + 10;
        if (w < 0) continue;
        n = n * 16u + static_cast<uint32_t>(w);
        ++ziffern;
    }
    return ziffern > 0 ? n : 0;
}

// The UUID of the device of that name from udev's by-uuid links.
std::string UuidAusLinks(const std::string& wurzel, const std::string& name) {
    std::error_code fehler;
    for (fs::directory_iterator it(fs::path(wurzel + "/dev/disk/by-uuid"), fehler), ende; !fehler && it != ende;
         it.increment(fehler)) {
        std::error_code f2;
        const fs::path ziel = fs::read_symlink(it->path(), f2);
        if (!f2 && ziel.filename().string() == name) return it->path().filename().string();
    }
    return std::string();
}

}  // namespace

bool RkLesePlatte(const std::string& wurzel, RkPlatte& platte) {
    platte = RkPlatte{};
    fs::path ordner = WurzelPlatte(wurzel);
    if (ordner.empty()) ordner = ErstePhysischePlatte(wurzel);
    if (ordner.empty()) return false;

    std::string inhalt;
    if (LeseDatei(ordner / "device" / "vpd_pg89", inhalt) && inhalt.size() >= kSektorAbstand + kSektorGroesse) {
        std::memcpy(platte.aSektor, inhalt.data() + kSektorAbstand, kSektorGroesse);
        platte.bSektor = true;
        return true;
    }
    for (const char* datei : {"device/serial", "serial"}) {
        if (LeseDatei(ordner / datei, inhalt) && NichtNurLeer(ErsteZeile(inhalt))) {
            platte.sSeriennummer = ErsteZeile(inhalt);
            return true;
        }
    }
    if (LeseDatei(ordner / "device" / "vpd_pg80", inhalt) && inhalt.size() > kSeite80Kopf &&
        NichtNurLeer(ErsteZeile(inhalt.substr(kSeite80Kopf)))) {
        platte.sSeriennummer = ErsteZeile(inhalt.substr(kSeite80Kopf));
        return true;
    }
    const std::string udev = UdevWert(wurzel, GeraeteNummer(ordner), "ID_SERIAL_SHORT");
    if (NichtNurLeer(udev)) {
        platte.sSeriennummer = udev;
        return true;
    }
    return false;
}

uint32_t RkVolumeNummer(const std::string& wurzel, const char* mountPunkt) {
    const std::string nummer = MountGeraet(wurzel, mountPunkt);
    if (nummer.empty()) return 0;
    const fs::path ordner = BlockOrdner(wurzel, nummer);
    std::string uuid;
    if (!ordner.empty()) uuid = UuidAusLinks(wurzel, ordner.filename().string());
    if (uuid.empty()) uuid = UdevWert(wurzel, nummer, "ID_FS_UUID");
    if (const uint32_t n = UuidNummer(uuid)) return n;
    struct statvfs daten {};
    if (statvfs((wurzel + mountPunkt).c_str(), &daten) != 0) return 0;
    return static_cast<uint32_t>(daten.f_fsid);
}
