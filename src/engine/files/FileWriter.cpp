/*
 * Two threads share queue_, finished_ and busy_ under mutex_: callers add jobs and later collect
 * the done calls, while Run takes out one job at a time. due_ has no lock, so marking and encoding
 * must stay on one thread.
 */
#include "engine/files/FileWriter.h"

#include <algorithm>

namespace engine {

FileWriter::~FileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

void FileWriter::MarkDue(const std::string& file, std::function<void()> encode) {
  auto same = [&](const auto& entry) { return entry.first == file; };
  // The first mark's encode is kept and later ones are discarded, so encode must read the state
  // when it runs.
  if (std::find_if(due_.begin(), due_.end(), same) == due_.end()) due_.emplace_back(file, std::move(encode));
}

void FileWriter::Unmark(const std::string& file) {
  std::erase_if(due_, [&](const auto& entry) { return entry.first == file; });
}

void FileWriter::Submit(const std::string& file, Job job) {
  {
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) thread_ = std::thread(&FileWriter::Run, this);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const auto& entry) { return entry.first == file; });
    // A running job has already left queue_, so a newer one for its file is queued behind it.
    if (queued != queue_.end())
      queued->second = std::move(job);
    else
      queue_.emplace_back(file, std::move(job));
  }
  wake_.notify_one();
}

// The last frame's write ran while this frame was computed; waiting for the rest of it here makes
// every outcome known one frame after its save, and bounds a kill's loss to this frame.
void FileWriter::EndFrame() {
  Wait();
  EncodeDue();
}

void FileWriter::Flush() {
  EncodeDue();
  Wait();
}

void FileWriter::Wait() {
  {
    std::unique_lock lock(mutex_);
    // busy_ covers the job that Run has popped but not finished.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }
  Deliver();
}

void FileWriter::EncodeDue() {
  std::vector<std::pair<std::string, std::function<void()>>> due;
  // Swapped out first, so a mark made by an encode waits for the next round.
  due.swap(due_);
  for (auto& [file, encode] : due) encode();
}

void FileWriter::Deliver() {
  std::vector<std::function<void()>> finished;
  {
    std::lock_guard lock(mutex_);
    // Called without the lock, since a done may call Submit.
    finished.swap(finished_);
  }
  for (auto& done : finished)
    if (done) done();
}

void FileWriter::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;  // stopping, and every write is done
    Job job = std::move(queue_.front().second);
    queue_.pop_front();
    busy_ = true;
    // Unlocked so that Submit never waits for the disk.
    lock.unlock();
    if (job.write) job.write();
    lock.lock();
    busy_ = false;
    finished_.push_back(std::move(job.done));
    if (queue_.empty()) idle_.notify_all();
  }
}

}  // namespace engine
