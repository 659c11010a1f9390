/*
 * Writes one notification row in the caller's transaction, so it is kept or lost together with the
 * change it tells of. is_read and delivered start at their default of 0.
 */
#include "services/account/inbox.h"

#include "services/account/api.h"
#include "services/account/sql.h"

namespace zav {

void AddNotification(Transaction& transaction, int64_t user, const std::string& type,
                     const std::string& message, const std::string& data, int64_t now) {
  Execute(transaction,
          "INSERT INTO notifications (user_id, type, message, data, created_at) VALUES (?, ?, ?, ?, ?)", user,
          type, message, data, IsoDate(now));
}

}  // namespace zav
