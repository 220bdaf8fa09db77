// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A table of units read and analysed on a thread of its own, so that the
// window showing it stays responsive: the rows arrive in blocks that the
// window takes when it polls (Take), the share of the file read so far is
// polled too, and Cancel stops the run within one buffer of the file or one
// block of rows. The end arrives as the signal finished() on the thread the
// job lives in. The destructor cancels a run still going and waits for its
// thread, which then ends at once.

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch/UnitAnalysis.h"
#include "batch/UnitsTable.h"

class CBatchJob : public QObject {
  Q_OBJECT

 public:
  explicit CBatchJob(QObject* parent = nullptr);
  ~CBatchJob() override;

  // Starts reading the table at `path`; false while another run goes.
  bool Start(const std::string& path, bool decimalComma = false);
  bool IsRunning() const { return running_; }
  void Cancel();
  // The share of the file read so far, 0 to 1.
  double Progress() const;

  // The table's columns once its header has been read; none before, and for
  // a table that cannot be read.
  std::optional<UnitsHeader> Header() const;
  // Moves the rows analysed since the last call to the end of `rows` and
  // `results`, in the table's order.
  void Take(std::vector<UnitRow>& rows, std::vector<UnitResults>& results);

  // After finished(): why the table could not be read (empty when it could),
  // and whether the run was cancelled before the table's end.
  const std::string& Error() const { return error_; }
  bool Cancelled() const { return cancelled_; }
  // After a run that read the whole table: the unit system of every row
  // (CommonUnitSystem), none when they differ.
  std::optional<int> TableUnits() const { return tableUnits_; }

 signals:
  void finished();

 private:
  // What the thread works on; the job and the thread share it.
  struct Run;

  void OnThreadEnded();

  std::shared_ptr<Run> run_;
  std::thread thread_;
  bool running_ = false;
  std::string error_;
  bool cancelled_ = false;
  std::optional<int> tableUnits_;
};
