/*
 * Builds an object tree from markup. Fill attaches the components of an element, then goes down
 * into its child objects, and queues one job for each component; ReadFields later works through
 * that queue in order. Fill must have finished first, since a field may refer to an object further
 * down the tree. Attributes on an Object's own tag set the object itself or go to a component type
 * that claims them.
 */
#include "platform/scene/tree_builder.h"

namespace zav {
namespace {

// The list is made once, at the first call, so types registered later are not seen. If two types
// have the field, the earlier one wins.
const ComponentType* TypeWithTagField(std::string_view name) {
  static const std::vector<const ComponentType*> types = [] {
    std::vector<const ComponentType*> all = ComponentType::All();
    std::erase_if(all, [](const ComponentType* type) { return !type->on_object_tag; });
    return all;
  }();
  const auto found =
      std::ranges::find_if(types, [&](const ComponentType* type) { return type->FindField(name); });
  return found == types.end() ? nullptr : *found;
}

}  // namespace

Object& TreeBuilder::MakeRoot(const Markup& element, Scene& scene, Object* parent) {
  if (element.tag != "Object") element.Fail("<" + element.tag + "> must stand inside an <Object>");
  return world_.MakeHeld(element.Get("name", "Object"), scene, parent);
}

void TreeBuilder::Fill(Object& object, const Markup& element) {
  // Jobs from here to the end belong to this object alone, as its child objects are filled last.
  // AddTagField relies on that.
  const size_t first_job = jobs_.size();
  for (const Markup& child : element.children) {
    if (child.tag == "Object") continue;
    const ComponentType* type = ComponentType::Find(child.tag);
    if (!type || !type->create) child.Fail("there is no component type \"" + child.tag + "\"");
    jobs_.push_back({&object.Attach(*type), &child});
    jobs_.back().component->SetEnabled(child.Get("enabled", true));
  }
  // After the component elements, so that a field on the tag finds a component already written out
  // instead of attaching another.
  for (const Attribute& attribute : element.attributes) ReadAttribute(object, element, attribute, first_job);
  for (const Markup* child : element.Children("Object"))
    Fill(MakeRoot(*child, object.scene(), &object), *child);
}

void TreeBuilder::ReadAttribute(Object& object, const Markup& element, const Attribute& attribute,
                                size_t first_job) {
  const std::string& name = attribute.name;
  if (name == "tag") {
    object.SetTag(attribute.value);
  } else if (name == "layer") {
    const int layer = element.Get<int>(name);
    if (layer < 0 || layer > 31) attribute.where.Fail("layers are numbered 0 to 31");
    object.SetLayer(layer);
  } else if (name == "active") {
    object.SetActive(element.Get<bool>(name));
  } else if (name == "position") {
    object.SetLocalPosition(element.Get<Vec3>(name));
  } else if (name == "rotation") {
    object.SetLocalRotation(element.Get<Quat>(name));
  } else if (name == "scale") {
    object.SetLocalScale(element.Get<Vec3>(name));
  } else if (name != "name" && name != "key") {
    AddTagField(object, attribute, first_job);
  }
}

void TreeBuilder::AddTagField(Object& object, const Attribute& attribute, size_t first_job) {
  const ComponentType* type = TypeWithTagField(attribute.name);
  if (!type) attribute.where.Fail("<Object> has no attribute \"" + attribute.name + "\"");
  auto job = std::find_if(jobs_.begin() + first_job, jobs_.end(),
                          [&](const Job& other) { return &other.component->type() == type; });
  // The first such attribute attaches the component; the next one for the same type finds this
  // job.
  if (job == jobs_.end()) job = jobs_.insert(job, {&object.Attach(*type), nullptr});
  job->on_object_tag.tag = type->name;
  job->on_object_tag.Set(attribute);
}

void TreeBuilder::ReadFields(float share) {
  // With 10 jobs, a share of 0.25 gives a goal of 2, and a later 0.5 goes on from there to 5. From
  // 1 up the exact count is used, free of rounding.
  for (const size_t goal = share >= 1 ? jobs_.size() : jobs_.size() * share; jobs_done_ < goal;
       ++jobs_done_) {
    const Job& job = jobs_[jobs_done_];
    const ReadContext context{job.component->object(), world_.resources()};
    if (job.element) job.component->type().Read(job.component, *job.element, context);
    job.component->type().Read(job.component, job.on_object_tag, context);
  }
}

}  // namespace zav
