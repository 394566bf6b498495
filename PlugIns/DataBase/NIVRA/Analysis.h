#pragma once

#include "framework/Collection.h"

#include <string>
#include <vector>

/// Analysis mode: gives each object the features "Node_info" and "Label" of its nearest node on the
/// map, and writes the save file. Returns 0 after an error box; otherwise 1, even after a stop.
int AnalyzeWithMap(CCollection* collection, const CIniFile* store);

/// Replaces `tokens` by the pieces of `text` between delimiters, but for the empty ones, and gives
/// their number. Each character of `delimiter` is one.
int SplitString(std::vector<std::string>* tokens, const std::string& text, const std::string& delimiter);
