/*
 * Hands TamerixStart the children's edition, which lives until that call returns.
 */
#include "editions/kinder/CQEditionKinder.h"
#include "game/Programm.h"

int main(int argc, char** argv) {
    const CQEditionKinder edition;
    return TamerixStart(argc, argv, edition);
}
