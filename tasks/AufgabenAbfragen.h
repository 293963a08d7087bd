#pragma once
// What a craft's systems ask of its task list.

class CQMobile;

// True when the body has no task list or an empty one.
bool IstOhneAufgaben(const CQMobile& m);
