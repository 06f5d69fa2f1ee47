/*
 * Wraps one POSIX file descriptor and moves bytes at explicit offsets, so no call depends on a
 * position left by another. The descriptor is set on opening, handed over by a move and reset to
 * -1 by close(), so one object at a time owns it. Reads and writes repeat after a signal or a
 * partial transfer, and failures are thrown as LeagueError with the path.
 */
#include "league/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "league/error.h"

namespace quorva {

namespace {

std::string reason(int err) { return std::strerror(err); }

}  // namespace

RecordFile::RecordFile(const std::filesystem::path& path, Access access) : path_(path) {
  const int flags = (access == Access::ReadWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC;
  fd_ = ::open(path.c_str(), flags);
  if (fd_ < 0) {
    // Saved at once, since building the messages may change errno.
    const int err = errno;
    if (err == ENOENT) throw LeagueError("Cannot open " + path.string() + ": the file does not exist");
    if (access == Access::ReadWrite && (err == EACCES || err == EROFS || err == EPERM)) {
      throw LeagueError("Cannot open " + path.string() + " for writing: " + reason(err) +
                        " (the league's files must be writable)");
    }
    fail("Cannot open", err);
  }
  struct stat st {};
  // Opening a directory read-only succeeds, so it is caught here. The destructor does not run when
  // a constructor throws, hence the close by hand.
  if (::fstat(fd_, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd_);
    fd_ = -1;
    throw LeagueError("Cannot open " + path.string() + ": it is a directory");
  }
}

RecordFile RecordFile::openOrCreate(const std::filesystem::path& path) {
  // Without O_TRUNC an existing file keeps its contents.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) throw LeagueError("Cannot open or create " + path.string() + ": " + reason(errno));
  RecordFile f;
  f.fd_ = fd;
  f.path_ = path;
  return f;
}

RecordFile::~RecordFile() { close(); }

// The source is left with -1, so its destructor closes nothing.
RecordFile::RecordFile(RecordFile&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
  if (this != &other) {
    close();
    fd_ = std::exchange(other.fd_, -1);
    path_ = std::move(other.path_);
  }
  return *this;
}

void RecordFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void RecordFile::fail(const std::string& what, int err) const {
  throw LeagueError(what + " " + path_.string() + ": " + reason(err));
}

std::int64_t RecordFile::length() const {
  struct stat st {};
  if (::fstat(fd_, &st) != 0) fail("Cannot read the size of", errno);
  return st.st_size;
}

std::size_t RecordFile::readAt(std::int64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  while (done < out.size()) {
    const ssize_t n = ::pread(fd_, out.data() + done, out.size() - done, offset + static_cast<std::int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Cannot read", errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Clears what the file could not supply: 10 bytes asked for 4 bytes before the end give 4 read,
  // 6 zeros and a result of 4.
  std::memset(out.data() + done, 0, out.size() - done);
  return done;
}

void RecordFile::writeAt(std::int64_t offset, std::span<const std::uint8_t> bytes, bool mayExtend) {
  // Checked before the first byte goes out: 20 bytes at offset 90 of a 100-byte file are refused.
  // The message counts bytes from 1.
  if (!mayExtend && offset + static_cast<std::int64_t>(bytes.size()) > length()) {
    throw LeagueError("Cannot write to " + path_.string() + " at byte " + std::to_string(offset + 1) +
                      ": the record runs past the end of the file (nothing was written)");
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n =
        ::pwrite(fd_, bytes.data() + done, bytes.size() - done, offset + static_cast<std::int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Cannot write to", errno);
    }
    done += static_cast<std::size_t>(n);
  }
}

std::string RecordFile::readAll() const {
  const auto len = length();
  std::string buffer(static_cast<std::size_t>(len), '\0');
  std::size_t done = 0;
  while (done < buffer.size()) {
    const ssize_t n = ::pread(fd_, buffer.data() + done, buffer.size() - done, static_cast<std::int64_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      fail("Cannot read", errno);
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  // Drops the unfilled tail if the file became shorter after its length was taken.
  buffer.resize(done);
  return buffer;
}

}  // namespace quorva
