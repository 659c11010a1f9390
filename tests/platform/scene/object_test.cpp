/*
 * Checks the life of objects and components: callbacks, handles, look-ups, copies, poses, routines
 * and scene loads. The tests build objects from markup, let frames or seconds pass, and compare
 * what the components wrote in one shared diary with the expected order. The diary is cleared
 * before each test, and a test that takes it midway sees just the later notes afterwards. The
 * scene tests add three small scene files and start with the first of them loaded.
 */
#include "platform/scene/describe.h"
#include "support/world_test.h"

namespace zav {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// It lives outside the components so that notes made while they are being destroyed can still be
// read.
std::vector<std::string> diary;

// A record within a list, so that the copy test can look at a reference nested below a component's
// own fields.
struct Stop {
  float wait = 0;
  Ref<Object> place;
  ZAV_RECORD(wait, place)
};

// Notes each of its callbacks.
class Diarist : public Component {
 public:
  Ref<Object> target;
  Ref<Diarist> friend_of;
  List<Stop> stops;
  ActionList on_frame;

  void Note(const std::string& what) { diary.push_back(object().name() + " " + what); }
  // With no target set this throws, which gives the tests an action that fails.
  void Trip() { target->SetActive(false); }
  // The note is reached only if the routine lives through the whole wait, so its absence shows
  // that the routine was ended.
  Routine Count(float seconds) {
    co_await Seconds{seconds};
    Note("waited");
  }
  Routine Errand(Pending<int> reply) {
    co_await Seconds{0.1f};
    Note("waited");
    Note(Print(co_await reply));
  }

  void OnCreate() override { Note("create"); }
  void OnActivate() override { Note("on"); }
  void OnDeactivate() override { Note("off"); }
  void OnDestroy() override { Note("destroy"); }
};

// Kept apart from its base so that tests of creation, routines and loading need not list a note
// for every frame.
class BusyDiarist : public Diarist {
  void OnFirstFrame() override { Note("first"); }
  void OnStep() override { Note("step"); }
  void OnFrame() override {
    Note("frame");
    // The argument takes the place of $ in an action list, so Note($) on A writes "A 7".
    on_frame.Run("7");
  }
  void OnLateFrame() override { Note("late"); }
};

ZAV_COMPONENT(Diarist) {
  ZAV_FIELDS(target, friend_of, stops, on_frame);
  ZAV_ACTIONS(Note, Trip);
}
// The base brings in its fields and actions, which is why markup can set on_frame on this type and
// call its Note and Trip.
ZAV_COMPONENT(BusyDiarist) { type.Base<Diarist>(); }

class ObjectTest : public WorldTest {
 protected:
  void SetUp() override { diary.clear(); }
  static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }
};

TEST_F(ObjectTest, CallbacksComeInOrder) {
  Object& a = Build(R"(<Object name="A"><BusyDiarist/><Object name="B"><BusyDiarist/></Object></Object>)");
  // Each object is created and switched on before its child is created.
  EXPECT_THAT(TakeDiary(), ElementsAre("A create", "A on", "B create", "B on"));
  RunFrames(1, 0.02f);
  // This frame of 0.02 seconds holds two steps, and a step reaches both objects before the next
  // one begins. First-frame calls come before any step.
  EXPECT_THAT(TakeDiary(), ElementsAre("A first", "B first", "A step", "B step", "A step", "B step",
                                       "A frame", "B frame", "A late", "B late"));
  a.Child(0).SetActive(false);
  // With game time stopped no step runs, but frame and late calls go on. Destroy takes effect
  // after them, so A still notes both. B was already off and so gets no second "off" when it is
  // destroyed.
  world().clock().scale = 0;
  a.Destroy();
  RunFrames(1);
  EXPECT_THAT(TakeDiary(), ElementsAre("B off", "A frame", "A late", "A off", "A destroy", "B destroy"));
}

TEST_F(ObjectTest, HandlesUnsetAtTheEndOfTheFrameAndStayUnset) {
  const Ref<Object> object = Build(R"(<Object name="A"><Diarist/></Object>)");
  const Ref<Diarist> component = object->Get<Diarist>();
  object->Destroy();
  // Destroy leaves handles set until the frame ends, so code later in the same frame can still use
  // them.
  EXPECT_TRUE(object && component);
  RunFrames(1);
  // A new object of the same shape may take over the freed places. The old handles must stay unset
  // and not come to point at it.
  Build(R"(<Object name="Heir to the slots"><Diarist/></Object>)");
  EXPECT_FALSE(object || component);
  EXPECT_THROW(object->name(), std::logic_error);
}

TEST_F(ObjectTest, AFailedCallbackIsLoggedOnceAndTheRestGoesOn) {
  // The raw string needs the delimiter x because the markup itself contains a closing bracket
  // followed by a quote, which would end a plain one.
  Build(
      R"x(<Object name="A"><BusyDiarist on_frame=".:BusyDiarist.Trip(); .:BusyDiarist.Note($)"/></Object>)x");
  RunFrames(3);
  expected_failures = 1;
  EXPECT_THAT(world().failures(), ElementsAre(HasSubstr("A (BusyDiarist): an unset reference")));
  // Trip fails in each of the three frames and is logged once, yet the Note after it in the list
  // still runs three times.
  EXPECT_EQ(std::ranges::count(diary, "A 7"), 3);
}

TEST_F(ObjectTest, AnObjectMayHideAndDestroyItselfInACallback) {
  Build(R"x(<Object name="A"><BusyDiarist on_frame=".:SetActive(false); .:Destroy()"/></Object>)x");
  RunFrames(2, 0.001f);
  // There is no late call, as the object hid itself during its frame call, and the second frame
  // adds nothing. Frames of 0.001 seconds are too short for a step to appear here.
  EXPECT_THAT(diary, ElementsAre("A create", "A on", "A first", "A frame", "A off", "A destroy"));
  EXPECT_EQ(world().object_count(), 0);
}

TEST_F(ObjectTest, LookUpsSeeActiveObjectsOldestFirst) {
  Object& first = Build(R"(<Object name="X" tag="T"><Object name="Y"/></Object>)");
  Object& second = Build(R"(<Object name="X" tag="T"/>)");
  first.SetActive(false);
  EXPECT_EQ(world().Find("X").get(), &second);
  // Y is not hidden itself, but it hangs below a hidden object and so is not found either.
  EXPECT_FALSE(world().Find("X/Y"));
  first.SetActive(true);
  // The order goes by age: switching the first object off and on again does not move it behind the
  // second.
  EXPECT_THAT(world().FindAllWithTag("T"), ElementsAre(Ref(first), Ref(second)));
  first.SetName("Z");
  EXPECT_TRUE(world().Find("Z/Y"));
  // A map's objects are named by template paths: the whole name is found before the path of names.
  Object& placed = Build(R"(<Object name="Z/Y"/>)");
  EXPECT_EQ(world().Find("Z/Y").get(), &placed);
  placed.SetActive(false);
  // With the object of that whole name hidden, the look-up falls back to the path and finds Y
  // below Z.
  EXPECT_EQ(world().Find("Z/Y").get(), first.FindChild("Y").get());
}

TEST_F(ObjectTest, ACopyPointsAtItsOwnInsidesAndTheSameOutside) {
  Object& outside = Build(R"(<Object name="Outside"/>)");
  Object& original = Build(R"(
    <Object name="A">
      <Diarist target="Outside" friend_of="B"><stops wait="2" place="B"/></Diarist>
      <Object name="B"><BusyDiarist/></Object>
    </Object>)");
  // The copy becomes a child of the very object it is copied from, so the copying must not run on
  // into its own result.
  Object& copy = world().Instantiate(original, {.parent = original});
  const Diarist& diarist = *copy.Get<Diarist>();
  EXPECT_EQ(copy.name(), "A(Clone)");
  EXPECT_EQ(diarist.target.get(), &outside);
  // The reference to B now means the copy's B, and so does the one inside the list below, while
  // Outside is still the same object.
  EXPECT_EQ(&diarist.friend_of->object(), &copy.Child(0));
  EXPECT_EQ(diarist.stops[0].place.get(), &copy.Child(0));
  EXPECT_EQ(diarist.type().Print(copy.Get<Component>().get(), "stops.0.wait"), "2");
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPose) {
  Object& parent = Build(R"(<Object position="1 2 3" rotation="0 90 0" scale="2"/>)");
  Object& child = Build(R"(<Object position="5 2 3"/>)");
  child.SetParent(parent);
  // The child is 4 to the right of the parent. Undoing the scale of 2 leaves 2, and undoing the
  // quarter turn points it forward: (0, 0, 2).
  EXPECT_LT(Distance(child.local_position(), Vec3(0, 0, 2)), 1e-5f);
  EXPECT_NEAR(child.scale().x, 1, 1e-5f);
  parent.SetEuler({0, 180, 0});
  // After the half turn, the local 2 forward becomes 4 backward in the world, so z is 3 - 4 = -1.
  EXPECT_LT(Distance(child.position(), Vec3(1, 2, -1)), 1e-5f);
}

// Moving an object brings everything below it up to date, however the tree has changed since it was last
// read.
TEST_F(ObjectTest, EverythingBelowFollowsAMoveThroughReparentingReorderingAndDestruction) {
  Object& a = Build(R"(<Object><Object name="Arm"><Object name="Hand" position="0 1 0"/></Object></Object>)");
  Object& b = Build(R"(<Object position="10 0 0"/>)");
  Object& arm = *a.FindChild("Arm");
  Object& hand = *a.FindChild("Arm/Hand");
  Object& finger = world().Create("Finger");
  finger.SetParent(hand, Keep::kLocalPose);
  const auto x = [](const Object& object) { return object.position().x; };
  // These reads are part of the test: they bring the poses up to date, so the next move has to
  // mark them as stale again.
  EXPECT_FLOAT_EQ(x(finger), 0);

  a.SetPosition({1, 0, 0});
  EXPECT_FLOAT_EQ(x(finger), 1) << "through a child that was read before";
  arm.SetSiblingIndex(0);
  a.SetPosition({2, 0, 0});
  EXPECT_FLOAT_EQ(x(finger), 2) << "after reordering";

  hand.SetParent(b, Keep::kLocalPose);
  EXPECT_FLOAT_EQ(x(finger), 10);
  // Both the old and the new parent move, to 3 and 20, so following the wrong one would show in
  // the number.
  a.SetPosition({3, 0, 0});
  b.SetPosition({20, 0, 0});
  EXPECT_FLOAT_EQ(x(finger), 20) << "it follows its new parent and not the old one";
  hand.SetParent(arm, Keep::kLocalPose);
  b.SetPosition({30, 0, 0});
  a.SetPosition({4, 0, 0});
  EXPECT_FLOAT_EQ(x(finger), 4) << "and back";

  finger.Destroy();
  RunFrames(1);
  a.SetPosition({5, 0, 0});
  EXPECT_FLOAT_EQ(x(hand), 5) << "a destroyed child is not marked";
}

TEST_F(ObjectTest, RoutinesWaitForGameTimeOtherRoutinesAndRequests) {
  Diarist& diarist = *Build(R"(<Object name="A"><Diarist/></Object>)").Get<Diarist>();
  TakeDiary();
  // The routine takes its reply by value, and completing this one still wakes it, so copies share
  // one result.
  const Pending<int> reply;
  const Task task = diarist.Start(diarist.Errand(reply));
  world().clock().scale = 0;
  RunSeconds(1);
  EXPECT_THAT(diary, IsEmpty());
  world().clock().scale = 1;
  RunSeconds(0.1f);
  EXPECT_THAT(TakeDiary(), ElementsAre("A waited"));
  reply.Complete(42);
  RunFrames(1);
  EXPECT_THAT(diary, ElementsAre("A 42"));
  EXPECT_FALSE(task.running());
}

TEST_F(ObjectTest, RoutinesEndWithHidingAndCallsWithTheirOwner) {
  Object& object = Build(R"(<Object name="A"><Diarist/></Object>)");
  Diarist& diarist = *object.Get<Diarist>();
  const Pending<int> reply;
  int calls = 0;
  diarist.Start(diarist.Count(0.5f));
  // Unlike the routine, repeated calls survive hiding. They come at 0.25, 0.5, 0.75 and 1 second,
  // which makes four, and the second after the component is destroyed adds none.
  diarist.Every(0.25f, 0.25f, [&] { ++calls; });
  reply.Then(diarist, [](int) { FAIL() << "a reply reached an owner that is gone"; });
  object.SetActive(false);
  object.SetActive(true);
  RunSeconds(1);
  EXPECT_EQ(std::ranges::count(diary, "A waited"), 0);
  diarist.Destroy();
  RunSeconds(1);
  reply.Complete(1);
  EXPECT_EQ(calls, 4);
}

class SceneLoadTest : public ObjectTest {
 protected:
  void SetUp() override {
    // The override hides the base's version, so without this call the diary would keep notes from
    // the test before.
    ObjectTest::SetUp();
    AddFile("Scenes/One.xml",
            R"(<Scene><Object name="One"><Diarist/></Object><Object name="Kept"/></Scene>)");
    AddFile("Scenes/Two.xml", R"(<Scene><Object name="Two"><Diarist/></Object></Scene>)");
    // The line breaks put the faulty component on the third line, which the expected message
    // names.
    AddFile("Scenes/Bad.xml", "<Scene>\n<Object>\n<Diarist target=\"Nobody\"/></Object></Scene>");
    // Scene names match whatever their case. The notes of this first load are dropped below, so
    // tests start with an empty diary.
    LoadScene("one");
    TakeDiary();
  }
  Scenes& scenes() { return world().scenes(); }
};

TEST_F(SceneLoadTest, AHeldLoadStopsAtNineTenthsThenReplacesAllButTheKept) {
  world().Find("Kept")->KeepAcrossLoads();
  const auto load = scenes().LoadInBackground("TWO");
  load->allow_activation = false;
  RunSeconds(1);
  EXPECT_EQ(load->progress, 0.9f);
  EXPECT_THAT(diary, IsEmpty());
  load->allow_activation = true;
  RunFrames(1);
  // The old scene is gone before the new one is created, so their objects never run side by side.
  EXPECT_THAT(diary, ElementsAre("One off", "One destroy", "Two create", "Two on"));
  EXPECT_EQ(scenes().active().name(), "Two");
  EXPECT_TRUE(world().Find("Kept"));
}

TEST_F(SceneLoadTest, AdditiveRepeatsMergeAndInertScenesSleep) {
  scenes().Load("Two", LoadMode::kAdditive);
  scenes().Load("two", LoadMode::kAdditive);
  const auto inert = scenes().Load("One", LoadMode::kInert);
  RunFrames(2);
  // Asking for Two twice creates it once, and the inert scene notes nothing until it is woken.
  EXPECT_THAT(TakeDiary(), ElementsAre("Two create", "Two on"));
  EXPECT_EQ(scenes().active().name(), "One");
  inert->finished.value()->Wake();
  scenes().Unload(scenes().Find("Two"));
  RunFrames(1);
  EXPECT_THAT(diary, ElementsAre("One create", "One on", "Two off", "Two destroy"));
}

// A quick load asked for after a slow one waits for it, so the slow one joins the scenes it was asked beside
// and goes with them, rather than landing in the new one.
TEST_F(SceneLoadTest, LoadsTakeEffectInTheOrderAskedFor) {
  const auto beside = scenes().LoadInBackground("Two", LoadMode::kAdditive);
  const auto after = scenes().Load("One");
  RunFrames(1);
  // The second load must not overtake the first, even though a frame has passed.
  EXPECT_THAT(diary, IsEmpty());
  RunSeconds(1);
  EXPECT_TRUE(beside->finished.done() && after->finished.done());
  EXPECT_THAT(diary, ElementsAre("Two create", "Two on", "One off", "One destroy", "Two off", "Two destroy",
                                 "One create", "One on"));
  EXPECT_EQ(scenes().Loaded().Count(), 1);
  EXPECT_FALSE(scenes().Find("Two"));
}

TEST_F(SceneLoadTest, AFaultyOrUnknownSceneLeavesTheOldOneRunning) {
  const auto faulty = scenes().Load("Bad"), unknown = scenes().Load("Nowhere");
  RunFrames(1);
  expected_failures = 1;
  EXPECT_THAT(world().failures(), ElementsAre(HasSubstr("Bad.xml:3: Diarist.target: there is no object")));
  EXPECT_FALSE(faulty->finished.value() || unknown->finished.value());
  // One and Kept are still there, with nothing left over from the half-built scene. Both loads
  // finish with an empty result, but just the faulty file is logged.
  EXPECT_EQ(world().object_count(), 2);
}

}  // namespace
}  // namespace zav
