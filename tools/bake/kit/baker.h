#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/assets/resources.h"

namespace zav::bake {

// What a baker reads from and writes to.
class Oven {
 public:
  Oven(Resources& content, std::string baked_folder) : content_(content), folder_(std::move(baked_folder)) {}

  // The hand-written content. Whatever is read through it is watched for changes.
  Resources& content() { return content_; }
  // Writes a resource; `file` is its path with the extension. Safe from several threads.
  void Write(const std::string& file, std::string_view bytes) const;

 private:
  Resources& content_;
  std::string folder_;
};

using Recipe = std::function<void(const Markup& description, Oven& oven)>;

// The whole of a baker's main(): reads the <Recipes> file that the command line names and hands each
// element in it to the recipe of its tag.
int RunBaker(int argc, char** argv, const std::map<std::string, Recipe>& recipes);

}  // namespace zav::bake
