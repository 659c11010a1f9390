#pragma once

#include <string>
#include <vector>

#include "platform/scene/event.h"

namespace zav {

class Template;

// A tree of folding categories (inner nodes) over entries (leaves), each made from a template. An inner
// node's template has a button that folds and unfolds it, a "Children" object where its inner children go,
// and a "Leaves" object for its leaves (or they join "Children"); a "Folded" object shows while it is
// folded, and an "Unfolded" one while it is not. A leaf's template is a Draggable or a
// Button; pressing it tells `on_leaf_pressed`.
class TreeBrowser : public Component {
 public:
  struct Node {
    int id = -1;       // The caller's own, handed back by the events.
    std::string name;  // For the node's "Label", and its object's name.
    std::string icon;  // A symbol of the icon font for its "Icon", if it has one.
    int depth = 0;     // Set by the browser.
    bool inner = false;
    bool folded = false;
    std::vector<Node> children;
  };

  Asset<Template> inner_node, leaf_node;
  Ref<Object> content;  // Where the top of the tree goes; its own object if unset.

  Event<const Node&, Object&> on_node_created;  // For a node's own look, once it is made.
  Event<int> on_inner_clicked;                  // After it has folded or unfolded.
  Event<int> on_leaf_pressed;

  // Makes the tree again from these nodes.
  void BuildTree(std::vector<Node> nodes);
  void Clear();
  // The object of a node, unset if there is none.
  Ref<Object> NodeObject(int id) const;
  bool IsFolded(int id) const;
  void SetFolded(int id, bool folded);

 private:
  struct Made {
    int id;
    bool inner;
    Ref<Object> object;
    Ref<Object> children, leaves;  // What folds away.
    Ref<Object> folded_sign, unfolded_sign;
  };

  void Build(Node& node, Object& parent, int depth);
  const Made* Find(int id) const;

  std::vector<Made> made_;
};

}  // namespace zav
