/*
 * Holds a store's entries in one Json object, loaded once by the constructor and written out whole
 * on each save, sealed if there is a password. Setters and deletions end in Changed, which saves
 * at once for stores that ask for it. At most one background write is pending in _writing, and
 * both ways of saving call Finish first, so two writes of one store never overlap. A file that
 * could not be read is renamed before anything is written to its path.
 */
#include "engine/base/KeyValueStore.h"

#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace orvale {
namespace {

/// An encrypted file is: this mark, a random IV, the AES text, and an HMAC of those three.
constexpr std::string_view SealMark = "ORV1";
/// A write in the background that failed before it began, and has said why.
constexpr int LoggedAlready = -1;

// The labels "cipher" and "signature" draw two different keys from one password. The cut to the
// block size fits because an AES-128 key is as long as a block, 16 bytes.
std::string CipherKey(std::string_view password) {
    return Crypto::HmacSha256(password, "cipher").substr(0, Crypto::AesBlockSize);
}

std::string Signature(std::string_view password, std::string_view bytes) {
    return Crypto::HmacSha256(Crypto::HmacSha256(password, "signature"), bytes);
}

std::string Seal(std::string_view text, std::string_view password) {
    // New for each call, so sealing the same entries twice gives different bytes.
    const std::string iv = Crypto::RandomBytes(Crypto::AesBlockSize);
    const std::string cipher = Crypto::EncryptAes128(text, CipherKey(password), iv);
    std::string sealed;
    sealed.reserve(SealMark.size() + iv.size() + cipher.size() + Crypto::Sha256Size);
    sealed.append(SealMark).append(iv).append(cipher);
    // The signature is computed before append adds it, so it covers mark, IV and cipher text, just
    // what Unseal takes as the body.
    return sealed.append(Signature(password, sealed));
}

std::optional<std::string> Unseal(std::string_view bytes, std::string_view password) {
    constexpr size_t HeaderSize = SealMark.size() + Crypto::AesBlockSize;
    // At least 4 + 16 + 32 = 52 bytes. Without this test the subtraction below could wrap round on
    // a short file.
    if (bytes.size() < HeaderSize + Crypto::Sha256Size) {
        return std::nullopt;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - Crypto::Sha256Size);
    // Checked before anything is decrypted: a file that was altered, cut short or sealed with
    // another password ends here.
    if (!Crypto::SecretsEqual(bytes.substr(body.size()), Signature(password, body))) {
        return std::nullopt;
    }
    const std::string_view iv = body.substr(SealMark.size(), Crypto::AesBlockSize);
    return Crypto::DecryptAes128(body.substr(HeaderSize), CipherKey(password), iv);
}

// A missing file, a failed unsealing, broken JSON and JSON that is not an object all give nullopt;
// the constructor tells the first from the rest by asking whether the file exists.
std::optional<Json> ReadEntries(const std::string& path, std::string_view password) {
    auto text = Files::Read(path);
    if (text && !password.empty()) {
        text = Unseal(*text, password);
    }
    auto entries = text ? Json::TryParse(*text) : std::nullopt;
    return entries && entries->IsObject() ? entries : std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(std::string path, std::string password, Saving saving)
    : _path(std::move(path)), _password(std::move(password)), _saving(saving) {
    if (auto entries = ReadEntries(_path, _password)) {
        _entries = std::move(*entries);
    } else {
        // _wasDamaged stays set for the store's life, while _damagedFileInPlace is cleared once
        // the file has been moved.
        _wasDamaged = _damagedFileInPlace = Files::Exists(_path);
    }
}

KeyValueStore::~KeyValueStore() {
    try {
        // Finish rethrows what the writing thread threw, and an exception leaving a destructor
        // would end the program.
        Finish();
    } catch (const std::exception& error) {
        Log::Error("Cannot write " + _path + ": " + error.what());
    }
}

bool KeyValueStore::HasKey(std::string_view key) const { return _entries.Find(key) != nullptr; }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const Json& value = _entries[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const Json& value = _entries[key];
    // Only a stored integer counts: 1.5 gives the fallback here, while GetFloat also takes an
    // integer 3 as 3.0.
    return value.GetType() == Json::Type::Integer ? static_cast<int>(value.AsLong()) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const Json& value = _entries[key];
    return value.IsNumber() ? static_cast<float>(value.AsDouble()) : fallback;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
    const Json& value = _entries[key];
    return value.IsBool() ? value.AsBool() : fallback;
}

void KeyValueStore::Set(std::string_view key, Json value) {
    // Setting an equal value again is no change and costs no write of the file.
    if (_entries[key] != value) {
        _entries.Set(key, std::move(value));
        Changed();
    }
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (_entries.Remove(key)) {
        Changed();
    }
}

void KeyValueStore::DeleteAll() {
    _entries = Json::Object();
    Changed();
}

void KeyValueStore::Changed() {
    if (_saving == Saving::OnEveryChange) {
        Save();
    }
}

bool KeyValueStore::Save() {
    // Its result is dropped, since the write below replaces whatever the earlier one left.
    Finish();
    if (_damagedFileInPlace && !SetDamagedFileAside()) {
        return false;
    }
    return Files::Write(_path, _password.empty() ? _entries.Dump(true) : Seal(_entries.Dump(), _password));
}

void KeyValueStore::SaveInBackground() {
    Finish();
    if (_damagedFileInPlace && !SetDamagedFileAside()) {
        // A future that is ready at once, so that Finish returns false for this save too without a
        // second log entry.
        std::promise<int> failed;
        failed.set_value(LoggedAlready);
        _writing = failed.get_future();
        return;
    }
    // The thread has copies of its own: the entries may change meanwhile.
    _writing = std::async(std::launch::async, [path = _path, password = _password, entries = _entries] {
        // Returns the error's number instead of logging it on this thread; Finish reports it on
        // the caller's.
        return Files::WriteQuietly(path, password.empty() ? entries.Dump(true) : Seal(entries.Dump(), password));
    });
}

bool KeyValueStore::Finish() {
    // get empties the future, so a failure is told once and the next Finish returns true.
    if (!_writing.valid()) return true;
    const int error = _writing.get();
    return error != LoggedAlready && Files::Report(_path, error);
}

bool KeyValueStore::SetDamagedFileAside() {
    std::string aside = _path + ".damaged";
    // Earlier damaged files are kept: the names tried are .damaged, .damaged-2, .damaged-3 and so
    // on.
    for (int number = 2; Files::Exists(aside); ++number) {
        aside = _path + ".damaged-" + std::to_string(number);
    }
    // A file that has vanished needs no moving. If the rename fails the flag stays set, so this
    // save is refused and the next one tries again.
    _damagedFileInPlace = Files::Exists(_path) && !Files::Rename(_path, aside);
    return !_damagedFileInPlace;
}

KeyValueStore& Preferences() {
    static std::optional<KeyValueStore> store;
    // Being static, the hook is registered once, however often the store is made anew.
    [[maybe_unused]] static const bool registered = OnEngineReset([] { store.reset(); });
    // The path is compared on every call, so the store follows a change of data folder. A
    // reference from an earlier call is no longer valid after that or after an engine reset.
    if (const std::string path = Paths::Data("preferences.json"); !store || store->Path() != path) {
        store.emplace(path, "", KeyValueStore::Saving::OnEveryChange);
    }
    return *store;
}

}  // namespace orvale
