// What `lateral` exits with, as --help promises: 1 when something failed to load or progress
// could not be saved (naming it on stderr), and the same run whether --assets ends in '/' or not.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int code = -1;
  std::string output;  // stdout and stderr
};

// Runs the program through the shell and waits for it, with both output streams sent to one file.
// The arguments are pasted in unquoted, so a path with a space would split in two. The file name
// varies only by process id, so calls within one process must follow one another.
RunResult Lateral(const std::string& args) {
  const fs::path out = fs::temp_directory_path() / ("lateral_exit_" + std::to_string(getpid()) + ".txt");
  const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(LATERAL_EXE) + " " + args +
                              " >" + out.string() + " 2>&1";
  RunResult run;
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: on Linux an exit with 1 arrives as 256.
  // Without a normal exit the code is -1, which matches no expected code.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  run.output = text.str();
  fs::remove(out);
  return run;
}

// A copy of the game's folders (links to the real files) with some files replaced.
class BrokenGame {
 public:
  // Two instances alive in one process would share this folder, and the second would wipe the
  // first.
  BrokenGame() : root_(fs::temp_directory_path() / ("lateral_broken_" + std::to_string(getpid()))) {
    fs::remove_all(root_);
    // Must be an absolute path, since a relative link target would be resolved from the link's own
    // folder.
    const fs::path real = LATERAL_ASSET_DIR;
    // Levels is a real folder with a link per file, so that replacing one level leaves the real
    // folder alone.
    fs::create_directories(assets() / "Levels");
    for (const auto& entry : fs::directory_iterator(real))
      if (entry.path().filename() != "Levels") fs::create_symlink(entry.path(), assets() / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(real / "Levels"))
      fs::create_symlink(entry.path(), assets() / "Levels" / entry.path().filename());
    fs::create_directories(root_ / "config");
  }
  // remove_all deletes the links themselves and does not follow them to the real files.
  ~BrokenGame() { fs::remove_all(root_); }
  void Replace(const std::string& relative, const std::string& text) {
    // The link has to go first, because writing through it would overwrite the real file. A
    // missing file is no error here. Don't use this below other asset subfolders: those are links
    // as a whole.
    fs::remove(root_ / relative);
    std::ofstream(root_ / relative) << text;
  }
  fs::path assets() const { return root_ / "assets"; }
  std::string store(const char* name) const { return (root_ / name).string(); }

 private:
  fs::path root_;
};

TEST(ExitCodes, FailuresExitOneAndSayWhat) {
  BrokenGame game;
  game.Replace("assets/Levels/Level3.json", R"({ "name": "Level3", "components": [ { "type": "NoSuchThing" } ] })");
  // 1e400 is beyond the largest double, about 1.8e308.
  game.Replace("config/lateral.json", R"({ "adsSdkKey": 1e400 })");
  const std::string assets = " --assets " + game.assets().string();
  struct Case {
    const char* what;
    std::string args;
    int code;
    const char* said;  // part of the output
  };
  // The bad configuration is present in every case, so the first one also shows that it alone does
  // not cause exit code 1. An empty text is found in any output.
  const Case cases[] = {
      {"a level that loads", "--headless --level 2" + assets, 0, ""},
      {"a level that fails to load", "--headless --level 3" + assets, 1, "Level3.json"},
      {"the configuration is read", "--headless" + assets, 0, "config/lateral.json: a number out of range (line 1, column"},
      {"the configuration is read with a trailing slash", "--headless" + assets + "/", 0,
       "config/lateral.json: a number out of range (line 1, column"},
      {"a save file that cannot be written", "--headless --store /proc/lateral.db" + assets, 1,
       "/proc/lateral.db: progress not saved (the save file cannot be created)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RunResult run = Lateral(c.args);
    EXPECT_EQ(run.code, c.code) << run.output.substr(0, 2000);
    EXPECT_NE(run.output.find(c.said), std::string::npos) << run.output.substr(0, 2000);
  }
}

TEST(ExitCodes, AWindowRunWhoseMainSceneFailsExitsOne) {
  BrokenGame game;
  game.Replace("assets/MainScene.json", R"({ "name": "Main", "children": [ )");
  const RunResult run = Lateral("--exit-after-first-frame --store " + game.store("window.db") + " --assets " +
                          game.assets().string());
  EXPECT_EQ(run.code, 1) << run.output.substr(0, 2000);
  EXPECT_NE(run.output.find("MainScene.json"), std::string::npos) << run.output.substr(0, 2000);
}

}  // namespace
