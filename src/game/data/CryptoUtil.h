#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvale {

/// AES-128-CBC with the game's two keys. Where no IV is given the key serves as one, as the table
/// cache and the HTTP API require. A failed cipher is logged and gives nothing; a text that is not
/// Base64 throws FormatError.
namespace CryptoUtil {

/// Of the save file and the table cache.
std::string Key();
/// Of the bodies of the HTTP API.
std::string NetworkKey();

std::optional<std::string> EncryptAes128(std::string_view data, std::string_view key);
std::optional<std::string> EncryptAes128ToBase64(std::string_view data, std::string_view key = Key());
std::optional<std::string> DecryptAes128(std::string_view data, std::string_view key);
std::optional<std::string> DecryptAes128(std::string_view data, std::string_view key, std::string_view iv);
std::optional<std::string> DecryptAes128FromBase64ToBytes(std::string_view text, std::string_view key = Key());
std::optional<std::string> DecryptAes128FromBase64(std::string_view text, std::string_view key, std::string_view iv);
/// Throws CryptoError instead of giving nothing.
std::string DecryptAes128FromBase64(std::string_view text, std::string_view key);

bool IsBase64(std::string_view text);

}  // namespace CryptoUtil

/// Gzip as Base64 text. Damaged data is logged and gives nothing.
namespace GzipUtil {

std::string Compress(std::string_view data);
/// A text that is not compressed comes back as it is.
std::optional<std::string> Decompress(std::string_view text);
std::optional<std::string> TryConvertFromBase64(std::string_view text);

}  // namespace GzipUtil
}  // namespace orvale
