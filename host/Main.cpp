/*
 * Runs the command that the command line asks for and turns the outcome into the exit status. A
 * run loads the plug-ins, fills one collection with settings, images and objects, passes it
 * through each plug-in in turn and then writes the results. Failures travel as exceptions up to
 * main(), so the steps after a failed one are skipped.
 */
#include "host/Channel.h"
#include "host/CommandLine.h"
#include "host/Failure.h"
#include "host/Images.h"
#include "host/Plugin.h"
#include "host/Results.h"
#include "platform/Console.h"
#include "platform/classlib/Application.h"

#include <algorithm>

namespace
{

// Shared by the interrupt handling and the channel, which sets it at the end of input. It is not
// reset here, so a stop holds for the rest of the program.
bool g_stopRequested = false;

void ShowInfo(const CommandLine& line)
{
    const CPlugin plugin(line.plugins[0]);
    const char* kind = plugin.GetKind() == CPlugin::kFeature ? "feature" : "database";
    console::Print("Kind: " + std::to_string(plugin.GetKind()) + " (" + kind + " plug-in)\n" +
                       "Version: " + plugin.GetVersionText() + '\n',
                   stdout);
}

void Setup(const CommandLine& line)
{
    const CPlugin plugin(line.plugins[0]);
    if (!plugin.Setup(line.settings))
        throw CFailure("the setup of '" + plugin.GetPath() + "' failed", kExitPluginFailed);
}

void FillCollection(const CommandLine& line, CCollection& collection)
{
    CIniFile& settings = *collection.GetSettings();
    settings.SetFileName(line.settings);
    if (!line.settings.empty() && !settings.Load())
    {
        throw CFailure("cannot read the settings '" + line.settings + "'" +
                       (CIniFile::FileExists(line.settings) ? "" : ": there is no such file"));
    }

    for (const std::string& path : line.images)
    {
        // The count before adding is the index of the new image. Objects of all images go into one
        // list: if image 0 yields 5 objects, those of image 1 start at number 5.
        const int index = collection.GetImages()->Count();
        collection.GetImages()->Add(ReadImage(path));
        collection.GetCollectionObject()->SetFeatureString(ImageNameFeature(index), path);
        FindObjects(*collection.GetImages()->GetImage(index), index, line.segmentation,
                    *collection.GetObjects());
    }
}

void RunPlugin(const CPlugin& plugin, CCollection& collection)
{
    const std::string name = "'" + plugin.GetPath() + "'";
    if (plugin.GetKind() == CPlugin::kFeature && collection.GetImages()->Count() > 1)
        console::Print("plughost: warning: " + name + " may read every object from the first image only\n");

    // Lives until the function is left, also by a throw, so the plug-in's last messages are
    // printed before main() prints the failure.
    const CChannel channel(collection, g_stopRequested);
    const bool succeeded = plugin.Run(collection);
    // The flag decides: a plug-in may report success after a stop.
    if (collection.IsStopRequested())
        throw CFailure(name + " was stopped; no results are written", kExitPluginFailed);
    if (!succeeded)
        throw CFailure(name + " failed; no results are written", kExitPluginFailed);
}

void Run(const CommandLine& line)
{
    // Declared first, so that they stay loaded for as long as anything that they made exists.
    const std::vector<CPlugin> plugins(line.plugins.begin(), line.plugins.end());
    CCollection collection;
    // Comes before the result folder is prepared, so an unreadable image or settings file ends the
    // run with the folder untouched.
    FillCollection(line, collection);
    PrepareResultFolder(line.outFolder);

    // Caught only from here on, as the reading above does not look at the flag.
    console::CatchInterrupt(&g_stopRequested);
    for (const CPlugin& plugin : plugins)
        RunPlugin(plugin, collection);

    // One feature plug-in among several is enough; with database plug-ins alone only the table is
    // written.
    const bool hasNewImages = std::any_of(plugins.begin(), plugins.end(), [](const CPlugin& plugin) {
        return plugin.GetKind() == CPlugin::kFeature;
    });
    // The table comes last, so a stop during the images leaves no new table behind.
    if (hasNewImages && !WriteObjectImages(collection, line.outFolder))
        throw CFailure("stopped while writing; the results are incomplete", kExitPluginFailed);
    WriteObjectTable(collection, line.outFolder);
    console::Print("Objects: " + std::to_string(collection.GetObjects()->Count()) +
                       ". Results: " + line.outFolder + '\n',
                   stdout);
}

void Execute(const CommandLine& line)
{
    switch (line.command)
    {
    case CommandLine::kHelp:
        return console::Print(kHelpText, stdout);
    case CommandLine::kInfo:
        return ShowInfo(line);
    case CommandLine::kSetup:
        return Setup(line);
    case CommandLine::kRun:
        return Run(line);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const CApplication application("plughost");
    try
    {
        // The pair of pointers builds the vector of words, leaving out the program's name.
        Execute(ParseCommandLine({argv + 1, argv + argc}));
        return kExitDone;
    }
    catch (const CFailure& failure)
    {
        console::Print(std::string("plughost: ") + failure.what() + '\n');
        return failure.GetStatus();
    }
    catch (const std::bad_alloc&)
    {
        // Reached also when a plane gets no buffer, as FindObjects() turns that into
        // std::bad_alloc. Leaving out small objects helps because each one kept has an image and a
        // mask of its own.
        console::Print("plughost: out of memory; --min-area leaves out small objects\n");
        return kExitBadInput;
    }
}
