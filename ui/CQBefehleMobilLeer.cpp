#include "ui/CQBefehle.h"

// Stands in for the craft, mark and observation actions: does nothing.
void CQBefehle::MobilAktionen() {}
