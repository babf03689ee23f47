// quellzor: the game in a window, or headless with the JSON driver on standard input and output.
#include <iostream>
#include <memory>

#include "app/AppLog.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessLoop.h"
#include "app/StopSignal.h"
#include "app/WindowLoop.h"
#include "engine/render/NullRenderBackend.h"

namespace {

int RunHeadless(const AppOptions& options) {
  // Nothing is shown: frames are not drawn (a screenshot draws its own frame offscreen).
  const engine::PixelSize screen{options.screenWidth, options.screenHeight};
  auto renderer = std::make_unique<engine::NullRenderBackend>(screen, engine::NullRenderBackend::Mode::Discard);
  const std::string error = GameApp::Start(options, std::move(renderer));
  if (!error.empty()) {
    std::cerr << "quellzor: " << error << "\n";
    return 2;
  }
  const int status = HeadlessLoop::Run(std::cin, std::cout);
  GameApp::Stop();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine::Result cmd = CommandLine::Parse(argc, argv);
  switch (cmd.action) {
    case CommandLine::Action::Help: std::cout << CommandLine::HelpText(); return 0;
    case CommandLine::Action::Version: std::cout << CommandLine::VersionText(); return 0;
    case CommandLine::Action::Error: std::cerr << "quellzor: " << cmd.error << "\n"; return 2;
    case CommandLine::Action::Run: break;
  }
  StopSignal::Install();
  const AppLog log(cmd.options.verbose, GameApp::DataDirFor(cmd.options));
  return cmd.options.headless ? RunHeadless(cmd.options) : WindowLoop::Run(cmd.options);
}
