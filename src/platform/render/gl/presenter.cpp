/*
 * Moves finished pictures from the drawing thread to the screen through a queue that a second
 * thread empties. The drawing thread alternates BindNext and Show over two slots, while ShowHanded
 * waits for each picture, copies it and shows it. The mutex guards the queue and the stop flag,
 * and every step forward is announced on one condition variable.
 */
#include "platform/render/gl/presenter.h"

#include <algorithm>
#include <utility>

namespace zav::gl {
namespace {

// Triangles. Holding more, the driver would send them itself to make room, and the copy would wait for them.
constexpr size_t kMostHeld = 60000;

}  // namespace

Presenter::~Presenter() {
  if (!thread_.joinable()) return;
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void Presenter::BindNext(Vec2 size) {
  {
    std::unique_lock lock(mutex_);
    // The other thread may still be reading this slot's texture, and drawing now would change the
    // picture during its copy.
    changed_.wait(lock, [&] { return !Copying(next_); });
  }
  Slot& slot = slots_[next_];
  slot.drawn = true;
  glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer);
  glViewport(0, 0, size.x, size.y);
  if (slot.size != size) Attach(GL_COLOR_ATTACHMENT0, slot.color, kColorFormat, slot.size = size);
  if (depth_size_ != size) Attach(GL_DEPTH_ATTACHMENT, depth_, kDepthFormat, depth_size_ = size);
  // Attachments belong to a framebuffer, so each slot attaches the shared depth texture itself.
  if (slot.depth != depth_) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    slot.depth = depth_;
  }
}

void Presenter::Show() {
  Slot& drawn = slots_[next_];
  if (!std::exchange(drawn.drawn, false)) return;
  const GLsync finished = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
  if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  std::unique_lock lock(mutex_);
  // Flushing before the earlier picture's copy is sent would queue this picture's shading ahead of
  // that copy.
  WaitUntilSent(lock);
  glFlush();  // Before the other context waits for it.
  handed_.push_back({next_, drawn.color, drawn.size, finished});
  ++unsent_;
  changed_.notify_all();
  next_ = (next_ + 1) % static_cast<int>(slots_.size());
}

bool Presenter::MaySend(size_t held) {
  // Only this thread raises the count, so a zero read without the lock stays zero until the next
  // Show.
  if (unsent_ == 0) return true;
  if (held < kMostHeld) return false;
  std::unique_lock lock(mutex_);
  WaitUntilSent(lock);
  return true;
}

void Presenter::Drain() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return handed_.empty(); });
}

void Presenter::WaitUntilSent(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [&] { return unsent_ == 0; });
}

bool Presenter::Copying(int slot) const {
  return std::ranges::any_of(handed_,
                             [&](const Handed& handed) { return handed.slot == slot && !handed.copied; });
}

void Presenter::Run() {
  screen_.hold_context(true);
  ShowHanded();
  screen_.hold_context(false);
}

void Presenter::ShowHanded() {
  Framebuffer source;  // Framebuffers belong to one context.
  std::unique_lock lock(mutex_);
  const auto changing = [&](auto change) {
    lock.lock();
    change();
    changed_.notify_all();
    lock.unlock();
  };
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !handed_.empty(); });
    // Stopping alone does not end the loop, so the destructor's join returns after the last queued
    // picture is shown.
    if (handed_.empty()) break;
    const Handed picture = handed_.front();  // Only this thread takes it off.
    lock.unlock();

    glClientWaitSync(picture.finished, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(picture.finished);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.color, 0);
    glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, 0, 0, picture.size.x, picture.size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    const GLsync copied = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    // Lets the drawing thread send its work once the copy is flushed. The slot is freed later,
    // when the copy is finished, and Drain waits for the removal after show.
    changing([&] { --unsent_; });
    glClientWaitSync(copied, 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(copied);
    changing([&] { handed_.front().copied = true; });
    screen_.show();
    lock.lock();
    handed_.pop_front();
    changed_.notify_all();
  }
}

}  // namespace zav::gl
