#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace orvale {

class CryptoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Ciphers and digests over byte strings. Stateless, so safe on any thread.
namespace Crypto {

constexpr size_t AesBlockSize = 16;
constexpr size_t Sha256Size = 32;

/// AES-128-CBC with PKCS#7 padding. These throw CryptoError.
std::string EncryptAes128(std::string_view data, std::string_view key, std::string_view iv);
std::string DecryptAes128(std::string_view data, std::string_view key, std::string_view iv);

std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
std::string RandomBytes(size_t count);
/// Takes the same time wherever the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);
std::string ToHex(std::string_view bytes);

}  // namespace Crypto

/// RFC 4648. Decoding skips white space and throws FormatError for anything else that is foreign.
namespace Base64 {

std::string Encode(std::string_view bytes);
std::string Decode(std::string_view text);
/// The URL alphabet, without padding.
std::string EncodeUrl(std::string_view bytes);
std::string DecodeUrl(std::string_view text);

}  // namespace Base64

/// RFC 1952.
namespace Gzip {

constexpr size_t DefaultSizeLimit = 64 << 20;

std::string Compress(std::string_view bytes);
/// Throws FormatError for damaged data, or for data that would grow beyond the limit.
std::string Decompress(std::string_view bytes, size_t sizeLimit = DefaultSizeLimit);
bool HasMagic(std::string_view bytes);

}  // namespace Gzip
}  // namespace orvale
