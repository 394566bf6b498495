#include "som/Map.h"

#include "som/Program.h"

#include <algorithm>

namespace som
{
namespace
{

// The share of a node that does not move. With 0, the infinite fillers would turn into NaN.
constexpr float kStays = NAN;

} // namespace

bool Vector::IsBlank() const
{
    return std::all_of(components.begin(), components.end(), [](float value) { return std::isnan(value); });
}

double Grid::SquaredDistance(Cell cell, Cell other) const
{
    const double dx = cell.x - other.x + (isHexagonal ? 0.5 * (cell.y % 2 - other.y % 2) : 0);
    const double dy = cell.y - other.y;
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
    std::vector<float> shares(m_components.size() / m_dimension, kStays);
    for (int step = 0; step < steps; ++step)
    {
        const Vector& vector = vectors[step % vectors.size()];
        const double remaining = static_cast<double>(steps - step) / steps;
        ShareOut(FindWinner(vector).node, rate * remaining, 1 + (radius - 1) * remaining, shares.data());
        for (int first = 0; first < m_grid.NodeCount(); first += kBlock)
            MoveBlock(first, &shares[first], vector);
    }
}

// Gives each node the share of its way to the vector that it is to move.
void CMap::ShareOut(int winner, double rate, double radius, float* shares) const
{
    const Cell centre = {winner % m_grid.width, winner / m_grid.width};
    for (int y = 0; y < m_grid.height; ++y, shares += m_grid.width)
    {
        const auto squared = [&](int x) { return m_grid.SquaredDistance({x, y}, centre); };
        if (m_grid.isGaussian)
        {
            for (int x = 0; x < m_grid.width; ++x) // the winner's would be 0 / 0 at radius 0
                shares[x] = static_cast<float>(
                    squared(x) == 0 ? rate : rate * std::exp(-squared(x) / (2 * radius * radius)));
            continue;
        }
        // A bubble covers one run of the row, which lies around the winner's column.
        std::fill_n(shares, m_grid.width, kStays);
        for (int x = centre.x; x < m_grid.width && squared(x) <= radius * radius; ++x)
            shares[x] = static_cast<float>(rate);
        for (int x = centre.x - 1; x >= 0 && squared(x) <= radius * radius; --x)
            shares[x] = static_cast<float>(rate);
    }
}

void CMap::MoveBlock(int first, const float* __restrict shares, const Vector& vector)
{
    if (std::all_of(shares, shares + kBlock, [](float share) { return std::isnan(share); }))
        return;
    float* __restrict row = &m_components[Place(first, 0)];
    for (const float value : vector.components)
    {
        if (!std::isnan(value))
        {
            // Two loops, since the compiler vectorises a choice but no arithmetic that hangs on one.
            float moved[kBlock];
#pragma GCC unroll 4
            for (int i = 0; i < kBlock; ++i)
                moved[i] = row[i] + shares[i] * (value - row[i]);
#pragma GCC unroll 4
            for (int i = 0; i < kBlock; ++i)
                row[i] = std::isnan(shares[i]) ? row[i] : moved[i];
        }
        row += kBlock;
    }
}

} // namespace som
