#include <algorithm>

#include "account/kestrin_api_user.h"
#include "platform/assets/text.h"

namespace zav {
namespace {

using Standing = SignedInUser::AccountStanding;

bool IsBanStanding(Standing standing) {
  return standing == Standing::banned_chat || standing == Standing::banned_online ||
         standing == Standing::banned_full;
}

constexpr const char* kBanTypeNames[] = {"None", "Chat", "Gameplay", "Other"};

}  // namespace

bool SignedInUser::IsBanned(int64_t now) const {
  return IsBanStanding(account_standing) && (!ban_end_date || now < *ban_end_date);
}

std::string SignedInUser::GetBanReason(int64_t now) const {
  if (!IsBanned(now)) return "";
  switch (ban_type) {
    case BanType::Gameplay: return "Gameplay Sabotage";
    case BanType::Chat: return "Chat Abuse";
    default: return "Not Specified Reason";
  }
}

std::string SignedInUser::GetBanMessage(int64_t now) const {
  if (!IsBanStanding(account_standing)) return "";
  if (!ban_end_date) {
    return fmt::format("You are permanently banned for {}.", kBanTypeNames[static_cast<int>(ban_type)]);
  }
  const int64_t left = *ban_end_date - now;
  if (left <= 0) return "";
  const std::string remaining =
      fmt::format("{}d {}h {}m", left / 86400, left % 86400 / 3600, left % 3600 / 60);
  switch (account_standing) {
    case Standing::banned_chat:
      return "Because of multiple reports, You have been restricted from using the chat. For: " + remaining;
    case Standing::banned_online:
      return "Because of multiple reports, You have been restricted from using the online play. Till: " +
             remaining;
    default: return "You are banned for " + GetBanReason(now) + ". Time remaining: " + remaining;
  }
}

bool SignedInUser::HasFriend(int friendId) const {
  return std::ranges::any_of(friends,
                             [friendId](const KestrinAPI::Friend& known) { return known.id == friendId; });
}

}  // namespace zav
