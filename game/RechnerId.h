#pragma once
// The computer identity: "#" and a decimal number, derived once at start-up
// and sent with every high-score record. On Linux the disk serial comes
// from the kernel's and udev's records of the disk holding "/", and the
// volumes "c:/", "d:/", "e:/" are the file systems at "/", "/home", "/boot"
// (platform/RechnerKennung.h).

#include <cstdint>
#include <string>

#include "base/CQString.h"

// The identity of this computer: the disk number, else the first volume
// number that is not 0, else 1, through RechnerIdAusNummer. wurzel is the
// folder the system's records are read below ("" for the real ones).
CQString ErmittleRechnerId(const std::string& wurzel = std::string());

// The disk number of the disk serial, or 0 when none is found or it
// reduces to 0.
int32_t RechnerKennung(const std::string& wurzel = std::string());

// The number of a serial text: a leading "WD-W" passed over, blanks and
// minus signs skipped, every other character shifting by ten and adding
// its digit or letter value (A and a 10 ... Z and z 35, others 0), in 64
// bits; above 0x0FFFFFFF its low 28 bits, else its low 32 bits.
int32_t KennungAusSeriennummer(const char* seriennummer);

// The serial of the 256 identify words (each widened, low 16 bits used):
// words 10 to 19, high byte first, trailing blanks cut from character 19
// down to 1.
CQString SeriennummerAusIdentifyDaten(const uint32_t worte[256]);

// The volume number of "c:/", "d:/" or "e:/" read as a signed number; 0
// for any other root or when the volume gives none.
int32_t VolumeKennung(const char* wurzelPfad, const std::string& wurzel = std::string());

// The identity text of a serial number: multiplied by 23 until it is at
// least 100000000, then the absolute value of its signed 32-bit reading
// after a "#". 0 counts as 1.
CQString RechnerIdAusNummer(uint32_t nummer);
