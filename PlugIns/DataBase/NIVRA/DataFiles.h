// The data file, which hands the objects' features to the SOM_PAK programs, and the position files
// (user input and save file), which keep where each object lies and what it is called.
#pragma once

#include "framework/Collection.h"

#include <fstream>
#include <optional>
#include <string>
#include <vector>

/// The label of an object that has none.
inline constexpr char kUnknownLabel[] = "unkn";

/// The data file's first line.
std::string DimensionLine(const std::vector<std::string>& parameters);

/// One component of the object's line, right-aligned and followed by a blank. It is "x" when the
/// feature is missing, or when its text would not be read back as one word.
std::string ComponentField(const CImageObject& object, const std::string& parameter);

/// A label or image name as it is written: with a blank for each line break.
std::string OnOneLine(const std::string& text);

/// "image x y label" and the line end.
std::string PositionLine(const CCollection& collection, const CImageObject& object, const std::string& label);

/// As OpenTextFile(), for a file that may have been through an editor.
std::ifstream OpenPositionFile(const std::string& path);

/// False for a line of a position file that is blank or ends in the word "unkn".
bool HoldsLabel(const std::string& line);

/// What a line of a position file holds.
struct Position
{
    std::string imageName;
    double x = 0;
    double y = 0;
    std::string label;
};

/// Reads a line as PositionLine() writes it for that image, so name and label may hold blanks or
/// be empty.
std::optional<Position> ParsePositionLine(const std::string& line, const std::string& imageName);

/// Reads the next four words, however they are laid out, as a hand-edited file may have them.
std::optional<Position> ReadPositionWords(std::istream& words);
