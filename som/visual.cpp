// Writes the nearest node of each of the data's vectors, with its distance and label.
#include "som/Files.h"
#include "som/Program.h"

namespace
{

void Place(const som::COptions& options)
{
    options.Integer("-noskip", 0); // checked, but a blank vector always keeps its line
    const som::CMap map = som::ReadCodebook(options.Text("-cin"));
    som::WriteResult(options.Text("-dout"), map, som::ReadData(options.Text("-din"), &map).vectors);
}

} // namespace

int main(int argc, char** argv)
{
    return som::RunProgram("visual", argc, argv, {{"-din"}, {"-cin"}, {"-dout"}, {"-noskip", "1"}}, Place);
}
