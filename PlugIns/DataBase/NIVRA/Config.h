// The keys of the plug-in's configuration file. None has a default: a missing one is empty, or 0.
#pragma once

#include "framework/IniFile.h"

#include <string>
#include <vector>

namespace config
{

inline constexpr char kSection[] = "NIVRA_CONFIG";

/// In the host's plug-in file, and so in the collection's settings: where the configuration file is.
inline constexpr char kConfigPath[] = "NIVRA_INI_CONF_PATH";

inline constexpr char kPakDir[] = "SOM_PAK_DIR";
inline constexpr char kMap[] = "NIVRA_PAK_MAP";
inline constexpr char kUserInput[] = "NIVRA_USER_IN";
inline constexpr char kNodeX[] = "NIVRA_NODE_X";
inline constexpr char kNodeY[] = "NIVRA_NODE_Y";
inline constexpr char kAlpha1[] = "NIVRA_ALPHA1";
inline constexpr char kAlpha2[] = "NIVRA_ALPHA2";
inline constexpr char kRadius1[] = "NIVRA_RADIUS1";
inline constexpr char kRadius2[] = "NIVRA_RADIUS2";
inline constexpr char kRlen1[] = "NIVRA_RLEN1";
inline constexpr char kRlen2[] = "NIVRA_RLEN2";
inline constexpr char kNeighbourhood[] = "NIVRA_NEIGH";
inline constexpr char kTopology[] = "NIVRA_TOPOL";
inline constexpr char kCollect[] = "NIVRA_COLLECT";

/// A list's keys are its letter and an index: P0, P1, ...
enum List : char
{
    kParameters = 'P',
    kLabels = 'L',
};

std::string GetText(const CIniFile& store, const char* key);
int GetNumber(const CIniFile& store, const char* key);
/// Up to the first index that is missing. An empty value is an item too.
std::vector<std::string> GetList(const CIniFile& store, List list);

/// The section keeps its place in the file.
void RemoveAllKeys(CIniFile& store);
void SetText(CIniFile& store, const char* key, const std::string& text);
/// For a list that the store does not hold yet.
void SetList(CIniFile& store, List list, const std::vector<std::string>& items);

/// The files that go with the map: its whole name and a suffix.
std::string DataPath(const CIniFile& store);
std::string ResultPath(const CIniFile& store);
std::string SavePath(const CIniFile& store);

} // namespace config
