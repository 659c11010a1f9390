// A disk that is full or will not be written to: the player is told, and the files stay as they were.
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "account/save/local_save.h"
#include "platform/scene/template.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "support/world_test.h"

namespace zav {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr int kNoPrivateMounts = 77;  // The child's exit code where the system allows no mount namespace.

struct Store {
  const char* name;
  std::function<KeyValueStore&(World&)> use;
};
const Store kStores[] = {
    {"user1.save", [](World& world) -> KeyValueStore& { return world.Use<LocalSave>(); }},
    {"preferences", [](World& world) -> KeyValueStore& { return world.Use<Preferences>(); }},
};

class DiskFaultTest : public WorldTest {
 protected:
  // Saves 70, then 80 while the disk fails in the way given; the second save must fail, be reported,
  // and leave the file and its spare as they were.
  void ExpectFailureToKeep(const Store& store, const std::function<void()>& fail,
                           const std::function<void()>& mend) {
    SCOPED_TRACE(store.name);
    KeyValueStore& values = store.use(world());
    values.SetFloat("Cash", 70);
    ASSERT_TRUE(values.Save());
    const std::string file = values.file(), before = *ReadWholeFile(file),
                      spare = *ReadWholeFile(file + ".spare");
    fail();
    values.SetFloat("Cash", 80);
    const bool saved = values.Save();
    mend();
    EXPECT_FALSE(saved);
    EXPECT_THAT(world().Use<DataFolder>().TakeProblems(),
                ElementsAre(HasSubstr(fmt::format("Could not save {}", store.name))));
    EXPECT_EQ(ReadWholeFile(file), before);
    EXPECT_EQ(ReadWholeFile(file + ".spare"), spare);
    Restart();
    EXPECT_EQ(store.use(world()).GetFloat("Cash"), 70);
  }
};

// The write itself fails, as on a full disk.
void LimitFileSize(rlimit& old) {
  getrlimit(RLIMIT_FSIZE, &old);
  const rlimit full_disk{8, old.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full_disk);
}

TEST_F(DiskFaultTest, AFullDiskOrARefusedFileKeepsTheOldFilesAndIsShown) {
  for (const Store& store : kStores) {
    rlimit old{};
    ExpectFailureToKeep(
        store, [&] { LimitFileSize(old); }, [&] { setrlimit(RLIMIT_FSIZE, &old); });
    Restart();
    // The new file cannot be made, as in a folder that may not be written to: root ignores permissions,
    // but not a folder in the way.
    const std::string in_the_way = data_folder() + "/" + store.name + ".new";
    ExpectFailureToKeep(
        store, [&] { MakeFolders(in_the_way + "/inside"); }, [&] { RemovePath(in_the_way); });
    Restart();
  }

  // The player reads it.
  Object& notes = world().Instantiate(*world().resources().Load<Template>("Shell/Notifications"));
  world().Use<DataFolder>().ReportProblem("Could not save user1.save: File too large.");
  RunFrames(1);
  const List<Ref<Text>> texts = notes.GetAllInChildren<Text>();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const Ref<Text>& text) {
    return text->text.find("Could not save user1.save") != std::string::npos;
  }));
}

// Runs `check` in a child that has mounts of its own, and gives its exit code.
int WithOwnMounts(const std::function<int()>& check) {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  const pid_t child = fork();
  if (child == 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) _exit(kNoPrivateMounts);
    WriteWholeFile("/proc/self/setgroups", "deny");
    WriteWholeFile("/proc/self/uid_map", fmt::format("0 {} 1", uid));
    WriteWholeFile("/proc/self/gid_map", fmt::format("0 {} 1", gid));
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) _exit(kNoPrivateMounts);
    _exit(check());
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// In the child: the save fails, says so, and leaves the bytes that were there.
int SaveFailsAndKeeps(World& world, KeyValueStore& values, const std::string& before) {
  values.SetFloat("Cash", 80);
  if (values.Save()) return 1;
  if (world.Use<DataFolder>().TakeProblems().empty()) return 2;
  return ReadWholeFile(values.file()) == before ? 0 : 3;
}

// The same on real file systems: a folder mounted read-only, and a small one that is full.
TEST_F(DiskFaultTest, OnAReadOnlyOrFullFileSystem) {
  const std::string folder = data_folder();
  for (const Store& store : kStores) {
    SCOPED_TRACE(store.name);
    KeyValueStore& values = store.use(world());
    values.SetFloat("Cash", 70);
    ASSERT_TRUE(values.Save());
    const std::string file = values.file(), before = *ReadWholeFile(file);

    const int read_only = WithOwnMounts([&] {
      if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
          mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0)
        return kNoPrivateMounts;
      return SaveFailsAndKeeps(world(), values, before);
    });
    const int full = WithOwnMounts([&] {
      const std::string spare = *ReadWholeFile(file + ".spare");
      if (mount("zav-test", folder.c_str(), "tmpfs", 0, "size=64k") != 0) return kNoPrivateMounts;
      WriteWholeFile(file, before);
      WriteWholeFile(file + ".spare", spare);
      const int filler = open((folder + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
      const std::string block(4096, 'x');
      while (write(filler, block.data(), block.size()) > 0) {
      }
      close(filler);
      return SaveFailsAndKeeps(world(), values, before);
    });
    if (read_only == kNoPrivateMounts || full == kNoPrivateMounts)
      GTEST_SKIP() << "this system lets no test mount a file system of its own";
    EXPECT_EQ(read_only, 0) << "on a read-only file system";
    EXPECT_EQ(full, 0) << "on a full file system";
    Restart();
    EXPECT_EQ(store.use(world()).GetFloat("Cash"), 70);
  }
}

}  // namespace
}  // namespace zav
