/*
 * Gets the users' labels onto the objects and keeps them in the user-input file. Labels come
 * either from that file, matched to objects by order, image name and position, or from the user,
 * who marks copies of the objects image by image. The copies carry the index of their original,
 * through which a mark finds its way back. Saving compares the old file with the new lines and
 * makes a backup first if a label would be lost.
 */
#include "PlugIns/DataBase/NIVRA/Labels.h"

#include "PlugIns/DataBase/NIVRA/DataFiles.h"
#include "PlugIns/DataBase/NIVRA/ErrorBox.h"
#include "PlugIns/DataBase/NIVRA/PathUtils.h"
#include "platform/Backup.h"
#include "platform/FileReplacer.h"
#include "platform/Paths.h"
#include "platform/TextFile.h"

#include <unordered_set>

namespace
{

constexpr char kFeatureOriginalPosition[] = "Original_position";
// The bound is exclusive and holds for x and y separately: a centre 4 off still matches, one 5 off
// does not.
constexpr double kCentreTolerance = 5.0;

// Matches are collected apart from the objects, so that two readings can be compared before a
// label is set.
struct SavedLabel
{
    int objectIndex;
    std::string label;
};

// Holds record i against object i. `readNext` is given that object's image name.
template <class ReadNext>
std::vector<SavedLabel> MatchRecords(CCollection& collection, ReadNext readNext)
{
    std::vector<SavedLabel> matches;
    CObjectList& objects = *collection.GetObjects();
    for (int i = 0; i < objects.Count(); ++i)
    {
        const CImageObject& object = *objects.GetObject(i);
        // The file holds names with line breaks turned into blanks, so the object's name must be
        // treated alike.
        const std::string imageName = OnOneLine(collection.GetImageNameOf(object));
        // Called once per object, match or not, to keep records and objects in step. With the line
        // reader, a bad line therefore costs one label and not those after it.
        const std::optional<Position> record = readNext(imageName);
        if (record && record->imageName == imageName &&
            Abs(record->x - object.m_box.CentreX()) < kCentreTolerance &&
            Abs(record->y - object.m_box.CentreY()) < kCentreTolerance)
            matches.push_back({i, record->label});
    }
    return matches;
}

int LoadLabels(CCollection& collection, const std::string& path)
{
    std::ifstream lines = OpenPositionFile(path);
    // The same file is opened twice, as each reading needs its own position.
    std::ifstream words = OpenPositionFile(path);
    // Must be asked before the first line is read. A file that did not open looks empty too, but
    // is turned down below.
    const bool isEmpty = lines.peek() == EOF;

    // Only lines give back names and labels with blanks; only words read a freely edited file.
    const std::vector<SavedLabel> byLines = MatchRecords(collection, [&](const std::string& imageName) {
        std::string line;
        return ReadLine(lines, line) ? ParsePositionLine(line, imageName) : std::nullopt;
    });
    const std::vector<SavedLabel> byWords =
        MatchRecords(collection, [&](const std::string& /*imageName*/) { return ReadPositionWords(words); });
    // Tested after both readings, since a read error may come midway. No object has been changed
    // by then.
    if (!lines.is_open() || !words.is_open() || lines.bad() || words.bad())
        return FailWith("Can not open saved data file");

    // On a tie the lines win, as they keep labels with blanks whole: "red cell" would be just
    // "red" by words.
    const std::vector<SavedLabel>& matches = byWords.size() > byLines.size() ? byWords : byLines;
    // To go on would overwrite the file, and with it the labels of some other picture.
    if (matches.empty() && !isEmpty)
        return FailWith("Saved data does not match the objects");

    for (const SavedLabel& match : matches)
        collection.GetObjects()
            ->GetObject(match.objectIndex)
            ->SetFeatureString(kFeatureLabeledAs, match.label);
    return 1;
}

// One source image and its objects, as a collection of their own.
void FillMarkingCollection(CCollection& collection, int imageIndex, CCollection& marking)
{
    // The image becomes number 0 of the new collection. Its name feature, and the image index in
    // the copies, are set to 0 to agree with that.
    marking.GetImages()->Add(*collection.GetImages()->GetImage(imageIndex));
    marking.GetCollectionObject()->SetFeatureString(
        ImageNameFeature(0),
        collection.GetCollectionObject()->GetFeatureString(ImageNameFeature(imageIndex)));

    CObjectList& objects = *collection.GetObjects();
    for (int i = 0; i < objects.Count(); ++i)
    {
        if (objects.GetObject(i)->GetFeatureInt(kFeatureOriginalImage) != imageIndex)
            continue;
        CImageObject copy = *objects.GetObject(i);
        // If objects 0, 2 and 5 belong to the image, the copies 0, 1 and 2 carry 0, 2 and 5 here.
        copy.SetFeatureInt(kFeatureOriginalPosition, i);
        // Marks that the original already had must not count as the user's answer.
        copy.SetFeatureInt(kFeatureMarked, 0);
        copy.SetFeatureInt(kFeatureOriginalImage, 0);
        marking.GetObjects()->Add(std::move(copy));
    }
}

// False after a stop.
bool MarkWithLabel(CCollection& collection, CCollection& marking, const std::string& label)
{
    const std::string prompt = "Please, mark:\n\n" + label + "\n\n objects";
    MessageBoxA(nullptr, prompt.c_str(), "SaveData setup Q12", MB_OK);
    collection.AddMessage("Marking " + label);
    // The copies are marked, not the objects; the loop below carries the label over.
    collection.MarkObjects(&marking);

    for (int i = 0; i < marking.GetObjects()->Count(); ++i)
    {
        CImageObject& copy = *marking.GetObjects()->GetObject(i);
        CImageObject* original =
            collection.GetObjects()->GetObject(copy.GetFeatureInt(kFeatureOriginalPosition));
        // An object marked under several labels keeps the last one.
        if (original && copy.GetFeatureInt(kFeatureMarked) == 1)
            original->SetFeatureString(kFeatureLabeledAs, label);
        // The same copies serve for the next label, so the mark has to go.
        copy.SetFeatureInt(kFeatureMarked, 0);
        if (collection.IsStopRequested())
            return false;
    }
    return !collection.IsStopRequested();
}

int MarkLabels(CCollection& collection, const std::vector<std::string>& labels)
{
    for (int imageIndex = 0; imageIndex < collection.GetImages()->Count(); ++imageIndex)
    {
        CCollection marking;
        FillMarkingCollection(collection, imageIndex, marking);
        for (const std::string& label : labels)
        {
            if (!MarkWithLabel(collection, marking, label))
                return 0;
        }
        // With an empty list of labels the inner loop does not run, and a stop is noticed here
        // alone.
        if (collection.IsStopRequested())
            return 0;
    }
    return 1;
}

// Whether the file has a label that the new lines lack, or might have, if it cannot be read.
bool WouldDropLabels(const std::string& path, const std::vector<std::string>& newLines)
{
    if (KindOf(path) != FileKind::kPlain)
        return false;
    // The views point into `newLines`, which must stay unchanged while the set is in use. Line
    // ends are part of its entries, hence the added '\n' in the lookup.
    const std::unordered_set<std::string_view> kept(newLines.begin(), newLines.end());
    std::ifstream file = OpenPositionFile(path);
    for (std::string line; ReadLine(file, line);)
    {
        // Whole lines are compared: "a.png 3 4 cat" counts as dropped if the new line says "a.png
        // 3 5 cat".
        if (HoldsLabel(line) && kept.count(line + '\n') == 0)
            return true;
    }
    return !file.is_open() || file.bad();
}

} // namespace

int LoadOrMarkLabels(CCollection* collection, const std::vector<std::string>* labels,
                     const std::string& userInputPath)
{
    // The question is put only if the file exists; otherwise marking starts at once.
    const bool useSaved =
        FileExists(userInputPath) && MessageBoxA(nullptr, "Do you want to use previously saved data?",
                                                 "NIVRA question", MB_YESNO | MB_ICONQUESTION) == IDYES;
    return useSaved ? LoadLabels(*collection, userInputPath) : MarkLabels(*collection, *labels);
}

bool SaveLabels(CCollection* collection, const std::vector<std::string>& lines,
                const std::string& userInputPath)
{
    CFileReplacer file(userInputPath);
    for (const std::string& line : lines)
        file.Write(line);

    CBackup previous(userInputPath);
    // The old file must still be in place here, so this comes before Commit(). If the backup is
    // needed but fails, the function leaves without replacing anything.
    if (WouldDropLabels(userInputPath, lines) && !previous.Make())
        return false;
    if (!file.Commit())
    {
        // The old file was not replaced, so its backup would be a needless second copy.
        previous.Discard();
        return false;
    }
    if (!previous.GetName().empty())
        collection->AddMessage("The labels have changed; the previous file is kept as " + previous.GetName());
    return true;
}

double Abs(double value)
{
    return value < 0.0 ? -value : value;
}
