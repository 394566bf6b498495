/*
 * Compares two ways to find the map node nearest to a vector: a plain loop over all nodes and
 * CMap::FindWinner. Both search 300 nodes of 16 components for 5000 vectors. The random vectors
 * depend only on how many are asked for, so both benchmarks get the same nodes and the same
 * queries although each makes its own.
 */
#include "bench/Ratios.h"
#include "som/Map.h"

#include <random>

namespace
{

constexpr int kDimension = 16;
constexpr som::Grid kGrid = {20, 15};

std::vector<som::Vector> RandomVectors(int count)
{
    std::mt19937 random(count);
    std::vector<som::Vector> vectors(count);
    for (som::Vector& vector : vectors)
        for (int index = 0; index < kDimension; ++index)
            vector.components.push_back(std::uniform_real_distribution<float>()(random));
    return vectors;
}

template <class Search>
void Measure(benchmark::State& state, Search search)
{
    constexpr int kVectors = 5000;
    const std::vector<som::Vector> vectors = RandomVectors(kVectors);
    // Without DoNotOptimize the compiler could drop a search whose result nobody uses.
    while (state.KeepRunning())
        for (const som::Vector& vector : vectors)
            benchmark::DoNotOptimize(search(vector));
    state.SetItemsProcessed(state.iterations() * kVectors);
}

// The distance is the sum of squared differences, without a root, which would not change the
// order. As the comparison is strict, the first of several equally near nodes wins.
void WinnerNodeByNode(benchmark::State& state)
{
    const std::vector<som::Vector> nodes = RandomVectors(kGrid.NodeCount());
    Measure(state, [&](const som::Vector& vector) {
        som::Winner winner = {0, INFINITY};
        for (int node = 0; node < kGrid.NodeCount(); ++node)
        {
            float sum = 0;
            for (std::size_t index = 0; index < vector.components.size(); ++index)
            {
                const float difference = nodes[node].components[index] - vector.components[index];
                // A NaN in the vector is left out of the sum for every node. The random vectors
                // hold none, but the test is part of the work being timed.
                if (!std::isnan(vector.components[index]))
                    sum += difference * difference;
            }
            if (sum < winner.distance)
                winner = {node, sum};
        }
        return winner;
    });
}
BENCHMARK(WinnerNodeByNode);

void WinnerInBlocks(benchmark::State& state)
{
    const std::vector<som::Vector> nodes = RandomVectors(kGrid.NodeCount());
    som::CMap map(kDimension, kGrid);
    for (int node = 0; node < kGrid.NodeCount(); ++node)
        for (int index = 0; index < kDimension; ++index)
            map.Component(node, index) = nodes[node].components[index];
    Measure(state, [&](const som::Vector& vector) { return map.FindWinner(vector); });
}
BENCHMARK(WinnerInBlocks);

const Ratio kSpeedUp("finding the winner, node by node / ours (goal: at least 3)", "WinnerNodeByNode",
                     "WinnerInBlocks");

} // namespace
