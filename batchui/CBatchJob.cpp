// SPDX-License-Identifier: GPL-3.0-or-later
#include "batchui/CBatchJob.h"

#include <sys/stat.h>

#include <atomic>
#include <limits>
#include <mutex>
#include <streambuf>

#include "document/CInputFile.h"

namespace {

// Rows analysed before they are handed over: large enough that the lock is
// rare, small enough that the window fills while the run goes.
constexpr std::size_t kBlockRows = 4096;

// Reads from another stream buffer and counts the bytes, for the progress; a
// cancelled run reads as the end of the file, so that even a reader inside a
// very long line stops at once.
class CCountingBuffer : public std::streambuf {
 public:
  CCountingBuffer(std::streambuf* source, const std::atomic<bool>& cancel, std::atomic<long long>& count)
      : source_(source), cancel_(cancel), count_(count) {}

 private:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (cancel_.load(std::memory_order_relaxed)) return traits_type::eof();
    const std::streamsize n = source_->sgetn(buffer_, sizeof buffer_);
    if (n <= 0) return traits_type::eof();
    count_.fetch_add(n, std::memory_order_relaxed);
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(*gptr());
  }

  std::streambuf* source_;
  const std::atomic<bool>& cancel_;
  std::atomic<long long>& count_;
  char buffer_[1 << 16];
};

}  // namespace

struct CBatchJob::Run {
  std::string path;
  bool decimalComma = false;
  std::atomic<bool> cancel{false};
  std::atomic<long long> bytesRead{0};
  long long fileSize = 0;

  std::mutex mutex;  // guards what follows
  std::optional<UnitsHeader> header;
  std::vector<UnitRow> rows;
  std::vector<UnitResults> results;
  std::string error;
  bool cancelled = false;
  std::optional<int> tableUnits;

  void Work();
  void ReadTableUnits();
  void HandOver(std::vector<UnitRow>& block, std::vector<UnitResults>& blockResults, std::size_t n);
};

void CBatchJob::Run::HandOver(std::vector<UnitRow>& block, std::vector<UnitResults>& blockResults, std::size_t n) {
  const std::lock_guard<std::mutex> lock(mutex);
  for (std::size_t i = 0; i < n; ++i) {
    rows.push_back(std::move(block[i]));
    results.push_back(blockResults[i]);
  }
}

void CBatchJob::Run::Work() {
  CInputFile file;
  std::string failure;
  if (!file.Open(path, failure)) {
    const std::lock_guard<std::mutex> lock(mutex);
    error = failure;
    return;
  }
  CCountingBuffer counting(file.Stream().rdbuf(), cancel, bytesRead);
  std::istream in(&counting);
  CUnitsReader reader(in, decimalComma);
  if (!reader.ReadHeader(failure)) {
    const std::lock_guard<std::mutex> lock(mutex);
    // A cancel during the header is no fault of the table.
    if (cancel) cancelled = true;
    else error = failure;
    return;
  }
  {
    const std::lock_guard<std::mutex> lock(mutex);
    header = reader.Header();
  }
  std::vector<UnitRow> block(kBlockRows);
  std::vector<UnitResults> blockResults(kBlockRows);
  bool more = true;
  while (more && !cancel) {
    std::size_t n = 0;
    while (n < kBlockRows && (more = reader.Next(block[n]))) {
      UnitRow& row = block[n];
      UnitResults& rowResults = blockResults[n];
      if (row.status.empty()) row.status = AnalyseUnit(row.inputs, rowResults);
      else rowResults.fill(std::numeric_limits<double>::quiet_NaN());
      ++n;
    }
    // A row the cancel cut short is not the table's.
    if (cancel) break;
    HandOver(block, blockResults, n);
  }
  const bool readAll = !cancel && file.ReadSucceeded(failure);
  if (readAll) ReadTableUnits();
  const std::lock_guard<std::mutex> lock(mutex);
  if (cancel) cancelled = true;
  else if (!readAll) error = failure;
}

// The results name their units as the command line's do, from the table's
// own rule for one unit system, read again from the file.
void CBatchJob::Run::ReadTableUnits() {
  CInputFile file;
  std::string failure;
  if (!file.Open(path, failure)) return;
  std::atomic<long long> ignored{0};
  CCountingBuffer counting(file.Stream().rdbuf(), cancel, ignored);
  std::istream in(&counting);
  std::optional<int> units;
  if (!CommonUnitSystem(in, decimalComma, units, failure) || cancel) return;
  const std::lock_guard<std::mutex> lock(mutex);
  tableUnits = units;
}

CBatchJob::CBatchJob(QObject* parent) : QObject(parent) {}

CBatchJob::~CBatchJob() {
  if (run_) run_->cancel = true;
  // The thread posts its end to this object before it returns; joining here,
  // before QObject's destructor, lets that call finish, and the destructor
  // then drops the posted event.
  if (thread_.joinable()) thread_.join();
}

bool CBatchJob::Start(const std::string& path, bool decimalComma) {
  if (running_) return false;
  if (thread_.joinable()) thread_.join();  // the last run's thread, already ended
  run_ = std::make_shared<Run>();
  run_->path = path;
  run_->decimalComma = decimalComma;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) run_->fileSize = info.st_size;
  error_.clear();
  cancelled_ = false;
  running_ = true;
  std::shared_ptr<Run> run = run_;
  thread_ = std::thread([this, run] {
    run->Work();
    QMetaObject::invokeMethod(this, &CBatchJob::OnThreadEnded, Qt::QueuedConnection);
  });
  return true;
}

void CBatchJob::Cancel() {
  if (run_) run_->cancel = true;
}

double CBatchJob::Progress() const {
  if (!run_ || run_->fileSize <= 0) return 0;
  const double share = static_cast<double>(run_->bytesRead.load()) / static_cast<double>(run_->fileSize);
  return share < 1 ? share : 1;
}

std::optional<UnitsHeader> CBatchJob::Header() const {
  if (!run_) return std::nullopt;
  const std::lock_guard<std::mutex> lock(run_->mutex);
  return run_->header;
}

void CBatchJob::Take(std::vector<UnitRow>& rows, std::vector<UnitResults>& results) {
  if (!run_) return;
  std::vector<UnitRow> taken;
  std::vector<UnitResults> takenResults;
  {
    const std::lock_guard<std::mutex> lock(run_->mutex);
    taken.swap(run_->rows);
    takenResults.swap(run_->results);
  }
  if (rows.empty()) {
    rows = std::move(taken);
    results = std::move(takenResults);
    return;
  }
  rows.insert(rows.end(), std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
  results.insert(results.end(), takenResults.begin(), takenResults.end());
}

void CBatchJob::OnThreadEnded() {
  if (thread_.joinable()) thread_.join();
  running_ = false;
  error_ = run_->error;
  cancelled_ = run_->cancelled;
  tableUnits_ = run_->tableUnits;
  emit finished();
}
