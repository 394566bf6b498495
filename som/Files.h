// The data, codebook and result files, in SOM_PAK's formats. Everything here throws CError, and a
// failure leaves the old output file as it was.
#pragma once

#include "som/Map.h"

#include <string_view>

namespace som
{

struct Data
{
    int dimension = 0;
    std::vector<Vector> vectors;
};

/// Every vector, blank ones too. With a `map`, the file must have its dimension.
Data ReadData(const std::string& path, const CMap* map = nullptr);
/// Without the blank vectors; there must be another.
Data ReadTrainingData(const std::string& path, const CMap* map = nullptr);

CMap ReadCodebook(const std::string& path);
void WriteCodebook(const std::string& path, const CMap& map);

/// Where on the map each vector lies.
void WriteResult(const std::string& path, const CMap& map, const std::vector<Vector>& vectors);

/// From the words that name a topology and a neighbourhood.
Grid MakeGrid(int width, int height, std::string_view topology, std::string_view neighbourhood);

} // namespace som
