#pragma once
// Point sequences for the batches' tests.

#include <initializer_list>
#include <utility>

#include "base/CQPunkt.h"

// A sequence of new points; whoever passes it with uebernehmen set gives it away.
inline CQPunktFolge* Folge(std::initializer_list<std::pair<double, double>> punkte,
                           double radius = 0.0) {
    auto* folge = new CQPunktFolge;
    for (const auto& p : punkte) {
        auto* punkt = new CQPunkt(p.first, p.second);
        punkt->SetzeRadius(radius);
        folge->push_back(punkt);
    }
    return folge;
}
