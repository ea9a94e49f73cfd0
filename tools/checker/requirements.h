#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

// What the game's code asks of the asset tree, as tables: the files it loads,
// the names it looks up in them, the keys of the configuration it reads. The
// data itself adds more needs (the frames a script names, the sounds it
// plays); the passes gather those as they read it.
namespace assetcheck::requirements {

// Something the code names, and which part of the game needs it.
struct Named {
    std::string name;
    std::string by;
};

enum class WidgetKind { Any, Button, Panel };

// A widget looked up by name. `path` is a slash-separated chain of names,
// each at any depth below the one before ("bg/opBg/btnSkip"); a leading '/'
// asks for the first name among the root's own children. `notUnder` rules out
// a match with an ancestor of that name (tells "bg/btnSkip" from the one
// inside "bg/opBg").
struct WidgetNeed {
    std::string path{};
    WidgetKind kind = WidgetKind::Any;
    std::string notUnder{};
    // Fixed geometry the code relies on, design units.
    std::optional<float> x{};
    std::optional<float> width{};
    std::optional<float> height{};
};

struct LayoutNeed {
    std::string file;
    std::string by;
    std::vector<WidgetNeed> widgets;
};

// An armature file "panels/animation/<name>.ExportJson" holding the armature
// <name>; `movements` played by name (empty: the code plays the first one,
// so there must be at least one).
struct ArmatureNeed {
    std::string name;
    std::string by;
    std::vector<std::string> movements;
};

// The argument kinds of a printf format the game fills.
enum class FormatArg { Int, String };

// A configuration text the game formats with printf, by key path.
struct FormatNeed {
    std::string path;
    std::vector<FormatArg> args;
    std::string what;
};

// "panels/princess00.plist" and friends, in loading order.
const std::vector<std::string>& sharedSheets();
const std::vector<Named>& frames();
const std::vector<Named>& images();
const std::vector<int>& soundIds();
const std::vector<LayoutNeed>& layouts();
const std::vector<ArmatureNeed>& armatures();

// The file of an armature: "panels/animation/<name>.ExportJson".
std::string armatureFile(const std::string& name);
// "Chara%02d" of a costume.
std::string heroineArmature(int costume);

inline constexpr int kLastCostume = 13;
// Tap reactions of a costume's heroine at home.
int reactionCount(int costume);

// Top-level keys of "settings.plist", each with the part that reads it.
const std::vector<Named>& settingsKeys();
const std::vector<Named>& dialogIds();
// Tutorial steps that show a speech.
const std::vector<int>& tutorialSpeechSteps();
const std::vector<FormatNeed>& formats();

inline constexpr const char* kTextFont = "fonts/a-otf60.fnt";
inline constexpr const char* kNumberFont = "fonts/a-otf_no60.fnt";
inline constexpr const char* kHelpFont = "fonts/help.fnt";
const std::vector<std::string>& fonts();
// Texts the code itself draws in a font (numbers, fixed words), by font.
const std::vector<std::pair<std::string, Named>>& codeTexts();

// `prefix` + n (zero-padded to `width` digits) + `suffix`.
std::string numbered(const std::string& prefix, int n, int width, const std::string& suffix);

}  // namespace assetcheck::requirements
