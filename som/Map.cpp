#include "som/Map.h"

#include "som/Program.h"

#include <algorithm>

namespace som
{

bool Vector::IsBlank() const
{
    return std::all_of(components.begin(), components.end(), [](float value) { return std::isnan(value); });
}

double Grid::SquaredDistance(int node, int other) const
{
    const int row = node / width;
    const int otherRow = other / width;
    const double dx = node % width - other % width + (isHexagonal ? 0.5 * (row % 2 - otherRow % 2) : 0);
    const double dy = row - otherRow;
    // Squared, so that the six neighbours on a hexagonal grid come out at exactly 1.
    return dx * dx + (isHexagonal ? 0.75 : 1) * dy * dy;
}

void CMap::CheckSize(int dimension, const Grid& grid)
{
    constexpr double kMaxComponents = 1e8;
    if ((static_cast<double>(grid.width) * grid.height + kBlock) * dimension > kMaxComponents)
        throw CError("the map is too large");
}

CMap::CMap(int dimension, const Grid& grid) : m_dimension(dimension), m_grid(grid)
{
    CheckSize(dimension, grid);
    const int nodes = grid.NodeCount();
    const int blocks = (nodes + kBlock - 1) / kBlock;
    m_components.resize(static_cast<std::size_t>(blocks) * kBlock * dimension);
    m_labels.resize(nodes);
    // What fills up the last block lies too far away to win.
    for (int filler = nodes; filler < blocks * kBlock; ++filler)
        for (int index = 0; index < dimension; ++index)
            Component(filler, index) = INFINITY;
}

Winner CMap::FindWinner(const Vector& vector) const
{
    int winner = 0;
    float least = INFINITY;
    for (int first = 0; first < m_grid.NodeCount(); first += kBlock)
    {
        float sums[kBlock] = {};
        const float* row = &m_components[Place(first, 0)];
        for (const float value : vector.components)
        {
            if (!std::isnan(value))
            {
#pragma GCC unroll 4 // fully unrolled, the loop would no longer be vectorised
                for (int i = 0; i < kBlock; ++i)
                    sums[i] += (row[i] - value) * (row[i] - value);
            }
            row += kBlock;
        }
        for (int i = 0; i < kBlock; ++i)
        {
            if (sums[i] < least)
            {
                least = sums[i];
                winner = first + i;
            }
        }
    }

    // Every square has overflowed in single precision.
    if (std::isinf(least))
    {
        for (int node = 1; node < m_grid.NodeCount(); ++node)
            winner = Distance(node, vector) < Distance(winner, vector) ? node : winner;
    }
    return {winner, Distance(winner, vector)};
}

double CMap::Distance(int node, const Vector& vector) const
{
    double sum = 0;
    for (int index = 0; index < m_dimension; ++index)
    {
        const double difference = double{Component(node, index)} - vector.components[index];
        sum += std::isnan(difference) ? 0 : difference * difference;
    }
    return std::sqrt(sum);
}

void CMap::Train(const std::vector<Vector>& vectors, int steps, double rate, double radius)
{
    for (int step = 0; step < steps; ++step)
    {
        const Vector& vector = vectors[step % vectors.size()];
        const double remaining = static_cast<double>(steps - step) / steps;
        MoveNeighbours(FindWinner(vector).node, vector, rate * remaining, 1 + (radius - 1) * remaining);
    }
}

void CMap::MoveNeighbours(int winner, const Vector& vector, double rate, double radius)
{
    for (int node = 0; node < m_grid.NodeCount(); ++node)
    {
        const double squared = m_grid.SquaredDistance(node, winner);
        if (!m_grid.isGaussian && squared > radius * radius)
            continue;
        const bool fades = m_grid.isGaussian && node != winner; // the winner's would be 0 / 0 at radius 0
        const auto share =
            static_cast<float>(fades ? rate * std::exp(-squared / (2 * radius * radius)) : rate);

        for (int index = 0; index < m_dimension; ++index)
        {
            if (const float value = vector.components[index]; !std::isnan(value))
                Component(node, index) += share * (value - Component(node, index));
        }
    }
}

} // namespace som
