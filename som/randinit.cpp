// Makes a map whose components are drawn uniformly between the data's extremes.
#include "som/Files.h"
#include "som/Program.h"

#include <chrono>
#include <climits>
#include <random>

namespace
{

// Both 0 for a component that no vector has.
std::pair<double, double> Extremes(const som::Data& data, int index)
{
    // NaN gives way to a number in fmin and fmax, so the first component present replaces it: 3,
    // missing, 1 ends as 1 and 3.
    float low = som::kMissing;
    float high = som::kMissing;
    for (const som::Vector& vector : data.vectors)
    {
        low = std::fmin(low, vector.components[index]); // passes over what is missing
        high = std::fmax(high, vector.components[index]);
    }
    return std::isnan(low) ? std::pair(0.0f, 0.0f) : std::pair(low, high);
}

void Initialise(const som::COptions& options)
{
    const int width = options.Integer("-xdim", 1);
    const int height = options.Integer("-ydim", 1);
    const som::Grid grid = som::MakeGrid(width, height, options.Text("-topol"), options.Text("-neigh"));
    // The lowest int as minimum lets negative seeds through.
    const int seed = options.Integer("-rand", INT_MIN);
    const som::Data data = som::ReadTrainingData(options.Text("-din"));

    // Seed 0, which is also the fallback, takes the clock instead; another seed gives the same map
    // again for the same data and grid.
    std::mt19937_64 random(seed != 0 ? seed : std::chrono::system_clock::now().time_since_epoch().count());
    som::CMap map(data.dimension, grid);
    // One generator serves all draws, so the order of these loops decides which node gets which
    // number. Swapping them would change the map that a seed gives.
    for (int index = 0; index < data.dimension; ++index)
    {
        const auto [low, high] = Extremes(data, index);
        std::uniform_real_distribution<double> between(low, high);
        for (int node = 0; node < grid.NodeCount(); ++node)
            map.Component(node, index) = static_cast<float>(between(random));
    }
    som::WriteCodebook(options.Text("-cout"), map);
}

} // namespace

int main(int argc, char** argv)
{
    return som::RunProgram(
        "randinit", argc, argv,
        {{"-din"}, {"-cout"}, {"-xdim"}, {"-ydim"}, {"-topol"}, {"-neigh"}, {"-rand", "0"}}, Initialise);
}
