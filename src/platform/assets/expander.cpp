/*
 * Expands recipes into plain markup by carrying out definitions, uses, loops, conditions and
 * values. Root chooses by the root's tag, Content carries out the special elements among an
 * element's children, and Plain copies an ordinary element and goes back into Content for what is
 * inside. Values are looked up through a chain of Scopes, from the innermost outward, and then
 * among the theme's constants. One Expander serves one root and keeps the theme and the depth of
 * nested uses for that time.
 */
#include "platform/assets/expander.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "platform/assets/arithmetic.h"
#include "platform/assets/overrides.h"
#include "platform/assets/resources.h"
#include "platform/assets/text.h"

namespace zav {
namespace {

using Elements = std::vector<Markup>;
// With std::less<>, a string_view can be looked up without making a string of it.
template <class T>
using Named = std::map<std::string, T, std::less<>>;

constexpr int kDeepestUse = 48;

// What is known at one place. A template sees the names of the place that uses it.
struct Scope {
  // Scopes live on the stack of the calls that open them, so an inner scope must not outlast its
  // outer one.
  const Scope* outer = nullptr;
  Named<std::string> values;
  // These point into the source markup, whereas a table is built during expansion and so needs an
  // owner.
  Named<const Markup*> templates;
  Named<std::shared_ptr<const Markup>> tables;

  template <class T>
  const T* Find(Named<T> Scope::*kind, std::string_view name) const {
    const auto found = (this->*kind).find(name);
    // The innermost scope that has the name wins, so an inner value hides an outer one.
    return found != (this->*kind).end() ? &found->second : outer ? outer->Find(kind, name) : nullptr;
  }
};

void EraseAttribute(Markup& element, std::string_view name) {
  std::erase_if(element.attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

void AddMissing(Markup& element, const Markup& defaults) {
  for (const Attribute& attribute : defaults.attributes) {
    if (!element.Has(attribute.name)) element.attributes.push_back(attribute);
  }
}

bool Listed(std::string_view list, std::string_view value) {
  return std::ranges::any_of(Split(list, ','), [&](std::string_view item) { return Trim(item) == value; });
}

// "is" and "not" take lists with commas: a value of "b" passes an "is" of "a, b". With neither,
// the value itself decides: empty, "0" and "false" do not pass, but "0.0" does. If both are given,
// "is" is the one that counts.
bool Passes(const Markup& condition) {
  condition.AllowOnly("value is not");
  const std::string value = condition.Get("value");
  if (condition.Has("is")) return Listed(condition.Get("is"), value);
  if (condition.Has("not")) return !Listed(condition.Get("not"), value);
  return !value.empty() && value != "0" && value != "false";
}

class Expander {
 public:
  explicit Expander(Resources& resources) : resources_(resources) {}

  Markup Root(const Markup& root) {
    if (root.tag == "Table") return Table(root, {}, false);
    if (root.tag != "Template") return Plain(root, {});
    // A Template as root is expanded as if used with nothing given, so its parameters take their
    // defaults.
    Markup use{.tag = "Use", .where = root.where};
    Markup result{.tag = "Template", .children = Instance(root, use, {}), .where = root.where};
    ApplyUse(std::move(use), result.children);
    return result;
  }

 private:
  void Content(const Markup& parent, const Scope& outer, Elements& out) {
    // A definition holds from its place onward, for later siblings and what they contain. An If,
    // Let or Repeat gets a scope of its own through this method, so what is defined inside it ends
    // with it.
    Scope scope{&outer};
    for (const Markup& child : parent.children) {
      if (child.tag == "Define") {
        scope.templates[child.Get("name")] = &child;
      } else if (child.tag == "Table") {
        const auto table = std::make_shared<const Markup>(Table(child, scope, true));
        scope.tables[table->Get("name")] = table;
        // In a Library the table is also part of the result, not just a name for the elements
        // after it.
        if (parent.tag == "Library") out.push_back(*table);
      } else if (child.tag == "Use") {
        Use(child, scope, out);
      } else if (child.tag == "Repeat") {
        Repeat(child, scope, out);
      } else if (child.tag == "If") {
        // The contents go straight into `out`, so the If itself leaves no element behind.
        if (Passes(Head(child, scope))) Content(child, scope, out);
      } else if (child.tag == "Let") {
        Scope inner{&scope};
        // Values are filled in order and see those before them: with a as 2, a b of ${a * 3} is 6.
        // A value is stored only after it is filled, so an x of ${x + 1} reads the outer x.
        for (const Attribute& value : child.attributes) inner.values[value.name] = Fill(value, inner);
        Content(child, inner, out);
      } else {
        out.push_back(Plain(child, scope));
      }
    }
  }

  Markup Plain(const Markup& source, const Scope& scope) {
    Markup element = Head(source, scope);
    ApplyStyles(element);
    Content(source, scope, element.children);
    return element;
  }

  // The element without its children.
  Markup Head(const Markup& source, const Scope& scope) {
    // Fills in values but leaves styles alone, because If and Repeat use their attributes as
    // settings and Use has to pick out parameters first.
    Markup element{.tag = source.tag, .text = Fill(source.text, source.where, scope), .where = source.where};
    element.attributes.reserve(source.attributes.size());
    for (const Attribute& attribute : source.attributes) {
      element.attributes.push_back({attribute.name, Fill(attribute, scope), attribute.where});
    }
    return element;
  }

  // The table's attributes are defaults for its rows: with a cost of 5 on the table, a row without
  // a cost gets 5. The name of a named table is held back, or rows would gain it as a column.
  Markup Table(const Markup& source, const Scope& scope, bool named) {
    Markup table = Plain(source, scope);
    Markup defaults{.attributes = table.attributes};
    if (named) EraseAttribute(defaults, "name");
    for (Markup& row : table.children) AddMissing(row, defaults);
    return table;
  }

  void Use(const Markup& source, const Scope& scope, Elements& out) {
    // The count covers uses nested in one another, not those side by side; the 49th level fails,
    // which also ends a template that uses itself.
    if (++depth_ > kDeepestUse) source.Fail("this template uses itself");
    Markup use = Head(source, scope);
    const std::string path = use.Get("template");
    EraseAttribute(use, "template");

    // A local definition wins over a file of that name. A Template file is expanded afresh with
    // this use's parameters, while other markup is taken as FindMarkup gives it.
    const auto* local = scope.Find(&Scope::templates, path);
    const Markup* definition = local ? *local : resources_.FindSource(path);
    Elements roots;
    if (local || (definition && definition->tag == "Template")) {
      roots = Instance(*definition, use, scope);
    } else if (const auto ready = resources_.FindMarkup(path)) {
      roots.push_back(*ready);
    } else {
      source.Fail("there is no template \"" + path + "\"");
    }
    // Styles come after Instance, so an attribute that a style brings is not taken for a
    // parameter. The children of the use are expanded in the scope of the user, without the
    // template's parameters.
    ApplyStyles(use);
    Content(source, scope, use.children);
    ApplyUse(std::move(use), roots);
    std::ranges::move(roots, std::back_inserter(out));
    --depth_;
  }

  // Takes the template's parameters out of `use`.
  Elements Instance(const Markup& definition, Markup& use, const Scope& outer) {
    Scope scope{&outer};
    for (const Attribute& parameter : definition.attributes) {
      // A Define's name is what it is found by; on a Template, "name" is a parameter like the
      // others.
      if (definition.tag == "Define" && parameter.name == "name") continue;
      const Attribute* given = use.Find(parameter.name);
      // A given value was already filled in the user's scope by Head. A default is filled here and
      // may use the parameters before it.
      std::string value = given ? given->value : Fill(parameter, scope);
      scope.values[parameter.name] = std::move(value);
      EraseAttribute(use, parameter.name);
    }
    Elements roots;
    Content(definition, scope, roots);
    return roots;
  }

  void Repeat(const Markup& source, const Scope& outer, Elements& out) {
    const Markup repeat = Head(source, outer);
    repeat.AllowOnly("table where count each as");
    // With "as" set to row, the values are row.index and row.cost, which lets an inner loop reach
    // those of the outer one.
    const std::string prefix = repeat.Has("as") ? repeat.Get("as") + "." : "";
    int index = 0;
    for (const Markup& row : Rows(repeat, outer)) {
      Scope scope{&outer};
      // Counts from 0 over the rows that passed "where". A column called index would replace the
      // counter, as columns are stored after it.
      scope.values[prefix + "index"] = Print(index++);
      for (const Attribute& column : row.attributes) scope.values[prefix + column.name] = column.value;
      Content(source, scope, out);
    }
  }

  Elements Rows(const Markup& repeat, const Scope& scope) {
    // A count of 3 gives three empty rows, of which only the index can be used, and a negative
    // count gives none. "count" goes before "each", and "each" before "table".
    if (repeat.Has("count")) return Elements(std::max(0, repeat.Get<int>("count")));
    Elements rows;
    if (repeat.Has("each")) {
      for (const std::string& item : repeat.Get<std::vector<std::string>>("each")) {
        rows.emplace_back().Set({"item", item, repeat.where});
      }
      return rows;
    }
    const std::string path = repeat.Get("table");
    const auto* local = scope.Find(&Scope::tables, path);
    const auto table = local ? *local : resources_.FindMarkup(path);
    if (!table) repeat.Fail("there is no table \"" + path + "\"");
    const std::string where = repeat.Get("where", "");
    const auto sides = Split(where, '=');
    if (!where.empty() && sides.size() != 2) repeat.Fail("\"where\" is written column=value");
    std::ranges::copy_if(table->children, std::back_inserter(rows), [&](const Markup& row) {
      // A "where" of kind=oak,elm keeps rows of either kind. A row without the column counts as
      // having an empty one.
      return where.empty() || Listed(sides[1], row.Get(Trim(sides[0]), ""));
    });
    return rows;
  }

  // A later style wins over an earlier one, and the element's own attributes over all.
  void ApplyStyles(Markup& element) {
    if (!element.Has("style")) return;
    const std::string names = element.Get("style");
    EraseAttribute(element, "style");
    LoadTheme();
    const auto words = Words(names);
    // AddMissing never replaces an attribute, so going from the last style to the first makes the
    // later one win: for "big red" with a size in both, the size of red stays.
    for (auto name = words.rbegin(); name != words.rend(); ++name) {
      const auto style = styles_.find(*name);
      if (style == styles_.end()) element.Fail(fmt::format("there is no style \"{}\"", *name));
      AddMissing(element, style->second);
    }
  }

  // On first need only, so that a recipe that takes nothing from the theme does not depend on it.
  void LoadTheme() {
    // The flag is set before the work because Fill and Plain below can come back here through
    // Value or ApplyStyles. Constants are read before styles, which may use them; within both, an
    // entry can use those above it.
    if (std::exchange(theme_loaded_, true)) return;
    const Markup* theme = resources_.FindSource("Theme");
    if (!theme) return;
    for (const Markup* constants : theme->Children("Constants")) {
      for (const Attribute& constant : constants->attributes) constants_[constant.name] = Fill(constant, {});
    }
    for (const Markup* source : theme->Children("Style")) {
      Markup style = Plain(*source, {});
      EraseAttribute(style, "name");
      styles_[source->Get("name")] = std::move(style);
    }
  }

  std::string Fill(const Attribute& attribute, const Scope& scope) {
    return Fill(attribute.value, attribute.where, scope);
  }

  // From the right, so that one ${value} may stand inside another.
  std::string Fill(std::string text, const Location& where, const Scope& scope) {
    // In ${cost${n}} with n as 2, the inner part goes first and leaves ${cost2}. At position 0 the
    // loop has to stop, since open - 1 would wrap round and search from the end again.
    for (size_t open = text.rfind("${"); open != text.npos;
         open = open ? text.rfind("${", open - 1) : text.npos) {
      const size_t close = text.find('}', open);
      if (close == text.npos) where.Fail("\"${\" is not closed");
      try {
        text.replace(open, close - open + 1, Evaluate(text.substr(open + 2, close - open - 2), scope));
      } catch (const std::invalid_argument& error) {
        where.Fail(error.what());
      }
    }
    return text;
  }

  std::string Evaluate(std::string_view expression, const Scope& scope) {
    // A lone name gives its text as it is, so it need not be a number. A number or an expression
    // is calculated: with n as 2, ${n + 1} gives 3. A hyphen is a minus, so a name that contains
    // one cannot be looked up here.
    if (!ToNumber(expression) && expression.find_first_of("+-*/%( ") == expression.npos) {
      return Value(expression, scope);
    }
    const double result = Calculate(expression, [&](std::string_view name) {
      double value = 0;
      Parse(Value(name, scope), value);
      return value;
    });
    // Nine digits hide rounding noise, so that 0.1 + 0.2 prints as 0.3. Adding 0.0 turns a
    // negative zero into a plain one, which would otherwise print as "-0".
    return fmt::format("{:.9g}", result + 0.0);
  }

  const std::string& Value(std::string_view name, const Scope& scope) {
    if (const std::string* value = scope.Find(&Scope::values, name)) return *value;
    // The theme is needed only once no scope has the name, so a scope's value hides a constant of
    // the same name.
    LoadTheme();
    const auto constant = constants_.find(name);
    if (constant == constants_.end())
      throw std::invalid_argument(fmt::format("there is no value \"{}\"", name));
    return constant->second;
  }

  Resources& resources_;
  int depth_ = 0;
  bool theme_loaded_ = false;
  Named<std::string> constants_;
  Named<Markup> styles_;
};

}  // namespace

Markup Expand(const Markup& root, Resources& resources) { return Expander(resources).Root(root); }

}  // namespace zav
