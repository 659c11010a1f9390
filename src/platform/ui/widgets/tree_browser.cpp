/*
 * Builds a tree of objects from nested nodes, instantiating a template for each and going down
 * depth first. Build records each object in made_ under the caller's id, and the folding methods
 * look it up there. Clear destroys the recorded objects, and BuildTree calls it first, so a new
 * tree replaces the old one.
 */
#include "platform/ui/widgets/tree_browser.h"

#include "platform/scene/describe.h"
#include "platform/scene/template.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/draggable.h"

namespace zav {
namespace {

void Label(Object& node, const TreeBrowser::Node& data) {
  if (const Ref<Object> label = node.FindDescendant("Label"))
    if (const Ref<Text> text = label->Get<Text>()) text->text = data.name;
  if (const Ref<Object> icon = node.FindDescendant("Icon")) {
    if (const Ref<Icon> symbol = icon->Get<Icon>(); symbol && !data.icon.empty()) symbol->icon = data.icon;
    // Without a symbol an Icon component is hidden, while an "Icon" object that has no such
    // component keeps its template's look.
    icon->SetActive(!data.icon.empty() || !icon->Get<Icon>());
  }
}

}  // namespace

ZAV_COMPONENT(TreeBrowser) { ZAV_FIELDS(inner_node, leaf_node, content); }

void TreeBrowser::Clear() {
  for (const Made& made : made_) {
    if (made.object) made.object->Destroy();
  }
  made_.clear();
}

void TreeBrowser::BuildTree(std::vector<Node> nodes) {
  Clear();
  Object& top = content ? *content : object();
  for (Node& node : nodes) Build(node, top, 0);
}

void TreeBrowser::Build(Node& node, Object& parent, int depth) {
  node.depth = depth;
  const Asset<Template>& original = node.inner ? inner_node : leaf_node;
  // The node's whole subtree is skipped with it, and on_node_created is not raised for them.
  if (!original) return LogError("TreeBrowser: no template for its {} nodes!", node.inner ? "inner" : "leaf");
  Object& made = world().Instantiate(*original, {.parent = parent});
  made.SetName(node.name);
  Label(made, node);
  // The handlers below capture the id, not the node, since the nodes last only until BuildTree
  // returns.
  const int id = node.id;
  Ref<Object> children, leaves;
  if (node.inner) {
    // Found before any child is made, so that they are this node's own.
    children = made.FindDescendant("Children");
    leaves = made.FindDescendant("Leaves");
    const Ref<Object> head = made.FindDescendant("Head");
    // With a "Head" only its own button counts; the root's is the fallback for templates without
    // one.
    const Ref<Button> button = head ? head->Get<Button>() : made.Get<Button>();
    for (Node& child : node.children) {
      // Leaves fall back to "Children", and anything without a place goes directly under the node,
      // where it does not fold away.
      const Ref<Object> into = child.inner || !leaves ? children : leaves;
      Build(child, into ? *into : made, depth + 1);
    }
    // Recorded before SetFolded, which finds the node through made_.
    made_.push_back(
        {id, true, made, children, leaves, made.FindDescendant("Folded"), made.FindDescendant("Unfolded")});
    SetFolded(id, node.folded);
    if (button)
      button->on_click.Listen(*this, [this, id] {
        SetFolded(id, !IsFolded(id));
        on_inner_clicked.Raise(id);
      });
  } else {
    if (const Ref<Draggable> drag = made.Get<Draggable>()) {
      drag->on_down.Listen(*this, [this, id] { on_leaf_pressed.Raise(id); });
    } else if (const Ref<Button> button = made.Get<Button>()) {
      button->on_click.Listen(*this, [this, id] { on_leaf_pressed.Raise(id); });
    }
  }
  if (!node.inner) made_.push_back({id, false, made});
  // Raised for children before their parent, as the recursion above has finished by now.
  on_node_created.Raise(node, made);
}

const TreeBrowser::Made* TreeBrowser::Find(int id) const {
  for (const Made& made : made_) {
    // Destroyed objects are passed over, and of nodes sharing an id the first one recorded wins.
    if (made.id == id && made.object) return &made;
  }
  return nullptr;
}

Ref<Object> TreeBrowser::NodeObject(int id) const {
  const Made* made = Find(id);
  return made ? made->object : nullptr;
}

bool TreeBrowser::IsFolded(int id) const {
  const Made* made = Find(id);
  if (!made || !made->inner) return false;
  // The folded state is read from the object itself, not stored; a node with neither part counts
  // as unfolded.
  const Ref<Object> shown = made->children ? made->children : made->leaves;
  return shown && !shown->active_self();
}

void TreeBrowser::SetFolded(int id, bool folded) {
  const Made* made = Find(id);
  if (!made || !made->inner) return;
  if (made->children) made->children->SetActive(!folded);
  if (made->leaves) made->leaves->SetActive(!folded);
  if (made->folded_sign) made->folded_sign->SetActive(folded);
  if (made->unfolded_sign) made->unfolded_sign->SetActive(!folded);
}

}  // namespace zav
