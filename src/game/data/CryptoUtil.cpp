/*
 * Wraps the engine's AES, Base64 and Gzip for callers that hold text. The AES functions funnel
 * into one encrypting and one decrypting function, which turn a CryptoError into a log entry and
 * an empty optional. The Base64 variants add the decoding or encoding around them. The Gzip
 * functions work apart from the keys and let uncompressed text pass through.
 */
#include "game/data/CryptoUtil.h"

#include "engine/base/Crypto.h"
#include "engine/base/Format.h"
#include "engine/base/Settings.h"
#include "engine/core/Log.h"

namespace orvale {
namespace CryptoUtil {

std::string Key() { return Settings::GetString("saveKey"); }

std::string NetworkKey() { return Settings::GetString("networkKey"); }

std::optional<std::string> EncryptAes128(std::string_view data, std::string_view key) {
    try {
        return Crypto::EncryptAes128(data, key, key);
    } catch (const CryptoError& error) {
        Log::Error(Format("EncryptAes128 {0}", error));
        return std::nullopt;
    }
}

std::optional<std::string> EncryptAes128ToBase64(std::string_view data, std::string_view key) {
    const auto encrypted = EncryptAes128(data, key);
    return encrypted ? std::optional(Base64::Encode(*encrypted)) : std::nullopt;
}

std::optional<std::string> DecryptAes128(std::string_view data, std::string_view key) {
    // The key doubles as the IV to mirror EncryptAes128; any other IV would garble the first block
    // of what that function wrote.
    return DecryptAes128(data, key, key);
}

std::optional<std::string> DecryptAes128(std::string_view data, std::string_view key, std::string_view iv) {
    try {
        return Crypto::DecryptAes128(data, key, iv);
    } catch (const CryptoError& error) {
        Log::Error(Format("DecryptAes128 {0}", error));
        return std::nullopt;
    }
}

std::optional<std::string> DecryptAes128FromBase64ToBytes(std::string_view text, std::string_view key) {
    // Decoding runs before the inner try block is entered, so a FormatError reaches the caller
    // while a cipher failure comes back as an empty optional.
    return DecryptAes128(Base64::Decode(text), key);
}

std::optional<std::string> DecryptAes128FromBase64(std::string_view text, std::string_view key, std::string_view iv) {
    return DecryptAes128(Base64::Decode(text), key, iv);
}

std::string DecryptAes128FromBase64(std::string_view text, std::string_view key) {
    if (auto plain = DecryptAes128FromBase64ToBytes(text, key)) {
        return std::move(*plain);
    }
    throw CryptoError("the text could not be deciphered");
}

bool IsBase64(std::string_view text) {
    // These checks turn text away without logging: "abc" fails on its length, while "abcd" goes on
    // to the decoder. White space is refused whatever the decoder would make of it.
    if (text.empty() || text.size() % 4 != 0 || text.find_first_of(" \t\r\n") != std::string_view::npos) {
        return false;
    }
    try {
        Base64::Decode(text);
        return true;
    } catch (const FormatError& error) {
        Log::Error(Format("IsBase64 {0}", error));
        return false;
    }
}

}  // namespace CryptoUtil

std::string GzipUtil::Compress(std::string_view data) { return Base64::Encode(Gzip::Compress(data)); }

std::optional<std::string> GzipUtil::Decompress(std::string_view text) {
    const auto bytes = TryConvertFromBase64(text);
    // Both tests must pass before the text counts as compressed. The plain word "abcd" is valid
    // Base64, but its bytes lack the Gzip mark, so it is returned unchanged.
    if (!bytes || !Gzip::HasMagic(*bytes)) {
        return std::string(text);
    }
    try {
        return Gzip::Decompress(*bytes);
    } catch (const FormatError& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

std::optional<std::string> GzipUtil::TryConvertFromBase64(std::string_view text) {
    try {
        return Base64::Decode(text);
    } catch (const FormatError&) {
        // Not logged, because Decompress also tries plain text here and that is an ordinary input.
        return std::nullopt;
    }
}

}  // namespace orvale
