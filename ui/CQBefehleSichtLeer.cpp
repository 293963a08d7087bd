#include "ui/CQBefehle.h"

// Stand in for the view and zoom actions: both do nothing.
void CQBefehle::ZoomAktionen() {}
void CQBefehle::SichtAktionen() {}
