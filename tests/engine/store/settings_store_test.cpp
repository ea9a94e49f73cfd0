/*
 * Checks a key-value store that keeps its values in memory and saves them as a plist file with a
 * backup beside it. Values go from a setter through flush(), which replaces the main file, to
 * syncToDisk(), which ends a frame and settles which file may become the next backup. open() goes
 * the other way and ends up with the main file, the backup or an empty store. The damage cases
 * overwrite files in the fixture's temporary folder before a store opens them. The last test kills
 * a forked writer again and again and checks that each kill leaves one whole state.
 */
#include "engine/store/settings_store.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/file_system.h"
#include "engine/core/plist.h"
#include "engine/core/random.h"
#include "support/log_lines.h"
#include "support/temp_dir.h"

namespace {

using engine::SettingsStore;
using engine::Value;
using testsupport::LogLines;
using testsupport::TempDir;
using testsupport::writeFileOrDie;

// The result of the read is dropped, so a failure is not reported here; the caller gets whatever
// was put into content, which starts out empty.
std::string readOrEmpty(const std::string& path) {
    std::string content;
    engine::FileSystem::readWholeFile(path, content);
    return content;
}

bool isDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Returns 0 when the file cannot be examined. A save that swaps in a new file changes the inode,
// while a skipped save leaves it alone, so comparing two results shows whether a write took place
// even if the bytes are equal.
ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // Leaves "settings.plist" holding `newer` and its backup holding `older`,
    // saved in two frames (each frame ends with a sync).
    void writeTwoGenerations(int older, int newer) {
        // The sync between the flushes is what makes the older file the backup: a flush backs up
        // the last synced file, so without it there would be no generation to fall back to. A
        // failing ASSERT here returns from this helper only, and the calling test runs on.
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("generation", older);
        ASSERT_TRUE(store.flush());
        ASSERT_TRUE(store.syncToDisk());
        store.setInt("generation", newer);
        ASSERT_TRUE(store.flush());
    }

    TempDir dir;
    std::string path = dir.file("settings.plist");
};

TEST_F(SettingsStoreTest, AbsentKeysGiveTheCallersDefault) {
    SettingsStore store;
    EXPECT_EQ(store.getInt("coins", 5), 5) << "usable before open";
    ASSERT_TRUE(store.open(path)) << "an absent file is an empty store";
    EXPECT_EQ(store.getInt("coins", 5), 5);
    // The same key with another default: had the read above stored its 5, this one would give 5
    // instead of -1.
    EXPECT_EQ(store.getInt("coins", -1), -1);
    EXPECT_TRUE(store.getBool("sound", true));
    EXPECT_FALSE(store.getBool("sound", false));
    EXPECT_EQ(store.getString("name", "ヒロイン"), "ヒロイン");
    EXPECT_FALSE(store.contains("coins"));
    EXPECT_TRUE(store.snapshot().isMap());
    EXPECT_EQ(store.snapshot().size(), 0U);
    EXPECT_FALSE(engine::FileSystem::pathExists(path)) << "open writes nothing";
}

TEST_F(SettingsStoreTest, ValuesReadLenientlyAcrossTypes) {
    struct Case {
        const char* key;
        Value stored;
        int asInt;
        bool asBool;
        const char* asString;
    };
    const Case cases[] = {
        {"int", Value(12), 12, true, "12"},
        {"zero", Value(0), 0, false, "0"},
        {"intString", Value("12"), 12, true, "12"},
        {"spacedString", Value(" 7 "), 7, true, " 7 "},
        {"true", Value(true), 1, true, "true"},
        {"false", Value(false), 0, false, "false"},
        {"falseString", Value("false"), 0, false, "false"},
    };
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    for (const Case& c : cases) {
        if (c.stored.isInt()) {
            store.setInt(c.key, c.stored.asInt());
        } else if (c.stored.isBool()) {
            store.setBool(c.key, c.stored.asBool());
        } else {
            store.setString(c.key, c.stored.asString());
        }
    }
    ASSERT_TRUE(store.flush());
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(path));
    // Both stores are checked because the first answers from memory and the second from the file,
    // and a type lost in writing would show in the second alone.
    for (const SettingsStore* s : {&store, &reopened}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.key);
            EXPECT_EQ(s->snapshot()[c.key], c.stored) << "the stored type is kept";
            EXPECT_EQ(s->getInt(c.key, -99), c.asInt);
            // The default is the opposite of the expected answer, so a read that fell back to it
            // would fail. The -99 above serves the same end.
            EXPECT_EQ(s->getBool(c.key, !c.asBool), c.asBool);
            EXPECT_EQ(s->getString(c.key, "default"), c.asString);
        }
    }
}

TEST_F(SettingsStoreTest, FlushAndReopen) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("hearts", 3);
        store.setInt("hearts", 4);  // the last write wins
        store.setBool("tutorialDone", true);
        // The markup characters must be escaped in the file, and the trailing space must not be
        // trimmed when it is read back.
        store.setString("name", "主人公「…」 <&> ");
        store.setString("gone", "x");
        store.remove("gone");
        store.remove("never-there");
        EXPECT_TRUE(store.contains("hearts"));
        EXPECT_FALSE(store.contains("gone"));
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.path(), path);
    EXPECT_EQ(store.getInt("hearts", 0), 4);
    EXPECT_TRUE(store.getBool("tutorialDone", false));
    EXPECT_EQ(store.getString("name", ""), "主人公「…」 <&> ");
    EXPECT_FALSE(store.contains("gone"));
    EXPECT_EQ(store.snapshot().size(), 3U);

    const engine::PlistReadResult onDisk = engine::readPlistFile(path);
    ASSERT_TRUE(onDisk.ok) << onDisk.error;
    EXPECT_EQ(onDisk.value, store.snapshot()) << "the file is a plain plist dict";
}

// A name typed with a control character (a paste, an odd keyboard) must not
// make the whole file unreadable: the save keeps everything else.
TEST_F(SettingsStoreTest, ControlCharactersInAStringAreDroppedOnWriteAndTheFileStaysReadable) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        store.setString("user_name", std::string("ひ\x01よ\x1bり"));
        // Tab, newline and return are the control characters below 0x20 that XML 1.0 allows, so
        // they must come back unchanged while the two in user_name are dropped.
        store.setString("motto", "tab\tnewline\nreturn\r");
        store.setInt("coins", 120);
        store.setBool("tutorialDone", true);
        LogLines log;
        ASSERT_TRUE(store.flush());
        ASSERT_EQ(log.lines.size(), 1U) << log.text();
        EXPECT_EQ(log.lines[0], "plist: " + path + ": at 'user_name': dropped 2 characters XML cannot hold");
    }
    const std::string onDisk = readOrEmpty(path);
    EXPECT_EQ(onDisk.find("&#1;"), std::string::npos) << onDisk;
    EXPECT_EQ(onDisk.find("&#01;"), std::string::npos) << onDisk;
    EXPECT_EQ(onDisk.find('\x1b'), std::string::npos) << onDisk;

    LogLines log;
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(path));
    // The characters were removed when the file was written, so loading it finds nothing to drop
    // and logs nothing.
    EXPECT_TRUE(log.lines.empty()) << log.text();
    EXPECT_EQ(reopened.getString("user_name", ""), "ひより");
    EXPECT_EQ(reopened.getString("motto", ""), "tab\tnewline\nreturn\r");
    EXPECT_EQ(reopened.getInt("coins", 0), 120);
    EXPECT_TRUE(reopened.getBool("tutorialDone", false));
}

// A file by an older build (which wrote "&#01;") or by hand (a raw byte) is
// loaded whole, not swapped for the backup: only the character goes.
TEST_F(SettingsStoreTest, AStoredControlCharacterIsDroppedOnLoadAndEveryOtherKeyLoads) {
    writeFileOrDie(path,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<plist version=\"1.0\">\n"
                   "<dict>\n"
                   "\t<key>coins</key>\n"
                   "\t<integer>120</integer>\n"
                   "\t<key>motto</key>\n"
                   "\t<string>a\tb&#13;</string>\n"
                   "\t<key>old_name</key>\n"
                   "\t<string>ひ&#01;より</string>\n"
                   "\t<key>user_name</key>\n"
                   "\t<string>ひ\x01より</string>\n"
                   "\t<key>zz_last</key>\n"
                   "\t<true/>\n"
                   "</dict>\n"
                   "</plist>\n");
    LogLines log;
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    EXPECT_EQ(store.getString("user_name", ""), "ひより");
    EXPECT_EQ(store.getString("old_name", ""), "ひより");
    EXPECT_EQ(store.getString("motto", ""), "a\tb\r");
    EXPECT_EQ(store.getInt("coins", 0), 120);
    EXPECT_TRUE(store.getBool("zz_last", false));
    EXPECT_EQ(store.snapshot().size(), 5U);
    EXPECT_FALSE(log.any("damaged")) << log.text();
    ASSERT_EQ(log.lines.size(), 2U) << log.text();
    EXPECT_EQ(log.lines[0], "plist: " + path + ":9: at 'old_name': dropped 1 character XML cannot hold");
    EXPECT_EQ(log.lines[1], "plist: " + path + ":11: at 'user_name': dropped 1 character XML cannot hold");
}

TEST_F(SettingsStoreTest, AnUnchangedFlushSkipsTheWrite) {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("a", 1);
    ASSERT_TRUE(store.flush());
    const ino_t written = inodeOf(path);
    store.setInt("a", 1);  // the same value is no change
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(inodeOf(path), written);
    store.setInt("a", 2);
    ASSERT_TRUE(store.flush());
    EXPECT_NE(inodeOf(path), written) << "a real change replaces the file";
}

TEST_F(SettingsStoreTest, TheBackupIsThePreviousFile) {
    writeTwoGenerations(1, 2);
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt("generation", 3);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(engine::readPlistFile(path).value["generation"], Value(3));
    // The file that open() loaded counts as the one to back up. The helper flushed generation 2
    // without a sync after it, yet the flush of 3 in a new store moves 2 into the backup and drops
    // 1.
    EXPECT_EQ(engine::readPlistFile(path + ".bak").value["generation"], Value(2));
    EXPECT_FALSE(engine::FileSystem::pathExists(path + ".tmp"));
    EXPECT_FALSE(engine::FileSystem::pathExists(path + ".bak.tmp"));
}

// Flushes replace the file at once, but the syncs wait for the frame's end:
// one file and one folder sync however often a frame flushed. Until then the
// new file is not known to be on the disk, so the backup stays the last file
// that is.
TEST_F(SettingsStoreTest, FlushesOfOneFrameShareOneSyncAndKeepTheSyncedFileAsTheBackup) {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("generation", 1);
    ASSERT_TRUE(store.flush());
    ASSERT_TRUE(store.syncToDisk());
    const std::uint64_t syncsBefore = store.diskSyncs();

    // Generation 1 is the last synced file, so it must stay the backup through all three flushes.
    // If each flush backed up the file it replaced, the backup would be 2 or 3 by the end, neither
    // of them known to be on the disk.
    for (const int generation : {2, 3, 4}) {
        store.setInt("generation", generation);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(engine::readPlistFile(path).value["generation"], Value(generation)) << "in place at once";
        EXPECT_EQ(engine::readPlistFile(path + ".bak").value["generation"], Value(1));
    }
    EXPECT_EQ(store.diskSyncs(), syncsBefore) << "a flush waits for the frame's sync";
    EXPECT_TRUE(store.syncPending());

    ASSERT_TRUE(store.syncToDisk());
    EXPECT_EQ(store.diskSyncs(), syncsBefore + 2) << "the file and its folder, once";
    EXPECT_FALSE(store.syncPending());
    ASSERT_TRUE(store.syncToDisk());
    EXPECT_EQ(store.diskSyncs(), syncsBefore + 2) << "nothing to sync";

    store.setInt("generation", 5);
    ASSERT_TRUE(store.flush());
    // The sync covered the file as it stood then, with generation 4, so that is what the flush of
    // 5 backs up; 2 and 3 were never a backup.
    EXPECT_EQ(engine::readPlistFile(path + ".bak").value["generation"], Value(4)) << "the synced file";
}

struct Damage {
    const char* name;
    // Turns the good main file's bytes into damaged ones.
    std::string (*apply)(const std::string& good);
    // GoogleTest finds this by name when it prints a parameter. Without it a failure would show
    // the raw bytes of the struct.
    friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

class SettingsStoreDamage : public SettingsStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(SettingsStoreDamage, FallsBackToTheBackupWithALogLine) {
    writeTwoGenerations(1, 2);
    writeFileOrDie(path, GetParam().apply(readOrEmpty(path)));

    LogLines log;
    SettingsStore store;
    EXPECT_TRUE(store.open(path));
    EXPECT_EQ(store.getInt("generation", 0), 1) << "the backup's values";
    EXPECT_TRUE(log.any({path, "damaged", ".bak"})) << log.text();

    // The next flush repairs the main file and keeps the good backup.
    ASSERT_TRUE(store.flush());
    // No value was set after open(), so a store that took itself for unchanged would skip this
    // flush and leave the damaged file in place. The backup must still be 1 too: the damaged main
    // file must not be moved over the only good copy.
    EXPECT_EQ(engine::readPlistFile(path).value["generation"], Value(1));
    EXPECT_EQ(engine::readPlistFile(path + ".bak").value["generation"], Value(1));
}

// The cases range from bytes that are no XML at all to a sound plist with the wrong root or a
// value that does not parse, since open() must reject them all alike. Garbage gives its length,
// 10, because its first byte is zero and the string would otherwise end up empty.
const Damage kDamages[] = {
    {"TruncatedInHalf", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"TruncatedNearTheEnd", [](const std::string& good) { return good.substr(0, good.size() - 10); }},
    {"Empty", [](const std::string&) { return std::string(); }},
    {"Garbage", [](const std::string&) { return std::string("\x00\x01garbage\xff", 10); }},
    {"RootIsNotADict",
     [](const std::string&) { return std::string("<plist><array><integer>2</integer></array></plist>"); }},
    {"BadValue",
     [](const std::string&) {
         return std::string("<plist><dict><key>generation</key><integer>two</integer></dict></plist>");
     }},
};

// GoogleTest takes only letters, digits and underscores in these names, and each must be unique,
// so a new entry in the table needs a name of that kind.
INSTANTIATE_TEST_SUITE_P(Table, SettingsStoreDamage, ::testing::ValuesIn(kDamages),
                         [](const ::testing::TestParamInfo<Damage>& param) { return param.param.name; });

TEST_F(SettingsStoreTest, BothFilesDamagedStartsEmpty) {
    writeTwoGenerations(1, 2);
    writeFileOrDie(path, "<plist><dict>");
    writeFileOrDie(path + ".bak", "");
    LogLines log;
    SettingsStore store;
    // False means that saved values were lost, not that the store is unusable: it starts empty. A
    // file that is absent, or one recovered from its backup, gives true.
    EXPECT_FALSE(store.open(path));
    EXPECT_EQ(store.snapshot().size(), 0U);
    EXPECT_TRUE(log.any({path, "damaged"})) << log.text();
    EXPECT_TRUE(log.any({path + ".bak", "damaged too", "empty"})) << log.text();
}

TEST_F(SettingsStoreTest, ValuesOfTheWrongTypeReadAsTheDefaultWithOneLogLinePerKey) {
    writeFileOrDie(
        path,
        "<plist><dict><key>coins</key><dict/><key>hearts</key><array/><key>word</key><string>abc</string>"
        "<key>flag</key><string>maybe</string><key>ok</key><integer>4</integer></dict></plist>");
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    LogLines log;
    // Each pass makes five reads of the wrong type over four keys, because "coins" is read both as
    // an integer and as a string. Two passes make ten such reads and must still give four lines.
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(store.getInt("coins", 7), 7);
        EXPECT_EQ(store.getInt64("hearts", 5), 5);
        EXPECT_EQ(store.getInt("word", -1), -1);
        EXPECT_TRUE(store.getBool("flag", true));
        EXPECT_EQ(store.getString("coins", "none"), "none");
        EXPECT_EQ(store.getInt("ok", 0), 4);
    }
    EXPECT_TRUE(log.any({path, "\"coins\"", "a dict", "expected an integer"})) << log.text();
    EXPECT_TRUE(log.any({path, "\"hearts\"", "an array", "expected an integer"})) << log.text();
    EXPECT_TRUE(log.any({path, "\"word\"", "a string", "expected an integer"})) << log.text();
    EXPECT_TRUE(log.any({path, "\"flag\"", "a string", "expected a boolean"})) << log.text();
    // Once per key, however often it is read: "coins" read as an int and as a string is one line.
    EXPECT_EQ(log.lines.size(), 4u) << log.text();
    // A new value of the right type ends it.
    store.setInt("coins", 9);
    EXPECT_EQ(store.getInt("coins", 7), 9);
}

TEST_F(SettingsStoreTest, EpochSecondsPast2038AreWholeSixtyFourBitIntegers) {
    // 2040-01-01 00:00:00 UTC, beyond the int range.
    constexpr std::int64_t k2040 = 2'208'988'800;
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        store.setInt64("background_time", k2040);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(store.getInt64("background_time", 0), k2040);
    }
    EXPECT_NE(readOrEmpty(path).find("<integer>2208988800</integer>"), std::string::npos)
        << readOrEmpty(path);
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.getInt64("background_time", 0), k2040);
    // 2208988800 is above the largest int, 2147483647. Cutting it to 32 bits would give
    // -2085978496, a time before 1970, so the read stops at the limit instead.
    EXPECT_EQ(reopened.getInt("background_time", 0), std::numeric_limits<int>::max())
        << "clamped, never negative";

    // A file written when times were 32-bit reads the same.
    writeFileOrDie(path,
                   "<plist><dict><key>background_time</key><integer>1775001600</integer></dict></plist>");
    SettingsStore old;
    ASSERT_TRUE(old.open(path));
    EXPECT_EQ(old.getInt64("background_time", 0), 1'775'001'600);
    old.setInt("small", -5);
    EXPECT_EQ(old.getInt64("small", 0), -5);
}

TEST_F(SettingsStoreTest, BothFilesDamagedAreKeptAsideBeforeAnyFlushOverwritesThem) {
    constexpr std::int64_t kNow = 2'208'988'800;
    writeTwoGenerations(1, 2);
    // The two texts are cut at different places and hold different generations, so the checks
    // below can tell which file ended up under which name.
    const std::string damagedMain = "<plist><dict><key>generation</key><integer>2</inte";
    const std::string damagedBackup = "<plist><dict><key>generation</key><integer>1</in";
    writeFileOrDie(path, damagedMain);
    writeFileOrDie(path + ".bak", damagedBackup);
    // A name already taken (an earlier damage in the same second) is not overwritten either.
    writeFileOrDie(path + ".damaged-2208988800", "older damage");

    LogLines log;
    SettingsStore store;
    // The time passed in becomes part of the kept names, which is why the test can predict them.
    // The main file's first choice is already taken, so it gets "-2"; the backup's name is free
    // and has no suffix.
    EXPECT_FALSE(store.open(path, kNow));
    const std::string keptMain = path + ".damaged-2208988800-2";
    const std::string keptBackup = path + ".bak.damaged-2208988800";
    EXPECT_EQ(store.keptDamagedFiles(), (std::vector<std::string>{keptMain, keptBackup}));
    EXPECT_TRUE(log.any({"kept the damaged", "'" + path + "'", keptMain})) << log.text();
    EXPECT_TRUE(log.any({"kept the damaged", path + ".bak", keptBackup})) << log.text();

    // Two flushes: the first writes PATH, the second makes it the backup.
    store.setInt("generation", 3);
    ASSERT_TRUE(store.flush());
    store.setInt("generation", 4);
    ASSERT_TRUE(store.flush());
    EXPECT_EQ(readOrEmpty(keptMain), damagedMain);
    EXPECT_EQ(readOrEmpty(keptBackup), damagedBackup);
    EXPECT_EQ(readOrEmpty(path + ".damaged-2208988800"), "older damage");

    // The next launch finds good files: nothing is kept or lost again.
    SettingsStore next;
    EXPECT_TRUE(next.open(path, kNow + 60));
    EXPECT_TRUE(next.keptDamagedFiles().empty());
    EXPECT_EQ(next.getInt("generation", 0), 4);
}

TEST_F(SettingsStoreTest, ADamagedFileRecoveredFromTheBackupIsKeptButLosesNoProgress) {
    writeTwoGenerations(1, 2);
    writeFileOrDie(path, "<plist><dict>");
    SettingsStore store;
    LogLines log;
    EXPECT_TRUE(store.open(path, 100));
    EXPECT_EQ(store.getInt("generation", 0), 1);
    // The list reports lost progress, not every file set aside: here it is empty although the
    // damaged file was kept under ".damaged-100". Code that wants to tell the player about a loss
    // can go by the list alone.
    EXPECT_TRUE(store.keptDamagedFiles().empty()) << "the backup's progress was read";
    EXPECT_EQ(readOrEmpty(path + ".damaged-100"), "<plist><dict>");
}

TEST_F(SettingsStoreTest, AFailingFlushIsLoggedOncePerRunAndItsEndIsLoggedToo) {
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    // A folder under the temporary file's name makes each save fail. It has to be made after
    // open(), which clears away whatever was left under that name.
    ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0755), 0);
    LogLines log;
    for (int i = 0; i < 3; ++i) {
        // The value differs in each round, so no flush is skipped as unchanged and all three
        // really try to write.
        store.setInt("generation", i);
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(store.saveFailing());
    }
    EXPECT_EQ(store.saveFailureRuns(), 1u);
    ASSERT_EQ(log.lines.size(), 1u) << log.text();
    EXPECT_TRUE(log.any({"cannot save", path, "stay in memory"})) << log.text();

    // The next write after the obstacle went retries and saves what memory kept.
    ASSERT_EQ(::rmdir((path + ".tmp").c_str()), 0);
    store.setBool("later", true);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.saveFailing());
    EXPECT_TRUE(log.any({"saved", path, "again after 3 failed attempts"})) << log.text();
    // Only "later" was set after the folder went, so finding 2 here shows that the value of the
    // last failed attempt was still waiting to be written.
    EXPECT_EQ(engine::readPlistFile(path).value["generation"], Value(2));

    // A new failure is a new run, logged again.
    ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0755), 0);
    store.setInt("generation", 9);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(store.saveFailureRuns(), 2u);
    // One line for the first run of failures, one for its end and one for the second run.
    EXPECT_EQ(log.lines.size(), 3u) << log.text();
}

TEST_F(SettingsStoreTest, DamagedWithoutBackupStartsEmpty) {
    writeFileOrDie(path, "not a plist");
    LogLines log;
    SettingsStore store;
    EXPECT_FALSE(store.open(path));
    EXPECT_EQ(store.snapshot().size(), 0U);
    EXPECT_TRUE(log.any({"no backup", "empty"})) << log.text();
    // This must be an ASSERT, as the next line reads element 0.
    ASSERT_EQ(store.keptDamagedFiles().size(), 1u);
    EXPECT_EQ(readOrEmpty(store.keptDamagedFiles()[0]), "not a plist");
}

TEST_F(SettingsStoreTest, AMissingMainFileIsRestoredFromTheBackup) {
    writeTwoGenerations(1, 2);
    ASSERT_EQ(::unlink(path.c_str()), 0);
    LogLines log;
    SettingsStore store;
    EXPECT_TRUE(store.open(path));
    // The backup is one save behind, so the result is 1 and not the 2 that was deleted. With
    // neither file there, open() would give an empty store instead.
    EXPECT_EQ(store.getInt("generation", 0), 1);
    EXPECT_TRUE(log.any({path, "missing"})) << log.text();
}

TEST_F(SettingsStoreTest, ALeftoverTempFileIsIgnoredAndRemoved) {
    writeTwoGenerations(1, 2);
    writeFileOrDie(path + ".tmp", "<plist><dict><key>generation</key><integer>9</inte");
    writeFileOrDie(path + ".bak.tmp", "half a backup");
    LogLines log;
    SettingsStore store;
    EXPECT_TRUE(store.open(path));
    // The temporary file holds 9 and the main file 2. A temporary file is a save that did not
    // finish, so open() must take nothing from it.
    EXPECT_EQ(store.getInt("generation", 0), 2);
    EXPECT_FALSE(engine::FileSystem::pathExists(path + ".tmp"));
    EXPECT_FALSE(engine::FileSystem::pathExists(path + ".bak.tmp"));
    EXPECT_TRUE(log.any({path + ".tmp", "leftover"})) << log.text();
}

TEST_F(SettingsStoreTest, AFailedFlushKeepsThePreviousFileAndTheValues) {
    writeTwoGenerations(1, 2);
    SettingsStore store;
    ASSERT_TRUE(store.open(path));
    store.setInt("generation", 3);
    store.setString("note", "unsaved");

    // The temporary file's name is taken by a folder: creating it fails (root
    // ignores read-only folders, so the test cannot use one).
    ASSERT_EQ(::mkdir((path + ".tmp").c_str(), 0755), 0);
    {
        LogLines log;
        EXPECT_FALSE(store.flush());
        EXPECT_TRUE(log.any({path, path + ".tmp", "Is a directory"})) << log.text();
    }
    EXPECT_EQ(store.getInt("generation", 0), 3) << "the values stay in memory";
    EXPECT_EQ(engine::readPlistFile(path).value["generation"], Value(2)) << "the previous file is intact";
    EXPECT_EQ(engine::readPlistFile(path + ".bak").value["generation"], Value(1));

    {
        LogLines quiet;  // the reopen removes the leftover folder and says so
        // A second store on the same path while the first is still alive. It shows what a new
        // launch would read, and its open() also removes the blocking folder; the first store's
        // flush further down succeeds because of that.
        SettingsStore previous;
        EXPECT_TRUE(previous.open(path));
        EXPECT_EQ(previous.getInt("generation", 0), 2);
        EXPECT_FALSE(previous.contains("note"));
    }
    EXPECT_FALSE(isDirectory(path + ".tmp"));

    // Once the obstacle is gone, a later flush saves the values kept in memory.
    ASSERT_TRUE(store.flush());
    SettingsStore reopened;
    ASSERT_TRUE(reopened.open(path));
    EXPECT_EQ(reopened.getInt("generation", 0), 3);
    EXPECT_EQ(reopened.getString("note", ""), "unsaved");
}

TEST_F(SettingsStoreTest, AFlushIntoAFolderThatIsAFileFails) {
    const std::string notAFolder = dir.file("data");
    writeFileOrDie(notAFolder, "a regular file where the data folder should be");
    const std::string inside = notAFolder + "/settings.plist";
    SettingsStore store;
    // Nothing can exist below a regular file, so this looks like an absent file and opens as an
    // empty store. The problem first shows when flush() tries to write.
    EXPECT_TRUE(store.open(inside));
    store.setInt("a", 1);
    LogLines log;
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.any({inside, "Not a directory"})) << log.text();
    EXPECT_EQ(store.getInt("a", 0), 1);
}

TEST_F(SettingsStoreTest, FlushBeforeOpenFails) {
    SettingsStore store;
    store.setInt("a", 1);
    LogLines log;
    // The setter works without a path, but a flush has nowhere to write until open() has given it
    // one.
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.any("before open")) << log.text();
}

// ---- The crash test --------------------------------------------------------

// One consistent state: every key is derived from n, and the string's length
// makes successive files differ in size.
void writeState(SettingsStore& store, int n) {
    store.setInt("n", n);
    store.setInt("check", n * 7);
    store.setBool("even", n % 2 == 0);
    // The text is n copies of one letter, for example 27 times 'b' for n = 27. Files of two states
    // therefore differ in length as well as in content, and a mix of both cannot pass as either. n
    // must not be negative, since the cast would make it a huge length.
    store.setString("text", std::string(static_cast<std::size_t>(n), static_cast<char>('a' + n % 26)));
}

// Empty when `values` is a complete state, else what is wrong.
std::string stateProblem(const Value& values) {
    // n is checked first because the other three keys are judged by it, and asInt() is called only
    // once the value is known to be an integer.
    if (!values["n"].isInt()) {
        return "no integer n";
    }
    const int n = values["n"].asInt();
    if (values["check"] != Value(n * 7)) {
        return "check does not match n=" + std::to_string(n);
    }
    if (values["even"] != Value(n % 2 == 0)) {
        return "even does not match n=" + std::to_string(n);
    }
    if (values["text"] != Value(std::string(static_cast<std::size_t>(n), static_cast<char>('a' + n % 26)))) {
        return "text does not match n=" + std::to_string(n);
    }
    return {};
}

// Runs in the forked child: flushes successive states until killed. Never
// returns into gtest.
[[noreturn]] void runWriter(const std::string& path) {
    engine::log::setStderrEnabled(false);
    SettingsStore store;
    store.open(path);
    int n = store.getInt("n", -1);
    // The result of open() is not used; the state itself is checked instead, so a bad start ends
    // with status 2. Statuses 3 and 4 stand for a failed flush and a failed sync. _exit() skips
    // the exit handlers and stream buffers that the child inherited from the test process.
    if (n < 0 || !stateProblem(store.snapshot()).empty()) {
        ::_exit(2);
    }
    // Frames as the game runs them: a settings tap flushes three times, and
    // the frame's end syncs once.
    for (;;) {
        // n grows with every flush, so one frame writes for example 1, 2 and 3 and then syncs. A
        // kill can fall inside a flush, between two of them or in the sync.
        for (int flush = 0; flush < 3; ++flush) {
            writeState(store, ++n);
            if (!store.flush()) {
                ::_exit(3);
            }
        }
        if (!store.syncToDisk()) {
            ::_exit(4);
        }
    }
}

TEST_F(SettingsStoreTest, AWriterKilledAtAnyMomentLeavesACompleteState) {
    {
        SettingsStore store;
        ASSERT_TRUE(store.open(path));
        // The writer refuses to start without a complete state, so state 0 has to be on file
        // before the first fork.
        writeState(store, 0);
        ASSERT_TRUE(store.flush());
    }
    // The fixed seed repeats the same delays in each run, but where a kill lands in the writer
    // still depends on how the system schedules it.
    engine::Random random(20240615);
    const auto started = std::chrono::steady_clock::now();
    int last = 0;
    int progressed = 0;
    int interruptedSaves = 0;
    int iterations = 0;
    for (; iterations < 200; ++iterations) {
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            runWriter(path);
        }
        ::usleep(static_cast<useconds_t>(random.uniformInt(0, 15000)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // kill() also succeeds on a child that has exited but has not been waited for, so its
        // result proves nothing. The wait status shows whether the writer was still running or had
        // stopped with one of its own exit codes.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself, exit status " << WEXITSTATUS(status) << ", at iteration "
            << iterations;

        LogLines log;  // a kill mid-save leaves PATH.tmp, whose removal is logged
        SettingsStore store;
        ASSERT_TRUE(store.open(path)) << log.text();
        ASSERT_EQ(stateProblem(store.snapshot()), "") << "iteration " << iterations;
        ASSERT_FALSE(log.any("damaged")) << log.text();
        interruptedSaves += log.any("leftover") ? 1 : 0;
        const int n = store.getInt("n", -1);
        // Killing a process loses nothing it had already handed to the system, so a flushed state
        // must survive even without its sync. The next writer carries on from the state found
        // here, so n cannot fall from one round to the next. A power failure is not covered by
        // this.
        ASSERT_GE(n, last) << "an older state than the last one seen, iteration " << iterations;
        progressed += n > last ? 1 : 0;
        last = n;

        // The backup, when there is one, is a complete state too and not newer.
        if (engine::FileSystem::pathExists(path + ".bak")) {
            const engine::PlistReadResult backup = engine::readPlistFile(path + ".bak");
            ASSERT_TRUE(backup.ok) << backup.error;
            ASSERT_EQ(stateProblem(backup.value), "") << "backup, iteration " << iterations;
            ASSERT_LE(backup.value["n"].asInt(), n);
        }
        // open() above must have removed what an interrupted save left behind.
        ASSERT_FALSE(engine::FileSystem::pathExists(path + ".tmp"));
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(18)) {
            break;  // a slow disk: keep the test bounded, with what was done so far
        }
    }
    RecordProperty("iterations", iterations);
    RecordProperty("lastState", last);
    // This is recorded but not checked, since how many kills fall inside a save is a matter of
    // timing.
    RecordProperty("interruptedSaves", interruptedSaves);
    EXPECT_GE(iterations, 50);
    // Without this the test could pass while each kill came before the first flush and nothing was
    // tried. With all 200 rounds done, at least 51 must have found a newer state than the round
    // before.
    EXPECT_GT(progressed, iterations / 4) << "the writer rarely got a flush done before the kill";
}

}  // namespace
