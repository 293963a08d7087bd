#pragma once
// Steps of the control and level tasks that the list's interpreter hands on
// by kind.

class CQAfgb;
class CQAufgaben;

// Runs the step of a control or level task (LEVELFERTIG, EXODUS, EXODUSION,
// ZERSTORUNG, UMKREISUNG, DIALOGSTARTEN, BEFEHL and the like) for the list's
// owner. False when the kind is none of them; the interpreter then ends the
// task in its usual way.
bool SteuerSchritt(CQAufgaben& liste, CQAfgb& aufgabe);
