#include "engine/core/OStatisticLogClient.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/OJson.h"
#include "runtime/io/Storage.h"

void OStatisticLogClient::startSession() {
  if (!hasKey_ || inSession_) return;
  append("\"session\":\"start\"");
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
      if (value.isNull()) throw std::invalid_argument("analytics parameter \"" + key + "\" has no value");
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

void OStatisticLogClient::append(const std::string& body) {
  auto path = rt::Storage::resolve(fileName);
  if (!path) throw std::runtime_error("no place for " + fileName);
  std::error_code ec;
  std::filesystem::create_directories(path->parent_path(), ec);
  std::ofstream out(*path, std::ios::app | std::ios::binary);
  using namespace std::chrono;
  long long ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  out << "{\"time\":" << ms << ',' << body << "}\n";
  out.flush();
  if (!out) throw std::runtime_error("cannot write " + path->string());
}
