// Reading text files the same way on every system, whichever system wrote them.
#pragma once

#include <fstream>
#include <string>

/// Opens a file for reading; the stream is not open if the path names a folder or cannot be read.
/// A later read error shows as bad().
std::ifstream OpenTextFile(const std::string& path);

/// At the start of a file, passes over the mark with which Windows' editors announce UTF-8.
void SkipByteOrderMark(std::istream& stream);

/// Reads one line, without its LF or CR LF. False, with `line` empty, when there is none.
bool ReadLine(std::istream& stream, std::string& line);
