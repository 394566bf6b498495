#include "PlugIns/DataBase/NIVRA/Training.h"

#include "PlugIns/DataBase/NIVRA/CommandLines.h"
#include "PlugIns/DataBase/NIVRA/Config.h"
#include "PlugIns/DataBase/NIVRA/DataFiles.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/Labels.h"
#include "PlugIns/DataBase/NIVRA/Redirector.h"
#include "platform/Backup.h"
#include "platform/FileReplacer.h"
#include "platform/Paths.h"
#include "platform/classlib/Debug.h"

#include <fstream>

namespace
{

constexpr char kCannotSavePositions[] = "Couldn't open file to save positions of the objects";
constexpr char kCannotSaveData[] = "Couldn't open file to save output data ";

// Finds out whether a file can be written, without changing it. A missing one exists for as long as
// this lives: only the system can tell which names lead to it.
class CTrialFile
{
public:
    explicit CTrialFile(std::string path) : m_path(std::move(path)), m_kind(KindOf(m_path)) {}
    ~CTrialFile()
    {
        if (m_kind == FileKind::kMissing)
            RemoveFile(m_path);
    }
    CTrialFile(const CTrialFile&) = delete;
    CTrialFile& operator=(const CTrialFile&) = delete;

    // A pipe is taken on trust, as its reader would take a trial for the real thing.
    bool CanWrite() const
    {
        return IsDevice() || std::ofstream(m_path, std::ios::app | std::ios::binary).is_open();
    }
    bool CanReplace() const { return IsDevice() || (CFileReplacer(m_path).IsOpen() && CanWrite()); }

private:
    bool IsDevice() const { return m_kind == FileKind::kDevice; }

    std::string m_path;
    FileKind m_kind;
};

// Why the labels could not be kept; null if they can.
const char* FindObstacle(const CIniFile& store)
{
    const std::string userInputPath = config::GetText(store, config::kUserInput);
    const CTrialFile userInput(userInputPath);
    if (!userInput.CanReplace())
        return kCannotSavePositions;
    if (!CTrialFile(config::DataPath(store)).CanWrite())
        return kCannotSaveData;

    for (const std::string& overwritten :
         {config::GetText(store, config::kMap), config::DataPath(store), config::ResultPath(store)})
    {
        if (IsSameFile(userInputPath, overwritten))
            return "The user input file must not be the map or its data file";
    }
    return nullptr;
}

// Before anything is asked, so that nobody marks objects in vain.
int CheckFiles(const CIniFile& store)
{
    const char* obstacle = FindObstacle(store);
    return obstacle ? FailWith(obstacle) : 1;
}

// False after a stop.
bool WriteObjects(CCollection& collection, const std::vector<std::string>& parameters, std::ostream& data,
                  std::vector<std::string>& positions)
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
        positions.push_back(PositionLine(collection, *object, label));

        collection.SetProgress(kTrainingStage, static_cast<float>(i * 60.0 / count));
        if (collection.IsStopRequested())
            return false;
    }
    return true;
}

int WriteTrainingFiles(CCollection& collection, const CIniFile& store)
{
    std::ofstream data(config::DataPath(store));
    if (!data)
        return FailWith(kCannotSaveData);

    std::vector<std::string> positions;
    if (!WriteObjects(collection, config::GetList(store, config::kParameters), data, positions))
        return 0;

    // A collection without objects has no labels to put in the place of the saved ones.
    if (!positions.empty() && !SaveLabels(&collection, positions, config::GetText(store, config::kUserInput)))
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

void PutBack(CBackup& oldMap)
{
    if (!oldMap.Restore() && !oldMap.GetName().empty())
        ShowError("Can not restore the map; the previous one is kept as " + oldMap.GetName());
}

// The first program overwrites the map, and any of the later ones may fail.
int ReplaceMap(CCollection& collection, const CIniFile& store)
{
    CBackup oldMap(config::GetText(store, config::kMap));
    if (!oldMap.Make())
        return FailWith("Can not keep a copy of the map");

    int result = 0;
    try
    {
        result = RunTrainingPrograms(collection, store);
    }
    catch (...)
    {
        PutBack(oldMap);
        throw;
    }
    if (result == 0)
        PutBack(oldMap);
    else
        oldMap.Discard();
    return result;
}

} // namespace

int TrainMap(CCollection* collection, const CIniFile* store)
{
    const std::vector<std::string> labels = config::GetList(*store, config::kLabels);
    return CheckFiles(*store) &&
           LoadOrMarkLabels(collection, &labels, config::GetText(*store, config::kUserInput)) &&
           WriteTrainingFiles(*collection, *store) && ReplaceMap(*collection, *store);
}
