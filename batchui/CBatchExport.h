// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The results of a table written to a file on a thread of its own, so that
// the window stays responsive while a large table is written: the rows
// written so far are polled, Cancel stops a CSV or JSON file between pieces
// (a workbook is made whole), and the end arrives as finished() on the thread
// the export lives in. The table and results must stay unchanged while it
// runs; the destructor cancels and waits for the thread.

#include <QObject>

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"

class CBatchExport : public QObject {
  Q_OBJECT

 public:
  explicit CBatchExport(QObject* parent = nullptr);
  ~CBatchExport() override;

  // Starts writing; false while another export runs.
  bool Start(const std::string& path, const UnitsTable& table, const std::vector<UnitResults>& results,
             std::optional<int> tableUnits);
  bool IsRunning() const { return running_; }
  void Cancel() { cancel_ = true; }
  // The share of the rows written, 0 to 1.
  double Progress() const;

  // After finished(): whether the file was written, and why not.
  bool Written() const { return written_; }
  const std::string& Error() const { return error_; }

 signals:
  void finished();

 private:
  void OnThreadEnded();

  std::thread thread_;
  std::atomic<bool> cancel_{false};
  std::atomic<std::size_t> rowsDone_{0};
  std::size_t rows_ = 0;
  bool running_ = false;
  bool written_ = false;
  std::string error_;   // written by the thread, read after it ended
  bool threadWritten_ = false;
};
