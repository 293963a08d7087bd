#pragma once
// C runtime services as the game expects them on Windows: numbers always with
// the point as decimal separator, local time, and the program's hard stop.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <ctime>

// atof: leading white space skipped, stops at the first character that does
// not fit, 0.0 when nothing fits. Always the C locale.
double LzAtof(const char* s);

// atol with a 32-bit long as on Windows: out-of-range values clamp.
int32_t LzAtol(const char* s);

// vsnprintf in the C locale; same result convention as vsnprintf.
int LzVFormat(char* puffer, std::size_t groesse, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

// Local broken-down time of t; false when the conversion fails.
bool LzLokaleZeit(std::time_t t, std::tm& ergebnis);

// Where blocks of 256 KiB and more come from. Einzeln: each from a mapping
// of its own, which goes back to the system when freed, on every thread
// (the allocator keeps freed memory in its per-thread pools otherwise);
// switching to it also hands back what the main pool holds free. ImPool:
// from the main pool, which keeps freed memory for the next block: many
// large blocks in turn cost no fresh pages.
enum class CQSpeicherArt { Einzeln, ImPool };
void LzSpeicherFuerGrosseBloecke(CQSpeicherArt art);

// Every thread allocates from the main pool, so a trim reaches what any
// thread freed (the allocator never trims the top of a thread's own pool).
// Takes effect only before the first thread other than the main one
// allocates.
void LzEinSpeicherPool();

// Ends the process at once with the given code. The parent sees code & 0xFF.
[[noreturn]] void LzBeenden(int code);
