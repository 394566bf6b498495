/*
 * Checks the containers that the host and its plug-ins share: an object's features, the lists of
 * images and objects, and the collection around them. Much of it concerns ownership: copies must
 * not see later changes, growing a list must not copy pixels, and assigning a collection carries
 * over some members but not others. The collection tests build the channel to the host, made of
 * progress targets, stop pointer and callback, one step at a time and look at the result after
 * each.
 */
#include "framework/Collection.h"

#include "tests/support/Files.h"
#include "tests/support/Images.h"

#include <climits>

namespace
{

using Collection = CFileTest;

CImageObject FilledObject()
{
    CImageObject object;
    object.SetFeatureInt("Area", 12);
    *object.GetMask() = MakePlane({{1, 1}});
    *object.GetImage() = MakeGreyImage({{5, 6}});
    object.m_box = MakeBox(3, 4, 7, 7);
    return object;
}

TEST(ImageObject, FeaturesAreTextsInTheOrderFirstSet)
{
    CImageObject object;
    object.SetFeatureInt("b", -1);
    object.SetFeatureDouble("a", 0.1);
    // Setting "b" again replaces its value but keeps its first place, and reading "3.7" as an
    // integer cuts it to 3.
    object.SetFeatureString("b", "3.7");
    EXPECT_EQ(object.GetFeatureCount(), 2u);
    EXPECT_EQ(object.GetFeatureName(0) + object.GetFeatureName(1), "ba");
    EXPECT_EQ(object.GetFeatureString("a"), "0.1");
    EXPECT_EQ(object.GetFeatureInt("b"), 3);
    EXPECT_EQ(object.GetFeatureDouble("b"), 3.7);
    EXPECT_FALSE(object.HasFeature("c"));
}

TEST(ImageObject, ClearKeepsTheImageAndSparesCopies)
{
    CImageObject object = FilledObject();
    const CImageObject copy = object;
    object.Clear();
    EXPECT_EQ(object.GetFeatureCount(), 0u);
    // Clearing leaves a mask of a single zero pixel, not one without pixels.
    EXPECT_EQ(RowsOf(*object.GetMask()), Rows{{0}});
    EXPECT_EQ(object.m_box.x1 + object.m_box.y0, 0);
    EXPECT_EQ(RowsOf(*object.GetImage()), (Rows{{5, 6}}));

    // Wiping the pixels after the copy was made shows that the copy doesn't change with the
    // original, even if both shared them until now.
    object.GetImage()->ClearPlanes();
    EXPECT_EQ(copy.GetFeatureInt("Area"), 12);
    EXPECT_EQ(RowsOf(*copy.GetImage()), (Rows{{5, 6}}));
}

TEST(BoundingBox, SizesIncludeBothEndsAndNeverOverflow)
{
    // The size is end - start + 1, so 5 to 5 is 1 and 5 to 4 is 0. Where the true value doesn't
    // fit an int, it stops at the nearest limit.
    EXPECT_EQ(MakeBox(5, 5, 5, 4).Width(), 1);
    EXPECT_EQ(MakeBox(5, 5, 5, 4).Height(), 0);
    EXPECT_EQ(MakeBox(INT_MIN, INT_MAX, 0, 0).Width(), INT_MAX);
    EXPECT_EQ(MakeBox(0, 0, INT_MAX, INT_MIN).Height(), INT_MIN);
}

TEST(Lists, GiveNullOutsideAndGrowWithoutCopyingPixels)
{
    CImageList images;
    for (const int level : {1, 2, 3})
        images.Add(MakeGreyImage({{level}}));
    // Index 3 is one past the end and must be ignored. Removing index 0 then leaves levels 2 and
    // 3, so index 2 is outside.
    images.RemoveImage(3);
    images.RemoveImage(0);
    EXPECT_EQ(RowsOf(*images.GetImage(0)), Rows{{2}});
    EXPECT_EQ(images.GetImage(2), nullptr);

    CObjectList objects;
    objects.Add(FilledObject());
    // The address of the pixels reveals a copy: it must be the same after the list has grown a
    // hundred times.
    const std::uint8_t* pixels = objects.GetObject(0)->GetImage()->GetPlane0()->GetData();
    for (int i = 0; i < 100; ++i)
        objects.Add(*objects.GetObject(i));
    EXPECT_EQ(objects.GetObject(0)->GetImage()->GetPlane0()->GetData(), pixels);
    EXPECT_EQ(RowsOf(*objects.GetObject(100)->GetImage()), (Rows{{5, 6}}));
    EXPECT_EQ(objects.GetObject(-1), nullptr);
    EXPECT_EQ(objects.GetObject(101), nullptr);
}

TEST_F(Collection, TheChannelWorksOnlyAsFarAsTheHostHasSetItUp)
{
    CCollection collection;
    CCollection marking;
    int stage = 0;
    float percent = 0;
    bool stop = false;
    collection.MarkObjects(&marking);
    collection.SetProgressTargets(&stage, nullptr);
    // One target is not enough: the call reports 0 and doesn't touch the stage either.
    EXPECT_EQ(collection.SetProgress(3, 50), 0);
    EXPECT_EQ(stage, 0);
    EXPECT_FALSE(collection.IsStopRequested());

    // A null target keeps the one set before, as the stage still arrives below.
    collection.SetProgressTargets(nullptr, &percent);
    collection.m_stopPtr = &stop;
    collection.m_markCallback = [](CCollection* given) { given->AddMessage("marked"); };
    EXPECT_EQ(collection.SetProgress(4, 12.5f), 1);
    EXPECT_EQ(std::pair(stage, percent), std::pair(4, 12.5f));
    stop = true;
    EXPECT_TRUE(collection.IsStopRequested());

    collection.AddMessage("old");
    // Clear drops the messages, the stop pointer and the progress targets, but the callback
    // survives. It acts on the collection handed to MarkObjects, not on the one called.
    collection.Clear();
    collection.MarkObjects(&marking);
    EXPECT_THAT(marking.m_messages, testing::ElementsAre("marked"));
    EXPECT_TRUE(collection.m_messages.empty());
    EXPECT_FALSE(collection.IsStopRequested() || collection.SetProgress(3, 0));
}

TEST_F(Collection, AssignmentReloadsTheSettingsAndLeavesMessagesAndMarking)
{
    bool stop = true;
    CCollection source;
    source.GetImages()->Add(CImage());
    source.GetObjects()->Add(FilledObject());
    source.GetCollectionObject()->SetFeatureString("Image0", "a.tif");
    source.GetSettings()->SetFileName("settings.ini");
    source.GetSettings()->SetString("A", "k", "in memory", true);
    source.AddMessage("hello");
    source.m_stopPtr = &stop;
    source.m_markCallback = [](CCollection*) {};

    CCollection copy;
    copy.GetSettings()->SetString("A", "k", "own", true);
    // The settings file doesn't exist yet, so there is nothing to reload and the copy keeps its
    // own value; what the source holds in memory is not taken over.
    copy = source;
    EXPECT_EQ(copy.GetSettings()->GetString("A", "k"), "own");
    EXPECT_EQ(copy.GetImages()->Count() + copy.GetObjects()->Count(), 2);
    EXPECT_EQ(copy.GetCollectionObject()->GetFeatureString("Image0"), "a.tif");
    EXPECT_TRUE(copy.IsStopRequested());
    EXPECT_TRUE(copy.m_messages.empty() && !copy.m_markCallback);

    WriteBytes("settings.ini", "[A]\nk=on disk\n");
    const CCollection& itself = copy;
    // Assigning a collection to itself must reload the file that now exists and must not lose its
    // objects.
    copy = itself;
    EXPECT_EQ(copy.GetSettings()->GetString("A", "k"), "on disk");
    EXPECT_EQ(copy.GetObjects()->Count(), 1);
}

} // namespace
