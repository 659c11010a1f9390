#include <map>

#include "bake/sounds/recipes.h"
#include "bake/sounds/voice.h"
#include "platform/assets/text.h"

namespace zav::bake {
namespace {

constexpr int kStepsInBar = 16;
constexpr float kTail = 2.5f;  // Seconds left for the last notes to ring.

using Stereo = std::vector<Signal>;

// One instrument's part in one section.
struct Line {
  const Markup& instrument;
  std::vector<std::string> steps;
  std::vector<float> shifts;  // Semitones, for each bar in turn.
};

class Song {
 public:
  explicit Song(const Markup& recipe)
      : recipe_(recipe), step_seconds_(15 / recipe.Get<float>("tempo")), random_(RandomFor(recipe)) {}

  Stereo Perform() {
    int bar = 0;
    const auto order = recipe_.Get<std::vector<std::string>>("order");
    for (const std::string& name : order) bar += Named("Section", name, recipe_).Get<int>("bars");
    mix_.assign(2, Signal(SampleCount(bar * kStepsInBar * step_seconds_ + kTail)));
    bar = 0;
    for (const std::string& name : order) {
      const Markup& section = Named("Section", name, recipe_);
      for (const Markup& element : section.children)
        PlayLine(ReadLine(element, section), bar, section.Get<int>("bars"));
      bar += section.Get<int>("bars");
    }
    Master();
    return std::move(mix_);
  }

 private:
  const Markup& Named(std::string_view tag, const std::string& name, const Markup& user) const {
    for (const Markup* child : recipe_.Children(tag)) {
      if (child->Get("name") == name) return *child;
    }
    user.Fail("there is no " + std::string(tag) + " \"" + name + "\"");
  }

  Line ReadLine(const Markup& element, const Markup& section) const {
    element.AllowOnly("on beats notes follow");
    Line line{Named("Instrument", element.Get("on"), element), {}, {0}};
    for (const char beat : element.Get("beats", "")) {
      if (beat != ' ') line.steps.emplace_back(1, beat == 'x' ? '0' : beat);
    }
    const std::string notes = element.Get("notes", "");
    for (const std::string_view word : Words(notes)) line.steps.emplace_back(word);
    if (line.steps.empty()) element.Fail("a line needs beats or notes");
    if (element.Get("follow", false)) line.shifts = section.Get<std::vector<float>>("chords");
    return line;
  }

  void PlayLine(const Line& line, int first_bar, int bars) {
    const int stride = line.instrument.Get("stride", 1);
    const int count = bars * kStepsInBar / stride;
    const auto step_at = [&](int index) -> const std::string& {
      return line.steps[index % line.steps.size()];
    };
    for (int index = 0; index < count; ++index) {
      if (step_at(index) == "." || step_at(index) == "-") continue;
      int held = 1;
      while (index + held < count && step_at(index + held) == "-") ++held;
      const float shift = line.shifts[index * stride / kStepsInBar % line.shifts.size()];
      for (const std::string_view note : Split(step_at(index), '+')) {
        const auto semitones = ToNumber(note);
        if (!semitones) line.instrument.Fail("\"" + std::string(note) + "\" is not a note");
        PlayNote(line.instrument, *semitones + shift, first_bar * kStepsInBar + index * stride,
                 held * stride);
      }
    }
  }

  void PlayNote(const Markup& instrument, float semitones, int step, int steps) {
    auto [entry, fresh] = notes_.try_emplace({instrument.Get("name"), semitones, steps});
    if (fresh) entry->second = Render(instrument, semitones, steps * step_seconds_);
    const float gain = instrument.Get("gain", 1.0f) * (step % 4 == 0 ? 1 : random_.Range(0.75f, 0.95f));
    const float echo = instrument.Get("echo", 0.0f);
    for (int side = 0; side < 2; ++side) {
      const Signal& sound = entry->second[side];
      AddAround(mix_[side], sound, SampleCount(step * step_seconds_), gain);
      // One side answers a dotted eighth later, and the other as much again.
      const float late = (step + 3 * (side + 1)) * step_seconds_;
      if (echo > 0) AddAround(mix_[side], sound, SampleCount(late), gain * std::pow(echo, side + 1.0f));
    }
  }

  Stereo Render(const Markup& instrument, float semitones, float seconds) {
    instrument.AllowOnly("name root gain echo stride ring");
    const float note = instrument.Get("root", 1.0f) * std::exp2(semitones / 12);
    Stereo sound(2);
    for (const Markup& element : instrument.children) {
      const Signal voice = Voice(element).Play(note, instrument.Get("ring", seconds * 0.9f), random_);
      const float angle = (element.Get("pan", 0.0f) + 1) * kPi / 4;
      for (int side = 0; side < 2; ++side) {
        sound[side].resize(std::max(sound[side].size(), voice.size()));
        AddAround(sound[side], voice, 0, side == 0 ? std::cos(angle) : std::sin(angle));
      }
    }
    return sound;
  }

  void Master() {
    SetPeak(mix_, 1);
    for (Signal& channel : mix_) {
      Filter rumble(Filter::Pass::kHigh, 28, 0.7f);
      for (float& sample : channel) sample = Overdrive(rumble(sample), 1.5f);
    }
  }

  const Markup& recipe_;
  float step_seconds_;
  Random random_;
  Stereo mix_;
  std::map<std::tuple<std::string, float, int>, Stereo> notes_;  // By instrument, pitch and length.
};

}  // namespace

// <Music path tempo order> holds <Instrument name root gain echo stride ring> elements, made of voices, and
// <Section name bars chords> elements, made of <Line on beats notes follow>. A line repeats to fill its
// section, one step every `stride` sixteenths: "x" is a beat, a number that many semitones above the root
// ("0+7" for two at once),
// "-" holds and "." rests. A line that follows is moved by the section's chords, one for each bar.
void BakeMusic(const Markup& recipe, Oven& oven) {
  recipe.AllowOnly("path tempo order peak");
  WriteSound(recipe, Song(recipe).Perform(), oven);
}

}  // namespace zav::bake
