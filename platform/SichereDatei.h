#pragma once
// Whole-file reads and writes for the saves and the options file. A write
// never leaves a half-written file in place of a good one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Writes the bytes to "<pfad>.tmp" in the same folder, checks every write,
// syncs and closes it, then renames it over the file. Whatever stands at the
// temp name first is taken away without following a link; a folder with
// something in it stays, and the bytes go through a fresh temp of a unique
// name beside it. On any failure the temp is removed (when this call made
// it) and the old file stays as it was, and grund (when given) says which
// step failed and the system's reason.
bool PfErsetzeDatei(const char* pfad, const void* daten, std::size_t anzahl,
                    std::string* grund = nullptr);

// The whole regular file, when it has at most maxBytes bytes and every read
// succeeds; else false and bytes empty. Opened without blocking, so a FIFO
// cannot hang the caller.
bool PfLeseGanzeDatei(const char* pfad, std::size_t maxBytes, std::vector<uint8_t>& bytes);
