#pragma once
// Class factory: creates a persistent object from the class name stored in a
// save. Each subsystem registers its classes through one explicit function.

#include <string>
#include <vector>

class CQObjekt;

using CQErzeuger = CQObjekt* (*)();

void RegistriereKlasse(const std::string& name, CQErzeuger erzeuger);

template <class T>
void RegistriereKlasse(const std::string& name) {
    RegistriereKlasse(name, []() -> CQObjekt* { return new T(); });
}

// New object of the named class, owned by the caller; null for an unknown name.
// Names compare exactly, with case.
CQObjekt* ErzeugeObjekt(const std::string& name);

// All registered names, sorted.
std::vector<std::string> GibRegistrierteKlassen();

// Registers the classes of every subsystem; each program calls it at start.
// Calling it again changes nothing.
void RegistriereAlleKlassen();

// One per subsystem folder.
void RegistriereBaseKlassen();
void RegistriereAreaKlassen();
void RegistriereUiKlassen();
void RegistriereGameKlassen();
void RegistrierePhysicsKlassen();
void RegistriereTasksKlassen();
void RegistriereBodiesKlassen();
void RegistriereCraftKlassen();
void RegistriereDefsKlassen();
void RegistriereEditorKlassen();
void RegistriereLevelsKlassen();
void RegistriereSoundKlassen();
