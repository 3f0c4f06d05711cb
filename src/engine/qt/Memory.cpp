#include "engine/scene/Memory.h"

#include <malloc.h>

#include "engine/qt/LabelItem.h"
#include "engine/qt/PictureNode.h"
#include "engine/qt/SpriteLibrary.h"
#include "engine/qt/TemplateLibrary.h"
#include "engine/scene/Templates.h"

namespace orvale {

void Memory::Collect() {
    TemplateLibrary::Get().CollectGarbage();
    SpriteLibrary::LetGo();
    LabelItem::LetGo();
    LetGoOfFittedCopies();
    malloc_trim(0);
}

void Memory::CollectWhenQuiet() {
    SpriteLibrary::LetGo();
    LabelItem::LetGo();
    LetGoOfFittedCopies();
    malloc_trim(0);
    CollectGarbageWhenQuiet();
}

void Memory::KeepLargeBlocksApart() {
    // A threshold set by hand stays where it is.
    constexpr int LargeBlockBytes = 512 << 10;
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    // Fixing that threshold also fixes the one above which the free top of the heap goes back at every free, at
    // 128 KB: a frame that takes a few hundred kilobytes for its drawing and lets them go handed them back and asked
    // for them again in every frame. The allocator's own rule would have raised it to twice the first threshold.
    mallopt(M_TRIM_THRESHOLD, 2 * LargeBlockBytes);
    // The threads that decode and paint pictures would each get a heap of their own, whose free memory none of the
    // others reuses: two heaps held some 8 MB less at the peak of a switch between scenes.
    mallopt(M_ARENA_MAX, 2);
}

}  // namespace orvale
