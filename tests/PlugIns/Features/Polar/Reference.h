#pragma once

#include "framework/Collection.h"

#include <random>

/// ExtractFeature done the straightforward way, step by step and pixel by pixel: what the plug-in
/// must equal, and what its speed is measured against. For boxes of a sensible size only.
int ReferenceExtractFeature(CCollection* collection);

/// Noise in which bright and dark areas alternate.
CImage RandomImage(int side, int type, std::mt19937& random);
/// With an elliptic mask that has a few holes.
CImageObject RandomObject(const CBoundingBox& box, std::mt19937& random);
