/*
 * Wraps OpenSSL and zlib so that callers hand in byte strings and get new ones back. A result
 * string is sized for what the library may write, the C call fills it, and it is cut to the length
 * written where that differs. Failures surface as exceptions: CryptoError from the ciphers and
 * digests, FormatError for malformed Base64 or gzip input. The URL form of Base64 is a change of
 * alphabet and padding around the plain form.
 */
#include "engine/base/Crypto.h"

#include "engine/base/Strings.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>

namespace orvale {
namespace {

// Adding 16 to the window bits makes zlib write and expect the gzip header and trailer in place of
// its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// Both directions share this path, and `encrypt` picks one. Padding adds 1 to 16 bytes, so 20
// bytes encrypt to 32 and 16 bytes also to 32; one spare block is therefore enough room.
std::string RunAes(std::string_view data, std::string_view key, std::string_view iv, bool encrypt) {
    if (key.size() != Crypto::AesBlockSize || iv.size() != Crypto::AesBlockSize) {
        throw CryptoError("the key and the IV must be 16 bytes long");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    std::string result(data.size() + Crypto::AesBlockSize, '\0');
    // Update and Final each report their own count. Decrypting the 32 bytes that hold 20, Update
    // gives 16 and holds the last block back, and Final checks its padding and gives the other 4.
    int written = 0;
    int padding = 0;
    if (!EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), encrypt) ||
        !EVP_CipherUpdate(cipher.get(), Out(result), &written, In(data), static_cast<int>(data.size())) ||
        !EVP_CipherFinal_ex(cipher.get(), Out(result) + written, &padding)) {
        throw CryptoError("wrong key or damaged data");
    }
    result.resize(static_cast<size_t>(written + padding));
    return result;
}

}  // namespace

std::string Crypto::EncryptAes128(std::string_view data, std::string_view key, std::string_view iv) {
    return RunAes(data, key, iv, true);
}

std::string Crypto::DecryptAes128(std::string_view data, std::string_view key, std::string_view iv) {
    return RunAes(data, key, iv, false);
}

std::string Crypto::Sha256(std::string_view data) {
    std::string digest(Sha256Size, '\0');
    if (!EVP_Digest(data.data(), data.size(), Out(digest), nullptr, EVP_sha256(), nullptr)) {
        throw CryptoError("SHA-256 failed");
    }
    return digest;
}

std::string Crypto::HmacSha256(std::string_view key, std::string_view data) {
    std::string digest(Sha256Size, '\0');
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(data), data.size(), Out(digest), nullptr)) {
        throw CryptoError("HMAC failed");
    }
    return digest;
}

std::string Crypto::RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) {
        throw CryptoError("no source of random bytes");
    }
    return bytes;
}

// The sizes must be compared first, since CRYPTO_memcmp reads the same number of bytes from both.
// Texts of different length return at once.
bool Crypto::SecretsEqual(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string Crypto::ToHex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned: a negative char would shift to a negative index. 0xAF gives "af".
    for (const unsigned char byte : bytes) {
        text += {digits[byte >> 4], digits[byte & 0xF]};
    }
    return text;
}

std::string Base64::Encode(std::string_view bytes) {
    // Each started group of three bytes takes four characters, and EVP_EncodeBlock adds a closing
    // zero byte. For 4 bytes that is 9, which the resize cuts to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()))));
    return text;
}

std::string Base64::Decode(std::string_view spaced) {
    std::string text(spaced);
    std::erase_if(text, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Counts the "=" at the end. The check below accepts up to two, and none further forward in
    // the text.
    const size_t padding = text.size() - (text.find_last_not_of('=') + 1);
    std::string bytes(text.size() / 4 * 3, '\0');
    if (text.size() % 4 != 0 || padding > 2 || text.find('=') < text.size() - padding ||
        EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) != static_cast<int>(bytes.size())) {
        throw FormatError("not a Base64 text");
    }
    // EVP_DecodeBlock counts three bytes for each four characters and reads "=" as zero bits.
    // "TQ==" thus decodes to 3 bytes, of which the 2 that padding stood for are dropped.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Base64::EncodeUrl(std::string_view bytes) {
    std::string text = Encode(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string Base64::DecodeUrl(std::string_view urlText) {
    std::string text(urlText);
    std::ranges::replace(text, '-', '+');
    std::ranges::replace(text, '_', '/');
    // Restores the padding that EncodeUrl removes: 2 characters get "==", and the outer remainder
    // keeps a multiple of 4 as it is. A length such as 5 would get three, which Decode refuses.
    return Decode(text.append((4 - text.size() % 4) % 4, '='));
}

std::string Gzip::Compress(std::string_view bytes) {
    constexpr int MemoryLevel = 8;
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY) !=
        Z_OK) {
        throw std::bad_alloc();
    }
    const std::unique_ptr<z_stream, int (*)(z_streamp)> release(&stream, deflateEnd);
    // deflateBound gives the largest size the output can have, so the single deflate call with
    // Z_FINISH completes without a loop.
    std::string result(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = In(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = Out(result);
    stream.avail_out = static_cast<uInt>(result.size());
    deflate(&stream, Z_FINISH);
    result.resize(stream.total_out);
    return result;
}

std::string Gzip::Decompress(std::string_view bytes, size_t sizeLimit) {
    z_stream stream{};
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) {
        throw std::bad_alloc();
    }
    // Releases zlib's state on the throwing paths below as well as on return.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> release(&stream, inflateEnd);
    stream.next_in = In(bytes);
    stream.avail_in = static_cast<uInt>(bytes.size());
    std::string result;
    std::string chunk(1 << 16, '\0');
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = Out(chunk);
        stream.avail_out = static_cast<uInt>(chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends too early lands here too: inflate can make no progress and returns
        // Z_BUF_ERROR, so the loop cannot spin on it.
        if (status != Z_OK && status != Z_STREAM_END) {
            throw FormatError("damaged gzip data");
        }
        result.append(chunk, 0, chunk.size() - stream.avail_out);
        // Checked after each 64 KiB chunk, so a small input that expands enormously is stopped at
        // most one chunk past the limit. A result of exactly `sizeLimit` bytes passes.
        if (result.size() > sizeLimit) {
            throw FormatError("gzip data is too large");
        }
    }
    return result;
}

bool Gzip::HasMagic(std::string_view bytes) { return bytes.starts_with("\x1F\x8B"); }

}  // namespace orvale
