// An empty folder for one test, removed with everything in it afterwards.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// Its lifetime is the folder's, so copying is deleted: two owners would each remove the same
// folder.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "skyrend-XXXXXX";
        // mkdtemp overwrites the six X's in place, so name must be a writable buffer and holds the
        // real path only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        _path = name;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // With an error code, a failed removal does not throw out of the destructor.
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }
    void write(std::string_view name, std::string_view bytes) const {
        std::filesystem::create_directories((path() / name).parent_path());
        std::ofstream(path() / name, std::ios::binary) << bytes;
    }

private:
    std::filesystem::path _path;
};
