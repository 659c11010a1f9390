#pragma once

#include <cstddef>
#include <vector>

namespace zav {

[[noreturn]] void ThrowBadIndex(long index, size_t size);

// A vector for game code: indexed by int, and an index out of range throws.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;
  List(Base items) : Base(std::move(items)) {}

  int Count() const { return static_cast<int>(this->size()); }
  bool Has(long index) const { return index >= 0 && index < Count(); }
  typename Base::reference operator[](long index) { return Base::operator[](Checked(index)); }
  typename Base::const_reference operator[](long index) const { return Base::operator[](Checked(index)); }

 private:
  size_t Checked(long index) const {
    if (!Has(index)) ThrowBadIndex(index, this->size());
    return index;
  }
};

}  // namespace zav
