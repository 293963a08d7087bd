/*
 * Hands the level game's edition to the engine's start.
 */
#include "editions/bahn/CQEditionBahn.h"
#include "game/Programm.h"

int main(int argc, char** argv) {
    const CQEditionBahn edition;
    return TamerixStart(argc, argv, edition);
}
