/*
 * Places the collection's objects on an existing map by handing them to an external program and
 * reading its answer back. AnalyzeWithMap chains the steps: compare dimensions, write the data
 * file, clear the old result, run the program, import the result. The first step to return 0 ends
 * the chain. Objects and result lines are tied together by position alone, so export and import
 * must walk the collection in the same order. SplitString, which the import uses to cut lines into
 * fields, is open to other files too.
 */
#include "PlugIns/DataBase/NIVRA/Analysis.h"

#include "PlugIns/DataBase/NIVRA/CommandLines.h"
#include "PlugIns/DataBase/NIVRA/Config.h"
#include "PlugIns/DataBase/NIVRA/DataFiles.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/Redirector.h"
#include "framework/Helpers.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

namespace
{

constexpr int kAnalysisStage = 4;
constexpr int kHeaderFields = 5;
constexpr char kCannotReadResult[] = "Can not open result file";

int CheckDimension(const std::string& mapPath, std::size_t parameterCount)
{
    // The first number in the map file is its dimension. If none can be read, `dimension` stays 0
    // and so differs from the size of a non-empty parameter list.
    std::ifstream map = OpenTextFile(mapPath);
    if (!map.is_open())
        return FailWith("Can not open cod file to check dimensionality");
    int dimension = 0;
    map >> dimension;
    if (dimension != static_cast<int>(parameterCount))
        return FailWith("Different dimensionality for par and cod files");
    return 1;
}

// Export and parse each take half of the progress bar. False after a stop.
bool ReportObjectDone(CCollection& collection, int percentBefore, int index, int count)
{
    if (collection.IsStopRequested())
        return false;
    // With 4 objects, index 1 gives 12.5 during export and 62.5 during import. The 50.0 keeps the
    // division from being done in integers.
    collection.SetProgress(kAnalysisStage, static_cast<float>(percentBefore + index * 50.0 / count));
    return true;
}

// A stop is no failure: the work goes on with the lines written so far.
int ExportObjects(CCollection& collection, const std::vector<std::string>& parameters,
                  const std::string& dataPath)
{
    constexpr char kCannotWrite[] = "Can not open data file for output";
    std::ofstream data(dataPath);
    if (!data)
        return FailWith(kCannotWrite);

    data << DimensionLine(parameters);
    const int count = collection.GetObjects()->Count();
    for (int i = 0; i < count; ++i)
    {
        for (const std::string& parameter : parameters)
            data << ComponentField(*collection.GetObjects()->GetObject(i), parameter);
        data << '\n';
        // Asked after the line end is written, so a stop leaves whole lines in the file.
        if (!ReportObjectDone(collection, 0, i, count))
            break;
    }
    // Closing flushes the buffer, and a full disk may show only then; the stream is therefore
    // tested after it.
    data.close();
    return data ? 1 : FailWith(kCannotWrite);
}

// A program may end with 0 and write nothing, and an earlier run's result would then pass for ours.
int ForgetOldResult(const std::string& resultPath)
{
    // Where the folder allows no removing, emptying will do.
    return RemoveFile(resultPath) || std::ofstream(resultPath).is_open() ? 1 : FailWith(kCannotReadResult);
}

int ImportResults(CCollection& collection, const std::string& resultPath, const std::string& savePath)
{
    std::ifstream result = OpenTextFile(resultPath);
    if (!result.is_open())
        return FailWith(kCannotReadResult);

    std::string line;
    std::vector<std::string> fields;
    const auto readFields = [&] {
        ReadLine(result, line); // a missing line is an empty one
        return SplitString(&fields, line, " ");
    };
    // This check comes before the save file is opened, because opening empties it: a result with a
    // bad header leaves the earlier save file as it was.
    if (readFields() != kHeaderFields)
        return FailWith("Problem with format of the result file (first line)");

    std::ofstream save(savePath);
    const bool isSaving = save.is_open(); // the features matter; the save file is optional
    const int count = collection.GetObjects()->Count();
    for (int i = 0; i < count; ++i)
    {
        // A result that is too short ends here as well, since a missing line has 0 fields.
        if (readFields() < 3)
        {
            save.flush(); // the box may stay up for long
            return FailWith(
                FormatString("Problem with informatoion for object %d", i)); // users know this spelling
        }
        // "3 5 0.25 cat" gives the label "cat"; "3 5 0.25" gives "unkn".
        const std::string label = fields.size() > 3 ? fields[3] : kUnknownLabel;

        CImageObject& object = *collection.GetObjects()->GetObject(i);
        object.SetFeatureString("Node_info",
                                FormatString("(x=%d,y=%d,z=%s)", LeadingInt(fields[0]), LeadingInt(fields[1]),
                                             FixedText(LeadingDouble(fields[2])).c_str()));
        object.SetFeatureString("Label", label);
        if (isSaving)
            save << PositionLine(collection, object, label);
        if (!ReportObjectDone(collection, 50, i, count))
            break;
    }
    save.close();
    // A file that was never opened is in a failed state too, hence the test of `isSaving` first.
    return isSaving && !save ? FailWith("Can not write save file") : 1;
}

} // namespace

int AnalyzeWithMap(CCollection* collection, const CIniFile* store)
{
    const std::vector<std::string> parameters = config::GetList(*store, config::kParameters);
    std::string output;
    // The dimension check goes first, so a mismatch leaves the data and result files of an earlier
    // run untouched.
    return CheckDimension(config::GetText(*store, config::kMap), parameters.size()) &&
           ExportObjects(*collection, parameters, config::DataPath(*store)) &&
           ForgetOldResult(config::ResultPath(*store)) && ExecuteCommand(VisualCommand(*store), &output) &&
           ImportResults(*collection, config::ResultPath(*store), config::SavePath(*store));
}

int SplitString(std::vector<std::string>* tokens, const std::string& text, const std::string& delimiter)
{
    tokens->clear();
    // "a  b" split at " " gives "a" and "b", as the search for the next start skips both blanks.
    // For the last piece find_first_of gives npos, and substr cuts the huge length down to the end
    // of the text. `text` must not be an element of `tokens`, which is cleared first.
    for (std::size_t start = 0; (start = text.find_first_not_of(delimiter, start)) != std::string::npos;)
    {
        tokens->push_back(text.substr(start, text.find_first_of(delimiter, start) - start));
        start += tokens->back().size();
    }
    return static_cast<int>(tokens->size());
}
