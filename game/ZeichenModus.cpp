#include "game/ZeichenModus.h"

#include "base/CQStdioFile.h"
#include "base/CQString.h"
#include "base/Konstanten.h"
#include "draw/SpriteBilder.h"

bool WaehleZeichenModus() {
    if (SpriteBilderAn != 0) {
        CQString blatt;
        blatt.Format("%s/%s", TexturenOrdner.CStr(), "$Pixel1$.png");
        if (!DateiExistiert(blatt)) SpriteBilderAn = 0;
    }
    return SpriteBilderAn != 0;
}
