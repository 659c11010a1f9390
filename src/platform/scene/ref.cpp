#include "platform/scene/ref.h"

#include <deque>
#include <vector>

namespace zav {
namespace {

struct SlotPool {
  std::deque<uint32_t> generations;  // A deque never moves what it holds.
  std::vector<uint32_t*> free;
};

// Never destroyed, because static fields hold handles until the process ends.
SlotPool& Pool() {
  static SlotPool* const pool = new SlotPool;
  return *pool;
}

}  // namespace

Tracked::Tracked() {
  SlotPool& pool = Pool();
  if (pool.free.empty()) pool.free.push_back(&pool.generations.emplace_back());
  slot_ = pool.free.back();
  pool.free.pop_back();
}

Tracked::~Tracked() {
  ++*slot_;
  Pool().free.push_back(slot_);
}

}  // namespace zav
