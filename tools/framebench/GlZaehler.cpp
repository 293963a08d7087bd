/*
 * Stands between the callers of four OpenGL and GLX functions and the driver: a wrapper looks up
 * the next definition of its own name once, adds to process-wide atomic totals and passes its
 * arguments on unchanged. The two texture wrappers share one byte count. Nothing resets the
 * totals, so a span such as a frame is measured by reading them before and after and subtracting.
 */
#include "tools/framebench/GlZaehler.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

// GL's own types, without its header: its prototypes would clash with
// these definitions' linkage.
using GLenum = unsigned int;
using GLint = int;
using GLsizei = int;
using GLvoid = void;
struct _XDisplay;
using GLXDrawable = unsigned long;

namespace {

std::atomic<int64_t> gAufrufe{0};
std::atomic<int64_t> gEcken{0};
std::atomic<int64_t> gTexturBytes{0};
std::atomic<int64_t> gZeigenNs{0};
std::atomic<int64_t> gZeigen{0};

// The next definition of the name after this executable: the driver's.
template <class F>
F Echt(const char* name) {
    // RTLD_NEXT passes over the object that makes the call; a plain lookup could find the wrapper
    // itself, which would then call itself without end.
    void* f = dlsym(RTLD_NEXT, name);
    if (!f) {
        std::fprintf(stderr, "framebench: no %s in the GL library\n", name);
        std::abort();
    }
    return reinterpret_cast<F>(f);
}

// Bytes of one pixel of a format and type; 4 for what the table lacks.
int64_t PixelBytes(GLenum format, GLenum typ) {
    int64_t teile = 4;
    switch (format) {
    case 0x1903:  // GL_RED
    case 0x1906:  // GL_ALPHA
    case 0x1909:  // GL_LUMINANCE
        teile = 1;
        break;
    case 0x190A:  // GL_LUMINANCE_ALPHA
        teile = 2;
        break;
    case 0x1907:  // GL_RGB
    case 0x80E0:  // GL_BGR
        teile = 3;
        break;
    default:
        break;
    }
    // Bytes per component: 1 for types 0x1400 and 0x1401, 2 for 0x1402 and 0x1403, otherwise 4.
    // GL_RGB with 0x1403 gives 3 * 2 = 6.
    const int64_t groesse = typ == 0x1401 || typ == 0x1400 ? 1 : (typ == 0x1403 || typ == 0x1402 ? 2 : 4);
    return teile * groesse;
}

void ZaehleTextur(GLsizei breite, GLsizei hoehe, GLenum format, GLenum typ, const GLvoid* pixel) {
    // Without pixels only storage is made: nothing goes over.
    if (pixel && breite > 0 && hoehe > 0)
        gTexturBytes.fetch_add(int64_t{breite} * hoehe * PixelBytes(format, typ), std::memory_order_relaxed);
}

}  // namespace

extern "C" {

// C linkage keeps the name unmangled, so that it matches the symbol the callers import.
void glDrawArrays(GLenum art, GLint erste, GLsizei anzahl) {
    // Initialised on the first call only, even when threads race; later calls skip the lookup.
    static const auto echt = Echt<void (*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    gAufrufe.fetch_add(1, std::memory_order_relaxed);
    gEcken.fetch_add(anzahl, std::memory_order_relaxed);
    echt(art, erste, anzahl);
}

void glTexImage2D(GLenum ziel, GLint stufe, GLint intern, GLsizei breite, GLsizei hoehe, GLint rand,
                  GLenum format, GLenum typ, const GLvoid* pixel) {
    static const auto echt = Echt<void (*)(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum,
                                           const GLvoid*)>("glTexImage2D");
    ZaehleTextur(breite, hoehe, format, typ, pixel);
    echt(ziel, stufe, intern, breite, hoehe, rand, format, typ, pixel);
}

void glTexSubImage2D(GLenum ziel, GLint stufe, GLint x, GLint y, GLsizei breite, GLsizei hoehe, GLenum format,
                     GLenum typ, const GLvoid* pixel) {
    static const auto echt = Echt<void (*)(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum,
                                           const GLvoid*)>("glTexSubImage2D");
    ZaehleTextur(breite, hoehe, format, typ, pixel);
    echt(ziel, stufe, x, y, breite, hoehe, format, typ, pixel);
}

void glXSwapBuffers(_XDisplay* anzeige, GLXDrawable flaeche) {
    static const auto echt = Echt<void (*)(_XDisplay*, GLXDrawable)>("glXSwapBuffers");
    // Started after the lookup, so that the first swap's time holds the driver's call alone.
    const auto start = std::chrono::steady_clock::now();
    echt(anzeige, flaeche);
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start);
    gZeigenNs.fetch_add(ns.count(), std::memory_order_relaxed);
    gZeigen.fetch_add(1, std::memory_order_relaxed);
}

}  // extern "C"

// Five separate loads, not one snapshot: a call on another thread meanwhile may show in one total
// and not yet in another.
GlStand GibGlStand() {
    GlStand s;
    s.Aufrufe = gAufrufe.load(std::memory_order_relaxed);
    s.Ecken = gEcken.load(std::memory_order_relaxed);
    s.TexturBytes = gTexturBytes.load(std::memory_order_relaxed);
    s.ZeigenNs = gZeigenNs.load(std::memory_order_relaxed);
    s.Zeigen = gZeigen.load(std::memory_order_relaxed);
    return s;
}

// The later reading goes on the left: TexturBytes of 7000 after 5000 gives 2000, the other way
// round -2000.
GlStand operator-(const GlStand& b, const GlStand& a) {
    GlStand d;
    d.Aufrufe = b.Aufrufe - a.Aufrufe;
    d.Ecken = b.Ecken - a.Ecken;
    d.TexturBytes = b.TexturBytes - a.TexturBytes;
    d.ZeigenNs = b.ZeigenNs - a.ZeigenNs;
    d.Zeigen = b.Zeigen - a.Zeigen;
    return d;
}
