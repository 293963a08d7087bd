#pragma once
// What the program asks of OpenGL, counted where SFML calls it: this
// executable defines the GL entry points that SFML's libraries import, so
// the dynamic linker binds their calls here; each counts and hands on to
// the driver's own function.

#include <cstdint>

// Totals since the start of the process, over all threads.
struct GlStand {
    int64_t Aufrufe = 0;      // glDrawArrays calls
    int64_t Ecken = 0;        // vertices of those calls
    int64_t TexturBytes = 0;  // pixels handed to glTexImage2D / glTexSubImage2D
    int64_t ZeigenNs = 0;     // inside glXSwapBuffers, ns
    int64_t Zeigen = 0;       // glXSwapBuffers calls
};

GlStand GibGlStand();

// The difference b - a of two readings.
GlStand operator-(const GlStand& b, const GlStand& a);
