#pragma once
// The debug trace: one line per call. Failures are caught where they happen
// and written here; the player sees none of it. Lines go to stderr unless a
// sink is set (tests capture them with OTrace::Capture).
#include <functional>
#include <string>
#include <vector>

class OTrace {
 public:
  using Sink = std::function<void(const std::string&)>;

  static void write(const std::string& line);
  // Replaces the sink (an empty one restores stderr) and returns the previous one.
  static Sink setSink(Sink sink);

  // Collects every line written while it lives, then restores the previous sink.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    const std::vector<std::string>& lines() const { return lines_; }
    // Whether some line contains `part`.
    bool contains(const std::string& part) const;

   private:
    std::vector<std::string> lines_;
    Sink previous_;
  };
};
