#pragma once
// Small sites and grids for the contouring tests.

#include "contour/contourtypes.h"
#include "contour/fit.h"
#include "contour/gridrange.h"

#include <random>
#include <vector>

namespace strativa::test {

// n points spread over a square of `side` ft with a smooth value field, fitted.
inline MapContourData FittedSite(int n, unsigned seed, float side = 1000.0f)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> at(0.0f, side);
    MapContourData d;
    d.Count = static_cast<std::int16_t>(n);
    d.X.Redim(n);
    d.Y.Redim(n);
    d.Weight.Redim(n);
    VbArray<float> values(n);
    for (int k = 1; k <= n; ++k) {
        d.X[k] = at(rng);
        d.Y[k] = at(rng);
        values[k] = 100.0f + 0.01f * d.X[k] + 5.0f * std::sin(d.Y[k] / 150.0f);
    }
    Contour::FitWeights(d.Count, d.X, d.Y, values, d.Range, d.Weight);
    return d;
}

inline InterpolationGrid Grid(float minX, float maxX, float minY, float maxY, float dx, float dy)
{
    InterpolationGrid g;
    ScreenPlot::SetGridRange(g, minX, maxX, minY, maxY, dx, dy);
    return g;
}

// A grid of nodes 10 ft apart from node values given column by column (z[i][j], i = X
// index from 1) and centre values.
inline ContourGrid NodeGrid(const std::vector<std::vector<float>>& z, const std::vector<std::vector<float>>& zc)
{
    ContourGrid g;
    const int nx = static_cast<int>(z.size()), ny = static_cast<int>(z[0].size());
    g.X.Redim(nx);
    g.Y.Redim(ny);
    for (int i = 0; i <= nx; ++i)
        g.X[i] = 10.0f * static_cast<float>(i);
    for (int j = 0; j <= ny; ++j)
        g.Y[j] = 10.0f * static_cast<float>(j);
    g.Z.Redim(nx, ny);
    g.Zc.Redim(nx - 1, ny - 1);
    for (int i = 1; i <= nx; ++i)
        for (int j = 1; j <= ny; ++j)
            g.Z(i, j) = z[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    for (int i = 1; i <= nx - 1; ++i)
        for (int j = 1; j <= ny - 1; ++j)
            g.Zc(i, j) = zc[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    return g;
}

// Node values with every centre the mean of its cell's corners.
inline ContourGrid MeanCentreGrid(const std::vector<std::vector<float>>& z)
{
    std::vector<std::vector<float>> zc(z.size() - 1, std::vector<float>(z[0].size() - 1));
    for (std::size_t i = 0; i + 1 < z.size(); ++i)
        for (std::size_t j = 0; j + 1 < z[0].size(); ++j)
            zc[i][j] = (z[i][j] + z[i + 1][j] + z[i][j + 1] + z[i + 1][j + 1]) / 4;
    return NodeGrid(z, zc);
}

}  // namespace strativa::test
