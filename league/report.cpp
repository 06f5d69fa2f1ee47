/*
 * Joins report lines into bytes and sends them to a file or a stream. Both paths use reportBytes,
 * except that terminal output is converted line by line through toTerminal. A file goes through
 * temporary file, write, sync, close and rename; if a step after the creation reports an error
 * that is checked, the temporary file is unlinked and LeagueError is thrown.
 */
#include "league/report.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "league/error.h"
#include "league/text.h"

namespace quorva {

std::string reportBytes(const ReportLines& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

void writeReportFile(const std::filesystem::path& target, const ReportLines& lines) {
  const std::string bytes = reportBytes(lines);
  auto dir = target.parent_path();
  // A bare file name has no parent, so "a.txt" gets the template "./.a.txt.XXXXXX"; staying in the
  // target's directory keeps the rename within one file system.
  if (dir.empty()) dir = ".";
  std::string hidden = ".";
  hidden += target.filename().string();
  hidden += ".XXXXXX";
  std::string tmpl = (dir / hidden).string();
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) throw LeagueError("Cannot write " + target.string() + ": " + std::strerror(errno));
  // Takes the error number by value, because close and unlink may overwrite errno before the
  // message is built.
  auto failWith = [&](int err) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    throw LeagueError("Cannot write " + target.string() + ": " + std::strerror(err));
  };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      failWith(errno);
    }
    done += static_cast<std::size_t>(n);
  }
  (void)::fchmod(fd, 0644);
  if (::fsync(fd) != 0) failWith(errno);
  // failWith is not used from here on, since it would close the descriptor a second time.
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    throw LeagueError("Cannot write " + target.string() + ": " + std::strerror(err));
  }
  if (::rename(tmpl.c_str(), target.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    throw LeagueError("Cannot write " + target.string() + ": " + std::strerror(err));
  }
}

void printReport(std::FILE* out, const ReportLines& lines) {
  if (::isatty(::fileno(out))) {
    for (const auto& l : lines) {
      const std::string shown = toTerminal(l) + "\n";
      std::fwrite(shown.data(), 1, shown.size(), out);
    }
  } else {
    const std::string bytes = reportBytes(lines);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
  }
  std::fflush(out);
}

}  // namespace quorva
