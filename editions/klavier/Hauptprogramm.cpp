/*
 * Hands TamerixStart the piano edition, which lives until that call returns.
 */
#include "editions/klavier/CQEditionKlavier.h"
#include "game/Programm.h"

int main(int argc, char** argv) {
    const CQEditionKlavier edition;
    return TamerixStart(argc, argv, edition);
}
