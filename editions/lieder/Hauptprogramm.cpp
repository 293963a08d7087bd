#include "editions/lieder/CQEditionLieder.h"
#include "game/Programm.h"

// The edition lives on this stack frame until TamerixStart returns.
int main(int argc, char** argv) {
    const CQEditionLieder edition;
    return TamerixStart(argc, argv, edition);
}
