#pragma once
// A fresh storage directory for one test, removed afterwards, so that no
// test ever reads or writes the user's own save files.

#include <unistd.h>

#include <filesystem>
#include <string>

#include "runtime/io/Storage.h"

class TempStorage {
public:
    TempStorage() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "gnawbright-test-XXXXXX").string();
        dir_ = mkdtemp(tmpl.data());
        rt::Storage::setDirectory(dir_);
    }
    ~TempStorage() {
        rt::Storage::setDirectory({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TempStorage(const TempStorage&) = delete;
    TempStorage& operator=(const TempStorage&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

private:
    std::filesystem::path dir_;
};
