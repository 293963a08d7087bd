#pragma once
// The built-in sprite pictures in registration order. Shared by the scene
// manager and the picture generator, so it depends on nothing else.

#include <vector>

// The name a picture is registered under and its file below the textures
// folder.
struct CQSpriteBild {
    const char* Name = "";
    const char* Datei = "";
};

const std::vector<CQSpriteBild>& SpriteBildListe();
