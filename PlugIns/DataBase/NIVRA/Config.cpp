#include "PlugIns/DataBase/NIVRA/Config.h"

#include "framework/Helpers.h"

namespace config
{
namespace
{

std::string ItemKey(List list, std::size_t index)
{
    return FormatString("%c%zu", list, index);
}

} // namespace

std::string GetText(const CIniFile& store, const char* key)
{
    return store.GetString(kSection, key);
}

int GetNumber(const CIniFile& store, const char* key)
{
    return store.GetInt(kSection, key);
}

std::vector<std::string> GetList(const CIniFile& store, List list)
{
    std::vector<std::string> items;
    while (store.HasKey(kSection, ItemKey(list, items.size())))
        items.push_back(store.GetString(kSection, ItemKey(list, items.size())));
    return items;
}

std::string DataPath(const CIniFile& store)
{
    return GetText(store, kMap) + ".dat";
}

std::string ResultPath(const CIniFile& store)
{
    return GetText(store, kMap) + ".res";
}

std::string SavePath(const CIniFile& store)
{
    return GetText(store, kMap) + ".save";
}

} // namespace config
