// The program's folder and the current folder under names of any script. This
// very executable, linked (or copied) into a folder of each name and started
// from another folder, enters its own folder and writes down what it finds
// there. Where a name has no Latin-1 text (on Windows) the folder is still the
// one entered and read, only current_dir() can't spell it and reads "".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/os.h"
#include "support/platform_facts.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

namespace fs = std::filesystem;

namespace {

constexpr char kChildVariable[] = "CORVANE_PROGRAM_FOLDER_CHILD";

// In the started copy: enters the program's folder, reads marker.txt there,
// looks for it in the listing, writes the findings into found.txt beside it
// and ends before any test runs. found.txt lands in the program's folder only
// when that was entered.
[[maybe_unused]] const bool child_done = [] {
    if (!std::getenv(kChildVariable)) return false;
    const bool entered = os::enter_program_folder() == os::ProgramFolder::entered;
    std::vector<unsigned char> marker;
    os::read_file("marker.txt", marker, 1024);
    bool listed = false;
    for (const os::DirEntry& e : os::list_current_dir()) listed = listed || (e.name == "marker.txt" && !e.is_dir);
    const std::string found = std::string(entered ? "entered" : "not entered") + "\n" +
                              std::string(marker.begin(), marker.end()) + "\n" + (listed ? "listed" : "not listed") +
                              "\n" + os::current_dir() + "\n";
    std::exit(os::write_file("found.txt", found.data(), found.size()) ? 0 : 1);
}();

fs::path own_executable() {
#ifdef _WIN32
    std::vector<wchar_t> buf(32768);
    const DWORD n = GetModuleFileNameW(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    return fs::path(std::wstring(buf.data(), n));
#else
    return fs::read_symlink("/proc/self/exe");
#endif
}

// Starts the program in the current folder, as the child above, and waits for
// its exit code; -1 when it could not be started.
int run_child(const fs::path& exe) {
#ifdef _WIN32
    SetEnvironmentVariableA(kChildVariable, "1");
    std::wstring line = L"\"" + exe.wstring() + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const bool started =
        CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
    SetEnvironmentVariableA(kChildVariable, nullptr);
    if (!started) return -1;
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return static_cast<int>(code);
#else
    platform_facts::set_env(kChildVariable, "1");
    const std::string path = exe.string();
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int err = posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ);
    platform_facts::set_env(kChildVariable, nullptr);
    if (err != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
#endif
}

// The folder as current_dir() spells it: on Windows each UTF-16 unit a byte,
// "" when one lies beyond Latin-1; elsewhere the path's bytes as they are.
std::string our_text(const fs::path& folder) {
#ifdef _WIN32
    std::string text;
    for (const wchar_t c : folder.wstring()) {
        if (static_cast<unsigned>(c) > 0xFF) return std::string();
        text.push_back(c == L'\\' ? '/' : static_cast<char>(c));
    }
    return text + "/";
#else
    return fs::canonical(folder).string() + "/";
#endif
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct RemovedAfterwards {
    fs::path path;
    ~RemovedAfterwards() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(ProgramFolder, FoundUnderEveryName) {
    const std::string made = platform_facts::make_temp_dir("corvane_folders_");
    ASSERT_FALSE(made.empty());
    const RemovedAfterwards cleanup{platform_facts::native_path(made)};
    const fs::path base = cleanup.path;
    // Where the copies are started from, with a marker of its own.
    fs::create_directory(base / "elsewhere");
    std::ofstream(base / "elsewhere" / "marker.txt") << "the working folder";

    const fs::path self = own_executable();
    const fs::path old_cwd = fs::current_path();
    // Corvane, Caf\xE9, and names beyond Latin-1: Polish, Russian, Japanese.
    for (const std::u8string name : {u8"Corvane", u8"Caf\u00E9", u8"\u0141\u00F3d\u017A",
                                     u8"\u0414\u043C\u0438\u0442\u0440\u0438\u0439", u8"\u6771\u4EAC"}) {
        const fs::path folder = base / fs::path(name);
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        ASSERT_TRUE(fs::create_directory(folder));
        std::ofstream(folder / "marker.txt") << "the program's folder";
        const fs::path exe = folder / self.filename();
        std::error_code ec;
        fs::create_hard_link(self, exe, ec);
        if (ec) {
            ASSERT_TRUE(fs::copy_file(self, exe, ec)) << ec.message();
        }

        fs::current_path(base / "elsewhere");
        const int code = run_child(exe);
        fs::current_path(old_cwd);
        ASSERT_EQ(code, 0);

        std::ostringstream want;
        want << "entered\nthe program's folder\nlisted\n" << our_text(folder) << "\n";
        EXPECT_EQ(slurp(folder / "found.txt"), want.str());
        EXPECT_FALSE(fs::exists(base / "elsewhere" / "found.txt"));
    }
}

}  // namespace
