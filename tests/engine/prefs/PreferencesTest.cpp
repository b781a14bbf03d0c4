/*
 * Exercises a key-value store kept in an SQLite file: what it reads back, and how it behaves when
 * the file is damaged, locked, read-only or reduced to its log. The file tests give the store a
 * fresh temporary directory, spoil or block it from outside, then compare three witnesses: the
 * store's own answers, the captured log lines, and the bytes or rows on disk. A raw SQLite
 * connection serves both to read what was committed and to hold the write lock. Where a test
 * reopens the file after a failure, the first store is closed beforehand, because closing can
 * still write.
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/log/Log.h"

namespace fs = std::filesystem;
using ed::LogCapture;
using ed::Preferences;

namespace {

// A file that cannot be opened reads as an empty string, so a caller that depends on content has
// to check the size itself.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes can be read back on the next line.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// A second connection to the same file, as the sqlite3 shell or another copy of the game would
// hold it.
class RawDb {
 public:
  // SQLite creates the database if the file is not there, which the cases that build a table from
  // nothing rely on.
  explicit RawDb(const fs::path& file) { sqlite3_open(file.c_str(), &db_); }
  ~RawDb() { sqlite3_close(db_); }
  bool exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
  // Joins columns with "|" and ends a row with a newline, so the columns cur_level, 3 and integer
  // become "cur_level|3|integer\n". A query that fails on its first step gives "", the same as one
  // that finds no rows.
  std::string rows(const char* sql) {
    std::string out;
    sqlite3_exec(
        db_, sql,
        [](void* o, int n, char** values, char**) {
          // The callback has to convert to a plain C function pointer, so it captures nothing and
          // gets the output string through the void pointer. Returning 0 lets SQLite go on to the
          // next row.
          auto& s = *static_cast<std::string*>(o);
          for (int i = 0; i < n; ++i) s += std::string(values[i] ? values[i] : "NULL") + (i + 1 < n ? "|" : "\n");
          return 0;
        },
        &out, nullptr);
    return out;
  }

 private:
  sqlite3* db_ = nullptr;
};

class PreferencesFile : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/ed-prefs-XXXXXX";
    dir_ = mkdtemp(tmpl);
  }
  void TearDown() override {
    // Some tests take away write permission on the directory, and without it the files inside
    // could not be removed.
    chmod(dir_.c_str(), 0755);
    fs::remove_all(dir_);
  }
  fs::path file() const { return dir_ / "prefs.sqlite3"; }
  // Matches by prefix, so the "-wal" and "-shm" companions of a moved file are found too. The
  // order is whatever the directory gives.
  std::vector<fs::path> asideFiles() const {
    std::vector<fs::path> found;
    for (auto& e : fs::directory_iterator(dir_))
      if (e.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0) found.push_back(e.path());
    return found;
  }

  fs::path dir_;
};

}  // namespace

TEST(Preferences, RoundTripsIntegersAndTextsUnderAwkwardKeys) {
  Preferences prefs("");
  // The explicit length 10 keeps the zero byte and what follows it; without it the key would end
  // at "nul".
  const std::vector<std::string> keys = {"goldCount", "it's", "say \"hi\"", "'); DELETE FROM prefs; --",
                                         "完成后要打开的OBJ", "🚪 door 8", "", std::string("nul\0inside", 10)};
  int n = 0;
  for (const auto& key : keys) {
    prefs.setInt(key + "#i", n);
    prefs.setString(key + "#s", key + " → " + std::to_string(n));
    ++n;
  }
  // Reading starts after all the writes, so a key that was cut short or mixed up with another
  // shows up as a wrong number.
  n = 0;
  for (const auto& key : keys) {
    EXPECT_EQ(prefs.getInt(key + "#i", -1), n) << key;
    EXPECT_EQ(prefs.getString(key + "#s"), key + " → " + std::to_string(n)) << key;
    ++n;
  }
  prefs.setInt("min", INT_MIN);
  prefs.setInt("max", INT_MAX);
  // A default string_view has a null data pointer. It must be stored as an empty text, distinct
  // from a missing key, which would answer "default" below.
  prefs.setString("empty", std::string_view());
  EXPECT_EQ(prefs.getInt("min"), INT_MIN);
  EXPECT_EQ(prefs.getInt("max"), INT_MAX);
  EXPECT_EQ(prefs.getString("empty", "default"), "");
  EXPECT_TRUE(prefs.hasKey("empty"));
}

TEST(Preferences, IntegerAndTextShareOneKeySpaceAndAnswerTheDefaultAcrossTypes) {
  Preferences prefs("");
  EXPECT_EQ(prefs.getInt("k", 7), 7);
  EXPECT_EQ(prefs.getString("k", "none"), "none");
  EXPECT_FALSE(prefs.hasKey("k"));

  prefs.setInt("k", 12);
  // Nothing is converted between types: the key exists, yet asking for a text gets the caller's
  // default and not "12".
  EXPECT_EQ(prefs.getString("k", "none"), "none");
  EXPECT_TRUE(prefs.hasKey("k"));

  prefs.setString("k", "12");  // replaces the integer; a digit text is still text
  EXPECT_EQ(prefs.getInt("k", -1), -1);
  EXPECT_EQ(prefs.getString("k"), "12");
}

TEST(Preferences, DeletesOneOrAll) {
  Preferences prefs("");
  prefs.setInt("a", 1);
  prefs.setString("b", "two");
  prefs.setInt("c", 3);
  prefs.deleteKey("a");
  prefs.deleteKey("missing");
  EXPECT_FALSE(prefs.hasKey("a"));
  EXPECT_EQ(prefs.getInt("a", 9), 9);
  EXPECT_EQ(prefs.getString("b"), "two");

  prefs.deleteAll();
  EXPECT_FALSE(prefs.hasKey("b"));
  EXPECT_FALSE(prefs.hasKey("c"));
  prefs.setInt("c", 4);
  EXPECT_EQ(prefs.getInt("c"), 4);
}

TEST_F(PreferencesFile, EveryWriteIsOnDiskWhenTheCallReturnsAndSurvivesReopening) {
  // Neither directory exists yet, so the store has to create the whole path.
  auto nested = dir_ / "a" / "b";
  Preferences prefs(nested.string());
  EXPECT_EQ(prefs.filePath(), (nested / "prefs.sqlite3").string());
  prefs.setInt("cur_level", 3);
  prefs.setString("inventory", "key1,rope");
  prefs.setInt("gone", 1);
  prefs.deleteKey("gone");

  // Another connection sees the entries while the store is still open: nothing waits in a
  // buffer, and the table reads plainly.
  RawDb raw(nested / "prefs.sqlite3");
  EXPECT_EQ(raw.rows("SELECT key, value, typeof(value) FROM prefs ORDER BY key"),
            "cur_level|3|integer\ninventory|key1,rope|text\n");
  EXPECT_EQ(raw.rows("PRAGMA journal_mode"), "wal\n");

  // Opened while the first store is still open, so these values cannot owe anything to work done
  // on closing.
  Preferences again(nested.string());
  EXPECT_EQ(again.getInt("cur_level"), 3);
  EXPECT_EQ(again.getString("inventory"), "key1,rope");
  EXPECT_FALSE(again.hasKey("gone"));
}

TEST_F(PreferencesFile, AnUnusableFileIsMovedAsideWithOneErrorAndTheStoreStartsEmpty) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> spoil;
  };
  const std::vector<Case> cases = {
      {"garbage", [](const fs::path& f) { writeFile(f, std::string(5000, '\x5a') + "not a database"); }},
      {"emptied file with a log", [](const fs::path& f) { writeFile(f, ""); }},
      {"foreign prefs table",
       [](const fs::path& f) {
         RawDb db(f);
         db.exec("CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('x', 1.5)");
       }},
      {"prefs table with an integer key",
       [](const fs::path& f) {
         RawDb db(f);
         db.exec("CREATE TABLE prefs(key INTEGER PRIMARY KEY NOT NULL, value); INSERT INTO prefs VALUES(5, 1)");
       }},
      {"damaged page",
       [](const fs::path& f) {
         {
           RawDb db(f);
           // The rollback journal puts the rows in the main file itself, and 2000 of them spread
           // the table over many pages. The connection closes before the bytes are read and
           // altered.
           db.exec("PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                   "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000)"
                   "INSERT INTO prefs SELECT 'key' || i, i FROM n");
         }
         std::string bytes = readFile(f);
         // With 4096-byte pages this overwrites offsets 4104 to 12287, nearly all of pages 2 and
         // 3. Page 1, with the file header and the schema, stays intact, so the damage lies in the
         // table's content.
         for (size_t i = 4096 + 8; i < 4096 * 3; ++i) bytes[i] = '\xff';
         writeFile(f, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.spoil(file());
    writeFile(file().string() + "-wal", "its log travels with it");
    // Taken before the store opens the file, as the reference for the moved copy.
    std::string original = readFile(file());

    LogCapture log;
    {
      Preferences prefs(dir_.string());
      EXPECT_EQ(log.errors(), 1);
      EXPECT_TRUE(log.contains("moved aside to " + (dir_ / "prefs.sqlite3.corrupt-").string()));
      EXPECT_FALSE(prefs.hasKey("key5"));
      prefs.setInt("fresh", 1);
    }
    auto aside = asideFiles();
    // Leaves just the main file in the list. Its log is checked below under the same name plus
    // "-wal", the name by which SQLite pairs a log with its database.
    std::erase_if(aside, [](const fs::path& p) { return p.string().ends_with("-wal") || p.string().ends_with("-shm"); });
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(readFile(aside[0]) == original) << "the moved copy differs from the damaged file";
    EXPECT_EQ(readFile(aside[0].string() + "-wal"), "its log travels with it");
    // Reopening finds the new entry and adds no error, so the replacement file is a sound
    // database.
    EXPECT_EQ(Preferences(dir_.string()).getInt("fresh"), 1);
    EXPECT_EQ(log.errors(), 1);
  }
}

TEST_F(PreferencesFile, TwoDamagedFilesInTheSameSecondKeepBothCopies) {
  for (int i = 0; i < 2; ++i) {
    // The second round overwrites the database the first one started, with b's in place of a's, so
    // that the two copies can be told apart.
    writeFile(file(), std::string(4096, char('a' + i)));
    Preferences prefs(dir_.string());
  }
  auto aside = asideFiles();
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_TRUE(readFile(aside[0]) != readFile(aside[1]));
}

// Another connection holding the write lock makes every write of ours fail, the way a full
// disk or a lost mount does, and it works for any user (unlike chmod when tests run as root).
TEST_F(PreferencesFile, FailedWritesAreLoggedOnceEachAnswerReadsAndReachTheDiskLater) {
  LogCapture log;
  auto prefs = std::make_unique<Preferences>(dir_.string());
  prefs->setInt("goldCount", 3);
  prefs->setInt("Tips1_2", 0);
  {
    RawDb other(file());
    // Takes the write lock at once without changing anything; reads still work beside it.
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));

    prefs->setInt("goldCount", 8);
    EXPECT_EQ(log.errors(), 1);
    EXPECT_TRUE(log.contains("could not save \"goldCount\": database is locked"));
    EXPECT_EQ(prefs->getInt("goldCount"), 8);  // the game goes on with what it wrote

    prefs->setInt("goldCount", 3);  // same line again: counted, not repeated
    prefs->setInt("Tips1_2", 1);
    prefs->deleteKey("inventory");
    EXPECT_EQ(log.count("could not save \"goldCount\""), 1);
    EXPECT_EQ(log.errors(), 3);
    EXPECT_EQ(prefs->getInt("goldCount"), 3);
    EXPECT_EQ(prefs->getInt("Tips1_2"), 1);
    // Counts keys, not calls: goldCount, Tips1_2 and inventory. goldCount counts although its
    // value is back to the 3 on disk, and inventory although it was not stored before.
    EXPECT_EQ(prefs->unsavedCount(), 3);
    EXPECT_EQ(other.rows("SELECT value FROM prefs WHERE key = 'Tips1_2'"), "0\n");
    other.exec("ROLLBACK");
  }
  // The first write that succeeds carries the waiting ones with it. The deletion of inventory that
  // was waiting must not be applied after this new value, or "key1" would be lost.
  prefs->setString("inventory", "key1");
  EXPECT_EQ(prefs->unsavedCount(), 0);
  EXPECT_TRUE(log.contains("saving works again"));
  prefs.reset();

  Preferences again(dir_.string());
  EXPECT_EQ(again.getInt("goldCount"), 3);
  EXPECT_EQ(again.getInt("Tips1_2"), 1);
  EXPECT_EQ(again.getString("inventory"), "key1");
}

TEST_F(PreferencesFile, AFailedDeleteAllHidesEverythingAndIsRedoneLater) {
  auto prefs = std::make_unique<Preferences>(dir_.string());
  prefs->setInt("a", 1);
  prefs->setInt("b", 2);
  {
    RawDb other(file());
    ASSERT_TRUE(other.exec("BEGIN IMMEDIATE"));
    LogCapture log;
    prefs->deleteAll();
    // This write fails too, so two changes wait. Redone in order they leave b = 5; with the
    // deletion last the table would end up empty.
    prefs->setInt("b", 5);
    EXPECT_TRUE(log.contains("could not delete all entries"));
    EXPECT_FALSE(prefs->hasKey("a"));
    EXPECT_EQ(prefs->getInt("b"), 5);
    other.exec("ROLLBACK");
  }
  prefs.reset();  // closing makes a last attempt
  RawDb raw(file());
  EXPECT_EQ(raw.rows("SELECT key, value FROM prefs"), "b|5\n");
}

// Runs CHECK (which answers what went wrong, or "") as a user whom file permissions bind: this
// user, or, for root (as in CI), a forked child that has given up root for "nobody".
std::string asPlayer(const std::function<std::string()>& check) {
  // Root passes over permission bits, so a read-only directory would not stop it from writing.
  if (geteuid() != 0) return check();
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    // The group goes first: once the user id is given up, the process may no longer change its
    // group.
    std::string failed = setgid(65534) == 0 && setuid(65534) == 0 ? check() : "could not become nobody";
    ssize_t written = write(pipeEnds[1], failed.data(), failed.size());
    // Ends the child without running the exit handlers and destructors it copied from the test
    // process.
    _exit(written == ssize_t(failed.size()) ? 0 : 1);
  }
  // While the parent held its own write end open, the read loop below would not see the end of the
  // data and would hang.
  close(pipeEnds[1]);
  std::string failed;
  char buffer[256];
  // Reads to the end before waiting for the child, so a long message cannot fill the pipe and
  // leave both sides waiting.
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) failed.append(buffer, size_t(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? failed : "the check did not finish: " + failed;
}

TEST_F(PreferencesFile, AReadOnlyDirectoryIsLoggedAndTheGameGoesOn) {
  // mkdtemp makes the directory private to its owner. This mode lets another user enter and list
  // it, but not create files.
  chmod(dir_.c_str(), 0555);
  // The check answers with a text because a failed expectation inside a forked child would not be
  // counted in the parent.
  EXPECT_EQ(asPlayer([&]() -> std::string {
              LogCapture log;
              Preferences prefs(dir_.string());
              if (!log.contains("could not open")) return "the failed opening was not logged";
              prefs.setInt("cur_level", 2);
              prefs.setInt("cur_level", 2);
              prefs.setString("inventory", "rope");
              // Three writes fail but two keys are involved, and the repeated cur_level is not
              // logged again.
              if (log.count("could not save") != 2) return "each failed key is not logged once";
              if (prefs.getInt("cur_level") != 2 || prefs.getString("inventory") != "rope") return "the game lost its own changes";
              return fs::exists(file()) ? "a file appeared" : "";
            }),
            "");
}

// The player's progress is there and readable, only the directory cannot be written (a copied
// save, a locked-down profile): it is shown, and one line says changes will not be saved.
TEST_F(PreferencesFile, AnIntactFileInAReadOnlyDirectoryIsShownAndChangesStayInMemory) {
  {
    Preferences prefs(dir_.string());
    prefs.setInt("curLevel", 4);
    prefs.setString("AllGetItemName", "L4_lazhu");
  }
  chmod(file().c_str(), 0644);
  chmod(dir_.c_str(), 0555);
  std::string before = readFile(file());
  EXPECT_EQ(asPlayer([&]() -> std::string {
              LogCapture log;
              Preferences prefs(dir_.string());
              if (prefs.getInt("curLevel") != 4 || prefs.getString("AllGetItemName") != "L4_lazhu") return "progress not shown";
              prefs.setInt("curLevel", 5);
              prefs.deleteKey("AllGetItemName");
              prefs.setInt("goldCount", 9);
              if (prefs.getInt("curLevel") != 5 || prefs.hasKey("AllGetItemName")) return "the game lost its own changes";
              if (log.errors() != 1 || !log.contains("changes are not saved this run")) return "not said exactly once";
              return "";
            }),
            "");
  EXPECT_TRUE(readFile(file()) == before);
}

// A log whose main file is gone still holds the entries committed to it: they come back, and the
// log itself is kept aside.
TEST_F(PreferencesFile, ALogWithoutItsMainFileIsKeptAsideAndItsEntriesRecovered) {
  std::string log;
  {
    Preferences prefs(dir_.string());
    prefs.setInt("curLevel", 6);
    prefs.setString("AllGetItemName", "L6_suipian1");
    // When the last connection closes, SQLite moves the log's content into the main file and
    // deletes the log.
    log = readFile(file().string() + "-wal");  // taken while the store is open, before its checkpoint
  }
  // A write-ahead log starts with a 32-byte header, so anything longer holds content beyond it.
  ASSERT_GT(log.size(), 32u);
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  writeFile(file().string() + "-wal", log);

  LogCapture capture;
  Preferences prefs(dir_.string());
  EXPECT_EQ(prefs.getInt("curLevel"), 6);
  EXPECT_EQ(prefs.getString("AllGetItemName"), "L6_suipian1");
  EXPECT_TRUE(capture.contains("without its main file; kept it at " + (dir_ / "prefs.sqlite3.orphan-").string()));
  EXPECT_TRUE(capture.contains("2 entries recovered"));
  bool kept = false;
  for (auto& e : fs::directory_iterator(dir_))
    kept |= e.path().filename().string().starts_with("prefs.sqlite3.orphan-") && e.path().string().ends_with("-wal");
  EXPECT_TRUE(kept);
}
