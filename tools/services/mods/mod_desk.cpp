/*
 * Opens the mod store for the length of one operator command and turns any standard exception,
 * from opening or from the work itself, into a message and status 1.
 */
#include "mods/mod_desk.h"

#include <iostream>

#include "services/database.h"
#include "services/mods/mod_shop.h"
#include "services/mods/mod_store.h"

namespace zav {

int WithModStore(const std::string& data_folder, const std::function<int(ModStore&)>& work) {
  try {
    Database database(data_folder + "/services.db");
    // Uses the database, so it is declared after it and destroyed before it.
    ModStore store(database, ModShopFolder(data_folder));
    return work(store);
  } catch (const std::exception& error) {
    std::cerr << "zav-services: " << error.what() << '\n';
    return 1;
  }
}

}  // namespace zav
