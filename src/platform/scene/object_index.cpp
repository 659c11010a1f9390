/*
 * Files objects under their name and tag in buckets sorted by serial, and takes them out again
 * through the matching pair Insert and Erase.
 */
#include "platform/scene/object_index.h"

#include "platform/scene/object.h"

namespace zav {

void ObjectIndex::Add(Object& object) {
  Insert(by_name_, object.name(), object);
  Insert(by_tag_, object.tag(), object);
}

void ObjectIndex::Remove(Object& object) {
  Erase(by_name_, object.name(), object);
  Erase(by_tag_, object.tag(), object);
}

const ObjectIndex::Objects& ObjectIndex::Bucket(const Buckets& buckets, std::string_view key) {
  static const Objects none;
  const auto found = buckets.find(key);
  return found == buckets.end() ? none : found->second;
}

void ObjectIndex::Insert(Buckets& buckets, const std::string& key, Object& object) {
  if (key.empty()) return;
  Objects& bucket = buckets[key];
  // With serials 3 and 7 in the bucket, 5 goes between them, so an object filed late still lands
  // in its place.
  bucket.insert(std::ranges::upper_bound(bucket, object.serial_, {}, &Object::serial_), &object);
}

void ObjectIndex::Erase(Buckets& buckets, const std::string& key, Object& object) {
  const auto found = buckets.find(key);
  if (found == buckets.end()) return;
  Objects& bucket = found->second;
  // Erases whatever stands at the object's serial, so name and tag must still be those that Add
  // saw.
  bucket.erase(std::ranges::lower_bound(bucket, object.serial_, {}, &Object::serial_));
  if (bucket.empty()) buckets.erase(found);
}

}  // namespace zav
