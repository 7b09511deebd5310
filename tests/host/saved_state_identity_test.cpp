// A save keeps the state file the player has: a symbolic link stays a link and the file it
// leads to gets the new state, the mode and owner stay, hard links keep sharing it, a folder
// the player may not write still takes saves into a file the player may, and a named pipe or a
// device in place of the file is neither waited for nor written.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/file_test_support.h"
#include "host/saved_state.h"
#include "support/child_process.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
// A child that still runs after this many seconds is stuck (waiting on a pipe, say) and ends.
constexpr unsigned kChildSeconds = 10;

bool IsRoot() {
  return geteuid() == 0;
}

// Runs `body` in a child process, as an unprivileged user when this process is root; the
// child's standard output comes back. A child that hangs ends with SIGALRM (status 142).
ChildResult RunAsPlayer(const std::function<void()>& body) {
  return RunInChild([&] {
    alarm(kChildSeconds);
    if (IsRoot() && (setgroups(0, nullptr) != 0 || setgid(kNoGroup) != 0 || setuid(kNobody) != 0)) {
      std::printf("cannot drop privileges");
      return;
    }
    body();
  });
}

std::vector<std::string> FolderEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct stat StatusOf(const fs::path& path) {
  struct stat status = {};
  EXPECT_EQ(stat(path.c_str(), &status), 0) << path;
  return status;
}

class SavedStateIdentity : public ::testing::Test {
 protected:
  void SetUp() override {
    g_hostGame = &host;
    previousMask = umask(022);
    // The unprivileged child must be able to reach the working folder.
    fs::permissions(folder.path, fs::perms(0755));
  }
  void TearDown() override {
    umask(previousMask);
    g_hostGame = nullptr;
  }

  TempWorkingFolder folder;
  IdlePlatform platform;
  QorGlfwGame host{platform};
  mode_t previousMask = 0;
};

TEST_F(SavedStateIdentity, ALinkStaysALinkAndTheFileItLeadsToTakesTheState) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link, what it leads to
    std::string file;                                        // where the state ends up
    bool fileExistsBefore;
  };
  const Case cases[] = {
      {"relative link into a folder", {{".vindlestate", "saves/state"}}, "saves/state", true},
      {"absolute link",
       {{".vindlestate", (folder.path / "abs/state").string()}},
       "abs/state",
       true},
      {"chain of links",
       {{".vindlestate", "hop"}, {"hop", "deeper/hop2"}, {"deeper/hop2", "final"}},
       "deeper/final",
       true},
      {"link to a file not yet there", {{".vindlestate", "new/state"}}, "new/state", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(fs::path(c.file).parent_path());
    if (c.fileExistsBefore) WriteFileBytes(c.file, "old|");
    for (const auto& [link, leadsTo] : c.links) {
      if (fs::path(link).has_parent_path()) fs::create_directories(fs::path(link).parent_path());
      fs::create_symlink(leadsTo, link);
    }
    EXPECT_EQ(LoadAppState(), String(c.fileExistsBefore ? "old|" : ""));

    ASSERT_EQ(SaveAppState("new|"), 0);
    for (const auto& [link, leadsTo] : c.links) {
      EXPECT_TRUE(fs::is_symlink(link)) << link;
      EXPECT_EQ(fs::read_symlink(link), leadsTo) << link;
    }
    EXPECT_EQ(ReadFileBytes(c.file), "new|");
    EXPECT_EQ(LoadAppState(), String("new|"));
    // The temporary file went beside the file, and nothing is left of it.
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
      EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
    }
    for (const auto& entry : fs::directory_iterator(".")) fs::remove_all(entry.path());
  }
}

TEST_F(SavedStateIdentity, TheModeStays) {
  for (const mode_t mode : std::initializer_list<mode_t>{0600, 0640, 0604, 0664, 0666, 0700}) {
    SCOPED_TRACE(std::to_string(mode));
    WriteFileBytes(".vindlestate", "old|");
    chmod(".vindlestate", mode);
    ASSERT_EQ(SaveAppState("new|"), 0);
    EXPECT_EQ(StatusOf(".vindlestate").st_mode & 07777, mode);
    EXPECT_EQ(ReadFileBytes(".vindlestate"), "new|");
  }
  // A new file gets the usual mode of a new file.
  fs::remove(".vindlestate");
  ASSERT_EQ(SaveAppState("1|"), 0);
  EXPECT_EQ(StatusOf(".vindlestate").st_mode & 07777, 0644u);
}

TEST_F(SavedStateIdentity, ASaveAsRootKeepsThePlayersFileForThePlayersOwnSaves) {
  if (!IsRoot()) GTEST_SKIP() << "needs root to hand the file to another user";
  WriteFileBytes(".vindlestate", "player|");
  ASSERT_EQ(chown(".vindlestate", kNobody, kNoGroup), 0);
  ASSERT_EQ(chmod(".vindlestate", 0600), 0);
  // The folder is the player's too, as a home folder would be.
  ASSERT_EQ(chown(".", kNobody, kNoGroup), 0);

  ASSERT_EQ(SaveAppState("root|"), 0);
  const struct stat status = StatusOf(".vindlestate");
  EXPECT_EQ(status.st_uid, kNobody);
  EXPECT_EQ(status.st_gid, kNoGroup);
  EXPECT_EQ(status.st_mode & 07777, 0600u);

  const ChildResult player = RunAsPlayer([] {
    const int stored = SaveAppState("player again|");
    std::printf("%d %s", stored, LoadAppState().Narrow().c_str());
  });
  EXPECT_EQ(player.status, 0);
  EXPECT_EQ(player.out, "0 player again|");
}

TEST_F(SavedStateIdentity, AFileWithOtherHardLinksIsWrittenInPlace) {
  WriteFileBytes(".vindlestate", "old state that is longer|");
  ASSERT_EQ(link(".vindlestate", "backup"), 0);
  const ino_t inode = StatusOf(".vindlestate").st_ino;

  ASSERT_EQ(SaveAppState("new|"), 0);
  EXPECT_EQ(StatusOf(".vindlestate").st_ino, inode);
  EXPECT_EQ(StatusOf(".vindlestate").st_nlink, 2u);
  EXPECT_EQ(ReadFileBytes("backup"), "new|");
  EXPECT_EQ(LoadAppState(), String("new|"));
  EXPECT_EQ(FolderEntries("."), (std::vector<std::string>{".vindlestate", "backup"}));
}

TEST_F(SavedStateIdentity, AFolderThePlayerMayNotWriteStillTakesSavesIntoTheFile) {
  WriteFileBytes(".vindlestate", "old|");
  if (IsRoot()) {
    ASSERT_EQ(chown(".vindlestate", kNobody, kNoGroup), 0);
  } else {
    fs::permissions(folder.path, fs::perms(0555));
  }
  const ChildResult player = RunAsPlayer([] {
    const int stored = SaveAppState("new|");
    std::printf("%d %s", stored, LoadAppState().Narrow().c_str());
  });
  EXPECT_EQ(player.status, 0);
  EXPECT_EQ(player.out, "0 new|");
  EXPECT_EQ(ReadFileBytes(".vindlestate"), "new|");
  EXPECT_EQ(FolderEntries("."), std::vector<std::string>{".vindlestate"});

  // Without the file the folder takes no save at all.
  fs::permissions(folder.path, fs::perms(0755));
  fs::remove(".vindlestate");
  if (!IsRoot()) fs::permissions(folder.path, fs::perms(0555));
  const ChildResult noFile = RunAsPlayer([] { std::printf("%d", SaveAppState("x|")); });
  fs::permissions(folder.path, fs::perms(0755));
  EXPECT_EQ(noFile.out, "-1");
  EXPECT_TRUE(FolderEntries(".").empty());
}

TEST_F(SavedStateIdentity, APipeOrADeviceIsNeitherWaitedForNorWritten) {
  struct Case {
    const char* name;
    std::function<void()> make;
  };
  const Case cases[] = {
      {"named pipe", [] { ASSERT_EQ(mkfifo(".vindlestate", 0666), 0); }},
      {"link to a named pipe",
       [] {
         ASSERT_EQ(mkfifo("pipe", 0666), 0);
         fs::create_symlink("pipe", ".vindlestate");
       }},
      {"link to a device", [] { fs::create_symlink("/dev/null", ".vindlestate"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    // In a child, so that a wait on the pipe ends the child and not the test run.
    const ChildResult result = RunInChild([&] {
      alarm(kChildSeconds);
      const String loaded = LoadAppState();
      const int stored = SaveAppState("1|");
      int length = -1;
      unsigned char* bytes = host.ReadResourceBytes(".vindlestate", &length);
      std::printf("loaded '%s' stored %d read %s", loaded.Narrow().c_str(), stored,
                  bytes ? "bytes" : "null");
    });
    EXPECT_EQ(result.status, 0) << "142: the child waited on the pipe until its alarm";
    EXPECT_EQ(result.out, "loaded '' stored -1 read null");
    EXPECT_FALSE(fs::is_regular_file(".vindlestate"));
    for (const auto& entry : fs::directory_iterator(".")) fs::remove(entry.path());
  }
}

}  // namespace
