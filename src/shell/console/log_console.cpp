#include <deque>
#include <mutex>

#include "platform/device/host.h"
#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/scroll_view.h"

// The log, as a list on the screen.
namespace zav {

// Fits an entry's height to its text.
class AdjustContentSize : public UiComponent {
 public:
  Ref<Text> Text_Area;
  float size_offset = 33;  // Units that the entry is taller than its text.
  bool Affect_Also_Parent = false;

  void Adjust() {
    const float height = Text_Area->PreferredHeight();
    Object& entry = *Text_Area->object().parent();
    if (Affect_Also_Parent) UiRect::Of(*entry.parent()).size.y = height + size_offset;
    UiRect::Of(entry).size.y = height + size_offset;
    Text_Area->rect().size.y = height;
    rect().at = {0, -rect().size.y / 2};
  }
};
ZAV_COMPONENT(AdjustContentSize) {
  ZAV_FIELDS(Text_Area, size_offset, Affect_Also_Parent);
  ZAV_ACTIONS(Adjust);
}

// Adds an entry for each line that is logged while it is active.
class CacheDebugLogs : public Component {
 public:
  Ref<ScrollView> Log_Scroll;
  Asset<Template> entry;  // Child 0 takes the message, child 1 the time.
  Ref<Object> Scroll_Content;

  void Log(const std::string& logString) {
    Log_Scroll->position.y = 1;
    Object& added = world().Instantiate(*entry, {.parent = Scroll_Content});
    added.Child(0).Get<Text>()->text = logString;
    added.Child(1).Get<Text>()->text = Use<Host>().FormatLocalTime("[%H:%M:%S]");
    added.Child(0).Get<AdjustContentSize>()->Adjust();
    for (int i = 0; i < Scroll_Content->ChildCount() - kMostEntries; ++i) Scroll_Content->Child(i).Destroy();
  }

  // Lines may come from any thread and from the middle of any callback, so they wait for the late frame.
  void OnActivate() override {
    listener_.emplace([this](LogLevel, const std::string& line) {
      const std::lock_guard lock(mutex_);
      waiting_.push_back(line);
      if (waiting_.size() > kMostEntries) waiting_.pop_front();
    });
  }
  void OnDeactivate() override { listener_.reset(); }

  void OnLateFrame() override {
    std::unique_lock lock(mutex_);
    if (waiting_.empty()) return;
    const std::deque<std::string> lines = std::exchange(waiting_, {});
    lock.unlock();
    for (const std::string& line : lines) Log(line);
  }

 private:
  static constexpr int kMostEntries = 80;

  std::mutex mutex_;
  std::deque<std::string> waiting_;
  std::optional<LogListener> listener_;
};
ZAV_COMPONENT(CacheDebugLogs) { ZAV_FIELDS(Log_Scroll, entry, Scroll_Content); }

// Moves the console, whose pivot is its top right corner, onto the screen and off its bottom edge.
class LogUI : public UiComponent {
 public:
  bool Visible = false;

  void HideShowLog() {
    Visible = !Visible;
    SHLog(Visible);
  }

  // The places are pixels of a 1920 x 1080 screen, and keep their proportions on any other.
  void SHLog(bool) { rect().anchor = Anchor::At(Vec2(1780, Visible ? 951.5797f : 0) / Vec2(1920, 1080)); }

  void OnCreate() override { SHLog(Visible); }
};
ZAV_COMPONENT(LogUI) {
  ZAV_FIELDS(Visible);
  ZAV_ACTIONS(HideShowLog, SHLog);
}

}  // namespace zav
