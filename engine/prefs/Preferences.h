#pragma once
// The key-value store the whole game saves into. Integer and text entries share one key space:
// reading a key stored with the other type answers the default. Every write is committed before
// the call returns, so killing the process at any moment loses nothing that was written.
// Backed by SQLite: one file "prefs.sqlite3" with a table "prefs" in the data directory.
// Used from the main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ed {

class Preferences {
 public:
  static constexpr const char* kFileName = "prefs.sqlite3";

  // Opens (or creates) DIR/prefs.sqlite3. An unreadable or corrupt file is renamed aside with a
  // timestamp, one error is logged and the store starts empty. An empty dir means in-memory.
  explicit Preferences(const std::string& dataDir);
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  int getInt(std::string_view key, int defaultValue = 0) const;
  std::string getString(std::string_view key, std::string_view defaultValue = "") const;
  bool hasKey(std::string_view key) const;

  // A failing write (disk full, read-only directory) is logged and the game goes on.
  void setInt(std::string_view key, int value);
  void setString(std::string_view key, std::string_view value);
  void deleteKey(std::string_view key);
  void deleteAll();

  const std::string& filePath() const { return path_; }

  // Every entry as it stands, sorted by key: what survives a program start. Tools that replay a
  // saved state (the level solver) keep these and put them back with replaceAll.
  struct Entry {
    std::string key;
    bool text = false;  // a text entry; otherwise an integer one
    int64_t integer = 0;
    std::string value;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries() const;
  // The store then holds exactly ENTRIES.
  void replaceAll(const std::vector<Entry>& entries);

  // Entries whose write failed and that are kept in memory until a later write gets through.
  int unsavedCount() const { return int(unsaved_.size()) + (unsavedDeleteAll_ ? 1 : 0); }

 private:
  struct Statements;
  // One entry as it is stored, or as it waits in memory after a failed write.
  struct Value {
    enum class Kind { Integer, Text, Other, Deleted } kind = Kind::Other;
    int64_t integer = 0;
    std::string text;
  };
  enum class Opening { Ok, Damaged, Unavailable };

  bool open();
  Opening openFile(const std::string& file, std::string& why);
  Opening verify(std::string& why);
  bool checkSchema(std::string& why);
  bool openReadOnly();
  bool prepareStatements(std::string& why);
  void closeDatabase();
  bool moveAside(const std::string& why);
  std::vector<std::pair<std::string, Value>> adoptOrphanLog();
  bool writeAdopted(const std::vector<std::pair<std::string, Value>>& entries);

  std::optional<Value> lookup(std::string_view key) const;
  std::optional<Value> readStored(std::string_view key) const;
  static Value readValue(sqlite3_stmt* s, int column);
  static std::pair<std::string, Value> readRow(sqlite3_stmt* s);
  void save(std::string_view key, Value value);
  bool writeNow(std::string_view key, const Value& value);
  bool deleteAllNow();
  bool writeUnsaved();
  std::string lastError() const;

  void report(std::string line) const;
  void problemsOver() const;

  std::string path_;
  sqlite3* db_ = nullptr;
  std::unique_ptr<Statements> st_;
  bool readOnly_ = false;  // the file could be read but not written: changes live in memory only

  // Failed writes answer reads from here, so the running game stays consistent with itself;
  // every later write first tries to get them onto disk again.
  std::map<std::string, Value, std::less<>> unsaved_;
  bool unsavedDeleteAll_ = false;

  // The last problem logged and how often it came again; identical lines are counted, not
  // repeated, so a write made every frame cannot flood the log.
  mutable std::string lastProblem_;
  mutable int problemRepeats_ = 0;
  std::string failure_;  // why the last transaction of earlier changes failed
};

}  // namespace ed
