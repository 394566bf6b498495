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

double Abs(double value);
