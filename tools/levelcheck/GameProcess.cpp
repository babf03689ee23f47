/*
 * Runs a child program over two pipes, one feeding its standard input and one reading its standard
 * output. Send is the single exchange: it writes a line of JSON and blocks until a line comes
 * back, so commands and answers stay paired. Until and Holds are built on it, and the destructor
 * asks the child to quit and waits for it.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::string& logPath) {
  int in[2], out[2];
  // Close-on-exec: games started at the same time from other threads must not keep each other's
  // pipes open, or a game would never see the end of its input.
  if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
  if (pipe2(out, O_CLOEXEC) != 0) {
    close(in[0]);
    close(in[1]);
    throw std::runtime_error("cannot make a pipe");
  }
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("cannot start " + program);
  if (pid_ == 0) {
    // The copies made by dup2 do not inherit close-on-exec, so these survive execv while the
    // pipe's own descriptors are closed.
    dup2(in[0], 0);
    dup2(out[1], 1);
    const int log = open(logPath.empty() ? "/dev/null" : logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (log >= 0) dup2(log, 2);
    for (int fd : {in[0], in[1], out[0], out[1]}) close(fd);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. _exit skips the exit handlers and buffered output copied from
    // the parent; the parent notices at its first Send.
    _exit(127);
  }
  // The parent drops the child's ends; holding out[1] open would keep fgetc from ever seeing the
  // end of output.
  close(in[0]);
  close(out[1]);
  toGame_ = in[1];
  fromGame_ = fdopen(out[0], "r");
}

GameProcess::~GameProcess() {
  if (toGame_ >= 0) {
    static const char kQuit[] = "{\"cmd\":\"quit\"}\n";
    // The game may be gone already; a failed write only means there is nothing left to stop.
    signal(SIGPIPE, SIG_IGN);
    [[maybe_unused]] const ssize_t written = write(toGame_, kQuit, sizeof kQuit - 1);
    close(toGame_);
  }
  if (fromGame_) fclose(fromGame_);
  // Blocks until the child has exited, so its files are final once the object is gone and no
  // zombie remains.
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

nlohmann::json GameProcess::Send(const nlohmann::json& command) {
  // By default, writing to a pipe with no reader kills the process; ignored, the write fails and
  // the loop below throws.
  signal(SIGPIPE, SIG_IGN);
  const std::string line = command.dump() + "\n";
  // A pipe may accept only part of a long line, so writing resumes after the bytes already taken.
  for (size_t done = 0; done < line.size();) {
    const ssize_t n = write(toGame_, line.data() + done, line.size() - done);
    if (n <= 0) throw std::runtime_error("the game has gone away (sending " + command.dump() + ")");
    done += static_cast<size_t>(n);
  }
  std::string answer;
  for (int c; (c = fgetc(fromGame_)) != EOF && c != '\n';) answer.push_back(static_cast<char>(c));
  if (answer.empty()) throw std::runtime_error("the game has gone away (after " + command.dump() + ")");
  return nlohmann::json::parse(answer);
}

bool GameProcess::Until(const std::string& condition, double maxSeconds) {
  const nlohmann::json answer = Send({{"cmd", "until"}, {"cond", condition}, {"max_s", maxSeconds}});
  if (answer.contains("error")) throw std::runtime_error("until " + condition + ": " + answer["error"].dump());
  return answer.value("ok", false);
}

bool GameProcess::Holds(const std::string& condition) { return Until(condition, 0); }
