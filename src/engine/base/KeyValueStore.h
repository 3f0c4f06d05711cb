#pragma once

#include <future>

#include "engine/base/Json.h"

namespace orvale {

/// Named entries kept in memory and written to one file, encrypted and signed when it has a
/// password. A file that cannot be read is never overwritten: the first Save moves it aside.
class KeyValueStore {
public:
    enum class Saving { OnRequest, OnEveryChange };

    explicit KeyValueStore(std::string path, std::string password = {}, Saving saving = Saving::OnRequest);
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;
    /// Waits for a write in the background.
    ~KeyValueStore();

    const std::string& Path() const { return _path; }
    /// Whether a file was there and could not be read. The store then starts empty.
    bool WasDamaged() const { return _wasDamaged; }

    bool HasKey(std::string_view key) const;
    /// The getters give the fallback for an entry that is absent or of another type.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;

    void SetString(std::string_view key, std::string_view value) { Set(key, value); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetBool(std::string_view key, bool value) { Set(key, value); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// False, after logging why, when the file could not be written; the last good one then stays. Waits for a
    /// write in the background first, so that the file ends as the entries are now.
    bool Save();
    /// Saves the entries as they are now, but turns them into text, encrypts and writes them on a thread of its own,
    /// so that the caller goes on meanwhile. Until it ends the file holds the last save whole. Every other Save or the
    /// store's end waits for it first; Finish gives how it went.
    void SaveInBackground();
    /// Waits for the write in the background, if any: false, after logging why, when it failed.
    bool Finish();

private:
    void Set(std::string_view key, Json value);
    void Changed();
    bool SetDamagedFileAside();

    std::string _path;
    std::string _password;
    Saving _saving;
    Json _entries = Json::Object();
    bool _wasDamaged = false;
    bool _damagedFileInPlace = false;
    /// The error's number of the write in the background, 0 when it went well.
    std::future<int> _writing;
};

/// The plain preferences of this device, in the data folder. Every change is written at once.
KeyValueStore& Preferences();

}  // namespace orvale
