// Gives each node the most frequent label of the vectors that it wins.
#include "som/Files.h"
#include "som/Program.h"

#include <algorithm>

namespace
{

// Of equally frequent labels the first; empty if there is none.
std::string MostFrequent(const std::vector<std::string_view>& labels)
{
    std::map<std::string_view, int> counts;
    for (const std::string_view label : labels)
        ++counts[label];
    const auto best =
        std::max_element(labels.begin(), labels.end(),
                         [&](std::string_view a, std::string_view b) { return counts[a] < counts[b]; });
    return best == labels.end() ? std::string() : std::string(*best);
}

void Calibrate(const som::COptions& options)
{
    som::CMap map = som::ReadCodebook(options.Text("-cin"));
    const som::Data data = som::ReadTrainingData(options.Text("-din"), &map);

    std::vector<std::vector<std::string_view>> won(map.GetGrid().NodeCount());
    for (const som::Vector& vector : data.vectors)
    {
        if (!vector.label.empty())
            won[map.FindWinner(vector).node].push_back(vector.label);
    }
    for (int node = 0; node < map.GetGrid().NodeCount(); ++node)
        map.Label(node) = MostFrequent(won[node]);
    som::WriteCodebook(options.Text("-cout"), map);
}

} // namespace

int main(int argc, char** argv)
{
    return som::RunProgram("vcal", argc, argv, {{"-din"}, {"-cin"}, {"-cout"}}, Calibrate);
}
