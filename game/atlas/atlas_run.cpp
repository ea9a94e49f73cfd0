#include "game/atlas/atlas_run.h"

#include "game/atlas/album.h"
#include "game/atlas/atlas_tour.h"
#include "game/atlas/atlas_visit.h"
#include "game/atlas/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace glowup::atlas {
namespace {

void report(const std::string& line) {
    std::fprintf(stderr, "atlas: %s\n", line.c_str());
}

// A channel apart by more than this is a pixel that changed, not noise of
// the scaling.
constexpr int kChannelStep = 24;
// Fewer changed pixels than this share of the thumbnail: the same screen
// with a sparkle moved, not a picture of its own. Two of the game's own
// pictures that differ least (two speeches over one screen, two homes a
// costume apart) differ in about 1.6 % of their pixels.
constexpr double kLeastChangedShare = 0.005;

// The share of the pixels of two thumbnails that differ.
double changedShare(const RgbImage& a, const RgbImage& b) {
    if (a.width != b.width || a.height != b.height) {
        return 1;
    }
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 2 < a.pixels.size(); i += 3) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(a.pixels[i + c] - b.pixels[i + c]) > kChannelStep) {
                ++changed;
                break;
            }
        }
    }
    return static_cast<double>(changed) / static_cast<double>(a.pixels.size() / 3);
}

}  // namespace

int runAtlas(const AtlasOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.outDir, error);
    if (error || !std::filesystem::is_directory(options.outDir)) {
        report(fmt::format("cannot make the folder \"{}\"", options.outDir));
        return 2;
    }
    Album album(options.outDir);
    int faults = 0;
    for (const Tour& tour : tours()) {
        const std::size_t before = album.entries().size();
        std::string failure;
        {
            AtlasVisit visit(
                album, tour.start(options.clockEpoch),
                {.assetDirs = options.assetDirs, .seed = options.seed, .clockEpoch = options.clockEpoch});
            visit.launch() && tour.walk(visit);
            failure = visit.failure();
        }
        for (const std::string& picture : tour.pictures) {
            if (!album.has(picture)) {
                report(fmt::format("{}: not reached ({}: {})", picture, tour.name,
                                   failure.empty() ? "the walk ended without it" : failure));
                ++faults;
            }
        }
        for (std::size_t i = before; i < album.entries().size(); ++i) {
            const std::string& taken = album.entries()[i].name;
            if (std::find(tour.pictures.begin(), tour.pictures.end(), taken) == tour.pictures.end()) {
                report(fmt::format("{}: taken by {}, which does not list it", taken, tour.name));
                ++faults;
            }
        }
    }

    // A picture that looks like another shows a screen that did not come, or
    // a dialog that did not open: the atlas would say two things look alike
    // when they do not.
    const std::vector<SheetEntry>& entries = album.entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        for (std::size_t j = i + 1; j < entries.size(); ++j) {
            const double share = changedShare(entries[i].thumbnail, entries[j].thumbnail);
            if (share < kLeastChangedShare) {
                report(fmt::format("{}: looks the same as {} ({:.2f} % of it differs)", entries[j].name,
                                   entries[i].name, share * 100));
                ++faults;
            }
        }
    }

    const std::string sheet = album.pathOf(kContactSheetName);
    if (!writePng(composeContactSheet(entries), sheet)) {
        report(fmt::format("{}: cannot be written to \"{}\"", kContactSheetName, sheet));
        ++faults;
    }
    std::printf("atlas: %zu pictures and %s.png in %s; %d fault%s\n", entries.size(), kContactSheetName,
                options.outDir.c_str(), faults, faults == 1 ? "" : "s");
    std::fflush(stdout);
    return faults == 0 ? 0 : 1;
}

}  // namespace glowup::atlas
