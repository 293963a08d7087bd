/*
 * Keeps one table from class name to creator function and builds objects from it by name.
 * RegistriereAlleKlassen runs the registration of the subsystems, so it has to come before the
 * first ErzeugeObjekt: while the table is empty, every name yields null.
 */
#include "base/CQKlassenFabrik.h"

#include <algorithm>
#include <unordered_map>

#include "base/CQObjekt.h"

namespace {

std::unordered_map<std::string, CQErzeuger>& Tabelle() {
    static std::unordered_map<std::string, CQErzeuger> t;
    return t;
}

}  // namespace

void RegistriereKlasse(const std::string& name, CQErzeuger erzeuger) {
    // A name registered twice keeps the later creator, so a repeated registration adds no second
    // entry.
    Tabelle()[name] = erzeuger;
}

CQObjekt* ErzeugeObjekt(const std::string& name) {
    auto it = Tabelle().find(name);
    return it == Tabelle().end() ? nullptr : it->second();
}

std::vector<std::string> GibRegistrierteKlassen() {
    std::vector<std::string> namen;
    namen.reserve(Tabelle().size());
    for (const auto& eintrag : Tabelle()) namen.push_back(eintrag.first);
    std::sort(namen.begin(), namen.end());
    return namen;
}

void RegistriereAlleKlassen() {
    RegistriereBaseKlassen();
    RegistriereGameKlassen();
    RegistriereAreaKlassen();
    RegistriereUiKlassen();
    RegistrierePhysicsKlassen();
    RegistriereTasksKlassen();
    RegistriereBodiesKlassen();
    RegistriereCraftKlassen();
    RegistriereDefsKlassen();
    RegistriereEditorKlassen();
    RegistriereLevelsKlassen();
    RegistriereSoundKlassen();
}
