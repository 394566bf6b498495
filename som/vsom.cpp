// Trains a map on the data.
#include "som/Files.h"
#include "som/Program.h"

namespace
{

// Checks the three numbers before it reads a file. The map is wholly in memory before it is
// written, so -cin and -cout may name the same file. With 0 steps the components stay as read.
void Train(const som::COptions& options)
{
    const int steps = options.Integer("-rlen", 0);
    const double rate = options.Real("-alpha");
    const double radius = options.Real("-radius");
    som::CMap map = som::ReadCodebook(options.Text("-cin"));
    map.Train(som::ReadTrainingData(options.Text("-din"), &map).vectors, steps, rate, radius);
    som::WriteCodebook(options.Text("-cout"), map);
}

} // namespace

int main(int argc, char** argv)
{
    return som::RunProgram("vsom", argc, argv,
                           {{"-din"}, {"-cin"}, {"-cout"}, {"-rlen"}, {"-alpha"}, {"-radius"}}, Train);
}
