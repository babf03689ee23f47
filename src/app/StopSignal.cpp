/*
 * Turns the stop signals into one flag, which the loops poll between frames.
 */
#include "app/StopSignal.h"

#include <csignal>

namespace {

// The standard lets a handler write this type while the main code reads it.
volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) { stopRequested = 1; }

}  // namespace

void StopSignal::Install() {
  struct sigaction action {};
  action.sa_handler = &OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
  std::signal(SIGPIPE, SIG_IGN);
}

bool StopSignal::raised() { return stopRequested != 0; }
