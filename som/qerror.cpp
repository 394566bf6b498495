// Prints the mean distance of the data's vectors from their nearest nodes.
#include "som/Files.h"
#include "som/Program.h"

#include <cstdio>

namespace
{

void PrintError(const som::COptions& options)
{
    options.Integer("-v", 0); // checked, but there is only the one line to print
    const som::CMap map = som::ReadCodebook(options.Text("-cin"));
    const som::Data data = som::ReadTrainingData(options.Text("-din"), &map);

    double sum = 0;
    for (const som::Vector& vector : data.vectors)
        sum += map.FindWinner(vector).distance;
    if (std::printf("%f\n", sum / static_cast<double>(data.vectors.size())) < 0 || std::fflush(stdout) != 0)
        throw som::CError("the output cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    return som::RunProgram("qerror", argc, argv, {{"-din"}, {"-cin"}, {"-v", "0"}}, PrintError);
}
