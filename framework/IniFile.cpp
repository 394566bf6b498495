/*
 * Holds sections and their entries in vectors, in file order, and finds them by linear search.
 * Every lookup and change goes through the same two search helpers, which is what makes the first
 * of several equal names win. Load() parses into a separate list and swaps it in only on success;
 * Save() writes through a replacer that has to be committed. Numbers pass through the text
 * methods, so text is the only stored form.
 */
#include "framework/IniFile.h"

#include "framework/Helpers.h"
#include "platform/FileReplacer.h"
#include "platform/TextFile.h"
#include "platform/Win32.h"

#include <algorithm>

namespace
{

// Only room set aside to spare reallocations; the store may grow beyond it.
constexpr std::size_t kReservedSections = 20;

// A template so that const and non-const callers share it, each getting the matching iterator;
// end() means not found.
template <class Sections>
auto FindSection(Sections& sections, const std::string& name)
{
    return std::find_if(sections.begin(), sections.end(),
                        [&](const IniSection& section) { return section.name == name; });
}

template <class Entries>
auto FindKey(Entries& entries, const std::string& key)
{
    return std::find_if(entries.begin(), entries.end(),
                        [&](const IniEntry& entry) { return entry.key == key; });
}

std::vector<IniSection> ReadSections(std::istream& file)
{
    std::vector<IniSection> sections;
    bool inNamedSection = false;
    for (std::string line; ReadLine(file, line);)
    {
        // Tested before the search for "=", so "[a=b]" opens a section named "a=b", while "[a]=b"
        // is an entry with the key "[a]".
        if (!line.empty() && line.front() == '[' && line.back() == ']')
        {
            // "[]" has no name and closes the current section: entries after it are dropped until
            // the next named one.
            inNamedSection = line.size() > 2;
            if (inNamedSection)
                sections.push_back({line.substr(1, line.size() - 2), {}});
        }
        else if (const std::size_t equals = line.find('='); inNamedSection && equals != std::string::npos)
        {
            // Split at the first "=", so "a=b=c" gives the key "a" and the value "b=c". back() is
            // valid because the flag is set only when a section is pushed.
            sections.back().entries.push_back({line.substr(0, equals), line.substr(equals + 1)});
        }
    }
    return sections;
}

} // namespace

CIniFile::CIniFile()
{
    m_sections.reserve(kReservedSections);
}

bool CIniFile::FileExists(const std::string& path)
{
    struct _stat status = {};
    return _stat(path.c_str(), &status) == 0;
}

bool CIniFile::Load()
try
{
    std::ifstream file = OpenTextFile(m_fileName);
    if (!file.is_open())
        return false;
    // Left in place, the mark would stand before the first "[" and hide that section.
    SkipByteOrderMark(file);
    std::vector<IniSection> sections = ReadSections(file);
    // Reaching the end of the file doesn't set bad(); only a real read error does, and then the
    // partial list is discarded.
    if (file.bad())
        return false;
    m_sections = std::move(sections);
    return true;
}
catch (const std::bad_alloc&)
{
    return false;
}

// Repeated names and keys are written as they stand. The blank line after each section has no "=",
// so Load() passes over it.
bool CIniFile::Save() const
try
{
    CFileReplacer file(m_fileName);
    for (const IniSection& section : m_sections)
    {
        file.Write('[' + section.name + "]\n");
        for (const IniEntry& entry : section.entries)
            file.Write(entry.key + '=' + entry.value + '\n');
        file.Write("\n");
    }
    return file.Commit();
}
catch (const std::bad_alloc&)
{
    return false;
}

// Removes the first match only; a later section of the same name then becomes the one that lookups
// see.
bool CIniFile::RemoveSection(const std::string& section)
{
    const auto found = FindSection(m_sections, section);
    if (found == m_sections.end())
        return false;
    m_sections.erase(found);
    return true;
}

bool CIniFile::RemoveKey(const std::string& section, const std::string& key)
{
    const auto found = FindSection(m_sections, section);
    if (found == m_sections.end())
        return false;
    const auto entry = FindKey(found->entries, key);
    if (entry == found->entries.end())
        return false;
    found->entries.erase(entry);
    return true;
}

bool CIniFile::HasSection(const std::string& section) const
{
    return FindSection(m_sections, section) != m_sections.end();
}

// Also true for a key whose value is empty, which GetString() can't tell from a missing one.
bool CIniFile::HasKey(const std::string& section, const std::string& key) const
{
    return FindEntry(section, key) != nullptr;
}

unsigned CIniFile::GetSectionCount() const
{
    return static_cast<unsigned>(m_sections.size());
}

// Counts repeated names separately, so a section listed here may be hidden from lookups by name.
std::string CIniFile::GetSectionName(unsigned index) const
{
    return index < m_sections.size() ? m_sections[index].name : std::string();
}

unsigned CIniFile::GetKeyCount(const std::string& section) const
{
    const auto found = FindSection(m_sections, section);
    return found == m_sections.end() ? 0 : static_cast<unsigned>(found->entries.size());
}

std::string CIniFile::GetKeyName(const std::string& section, unsigned index) const
{
    const auto found = FindSection(m_sections, section);
    if (found == m_sections.end() || index >= found->entries.size())
        return {};
    return found->entries[index].key;
}

// `create` governs additions only: an existing key is overwritten either way. New sections and
// keys go to the end, which keeps the order of the others.
bool CIniFile::SetString(const std::string& section, const std::string& key, const std::string& value,
                         bool create)
{
    const auto found = FindSection(m_sections, section);
    if (found == m_sections.end())
    {
        if (create)
            m_sections.push_back({section, {{key, value}}});
        return create;
    }

    const auto entry = FindKey(found->entries, key);
    if (entry == found->entries.end())
    {
        if (create)
            found->entries.push_back({key, value});
        return create;
    }

    entry->value = value;
    return true;
}

bool CIniFile::SetInt(const std::string& section, const std::string& key, int value, bool create)
{
    return SetString(section, key, std::to_string(value), create);
}

bool CIniFile::SetDouble(const std::string& section, const std::string& key, double value, bool create)
{
    return SetString(section, key, GeneralText(value), create);
}

std::string CIniFile::GetString(const std::string& section, const std::string& key) const
{
    const IniEntry* entry = FindEntry(section, key);
    return entry ? entry->value : std::string();
}

// A value stored as 12.7 reads as 12, since only the leading whole number counts.
int CIniFile::GetInt(const std::string& section, const std::string& key) const
{
    return LeadingInt(GetString(section, key));
}

double CIniFile::GetDouble(const std::string& section, const std::string& key) const
{
    return LeadingDouble(GetString(section, key));
}

// The pointer leads into the vectors, so it must not be kept across a change to the store.
const IniEntry* CIniFile::FindEntry(const std::string& section, const std::string& key) const
{
    const auto found = FindSection(m_sections, section);
    if (found == m_sections.end())
        return nullptr;
    const auto entry = FindKey(found->entries, key);
    return entry == found->entries.end() ? nullptr : &*entry;
}
