#pragma once

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/render/gl/target.h"

namespace zav::gl {

// Shows finished pictures from a thread of its own, through a second context that shares the first's
// textures. On a software renderer the drawing thread can then send the next picture while the other cores
// still shade this one, where waiting for each picture to be finished would leave one side idle. A picture
// is shown as soon as it is finished, so at most one is drawn ahead of the one being shaded.
//
// The driver shades what all contexts send in the order it is sent, and the copy of a picture to the screen
// can only be sent once the picture is finished. So that the copy need not wait behind the next picture, what
// the drawing thread sends meanwhile is held back, up to a limit.
class Presenter {
 public:
  struct Screen {
    // Makes the second context current on the calling thread, or lets it go.
    std::function<void(bool)> hold_context;
    std::function<void()> show;  // Shows its default framebuffer.
  };

  explicit Presenter(Screen screen) : screen_(std::move(screen)) {}
  ~Presenter();  // Shows what was handed over first.
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Binds the picture to draw next, once the last picture drawn into it has been copied out. A new size loses
  // what it held.
  void BindNext(Vec2 size);
  // Hands over what was drawn into it since, if anything, to be shown when it is finished.
  void Show();
  // Whether what is drawn now may be sent to be shaded, with this many triangles held back. Past a limit it
  // waits until it may.
  bool MaySend(size_t held);
  // Returns when everything handed over is on the screen.
  void Drain();

 private:
  // One picture is drawn while the other is shaded and shown. Pictures are shaded in the order they are sent,
  // so the two can share a depth plane.
  struct Slot {
    Framebuffer framebuffer;
    Texture color;
    Vec2 size;
    GLuint depth = 0;    // As attached.
    bool drawn = false;  // Bound since it was last handed over.
  };
  struct Handed {
    int slot;
    GLuint color;
    Vec2 size;
    GLsync finished;
    bool copied = false;  // Its slot may be drawn into again.
  };

  void Run();
  void ShowHanded();
  void WaitUntilSent(std::unique_lock<std::mutex>& lock);
  bool Copying(int slot) const;  // Under the lock.

  Screen screen_;
  std::array<Slot, 2> slots_;
  Texture depth_;
  Vec2 depth_size_;
  int next_ = 0;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Handed> handed_;    // Not yet on the screen.
  std::atomic<int> unsent_ = 0;  // Of those, the ones whose copy to the screen is not yet sent.
  bool stopping_ = false;
  std::thread thread_;  // Started with the first picture.
};

}  // namespace zav::gl
