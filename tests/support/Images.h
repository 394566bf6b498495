/*
 * Declares helpers that build small images from rows of numbers and turn them back, with the
 * operators a test needs to compare and print pixels.
 */
#pragma once

#include "framework/ImageObject.h"

#include <ostream>
#include <vector>

using Rows = std::vector<std::vector<int>>;

CPlane MakePlane(const Rows& rows, int bytesPerSample = 1);
CImage MakeGreyImage(const Rows& rows);
Rows RowsOf(const CPlane& plane);
/// Of plane 0.
Rows RowsOf(const CImage& image);
CBoundingBox MakeBox(int x0, int x1, int y0, int y1);

bool operator==(const CPixel& a, const CPixel& b);
std::ostream& operator<<(std::ostream& stream, const CPixel& pixel);
