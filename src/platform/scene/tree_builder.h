#pragma once

#include <vector>

#include "platform/assets/markup.h"
#include "platform/scene/component.h"

namespace zav {

// Turns <Object> elements into objects, in two passes: first the whole tree, so that references can be
// resolved, then the fields, which load the resources and take the time. Throws ContentError.
class TreeBuilder {
 public:
  explicit TreeBuilder(World& world) : world_(world) {}

  // Gives an object that is still held; `element` must outlive the builder.
  Object& MakeRoot(const Markup& element, Scene& scene, Object* parent);
  void Fill(Object& object, const Markup& element);
  // Reads on until this share of all the components, 0..1, have their fields.
  void ReadFields(float share);

 private:
  struct Job {
    Component* component;
    const Markup* element;  // Null if all its fields stand on the object's tag.
    Markup on_object_tag;
  };

  void ReadAttribute(Object& object, const Markup& element, const Attribute& attribute, size_t first_job);
  void AddTagField(Object& object, const Attribute& attribute, size_t first_job);

  World& world_;
  std::vector<Job> jobs_;
  size_t jobs_done_ = 0;
};

}  // namespace zav
