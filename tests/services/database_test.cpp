/*
 * Checks Database and Transaction against real files in a temporary folder: committed rows survive
 * reopening, uncommitted ones vanish, and bound values come back byte for byte. CountRows reads
 * through a transaction of its own, so the tests end earlier transactions by closing a block
 * before they call it.
 */
#include "services/database.h"

#include "support/world_test.h"

namespace zav {
namespace {

int64_t CountRows(Database& database) {
  Transaction transaction(database);
  Statement count = transaction.Prepare("SELECT count(*) FROM notes");
  count.Step();
  return count.Int(0);
}

TEST(Database, KeepsWhatIsCommittedAndNothingOfWhatIsNot) {
  const TemporaryFolder root;
  const std::string path = root.path() + "/services.db";
  {
    // The block destroys this connection before the file is opened again, so the later count comes
    // from the file and not from anything this object held.
    Database database(path);
    Transaction transaction(database);
    transaction.Execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT NOT NULL, bytes BLOB)");
    // A value is never read as part of the statement.
    transaction.Prepare("INSERT INTO notes (text, bytes) VALUES (?, ?)")
        .Bind(1, "'); DROP TABLE notes; --")
        .BindBlob(2, std::string("a\0b", 3))
        .Run();
    transaction.Commit();
  }
  Database database(path);
  {
    Transaction transaction(database);
    transaction.Prepare("INSERT INTO notes (text) VALUES ('left')").Run();
    // The NOT NULL column makes this insert throw after the one before it succeeded, which leaves
    // a half-done transaction to roll back.
    EXPECT_THROW(transaction.Prepare("INSERT INTO notes (text) VALUES (NULL)").Run(), DatabaseError);
  }  // Left without a commit: the first insert goes too.
  EXPECT_EQ(CountRows(database), 1);

  // The operator's commands open the same file from another process while the server holds it.
  Database beside(path);
  Transaction transaction(beside);
  Statement row = transaction.Prepare("SELECT text, bytes FROM notes");
  ASSERT_TRUE(row.Step());
  EXPECT_EQ(row.Text(0), "'); DROP TABLE notes; --");
  // The explicit length 3 keeps the zero byte; built from the bare literal, the string would end
  // after "a".
  EXPECT_EQ(row.Blob(1), std::string("a\0b", 3));
  EXPECT_FALSE(row.Step());
}

TEST(Database, AFailingDatabaseRefusesEveryTransaction) {
  const TemporaryFolder root;
  Database database(root.path() + "/services.db");
  {
    Transaction transaction(database);
    transaction.Execute("CREATE TABLE notes (text TEXT)");
    transaction.Commit();
  }
  database.FailEveryTransaction(true);
  // Braces matter here: Transaction(database) as a statement would declare a new variable called
  // database instead of opening a transaction on this one.
  EXPECT_THROW(Transaction{database}, DatabaseError);
  database.FailEveryTransaction(false);
  EXPECT_EQ(CountRows(database), 0);
  EXPECT_THROW(Database(root.path() + "/no/such/folder/services.db"), DatabaseError);
}

}  // namespace
}  // namespace zav
