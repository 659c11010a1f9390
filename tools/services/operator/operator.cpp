/*
 * Gives the account commands their shared frame: open the database, run the task in a transaction,
 * commit, and turn an exception into a message and status 1.
 */
#include "operator.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "services/account/account_tables.h"
#include "services/account/sql.h"

namespace zav {

int RunOnAccounts(const std::string& data_folder,
                  const std::function<void(Transaction&, std::ostream&)>& task) {
  try {
    std::filesystem::create_directories(data_folder);
    Database database(data_folder + "/services.db");
    // Comes before the task so that its queries find their tables even in a new data folder.
    CreateAccountTables(database);
    Transaction transaction(database);
    task(transaction, std::cout);
    // Reached only if the task returned normally; a throw skips it and destroys the transaction
    // uncommitted, before the database closes.
    transaction.Commit();
    return 0;
  } catch (const std::exception& error) {
    std::cerr << "zav-services: " << error.what() << '\n';
    return 1;
  }
}

int64_t AccountOf(Transaction& transaction, const std::string& nickname) {
  Statement account = Query(transaction, "SELECT id FROM users WHERE nickname = ?", nickname);
  // No row means no such nickname, and the throw then ends the whole task.
  if (!account.Step()) throw std::runtime_error("there is no account \"" + nickname + "\"");
  return account.Int(0);
}

}  // namespace zav
