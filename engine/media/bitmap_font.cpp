/*
 * Parses a BMFont text into glyphs, kerning pairs and page textures. load() fetches the text and
 * hands it to parse(), which runs a one-shot Reader over it. read() splits the text into records,
 * then passes over them several times: line metrics, drawn size, pages, and last characters with
 * kerning pairs, so a char line may stand before its page line. The records hold views into the
 * text, which must stay alive and unchanged until read() returns. A bad entry is logged and
 * skipped, while a font left without a line height, a page or a glyph comes back as null.
 */
#include "engine/media/bitmap_font.h"

#include "engine/core/file_system.h"
#include "engine/core/log.h"
#include "engine/media/texture.h"
#include "engine/media/texture_cache.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace engine {

namespace {

// Metrics beyond this are a broken file, not a big font; refusing them keeps
// later layout arithmetic far from float overflow.
constexpr double kMaxMetric = 1'000'000;
// The last code point Unicode defines; ids are checked against it before they are cast to
// char32_t.
constexpr long kMaxCodePoint = 0x10FFFF;
// Real fonts have a handful of pages; a larger id is a corrupt line.
constexpr long kMaxPageId = 1023;

// Both views point into the text being parsed. A quoted value is stored without its quotes, so
// file="a.png" gives the key file and the value a.png.
struct Field {
    std::string_view key;
    std::string_view value;
};

// One "tag key=value key="quoted value" ..." line.
struct Record {
    int line = 0;
    std::string_view tag;
    std::vector<Field> fields;

    // A linear search, as a line carries few fields. When a key is repeated the first one wins;
    // the pointer is good for as long as the record's fields are left alone.
    const Field* find(std::string_view key) const {
        for (const Field& f : fields) {
            if (f.key == key) {
                return &f;
            }
        }
        return nullptr;
    }
};

// A carriage return counts as blank so that files with Windows line endings don't carry it into
// the last value of a line. The newline is not in the list because read() cuts the lines there.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Splits one line; returns an error text when the line is not key=value pairs.
std::optional<std::string> tokenize(std::string_view text, Record& out) {
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && isBlank(text[i])) {
            ++i;
        }
    };
    skipBlanks();
    const std::size_t tagStart = i;
    while (i < text.size() && !isBlank(text[i])) {
        ++i;
    }
    // The tag is whatever stands before the first blank. An empty or blank line gives an empty tag
    // and no error, and read() drops such a record.
    out.tag = text.substr(tagStart, i - tagStart);
    while (true) {
        skipBlanks();
        if (i >= text.size()) {
            return std::nullopt;
        }
        const std::size_t keyStart = i;
        while (i < text.size() && !isBlank(text[i]) && text[i] != '=') {
            ++i;
        }
        // The '=' must touch its key: "id = 5" stops at the blank after id and fails with id as
        // the word found. One such word costs the whole line, since read() does not keep a record
        // that came with an error.
        if (i >= text.size() || text[i] != '=') {
            return "expected key=value, found \"" + std::string(text.substr(keyStart, i - keyStart)) + "\"";
        }
        const std::string_view key = text.substr(keyStart, i - keyStart);
        ++i;  // '='
        std::string_view value;
        // Quotes let a value hold blanks and '=' signs, as in face="My Font". There is no escape
        // character, so the value ends at the very next quote.
        if (i < text.size() && text[i] == '"') {
            const std::size_t close = text.find('"', i + 1);
            if (close == std::string_view::npos) {
                return "the value of '" + std::string(key) + "' has no closing quote";
            }
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            // An unquoted value runs to the next blank and may be empty: "x= y=3" gives x an empty
            // value, which toNumber() refuses later.
            const std::size_t valueStart = i;
            while (i < text.size() && !isBlank(text[i])) {
                ++i;
            }
            value = text.substr(valueStart, i - valueStart);
        }
        out.fields.push_back({key, value});
    }
}

// from_chars ignores the locale, so a decimal point is read the same on every machine. It skips no
// leading blanks and takes no plus sign.
std::optional<double> toNumber(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The ptr check refuses trailing text such as "12px". The isfinite check is needed because
    // from_chars also accepts "inf" and "nan". The limit itself still passes: 1000000 is taken,
    // 1000001 is not.
    if (ec != std::errc{} || ptr != end || !std::isfinite(value) || std::fabs(value) > kMaxMetric) {
        return std::nullopt;
    }
    return value;
}

// Keeps the slash so that a file name can be appended directly: "fonts/a.fnt" gives "fonts/", and
// a name without a slash gives an empty string.
std::string folderOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string{} : std::string(name.substr(0, slash + 1));
}

}  // namespace

// Turns records into a font, logging each bad entry with the file and line.
class BitmapFont::Reader {
public:
    // The name is copied but the cache is only referenced, so the cache must outlive the reader.
    // Use a new Reader for each font: failedPages_ is not cleared between reads.
    Reader(TextureCache& textures, std::string_view name) : textures_(textures), name_(name) {}

    std::shared_ptr<BitmapFont> read(std::string_view text);

private:
    enum class Need { Required, Optional };

    template <typename... Args>
    void report(int line, fmt::format_string<Args...> format, Args&&... args) {
        // The message is formatted first and passed on as an argument, so braces in a value from
        // the file are not taken for format fields.
        log::print("BitmapFont: {} line {}: {}", name_, line,
                   fmt::format(format, std::forward<Args>(args)...));
    }

    // A number field; logs when it is required and absent, or present and not
    // a number.
    std::optional<double> number(const Record& r, std::string_view key, Need need) {
        const Field* f = r.find(key);
        if (f == nullptr) {
            if (need == Need::Required) {
                report(r.line, "'{}' has no '{}' (expected a number); the entry is left out", r.tag, key);
            }
            return std::nullopt;
        }
        std::optional<double> v = toNumber(f->value);
        if (!v) {
            report(r.line, "'{}' of '{}' is \"{}\", expected a number; the entry is left out", key, r.tag,
                   f->value);
        }
        return v;
    }

    // A whole number within [lo, hi].
    std::optional<long> integer(const Record& r, std::string_view key, long lo, long hi) {
        const std::optional<double> v = number(r, key, Need::Required);
        if (!v) {
            return std::nullopt;
        }
        // The range is checked while the value is still a double, so the cast below cannot
        // overflow. "3.0" passes as 3, while "3.5" is refused.
        if (*v != std::floor(*v) || *v < static_cast<double>(lo) || *v > static_cast<double>(hi)) {
            report(r.line, "'{}' of '{}' is {}, expected a whole number from {} to {}; the entry is left out",
                   key, r.tag, *v, lo, hi);
            return std::nullopt;
        }
        return static_cast<long>(*v);
    }

    bool readCommon(const std::vector<Record>& records, BitmapFont& font);
    void readSize(const std::vector<Record>& records, BitmapFont& font);
    void readPage(const Record& r, BitmapFont& font);
    void readChar(const Record& r, BitmapFont& font);
    void readKerning(const Record& r, BitmapFont& font);

    TextureCache& textures_;
    std::string name_;
    // Pages whose image is missing: their characters are dropped without a
    // line each, the page line already said why.
    std::set<long> failedPages_;
};

std::shared_ptr<BitmapFont> BitmapFont::Reader::read(std::string_view text) {
    std::size_t first = 0;
    // Skipped only for the format checks below. The line loop starts again at position 0, so
    // leading blank lines still count in the logged line numbers.
    while (first < text.size() && (isBlank(text[first]) || text[first] == '\n')) {
        ++first;
    }
    if (first == text.size()) {
        log::print("BitmapFont: {}: the file is empty, expected BMFont text lines", name_);
        return nullptr;
    }
    if (text.substr(first).starts_with("BMF")) {
        log::print("BitmapFont: {}: this is a binary BMFont file; export the text format", name_);
        return nullptr;
    }
    if (text[first] == '<') {
        log::print("BitmapFont: {}: this looks like the XML BMFont format; export the text format", name_);
        return nullptr;
    }

    std::vector<Record> records;
    int lineNo = 0;
    // With "a\nb" the ends found are 1 and 3, so pos goes 0, 2, 4 and the loop stops. Text ending
    // in a newline yields one more, empty line, which is dropped for its empty tag.
    for (std::size_t pos = 0; pos <= text.size();) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++lineNo;
        Record r;
        r.line = lineNo;
        if (std::optional<std::string> error = tokenize(text.substr(pos, end - pos), r)) {
            report(lineNo, "{}; the line is left out", *error);
        } else if (!r.tag.empty()) {
            records.push_back(std::move(r));
        }
        pos = end + 1;
    }

    // The constructor is private; this nested class may call it, but make_shared could not.
    auto font = std::shared_ptr<BitmapFont>(new BitmapFont());
    font->name_ = name_;
    if (!readCommon(records, *font)) {
        return nullptr;
    }
    // Must follow readCommon(), because the line height is the fallback for the size.
    readSize(records, *font);
    // Pages get a pass of their own: readChar() checks a character against its page's texture and
    // needs to know which pages failed.
    for (const Record& r : records) {
        if (r.tag == "page") {
            readPage(r, *font);
        }
    }
    if (font->pages_.empty()) {
        log::print("BitmapFont: {}: no page image could be loaded; the font is unusable", name_);
        return nullptr;
    }
    for (const Record& r : records) {
        if (r.tag == "char") {
            readChar(r, *font);
        } else if (r.tag == "kerning") {
            readKerning(r, *font);
        }
    }
    if (font->glyphs_.empty()) {
        log::print("BitmapFont: {}: no usable 'char' line; the font is unusable", name_);
        return nullptr;
    }
    return font;
}

bool BitmapFont::Reader::readCommon(const std::vector<Record>& records, BitmapFont& font) {
    const Record* common = nullptr;
    // The first 'common' line decides; later ones are ignored.
    for (const Record& r : records) {
        if (r.tag == "common") {
            common = &r;
            break;
        }
    }
    if (common == nullptr) {
        log::print("BitmapFont: {}: no 'common' line (expected lineHeight and base); the font is unusable",
                   name_);
        return false;
    }
    const std::optional<double> lineHeight = number(*common, "lineHeight", Need::Required);
    if (!lineHeight || *lineHeight <= 0) {
        // A missing or malformed value was already logged by number(), so only a zero or negative
        // one is reported here.
        if (lineHeight) {
            report(common->line, "'lineHeight' is {}, expected a positive number", *lineHeight);
        }
        log::print("BitmapFont: {}: without a line height the font is unusable", name_);
        return false;
    }
    font.lineHeight_ = static_cast<float>(*lineHeight);
    // The baseline only matters to callers that align to it, so a missing one
    // falls back to the bottom of the line instead of losing the font.
    const std::optional<double> base = number(*common, "base", Need::Optional);
    if (!base) {
        report(common->line, "no usable 'base' (expected a number); using lineHeight {}", font.lineHeight_);
    }
    font.base_ = base ? static_cast<float>(*base) : font.lineHeight_;
    return true;
}

// The first 'info' line settles the size, even when its value is unusable. A size of -32 is stored
// as 32.
void BitmapFont::Reader::readSize(const std::vector<Record>& records, BitmapFont& font) {
    for (const Record& r : records) {
        if (r.tag != "info") {
            continue;
        }
        // BMFont writes a negative size when it matched the cell height rather
        // than the em size; the magnitude is still the size drawn at.
        const std::optional<double> size = number(r, "size", Need::Optional);
        if (size && *size != 0) {
            font.size_ = static_cast<float>(std::fabs(*size));
            return;
        }
        report(r.line, "'info' has no usable 'size' (expected a non-zero number); using lineHeight {}",
               font.lineHeight_);
        font.size_ = font.lineHeight_;
        return;
    }
    log::print("BitmapFont: {}: no 'info' line with the size drawn at; using lineHeight {}", name_,
               font.lineHeight_);
    font.size_ = font.lineHeight_;
}

void BitmapFont::Reader::readPage(const Record& r, BitmapFont& font) {
    const std::optional<long> id = integer(r, "id", 0, kMaxPageId);
    if (!id) {
        return;
    }
    const Field* file = r.find("file");
    if (file == nullptr || file->value.empty()) {
        report(r.line, "page {} has no 'file' (expected the image's name); its characters are left out", *id);
        failedPages_.insert(*id);
        return;
    }
    // Looking in both sets means a repeated id is not loaded again, whether its first image loaded
    // or failed.
    if (font.pages_.contains(*id) || failedPages_.contains(*id)) {
        report(r.line, "page {} is declared twice; the first one is kept", *id);
        return;
    }
    // Image names are relative to the font: "a_0.png" in "fonts/a.fnt" becomes "fonts/a_0.png".
    const std::string asset = folderOf(name_) + std::string(file->value);
    std::shared_ptr<Texture> texture = textures_.get(asset);
    if (!texture) {
        report(r.line, "page {} image \"{}\" could not be loaded; its characters are left out", *id, asset);
        failedPages_.insert(*id);
        return;
    }
    font.pages_.emplace(*id, std::move(texture));
}

void BitmapFont::Reader::readChar(const Record& r, BitmapFont& font) {
    // All fields are read before any is judged, so one run logs every bad one among them.
    const std::optional<long> id = integer(r, "id", 0, kMaxCodePoint);
    const std::optional<long> x = integer(r, "x", 0, static_cast<long>(kMaxMetric));
    const std::optional<long> y = integer(r, "y", 0, static_cast<long>(kMaxMetric));
    const std::optional<long> width = integer(r, "width", 0, static_cast<long>(kMaxMetric));
    const std::optional<long> height = integer(r, "height", 0, static_cast<long>(kMaxMetric));
    const std::optional<double> xOffset = number(r, "xoffset", Need::Required);
    const std::optional<double> yOffset = number(r, "yoffset", Need::Required);
    const std::optional<double> xAdvance = number(r, "xadvance", Need::Required);
    if (!id || !x || !y || !width || !height || !xOffset || !yOffset || !xAdvance) {
        return;
    }
    // A char line without 'page' belongs to page 0.
    long page = 0;
    if (r.find("page") != nullptr) {
        const std::optional<long> p = integer(r, "page", 0, kMaxPageId);
        if (!p) {
            return;
        }
        page = *p;
    }
    // Comes before the lookup below, which would otherwise report a failed page as undeclared.
    if (failedPages_.contains(page)) {
        return;
    }
    const auto found = font.pages_.find(static_cast<int>(page));
    if (found == font.pages_.end()) {
        report(r.line, "char {} is on page {}, which no 'page' line declares; the character is left out", *id,
               page);
        return;
    }
    const Texture& texture = *found->second;
    // Touching the edge is allowed: on a page 256 wide, x 200 with width 56 fits and width 57 does
    // not. Both terms are at most kMaxMetric, so the sum cannot overflow a long.
    if (*x + *width > texture.width() || *y + *height > texture.height()) {
        report(r.line,
               "char {} ({} x {} at {}, {}) reaches outside its {} x {} page; the character is left out", *id,
               *width, *height, *x, *y, texture.width(), texture.height());
        return;
    }
    Glyph g;
    g.id = static_cast<char32_t>(*id);
    g.rect = {{static_cast<float>(*x), static_cast<float>(*y)},
              {static_cast<float>(*width), static_cast<float>(*height)}};
    g.xOffset = static_cast<float>(*xOffset);
    g.yOffset = static_cast<float>(*yOffset);
    g.xAdvance = static_cast<float>(*xAdvance);
    g.page = static_cast<int>(page);
    // A repeated character replaces the earlier one, unlike a repeated page.
    font.glyphs_.insert_or_assign(g.id, g);
}

void BitmapFont::Reader::readKerning(const Record& r, BitmapFont& font) {
    const std::optional<long> first = integer(r, "first", 0, kMaxCodePoint);
    const std::optional<long> second = integer(r, "second", 0, kMaxCodePoint);
    const std::optional<double> amount = number(r, "amount", Need::Required);
    if (!first || !second || !amount) {
        return;
    }
    // The key keeps the order of the pair, so "AV" and "VA" are separate entries. Neither
    // character has to exist as a glyph.
    font.kernings_.insert_or_assign(pairKey(static_cast<char32_t>(*first), static_cast<char32_t>(*second)),
                                    static_cast<float>(*amount));
}

std::shared_ptr<BitmapFont> BitmapFont::load(TextureCache& textures, std::string_view name) {
    const std::optional<std::string> text = textures.files().readFile(name);
    if (!text) {
        log::print("BitmapFont: no readable file \"{}\" in the asset search paths", name);
        return nullptr;
    }
    // The records will point into this local string, which outlives the call.
    return parse(textures, name, *text);
}

std::shared_ptr<BitmapFont> BitmapFont::parse(TextureCache& textures, std::string_view name,
                                              std::string_view text) {
    return Reader(textures, name).read(text);
}

const Glyph* BitmapFont::glyph(char32_t code) const {
    const auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

float BitmapFont::kerning(char32_t first, char32_t second) const {
    // Saves the hash lookup for fonts without kerning.
    if (kernings_.empty()) {
        return 0;
    }
    const auto it = kernings_.find(pairKey(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

std::shared_ptr<Texture> BitmapFont::page(int id) const {
    const auto it = pages_.find(id);
    return it == pages_.end() ? nullptr : it->second;
}

}  // namespace engine
