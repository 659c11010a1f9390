/*
 * Maps names and tags to pointers that it does not own, and hands out the bucket itself, or a
 * shared empty list for an unknown key.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

namespace zav {

class Object;

// The active objects by name and by tag, oldest first.
class ObjectIndex {
 public:
  using Objects = std::vector<Object*>;

  void Add(Object& object);
  void Remove(Object& object);
  // Refers to the live bucket: an Add or Remove during a loop over it can move or free the
  // elements.
  const Objects& Named(std::string_view name) const { return Bucket(by_name_, name); }
  const Objects& Tagged(std::string_view tag) const { return Bucket(by_tag_, tag); }

 private:
  using Buckets = std::map<std::string, Objects, std::less<>>;

  static const Objects& Bucket(const Buckets& buckets, std::string_view key);
  static void Insert(Buckets& buckets, const std::string& key, Object& object);
  static void Erase(Buckets& buckets, const std::string& key, Object& object);

  Buckets by_name_;
  Buckets by_tag_;
};

}  // namespace zav
