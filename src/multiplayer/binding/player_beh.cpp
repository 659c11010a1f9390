/*
 * Binds a bike to whoever drives it and keeps copies in step with their owners. OnCreate settles
 * ownership and starts listening, and OnFirstFrame sets up the Ride and asks the owner for its
 * paint. From then on an owner sends from OnStep, while a copy queues what arrives in samples_ and
 * poses itself from that queue in OnFrame. Paint takes a separate path: a request to the owner, a
 * reply to the one who asked, then painting.
 */
#include "multiplayer/binding/player_beh.h"

#include "bike/ride/ride.h"
#include "bike/rider/rider.h"
#include "multiplayer/binding/bike_paint.h"
#include "multiplayer/binding/bike_record.h"
#include "platform/net/room_client.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/scene/routine.h"
#include "platform/ui/text.h"
#include "race/host/game_setup.h"

namespace zav {
namespace {

constexpr float kDegreesPerKmh = 45;  // A copy's wheels, each second.
// Between an owner's ticks, on the wall's clock, by which the service counts what a client sends.
constexpr auto kSendEvery = std::chrono::microseconds(1'000'000 / 15);
// One and a half sending intervals at 15 a second, so that there is usually a sample on either
// side of the moment shown.
constexpr double kShownBehind = 0.1;  // A copy shows where its owner was this long ago.
// About two seconds of stream at 15 a second; beyond that the oldest go.
constexpr size_t kMostSamples = 32;
constexpr float kTagAboveHelmet = 0.3f;  // Metres, to the tag's lower edge.
constexpr float kTagHeight = 0.18f;      // Metres, at its own scale.
constexpr float kTagShareOfScreen = 0.05f;
constexpr float kTagSmallest = 0.3f, kTagLargest = 6;
constexpr const char* kRequest = "RequestMyTextures";
constexpr const char* kReply = "SyncPlayerTexturesUpdated";

}  // namespace

ZAV_COMPONENT(PlayerBeh) {
  ZAV_FIELDS(player_type, Local, AI_Bike, owned, RideActive, initOK, controller_prefix, Engine_RPM,
             Acceleration_MP, EngineKMH, Rider, FrontSpring, RearSpring, Wheels, Rider_Cockpit_Model,
             OnlinePlayPrefab, temp_helmet_id);
}

void PlayerBeh::OnCreate() {
  if (player_type != "bike") return;
  RoomClient& room = Use<RoomClient>();
  owned = room.Owns(object());
  DecideWhetherLocal();
  room.on_call.Listen(*this, [this](const RemoteCall& call) { OnCall(call); });
  if (!owned) {
    room.on_tick.Listen(*this,
                        [this](Object& bike, const std::vector<float>& motion, const std::string& block) {
                          // The event is the room's, not this bike's, so ticks meant for other
                          // bikes are passed over.
                          if (&bike == &object()) Receive(motion, block);
                        });
  }
}

void PlayerBeh::OnFirstFrame() {
  if (player_type != "bike") return;
  // Local is worked out again from the host as it is now, because InsPlr and the name tag below
  // depend on it.
  DecideWhetherLocal();
  InsPlr();
  RoomClient& room = Use<RoomClient>();
  if (!owned && room.connected()) room.CallOwner({kRequest, {}, 0, room.IdOf(object())});
  ShowNameTag();
  if (!Local && Rider_Cockpit_Model) Rider_Cockpit_Model->Destroy();
}

// Offline every bike is simulated here, online only an owned one. Without a ride host Local keeps
// the value it had.
void PlayerBeh::DecideWhetherLocal() {
  if (const Ref<GameSetup> host = GameSetup::Find(world())) {
    Local = host->Offline || owned;
  } else {
    LogWarning("{} has no ride host to be bound by", object().name());
  }
}

void PlayerBeh::InsPlr() {
  PlayerBK = object();
  const Ref<Ride> ride = Get<Ride>();
  if (!ride) return;
  // A computer bike returns here, before the host is looked up, and so needs none; it also stays
  // under its parent.
  if (AI_Bike) {
    RideActive = ride->AI = true;
    return ride->init_bike();
  }
  ride->Player_Control = controller_prefix;
  object().SetParent(nullptr);
  const Ref<GameSetup> host = GameSetup::Find(world());
  if (!host) return;
  RideActive = Local;
  ride->AI = !Local;
  // A copy is moved by the stream; kinematic keeps forces and collisions from pushing it off the
  // streamed pose.
  if (!Local) ride->Body_Bike->kinematic = true;
  ride->init_bike();
  // This opens the way for SendState in OnStep, so nothing is sent before the Ride is set up or in
  // an offline ride.
  initOK = !host->Offline;
}

// The owner's nickname over a copy; the player's own bike wears none.
void PlayerBeh::ShowNameTag() {
  if (!OnlinePlayPrefab) return;
  OnlinePlayPrefab->SetActive(!Local && !owned);
  if (Local || owned) return;
  RoomClient& room = Use<RoomClient>();
  const RoomPlayer* player = room.Player(room.OwnerOf(object()));
  if (const Ref<Text> label = OnlinePlayPrefab->GetInChildren<Text>()) {
    // A nickname is another player's text, so tags in it are shown as typed.
    label->markup = false;
    label->text = player ? player->nickname : "";
  }
}

void PlayerBeh::OnStep() {
  if (player_type != "bike") return;
  if (initOK && Local && owned) SendState();
  if (Local) return;
  // At 40 km/h this is 1800 degrees a second, or 36 degrees in a step of 0.02 s.
  for (int i = 0; i < std::min(Wheels.Count(), 2); ++i)
    Wheels[i]->Rotate({EngineKMH * kDegreesPerKmh * dt(), 0, 0});
}

void PlayerBeh::SendState() {
  const auto now = std::chrono::steady_clock::now();
  // Checked once a step, so the gap rounds up to whole steps: with steps of 20 ms, ticks leave at
  // 0, 80 and 160 ms. The default next_send_ lets the first one through at once.
  if (now < next_send_) return;
  next_send_ = now + kSendEvery;
  const Ref<Ride> ride = Get<Ride>();
  // The member Rider hides the type of that name, hence "class Rider".
  const Ref<class Rider> rider = Rider ? Rider->Get<class Rider>() : nullptr;
  if (!ride || !ride->Rider || !FrontSpring || !RearSpring) return;
  const ReplayData sample = ReplayData::Take(*ride, 0);
  const Vec3 v = sample.velocity;
  // Ten floats: position, rotation as x, y, z, w, then velocity. Receive reads them by index, so
  // the two must change together.
  Use<RoomClient>().SendTick(object(),
                             {sample.position.x, sample.position.y, sample.position.z, sample.rotation.x,
                              sample.rotation.y, sample.rotation.z, sample.rotation.w, v.x, v.y, v.z},
                             BikeRecord::Pack(sample, rider && rider->Mp_Falling));
}

void PlayerBeh::Receive(const std::vector<float>& motion, const std::string& block) {
  bool fall = false;
  std::optional<ReplayData> data = BikeRecord::Unpack(block, fall);
  if (!data || motion.size() < 10) return LogWarning("Failed to cast received data to expected types.");
  data->position = {motion[0], motion[1], motion[2]};
  data->rotation = {motion[3], motion[4], motion[5], motion[6]};
  data->velocity = {motion[7], motion[8], motion[9]};
  // Stamped with this device's clock on arrival, so the two ends need not agree on the time.
  samples_.push_back({clock().unscaled_time, *data, fall});
  if (samples_.size() > kMostSamples) samples_.pop_front();
}

void PlayerBeh::OnFrame() {
  if (player_type == "bike" && !owned && !samples_.empty()) FollowStream();
}

// Between the two samples around a moment a little in the past; beyond the newest, on along its velocity.
void PlayerBeh::FollowStream() {
  const Ref<Ride> ride = Get<Ride>();
  if (!ride || !ride->Rider_Script || !FrontSpring || !RearSpring) return;
  const double shown = clock().unscaled_time - kShownBehind;
  while (samples_.size() > 2 && samples_[1].received <= shown) samples_.pop_front();
  // The trimming above leaves at least two samples when there were two, so that there is a pair to
  // blend.
  const Sample& from = samples_.front();
  const Sample& to = samples_.size() > 1 ? samples_[1] : from;
  ReplayData pose = from.data;
  if (&to != &from && to.received > from.received) {
    const float share =
        static_cast<float>(std::clamp((shown - from.received) / (to.received - from.received), 0.0, 1.0));
    // With samples received at 10.00 and 10.08 and the moment shown at 10.06, the share is 0.75.
    pose = ReplayData::Between(from.data, to.data, share);
  } else if (shown > from.received) {
    // With no later sample to blend towards, the bike coasts for at most 0.25 s: at 20 m/s it gets
    // 5 m ahead and waits there.
    pose.position =
        from.data.position + from.data.velocity * static_cast<float>(std::min(shown - from.received, 0.25));
  }
  pose.Apply(*ride, true);
  // A flag cannot be blended, so the later sample decides.
  ride->Rider_Script->Mp_Falling = to.fall;
}

// The tag floats over the helmet and faces the camera, as large on the screen near as far, until far off it
// shrinks.
void PlayerBeh::OnLateFrame() {
  if (!OnlinePlayPrefab || !OnlinePlayPrefab->active()) return;
  const Ref<Camera> camera = Camera::Main(world());
  const Ref<class Rider> rider = Rider ? Rider->Get<class Rider>() : nullptr;
  const Vec3 helmet = rider && rider->Helmet ? rider->Helmet->position() : object().position();
  if (!camera) return OnlinePlayPrefab->SetPosition(helmet + Vec3(0, kTagAboveHelmet, 0));
  const float distance = glm::length(helmet - camera->object().position());
  const float seen_height = 2 * distance * std::tan(Radians(camera->field_of_view / 2));
  // At 10 m with a field of view of 60 degrees the view is 11.5 m high, so the scale is 0.05 *
  // 11.5 / 0.18, about 3.2. The upper limit of 6 is reached at about 19 m, and from there the tag
  // looks smaller.
  const float scale = std::clamp(kTagShareOfScreen * seen_height / kTagHeight, kTagSmallest, kTagLargest);
  OnlinePlayPrefab->SetLocalScale(Vec3(scale));
  // The position is the tag's middle; adding half its scaled height keeps the lower edge at the
  // same gap above the helmet.
  OnlinePlayPrefab->SetPosition(helmet + Vec3(0, kTagAboveHelmet + kTagHeight * scale / 2, 0));
  OnlinePlayPrefab->SetRotation(Quat::Look(camera->object().forward()));
}

// Only the bike's owner answers, and a copy takes paint from its owner alone.
void PlayerBeh::OnCall(const RemoteCall& call) {
  RoomClient& room = Use<RoomClient>();
  // Every bike hears the room's calls and picks out its own by id; 0 names no object.
  if (call.object == 0 || call.object != room.IdOf(object())) return;
  if (call.name == kRequest && owned) return RequestMyTextures(call.sender);
  if (call.name != kReply || owned || call.sender != room.OwnerOf(object()) || call.arguments.size() != 5)
    return;
  const auto text = [&](int i) {
    // A value of another type, such as the monostate sent for a missing name, becomes an empty
    // string, which BikePaint skips.
    const std::string* value = std::get_if<std::string>(&call.arguments[i]);
    return value ? *value : std::string();
  };
  const int* helmet = std::get_if<int>(&call.arguments[2]);
  SyncPlayerTexturesUpdated(text(0), text(1), helmet ? *helmet : 0, text(3), text(4));
}

void PlayerBeh::RequestMyTextures(int sender) {
  const BikePaint::Names names = BikePaint::OwnersNames(world());
  const auto value = [](const std::optional<std::string>& name) -> RemoteValue {
    if (name) return *name;
    return std::monostate{};
  };
  temp_helmet_id = names.helmet_id;
  RoomClient& room = Use<RoomClient>();
  // The order of the five arguments is the one OnCall unpacks: bike, suit, helmet number, helmet,
  // goggles. The reply goes only to the client that asked.
  room.CallActor(sender, {kReply,
                          {value(names.bike), value(names.suit), names.helmet_id, value(names.helmet),
                           value(names.goggles)},
                          0,
                          room.IdOf(object())});
}

void PlayerBeh::SyncPlayerTexturesUpdated(const std::string& bike_tx, const std::string& jersey_tx,
                                          int helmet_id, const std::string& helmet_tx,
                                          const std::string& goggles_tx) {
  BikePaint::PaintBikeAndSuit(object(), bike_tx, jersey_tx);
  temp_helmet_id = helmet_id;
  // The helmet is chosen before its paint is started, because PaintHelmet works on the renderers
  // that exist when it resumes.
  if (const Ref<class Rider> rider = Rider ? Rider->Get<class Rider>() : nullptr)
    rider->SelectHelmet(helmet_id, false);
  Start(PaintHelmet(helmet_tx, goggles_tx));
}

// The helmet that SelectHelmet spawns is there a frame later.
Routine PlayerBeh::PaintHelmet(std::string helmet_tx, std::string goggles_tx) {
  // The names are taken by value, since the caller's strings may be gone by the time the routine
  // resumes.
  co_await NextFrame{};
  co_await NextFrame{};
  if (temp_helmet_id == 4 || temp_helmet_id == 6) co_return;  // These take no helmet or goggles paint.
  BikePaint::PaintHelmet(object(), helmet_tx, goggles_tx);
}

}  // namespace zav
