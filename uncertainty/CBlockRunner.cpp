// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertainty/CBlockRunner.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

// Shares blocks out through one atomic counter that the calling thread, as slot 0, and its helpers
// draw from until it runs out, a block throws or the caller cancels. A second counter records the
// blocks that completed, which decides the result.
CBlockRunner::CBlockRunner(int threads) : threads_(std::clamp(threads > 0 ? threads : CoreCount(), 1, kMaxThreads)) {}

int CBlockRunner::CoreCount() {
  const unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 1 : static_cast<int>(std::min<unsigned>(n, kMaxThreads));
}

bool CBlockRunner::Run(int blocks, const std::function<void(int, int)>& work, const std::atomic<bool>* cancel) const {
  std::atomic<int> next{0};
  std::atomic<int> finished{0};
  std::atomic<bool> failed{false};
  std::mutex failureLock;
  std::exception_ptr failure;
  const auto stop = [&] { return failed.load() || (cancel && cancel->load(std::memory_order_relaxed)); };
  const auto worker = [&](int slot) {
    while (!stop()) {
      const int block = next.fetch_add(1, std::memory_order_relaxed);
      if (block >= blocks) return;
      try {
        work(block, slot);
      } catch (...) {
        const std::lock_guard<std::mutex> hold(failureLock);
        if (!failure) failure = std::current_exception();
        failed = true;
        return;
      }
      finished.fetch_add(1, std::memory_order_relaxed);
    }
  };

  std::vector<std::thread> pool;
  // The caller is one of the workers: 8 threads and 3 blocks give 2 helpers, and 0 blocks give
  // none.
  const int helpers = std::min(threads_, std::max(blocks, 1)) - 1;
  pool.reserve(static_cast<size_t>(std::max(helpers, 0)));
  for (int slot = 1; slot <= helpers; ++slot) {
    // A thread the system refuses leaves its blocks to the others.
    try {
      pool.emplace_back(worker, slot);
    } catch (const std::system_error&) {
      break;
    }
  }
  worker(0);
  // Joining comes before the rethrow because the workers hold references to this function's
  // locals; it also makes their writes visible here.
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
  // A cancel that arrives after the last block has started still gives true, since no block was
  // left undone.
  return finished.load() == blocks;
}
