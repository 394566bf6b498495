// The feature plug-in's entry point and exports. They may be called in any order, keep no state,
// and let no exception out.
#include "PlugIns/Features/Polar/PolarTransform.h"
#include "framework/Collection.h"
#include "platform/classlib/Debug.h"
#include "platform/classlib/Extension.h"

#include <algorithm>

namespace
{

constexpr int kFeaturePlugin = 4;
constexpr int kStage = 4;
constexpr char kPolar[] = "Polar";

ExtensionModule g_module = {"Polar.DLL"};

int MaxRadius(CObjectList& objects)
{
    int radius = 0;
    for (int k = 0; k < objects.Count(); ++k)
        radius = std::max(radius, CPolarTransform::RadiusFor(objects.GetObject(k)->m_box));
    return radius;
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/)
{
    return ExtensionDllMain(g_module, instance, reason);
}

extern "C" int GetType()
{
    return kFeaturePlugin;
}

/// Replaces the host's string by the version text. Returns 1; or 0 when there is no memory for it.
extern "C" int GetInfo(std::string& info)
try
{
    info = "Polar feature ($Revision: 1.4 $) (Debug)";
    return 1;
}
catch (...)
{
    return 0;
}

/// There is nothing to set up.
extern "C" int SetupDll(const char* /*hostFile*/)
{
    return 1;
}

/// Replaces each object's image by its polar image, read from source image 0 whatever image the
/// object names, and marks the objects and the collection. It does not read the stop flag.
/// Returns 1; or 0, with nothing changed, when there are objects but no source image; or 0, part
/// way, when memory runs out.
extern "C" int ExtractFeature(CCollection* collection)
try
{
    collection->SetProgress(kStage, 0);

    CObjectList& objects = *collection->GetObjects();
    const CImage* source = collection->GetImages()->GetImage(0);
    const int count = objects.Count();
    if (count > 0 && !source)
        return 0;

    CPolarTransform transform(MaxRadius(objects));
    for (int k = 0; k < count; ++k)
    {
        CImageObject* object = objects.GetObject(k);
        ASSERT(object);
        std::optional<CImage> polar = transform.Apply(*source, *object->GetMask(), object->m_box);
        if (!polar)
            return 0;
        object->SetFeatureString("Transformed", kPolar);
        *object->GetImage() = std::move(*polar);
        collection->SetProgress(kStage, static_cast<float>(k * 100.0) / static_cast<float>(count));
    }

    collection->GetCollectionObject()->SetFeatureInt(kPolar, 1);
    return 1;
}
catch (...)
{
    return 0;
}
