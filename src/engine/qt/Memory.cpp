#include "engine/scene/Memory.h"

#include <malloc.h>

#include "engine/qt/TemplateLibrary.h"

namespace orvale {

void Memory::Collect() {
    TemplateLibrary::Get().CollectGarbage();
    malloc_trim(0);
}

void Memory::KeepLargeBlocksApart() {
    // A threshold set by hand stays where it is.
    constexpr int LargeBlockBytes = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
}

}  // namespace orvale
