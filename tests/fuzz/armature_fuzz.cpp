// The armature reader (".ExportJson") on any text.

#include "engine/anim/armature_loader.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzzsupport::quietRun();
    return 0;
}

// The parsed result is dropped, so refusing a text is fine; only a crash, hang or sanitizer report
// fails.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)engine::parseArmatureFile(fuzzsupport::text(data, size), "fuzz.ExportJson");
    return 0;
}
