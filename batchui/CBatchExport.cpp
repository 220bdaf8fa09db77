// SPDX-License-Identifier: GPL-3.0-or-later
#include "batchui/CBatchExport.h"

#include "batchui/BatchResultsFile.h"

// Runs WriteBatchResults on a worker thread and brings its outcome back to the thread this object
// lives in. Start resets the state and launches the worker, which shares only two atomics while it
// writes; its plain results are read after OnThreadEnded has joined it.
CBatchExport::CBatchExport(QObject* parent) : QObject(parent) {}

CBatchExport::~CBatchExport() {
  cancel_ = true;
  // As CBatchJob: the posted end is dropped with this object once joined.
  if (thread_.joinable()) thread_.join();
}

bool CBatchExport::Start(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
                         std::optional<int> tableUnits) {
  if (running_) return false;
  // Assigning to a std::thread that is still joinable would end the program.
  if (thread_.joinable()) thread_.join();
  cancel_ = false;
  rowsDone_ = 0;
  rows_ = table.rows.size();
  written_ = false;
  error_.clear();
  running_ = true;
  thread_ = std::thread([this, path, &table, &results, tableUnits] {
    std::string error;
    const bool written = WriteBatchResults(path, table, results, tableUnits, error, &cancel_, &rowsDone_);
    error_ = error;
    threadWritten_ = written;
    // Queued, because OnThreadEnded joins this very thread and so must run on another.
    QMetaObject::invokeMethod(this, &CBatchExport::OnThreadEnded, Qt::QueuedConnection);
  });
  return true;
}

double CBatchExport::Progress() const {
  // 500 of 2000 rows give 0.25; a table without rows stays at 0.
  return rows_ == 0 ? 0 : static_cast<double>(rowsDone_.load()) / static_cast<double>(rows_);
}

void CBatchExport::OnThreadEnded() {
  if (thread_.joinable()) thread_.join();
  running_ = false;
  written_ = threadWritten_;
  emit finished();
}
