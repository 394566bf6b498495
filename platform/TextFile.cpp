#include "platform/TextFile.h"

#include <locale>

std::ifstream OpenTextFile(const std::string& path)
{
    std::ifstream file;
    // The host's locale must not change what a number looks like.
    file.imbue(std::locale::classic());
    // Binary, because Windows' text mode would end the file at a stray Ctrl-Z.
    file.open(path, std::ios::binary);

    // Linux opens a folder and fails only at the first read.
    file.peek();
    if (file.bad())
        file.close();
    return file;
}

void SkipByteOrderMark(std::istream& stream)
{
    constexpr int kMark[] = {0xEF, 0xBB, 0xBF};
    std::size_t matched = 0;
    for (; matched < std::size(kMark) && stream.good() && stream.peek() == kMark[matched]; ++matched)
        stream.get();
    if (matched == std::size(kMark))
        return;
    for (; matched > 0; --matched)
        stream.unget();
}

bool ReadLine(std::istream& stream, std::string& line)
{
    if (!std::getline(stream, line))
    {
        line.clear();
        return false;
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}
