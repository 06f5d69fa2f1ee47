#pragma once
// Reports are lines of code page 437 text with CR LF after each line.  A report file is written
// beside its target under a temporary name and renamed over the target, so a failed write never
// leaves half a report and never harms an older file of that name.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace quorva {

using ReportLines = std::vector<std::string>;

// The report's bytes: each line followed by CR LF.
std::string reportBytes(const ReportLines& lines);

// Creates or replaces the file.  Throws LeagueError (file and reason) when it cannot.
void writeReportFile(const std::filesystem::path& target, const ReportLines& lines);

// Prints a report: its exact bytes, or, when the output is a terminal, each line in the
// terminal's characters followed by a newline (no byte reaches the terminal as a control).
void printReport(std::FILE* out, const ReportLines& lines);

}  // namespace quorva
