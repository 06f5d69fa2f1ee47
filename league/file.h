#pragma once
// An open file of the league, read and written at byte offsets.  Every read and write moves the
// whole count or throws a LeagueError that names the file and the reason; no write lengthens it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace quorva {

enum class Access { ReadWrite, ReadOnly };

class RecordFile {
 public:
  RecordFile() = default;
  // Opens an existing file.  Throws LeagueError when it is missing, unreadable, or (for
  // ReadWrite) cannot be written.
  RecordFile(const std::filesystem::path& path, Access access);
  // Creates the file empty when it does not exist, then opens it read and write.
  static RecordFile openOrCreate(const std::filesystem::path& path);
  ~RecordFile();
  RecordFile(RecordFile&& other) noexcept;
  RecordFile& operator=(RecordFile&& other) noexcept;
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  const std::filesystem::path& path() const { return path_; }
  std::int64_t length() const;

  // Reads up to out.size() bytes at offset; the bytes past the end of the file are set to 0.
  // Returns the number of bytes that were in the file.
  std::size_t readAt(std::int64_t offset, std::span<std::uint8_t> out) const;
  // Writes all bytes at offset.  Refused (nothing written) when they would reach past the end of
  // the file, unless mayExtend is set.
  void writeAt(std::int64_t offset, std::span<const std::uint8_t> bytes, bool mayExtend = false);
  // The whole file in one read.
  std::string readAll() const;

  void close();

 private:
  [[noreturn]] void fail(const std::string& what, int err) const;
  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace quorva
