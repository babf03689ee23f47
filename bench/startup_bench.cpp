// Start-up: the real program started headless with --level 1 until its answer to the first
// command, and the window's way to the level's first frame (the window, its renderer, the start
// scene, the menu and the level scene, each frame drawn and presented), timed in this process with
// the splash's designed 1.2 s of frames timed apart. The exec of the program itself (--version)
// is measured too, so that the two add up to the window's start from exec.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "engine/audio/SdlMixerAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/window/Window.h"
#include "play/GameControll.h"
#include "scenes/LevelScene.h"
#include "scenes/MenuScene.h"
#include "scenes/StartScene.h"
#include "screens/MainScript.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// A data directory of this run, removed at the end.
class DataDir {
 public:
  explicit DataDir(const std::string& name)
      : path_(fs::temp_directory_path() / ("qz_startup_bench_" + name + "_" + std::to_string(::getpid()))) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~DataDir() { fs::remove_all(path_); }
  std::string str() const { return path_.string(); }

 private:
  fs::path path_;
};

// The game as a child process with its standard input and output on pipes (its log to /dev/null).
class Child {
 public:
  explicit Child(std::vector<std::string> args) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    for (int fd : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, fd);
    args.insert(args.begin(), QZ_GAME_BINARY);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, QZ_GAME_BINARY, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    toChild_ = in[1];
    fromChild_ = out[0];
  }
  ~Child() {
    if (toChild_ >= 0) close(toChild_);
    if (fromChild_ >= 0) close(fromChild_);
    if (pid_ > 0) waitpid(pid_, nullptr, 0);
  }
  bool started() const { return pid_ > 0; }
  bool Send(const std::string& line) {
    const std::string text = line + "\n";
    return write(toChild_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  }
  /// One line of the child's output; empty when it ended first.
  std::string ReadLine() {
    std::string line;
    char c = 0;
    while (read(fromChild_, &c, 1) == 1 && c != '\n') line += c;
    return line;
  }
  /// Waits for the end; its exit status, or -1.
  int Wait() {
    int status = 0;
    rusage usage{};
    const pid_t waited = wait4(pid_, &status, 0, &usage);
    pid_ = -1;
    cpuSeconds_ = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    return waited > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  /// Processor time the child used from its start to its end (known after Wait): on a busy
  /// machine the wall clock also counts the time other programs had the cores.
  double cpuSeconds() const { return cpuSeconds_; }

 private:
  pid_t pid_ = -1;
  double cpuSeconds_ = 0;
  int toChild_ = -1, fromChild_ = -1;
};

std::vector<std::string> HeadlessLevelArgs(const DataDir& data) {
  return {"--headless", "--level", "1", "--seed", "7", "--clock", "2024-06-01 12:00:00", "--data-dir", data.str()};
}

// One start: exec to the first answer, and the processor time of the whole run to its exit; false
// when the game did not answer as expected.
bool TimeFirstAnswer(const DataDir& data, double& seconds, double& cpuSeconds) {
  const Clock::time_point start = Clock::now();
  Child game(HeadlessLevelArgs(data));
  if (!game.started() || !game.Send(R"({"cmd":"state"})")) return false;
  const std::string answer = game.ReadLine();
  seconds = Seconds(start);
  game.Send(R"({"cmd":"quit"})");
  const bool exited = game.Wait() == 0;
  cpuSeconds = game.cpuSeconds();
  return answer.find("\"scene\":\"Level\"") != std::string::npos && exited;
}

// Exec of the program headless with --level 1 to its answer to a "state" command. Arg 1: a data
// directory the game has used before (the usual start); arg 0: a fresh one (the first start ever,
// which unpacks the level maps into it).
void BM_HeadlessFirstAnswer(benchmark::State& state) {
  const bool used = state.range(0) == 1;
  auto data = std::make_unique<DataDir>("headless");
  double seconds = 0, cpu = 0, cpuTotal = 0;
  if (used && !TimeFirstAnswer(*data, seconds, cpu)) return state.SkipWithError("the game did not answer");
  for (auto _ : state) {
    if (!used) {
      state.PauseTiming();
      data = std::make_unique<DataDir>("headless");
      state.ResumeTiming();
    }
    if (!TimeFirstAnswer(*data, seconds, cpu)) return state.SkipWithError("the game did not answer with the level");
    state.SetIterationTime(seconds);
    cpuTotal += cpu;
  }
  state.counters["cpu_to_exit_ms"] = 1000 * cpuTotal / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessFirstAnswer)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// Exec of the program to its exit with --version: the process start that every start-up pays.
void BM_ExecVersion(benchmark::State& state) {
  for (auto _ : state) {
    Child game({"--version"});
    if (!game.started()) return state.SkipWithError("cannot start the game");
    game.ReadLine();
    if (game.Wait() != 0) return state.SkipWithError("--version failed");
  }
}
BENCHMARK(BM_ExecVersion)->Unit(benchmark::kMillisecond)->Iterations(10);

// The window's start in this process, as WindowLoop::Run and GameApp's --level 1 make it: the
// window and its renderer, the start scene, the splash's frames until the menu has started (timed
// apart: their length is the splash's design), the menu's play and the frames until the level
// scene has drawn its first frame. Needs a display (run it under xvfb-run where there is none).
void BM_WindowToLevelFirstFrame(benchmark::State& state) {
  engine::Log::SetSink([](engine::LogLevel, const std::string&) {});
  DataDir data("window");
  double splash = 0, beforeSplash = 0, afterSplash = 0;
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    std::unique_ptr<engine::Window> window = engine::Window::Open();
    if (!window) return state.SkipWithError("no display: run under xvfb-run");
    AppOptions options;
    options.dataDir = data.str();
    options.seed = 7;
    options.scene = StartScene::kName;
    if (!GameApp::Start(options, window->CreateRenderBackend(), std::make_unique<engine::SdlMixerAudioBackend>())
             .empty())
      return state.SkipWithError("the game did not start");
    GameControll::levelPlaying = 1;  // as --level 1 chooses it
    const double started = Seconds(start);
    const Clock::time_point splashStart = Clock::now();
    auto onMenu = [] {
      return MainScript::instance && engine::SceneManager::GetActiveScene().name() == MenuScene::kName;
    };
    for (int i = 0; i < 600 && !onMenu(); ++i) GameApp::Frame(1.f / 60);
    if (!onMenu()) return state.SkipWithError("the menu did not open");
    const double splashSeconds = Seconds(splashStart);
    const Clock::time_point levelStart = Clock::now();
    GameApp::Frame(0);
    MainScript::instance->OnPlayButtonPressed();
    for (int i = 0; i < 10 && engine::SceneManager::GetActiveScene().name() != LevelScene::kName; ++i)
      GameApp::Frame(0);
    GameApp::Frame(0);  // the level's first frame, drawn and presented
    const double level = Seconds(levelStart);
    state.SetIterationTime(started + level);
    beforeSplash += started;
    splash += splashSeconds;
    afterSplash += level;
    GameApp::Stop();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["to_start_scene_ms"] = 1000 * beforeSplash / n;
  state.counters["splash_frames_ms"] = 1000 * splash / n;
  state.counters["menu_to_level_ms"] = 1000 * afterSplash / n;
  engine::Log::SetSink({});
}
BENCHMARK(BM_WindowToLevelFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
