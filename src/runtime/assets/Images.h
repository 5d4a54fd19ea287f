#pragma once
// PNG and JPEG pictures decoded by SDL2_image into bitmap data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/BitmapData.h"

namespace rt {

class Images {
public:
    // Null (with a trace) when the file cannot be read or decoded.
    static std::shared_ptr<BitmapData> load(const std::string& path);
    static std::shared_ptr<BitmapData> decode(const std::vector<uint8_t>& bytes,
                                              const std::string& nameForTrace = "image");
};

} // namespace rt
