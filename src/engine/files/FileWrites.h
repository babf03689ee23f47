#pragma once
// The engine's file writer for game code (see FileWriter): mark a file due after a change, queue
// a write, or flush before reading a file back or leaving.
#include <functional>
#include <string>

#include "engine/files/FileWriter.h"

namespace engine {

class FileWrites {
 public:
  static void MarkDue(const std::string& file, std::function<void()> encode);
  static void Unmark(const std::string& file);
  static void Submit(const std::string& file, FileWriter::Job job);
  /// Every due file encoded and every write on disk and reported; nothing without an engine.
  static void Flush();
};

}  // namespace engine
