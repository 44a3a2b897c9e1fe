#pragma once
// The process-wide state by reference, for the game tables that reach it on almost every line.
#include "core/state/global_units.h"

inline CGlobalUnits& Global() { return *CGlobalUnits::getInstance(); }
