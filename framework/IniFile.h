#pragma once

#include <string>
#include <vector>

struct IniEntry
{
    std::string key;
    std::string value;
};

struct IniSection
{
    std::string name;
    std::vector<IniEntry> entries;
};

/// Named sections of key/value texts, in order, kept in a file of "[name]" and "key=value" lines.
///
/// Names and keys are compared byte for byte and nothing is trimmed. They may repeat; a lookup sees
/// only the first section of a name, and in it only the first entry of a key. What is missing reads
/// as the empty text or 0.
class CIniFile
{
public:
    CIniFile();
    CIniFile(const CIniFile&) = default;
    CIniFile(CIniFile&&) noexcept = default;
    CIniFile& operator=(const CIniFile&) = default;
    CIniFile& operator=(CIniFile&&) noexcept = default;
    virtual ~CIniFile() = default;

    void SetFileName(const std::string& path) { m_fileName = path; }
    std::string GetFileName() const { return m_fileName; }

    /// True for a folder too.
    static bool FileExists(const std::string& path);

    /// Replaces the sections by the file's. After a failure the store is as it was.
    /// Lines without "=" and entries outside a named section are dropped.
    bool Load();
    /// Replaces the file. After a failure the file is as it was.
    bool Save() const;

    /// Removes all sections; the file name stays.
    void Clear() { m_sections.clear(); }
    bool RemoveSection(const std::string& section);
    bool RemoveKey(const std::string& section, const std::string& key);

    bool HasSection(const std::string& section) const;
    bool HasKey(const std::string& section, const std::string& key) const;
    unsigned GetSectionCount() const;
    std::string GetSectionName(unsigned index) const;
    unsigned GetKeyCount(const std::string& section) const;
    std::string GetKeyName(const std::string& section, unsigned index) const;

    /// A missing section or key is appended if `create` is true; otherwise the result is false.
    bool SetString(const std::string& section, const std::string& key, const std::string& value, bool create);
    bool SetInt(const std::string& section, const std::string& key, int value, bool create);
    /// Keeps six significant digits. Numbers have a point, whatever the locale.
    bool SetDouble(const std::string& section, const std::string& key, double value, bool create);

    std::string GetString(const std::string& section, const std::string& key) const;
    /// The number that the text begins with: "12abc" is 12.
    int GetInt(const std::string& section, const std::string& key) const;
    double GetDouble(const std::string& section, const std::string& key) const;

private:
    const IniEntry* FindEntry(const std::string& section, const std::string& key) const;

    std::string m_fileName;
    std::vector<IniSection> m_sections;
};
