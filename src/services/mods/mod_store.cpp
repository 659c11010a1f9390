/*
 * Keeps the mods, their files, downloads, featured entries, server maps, switches and request log
 * in the tables of one SQL database. Each ModStore method opens its own transaction, and those
 * that write end with Commit. Rows become records in ReadMod and ReadFile, which read by position
 * and so depend on the column lists in kModColumns and kFileColumns. Downloads are stored one row
 * each and counted when a mod is read, so the day's figure needs no upkeep.
 */
#include "services/mods/mod_store.h"

#include "platform/assets/text.h"
#include "services/database.h"

namespace zav {
namespace {

// In seconds, like the times in the tables.
constexpr int64_t kDay = 24 * 60 * 60;

// This runs at each start, and IF NOT EXISTS leaves present tables and their rows alone; a column
// added here would therefore not appear in a database that already has the table. Files and
// downloads refer to their mod and are declared to go with it. featured_mods has no such
// reference, so an entry can outlive its mod.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS mods(
  id INTEGER PRIMARY KEY, name TEXT NOT NULL, name_id TEXT NOT NULL UNIQUE, summary TEXT NOT NULL,
  description TEXT NOT NULL, author TEXT NOT NULL, author_id INTEGER NOT NULL, date_added INTEGER NOT NULL,
  date_updated INTEGER NOT NULL, tags TEXT NOT NULL, images INTEGER NOT NULL, downloads_base INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS mods_by_date ON mods(date_updated);
CREATE TABLE IF NOT EXISTS mod_files(
  id INTEGER PRIMARY KEY, mod_id INTEGER NOT NULL REFERENCES mods(id) ON DELETE CASCADE,
  filename TEXT NOT NULL, version TEXT NOT NULL, stored TEXT NOT NULL, size INTEGER NOT NULL,
  recipe TEXT NOT NULL DEFAULT '');
CREATE INDEX IF NOT EXISTS mod_files_by_mod ON mod_files(mod_id);
CREATE TABLE IF NOT EXISTS mod_downloads(
  mod_id INTEGER NOT NULL REFERENCES mods(id) ON DELETE CASCADE, time INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS mod_downloads_by_mod ON mod_downloads(mod_id, time);
CREATE TABLE IF NOT EXISTS featured_mods(
  position INTEGER PRIMARY KEY, mod_id INTEGER NOT NULL, title TEXT NOT NULL, thumbnail TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS server_maps(
  position INTEGER PRIMARY KEY, entry TEXT NOT NULL UNIQUE, stored TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS mod_switches(name TEXT PRIMARY KEY, value INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS mod_requests(
  id INTEGER PRIMARY KEY, time INTEGER NOT NULL, what TEXT NOT NULL, status INTEGER NOT NULL);
)";

// The columns of a mod, with its downloads of the day before `now` (bound at place 1).
constexpr const char* kModColumns =
    "SELECT id, name, name_id, summary, description, author, author_id, date_added, date_updated, tags, "
    "images, downloads_base, downloads_base + (SELECT COUNT(*) FROM mod_downloads d WHERE d.mod_id = mods.id "
    "AND d.time > ?1) AS today FROM mods ";

// The numbers are positions in kModColumns: a column put in the middle there shifts those after it
// here. Position 11 is the stored base and 12 the computed sum, so a base of 40 with 3 downloads
// in the last day gives a downloads_today of 43.
ModRecord ReadMod(const Statement& row) {
  ModRecord mod{.id = row.Int(0),
                .name = row.Text(1),
                .name_id = row.Text(2),
                .summary = row.Text(3),
                .description = row.Text(4),
                .author = row.Text(5),
                .author_id = row.Int(6),
                .date_added = row.Int(7),
                .date_updated = row.Int(8),
                .images = static_cast<int>(row.Int(10)),
                .downloads_base = row.Int(11),
                .downloads_today = row.Int(12)};
  // An empty text stands for a mod without tags, which is what JoinTags makes of an empty list.
  const std::string tags = row.Text(9);
  if (!tags.empty())
    for (std::string_view tag : Split(tags, ',')) mod.tags.emplace_back(tag);
  return mod;
}

// The counterpart of the Split in ReadMod: "a" and "b" are stored as "a,b". Commas are not
// escaped, so a tag must not contain one or it would be read back as two.
std::string JoinTags(const std::vector<std::string>& tags) {
  std::string joined;
  for (const std::string& tag : tags) joined += (joined.empty() ? "" : ",") + tag;
  return joined;
}

ModFileRecord ReadFile(const Statement& row) {
  return {.id = row.Int(0),
          .mod_id = row.Int(1),
          .filename = row.Text(2),
          .version = row.Text(3),
          .stored = row.Text(4),
          .size = row.Int(5),
          .recipe = row.Text(6)};
}

// ReadFile takes these columns by position, so the two must change together.
constexpr const char* kFileColumns =
    "SELECT id, mod_id, filename, version, stored, size, recipe FROM mod_files ";

// Works in the caller's transaction, so that Add can store files together with their mods. The id
// in `file` is ignored: the database assigns one, and it is returned.
int64_t InsertFile(Transaction& transaction, const ModFileRecord& file) {
  transaction
      .Prepare("INSERT INTO mod_files(mod_id, filename, version, stored, size, recipe) VALUES(?,?,?,?,?,?)")
      .Bind(1, file.mod_id)
      .Bind(2, file.filename)
      .Bind(3, file.version)
      .Bind(4, file.stored)
      .Bind(5, file.size)
      .Bind(6, file.recipe)
      .Run();
  // Has to be read before the transaction inserts anything else.
  return transaction.LastInsertId();
}

}  // namespace

ModStore::ModStore(Database& database, std::string folder) : database_(database), folder_(std::move(folder)) {
  Transaction transaction(database_);
  transaction.Execute(kSchema);
  transaction.Commit();
}

// Here a file's mod_id is not an id but an index into `mods`. Everything goes into one
// transaction, committed at the end, so that the mods and their files appear together.
void ModStore::Add(const std::vector<ModRecord>& mods, const std::vector<ModFileRecord>& files) {
  Transaction transaction(database_);
  Statement insert = transaction.Prepare(
      "INSERT INTO mods(id, name, name_id, summary, description, author, author_id, date_added, "
      "date_updated, tags, images, downloads_base) VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
  for (const ModRecord& mod : mods) {
    insert.Bind(1, mod.id)
        .Bind(2, mod.name)
        .Bind(3, mod.name_id)
        .Bind(4, mod.summary)
        .Bind(5, mod.description)
        .Bind(6, mod.author)
        .Bind(7, mod.author_id)
        .Bind(8, mod.date_added)
        .Bind(9, mod.date_updated)
        .Bind(10, JoinTags(mod.tags))
        .Bind(11, mod.images)
        .Bind(12, mod.downloads_base)
        .Run();
    // The one prepared statement serves all the mods and must be reset before it can be bound and
    // run again.
    insert.Reset();
  }
  // The mods are already in the table at this point, as the reference in mod_files requires.
  // `file` is a copy, because its mod_id is rewritten.
  for (ModFileRecord file : files) {
    // With a mod_id of 2 and a third mod whose id is 5007, the row gets 5007. An index outside the
    // list makes at() throw before the commit.
    file.mod_id = mods.at(file.mod_id).id;
    InsertFile(transaction, file);
  }
  transaction.Commit();
}

// Unlike in Add, file.mod_id must be the real id of a stored mod.
int64_t ModStore::AddFile(const ModFileRecord& file) {
  Transaction transaction(database_);
  const int64_t id = InsertFile(transaction, file);
  transaction.Commit();
  return id;
}

// Gives 0 for an empty catalogue, so the result plus one is a free id in either case.
int64_t ModStore::HighestId() {
  Transaction transaction(database_);
  Statement row = transaction.Prepare("SELECT COALESCE(MAX(id), 0) FROM mods");
  // An aggregate without GROUP BY yields exactly one row, so the result of Step needs no check.
  row.Step();
  return row.Int(0);
}

// An unknown file_id changes nothing and is not reported.
void ModStore::SetSize(int64_t file_id, int64_t size) {
  Transaction transaction(database_);
  transaction.Prepare("UPDATE mod_files SET size = ? WHERE id = ?").Bind(1, size).Bind(2, file_id).Run();
  transaction.Commit();
}

bool ModStore::Remove(int64_t mod_id) {
  Transaction transaction(database_);
  transaction.Prepare("DELETE FROM mods WHERE id = ?").Bind(1, mod_id).Run();
  // This is how a caller learns whether the mod existed: deleting an unknown id is no error, it
  // just changes no row.
  const bool removed = transaction.Changes() > 0;
  transaction.Commit();
  return removed;
}

// The date always moves forward, even twice within a second or when the stored date lies ahead of
// the clock: from 1000, a `now` of 1000 gives 1001 and a `now` of 1500 gives 1500. The mod thus
// counts as newer than before in the order by date.
void ModStore::Touch(int64_t mod_id, int64_t now) {
  Transaction transaction(database_);
  transaction.Prepare("UPDATE mods SET date_updated = MAX(date_updated + 1, ?) WHERE id = ?")
      .Bind(1, now)
      .Bind(2, mod_id)
      .Run();
  transaction.Commit();
}

int64_t ModStore::Count() {
  Transaction transaction(database_);
  Statement count = transaction.Prepare("SELECT COUNT(*) FROM mods");
  count.Step();
  return count.Int(0);
}

// Ties are broken by id, highest first. Without that, mods with equal dates or downloads could
// change places between two queries, and a client going through the pages might see one twice and
// miss another.
std::vector<ModRecord> ModStore::List(ModSort sort, int64_t offset, int64_t limit, int64_t now) {
  Transaction transaction(database_);
  Statement rows = transaction.Prepare(std::string(kModColumns) +
                                       (sort == ModSort::kDateUpdated ? "ORDER BY date_updated DESC, id DESC "
                                                                      : "ORDER BY today DESC, id DESC ") +
                                       "LIMIT ?2 OFFSET ?3");
  // Place 1 takes the start of the window, not `now` itself. The comparison is strict, so a
  // download exactly one day old no longer counts.
  rows.Bind(1, now - kDay).Bind(2, limit).Bind(3, offset);
  std::vector<ModRecord> mods;
  while (rows.Step()) mods.push_back(ReadMod(rows));
  return mods;
}

// `now` does not affect which mod is found, only its downloads_today.
std::optional<ModRecord> ModStore::Find(int64_t mod_id, int64_t now) {
  Transaction transaction(database_);
  Statement row = transaction.Prepare(std::string(kModColumns) + "WHERE id = ?2");
  row.Bind(1, now - kDay).Bind(2, mod_id);
  if (!row.Step()) return std::nullopt;
  return ReadMod(row);
}

// name_id is UNIQUE in the schema, so one step is enough.
std::optional<ModRecord> ModStore::FindByNameId(const std::string& name_id, int64_t now) {
  Transaction transaction(database_);
  Statement row = transaction.Prepare(std::string(kModColumns) + "WHERE name_id = ?2");
  row.Bind(1, now - kDay).Bind(2, name_id);
  if (!row.Step()) return std::nullopt;
  return ReadMod(row);
}

// Ordered by id; an unknown mod gives an empty list, the same as a mod without files.
std::vector<ModFileRecord> ModStore::Files(int64_t mod_id) {
  Transaction transaction(database_);
  Statement rows = transaction.Prepare(std::string(kFileColumns) + "WHERE mod_id = ? ORDER BY id");
  rows.Bind(1, mod_id);
  std::vector<ModFileRecord> files;
  while (rows.Step()) files.push_back(ReadFile(rows));
  return files;
}

std::optional<ModFileRecord> ModStore::File(int64_t file_id) {
  Transaction transaction(database_);
  Statement row = transaction.Prepare(std::string(kFileColumns) + "WHERE id = ?");
  row.Bind(1, file_id);
  if (!row.Step()) return std::nullopt;
  return ReadFile(row);
}

// The mod is looked up from the file within the same statement, so an unknown file_id selects no
// row and nothing is recorded. Downloads are kept per mod: those of its different files add up.
void ModStore::CountDownload(int64_t file_id, int64_t now) {
  Transaction transaction(database_);
  transaction.Prepare("INSERT INTO mod_downloads(mod_id, time) SELECT mod_id, ? FROM mod_files WHERE id = ?")
      .Bind(1, now)
      .Bind(2, file_id)
      .Run();
  transaction.Commit();
}

std::vector<FeaturedEntry> ModStore::Featured() {
  Transaction transaction(database_);
  Statement rows =
      transaction.Prepare("SELECT mod_id, title, thumbnail FROM featured_mods ORDER BY position");
  std::vector<FeaturedEntry> entries;
  while (rows.Step()) entries.push_back({rows.Int(0), rows.Text(1), rows.Text(2)});
  return entries;
}

// Replaces the whole list, and an empty `entries` clears it. The delete and the inserts share a
// transaction, so that a reader does not meet a half-filled list.
void ModStore::SetFeatured(const std::vector<FeaturedEntry>& entries) {
  Transaction transaction(database_);
  transaction.Execute("DELETE FROM featured_mods");
  Statement insert = transaction.Prepare(
      "INSERT INTO featured_mods(position, mod_id, title, thumbnail) "
      "VALUES(?,?,?,?)");
  for (size_t i = 0; i < entries.size(); ++i) {
    // The position is the index in `entries`, from 0, and Featured returns the entries in that
    // order.
    insert.Bind(1, static_cast<int64_t>(i))
        .Bind(2, entries[i].mod_id)
        .Bind(3, entries[i].title)
        .Bind(4, entries[i].thumbnail)
        .Run();
    insert.Reset();
  }
  transaction.Commit();
}

std::vector<std::pair<std::string, std::string>> ModStore::ServerMaps() {
  Transaction transaction(database_);
  Statement rows = transaction.Prepare("SELECT entry, stored FROM server_maps ORDER BY position");
  std::vector<std::pair<std::string, std::string>> maps;
  while (rows.Step()) maps.emplace_back(rows.Text(0), rows.Text(1));
  return maps;
}

// A new entry goes to the end: after positions 1, 2 and 5 it gets 6, and in an empty table 1. An
// entry already there keeps its position and only has its `stored` replaced.
void ModStore::AddServerMap(const std::string& entry, const std::string& stored) {
  Transaction transaction(database_);
  transaction
      .Prepare(
          "INSERT INTO server_maps(position, entry, stored) VALUES((SELECT COALESCE(MAX(position), 0) + 1 "
          "FROM server_maps), ?, ?) ON CONFLICT(entry) DO UPDATE SET stored = excluded.stored")
      .Bind(1, entry)
      .Bind(2, stored)
      .Run();
  transaction.Commit();
}

// Returns false when there was no such entry. The positions of the others stay as they are, as
// gaps do not disturb the order.
bool ModStore::RemoveServerMap(const std::string& entry) {
  Transaction transaction(database_);
  transaction.Prepare("DELETE FROM server_maps WHERE entry = ?").Bind(1, entry).Run();
  const bool removed = transaction.Changes() > 0;
  transaction.Commit();
  return removed;
}

// A switch that was never set reads as 0, so callers cannot tell it from one set to 0.
int64_t ModStore::Switch(const std::string& name) {
  Transaction transaction(database_);
  Statement row = transaction.Prepare("SELECT value FROM mod_switches WHERE name = ?");
  row.Bind(1, name);
  return row.Step() ? row.Int(0) : 0;
}

// Sets the value outright, whether or not the switch exists; TakeSwitch is the one that counts
// down.
void ModStore::SetSwitch(const std::string& name, int64_t value) {
  Transaction transaction(database_);
  transaction
      .Prepare(
          "INSERT INTO mod_switches(name, value) VALUES(?, ?) ON CONFLICT(name) DO UPDATE SET value = "
          "excluded.value")
      .Bind(1, name)
      .Bind(2, value)
      .Run();
  transaction.Commit();
}

// Uses up one count and tells whether there was one: from 2 it returns true, true, then false. The
// test and the subtraction are a single UPDATE, so two requests at once cannot both take the last
// count, as they could with Switch followed by SetSwitch. The value is not taken below 0, and a
// missing switch gives false.
bool ModStore::TakeSwitch(const std::string& name) {
  Transaction transaction(database_);
  transaction.Prepare("UPDATE mod_switches SET value = value - 1 WHERE name = ? AND value > 0")
      .Bind(1, name)
      .Run();
  const bool taken = transaction.Changes() > 0;
  transaction.Commit();
  return taken;
}

// `what` is stored as given, so the caller must have removed the key and cut the length
// beforehand.
void ModStore::LogRequest(int64_t now, const std::string& what, int status) {
  Transaction transaction(database_);
  transaction.Prepare("INSERT INTO mod_requests(time, what, status) VALUES(?, ?, ?)")
      .Bind(1, now)
      .Bind(2, what)
      .Bind(3, status)
      .Run();
  transaction.Commit();
}

// One line per request in the order of logging, as time, status and request: "1000 404
// /mods/files/7/a.zip".
std::vector<std::string> ModStore::Requests() {
  Transaction transaction(database_);
  Statement rows = transaction.Prepare("SELECT time, status, what FROM mod_requests ORDER BY id");
  std::vector<std::string> lines;
  while (rows.Step())
    lines.push_back(std::to_string(rows.Int(0)) + " " + std::to_string(rows.Int(1)) + " " + rows.Text(2));
  return lines;
}

}  // namespace zav
