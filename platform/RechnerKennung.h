#pragma once
// What Linux tells of this computer's disk and volumes, for the computer
// identity: read from /proc, /sys, /run/udev and /dev/disk below a root
// folder ("" for the real system), so that tests can build a tree of their
// own. No device is opened; nothing needs root.

#include <cstdint>
#include <string>

// The disk the identity is taken from: the one holding "/", else the first
// physical disk by name.
struct RkPlatte {
    // The 512-byte identify sector of an ATA disk (its VPD page 0x89), when
    // the kernel offers one.
    bool bSektor = false;
    uint8_t aSektor[512] = {};
    // Otherwise the serial number as the kernel or udev gives it, up to its
    // first line end.
    std::string sSeriennummer;
};

// False when no disk or neither a sector nor a serial was found.
bool RkLesePlatte(const std::string& wurzel, RkPlatte& platte);

// The volume number of the file system mounted at mountPunkt ("/",
// "/home", "/boot"): the first eight hex digits of its UUID (a FAT
// volume's serial), else the statvfs file-system id. 0 when the mount point
// is not mounted or gives neither.
uint32_t RkVolumeNummer(const std::string& wurzel, const char* mountPunkt);
