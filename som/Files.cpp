/*
 * Reads vectors and codebooks from text and writes codebooks and results. CWordReader cuts lines
 * into words, from which ParseData and ParseCodebook build their objects; both run inside
 * Locating, so that a CError names the file and line. Output goes through a CFileReplacer, and the
 * closing Commit turns a failed write into a CError.
 */
#include "som/Files.h"

#include "platform/FileReplacer.h"
#include "platform/TextFile.h"
#include "som/Program.h"

#include <algorithm>
#include <cfloat>

namespace som
{
namespace
{

constexpr char kHexa[] = "hexa";
constexpr char kRect[] = "rect";
constexpr char kBubble[] = "bubble";
constexpr char kGaussian[] = "gaussian";

// Reads a file as lines of words, passing over empty lines and comments.
class CWordReader
{
public:
    explicit CWordReader(const std::string& path) : m_path(path), m_file(OpenTextFile(path))
    {
        if (!m_file.is_open())
            throw CError(path + ": cannot be opened");
    }

    // Gives what `read` gives, and puts the file and line before the cause of a failure.
    template <class Read>
    auto Locating(Read read)
    {
        try
        {
            return read();
        }
        catch (const CError& error)
        {
            throw CError(m_path + ", line " + std::to_string(m_lineNumber) + ": " + error.what());
        }
    }

    bool NextLine()
    {
        // The words are views into m_line, which the next read overwrites. What Word gave must
        // therefore be used or copied before this call.
        m_words.clear();
        while (m_words.empty())
        {
            // Counted before the read, so a file that ends too early is reported at the line after
            // its last.
            ++m_lineNumber;
            if (!ReadLine(m_file, m_line))
                break;
            // Only a "#" in the first column makes a comment; after a blank it is a word.
            if (m_line.rfind('#', 0) != 0)
                Split();
        }
        // The end of the file gives false, but a failed read must not pass for it, or half a file
        // would be taken as whole.
        if (m_file.bad())
            throw CError("cannot be read");
        return !m_words.empty();
    }

    std::string_view Word(std::size_t index, const char* meaning) const
    {
        if (index >= m_words.size())
            throw CError(std::string(meaning) + " is missing");
        return m_words[index];
    }

    // Zero, negative and unreadable numbers all throw, so callers get at least 1.
    int Size(std::size_t index, const char* meaning) const
    {
        const std::string_view word = Word(index, meaning);
        const std::optional<int> size = Parse<int>(word);
        if (!size || *size < 1)
            throw CError(std::string(meaning) + " must be a whole number of at least 1, not " + Quoted(word));
        return *size;
    }

    // With dimension 3, "1 x 2.5 cat big" gives 1, kMissing, 2.5 and the label "cat"; "big" is
    // ignored. If nothing may be missing, the "x" throws as not a number.
    Vector ToVector(std::size_t dimension, bool mayBeMissing) const
    {
        if (m_words.size() < dimension)
            throw CError("only " + std::to_string(m_words.size()) + " of " + std::to_string(dimension) +
                         " components");

        Vector vector;
        vector.components.reserve(dimension);
        for (std::size_t i = 0; i < dimension; ++i)
            vector.components.push_back(mayBeMissing && m_words[i] == "x" ? kMissing : Number(m_words[i]));
        if (m_words.size() > dimension)
            vector.label = m_words[dimension];
        return vector;
    }

private:
    // Cut to 40 characters, so that a long word does not flood the message.
    static std::string Quoted(std::string_view word) { return "'" + std::string(word.substr(0, 40)) + "'"; }

    static float Number(std::string_view word)
    {
        const std::optional<double> number = Parse<double>(word);
        // Compared as a double, because converting a value beyond float's range, such as 1e39, is
        // undefined.
        if (!number || std::abs(*number) > FLT_MAX)
            throw CError(Quoted(word) + (number ? " is too large" : " is not a number"));
        return static_cast<float>(*number);
    }

    void Split()
    {
        // Unlike std::isspace, this heeds no locale and takes negative chars. '\t' to '\r'
        // includes the carriage return of a Windows line ending.
        const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        const char* end = m_line.data() + m_line.size();
        for (const char* word = m_line.data(); (word = std::find_if_not(word, end, isSpace)) != end;)
        {
            m_words.emplace_back(word, std::find_if(word, end, isSpace) - word);
            word += m_words.back().size();
        }
    }

    std::string m_path;
    std::ifstream m_file;
    std::size_t m_lineNumber = 0;
    std::string m_line;
    std::vector<std::string_view> m_words;
};

Data ParseData(CWordReader& file, const CMap* map)
{
    // The result can be ignored: in an empty file no words are left, and Size reports the
    // dimension as missing.
    file.NextLine();
    Data data;
    data.dimension = file.Size(0, "the dimension");
    // Without a map, the file's own dimension stands.
    if (map && data.dimension != map->GetDimension())
    {
        throw CError("the dimension is " + std::to_string(data.dimension) + ", but the map's is " +
                     std::to_string(map->GetDimension()));
    }
    while (file.NextLine())
        data.vectors.push_back(file.ToVector(data.dimension, true));
    return data;
}

CMap ParseCodebook(CWordReader& file)
{
    file.NextLine();
    const int dimension = file.Size(0, "the dimension");
    const std::string_view topology = file.Word(1, "the topology");
    const int width = file.Size(2, "the width");
    const int height = file.Size(3, "the height");
    // The topology is still a valid view here, as no further line has been read.
    const Grid grid = MakeGrid(width, height, topology, file.Word(4, "the neighbourhood"));
    CMap::CheckSize(dimension, grid);

    // The nodes come first, so that a header alone costs no memory.
    const int count = grid.NodeCount();
    std::vector<Vector> nodes;
    for (int node = 0; node < count; ++node)
    {
        if (!file.NextLine())
            throw CError("the file ends after " + std::to_string(node) + " of " + std::to_string(count) +
                         " nodes");
        nodes.push_back(file.ToVector(dimension, false));
    }
    // Surplus lines are refused, since they mean that the header does not fit the nodes.
    if (file.NextLine())
        throw CError("more than " + std::to_string(count) + " nodes");

    CMap map(dimension, grid);
    for (int node = 0; node < count; ++node)
    {
        // ToVector has made sure that each node has this many components.
        for (int index = 0; index < dimension; ++index)
            map.Component(node, index) = nodes[node].components[index];
        map.Label(node) = nodes[node].label;
    }
    return map;
}

// As "%g" writes it.
std::string NumberText(double number)
{
    // Six digits need at most 13 characters, as in "-1.23457e-308", so to_chars cannot run out of
    // room.
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, number, std::chars_format::general, 6).ptr};
}

// The order that ParseCodebook expects, for example "3 hexa 12 8 gaussian".
std::string HeaderLine(int dimension, const Grid& grid)
{
    return std::to_string(dimension) + ' ' + (grid.isHexagonal ? kHexa : kRect) + ' ' +
           std::to_string(grid.width) + ' ' + std::to_string(grid.height) + ' ' +
           (grid.isGaussian ? kGaussian : kBubble) + '\n';
}

std::string LineEnding(const std::string& label)
{
    // The leading blank parts the label from the number before it.
    return label.empty() ? "\n" : ' ' + label + '\n';
}

void Commit(CFileReplacer& file, const std::string& path)
{
    if (!file.Commit())
        throw CError(path + ": cannot be written: " + file.GetError().message());
}

} // namespace

Data ReadData(const std::string& path, const CMap* map)
{
    CWordReader file(path);
    return file.Locating([&] { return ParseData(file, map); });
}

Data ReadTrainingData(const std::string& path, const CMap* map)
{
    Data data = ReadData(path, map);
    std::vector<Vector>& vectors = data.vectors;
    // Only training drops blank vectors. ReadData keeps them, and WriteResult gives each a line.
    vectors.erase(std::remove_if(vectors.begin(), vectors.end(), [](const Vector& v) { return v.IsBlank(); }),
                  vectors.end());
    if (vectors.empty())
        throw CError(path + ": holds no vector with a component");
    return data;
}

CMap ReadCodebook(const std::string& path)
{
    CWordReader file(path);
    return file.Locating([&] { return ParseCodebook(file); });
}

void WriteCodebook(const std::string& path, const CMap& map)
{
    CFileReplacer file(path);
    file.Write(HeaderLine(map.GetDimension(), map.GetGrid()));
    for (int node = 0; node < map.GetGrid().NodeCount(); ++node)
    {
        for (int index = 0; index < map.GetDimension(); ++index)
        {
            // Thrown before Commit, so a map with infinite or undefined components is not
            // committed.
            if (!std::isfinite(map.Component(node, index)))
                throw CError(path + ": the map has grown beyond all bounds; is the rate above 1?");
            file.Write((index > 0 ? " " : "") + NumberText(map.Component(node, index)));
        }
        file.Write(LineEnding(map.Label(node)));
    }
    Commit(file, path);
}

void WriteResult(const std::string& path, const CMap& map, const std::vector<Vector>& vectors)
{
    // Column, row and distance, which the header states as the dimension.
    constexpr int kValuesPerLine = 3;
    const int width = map.GetGrid().width;
    CFileReplacer file(path);
    file.Write(HeaderLine(kValuesPerLine, map.GetGrid()));
    for (const Vector& vector : vectors)
    {
        if (vector.IsBlank())
        {
            // Keeps one line for each vector, so that line n + 1 of the file still belongs to
            // vector n.
            file.Write("-1 -1 -1 EMPTY_LINE\n");
            continue;
        }
        const auto [node, distance] = map.FindWinner(vector);
        // Nodes are numbered row by row: with width 12, node 29 is in column 29 % 12 = 5 and row
        // 29 / 12 = 2, both counted from 0.
        file.Write(std::to_string(node % width) + ' ' + std::to_string(node / width) + ' ' +
                   NumberText(distance) + LineEnding(map.Label(node)));
    }
    Commit(file, path);
}

// Serves as the check for the words of a codebook's header too. Case counts, so "Hexa" is refused,
// and after both checks a false flag can only mean rect or bubble.
Grid MakeGrid(int width, int height, std::string_view topology, std::string_view neighbourhood)
{
    if (topology != kHexa && topology != kRect)
        throw CError("the topology must be hexa or rect, not '" + std::string(topology) + "'");
    if (neighbourhood != kBubble && neighbourhood != kGaussian)
        throw CError("the neighbourhood must be bubble or gaussian, not '" + std::string(neighbourhood) +
                     "'");
    return {width, height, topology == kHexa, neighbourhood == kGaussian};
}

} // namespace som
