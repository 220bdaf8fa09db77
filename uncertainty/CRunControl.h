// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared between a run and whoever waits for it: a cancel request and the
// progress so far. Every member may be used from any thread.

#include <atomic>
#include <cstdint>

class CRunControl {
 public:
  // Asks the run to stop; it ends soon after with the status Cancelled.
  void Cancel() { cancel_.store(true, std::memory_order_relaxed); }
  bool IsCancelled() const { return cancel_.load(std::memory_order_relaxed); }
  const std::atomic<bool>* CancelFlag() const { return &cancel_; }

  // The share of the run done, 0 to 1.
  double Progress() const {
    const std::int64_t total = total_.load(std::memory_order_relaxed);
    return total > 0 ? static_cast<double>(done_.load(std::memory_order_relaxed)) / static_cast<double>(total) : 0;
  }

  // Used by the run: the amount of work ahead, then each part done.
  void Start(std::int64_t total) {
    done_.store(0, std::memory_order_relaxed);
    total_.store(total, std::memory_order_relaxed);
  }
  void Advance(std::int64_t units) { done_.fetch_add(units, std::memory_order_relaxed); }

 private:
  std::atomic<bool> cancel_{false};
  std::atomic<std::int64_t> done_{0};
  std::atomic<std::int64_t> total_{0};
};
