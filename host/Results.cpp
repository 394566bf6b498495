/*
 * Writes the objects of a collection to an output folder, as one image each and as a CSV table.
 * PrepareResultFolder() belongs before the work, because it finds out early whether the table can
 * be written. The two writers then walk the same object list, so the index in a table row is also
 * the number in the image's file name.
 */
#include "host/Results.h"

#include "framework/Helpers.h"
#include "host/Failure.h"
#include "host/Images.h"
#include "platform/FileReplacer.h"
#include "platform/Paths.h"

#include <algorithm>
#include <vector>

namespace
{

std::string TablePath(const std::string& folder)
{
    return folder + "/objects.csv";
}

CFailure CannotWrite(const std::string& path, const std::error_code& error)
{
    return CFailure("cannot write '" + path + "': " + error.message());
}

// RFC 4180.
std::string Field(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    // Each quote is doubled: a,"b" becomes "a,""b""".
    for (const char c : text)
        quoted.append(c == '"' ? 2 : 1, c);
    return quoted + '"';
}

// In the order in which they first appear.
std::vector<std::string> FeatureNames(CObjectList& objects)
{
    std::vector<std::string> names;
    for (int i = 0; i < objects.Count(); ++i)
    {
        const CImageObject& object = *objects.GetObject(i);
        for (unsigned k = 0; k < object.GetFeatureCount(); ++k)
        {
            std::string name = object.GetFeatureName(k);
            // A linear search in a vector, because a sorted set would lose the order of first
            // appearance.
            if (std::find(names.begin(), names.end(), name) == names.end())
                names.push_back(std::move(name));
        }
    }
    return names;
}

} // namespace

void PrepareResultFolder(const std::string& folder)
{
    if (const std::error_code error = CreateFolders(folder))
        throw CFailure("cannot create the folder '" + folder + "': " + error.message());
    // The trial is never committed, so its destructor drops the temporary file and a table from an
    // earlier run survives.
    if (const CFileReplacer trial(TablePath(folder)); !trial.IsOpen())
        throw CannotWrite(TablePath(folder), trial.GetError());
}

bool WriteObjectImages(CCollection& collection, const std::string& folder)
{
    CObjectList& objects = *collection.GetObjects();
    for (int i = 0; i < objects.Count() && !collection.IsStopRequested(); ++i)
        WriteTiff(*objects.GetObject(i)->GetImage(), folder + FormatString("/object-%d.tif", i));
    // Asked once more, so a stop that arrives during the last image also gives false.
    return !collection.IsStopRequested();
}

void WriteObjectTable(CCollection& collection, const std::string& folder)
{
    CObjectList& objects = *collection.GetObjects();
    // Collected over all objects first, because the header line comes before any row.
    const std::vector<std::string> features = FeatureNames(objects);

    CFileReplacer file(TablePath(folder));
    file.Write("index,image,x0,x1,y0,y1");
    for (const std::string& feature : features)
        file.Write(',' + Field(feature));
    file.Write("\n");

    for (int i = 0; i < objects.Count(); ++i)
    {
        const CImageObject& object = *objects.GetObject(i);
        const CBoundingBox& box = object.m_box;
        file.Write(std::to_string(i) + ',' + Field(collection.GetImageNameOf(object)));
        file.Write(FormatString(",%d,%d,%d,%d", box.x0, box.x1, box.y0, box.y1));
        // Walks the header's list, not the object's own features, which keeps the values under
        // their column names.
        for (const std::string& feature : features)
            file.Write(',' + Field(object.GetFeatureString(feature)));
        file.Write("\n");
    }
    // Write() reports nothing itself; an error in any line above surfaces here, and the old table
    // then stays in place.
    if (!file.Commit())
        throw CannotWrite(TablePath(folder), file.GetError());
}
