/*
 * Converts between objects and the lines of the text files. One side formats the data file's
 * components; the other writes position lines and reads them back, either strictly by line or
 * loosely by word. Names and labels are flattened by OnOneLine when written, so a name to be
 * compared with a record must be flattened as well.
 */
#include "PlugIns/DataBase/NIVRA/DataFiles.h"

#include "framework/Helpers.h"
#include "platform/TextFile.h"

#include <locale>
#include <sstream>

namespace
{

constexpr std::size_t kFieldWidth = 16;
constexpr char kSpaces[] = " \t\v\f";

bool IsOneWord(const std::string& text)
{
    const std::size_t start = text.find_first_not_of(kSpaces);
    // The first blank after the word must lie behind the last non-blank. In "1.5 " that is 3
    // against 2, so it is one word; in "1 5" it is 1 against 2, so it is not. Without a blank npos
    // is the greater.
    return start != std::string::npos && text.find_first_of("\r\n") == std::string::npos &&
           text.find_first_of(kSpaces, start) > text.find_last_not_of(kSpaces);
}

} // namespace

std::string DimensionLine(const std::vector<std::string>& parameters)
{
    return std::to_string(parameters.size()) + '\n';
}

std::string ComponentField(const CImageObject& object, const std::string& parameter)
{
    std::string text = object.GetFeatureString(parameter);
    // Without padding before it, a "#" could turn the line into a comment.
    if (!IsOneWord(text) || (text.size() >= kFieldWidth && text[0] == '#'))
        text = "x";
    // "1.5" gets 13 blanks in front. A word of 16 characters or more is kept whole and only widens
    // its column.
    if (text.size() < kFieldWidth)
        text.insert(0, kFieldWidth - text.size(), ' ');
    return text += ' ';
}

std::string OnOneLine(const std::string& text)
{
    std::string line;
    char previous = 0;
    for (const char c : text)
    {
        if (c != '\n' || previous != '\r') // CR LF is one line break
            line += c == '\r' || c == '\n' ? ' ' : c;
        previous = c;
    }
    return line;
}

std::string PositionLine(const CCollection& collection, const CImageObject& object, const std::string& label)
{
    return OnOneLine(collection.GetImageNameOf(object)) +
           FormatString(" %d %d ", object.m_box.CentreX(), object.m_box.CentreY()) + OnOneLine(label) + '\n';
}

std::ifstream OpenPositionFile(const std::string& path)
{
    std::ifstream file = OpenTextFile(path);
    SkipByteOrderMark(file);
    return file;
}

bool HoldsLabel(const std::string& line)
{
    // Trailing blanks go first, so "a.png 3 4 unkn  " still ends in "unkn". A blank line becomes
    // empty, as npos + 1 is 0.
    const std::string text = line.substr(0, line.find_last_not_of(kSpaces) + 1);
    return !text.empty() && text.substr(text.find_last_of(kSpaces) + 1) != kUnknownLabel;
}

std::optional<Position> ParsePositionLine(const std::string& line, const std::string& imageName)
{
    if (line.compare(0, imageName.size(), imageName) != 0)
        return std::nullopt;

    // Single blanks only, so that a file set out in columns is left to be read by words.
    std::istringstream rest(line.substr(imageName.size()));
    // Numbers must read the same whatever global locale the host has set.
    rest.imbue(std::locale::classic());
    rest.exceptions(std::ios::badbit); // or a lack of memory would pass for a line without a label
    rest >> std::noskipws;
    Position position;
    position.imageName = imageName;
    // For the image "my pic.png", the line "my pic.png 12 34 red cell" gives x 12, y 34 and the
    // label "red cell".
    if (rest.get() != ' ' || !(rest >> position.x) || rest.get() != ' ' || !(rest >> position.y) ||
        rest.get() != ' ')
        return std::nullopt;
    // Not tested on purpose of the format: a line that ends after the blank has an empty label and
    // is still a record.
    std::getline(rest, position.label);
    return position;
}

std::optional<Position> ReadPositionWords(std::istream& words)
{
    Position position;
    // The label is a single word here. A second word would be taken as the image name of the next
    // record.
    if (!(words >> position.imageName >> position.x >> position.y >> position.label))
        return std::nullopt;
    return position;
}
