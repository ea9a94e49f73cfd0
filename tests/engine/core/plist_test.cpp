/*
 * Exercises the plist writer and reader against each other and against hand-written XML. Most
 * tests build a Value tree or an XML string, pass it through toPlistXml or parsePlist, then
 * compare the resulting tree, the error text and the captured log lines. Two parameterized suites
 * run from tables: one of documents the reader must refuse, one of strings holding characters XML
 * 1.0 cannot carry. The expected messages are compared in detail, down to source name, line number
 * and key path, so the layout of the test documents is part of what is tested.
 */
#include "engine/core/plist.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <utf8.h>

#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace {

using engine::parsePlist;
using engine::toPlistXml;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

using testsupport::LogLines;

std::string wrap(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Builds a tree in which each entry is a value that a careless writer or reader would change:
// markup in text, outer blanks, line ends, wide integers, extreme reals, empty containers and an
// empty key.
Value sampleDocument() {
    Value root;
    root.set("greeting", "おはよう、世界！");
    root.set("line", "主人公「…」");
    root.set("xml", "<tag attr=\"v\"> & 'quotes' ]]> </tag>");
    root.set("spaces", "  leading and trailing  ");
    root.set("onlySpaces", "   ");
    // An XML parser turns a raw CR LF pair into a single LF, so this text survives only if the
    // writer emits the CR as a character reference.
    root.set("newlines", "\nfirst\r\nsecond\n");
    root.set("tab", "a\tb");
    root.set("empty", "");
    // 2^40 does not fit in 32 bits, and -(2^53) - 1 on the next line has no exact double. Together
    // they show that integers travel as full 64-bit numbers and not by way of int or double.
    root.set("big", std::int64_t{1} << 40);
    root.set("negativeBig", -(std::int64_t{1} << 53) - 1);
    root.set("int64Max", std::numeric_limits<std::int64_t>::max());
    root.set("int64Min", std::numeric_limits<std::int64_t>::min());
    root.set("small", -3);
    root.set("real", 0.1);
    // Has to come back as a real. Value treats the integer 3 and the real 3.0 as different, so
    // losing the kind would break the equality check.
    root.set("wholeReal", 3.0);
    // The smallest positive double; printing it with too few digits or a fixed number of decimals
    // would bring it back as zero.
    root.set("tinyReal", 5e-324);
    root.set("yes", true);
    root.set("no", false);
    root.set("emptyDict", Value(ValueMap{}));
    root.set("emptyArray", Value(ValueVector{}));
    root.set("", "an empty key");
    root.set("キー", "日本語のキー");
    // set returns a reference to the stored value, so the nested containers are filled in place.
    // Filling a separate copy would leave the tree unchanged.
    Value& nested = root.set("nested", Value(ValueMap{}));
    nested.set("depth", 1);
    Value& list = nested.set("list", Value(ValueVector{}));
    list.push("一");
    list.push(2);
    list.push(2.5);
    // The string is five literal characters, not an escaped ampersand. If the writer left its
    // ampersand alone, the reader would return a single "&".
    list.push(Value(ValueMap{{"inner", Value(ValueVector{Value(true), Value("&amp;")})}}));
    list.push(Value(ValueVector{}));
    return root;
}

// Equality of the trees covers the entire document. The single checks after it repeat the riskiest
// entries, so that a failure points at the kind of value that was lost.
TEST(Plist, RoundTripsANestedDocumentByteExact) {
    const Value original = sampleDocument();
    const std::string xml = toPlistXml(original);
    const engine::PlistReadResult read = parsePlist(xml, "memory.plist");
    ASSERT_TRUE(read.ok) << read.error << "\n" << xml;
    EXPECT_EQ(read.value, original) << xml;
    EXPECT_EQ(read.value["greeting"].asString(), "おはよう、世界！");
    EXPECT_EQ(read.value["newlines"].asString(), "\nfirst\r\nsecond\n");
    EXPECT_TRUE(read.value["real"].isReal());
    EXPECT_TRUE(read.value["wholeReal"].isReal());
    EXPECT_TRUE(read.value["big"].isInt());
    // Writing what was read gives the same bytes again.
    EXPECT_EQ(toPlistXml(read.value), xml);
}

// The keys are set as b, then a, and must be written as a, then b. A null is left out of a dict
// but written as an empty string in an array, where leaving it out would shift the later elements.
TEST(Plist, WritesTheStandardHeaderAndKeysInOrder) {
    Value root;
    root.set("b", 2);
    root.set("a", "x");
    root.set("skipped", Value());
    root.set("list", Value(ValueVector{Value(), Value(1)}));
    const std::string xml = toPlistXml(root);
    // rfind with position 0 can match only at the very start, so a result of 0 means "starts
    // with". The same idiom checks the start of error messages further down.
    EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0U) << xml;
    EXPECT_NE(xml.find("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                       "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"),
              std::string::npos);
    EXPECT_NE(xml.find("<plist version=\"1.0\">"), std::string::npos);
    EXPECT_LT(xml.find("<key>a</key>"), xml.find("<key>b</key>"));
    EXPECT_EQ(xml.find("skipped"), std::string::npos);
    // The indentation is one tab per level below plist: the dict has one, its keys and values have
    // two.
    EXPECT_NE(xml.find("\t\t<key>a</key>\n\t\t<string>x</string>"), std::string::npos) << xml;

    const engine::PlistReadResult read = parsePlist(xml, "order.plist");
    ASSERT_TRUE(read.ok) << read.error;
    ASSERT_EQ(read.value["list"].size(), 2U);
    EXPECT_EQ(read.value["list"][std::size_t{0}], Value(""));  // a null in an array is an empty string
    EXPECT_FALSE(read.value.contains("skipped"));
}

// A document needs one root value, so a null root is written as an empty dict and not as nothing.
// The round trip therefore yields an empty map, not null.
TEST(Plist, NullRootIsAnEmptyDict) {
    const engine::PlistReadResult read = parsePlist(toPlistXml(Value()), "null.plist");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value, Value(ValueMap{}));
}

// Covers forms the reader must accept although the sample tree does not lead to them: a byte order
// mark, CRLF line ends, comments, CDATA, blanks around numbers, dates, data and repeated keys.
TEST(Plist, ReadsWhatOtherWritersProduce) {
    const std::string xml =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\r\n"
        "<plist version=\"1.0\"><dict><!-- a comment -->\r\n"
        "  <key>cdata</key><string><![CDATA[<raw & text>]]></string>\r\n"
        "  <key>mixed</key><string>a<![CDATA[b]]>c</string>\r\n"
        "  <key>entities</key><string>&lt;&amp;&gt;&quot;&apos;&#x3042;&#12354;</string>\r\n"
        "  <key>plus</key><integer> +12 </integer>\r\n"
        "  <key>negative</key><integer>-5</integer>\r\n"
        "  <key>exp</key><real>1.5e3</real>\r\n"
        "  <key>inf</key><real>+infinity</real>\r\n"
        "  <key>empty</key><string/>\r\n"
        "  <key>when</key><date>2024-01-02T03:04:05Z</date>\r\n"
        "  <key>blob</key><data>\r\n  AAEC\r\n  AwQ=\r\n  </data>\r\n"
        "  <key>dup</key><integer>1</integer>\r\n"
        "  <key>dup</key><integer>2</integer>\r\n"
        "</dict></plist>\r\n";
    LogLines log;
    const engine::PlistReadResult read = parsePlist(xml, "foreign.plist");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value["cdata"].asString(), "<raw & text>");
    EXPECT_EQ(read.value["mixed"].asString(), "abc");
    // The hex reference 3042 and the decimal 12354 are the same number, so one character has to
    // appear twice.
    EXPECT_EQ(read.value["entities"].asString(), "<&>\"'ああ");
    EXPECT_EQ(read.value["plus"], Value(12));
    EXPECT_EQ(read.value["negative"], Value(-5));
    EXPECT_EQ(read.value["exp"], Value(1500.0));
    EXPECT_TRUE(std::isinf(read.value["inf"].asDouble()));
    EXPECT_EQ(read.value["empty"], Value(""));
    // A date is kept as its literal text, and data as its base64 text with the white space
    // removed: "AAEC" and "AwQ=" join to "AAECAwQ=". Neither is decoded, which is why both are
    // logged.
    EXPECT_EQ(read.value["when"], Value("2024-01-02T03:04:05Z"));
    EXPECT_EQ(read.value["blob"], Value("AAECAwQ="));
    // For a repeated key the last value wins, and the log mentions it.
    EXPECT_EQ(read.value["dup"], Value(2));
    EXPECT_TRUE(log.any("foreign.plist")) << "date/data and the duplicate key are logged";
    EXPECT_TRUE(log.any("'when'"));
    EXPECT_TRUE(log.any("'dup' appears twice"));
}

// In a dict an unknown element costs only its own key: the read still succeeds and the keys on
// both sides survive. In an array the same element is an error, as the UnknownInArray case below
// shows.
TEST(Plist, UnknownElementInADictIsLoggedAndSkipped) {
    LogLines log;
    const engine::PlistReadResult read =
        parsePlist(wrap("<dict><key>a</key><integer>1</integer><key>odd</key><widget>?</widget>"
                        "<key>b</key><string>kept</string></dict>"),
                   "skip.plist");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value["a"].asInt(), 1);
    EXPECT_EQ(read.value["b"].asString(), "kept");
    EXPECT_FALSE(read.value.contains("odd"));
    EXPECT_TRUE(log.any("skip.plist")) << "the log names the file";
    EXPECT_TRUE(log.any("'odd'")) << "the log names the key";
    EXPECT_TRUE(log.any("<widget>"));
}

// The root need not be a dict. The array comes back as a vector, with the kinds and the order of
// its elements kept.
TEST(Plist, NonDictRootsAreAllowed) {
    const engine::PlistReadResult read = parsePlist(wrap("<array><integer>1</integer><true/></array>"), "a");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value, Value(ValueVector{Value(1), Value(true)}));
}

// Returns depth arrays, each inside the one before, the innermost empty: 2 gives
// "<array><array></array></array>". The TooDeep case passes 300 to go past the depth the reader
// accepts.
std::string nestedArrays(int depth) {
    std::string s;
    for (int i = 0; i < depth; ++i) {
        s += "<array>";
    }
    for (int i = 0; i < depth; ++i) {
        s += "</array>";
    }
    return s;
}

// One row of the table of refused documents. The name becomes part of the test name, so it must be
// unique and made of letters, digits or underscores, as GoogleTest requires.
struct MalformedCase {
    const char* name;
    std::string xml;
    const char* expected;  // a part of the error message
    // Test names already say which case this is; keep CTest names short.
    friend void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }
};

class PlistMalformed : public ::testing::TestWithParam<MalformedCase> {};

// States what each failure owes the caller: ok is false, the value is null and not a half-read
// tree, the error starts with the source name, and the same error text also reaches the log.
TEST_P(PlistMalformed, FailsWithAMessageNamingTheSource) {
    const MalformedCase& c = GetParam();
    LogLines log;
    const engine::PlistReadResult read = parsePlist(c.xml, "data/broken.plist");
    EXPECT_FALSE(read.ok);
    EXPECT_TRUE(read.value.isNull());
    EXPECT_EQ(read.error.rfind("data/broken.plist", 0), 0U) << read.error;
    EXPECT_NE(read.error.find(c.expected), std::string::npos) << read.error;
    EXPECT_TRUE(log.any(read.error)) << "the error is logged";
}

// The strings are built at program start through wrap and nestedArrays. The Truncated case keeps
// 60 characters: 38 of the declaration, a line end and the 21 of the opening plist tag, so that
// tag is never closed. In NestedErrorPath, 'outer[0]/x' reads as key outer, element 0, key x.
const MalformedCase kMalformedCases[] = {
    {"Empty", "", "no root element"},
    {"OnlyDeclaration", "<?xml version=\"1.0\"?>\n", "no root element"},
    {"NotXml", "this is not xml", "no root element"},
    {"Truncated", wrap("<dict><key>a</key><string>abc").substr(0, 60), "XML error"},
    {"MismatchedTag", wrap("<dict><key>a</key><string>x</integer></dict>"), "XML error"},
    {"WrongRoot", "<dict><key>a</key><true/></dict>", "expected <plist>"},
    {"MissingRootValue", wrap(""), "holds no value"},
    {"TwoRootValues", wrap("<dict/><dict/>"), "more than one value"},
    {"TwoRootElements", "<plist><dict/></plist><plist/>", ""},
    {"KeyWithoutValueAtEnd", wrap("<dict><key>a</key><true/><key>lonely</key></dict>"),
     "'lonely' has no value"},
    {"KeyFollowedByKey", wrap("<dict><key>a</key><key>b</key><true/></dict>"), "'a' has no value"},
    {"ValueWithoutKey", wrap("<dict><string>x</string></dict>"), "expected <key>"},
    {"TextInDict", wrap("<dict>stray<key>a</key><true/></dict>"), "text"},
    {"UnknownRootElement", wrap("<widget/>"), "unknown element <widget>"},
    {"UnknownInArray", wrap("<array><integer>1</integer><widget/></array>"), "unknown element <widget>"},
    {"KeyInArray", wrap("<array><key>a</key></array>"), "<key> outside"},
    {"BadInteger", wrap("<dict><key>n</key><integer>12x</integer></dict>"), "'n'"},
    {"EmptyInteger", wrap("<dict><key>n</key><integer></integer></dict>"), "not an integer"},
    {"HugeInteger", wrap("<dict><key>n</key><integer>99999999999999999999</integer></dict>"), "64 bits"},
    {"BadReal", wrap("<dict><key>r</key><real>one</real></dict>"), "not a number"},
    {"ElementInString", wrap("<dict><key>s</key><string>a<b/>c</string></dict>"), "inside <string>"},
    {"NestedErrorPath",
     wrap("<dict><key>outer</key><array><dict><key>x</key><integer>?</integer></dict></array></dict>"),
     "'outer[0]/x'"},
    {"TooDeep", wrap(nestedArrays(300)), "deeper"},
};

// The lambda replaces GoogleTest's default numbering, so a failing row is reported by its name
// rather than its index.
INSTANTIATE_TEST_SUITE_P(Table, PlistMalformed, ::testing::ValuesIn(kMalformedCases),
                         [](const ::testing::TestParamInfo<MalformedCase>& param) {
                             return param.param.name;
                         });

TEST(Plist, ErrorsGiveTheLine) {
    LogLines log;
    const engine::PlistReadResult read = parsePlist(
        "<plist>\n<dict>\n<key>a</key>\n<integer>zz</integer>\n</dict>\n</plist>\n", "lines.plist");
    ASSERT_FALSE(read.ok);
    EXPECT_EQ(read.error.rfind("lines.plist:4:", 0), 0U) << read.error;
}

// True when a conforming XML 1.0 reader takes every byte of `xml`: UTF-8, no
// control character but tab, LF and CR, no U+FFFE or U+FFFF, and no character
// reference but the writer's own "&#13;" for a CR.
bool holdsOnlyXmlCharacters(const std::string& xml) {
    // This check has to come first: the unchecked iterator below does no bounds checking and could
    // run past the end on a cut-off sequence. It also rejects encoded surrogates, so the loop need
    // not test for them.
    if (!utf8::is_valid(xml.begin(), xml.end())) {
        return false;
    }
    for (auto it = xml.begin(); it != xml.end();) {
        // next moves the iterator over the entire code point, one to four bytes, which is why the
        // for statement has no step of its own.
        const std::uint32_t cp = utf8::unchecked::next(it);
        if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF) {
            return false;
        }
    }
    // In escaped text a literal ampersand is written "&amp;", so "&#" can only begin a reference.
    // The search resumes one character later, which finds every occurrence; a reference cut short
    // at the end compares unequal and fails.
    for (std::size_t at = xml.find("&#"); at != std::string::npos; at = xml.find("&#", at + 1)) {
        if (xml.compare(at, 5, "&#13;") != 0) {
            return false;
        }
    }
    return true;
}

// One string to write, what should be left of it, and how many characters are dropped. The count
// is of characters, not bytes.
struct NonXmlCase {
    const char* name;
    std::string text;
    std::string kept;
    int dropped;
    friend void PrintTo(const NonXmlCase& c, std::ostream* os) { *os << c.name; }
};

// The Nul row passes a length of 5, since a plain literal would end at the zero byte. Some
// literals are split because a hex escape takes in any hex digit that follows, and "b" is one. In
// LoneSurrogate three bytes count as 1 character; in NotUtf8 the stray byte and the cut-off
// two-byte sequence make 2.
const NonXmlCase kNonXmlCases[] = {
    {"StartOfHeading", std::string("ヒロ\x01イン"), "ヒロイン", 1},
    {"Escape", std::string("\x1b[31mred\x1b[0m"), "[31mred[0m", 2},
    {"Nul", std::string("ab\0cd", 5), "abcd", 1},
    {"EveryLowControl",
     std::string("a\x02\x08\x0B\x0C\x0E\x1F"
                 "b"),
     "ab", 6},
    {"NonCharacters", "x\xEF\xBF\xBEy\xEF\xBF\xBFz", "xyz", 2},
    {"LoneSurrogate",
     "a\xED\xA0\x80"
     "b",
     "ab", 1},
    {"NotUtf8",
     "a\xFF"
     "b\xE3\x81"
     "c",
     "abc", 2},
    {"TabNewlineAndReturnStay", "a\tb\nc\r\nd\r", "a\tb\nc\r\nd\r", 0},
    {"DeleteAndTheEdgesOfTheRangesStay",
     "\x7F \xC2\x85 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBD \xF4\x8F\xBF\xBF",
     "\x7F \xC2\x85 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBD \xF4\x8F\xBF\xBF", 0},
};

class PlistNonXml : public ::testing::TestWithParam<NonXmlCase> {};

// The damaged string sits under user_name, which sorts between coins and zz_after, so harm to the
// entry before or after it would show. Comparing the entire log line also proves that the text of
// the value is not logged, only its key.
TEST_P(PlistNonXml, TheWriterDropsWhatXmlCannotHoldAndNamesOnlyTheKey) {
    const NonXmlCase& c = GetParam();
    Value root;
    root.set("user_name", c.text);
    root.set("coins", 120);
    root.set("zz_after", "kept");
    LogLines log;
    const std::string xml = toPlistXml(root, "save/settings.plist");
    EXPECT_TRUE(holdsOnlyXmlCharacters(xml)) << xml;
    if (c.dropped == 0) {
        EXPECT_TRUE(log.lines.empty()) << log.text();
    } else {
        ASSERT_EQ(log.lines.size(), 1U) << log.text();
        // Builds the singular or plural form with its trailing blank: 2 gives "dropped 2
        // characters XML cannot hold".
        const std::string count =
            std::to_string(c.dropped) + (c.dropped == 1 ? " character " : " characters ");
        EXPECT_EQ(log.lines[0],
                  "plist: save/settings.plist: at 'user_name': dropped " + count + "XML cannot hold");
    }

    // The same log object stays in place for the read, so its unchanged line count shows that the
    // reader found nothing left to drop.
    const engine::PlistReadResult read = parsePlist(xml, "save/settings.plist");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value["user_name"].asString(), c.kept);
    EXPECT_EQ(read.value["coins"], Value(120));
    EXPECT_EQ(read.value["zz_after"], Value("kept"));
    EXPECT_EQ(log.lines.size(), c.dropped == 0 ? 0U : 1U) << "reading the clean file logs nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, PlistNonXml, ::testing::ValuesIn(kNonXmlCases),
                         [](const ::testing::TestParamInfo<NonXmlCase>& param) { return param.param.name; });

// Keys are cleaned like values, and the message then gives the cleaned key and ends in "from the
// key". Nested places are written as a path with zero-based indexes, so the second list element is
// 'outer/list[1]'. No source name is passed here, so the message goes straight to the place.
TEST(Plist, TheWriterCleansKeysAndNamesNestedPlaces) {
    Value root;
    root.set(std::string("user\x01name"), "a");
    Value& outer = root.set("outer", Value(ValueMap{}));
    Value& list = outer.set("list", Value(ValueVector{}));
    list.push("fine");
    list.push(std::string("bad\x1b"));
    LogLines log;
    const std::string xml = toPlistXml(root);
    EXPECT_TRUE(holdsOnlyXmlCharacters(xml)) << xml;
    EXPECT_TRUE(log.any("plist: at 'username': dropped 1 character XML cannot hold from the key"))
        << log.text();
    EXPECT_TRUE(log.any("plist: at 'outer/list[1]': dropped 1 character XML cannot hold")) << log.text();
    EXPECT_EQ(log.lines.size(), 2U) << log.text();

    const engine::PlistReadResult read = parsePlist(xml, "nested.plist");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value["username"], Value("a"));
    EXPECT_EQ(read.value["outer"]["list"], Value(ValueVector{Value("fine"), Value("bad")}));
}

// What an older writer left (pugixml's "&#01;" references), what a hand edit
// leaves (raw bytes, any reference): the reader drops the character, names the
// file, the line and the key, and reads every other key.
TEST(Plist, TheReaderDropsControlCharactersAndKeepsTheRestOfTheFile) {
    struct Case {
        const char* name;
        std::string inside;
        std::string kept;
    };
    // The same character can arrive as a raw byte or as a decimal or hex reference, and each form
    // must be dropped. The raw NUL needs an explicit length, or the string would stop in front of
    // it.
    const Case cases[] = {
        {"older writer's reference", "ヒロ&#01;イン", "ヒロイン"},
        {"decimal reference", "a&#1;b", "ab"},
        {"hex reference", "a&#x1b;b", "ab"},
        {"raw start of heading",
         std::string("a\x01"
                     "b"),
         "ab"},
        {"raw escape",
         std::string("a\x1b"
                     "b"),
         "ab"},
        {"raw NUL", std::string("a\0b", 3), "ab"},
        {"NUL reference", "a&#0;b", "ab"},
        {"NUL hex reference", "a&#x00;b", "ab"},
        {"non-character reference", "a&#xFFFE;b", "ab"},
        {"surrogate reference", "a&#xD800;b", "ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string xml =
            wrap("<dict>\n<key>coins</key><integer>7</integer>\n<key>user_name</key><string>" + c.inside +
                 "</string>\n<key>zz_after</key><string>kept</string>\n</dict>");
        // Created inside the loop so that every case counts its log lines from zero.
        LogLines log;
        const engine::PlistReadResult read = parsePlist(xml, "hand.plist");
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.value["user_name"].asString(), c.kept);
        EXPECT_EQ(read.value["coins"], Value(7));
        EXPECT_EQ(read.value["zz_after"], Value("kept"));
        ASSERT_EQ(log.lines.size(), 1U) << log.text();
        EXPECT_EQ(log.lines[0], "plist: hand.plist:5: at 'user_name': dropped 1 character XML cannot hold");
    }
}

// Tab, LF and CR are legal in XML, raw or as references, and must stay. Inside CDATA "&#0;" is
// plain text, not a reference, so a filter working on the raw bytes without regard to CDATA would
// damage it.
TEST(Plist, TheReaderKeepsTabNewlineReturnAndLiteralCdata) {
    const std::string xml =
        wrap(std::string("<dict><key>ws</key><string>a\tb\nc&#9;&#10;&#13;</string>"
                         "<key>cdata</key><string><![CDATA[&#0; and &#1; stay text]]></string>"
                         "<key>key\x01</key><string>x</string></dict>"));
    LogLines log;
    const engine::PlistReadResult read = parsePlist(xml, "kept.plist");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value["ws"].asString(), "a\tb\nc\t\n\r");
    EXPECT_EQ(read.value["cdata"].asString(), "&#0; and &#1; stay text");
    EXPECT_EQ(read.value["key"], Value("x"));
    ASSERT_EQ(log.lines.size(), 1U) << log.text();
    EXPECT_EQ(log.lines[0],
              "plist: kept.plist:4: at 'key': dropped 1 character XML cannot hold from the key");
}

TEST(Plist, ReadsAFile) {
    // The path is joined by the compiler, so the macro has to expand to a string literal.
    const engine::PlistReadResult read =
        engine::readPlistFile(GLOWUP_TEST_FIXTURES "/core/plist/sample.plist");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.value["title"].asString(), "おはよう、世界！");
    EXPECT_EQ(read.value["frames"][std::size_t{1}]["name"].asString(), "heart.png");
    EXPECT_EQ(read.value["frames"][std::size_t{1}]["rotated"], Value(true));
    EXPECT_EQ(read.value["version"].asInt(), 3);
}

// The folder is real but the file in it was never made. The path must appear in both the error and
// the log, so that a caller who ignores the result still leaves a trace.
TEST(Plist, AMissingFileIsAnErrorNamingIt) {
    testsupport::TempDir dir;
    LogLines log;
    const std::string path = dir.file("absent.plist");
    const engine::PlistReadResult read = engine::readPlistFile(path);
    EXPECT_FALSE(read.ok);
    EXPECT_NE(read.error.find(path), std::string::npos);
    EXPECT_TRUE(log.any(path));
}

}  // namespace
