// The cloud copy of each account's save file.

#include "services/account/api.h"
#include "services/account/signing_keys.h"
#include "services/account/sql.h"

namespace zav {
namespace {

// The common answer of all four actions when the token is not live or belongs to another account
// than user_id.
ApiReply NoLiveToken() { return ApiReply::Error("Invalid API call"); }

ApiReply SaveCopy(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return NoLiveToken();
  const std::string data = request.Field("data");
  // Empty data is refused before a key is spent. The signature covers the data alone, and the
  // false turns off the timestamp check, so no timestamp field is needed.
  if (data.empty() || !SpendSigningKey(request, data, request.Field("signature"), false))
    return ApiReply::Error("Invalid signature.");
  // The account is the primary key, so a second upload overwrites the first and its date.
  Execute(request.transaction(),
          "INSERT INTO cloud_saves (user_id, data, saved_at) VALUES (?, ?, ?)"
          " ON CONFLICT (user_id) DO UPDATE SET data = excluded.data, saved_at = excluded.saved_at",
          *user, data, IsoDate(request.now()));
  return ApiReply::Success("Save uploaded");
}

ApiReply LoadCopy(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return NoLiveToken();
  Statement copy = Query(request.transaction(), "SELECT data FROM cloud_saves WHERE user_id = ?", *user);
  // A real 404, unlike the usual errors with status 200, because a successful reply is the raw
  // save and not JSON with a status to read.
  if (!copy.Step()) return {404, R"({"status":"error","message":"Save file is missing"})"};
  return {200, copy.Blob(0), "application/octet-stream"};
}

ApiReply CheckCopy(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return NoLiveToken();
  Statement copy = Query(request.transaction(), "SELECT saved_at FROM cloud_saves WHERE user_id = ?", *user);
  // The success message is the upload date itself, such as "2026-06-01T12:00:00Z".
  return copy.Step() ? ApiReply::Success(copy.Text(0)) : ApiReply::Error("Save file is missing");
}

ApiReply DeleteCopy(const ApiRequest& request) {
  const std::optional<int64_t> user = request.BearerOwning("user_id");
  if (!user) return NoLiveToken();
  // Deleting when there is no copy also reports success.
  Execute(request.transaction(), "DELETE FROM cloud_saves WHERE user_id = ?", *user);
  return ApiReply::Success("Cloud save deleted.");
}

[[maybe_unused]] const bool kAdded = AddApiActions({
    {"save_cloud", SaveCopy},
    {"load_cloud", LoadCopy},
    {"check_if_cloud_exists", CheckCopy},
    {"delete_from_cloud", DeleteCopy},
});

}  // namespace
}  // namespace zav
