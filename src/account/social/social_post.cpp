/*
 * Sends one social action and boils its reply down to a short text for the screen. The caller gets
 * the pending word at once, and the reply handler completes it later, exactly once on each path.
 */
#include "account/social/social_post.h"

#include "account/kestrin_api_user.h"

namespace zav {

Pending<std::string> SocialPost(Component& owner, HttpFields form, SocialAction action) {
  Pending<std::string> word;
  World& world = owner.world();
  KestrinAPI::Post(world, KestrinAPI_User::endpoint, std::move(form), KestrinAPI::SavedToken(world))
      .Then(owner, [word, action = std::move(action)](const HttpReply& reply) {
        // The checks go from the outside in: the request, then the JSON, then the status. The
        // message is read only after the first two pass.
        if (!reply.ok()) {
          LogError("{}{}", action.no_answer, reply.error);
          return word.Complete("Network Error");
        }
        if (!KestrinAPI::ServerResponse::FromJson(reply.body)) {
          LogError("{}the reply is no JSON object", action.unreadable);
          return word.Complete("Parse Error");
        }
        const KestrinAPI::Message message = KestrinAPI::Message::FromJson(reply.body);
        word.Complete(message.status == "success" ? action.success(reply.body, message.message)
                                                  : "Error: " + message.message);
      });
  return word;
}

}  // namespace zav
