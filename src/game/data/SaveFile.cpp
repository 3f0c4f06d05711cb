/*
 * Binds a key-value store to the save's file path and encryption key, and gives callers access to
 * it by reference.
 */
#include "game/data/SaveFile.h"

#include "engine/base/Paths.h"
#include "engine/base/RunInstance.h"
#include "game/data/CryptoUtil.h"
#include "game/net/Defines.h"

namespace orvale {
namespace {

struct EncryptedStore : KeyValueStore {
    EncryptedStore() : KeyValueStore(Paths::Data(Defines::OBSCURED_SAVE_FILE), CryptoUtil::Key()) {}
};

}  // namespace

KeyValueStore& SaveFile() { return RunInstance<EncryptedStore>(); }

}  // namespace orvale
