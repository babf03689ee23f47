// The built quellzor program, run as tools and bots run it: JSON lines through a pipe into
// --headless, one answer line each on standard output, logs kept off it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

struct ProcessRun {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::vector<std::string> lines;
};

// Runs quellzor with args, writes input to its standard input and closes it, and collects its
// standard output line by line. Standard error goes to errorPath.
ProcessRun Quellzor(const std::vector<std::string>& args, const std::string& input,
                    const std::string& errorPath = "/dev/null") {
  int in[2], out[2];
  if (pipe(in) != 0 || pipe(out) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(in[0], 0);
    dup2(out[1], 1);
    const int error = open(errorPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(error, 2);
    close(in[1]);
    close(out[0]);
    std::vector<char*> argv{const_cast<char*>(QZ_QUELLZOR_EXE)};
    for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(QZ_QUELLZOR_EXE, argv.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  // The answers are small, so writing everything before reading cannot fill the pipes.
  for (size_t done = 0; done < input.size();) {
    const ssize_t n = write(in[1], input.data() + done, input.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  close(in[1]);
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  ProcessRun r;
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) r.lines.push_back(line);
  return r;
}

// A running quellzor whose input and output the test holds, line by line.
struct LiveProcess {
  pid_t pid = -1;
  int in = -1, out = -1;
  std::string pending;

  explicit LiveProcess(const std::vector<std::string>& args) {
    int toChild[2], fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
    pid = fork();
    if (pid == 0) {
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 2);
      close(toChild[1]);
      close(fromChild[0]);
      std::vector<char*> argv{const_cast<char*>(QZ_QUELLZOR_EXE)};
      for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      execv(QZ_QUELLZOR_EXE, argv.data());
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    in = toChild[1];
    out = fromChild[0];
  }
  ~LiveProcess() {
    if (in >= 0) close(in);
    if (out >= 0) close(out);
    if (pid > 0) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  void Send(const std::string& line) const { (void)!write(in, (line + "\n").data(), line.size() + 1); }
  /// The next answer line, or "" at the end of the output.
  std::string Line() {
    char buffer[4096];
    for (size_t end; (end = pending.find('\n')) == std::string::npos;) {
      const ssize_t n = read(out, buffer, sizeof buffer);
      if (n <= 0) return "";
      pending.append(buffer, static_cast<size_t>(n));
    }
    const size_t end = pending.find('\n');
    std::string line = pending.substr(0, end);
    pending.erase(0, end + 1);
    return line;
  }
  /// Waits for the end; the exit status, or -1 when a signal ended it.
  int Wait() {
    int status = 0;
    waitpid(pid, &status, 0);
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

class HeadlessBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = std::filesystem::temp_directory_path() / ("qz_bin_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
  }
  void TearDown() override { std::filesystem::remove_all(dataDir_); }
  std::vector<std::string> Headless() {
    return {"--headless", "--scene", "Demo", "--data-dir", dataDir_.string(), "--seed", "5"};
  }
  std::filesystem::path dataDir_;
};

TEST_F(HeadlessBinaryTest, AnswersEveryLineAndExitsAtEndOfInput) {
  const ProcessRun r = Quellzor(Headless(),
                                "{\"cmd\":\"frames\",\"n\":2}\n"
                                "this is not json\n"
                                "{\"cmd\":\"pointer\",\"phase\":\"down\",\"x\":1,\"y\":1}\n"
                                "{\"cmd\":\"pointer\",\"phase\":\"up\",\"x\":1,\"y\":1}\n"
                                "{\"cmd\":\"until\",\"cond\":\"balls_home\",\"max_s\":60}\r\n"
                                "{\"cmd\":\"state\"}");  // the last line has no newline
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.lines.size(), 6u);
  std::vector<Json> a;
  for (auto& line : r.lines) a.push_back(Json::parse(line));
  EXPECT_EQ(a[0]["ok"], true);
  EXPECT_TRUE(a[1].contains("error"));
  EXPECT_EQ(a[4]["ok"], true);
  EXPECT_EQ(a[5]["demo"]["volleys"], 1);
  EXPECT_GT(a[5]["demo"]["ball_hits"].get<int>(), 0);
  EXPECT_TRUE(std::filesystem::is_directory(dataDir_));  // made when missing
}

TEST_F(HeadlessBinaryTest, QuitStopsReadingAndAnEmptyInputIsAQuietExit) {
  ProcessRun r = Quellzor(Headless(), "{\"cmd\":\"quit\"}\n{\"cmd\":\"state\"}\n");
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.lines.size(), 1u);
  EXPECT_EQ(Json::parse(r.lines[0]), (Json{{"ok", true}}));

  r = Quellzor(Headless(), "");
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.lines.empty());
}

TEST_F(HeadlessBinaryTest, AStopSignalEndsALongWaitAndTheGameCleanly) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    LiveProcess game(Headless());
    game.Send(R"({"cmd":"state"})");
    ASSERT_NE(game.Line(), "");
    // An hour of game time that never ends early on its own.
    game.Send(R"({"cmd":"until","cond":"object:Nowhere","max_s":3600})");
    kill(game.pid, sig);
    const std::string line = game.Line();
    // The signal may come before the wait is read: then there is no answer, only a clean end.
    if (!line.empty()) {
      const Json a = Json::parse(line);
      EXPECT_EQ(a["ok"], false);
      EXPECT_EQ(a["stopped"], true);
      EXPECT_LT(a["t"].get<double>(), 3600);
    }
    EXPECT_EQ(game.Wait(), 0);
  }
}

TEST_F(HeadlessBinaryTest, AClosedOutputPipeEndsTheGameWithoutSigpipe) {
  // The test's own writes may reach a game that has ended already.
  signal(SIGPIPE, SIG_IGN);
  LiveProcess game(Headless());
  game.Send(R"({"cmd":"state"})");
  ASSERT_NE(game.Line(), "");
  close(game.out);
  game.out = -1;
  for (int i = 0; i < 3; ++i) game.Send(R"({"cmd":"frames","n":1})");
  EXPECT_EQ(game.Wait(), 0);
}

TEST_F(HeadlessBinaryTest, TheMenusExitConfirmationEndsTheProgramWithTheRecordOnDisk) {
  const std::vector<std::string> args{"--headless", "--data-dir", dataDir_.string(),    "--seed",
                                      "5",          "--clock",    "2025-06-01 10:00:00"};
  const std::string toMenu = "{\"cmd\":\"until\",\"cond\":\"scene:Main\",\"max_s\":3}\n{\"cmd\":\"frames\",\"n\":1}\n";
  // The menu answers, the back key shows the question, "Yes" ends the run: the state after it
  // is never answered.
  ProcessRun r = Quellzor(args, toMenu +
                                    "{\"cmd\":\"state\"}\n{\"cmd\":\"key\",\"key\":\"back\"}\n"
                                    "{\"cmd\":\"click\",\"name\":\"ExitLayer/OutGame/Box/ButtonYes\"}\n"
                                    "{\"cmd\":\"state\"}\n");
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.lines.size(), 5u);
  const Json before = Json::parse(r.lines[2]);
  EXPECT_EQ(before["scene"], "Main");
  EXPECT_EQ(Json::parse(r.lines[4]), (Json{{"ok", true}}));
  ASSERT_TRUE(std::filesystem::exists(dataDir_ / "playerdata"));

  // The next run reads the record the first one left.
  r = Quellzor(args, toMenu + "{\"cmd\":\"state\"}\n");
  EXPECT_EQ(r.status, 0);
  ASSERT_EQ(r.lines.size(), 3u);
  EXPECT_EQ(Json::parse(r.lines[2])["player"]["Golds"], before["player"]["Golds"]);
  EXPECT_EQ(Json::parse(r.lines[2])["player"]["NowDays"], before["player"]["NowDays"]);
}

TEST_F(HeadlessBinaryTest, APlayedLevelLogsToItsFileAndTheTerminalOnlyWithVerbose) {
  const std::filesystem::path errors = dataDir_.string() + "-stderr";
  const std::filesystem::path logFile = dataDir_ / "logs" / "quellzor.log";
  auto read = [](const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  };
  for (const bool verbose : {false, true}) {
    SCOPED_TRACE(verbose ? "--verbose" : "quiet");
    std::filesystem::remove_all(dataDir_);
    std::vector<std::string> args{"--headless", "--level", "1", "--data-dir", dataDir_.string(), "--seed", "5"};
    if (verbose) args.push_back("--verbose");
    const ProcessRun r = Quellzor(args, "{\"cmd\":\"frames\",\"n\":30}\n{\"cmd\":\"state\"}\n", errors.string());
    EXPECT_EQ(r.status, 0);
    ASSERT_EQ(r.lines.size(), 2u);
    for (const std::string& line : r.lines) EXPECT_TRUE(Json::accept(line)) << line;
    const std::string terminal = read(errors);
    EXPECT_EQ(terminal.find("totalBricks:=") != std::string::npos, verbose) << terminal;
    EXPECT_EQ(terminal.find("[info]") != std::string::npos, verbose) << terminal;
    const std::string log = read(logFile);
    for (const char* line : {"[info] totalBricks:=", "[info] maxScore:="})
      EXPECT_NE(log.find(line), std::string::npos) << line << " in " << log;
  }
  std::filesystem::remove(errors);
}

TEST_F(HeadlessBinaryTest, CommandLineAnswersAndRefusals) {
  const struct {
    std::vector<std::string> args;
    int status;
    const char* firstLine;  // prefix of the first line on standard output, "" for none
  } cases[] = {
      {{"--version"}, 0, "quellzor " QZ_VERSION},
      {{"--help"}, 0, "Usage: quellzor"},
      {{"--frobnicate"}, 2, ""},
      {{"--seed", "ten", "--headless"}, 2, ""},
      {{"--headless", "--clock", "2024-13-01 00:00:00"}, 2, ""},
      {{"--headless", "--scene", "NoSuchScene"}, 2, ""},
  };
  for (const auto& c : cases) {
    const ProcessRun r = Quellzor(c.args, "");
    EXPECT_EQ(r.status, c.status) << c.args[0];
    if (*c.firstLine) {
      ASSERT_FALSE(r.lines.empty());
      EXPECT_EQ(r.lines[0].rfind(c.firstLine, 0), 0u) << r.lines[0];
    } else {
      EXPECT_TRUE(r.lines.empty()) << c.args[0];
    }
  }
}

}  // namespace
