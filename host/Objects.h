#pragma once

#include "framework/Collection.h"

struct Segmentation
{
    int threshold = 127; ///< objects are brighter than this
    bool dark = false;   ///< objects are all the other pixels instead
    int minArea = 1;
};

/// Appends the 8-connected regions of a grey image, in the order of their first pixel, row by row.
/// Each gets its box, mask, image and features.
void FindObjects(const CImage& image, int imageIndex, const Segmentation& segmentation, CObjectList& objects);
