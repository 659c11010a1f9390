/*
 * Runs the menus in two halves: BeforeFrame hands the input to the pointers and the focus, and
 * BuildOverlay, called back by the renderer, draws the result. Survey lays the canvases out afresh
 * for each query or drawing, so no Screen is kept between calls. The flag using_keys_ joins the
 * halves: input sets it, and drawing reads it to choose between marking the focus and marking what
 * the mouse is over.
 */
#include "platform/ui/ui.h"

#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/events/focus.h"
#include "platform/ui/events/pointers.h"
#include "platform/ui/paint/screen_painting.h"
#include "platform/ui/screen.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/widgets/text_field.h"

namespace zav {

Ui::Ui(World& world)
    : world_(world), focus_(std::make_unique<Focus>(*this)), pointers_(std::make_unique<Pointers>(*this)) {
  // The callback holds a bare `this`, so it must not be called once this Ui is gone.
  world.Use<Renderer>().build_overlay = [this](Overlay& overlay) { BuildOverlay(overlay); };
}

// Defined here because the header only declares Focus and Pointers, and unique_ptr needs the whole
// types to delete them.
Ui::~Ui() = default;

void Ui::Add(Canvas& canvas) { canvases_.push_back(canvas); }

void Ui::Remove(Canvas& canvas) { std::erase(canvases_, Ref<Canvas>(canvas)); }

Screen Ui::Survey() {
  // References to destroyed canvases compare equal to null and are dropped before the sort, which
  // reads through each one.
  std::erase(canvases_, nullptr);
  std::vector<Ref<Canvas>> sorted = canvases_;
  // Stable, so that canvases of equal order stay in the order in which they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a->order < b->order; });
  Screen screen;
  for (const Ref<Canvas>& canvas : sorted) screen.Add(*canvas);
  return screen;
}

// Settle must run before current() is read; a negative result means that nothing has the focus.
Ref<Object> Ui::Selected() { return focus_->Settle(Survey()) < 0 ? nullptr : focus_->current(); }

void Ui::Select(Ref<Object> object) { focus_->Set(object); }

bool Ui::typing() const { return focus_->EditedField() || keyboard_; }

bool Ui::IsOverInterface(Vec2 point) { return Survey().CatcherAt(point) >= 0; }

void Ui::BeforeFrame() {
  const Input& input = world_.Use<Input>();
  // Comes first, so that last_input() already tells this frame's kind when the pointers and the
  // focus react.
  NoteInputKind(input);
  if (pointers_->Update(input)) using_keys_ = false;
  // Runs after the pointers, so keys win when both are used in one frame.
  if (focus_->Update(input, using_keys_ || typing())) using_keys_ = true;
}

// The first match wins, from touch down to keys. A frame without input leaves the last kind as it
// was.
void Ui::NoteInputKind(const Input& input) {
  constexpr float kStickPush = 0.5f;
  const bool stick = std::abs(input.Axis(PadAxis::kLeftX)) > kStickPush ||
                     std::abs(input.Axis(PadAxis::kLeftY)) > kStickPush;
  if (!input.touches().empty()) {
    last_input_ = InputKind::kTouch;
  } else if (input.Pressed(MouseButton::kLeft) || input.mouse_delta() != Vec2(0)) {
    last_input_ = InputKind::kMouse;
  } else if (input.AnyPadButtonPressed() || stick) {
    last_input_ = InputKind::kPad;
  } else if (input.AnyKeyPressed() || !input.text().empty()) {
    last_input_ = InputKind::kKeys;
  }
}

void Ui::BuildOverlay(Overlay& overlay) {
  overlay.vertices.clear();
  overlay.indices.clear();
  overlay.batches.clear();
  const Screen screen = Survey();
  // The pressed mark comes from whichever side was used last, so the two never show at once.
  Highlights highlights{.pressed = (using_keys_ ? focus_->pressed() : pointers_->pressed()).get()};
  // While a field is being typed in, the focus stays marked even if the mouse was used last;
  // hovering is looked up only otherwise.
  if (using_keys_ || typing()) {
    if (focus_->Settle(screen) >= 0) highlights.focused = focus_->current().get();
  } else if (const int hovered = screen.WidgetOf(screen.CatcherAt(world_.Use<Input>().mouse_position()));
             hovered >= 0) {
    highlights.hovered = &screen.nodes[hovered].rect->object();
  }
  PaintScreen(screen, highlights, world_.Use<GlyphAtlases>().screen, overlay);
}

}  // namespace zav
