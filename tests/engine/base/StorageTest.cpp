/*
 * Checks what is left on disk when things go wrong with the encrypted key-value store, how the
 * layers of settings combine, and that the Base64, gzip and AES codecs undo themselves and refuse
 * damaged input. The store tests share one path and password: WriteStore puts a good file there
 * and returns its bytes, and the tests then break the file, fill the disk or save again and look
 * at what remains. Expected errors are announced with ExpectError before the save that raises
 * them.
 */
#include "engine/base/Crypto.h"
#include "engine/base/Files.h"
#include "engine/base/KeyValueStore.h"
#include "engine/base/Paths.h"
#include "engine/base/Settings.h"
#include "engine/base/Strings.h"
#include "support/Testing.h"

namespace orvale {
namespace {

std::string StorePath() { return Paths::Data("nested/store.bin"); }

std::string WriteStore() {
    KeyValueStore store(StorePath(), "password");
    store.SetString("name", "Biscuit");
    EXPECT_TRUE(store.Save());
    return *Files::Read(StorePath());
}

TEST(KeyValueStore, EncryptedEntriesComeBackOnlyWithThePassword) {
    EXPECT_FALSE(Strings::Contains(WriteStore(), "Biscuit"));
    EXPECT_EQ(KeyValueStore(StorePath(), "password").GetString("name"), "Biscuit");
    EXPECT_TRUE(KeyValueStore(StorePath(), "other").WasDamaged());
}

TEST(KeyValueStore, DamagedFileIsSetAsideAndNeverOverwritten) {
    const std::string good = WriteStore();
    std::string flipped = good;
    flipped[8] ^= 1;
    // The bad files are one with a flipped bit, one cut to 30 bytes and an empty one. Copies set
    // aside earlier stay where they are, so the suffix counts up and the order of the cases
    // matters.
    const std::pair<std::string, const char*> cases[] = {
        {flipped, ".damaged"}, {good.substr(0, 30), ".damaged-2"}, {"", ".damaged-3"}};
    for (const auto& [bytes, suffix] : cases) {
        Files::Write(StorePath(), bytes);
        KeyValueStore store(StorePath(), "password");
        EXPECT_TRUE(store.WasDamaged());
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Files::Read(StorePath() + suffix), bytes);
    }
}

TEST(KeyValueStore, FullDiskLeavesTheLastGoodFile) {
    const std::string good = WriteStore();
    // /dev/full can be opened but refuses writes for lack of space. The store writes to the .tmp
    // name first, so this link makes the write fail while the good file is still untouched.
    ASSERT_EQ(symlink("/dev/full", (StorePath() + ".tmp").c_str()), 0);
    KeyValueStore store(StorePath(), "password");
    store.SetString("name", "Crumb");
    ExpectError("No space left");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Files::Read(StorePath()), good);
}

TEST(KeyValueStore, WriteInTheBackgroundHoldsTheEntriesOfItsCallAndComesBeforeLaterSaves) {
    const std::string good = WriteStore();
    const auto stored = [] { return KeyValueStore(StorePath(), "password").GetString("name"); };
    {
        KeyValueStore store(StorePath(), "password");
        store.SetString("name", "Crumb");
        store.SaveInBackground();
        // What changes meanwhile waits for the next save.
        store.SetString("name", "Scone");
        EXPECT_TRUE(store.Finish());
        EXPECT_EQ(stored(), "Crumb");
        EXPECT_TRUE(store.Finish()) << "nothing left to wait for";

        // This write holds Scone. Were it not finished before the Save below, it could land last
        // and put Scone back over Wafer.
        store.SaveInBackground();
        store.SetString("name", "Wafer");
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(stored(), "Wafer") << "the write in the background did not land after the later one";

        store.SetString("name", "Bun");
        store.SaveInBackground();
    }
    EXPECT_EQ(stored(), "Bun") << "the store's end waits for its write";

    // A full disk leaves the last good file, and Finish tells of it.
    const std::string bun = *Files::Read(StorePath());
    ASSERT_EQ(symlink("/dev/full", (StorePath() + ".tmp").c_str()), 0);
    KeyValueStore store(StorePath(), "password");
    store.SetString("name", "Crust");
    ExpectError("No space left");
    store.SaveInBackground();
    EXPECT_FALSE(store.Finish());
    EXPECT_EQ(Files::Read(StorePath()), bun);
    EXPECT_NE(bun, good);
}

TEST(Settings, PlayersFileAndOverridesWinNameByName) {
    Files::Write(Paths::Data("settings.json"), R"({"version":"2.0.00","serverUrl":"http://a"})");
    Settings::Override("serverUrl", "http://b");
    EXPECT_EQ(Settings::GetString("version"), "2.0.00");
    EXPECT_EQ(Settings::GetString("serverUrl"), "http://b");
    // Set neither in the file nor by an override, so the value comes from a layer beneath both.
    EXPECT_EQ(Settings::GetString("saveKey").size(), Crypto::AesBlockSize);
}

TEST(Settings, KeepWritesOneNameIntoThePlayersFileAndLeavesTheRest) {
    const std::string path = Paths::Data("settings.json");
    Files::Write(path, R"({"serverUrl":"http://a","windowSize":{"width":1,"height":2}})");
    ASSERT_TRUE(Settings::Keep("windowSize", Json::Object({{"width", 700}, {"height", 900}})));
    EXPECT_EQ(Settings::Get("windowSize")["width"].IntOr(), 700) << "read back at once";
    const Json file = Json::Parse(*Files::Read(path));
    EXPECT_EQ(file["serverUrl"].StringOr(), "http://a");
    EXPECT_EQ(file["windowSize"]["height"].IntOr(), 900);

    // What the player broke by hand is left for them to mend.
    Files::Write(path, "{\"serverUrl\": ");
    EXPECT_FALSE(Settings::Keep("windowSize", Json::Object({{"width", 1}, {"height", 1}})));
    EXPECT_EQ(Files::Read(path), "{\"serverUrl\": ");
}

TEST(Codecs, RoundTripAndRejectDamage) {
    const std::string key = "0123456789abcdef";
    for (const std::string& bytes : {std::string(), std::string("\0\xFF", 2), std::string(200'000, 'x')}) {
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes);
        EXPECT_EQ(Base64::DecodeUrl(Base64::EncodeUrl(bytes)), bytes);
        EXPECT_EQ(Gzip::Decompress(Gzip::Compress(bytes)), bytes);
        EXPECT_EQ(Crypto::DecryptAes128(Crypto::EncryptAes128(bytes, key, key), key, key), bytes);
    }
    // A length that is no multiple of 4, padding in the middle, too much padding, nothing but
    // padding, and a character outside the alphabet.
    for (const char* text : {"abc", "a=bc", "a===", "====", "ab$d"})
        EXPECT_THROW(Base64::Decode(text), FormatError) << text;
    const std::string packed = Gzip::Compress(std::string(200'000, 'x'));
    // Gzip data ends in eight bytes of checksum and length, so cutting three leaves the content
    // whole but its ending incomplete.
    EXPECT_THROW(Gzip::Decompress(packed.substr(0, packed.size() - 3)), FormatError);
    // The limit is on the unpacked size, 200,000 here, and not on the packed bytes, which are far
    // fewer.
    EXPECT_THROW(Gzip::Decompress(packed, 1000), FormatError);
    EXPECT_THROW(Crypto::DecryptAes128("short", key, key), CryptoError);
}

}  // namespace
}  // namespace orvale
