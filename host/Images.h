// Image files. Both functions throw CFailure.
#pragma once

#include "framework/Image.h"

#include <string>

CImage ReadImage(const std::string& path);
/// Grey as it is; of a colour image the first three planes.
void WriteTiff(const CImage& image, const std::string& path);
