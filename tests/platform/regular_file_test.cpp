// Reading a file: only a regular file is read, and nothing waits for a writer or a device.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/regular_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

using kw::FileFailure;
using kw::ReadRegularFile;
namespace fs = std::filesystem;

// Each test gets a folder of its own under the system's temporary directory, deleted with all it
// holds afterwards. Tests fill it through Write, pass the UTF-8 name from Path to ReadRegularFile,
// and compare both the failure and the bytes that come back.
class RegularFile : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("kiriwame-regular-file-" + std::to_string(std::random_device{}()));
    // create_directories accepts a folder that already exists, so a clash of random numbers must
    // be caught before it.
    ASSERT_FALSE(fs::exists(folder_));
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The path in UTF-8, as the program passes it.
  std::string Path(const char* name) const {
    const std::u8string path =
        (folder_ / fs::path(reinterpret_cast<const char8_t*>(name))).u8string();
    return std::string(path.begin(), path.end());
  }

  void Write(const char* name, const std::string& bytes) const {
    // Binary mode keeps "\n" one byte on Windows too. The temporary stream closes at the end of
    // the statement, so the bytes are written before any read.
    std::ofstream(folder_ / fs::path(reinterpret_cast<const char8_t*>(name)), std::ios::binary)
        << bytes;
  }

  fs::path folder_;
};

TEST_F(RegularFile, ReadsAsFarAsAsked) {
  Write("抵抗値.txt", "10k\n22k\n");
  const auto whole = ReadRegularFile(Path("抵抗値.txt"), 100);
  EXPECT_EQ(whole.failure, FileFailure::None);
  EXPECT_EQ(whole.bytes, "10k\n22k\n");
  EXPECT_EQ(ReadRegularFile(Path("抵抗値.txt"), 3).bytes, "10k");
  Write("empty.txt", "");
  // An empty file also gives no bytes, so only the failure tells it from a refused one.
  const auto empty = ReadRegularFile(Path("empty.txt"), 100);
  EXPECT_EQ(empty.failure, FileFailure::None);
  EXPECT_EQ(empty.bytes, "");
}

TEST_F(RegularFile, RefusesWhatIsNoRegularFile) {
  fs::create_directories(folder_ / "a folder");
  const std::pair<std::string, FileFailure> cases[] = {
      {Path("missing.txt"), FileFailure::NotFound},
      {Path("a folder"), FileFailure::NotRegular},
#ifndef _WIN32
      // Opening a FIFO without a writer waits for one, unless it is refused first.
      {Path("fifo"), FileFailure::NotRegular},
      {"/dev/null", FileFailure::NotRegular},
#endif
  };
#ifndef _WIN32
  // The table holds only paths, so the FIFO need not exist until the loop reads it.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
#endif
  for (const auto& [path, failure] : cases) {
    const auto read = ReadRegularFile(path, 100);
    EXPECT_EQ(read.failure, failure) << path;
    EXPECT_EQ(read.bytes, "") << path;
  }
}

}  // namespace
