// zav-bundle packs a map for players to share: a folder holding "bundle.xml", its scenes and, below
// "assets/", what they use, into one ".zavlevel" file.
#include <unistd.h>
#include <zip.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>

#include "platform/assets/bundle.h"
#include "platform/assets/markup.h"
#include "platform/assets/resources.h"

namespace fs = std::filesystem;

namespace {

// The files to pack, by their names in the zip, in a stable order.
std::vector<std::pair<std::string, fs::path>> FilesIn(const fs::path& folder) {
  std::vector<std::pair<std::string, fs::path>> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    // Tested before the file type, since is_regular_file follows links and would take a link to a
    // file for the file.
    if (entry.is_symlink())
      throw std::runtime_error(entry.path().string() + " is a link, which bundles refuse");
    if (!entry.is_regular_file()) continue;
    // The path below the folder with forward slashes, so "map/scenes/a.xml" in the folder "map" is
    // packed as "scenes/a.xml".
    const std::string name = entry.path().lexically_relative(folder).generic_string();
    if (!zav::Bundle::IsSafeEntryName(name)) throw std::runtime_error("\"" + name + "\" cannot be packed");
    files.emplace_back(name, entry.path());
  }
  // A directory is walked in no set order, so sorting by name is what makes the order stable.
  std::ranges::sort(files);
  return files;
}

void Pack(const fs::path& folder, const fs::path& output) {
  const std::optional<std::string> manifest = zav::ReadWholeFile((folder / "bundle.xml").string());
  if (!manifest) throw std::runtime_error((folder / "bundle.xml").string() + " is missing");
  zav::ParseMarkup(*manifest, (folder / "bundle.xml").string());  // Throws with the line of a fault.

  // Written beside the output and renamed at the end, so a failure on the way leaves an earlier
  // bundle as it was.
  const fs::path partial = output.string() + ".partial";
  int code = 0;
  zip_t* archive = zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archive) throw std::runtime_error("cannot write " + partial.string());
  for (const auto& [name, path] : FilesIn(folder)) {
    zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
      // The archive takes over a source only when adding succeeds, so a refused one is freed here.
      // Freeing null does nothing.
      zip_source_free(source);
      zip_discard(archive);
      throw std::runtime_error("cannot add " + path.string());
    }
  }
  // This is where the files are read and the archive is written. A failed close leaves the archive
  // open, so the reason is read before discarding frees it.
  if (zip_close(archive) != 0) {
    const std::string reason = zip_strerror(archive);
    zip_discard(archive);
    throw std::runtime_error("cannot write " + partial.string() + ": " + reason);
  }
  fs::rename(partial, output);
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  std::string output;
  CLI::App command_line("Packs a map bundle (.zavlevel) from a folder with bundle.xml, scenes/ and assets/.");
  command_line.add_option("folder", folder, "What to pack")->required()->check(CLI::ExistingDirectory);
  command_line.add_option("output", output, "The bundle to write")->required();
  CLI11_PARSE(command_line, argc, argv);
  try {
    Pack(folder, output);
    // What was written must read back as the game reads it.
    const fs::path unpacked = fs::temp_directory_path() / ("zav-bundle-" + std::to_string(getpid()));
    std::string error;
    const bool readable = zav::Bundle::Open(output, unpacked.string(), error) != nullptr;
    // Removed before the result is judged, so a refused bundle leaves no unpacked files behind
    // either.
    fs::remove_all(unpacked);
    if (!readable) throw std::runtime_error(error);
  } catch (const std::exception& error) {
    std::cerr << "zav-bundle: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
