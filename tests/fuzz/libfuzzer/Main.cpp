// libFuzzer's way into the reader that ORVALE_READER names. The seeds are written to the folder ORVALE_CORPUS.

#include <cstring>
#include <filesystem>

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Paths.h"
#include "engine/core/Clock.h"
#include "fuzz/Damage.h"
#include "fuzz/Readers.h"

using namespace orvale;

namespace {

// Set up once in LLVMFuzzerInitialize and shared by every input, so whatever state the reader
// keeps carries over from one input to the next.
std::unique_ptr<Reader> reader;

// The reader goes first, so that its data folder still exists while it is being destroyed.
void CleanUp() {
    reader.reset();
    Files::Remove(Paths::Data());
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Paths::SetData(std::filesystem::temp_directory_path() / ("orvale-fuzz-" + Guid::New()));
    Calendar::UseVirtual(DateTime(2026, 3, 1, 12));
    const char* name = std::getenv("ORVALE_READER");
    reader = Reader::Create(name ? name : "");
    const std::vector<std::string> seeds = reader->Seeds();
    if (const char* corpus = std::getenv("ORVALE_CORPUS")) {
        for (size_t i = 0; i < seeds.size(); ++i) Files::Write(Format("{0}/seed-{1}", corpus, i), seeds[i]);
    }
    // libFuzzer offers no closing hook, so the clean-up hangs on a normal process exit; an abort
    // skips it and leaves the folder behind.
    std::atexit(&CleanUp);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    reader->Read({reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    Random dice(seed);
    // Odd seeds try to spoil the last line and even ones do not: seed 7 tries, seed 8 goes
    // straight to libFuzzer's own mutation.
    const auto spoilt = seed % 2 ? WithLastLineSpoilt({reinterpret_cast<char*>(data), size}, dice) : std::nullopt;
    // The buffer holds at most capacity bytes, so a longer result is given up before the copy.
    if (!spoilt || spoilt->size() > capacity) return LLVMFuzzerMutate(data, size, capacity);
    std::memcpy(data, spoilt->data(), spoilt->size());
    return spoilt->size();
}
