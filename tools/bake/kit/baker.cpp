/*
 * Runs the recipes named by a description file and records what they read, so the build knows when
 * to bake again. RunBaker looks up each element's tag, hands the element and a shared Oven to the
 * recipe, and writes the stamp last.
 */
#include "bake/kit/baker.h"

#include "platform/assets/text.h"
#include "platform/log/log.h"

namespace zav::bake {
namespace {

// Tells the build which files the recipe was made from.
void WriteStamp(const std::string& stamp, const Resources& content) {
  const auto escaped = [](const std::string& file) { return ReplaceAll(file, " ", "\\ "); };
  std::string rule = escaped(stamp) + ":";
  for (const std::string& file : content.files_used()) rule += " " + escaped(file);
  WriteWholeFile(stamp + ".d", rule + "\n");
  WriteWholeFile(stamp, "");
}

}  // namespace

void Oven::Write(const std::string& file, std::string_view bytes) const {
  WriteWholeFile(folder_ + "/" + file, bytes);
}

int RunBaker(int argc, char** argv, const std::map<std::string, Recipe>& recipes) {
  if (argc != 5) {
    LogError("usage: {} CONTENT_FOLDER RECIPE_PATH BAKED_FOLDER STAMP_FILE", argv[0]);
    return 2;
  }
  try {
    Resources content({argv[1]});
    Oven oven(content, argv[3]);
    const auto file = content.FindMarkup(argv[2]);
    if (!file) throw ContentError(fmt::format("there is no recipe \"{}\"", argv[2]));
    for (const Markup& description : file->children) {
      const auto recipe = recipes.find(description.tag);
      if (recipe == recipes.end()) description.Fail("there is no recipe for <" + description.tag + ">");
      recipe->second(description, oven);
    }
    // The list of files used is complete only after the last recipe. A recipe that throws skips
    // this, leaving the stamp as it was.
    WriteStamp(argv[4], content);
    return 0;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return 1;
  }
}

}  // namespace zav::bake
