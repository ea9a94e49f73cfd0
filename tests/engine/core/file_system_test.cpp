/*
 * These tests look names up in real folders made afresh for each fixture test. SetUp writes the
 * same relative name into two folders with different contents, so the text read back tells which
 * folder answered. The later tests turn to names that must not resolve at all, where both the
 * empty result and the log line are checked, and to reading bytes unchanged.
 */
#include "engine/core/file_system.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace {

using engine::FileSystem;
using testsupport::LogLines;
using testsupport::TempDir;
using testsupport::writeFileOrDie;

// Two asset folders: "mod" overrides some files of "base".
class FileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        base = dir.file("base");
        mod = dir.file("mod");
        ::mkdir(base.c_str(), 0755);
        ::mkdir(mod.c_str(), 0755);
        ::mkdir((base + "/panels").c_str(), 0755);
        writeFileOrDie(base + "/panels/op.json", "base op");
        writeFileOrDie(base + "/only-base.txt", "base only");
        // Differs from panels/op.json only in its separator, so a lookup that confused the two
        // would read "unrelated".
        writeFileOrDie(mod + "/panels-op.json", "unrelated");
        ::mkdir((mod + "/panels").c_str(), 0755);
        writeFileOrDie(mod + "/panels/op.json", "mod op");
    }

    TempDir dir;
    std::string base;
    std::string mod;
};

TEST_F(FileSystemTest, SearchPathsAreTriedInOrder) {
    FileSystem files;
    files.addSearchPath(mod);
    files.addSearchPath(base + "/");  // a trailing slash is dropped
    ASSERT_EQ(files.searchPaths().size(), 2U);
    EXPECT_EQ(files.searchPaths()[1], base);

    EXPECT_EQ(files.fullPath("panels/op.json"), mod + "/panels/op.json");
    EXPECT_EQ(files.fullPath("only-base.txt"), base + "/only-base.txt");
    EXPECT_EQ(files.readFile("panels/op.json"), "mod op");
    EXPECT_EQ(files.readFile("only-base.txt"), "base only");

    // Setting replaces the whole list. With base now first, the same name gives "base op" instead
    // of "mod op".
    files.setSearchPaths({base, mod});
    EXPECT_EQ(files.readFile("panels/op.json"), "base op");
    files.addSearchPath(mod);  // already there: the order stays
    EXPECT_EQ(files.searchPaths().size(), 2U);
}

TEST_F(FileSystemTest, MissingNamesAreEmpty) {
    FileSystem files;
    // The file is on disk already, so only the empty search list can make this fail.
    EXPECT_EQ(files.fullPath("panels/op.json"), "") << "no search path, nothing found";
    files.addSearchPath(base);
    EXPECT_EQ(files.fullPath("nope.png"), "");
    EXPECT_EQ(files.fullPath(""), "");
    EXPECT_FALSE(files.exists("nope.png"));
    EXPECT_TRUE(files.exists("panels/op.json"));
    // A missing file reads as nullopt, which callers can tell from a file that exists but is
    // empty.
    EXPECT_EQ(files.readFile("nope.png"), std::nullopt);
}

TEST_F(FileSystemTest, AbsoluteNamesAreRefused) {
    FileSystem files;
    files.addSearchPath(mod);
    LogLines log;
    // The file exists: a name from data must still not reach it.
    const std::string absolute = base + "/only-base.txt";
    // A leading backslash is refused as well, with the same message that names '/'.
    for (const std::string& name : {absolute, std::string("/etc/passwd"), std::string("\\only-base.txt")}) {
        EXPECT_EQ(files.fullPath(name), "") << name;
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_EQ(files.readFile(name), std::nullopt) << name;
        EXPECT_TRUE(log.any({"refused", name, "may not start with '/'"})) << name << "\n" << log.text();
    }
}

TEST_F(FileSystemTest, ParentSegmentsAreRefused) {
    FileSystem files;
    // Searching from the subfolder makes "../only-base.txt" point at a file that exists, so the
    // refusal cannot be mistaken for a plain miss.
    files.addSearchPath(base + "/panels");
    LogLines log;
    // "a/.." never leaves the folder and is still refused: one parent segment anywhere is enough,
    // and a backslash separates segments too.
    for (const char* name :
         {"../only-base.txt", "a/../../only-base.txt", "..", "a/..", "..\\only-base.txt"}) {
        EXPECT_EQ(files.fullPath(name), "") << name;
        EXPECT_TRUE(log.any({"refused", name})) << name << "\n" << log.text();
    }
    EXPECT_EQ(files.readFile("../only-base.txt"), std::nullopt);
    // Dots that are not a whole segment are ordinary names.
    EXPECT_FALSE(FileSystem::hasParentSegment("a..b/..c/d.."));
    EXPECT_FALSE(FileSystem::hasParentSegment("./op.json"));
    EXPECT_TRUE(FileSystem::hasParentSegment("x/../y"));
}

TEST_F(FileSystemTest, ReadsBinaryFilesWhole) {
    std::string bytes;
    for (int i = 0; i < 200000; ++i) {
        // 31 is odd, so the values run through all 256 bytes before repeating. The first byte is
        // zero, which would cut short a reader that treats the data as a C string.
        bytes += static_cast<char>(i * 31 % 256);
    }
    writeFileOrDie(base + "/blob.bin", bytes);
    FileSystem files;
    files.addSearchPath(base);
    EXPECT_EQ(files.readFile("blob.bin"), bytes);

    std::string out;
    EXPECT_TRUE(FileSystem::readWholeFile(base + "/blob.bin", out));
    EXPECT_EQ(out, bytes);
    EXPECT_FALSE(FileSystem::readWholeFile(base + "/missing", out));
    // errno is checked straight after the failed read, before another call can change it.
    EXPECT_EQ(errno, ENOENT);
    EXPECT_FALSE(FileSystem::readWholeFile(base, out)) << "a folder is not a file";
}

TEST(FileSystem, WritablePath) {
    FileSystem files;
    EXPECT_EQ(files.writablePath(), "");
    const TempDir data;
    files.setWritablePath(data.path());
    EXPECT_EQ(files.writablePath(), data.path());
}

}  // namespace
