// SPDX-License-Identifier: GPL-3.0-or-later
#include "uncertaintyui/CUncertaintyJob.h"

#include <QCoreApplication>

#include "uncertainty/CRunControl.h"

struct CUncertaintyJob::Study {
  CHoekBrownModel analysis;
  UncertaintySettings settings;
  CRunControl control;
  UncertaintyOutcome outcome;
};

CUncertaintyJob::CUncertaintyJob(QObject* parent) : QObject(parent) {}

CUncertaintyJob::~CUncertaintyJob() {
  if (study_) study_->control.Cancel();
  // The thread posts its end to this object before it returns; joining here,
  // before QObject's destructor, lets that call finish, and the destructor
  // then drops the posted event.
  if (thread_.joinable()) thread_.join();
}

bool CUncertaintyJob::Start(const CHoekBrownModel& analysis, const UncertaintySettings& settings) {
  if (running_ || abandoned_) return false;
  if (thread_.joinable()) thread_.join();  // the last study's thread, already ended
  study_ = std::make_shared<Study>();
  study_->analysis = analysis;
  study_->settings = settings;
  running_ = true;
  std::shared_ptr<Study> study = study_;
  thread_ = std::thread([this, study] {
    study->outcome = RunStudy(study->analysis, study->settings, &study->control);
    QMetaObject::invokeMethod(this, &CUncertaintyJob::OnThreadEnded, Qt::QueuedConnection);
  });
  return true;
}

double CUncertaintyJob::Progress() const { return study_ ? study_->control.Progress() : 0; }

void CUncertaintyJob::Cancel() {
  if (study_) study_->control.Cancel();
}

void CUncertaintyJob::Abandon() {
  Cancel();
  abandoned_ = true;
  if (!running_) {
    deleteLater();
    return;
  }
  // Kept by the application until its thread has ended.
  setParent(QCoreApplication::instance());
}

void CUncertaintyJob::OnThreadEnded() {
  if (thread_.joinable()) thread_.join();
  running_ = false;
  if (abandoned_) {
    deleteLater();
    return;
  }
  outcome_ = std::move(study_->outcome);
  emit finished();
}
