#include "engine/prefs/Preferences.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace ed {
namespace {

// Plain two-column table: `sqlite3 prefs.sqlite3 'select * from prefs'` reads like the
// player's progress. The value column has no declared type, so SQLite keeps each value's own
// type (an integer stays an integer, the text "12" stays text) and that type tells the two
// kinds of entry apart.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// Another program holding the file (a sqlite3 shell in the middle of a write) gets this long
// before a write counts as failed.
constexpr int kBusyTimeoutMs = 100;

std::string quoted(std::string_view key) {
  std::string out;
  out.reserve(key.size() + 2);
  out.append(1, '"').append(key).append(1, '"');
  return out;
}

bool exists(const std::string& file) {
  std::error_code ec;
  return std::filesystem::exists(file, ec);
}

uintmax_t sizeOf(const std::string& file) {
  std::error_code ec;
  uintmax_t size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A free name for a file put aside: prefs.sqlite3.<why>-<time> ("corrupt", "orphan"), with a
// counter when the same second already left one behind.
std::string asideName(const std::string& file, const char* why) {
  std::string base = file + "." + why + "-" + timestamp();
  std::string name = base;
  for (int n = 2; exists(name) || exists(name + "-wal") || exists(name + "-shm"); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

// Looks at the file before SQLite does: SQLite itself would delete or fold in the log file of
// a main file it cannot use, and that log may hold the player's latest progress.
bool looksUsable(const std::string& file, std::string& why, bool& unavailable) {
  unavailable = false;
  if (!exists(file)) return true;
  int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    int error = errno;
    why = std::string("unreadable: ") + std::strerror(error);
    unavailable = error != EACCES && error != EPERM;
    return false;
  }
  char header[16] = {};
  ssize_t n = ::read(fd, header, sizeof header);
  ::close(fd);
  if (n == 0) {
    if (sizeOf(file + "-wal") == 0) return true;  // a new, empty store
    why = "the file is empty but its log is not";
    return false;
  }
  if (n != sizeof header || std::memcmp(header, "SQLite format 3", sizeof header) != 0) {
    why = "not an SQLite database";
    return false;
  }
  return true;
}

uint32_t bigEndian32(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }

// The latest copy of page 1 in a write-ahead log: a log header (32 bytes: magic, version, page
// size, …) then frames of a 24-byte header (page number first) and one page. Empty when the log
// holds no page 1 or is not a log.
std::string firstPageOfLog(const std::string& log) {
  std::ifstream in(log, std::ios::binary);
  unsigned char header[32];
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return {};
  uint32_t magic = bigEndian32(header), pageSize = bigEndian32(header + 8);
  bool sized = pageSize >= 512 && pageSize <= 65536 && (pageSize & (pageSize - 1)) == 0;
  if ((magic & 0xfffffffe) != 0x377f0682 || !sized) return {};
  std::string page, latest;
  unsigned char frame[24];
  page.resize(pageSize);
  while (in.read(reinterpret_cast<char*>(frame), sizeof frame) && in.read(page.data(), pageSize))
    if (bigEndian32(frame) == 1) latest = page;
  return latest;
}

// A file name as an SQLite URI path: only the characters that URIs give a meaning are escaped.
std::string uriPath(const std::string& file) {
  std::string out = "file:";
  for (char c : file) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

bool isDamage(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Binds text for the length of one step; SQLITE_STATIC saves a copy per call. An empty view
// may carry no pointer at all, which SQLite would store as NULL instead of "".
int bindText(sqlite3_stmt* s, int index, std::string_view text) {
  return sqlite3_bind_text64(s, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

struct Preferences::Statements {
  sqlite3_stmt* get = nullptr;
  sqlite3_stmt* put = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;

  ~Statements() { finalize(); }
  void finalize() {
    for (sqlite3_stmt** s : {&get, &put, &remove, &removeAll}) {
      sqlite3_finalize(*s);
      *s = nullptr;
    }
  }
};

Preferences::Preferences(const std::string& dataDir)
    : path_(dataDir.empty() ? std::string() : (std::filesystem::path(dataDir) / kFileName).string()),
      st_(std::make_unique<Statements>()) {
  open();
}

Preferences::~Preferences() {
  if (!readOnly_ && unsavedCount() > 0 && !writeUnsaved())
    Log::error("Preferences: " + std::to_string(unsavedCount()) +
               " changes could not be saved before closing: " + lastError());
  problemsOver();
  closeDatabase();
}

// ---- opening -------------------------------------------------------------------------------

bool Preferences::open() {
  std::string why;
  if (path_.empty()) {
    if (openFile(":memory:", why) == Opening::Ok) return true;
    Log::error("Preferences: could not open an in-memory store: " + why);
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
  if (ec) {
    Log::error("Preferences: could not create the data directory for " + path_ + ": " + ec.message() +
               "; progress is not saved this run");
    return false;
  }
  std::vector<std::pair<std::string, Value>> adopted;
  if (!exists(path_) && sizeOf(path_ + "-wal") > 0) adopted = adoptOrphanLog();
  switch (openFile(path_, why)) {
    case Opening::Ok: return writeAdopted(adopted);
    case Opening::Unavailable:
      if (exists(path_) && openReadOnly()) {
        Log::error("Preferences: " + path_ + " can be read but not written (" + why +
                   "); progress is shown, but changes are not saved this run");
        return true;
      }
      Log::error("Preferences: could not open " + path_ + ": " + why + "; progress is not saved this run");
      return false;
    case Opening::Damaged: break;
  }
  if (!moveAside(why)) return false;
  if (openFile(path_, why) == Opening::Ok) return true;
  Log::error("Preferences: could not create a fresh " + path_ + ": " + why + "; progress is not saved this run");
  return false;
}

Preferences::Opening Preferences::openFile(const std::string& file, std::string& why) {
  bool unavailable = false;
  if (file != ":memory:" && !looksUsable(file, why, unavailable))
    return unavailable ? Opening::Unavailable : Opening::Damaged;
  int rc = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                           nullptr);
  auto fail = [&](Opening kind) {
    why = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    int code = db_ ? sqlite3_extended_errcode(db_) : rc;
    closeDatabase();
    return isDamage(code) ? Opening::Damaged : kind;
  };
  if (rc != SQLITE_OK) return fail(Opening::Unavailable);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Until the file has passed the checks, closing it must not fold the log into it.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  // Nothing is changed in a file (not even its journal mode) before it is known to be ours.
  if (Opening checked = verify(why); checked != Opening::Ok) {
    closeDatabase();
    return checked;
  }
  // WAL with synchronous=NORMAL: a commit is one append to the log, and a process killed right
  // after it still finds the entry; only a power cut can take back the very last commits.
  // The browser's file system has no shared memory for the log's index and its files reach the
  // browser's storage only as whole files: there the store keeps a rollback journal, and the page
  // copies the files to IndexedDB after every frame that committed.
#ifdef __EMSCRIPTEN__
  const char* journal = "PRAGMA journal_mode=DELETE; PRAGMA synchronous=NORMAL";
#else
  const char* journal = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";
#endif
  if (sqlite3_exec(db_, journal, nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail(Opening::Unavailable);
  if (sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK || !prepareStatements(why))
    return fail(Opening::Unavailable);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Opening::Ok;
}

// quick_check is the first read of the file: garbage, a truncated copy or a damaged page shows
// up here, before the game has read anything from it. Then the table must be ours.
Preferences::Opening Preferences::verify(std::string& why) {
  sqlite3_stmt* check = nullptr;
  int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  std::string verdict = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
  sqlite3_finalize(check);
  if (rc != SQLITE_ROW) {
    why = sqlite3_errmsg(db_);
    return isDamage(sqlite3_extended_errcode(db_)) ? Opening::Damaged : Opening::Unavailable;
  }
  if (verdict != "ok") {
    why = "integrity check failed: " + verdict;
    return Opening::Damaged;
  }
  return checkSchema(why) ? Opening::Ok : Opening::Damaged;
}

// A file the game may read but not write (a read-only directory or file): the progress in it is
// shown and changes live in memory only. A store in WAL mode needs its index file to be read;
// where that cannot be made, the file is read as it stands on disk.
bool Preferences::openReadOnly() {
  for (const char* query : {"", "?immutable=1"}) {
    std::string why;
    int rc = sqlite3_open_v2((uriPath(path_) + query).c_str(), &db_,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK && verify(why) == Opening::Ok && prepareStatements(why)) {
      readOnly_ = true;
      return true;
    }
    closeDatabase();
  }
  return false;
}

// A log without its main file (the main file deleted or lost while the log was kept) still holds
// every entry committed since the last checkpoint, but SQLite deletes such a log when it creates
// the new main file. So the log is moved aside first, given a main file made from its own latest
// first page so that it opens, and its entries are read to go into the new store.
std::vector<std::pair<std::string, Preferences::Value>> Preferences::adoptOrphanLog() {
  std::string aside = asideName(path_, "orphan");
  std::error_code ec;
  std::filesystem::rename(path_ + "-wal", aside + "-wal", ec);
  if (ec) {
    Log::error("Preferences: found the log of " + path_ + " without its main file and could not move it aside (" +
               ec.message() + "); it may be lost");
    return {};
  }
  std::filesystem::remove(path_ + "-shm", ec);  // derived from the log, rebuilt on opening
  std::vector<std::pair<std::string, Value>> entries;
  std::string page = firstPageOfLog(aside + "-wal");
  sqlite3* db = nullptr;
  if (!page.empty() && std::ofstream(aside, std::ios::binary).write(page.data(), std::streamsize(page.size())) &&
      sqlite3_open_v2(aside.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);  // the kept log stays as found
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &rows, nullptr) == SQLITE_OK)
      while (sqlite3_step(rows) == SQLITE_ROW) entries.emplace_back(readRow(rows));
    sqlite3_finalize(rows);
  }
  sqlite3_close(db);
  Log::error("Preferences: found the log of " + path_ + " without its main file; kept it at " + aside + "-wal, " +
             std::to_string(entries.size()) + " entries recovered from it");
  return entries;
}

bool Preferences::writeAdopted(const std::vector<std::pair<std::string, Value>>& entries) {
  for (const auto& [key, value] : entries) unsaved_.insert_or_assign(key, value);
  return entries.empty() || writeUnsaved();
}

// A "prefs" table of another shape is not ours to write into: a typed key or value column would
// turn the text "12" into a number (or the other way round) and mix up the two kinds of entry.
bool Preferences::checkSchema(std::string& why) {
  sqlite3_stmt* info = nullptr;
  const char* sql = "SELECT name || '/' || pk || '/' || upper(type) FROM pragma_table_info('prefs') ORDER BY cid";
  if (sqlite3_prepare_v2(db_, sql, -1, &info, nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db_);
    return false;
  }
  std::vector<std::string> columns;
  while (sqlite3_step(info) == SQLITE_ROW) columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
  sqlite3_finalize(info);
  bool ours = columns.empty() || columns == std::vector<std::string>{"key/1/TEXT", "value/0/"};
  if (!ours) why = "the table prefs has an unknown layout";
  return ours;
}

bool Preferences::prepareStatements(std::string& why) {
  auto prepare = [&](const char* sql, sqlite3_stmt** out) {
    return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr) == SQLITE_OK;
  };
  bool ok = prepare("SELECT value FROM prefs WHERE key = ?1", &st_->get) &&
            prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)", &st_->put) &&
            prepare("DELETE FROM prefs WHERE key = ?1", &st_->remove) && prepare("DELETE FROM prefs", &st_->removeAll);
  if (!ok) why = sqlite3_errmsg(db_);
  return ok;
}

void Preferences::closeDatabase() {
  st_->finalize();
  sqlite3_close(db_);
  db_ = nullptr;
}

// The player's progress may still be in there: rename the file together with its log and
// index files so that the copy opens as it was, and never delete anything.
bool Preferences::moveAside(const std::string& why) {
  std::string aside = asideName(path_, "corrupt");
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    Log::error("Preferences: " + path_ + " is unreadable or damaged (" + why + ") and could not be moved aside: " +
               ec.message() + "; progress is not saved this run");
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    std::error_code ignored;  // usually absent
    if (exists(path_ + suffix)) std::filesystem::rename(path_ + suffix, aside + suffix, ignored);
  }
  Log::error("Preferences: " + path_ + " is unreadable or damaged (" + why + "); moved aside to " + aside +
             ", starting with an empty store");
  return true;
}

// ---- reading -------------------------------------------------------------------------------

int Preferences::getInt(std::string_view key, int defaultValue) const {
  auto v = lookup(key);
  if (!v || v->kind != Value::Kind::Integer) return defaultValue;
  if (v->integer < INT_MIN || v->integer > INT_MAX) {
    report("Preferences: " + quoted(key) + " holds " + std::to_string(v->integer) +
           ", outside the integer range; answering the default");
    return defaultValue;
  }
  return int(v->integer);
}

std::string Preferences::getString(std::string_view key, std::string_view defaultValue) const {
  auto v = lookup(key);
  if (!v || v->kind != Value::Kind::Text) return std::string(defaultValue);
  return std::move(v->text);
}

bool Preferences::hasKey(std::string_view key) const { return lookup(key).has_value(); }

std::optional<Preferences::Value> Preferences::lookup(std::string_view key) const {
  if (!unsaved_.empty() || unsavedDeleteAll_) {
    if (auto it = unsaved_.find(key); it != unsaved_.end()) {
      if (it->second.kind == Value::Kind::Deleted) return std::nullopt;
      return it->second;
    }
    if (unsavedDeleteAll_) return std::nullopt;
  }
  return readStored(key);
}

std::optional<Preferences::Value> Preferences::readStored(std::string_view key) const {
  if (!db_) return std::nullopt;
  sqlite3_stmt* s = st_->get;
  bindText(s, 1, key);
  int rc = sqlite3_step(s);
  std::optional<Value> found;
  if (rc == SQLITE_ROW) {
    found = readValue(s, 0);
  } else if (rc != SQLITE_DONE) {
    report("Preferences: could not read " + quoted(key) + ": " + lastError());
  }
  sqlite3_reset(s);
  return found;
}

Preferences::Value Preferences::readValue(sqlite3_stmt* s, int column) {
  Value v;
  switch (sqlite3_column_type(s, column)) {
    case SQLITE_INTEGER:
      v.kind = Value::Kind::Integer;
      v.integer = sqlite3_column_int64(s, column);
      break;
    case SQLITE_TEXT:
      v.kind = Value::Kind::Text;
      v.text.assign(reinterpret_cast<const char*>(sqlite3_column_text(s, column)), size_t(sqlite3_column_bytes(s, column)));
      break;
    default: break;  // a value of another type, typed in by hand: neither kind of entry
  }
  return v;
}

std::pair<std::string, Preferences::Value> Preferences::readRow(sqlite3_stmt* s) {
  const unsigned char* key = sqlite3_column_text(s, 0);
  return {key ? reinterpret_cast<const char*>(key) : "", readValue(s, 1)};
}

std::vector<Preferences::Entry> Preferences::entries() const {
  std::map<std::string, Value, std::less<>> all;
  if (db_ && !unsavedDeleteAll_) {
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &s, nullptr) == SQLITE_OK)
      while (sqlite3_step(s) == SQLITE_ROW) all.insert(readRow(s));
    sqlite3_finalize(s);
  }
  for (auto& [key, v] : unsaved_) all.insert_or_assign(key, v);
  std::vector<Entry> out;
  out.reserve(all.size());
  for (auto& [key, v] : all) {
    if (v.kind == Value::Kind::Integer) out.push_back({key, false, v.integer, {}});
    else if (v.kind == Value::Kind::Text) out.push_back({key, true, 0, v.text});
  }
  return out;
}

void Preferences::replaceAll(const std::vector<Entry>& entries) {
  bool transaction = db_ && sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  deleteAll();
  for (const Entry& e : entries) {
    if (e.text) setString(e.key, e.value);
    else save(e.key, Value{Value::Kind::Integer, e.integer, {}});
  }
  if (transaction && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    report("Preferences: could not replace every entry: " + lastError());
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

// ---- writing -------------------------------------------------------------------------------

void Preferences::setInt(std::string_view key, int value) {
  save(key, Value{Value::Kind::Integer, value, {}});
}

void Preferences::setString(std::string_view key, std::string_view value) {
  save(key, Value{Value::Kind::Text, 0, std::string(value)});
}

void Preferences::deleteKey(std::string_view key) { save(key, Value{Value::Kind::Deleted, 0, {}}); }

void Preferences::save(std::string_view key, Value value) {
  if (readOnly_) {
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    return;
  }
  if (unsaved_.empty() && !unsavedDeleteAll_) {
    if (writeNow(key, value)) {
      problemsOver();
      return;
    }
    unsaved_.insert_or_assign(std::string(key), std::move(value));
  } else {
    unsaved_.insert_or_assign(std::string(key), std::move(value));
    if (writeUnsaved()) return;
  }
  report("Preferences: could not save " + quoted(key) + ": " + lastError());
}

void Preferences::deleteAll() {
  if (readOnly_) {
    unsaved_.clear();
    unsavedDeleteAll_ = true;
    return;
  }
  if (unsaved_.empty() && !unsavedDeleteAll_ && deleteAllNow()) {
    problemsOver();
    return;
  }
  unsaved_.clear();
  unsavedDeleteAll_ = true;
  if (writeUnsaved()) return;
  report("Preferences: could not delete all entries: " + lastError());
}

// One statement in autocommit mode: committed when it returns true.
bool Preferences::writeNow(std::string_view key, const Value& value) {
  if (!db_) return false;
  sqlite3_stmt* s = value.kind == Value::Kind::Deleted ? st_->remove : st_->put;
  bindText(s, 1, key);
  if (value.kind == Value::Kind::Integer) sqlite3_bind_int64(s, 2, value.integer);
  if (value.kind == Value::Kind::Text) bindText(s, 2, value.text);
  int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc == SQLITE_DONE;
}

bool Preferences::deleteAllNow() {
  if (!db_) return false;
  int rc = sqlite3_step(st_->removeAll);
  sqlite3_reset(st_->removeAll);
  return rc == SQLITE_DONE;
}

// Everything that failed before goes to disk in one transaction, in the order it happened
// (a delete-all first, then the latest value of each key), or nothing does.
bool Preferences::writeUnsaved() {
  failure_.clear();
  if (!db_ || sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool ok = !unsavedDeleteAll_ || deleteAllNow();
  for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) ok = writeNow(it->first, it->second);
  if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    std::string why = lastError();  // ROLLBACK would overwrite the message
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    failure_ = why;
    return false;
  }
  int count = unsavedCount();
  unsaved_.clear();
  unsavedDeleteAll_ = false;
  problemsOver();
  Log::info("Preferences: saving works again; " + std::to_string(count) + " earlier changes are saved now");
  return true;
}

std::string Preferences::lastError() const {
  if (!failure_.empty()) return failure_;
  return db_ ? sqlite3_errmsg(db_) : "the preference file is not open";
}

// ---- problem lines -------------------------------------------------------------------------

void Preferences::report(std::string line) const {
  if (line == lastProblem_) {
    ++problemRepeats_;
    return;
  }
  problemsOver();
  Log::error(line);
  lastProblem_ = std::move(line);
}

void Preferences::problemsOver() const {
  if (problemRepeats_ > 0)
    Log::warning("Preferences: the previous line repeated " + std::to_string(problemRepeats_) + " more times");
  lastProblem_.clear();
  problemRepeats_ = 0;
}

}  // namespace ed
