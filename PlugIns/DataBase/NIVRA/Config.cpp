/*
 * Gives typed access to one section of a configuration store that the caller owns; no state is
 * kept here. Lists are spread over numbered keys, and reading and writing build those keys with
 * the same function, so they agree.
 */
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
    // The number of items so far is also the next index: with P0, P1 and P3 present, the loop ends
    // at P2 and gives two items.
    while (store.HasKey(kSection, ItemKey(list, items.size())))
        items.push_back(store.GetString(kSection, ItemKey(list, items.size())));
    return items;
}

void RemoveAllKeys(CIniFile& store)
{
    // Taking key 0 afresh each time avoids an index that removals would shift.
    while (store.GetKeyCount(kSection) > 0)
        store.RemoveKey(kSection, store.GetKeyName(kSection, 0));
}

void SetText(CIniFile& store, const char* key, const std::string& text)
{
    store.SetString(kSection, key, text, true);
}

void SetList(CIniFile& store, List list, const std::vector<std::string>& items)
{
    // Keys beyond the new items are not removed: two items written over three would leave the
    // third to be read back.
    for (std::size_t i = 0; i < items.size(); ++i)
        store.SetString(kSection, ItemKey(list, i), items[i], true);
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
