#pragma once
// A file-size limit for the test process while the object lives: a write
// past it fails with EFBIG instead of raising SIGXFSZ. It binds root too,
// whom file modes do not stop, so a test can make a write fail half way.

#include <csignal>

#include <sys/resource.h>

class DateiGrenze {
public:
    explicit DateiGrenze(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &vorher);
        signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        rlimit neu = vorher;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~DateiGrenze() {
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signalVorher);
    }
    DateiGrenze(const DateiGrenze&) = delete;
    DateiGrenze& operator=(const DateiGrenze&) = delete;

private:
    rlimit vorher{};
    void (*signalVorher)(int) = SIG_DFL;
};
