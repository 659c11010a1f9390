#pragma once

#include <memory>
#include <string>

namespace zav {

// Something loaded from a path, or made at run time, that objects share and that outlives scenes. A kind
// that can be loaded has
//   static Asset<Kind> Load(Resources& resources, const std::string& path);
// which gives an unset asset if there is no such file and throws if the file is faulty.
class Resource {
 public:
  virtual ~Resource() = default;

  std::string name;          // The last piece of its path.
  bool keep_loaded = false;  // Set once it has been changed at run time, so that it is never released.
};

[[noreturn]] void ThrowUnset(const char* what);

// Shared ownership of a resource. Using an unset one throws.
template <class T>
class Asset {
 public:
  Asset() = default;
  Asset(std::nullptr_t) {}
  Asset(std::shared_ptr<T> resource) : resource_(std::move(resource)) {}
  template <class Derived>
  requires std::is_convertible_v<Derived*, T*> Asset(const Asset<Derived>& other)
      : resource_(other.shared()) {}

  explicit operator bool() const { return resource_ != nullptr; }
  T* get() const { return resource_.get(); }
  const std::shared_ptr<T>& shared() const { return resource_; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!resource_) ThrowUnset("asset");
    return resource_.get();
  }
  bool operator==(const Asset&) const = default;

 private:
  std::shared_ptr<T> resource_;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
  return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace zav
