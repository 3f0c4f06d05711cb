#include "engine/scene/Memory.h"

#include <malloc.h>

#include "engine/qt/TemplateLibrary.h"

namespace orvale {

void Memory::Collect() {
    TemplateLibrary::Get().CollectGarbage();
    malloc_trim(0);
}

}  // namespace orvale
