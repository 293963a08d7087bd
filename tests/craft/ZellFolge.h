#pragma once
// Cell points of a test tank, battery bank or engine.

#include <vector>

#include "base/CQPunkt.h"

// Cells on the x axis from x = 10, one per radius, a unit apart.
inline CQPunktFolge* ZellFolge(const std::vector<double>& radien) {
    auto* folge = new CQPunktFolge;
    double x = 10.0;
    for (double r : radien) {
        auto* p = new CQPunkt(x, 0.0);
        p->SetzeRadius(r);
        folge->push_back(p);
        x += 2.0 * r + 1.0;
    }
    return folge;
}
