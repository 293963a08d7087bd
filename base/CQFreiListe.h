#pragma once
// Objects born and gone many times a second (particles, sprite records) take
// their memory from the blocks their kind left: a class T that derives from
// CQAusFreiListe<T> gets an operator new and delete that keep up to
// kFreiBloecke freed blocks of sizeof(T) per thread and hand them out again,
// so a steady stream of births allocates nothing. A derived class of
// another size goes to the heap as before. Under the address sanitizer a
// kept block is poisoned past its link, so a use after delete is still
// found.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define CQ_FREILISTE_SPERRE(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define CQ_FREILISTE_FREI(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define CQ_FREILISTE_SPERRE(p, n) ((void)(p), (void)(n))
#define CQ_FREILISTE_FREI(p, n) ((void)(p), (void)(n))
#endif

template <class T>
class CQAusFreiListe {
public:
    static constexpr std::size_t kFreiBloecke = 4096;

    static void* operator new(std::size_t groesse) {
        Liste& l = DieListe();
        if (groesse == sizeof(T) && l.kopf) {
            Block* b = l.kopf;
            l.kopf = b->naechster;
            --l.anzahl;
            CQ_FREILISTE_FREI(b, sizeof(T));
            return b;
        }
        return ::operator new(groesse);
    }
    static void operator delete(void* p, std::size_t groesse) noexcept {
        if (!p) return;
        Liste& l = DieListe();
        if (groesse == sizeof(T) && l.anzahl < kFreiBloecke) {
            Block* b = static_cast<Block*>(p);
            b->naechster = l.kopf;
            l.kopf = b;
            ++l.anzahl;
            CQ_FREILISTE_SPERRE(reinterpret_cast<char*>(b) + sizeof(Block), sizeof(T) - sizeof(Block));
            return;
        }
        ::operator delete(p);
    }

    // Freed blocks kept by this thread (tests).
    static std::size_t FreieBloecke() { return DieListe().anzahl; }

private:
    struct Block {
        Block* naechster;
    };
    // Trivially destructible, so that an object deleted while the program
    // ends still finds it; the blocks left then are the process's to free.
    struct Liste {
        Block* kopf;
        std::size_t anzahl;
    };
    static Liste& DieListe() {
        static thread_local Liste l{nullptr, 0};
        return l;
    }
};
