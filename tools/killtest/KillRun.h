#pragma once
// The kill test's loop: starts the headless game on one data directory, checks that it loaded the
// last save, plays it (volleys, Next, Retry, continues, boosters, undo) and kills it with SIGKILL
// at a random moment; then checks the save it left. Repeated as often as asked, on one thread.
#include <cstdint>
#include <string>

class KillRun {
 public:
  struct Settings {
    std::string game;     // the quellzor program
    std::string dataDir;  // used as it is: a small tmpfs for a full disk, a read-only mount
    int kills = 1000;
    uint64_t seed = 1;
    int maxDelayMs = 1500;  // a kill comes between 0 and this many milliseconds after the start
    bool readOnly = false;  // saves cannot succeed: only the file from before must stay intact
  };
  struct Report {
    int kills = 0;
    int saves = 0;         // kills after which a save file was there and decoded
    int restarts = 0;      // restarts that loaded the last file
    int failures = 0;      // checks that failed; each is printed
    int highestLevel = 0;  // the highest unlocked level seen
  };
  static Report Run(const Settings& settings);
};
