// Keeps the process's current folder and goes back to it when the scope ends.
// It is kept by the system's own (wide) path: the folder a test starts in may
// have no path in the platform's Latin-1 texts (on Windows a build under a
// folder named beyond Latin-1), and a test that stayed elsewhere could not
// remove its temp folder, which Windows refuses while it is current.
//
//   const KeptCurrentFolder kept;   // set_current_dir(...) freely from here on
#pragma once

#include <filesystem>
#include <system_error>

class KeptCurrentFolder {
public:
    KeptCurrentFolder() { saved_ = std::filesystem::current_path(ec_); }
    KeptCurrentFolder(const KeptCurrentFolder&) = delete;
    KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;
    ~KeptCurrentFolder() { restore(); }

    void restore() const {
        if (ec_) return;
        std::error_code ec;
        std::filesystem::current_path(saved_, ec);
    }

private:
    std::filesystem::path saved_;
    std::error_code ec_;
};
