// The engine's writer thread: a frame's changes become one write with the newest bytes, writes of
// a file never land out of order, a frame's end finds the earlier frames' writes done, and
// nothing queued is lost when the writer goes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/files/FileWriter.h"

using engine::FileWriter;

namespace {

// Stands in for a file: the versions in the order the writer thread wrote them. The first write
// can be held at a gate, so that later writes queue behind it.
class FakeDisk {
 public:
  FileWriter::Job Write(int version, std::function<void()> done = {}) {
    return {[this, version] {
              if (version == heldVersion_) Hold();
              std::lock_guard lock(mutex_);
              written_.push_back(version);
            },
            std::move(done)};
  }
  void HoldVersion(int version) { heldVersion_ = version; }
  void Release() {
    {
      std::lock_guard lock(mutex_);
      open_ = true;
    }
    gate_.notify_all();
  }
  /// Blocks until the held write has reached its gate.
  void AwaitHeld() {
    std::unique_lock lock(mutex_);
    gate_.wait(lock, [this] { return held_; });
  }
  std::vector<int> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }

 private:
  void Hold() {
    std::unique_lock lock(mutex_);
    held_ = true;
    gate_.notify_all();
    gate_.wait(lock, [this] { return open_; });
  }

  std::mutex mutex_;
  std::condition_variable gate_;
  bool held_ = false, open_ = false;
  std::atomic<int> heldVersion_{-1};
  std::vector<int> written_;
};

TEST(FileWriter, AFrameOfChangesIsEncodedOnceAtItsEnd) {
  FileWriter writer;
  FakeDisk disk;
  int encodes = 0, value = 0;
  for (int change = 1; change <= 100; ++change) {
    value = change;
    writer.MarkDue("record", [&] {
      ++encodes;
      writer.Submit("record", disk.Write(value));
    });
  }
  EXPECT_EQ(encodes, 0) << "nothing is written in the middle of a frame";
  writer.EndFrame();
  writer.Wait();
  EXPECT_EQ(encodes, 1);
  EXPECT_EQ(disk.written(), std::vector<int>{100}) << "one write with the newest bytes";
}

// While the disk is busy, queued writes of a file give way to newer ones: the file goes from
// version 1 straight to the newest, never back to an older one, and only the write that ran reports.
TEST(FileWriter, TheNewestQueuedBytesWinAndNeverLandBeforeOlderOnes) {
  FileWriter writer;
  FakeDisk disk;
  std::vector<int> reported;
  disk.HoldVersion(1);
  writer.Submit("record", disk.Write(1, [&] { reported.push_back(1); }));
  writer.Submit("settings", disk.Write(50, [&] { reported.push_back(50); }));
  disk.AwaitHeld();
  for (int version = 2; version <= 9; ++version)
    writer.Submit("record", disk.Write(version, [&reported, version] { reported.push_back(version); }));
  disk.Release();
  writer.Wait();
  EXPECT_EQ(disk.written(), (std::vector<int>{1, 50, 9}));
  EXPECT_EQ(reported, (std::vector<int>{1, 50, 9})) << "reports come back on the waiting thread, in order";
}

// A kill just after frame 2's end must find frame 1's write on disk: the frame's end waits for it.
TEST(FileWriter, AFrameEndFindsTheEarlierFramesWritesDone) {
  FileWriter writer;
  FakeDisk disk;
  disk.HoldVersion(1);
  writer.MarkDue("record", [&] { writer.Submit("record", disk.Write(1)); });
  writer.EndFrame();
  disk.AwaitHeld();
  std::optional<std::vector<int>> seenAtEncode;
  writer.MarkDue("record", [&] {
    seenAtEncode = disk.written();
    writer.Submit("record", disk.Write(2));
  });
  std::thread slowDisk([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    disk.Release();
  });
  writer.EndFrame();
  slowDisk.join();
  ASSERT_TRUE(seenAtEncode);
  EXPECT_EQ(*seenAtEncode, std::vector<int>{1});
  writer.Wait();
  EXPECT_EQ(disk.written(), (std::vector<int>{1, 2}));
}

TEST(FileWriter, FlushEncodesWhatIsDueAndWaitsForTheDisk) {
  FileWriter writer;
  FakeDisk disk;
  bool reported = false;
  writer.MarkDue("record", [&] { writer.Submit("record", disk.Write(7, [&] { reported = true; })); });
  writer.Flush();
  EXPECT_EQ(disk.written(), std::vector<int>{7});
  EXPECT_TRUE(reported);
}

TEST(FileWriter, AWriterThatGoesFinishesEveryQueuedWrite) {
  FakeDisk disk;
  disk.HoldVersion(1);
  {
    FileWriter writer;
    writer.Submit("record", disk.Write(1));
    disk.AwaitHeld();
    writer.Submit("settings", disk.Write(2));
    writer.Submit("map", disk.Write(3));
    disk.Release();
  }
  EXPECT_EQ(disk.written(), (std::vector<int>{1, 2, 3}));
}

}  // namespace
