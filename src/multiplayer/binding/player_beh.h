#pragma once

#include <chrono>
#include <deque>
#include <string>

#include "platform/scene/component.h"
#include "race/replay/replay_data.h"

namespace zav {

struct RemoteCall;

// On the root of every bike: decides who rides it, and tells its Ride. Online, the owner streams the bike's
// motion and pose to every other client and tells them its paint; a copy follows the stream, a little
// behind, and wears the owner's paint and name.
class PlayerBeh : public Component {
 public:
  std::string player_type = "bike";  // Any other leaves it inert.
  bool Local = false;                // This device simulates the bike. Not while it is replayed.
  bool AI_Bike = false;              // A computer rider, or a replay, drives it.
  bool owned = true;                 // Cleared on the copy of a peer's bike, before that is created.
  bool RideActive = false;
  bool initOK = false;        // It has been bound in an online ride.
  int controller_prefix = 0;  // The player number of its axes.

  // What a copy is told of its original.
  float Engine_RPM = 0;
  float Acceleration_MP = 0;
  float EngineKMH = 0;

  Ref<Object> PlayerBK;  // The bike itself.
  Ref<Object> Rider;
  Ref<Object> FrontSpring;
  Ref<Object> RearSpring;
  List<Ref<Object>> Wheels;  // The first two are spun on a copy.
  Ref<Object> Rider_Cockpit_Model;
  Ref<Object> OnlinePlayPrefab;  // The name tag; its first child carries the text.
  int temp_helmet_id = -1;

  // Sets the Ride up. Only a computer bike is bound without a ride host.
  void InsPlr();
  void RequestMyTextures(int sender);
  void SyncPlayerTexturesUpdated(const std::string& bike_tx, const std::string& jersey_tx, int helmet_id,
                                 const std::string& helmet_tx, const std::string& goggles_tx);

  void OnCreate() override;
  void OnFirstFrame() override;
  void OnStep() override;
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void DecideWhetherLocal();
  void SendState();
  void Receive(const std::vector<float>& motion, const std::string& block);
  void FollowStream();
  void OnCall(const RemoteCall& call);
  void ShowNameTag();
  Routine PaintHelmet(std::string helmet_tx, std::string goggles_tx);

  struct Sample {
    double received = 0;  // Real seconds.
    ReplayData data;
    bool fall = false;
  };
  std::deque<Sample> samples_;
  std::chrono::steady_clock::time_point next_send_;
};

}  // namespace zav
