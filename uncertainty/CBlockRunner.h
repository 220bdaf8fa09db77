// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a fixed number of work blocks on worker threads. Threads take the next
// free block as they become idle, so which thread runs a block varies; callers
// make a block's work depend only on its index, and results stay the same for
// any thread count.

#include <atomic>
#include <functional>

class CBlockRunner {
 public:
  // The most threads a runner starts; a larger count is taken as this one.
  static constexpr int kMaxThreads = 256;

  // threads 0: one per core.
  explicit CBlockRunner(int threads);

  // Slots are 0 .. Threads()-1; a block's work is told the slot running it, so
  // that a caller can give each slot its own scratch space.
  int Threads() const { return threads_; }

  // Calls work(block, slot) for every block 0 .. blocks-1, on the calling
  // thread and up to Threads()-1 more. Once *cancel is set no further block
  // starts; returns false when blocks were left undone. The first exception a
  // block throws (say std::bad_alloc) stops the others from starting and is
  // thrown again here once every thread has finished.
  bool Run(int blocks, const std::function<void(int block, int slot)>& work,
           const std::atomic<bool>* cancel) const;

  static int CoreCount();

 private:
  int threads_;
};
