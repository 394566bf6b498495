#pragma once

#include "framework/Collection.h"

#include <string>
#include <vector>

/// The feature in which an object carries the label that the user gave it.
inline constexpr char kFeatureLabeledAs[] = "LabeledAs";

/// Gives objects their "LabeledAs": from the user-input file if there is one and the user wants
/// that, otherwise by having the user mark them, image by image and label by label.
/// Returns 1; or 0 after an error box or a stop, the labels given until then staying.
int LoadOrMarkLabels(CCollection* collection, const std::vector<std::string>* labels,
                     const std::string& userInputPath);

/// Replaces the user-input file by `lines`, each with its line end. If that drops a label, the old
/// file is kept beside it and a message says where. False after a failure, with nothing changed.
bool SaveLabels(CCollection* collection, const std::vector<std::string>& lines,
                const std::string& userInputPath);

double Abs(double value);
