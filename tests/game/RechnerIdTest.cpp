// The computer identity: the number of a disk serial, the serial of an
// identify sector, and the whole derivation over fake trees of the kernel's
// and udev's records.

#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "game/RechnerId.h"
#include "platform/RechnerKennung.h"
#include "tests/common/DatenOrdner.h"

namespace fs = std::filesystem;

namespace {

// One row for SerienNummer: a serial as the disk reports it, the signed number it must fold to,
// and the printed identity that follows from that number.
struct SerienFall {
    // Becomes part of the test's name, so gtest needs it unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* seriennummer;
    int32_t kennung;
    const char* text;
};

class SerienNummer : public ::testing::TestWithParam<SerienFall> {};

TEST_P(SerienNummer, GibtKennungUndText) {
    const SerienFall& f = GetParam();
    EXPECT_EQ(KennungAusSeriennummer(f.seriennummer), f.kennung);
    // The cast keeps the bit pattern: -1981284353 goes in as 2313682943 and is printed by its
    // magnitude, #1981284353.
    EXPECT_EQ(RechnerIdAusNummer(static_cast<uint32_t>(f.kennung)).GibText(), f.text);
}

// How the numbers arise: each character adds its value to ten times the sum so far, with letters
// counting on from A = 10. "CC4N" gives 12, 132, 1324, 13263; with 1234567 behind it that is
// 132631234567, whose low 28 bits are 24119303. For the text a small number is multiplied by 23
// until it is large enough: 24119303 once, 2947722 twice, while 184735751 stays. Zero counts as 1
// and ends at 23^6 = 148035889.
INSTANTIATE_TEST_SUITE_P(
    Faelle, SerienNummer,
    ::testing::Values(SerienFall{"WesternDigital", "WD-WCC4N1234567", 24119303, "#554743969"},
                      SerienFall{"OhneVorsatzGleich", "CC4N1234567", 24119303, "#554743969"},
                      // Lower case is no prefix: w and d count, the minus is skipped.
                      SerienFall{"KleinerVorsatzZaehlt", "wd-wCC4N1234567", 184735751, "#184735751"},
                      SerienFall{"Samsung", "S3Z9NB0K123456A", 2947722, "#1559344938"},
                      SerienFall{"NurLeerUndNullen", " - 0 0-", 0, "#148035889"},
                      // Past 64 bits the wrap is positive: the low 28 bits.
                      SerienFall{"ZwanzigNeunen", "99999999999999999999", 51380223, "#1181745129"},
                      // Negative after the wrap: the low 32 bits, no cut.
                      SerienFall{"NeunzehnNeunenNegativ", "9999999999999999999", -1981284353, "#1981284353"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(SerienNummer, AusIdentifyWortenHohesByteZuerstOhneEndLeerzeichen) {
    uint32_t worte[256] = {};
    const char text[] = "WD-WCC4N1234567     ";
    // The upper half of each word is filled with junk that must not reach the text: "WD" is stored
    // as 0xABCD5744.
    for (int32_t i = 0; i < 10; ++i)
        worte[10 + i] = 0xABCD0000u | static_cast<uint32_t>(static_cast<unsigned char>(text[2 * i])) << 8 |
                        static_cast<unsigned char>(text[2 * i + 1]);
    EXPECT_EQ(SeriennummerAusIdentifyDaten(worte).GibText(), "WD-WCC4N1234567");
    for (int32_t i = 0; i < 10; ++i) worte[10 + i] = 0x2020;
    // The first character is never cleared.
    EXPECT_EQ(SeriennummerAusIdentifyDaten(worte).GibText(), " ");
}

// A fake tree of /proc, /sys, /run/udev and /dev below the data folder.
class RechnerBaum : public DatenOrdnerTest {
protected:
    std::string Wurzel() const { return (ordner / "baum").string(); }
    // Paths must be relative, since an absolute one would replace the tree's folder in the join.
    // The stream closes at the end of its statement, so the content is on disk before the code
    // under test reads it.
    void Schreibe(const std::string& pfad, const std::string& inhalt) {
        const fs::path p = ordner / "baum" / pfad;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << inhalt;
    }
    void Ordner(const std::string& pfad) { fs::create_directories(ordner / "baum" / pfad); }
    // The target is stored as given and resolved from the link's own folder; it need not exist.
    void Link(const std::string& ziel, const std::string& pfad) {
        const fs::path p = ordner / "baum" / pfad;
        fs::create_directories(p.parent_path());
        fs::create_directory_symlink(ziel, p);
    }
    // Mount lines of the form the kernel writes.
    void Mounts(const std::string& zeilen) { Schreibe("proc/self/mountinfo", zeilen); }
    // A disk with its device folder and its number, and one partition.
    void Platte(const std::string& name, const std::string& nummer, const std::string& teil,
                const std::string& teilNummer) {
        const std::string disk = "sys/devices/pci0000:00/block/" + name;
        Ordner(disk + "/device");
        Schreibe(disk + "/dev", nummer + "\n");
        // Relative targets keep the links inside the fake tree, never in the real /sys.
        Link("../devices/pci0000:00/block/" + name, "sys/block/" + name);
        Link("../../devices/pci0000:00/block/" + name, "sys/dev/block/" + nummer);
        if (teil.empty()) return;
        Schreibe(disk + "/" + teil + "/partition", "1\n");
        Schreibe(disk + "/" + teil + "/dev", teilNummer + "\n");
        Link("../../devices/pci0000:00/block/" + name + "/" + teil, "sys/dev/block/" + teilNummer);
    }
    std::string DiskOrdner(const std::string& name) const { return "sys/devices/pci0000:00/block/" + name; }
};

// The root lies on sda1, so the serial must come from its parent disk sda. Taking the NVMe disk's
// readable serial instead would give #1559344938.
TEST_F(RechnerBaum, IdentifySektorDerPlatteMitDerWurzel) {
    Platte("sda", "8:0", "sda1", "8:1");
    Platte("nvme0n1", "259:0", "", "");
    Schreibe(DiskOrdner("nvme0n1") + "/device/serial", "S3Z9NB0K123456A\n");
    Mounts("28 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n");
    // ATA Information page: 60 bytes of head, then the identify sector.
    std::string seite(60 + 512, '\0');
    const char text[] = "WD-WCC4N1234567     ";
    for (int32_t i = 0; i < 20; i += 2) {
        // For i = 0, byte 80 gets 'D' and byte 81 gets 'W': the serial starts at word 10, 20 bytes
        // into the sector.
        seite[60 + 20 + i] = text[i + 1];  // little-endian words, high byte first in the text
        seite[60 + 20 + i + 1] = text[i];
    }
    Schreibe(DiskOrdner("sda") + "/device/vpd_pg89", seite);
    EXPECT_EQ(ErmittleRechnerId(Wurzel()).GibText(), "#554743969");
}

// Device 0:30 has no entry under sys/dev/block, so the root leads to no disk and the disks
// themselves are searched. loop0 has a device folder and a serial too, yet must be passed over.
TEST_F(RechnerBaum, SeriennummerDerErstenPhysischenPlatteBeiOverlayWurzel) {
    Platte("loop0", "7:0", "", "");
    Platte("zram0", "252:0", "", "");
    Platte("vdb", "254:16", "", "");
    Platte("nvme0n1", "259:0", "", "");
    Schreibe(DiskOrdner("loop0") + "/device/serial", "LOOPSERIAL\n");
    Schreibe(DiskOrdner("nvme0n1") + "/device/serial", "S3Z9NB0K123456A     \n");
    Schreibe(DiskOrdner("vdb") + "/serial", "OTHER\n");
    Mounts("28 1 0:30 / / rw,relatime - overlay overlay rw\n");
    EXPECT_EQ(ErmittleRechnerId(Wurzel()).GibText(), "#1559344938");
}

TEST_F(RechnerBaum, UdevSeriennummerOhneDateienDesKernels) {
    Platte("vda", "254:0", "vda1", "254:1");
    Mounts("28 1 254:1 / / rw - ext4 /dev/vda1 rw\n");
    // The record belongs to the whole disk 254:0, not to the mounted partition 254:1. The short
    // serial has to win, as the leading x of the long one would change the number.
    Schreibe("run/udev/data/b254:0", "S:disk/by-id/virtio-x\nE:ID_SERIAL=x_S3Z9NB0K123456A\nE:ID_SERIAL_SHORT=S3Z9NB0K123456A\n");
    EXPECT_EQ(ErmittleRechnerId(Wurzel()).GibText(), "#1559344938");
}

// With no serial to be found, the UUID's first eight hex digits count: 0x9a3b0c1d is negative as a
// signed 32-bit number, and its magnitude is 1707406307.
TEST_F(RechnerBaum, UuidDerWurzelStehtFuerC) {
    Platte("sda", "8:0", "sda1", "8:1");
    Mounts("28 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
    Schreibe("run/udev/data/b8:1", "E:ID_FS_UUID=9a3b0c1d-1111-2222-3333-444455556666\n");
    EXPECT_EQ(ErmittleRechnerId(Wurzel()).GibText(), "#1707406307");
}

TEST_F(RechnerBaum, FatSeriennummerVonHomeStehtFuerD) {
    Platte("sdb", "8:16", "sdb1", "8:17");
    Mounts("40 1 8:17 / /home rw - vfat /dev/sdb1 rw\n");
    // dev/sdb1 is never created, so the link dangles: the volume has to be matched by the target's
    // name, and its number read from the link's name.
    Link("../../sdb1", "dev/disk/by-uuid/0000-0007");
    EXPECT_EQ(VolumeKennung("c:/", Wurzel()), 0);
    EXPECT_EQ(VolumeKennung("d:/", Wurzel()), 7);
    // 7 times 23^6 is 1036251223.
    EXPECT_EQ(ErmittleRechnerId(Wurzel()).GibText(), "#1036251223");
}

TEST_F(RechnerBaum, OhneUuidDieDateisystemKennung) {
    Mounts("28 1 0:30 / / rw - overlay overlay rw\n");
    struct statvfs daten {};
    // The expected value is asked of the file system holding the test folder, as it differs
    // between machines.
    ASSERT_EQ(statvfs((Wurzel() + "/").c_str(), &daten), 0);
    EXPECT_EQ(RkVolumeNummer(Wurzel(), "/"), static_cast<uint32_t>(daten.f_fsid));
    // /boot has no mount line, which yields 0 rather than the number of the root.
    EXPECT_EQ(RkVolumeNummer(Wurzel(), "/boot"), 0u);
}

TEST_F(RechnerBaum, NichtsGibtDieNummerEins) {
    // The tree exists but holds no mount table and no disks.
    Ordner("proc");
    EXPECT_EQ(RechnerKennung(Wurzel()), 0);
    EXPECT_EQ(ErmittleRechnerId(Wurzel()).GibText(), "#148035889");
}

}  // namespace
