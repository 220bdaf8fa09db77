// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One uncertainty study at a time on a thread of its own, so that the dialog
// that started it stays responsive: progress is polled, Cancel stops it within
// a block of samples, and the end arrives as the signal finished() on the
// thread the job lives in. The run inside uses every core it is given.
//
// A dialog that closes during a run abandons its job: the run is cancelled and
// the job deletes itself once its thread has ended, so no one waits. Jobs left
// at the application's end are cancelled and waited for then.

#include <QObject>

#include <memory>
#include <thread>

#include "model/CHoekBrownModel.h"
#include "uncertaintyui/UncertaintyOutcome.h"

class CUncertaintyJob : public QObject {
  Q_OBJECT

 public:
  explicit CUncertaintyJob(QObject* parent = nullptr);
  // Cancels a run still going and waits for its thread, which then ends
  // within one block of work.
  ~CUncertaintyJob() override;

  // Starts the study on copies of the analysis and settings; false while
  // another runs.
  bool Start(const CHoekBrownModel& analysis, const UncertaintySettings& settings);
  bool IsRunning() const { return running_; }
  // The share of the run done so far, 0 to 1.
  double Progress() const;
  void Cancel();
  // Leaves the owner: cancels the run, and deletes the job once its thread has
  // ended (at once when none runs). The owner must not use it afterwards.
  void Abandon();

  // The outcome of the last study, once finished() has come; Take moves it
  // out (a million samples are some hundred megabytes).
  const UncertaintyOutcome& Outcome() const { return outcome_; }
  UncertaintyOutcome TakeOutcome() { return std::move(outcome_); }

 signals:
  void finished();

 private:
  // What the thread works on; the job and the thread share it.
  struct Study;

  void OnThreadEnded();

  std::shared_ptr<Study> study_;
  std::thread thread_;
  bool running_ = false;
  bool abandoned_ = false;
  UncertaintyOutcome outcome_;
};
