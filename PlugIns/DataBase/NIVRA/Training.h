#pragma once

#include "framework/Collection.h"

constexpr int kTrainingStage = 3;

/// Collection mode: gathers the objects' labels, saves them, and trains and labels the map.
/// Returns 1; or 0 after an error box or a stop. The user-input file is only ever replaced whole,
/// and a training that fails leaves the map as it was.
int TrainMap(CCollection* collection, const CIniFile* store);
