#pragma once

#include <string>

namespace testsupport {

// A fresh folder under $TMPDIR (or /tmp), made with mkdtemp and removed with
// everything in it when the object goes away.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const noexcept { return path_; }
    // path() + "/" + name.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// Writes bytes to a file, replacing it; aborts the test binary on failure.
void writeFileOrDie(const std::string& path, const std::string& bytes);

}  // namespace testsupport
