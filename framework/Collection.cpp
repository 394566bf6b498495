/*
 * Keeps images and objects in vectors, and passes progress, stop requests, messages and marking
 * between a plug-in and its host. Progress and the stop flag live in the host's own variables,
 * reached through pointers that may be null. The names of source images are features of the
 * collection object, so a lookup goes from an object's image index to a feature name and from
 * there to the text.
 */
#include "framework/Collection.h"

#include "framework/Helpers.h"

#include <type_traits>
#include <utility>

// A growing std::vector moves its elements only if their move constructor cannot throw; otherwise
// it copies those that can be copied.
static_assert(std::is_nothrow_move_constructible_v<CImage> &&
                  std::is_nothrow_move_constructible_v<CImageObject>,
              "or a growing list would copy every pixel");

std::string ImageNameFeature(int imageIndex)
{
    return FormatString("Image%d", imageIndex);
}

CImageList::CImageList()
{
    m_items.reserve(10);
}

void CImageList::Add(CImage image)
{
    m_items.push_back(std::move(image));
}

CImage* CImageList::GetImage(unsigned index)
{
    // A negative argument converts to a huge unsigned value, so it gives null too.
    return index < m_items.size() ? &m_items[index] : nullptr;
}

void CImageList::RemoveImage(unsigned index)
{
    if (index < m_items.size())
        m_items.erase(m_items.begin() + index);
}

void CObjectList::Add(const CImageObject& object)
{
    m_items.push_back(object);
}

void CObjectList::Add(CImageObject&& object)
{
    m_items.push_back(std::move(object));
}

CImageObject* CObjectList::GetObject(int index)
{
    return index >= 0 && index < Count() ? &m_items[index] : nullptr;
}

CCollection& CCollection::operator=(const CCollection& other)
{
    // Stands before the test for self-assignment, so assigning a collection to itself still reads
    // its settings file again.
    m_settings.SetFileName(other.m_settings.GetFileName());
    m_settings.Load();
    if (this == &other)
        return *this;

    m_images = other.m_images;
    m_images2 = other.m_images2;
    m_collectionObject = other.m_collectionObject;
    m_objects = other.m_objects;
    // Only the pointers are copied: from here on both collections report to the same variables of
    // the host and see the same stop flag.
    m_percentPtr = other.m_percentPtr;
    m_stagePtr = other.m_stagePtr;
    m_stopPtr = other.m_stopPtr;
    return *this;
}

void CCollection::Clear()
{
    m_messages.clear();
    m_settings.Clear();
    m_images.Clear();
    m_images2.Clear();
    m_collectionObject.Clear();
    m_objects.Clear();
    m_percentPtr = nullptr;
    m_stagePtr = nullptr;
    m_stopPtr = nullptr;
}

std::string CCollection::GetImageNameOf(const CImageObject& object) const
{
    // An object whose index is 2 finds its name under "Image2"; one without the feature counts as
    // 0 and gets that of "Image0".
    return m_collectionObject.GetFeatureString(ImageNameFeature(object.GetFeatureInt(kFeatureOriginalImage)));
}

int CCollection::SetProgress(int stage, float percent)
{
    if (!m_stagePtr || !m_percentPtr)
        return 0;
    *m_stagePtr = stage;
    *m_percentPtr = percent;
    return 1;
}

void CCollection::SetProgressTargets(int* stage, float* percent)
{
    if (stage)
        m_stagePtr = stage;
    if (percent)
        m_percentPtr = percent;
}

bool CCollection::IsStopRequested() const
{
    // As a volatile byte: the host may set it from a signal handler, and to any value but 0.
    return m_stopPtr && *reinterpret_cast<const volatile unsigned char*>(m_stopPtr) != 0;
}

void CCollection::AddMessage(std::string text)
{
    m_messages.push_back(std::move(text));
}

void CCollection::MarkObjects(CCollection* marking)
{
    if (m_markCallback)
        m_markCallback(marking);
}
