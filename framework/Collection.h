// What a host hands to a plug-in. Both work on the same memory, so both must be built from these
// headers, with the same compiler and one shared C++ runtime.
#pragma once

#include "framework/Image.h"
#include "framework/ImageObject.h"
#include "framework/IniFile.h"

#include <deque>
#include <string>
#include <vector>

/// Feature of an object: the index of its source image (0 if missing).
inline constexpr char kFeatureOriginalImage[] = "OriginalImage";
/// Feature of an object: 1 once the user has marked it in the host's marking function.
inline constexpr char kFeatureMarked[] = "Marked";
/// Feature of the collection object that holds the name of a source image: "Image0", "Image1", ...
std::string ImageNameFeature(int imageIndex);

/// Owns its images. A pointer into it is valid until the list next changes.
class CImageList
{
public:
    CImageList();
    CImageList(const CImageList&) = default;
    CImageList& operator=(const CImageList&) = default;
    virtual ~CImageList() = default;

    void Clear() { m_items.clear(); }
    void Add(CImage image);
    int Count() const { return static_cast<int>(m_items.size()); }
    /// Null outside the list.
    CImage* GetImage(unsigned index);
    void RemoveImage(unsigned index);

private:
    std::vector<CImage> m_items;
};

/// Owns its objects. A pointer into it is valid until the list next changes.
class CObjectList
{
public:
    CObjectList() = default;
    CObjectList(const CObjectList&) = default;
    CObjectList& operator=(const CObjectList&) = default;
    virtual ~CObjectList() = default;

    void Clear() { m_items.clear(); }
    void Add(const CImageObject& object);
    void Add(CImageObject&& object);
    int Count() const { return static_cast<int>(m_items.size()); }
    /// Null outside the list.
    CImageObject* GetObject(int index);

private:
    std::vector<CImageObject> m_items;
};

/// Source images, the objects found in them, settings, and the channel back to the host.
///
/// The host owns the collection and everything in it. A plug-in changes it in place, on the calling
/// thread, releases nothing of it and keeps no pointer into it.
class CCollection
{
public:
    /// Lets the user mark objects of `marking`, sets their feature "Marked" to 1, and returns when
    /// the user is done. `marking` belongs to the plug-in and must not be kept.
    using MarkCallback = void (*)(CCollection* marking);

    CCollection() = default;
    CCollection(const CCollection&) = delete;
    /// Reloads the settings from the other's file rather than copying them (the present entries stay
    /// if that fails), and takes neither its messages nor its marking function.
    CCollection& operator=(const CCollection& other);
    virtual ~CCollection() = default;

    /// Keeps only the marking function, the settings' file name and the collection object's image.
    void Clear();

    CImageList* GetImages() { return &m_images; }
    CObjectList* GetObjects() { return &m_objects; }
    /// Its features are those of the whole collection.
    CImageObject* GetCollectionObject() { return &m_collectionObject; }
    CIniFile* GetSettings() { return &m_settings; }
    /// The name of an object's source image; empty if the host gave it none.
    std::string GetImageNameOf(const CImageObject& object) const;

    /// 1, or 0 with nothing written unless the host has set both targets.
    int SetProgress(int stage, float percent);
    /// A null argument keeps the present target.
    void SetProgressTargets(int* stage, float* percent);
    bool IsStopRequested() const;
    void AddMessage(std::string text);
    /// Calls the host's marking function, if it has set one.
    void MarkObjects(CCollection* marking);

private:
    CImageList m_images;
    CImageList m_images2; // the host's own; no plug-in reads it
    CObjectList m_objects;
    CImageObject m_collectionObject;
    CIniFile m_settings;

public:
    // The host's end of the channel. Plug-ins use the functions above.
    int* m_stagePtr = nullptr;
    float* m_percentPtr = nullptr;
    bool* m_stopPtr = nullptr;
    std::deque<std::string> m_messages; ///< oldest first; only the host removes them
    MarkCallback m_markCallback = nullptr;
};
