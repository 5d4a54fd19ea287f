/*
 * Writes each session mark, event and error as one JSON line through append, which opens the log,
 * moves it aside when full, repairs an unfinished last line and closes it again. No file stays
 * open between calls. Failures leave as exceptions, so callers that must not stop need to catch
 * them, and the session flag and timed starts are changed with that in mind.
 */
#include "engine/core/OStatisticLogClient.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/core/OJson.h"
#include "runtime/core/Clock.h"
#include "runtime/io/Storage.h"

void OStatisticLogClient::startSession() {
  if (!hasKey_ || inSession_) return;
  append("\"session\":\"start\"");
  // Set after the write, so if append throws, the session still counts as closed and a later call
  // tries again. endSession follows the same order.
  inSession_ = true;
}

void OStatisticLogClient::endSession() {
  if (!inSession_) return;
  append("\"session\":\"end\"");
  inSession_ = false;
}

void OStatisticLogClient::logEvent(const std::string& name, const rt::Value& parameters) {
  std::string fields;
  if (parameters.isRecord()) {
    size_t counted = 0;
    for (const auto& [key, value] : parameters.record()->fields) {
      // Checked before the count, so a null value throws even in twelfth place or later.
      if (value.isNull()) throw std::invalid_argument("analytics parameter \"" + key + "\" has no value");
      // The count rises before the length test, so an overlong parameter still uses up one of the
      // 11 places. Lengths are in bytes: 254 passes, 255 does not.
      if (counted++ >= kMaxParameters) continue;
      std::string text = value.toString();
      if (key.size() > kMaxTextLength || text.size() > kMaxTextLength) continue;
      if (!fields.empty()) fields += ',';
      fields += OJson::quote(key) + ':' + OJson::quote(text);
    }
  }
  if (name.size() > kMaxTextLength) return;
  append("\"event\":" + OJson::quote(name) + ",\"parameters\":{" + fields + "}");
}

void OStatisticLogClient::logError(const std::string& errorId, const std::string& message) {
  append("\"error\":" + OJson::quote(errorId) + ",\"message\":" + OJson::quote(message));
}

void OStatisticLogClient::setAppVersion(const std::string& version) {
  append("\"appVersion\":" + OJson::quote(version));
}

void OStatisticLogClient::setUserId(const std::string& id) { append("\"userId\":" + OJson::quote(id)); }

void OStatisticLogClient::startTimedEvent(const std::string& name) {
  if (name.size() > kMaxTextLength) return;
  append("\"timedEvent\":" + OJson::quote(name) + ",\"state\":\"start\"");
  // Starting a name again before its end overwrites the earlier start, so the duration runs from
  // the latest one.
  timedStarts_[name] = rt::getTimer();
}

void OStatisticLogClient::endTimedEvent(const std::string& name) {
  if (name.size() > kMaxTextLength) return;
  std::string line = "\"timedEvent\":" + OJson::quote(name) + ",\"state\":\"end\"";
  if (auto started = timedStarts_.find(name); started != timedStarts_.end()) {
    line += ",\"duration\":" + std::to_string(rt::getTimer() - started->second);
    // The start is used up here; a second end for the same name is written without a duration.
    timedStarts_.erase(started);
  }
  append(line);
}

void OStatisticLogClient::append(const std::string& body) {
  auto path = rt::Storage::resolve(fileName);
  if (!path) throw std::runtime_error("no place for " + fileName);
  std::error_code ec;
  // The error code is not checked, because a missing directory makes the open below fail and
  // throw.
  std::filesystem::create_directories(path->parent_path(), ec);
  using namespace std::chrono;
  const long long ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  std::string line = "{\"time\":" + std::to_string(ms) + ',' + body + "}\n";

  // Read access is needed for the pread of the last byte.
  int fd = ::open(path->c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + path->string() + ": " + std::strerror(errno));
  struct stat st {};
  // With a limit of 1048576 bytes, a log of 1048500 and a line of 100 would reach 1048600, so it
  // moves. An empty log is never moved, so a line longer than the limit is still written.
  if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size + static_cast<off_t>(line.size()) > kMaxLogBytes) {
    // Full: the log moves whole to the one old file kept, and a new one begins.
    ::close(fd);
    const std::string old = path->string() + oldSuffix;
    if (::rename(path->c_str(), old.c_str()) != 0)
      throw std::runtime_error("cannot move " + path->string() + " aside: " + std::strerror(errno));
    fd = ::open(path->c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::runtime_error("cannot open " + path->string() + ": " + std::strerror(errno));
  } else if (st.st_size > 0) {
    // A run killed in the middle of a line left it open: the next line starts on its own.
    char last = '\n';
    if (::pread(fd, &last, 1, st.st_size - 1) == 1 && last != '\n') line.insert(0, 1, '\n');
  }
  // One write of the whole line, so a line is never split between two files.
  const bool ok = rt::Storage::writeAll(fd, {reinterpret_cast<const uint8_t*>(line.data()), line.size()});
  // Saved before close, which may change errno.
  const int err = errno;
  ::close(fd);
  if (!ok) throw std::runtime_error("cannot write " + path->string() + ": " + std::strerror(err));
}
