#pragma once

#include <cmath>
#include <string>
#include <vector>

namespace som
{

/// Stands for a missing component.
constexpr float kMissing = NAN;

struct Vector
{
    std::vector<float> components;
    std::string label; ///< the first one; empty if there is none

    /// True if every component is missing.
    bool IsBlank() const;
};

struct Cell
{
    int x;
    int y;
};

struct Grid
{
    int width = 1;
    int height = 1;
    bool isHexagonal = true; ///< else rectangular
    bool isGaussian = false; ///< else a bubble

    int NodeCount() const { return width * height; }
    double SquaredDistance(Cell cell, Cell other) const;
};

struct Winner
{
    int node;
    double distance; ///< Euclidean, over the components that are present
};

/// A self-organising map. Nodes are numbered with x running fastest.
class CMap
{
public:
    /// Throws CError if such a map would be unreasonably large.
    static void CheckSize(int dimension, const Grid& grid);

    /// All zeros. Throws as CheckSize() does.
    CMap(int dimension, const Grid& grid);

    int GetDimension() const { return m_dimension; }
    const Grid& GetGrid() const { return m_grid; }

    float& Component(int node, int index) { return m_components[Place(node, index)]; }
    float Component(int node, int index) const { return m_components[Place(node, index)]; }
    /// Empty if the node has none.
    std::string& Label(int node) { return m_labels[node]; }
    const std::string& Label(int node) const { return m_labels[node]; }

    /// The nearest node; of several, the first.
    Winner FindWinner(const Vector& vector) const;

    /// Takes the vectors round and round. The rate falls linearly to 0 and the radius to 1.
    void Train(const std::vector<Vector>& vectors, int steps, double rate, double radius);

private:
    // Nodes are stored in blocks, and within a block component by component, so that the compiler
    // can measure the distances to all nodes of a block side by side.
    static constexpr int kBlock = 16;

    int Place(int node, int index) const
    {
        return (node / kBlock * m_dimension + index) * kBlock + node % kBlock;
    }
    double Distance(int node, const Vector& vector) const;
    void ShareOut(int winner, double rate, double radius, float* shares) const;
    void MoveBlock(int first, const float* shares, const Vector& vector);

    int m_dimension;
    Grid m_grid;
    std::vector<float> m_components;
    std::vector<std::string> m_labels;
};

} // namespace som
