#include "sound/CQKrachVrw.h"

// Placeholder: the list stays empty until its loading lands.
CQTxKrach::CQTxKrach() { KlassenName = "CQTxKrach"; }
