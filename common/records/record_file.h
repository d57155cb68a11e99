#pragma once

#include <algorithm>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "common/platform/disk.h"
#include "common/records/file_names.h"
#include "common/records/record_number.h"

namespace suite {

template <class Record>
class RecordScan;

/// A file of records of one length, numbered from 1, with nothing before, between or after them.
template <class Record>
class RecordFile {
  static_assert(std::is_trivially_copyable_v<Record> && alignof(Record) == 1);

 public:
  explicit RecordFile(File file) : file_(std::move(file)) {}

  /// A file that is missing is created empty.
  RecordFile(Disk& disk, FixedFileName name) : RecordFile(disk.open(name)) {}
  RecordFile(Disk& disk, const UserPath& path) : RecordFile(disk.open(path)) {}

  /// A last record that is cut short counts, so that the next one added does not overwrite it.
  int count() const { return static_cast<int>((file_.size() + length - 1) / length); }

  /// Beyond the end this is the ZeroRecord.
  Record read(RecordNumber number) const {
    Record record;
    read(number.whole(), {&record, 1});
    return record;
  }

  /// Fills `records` from record `first` on.
  void read(int first, std::span<Record> records) const {
    file_.read(offsetOf(first), {reinterpret_cast<char*>(records.data()), records.size_bytes()});
  }

  /// Returns once the record is on the disk. Any that are passed over read as ZeroRecords.
  void write(RecordNumber number, const Record& record) {
    file_.write(offsetOf(number.whole()), {reinterpret_cast<const char*>(&record), length});
  }

  void append(const Record& record) { write(count() + 1, record); }

  /// `for (const auto& [number, record] : file.scan(range))`
  RecordScan<Record> scan(RecordRange range) const { return {*this, range}; }
  RecordScan<Record> scan() const { return scan({1, count()}); }

 private:
  static constexpr std::int64_t length = sizeof(Record);

  static std::int64_t offsetOf(int number) {
    if (number < 1) {
      throw FatalError{Error::BadRecordNumber};
    }
    return (number - 1) * length;
  }

  File file_;
};

/// One pass over a range of records, which reads many at a time.
template <class Record>
class RecordScan {
 public:
  /// `record` is good until the scan moves on.
  struct Entry {
    RecordNumber number;
    const Record& record;
  };

  struct Iterator {
    RecordScan& scan;
    RecordRange::Iterator number;

    Entry operator*() const { return scan.fetch(*number); }
    void operator++() { ++number; }
    bool operator==(std::default_sentinel_t end) const { return number == end; }
  };

  RecordScan(const RecordFile<Record>& file, RecordRange range) : file_(file), range_(range) {}

  Iterator begin() { return {*this, range_.begin()}; }
  std::default_sentinel_t end() const { return {}; }

 private:
  static constexpr int recordsPerRead = 64 * 1024 / sizeof(Record);

  Entry fetch(RecordNumber number) {
    if (batch_.empty() || number.whole() >= batchStart_ + std::ssize(batch_)) {
      batchStart_ = number.whole();
      batch_.resize(std::min(range_.last.whole() - batchStart_ + 1, recordsPerRead));
      file_.read(batchStart_, batch_);
    }
    return {number, batch_[number.whole() - batchStart_]};
  }

  const RecordFile<Record>& file_;
  RecordRange range_;
  std::vector<Record> batch_;
  int batchStart_ = 0;
};

}  // namespace suite
