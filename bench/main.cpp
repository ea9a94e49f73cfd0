// The benchmark runner. Started as `glowup-bench --bare-sdl-start` it is
// instead the bare SDL start that BM_BareSdlStart times in a child process:
// the least any launch of the game has to do before its first frame.

#include "bare_sdl_start.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], glowup::bench::kBareSdlStartFlag) == 0) {
        return glowup::bench::bareSdlStart();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
