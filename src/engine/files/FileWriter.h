#pragma once
// Writes whole files on a thread of its own, so that no frame waits for a disk. A change marks
// its file due; at the end of the frame each due file is encoded once on the main loop and its
// write queued, the newest bytes replacing a queued write of the same file that has not started.
// The write's report comes back on the main loop. Owned by the EngineContext.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace engine {

class FileWriter {
 public:
  /// write runs on the writer thread; done runs on the main loop after it, unless a newer write
  /// of the same file replaced this one first.
  struct Job {
    std::function<void()> write;
    std::function<void()> done;
  };

  FileWriter() = default;
  /// Finishes every queued write; their done calls are dropped, nobody is left to hear them.
  ~FileWriter();
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  /// encode runs once at this frame's end however often the file is marked; it queues the write.
  void MarkDue(const std::string& file, std::function<void()> encode);
  /// Forgets a due mark: the caller wrote or dropped the change itself.
  void Unmark(const std::string& file);
  /// Queues a write, replacing a queued write of the same file that has not started.
  void Submit(const std::string& file, Job job);
  /// The frame's end: the earlier frames' writes are finished and reported first (a wait only
  /// when the disk took longer than this frame), so that a kill loses at most this frame's
  /// changes; then the due files are encoded and queued.
  void EndFrame();
  /// Encodes the due files now and waits until every write is on disk and reported.
  void Flush();
  /// Waits until the queued writes are on disk and reported, without encoding the due files.
  void Wait();

 private:
  void Run();
  void EncodeDue();
  void Deliver();

  std::vector<std::pair<std::string, std::function<void()>>> due_;  // main loop only
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::pair<std::string, Job>> queue_;
  std::vector<std::function<void()>> finished_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;  // started by the first write
};

}  // namespace engine
