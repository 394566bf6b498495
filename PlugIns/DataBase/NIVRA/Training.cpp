#include "PlugIns/DataBase/NIVRA/Training.h"

#include "PlugIns/DataBase/NIVRA/CommandLines.h"
#include "PlugIns/DataBase/NIVRA/Config.h"
#include "PlugIns/DataBase/NIVRA/DataFiles.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/Labels.h"
#include "PlugIns/DataBase/NIVRA/Redirector.h"
#include "platform/FileReplacer.h"
#include "platform/classlib/Debug.h"

#include <fstream>

namespace
{

constexpr char kCannotSavePositions[] = "Couldn't open file to save positions of the objects";
constexpr char kCannotSaveData[] = "Couldn't open file to save output data ";

// False after a stop.
bool WriteObjects(CCollection& collection, const std::vector<std::string>& parameters, std::ostream& data,
                  CFileReplacer& userInput)
{
    data << DimensionLine(parameters);
    const int count = collection.GetObjects()->Count();
    for (int i = 0; i < count; ++i)
    {
        const CImageObject* object = collection.GetObjects()->GetObject(i);
        ASSERT(object);
        const std::string label = object->HasFeature(kFeatureLabeledAs)
                                      ? object->GetFeatureString(kFeatureLabeledAs)
                                      : kUnknownLabel;

        for (const std::string& parameter : parameters)
        {
            data << ComponentField(*object, parameter);
            if (collection.IsStopRequested())
                return false;
        }
        data << OnOneLine(label) << '\n';
        userInput.Write(PositionLine(collection, *object, label));

        collection.SetProgress(kTrainingStage, static_cast<float>(i * 60.0 / count));
        if (collection.IsStopRequested())
            return false;
    }
    return true;
}

int WriteTrainingFiles(CCollection& collection, const CIniFile& store)
{
    CFileReplacer userInput(config::GetText(store, config::kUserInput));
    if (!userInput.IsOpen())
        return FailWith(kCannotSavePositions);
    std::ofstream data(config::DataPath(store));
    if (!data)
        return FailWith(kCannotSaveData);

    if (!WriteObjects(collection, config::GetList(store, config::kParameters), data, userInput))
        return 0;

    // A collection without objects has no labels to put in the place of the saved ones.
    if (collection.GetObjects()->Count() > 0 && !userInput.Commit())
        return FailWith(kCannotSavePositions);
    data.close();
    return data ? 1 : FailWith(kCannotSaveData);
}

std::string QuantizationMessage(std::string output)
{
    for (const char lineBreak : {'\n', '\r'})
    {
        if (const std::size_t first = output.find(lineBreak); first != std::string::npos)
            output[first] = ' ';
    }
    return "Quantization error: " + output + " per sample";
}

int RunTrainingPrograms(CCollection& collection, const CIniFile& store)
{
    std::string output;
    const auto run = [&](const std::string& commandLine, float percentAfter) {
        const bool succeeded = ExecuteCommand(commandLine, &output);
        if (succeeded)
            collection.SetProgress(kTrainingStage, percentAfter);
        return succeeded;
    };

    collection.AddMessage("Initializing map");
    if (!run(RandinitCommand(store), 70))
        return 0;
    collection.AddMessage("Traninig step 1"); // hosts and their logs know these two by this spelling
    if (!run(VsomCommand(store, TrainingStep::kOrdering), 80))
        return 0;
    collection.AddMessage("Traninig step 2");
    if (!run(VsomCommand(store, TrainingStep::kFineTuning), 90))
        return 0;

    ExecuteCommand(QerrorCommand(store), &output); // it only informs: the map is good without it
    collection.AddMessage(QuantizationMessage(output));

    return run(VcalCommand(store), 100) ? 1 : 0;
}

} // namespace

int TrainMap(CCollection* collection, const CIniFile* store)
{
    const std::vector<std::string> labels = config::GetList(*store, config::kLabels);
    return LoadOrMarkLabels(collection, &labels, config::GetText(*store, config::kUserInput)) &&
           WriteTrainingFiles(*collection, *store) && RunTrainingPrograms(*collection, *store);
}
