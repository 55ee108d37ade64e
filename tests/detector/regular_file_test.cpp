// TRegularFile, the same cases on every system (on Windows under Wine, scripts/windows.sh): a
// regular file is read, and a folder, a device and a pipe are refused at once, saying what they
// are, without waiting for a writer.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "pelmora/regular_file.h"

namespace {

namespace fs = std::filesystem;
using enum TRegularFile::TRefusal;

class RegularFile : public testing::Test {
 protected:
  void SetUp() override {
    fFolder = fs::temp_directory_path() /
              ("pelmora-regular-file-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(fFolder);
    fs::create_directories(fFolder);
  }
  void TearDown() override { fs::remove_all(fFolder); }

  std::string Write(const std::string& Name, const std::string& Text) const {
    const fs::path path = fFolder / Name;
    std::ofstream(path, std::ios::binary) << Text;
    return path.string();
  }

  fs::path fFolder;
};

TEST_F(RegularFile, ReadsARegularFileWithinItsLimit) {
  const std::string text(100000, 'x');
  TRegularFile file(Write("cascade.xml", text), 100000);
  ASSERT_TRUE(file.IsOpen()) << file.Reason();
  EXPECT_EQ(file.Reason(), "");
  std::string read;
  ASSERT_TRUE(file.ReadAll(read)) << file.Reason();
  EXPECT_EQ(read, text);
}

// A caller that keeps the open file in an object of its own takes the descriptor over.
TEST_F(RegularFile, GivesItsDescriptorUp) {
  TRegularFile file(Write("stamp.png", "picture"));
  ASSERT_TRUE(file.IsOpen()) << file.Reason();
  const int descriptor = file.Release();
  ASSERT_GE(descriptor, 0);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Release(), -1);
  char read[16] = {};
#ifdef _WIN32
  EXPECT_EQ(_read(descriptor, read, sizeof read), 7);
  EXPECT_EQ(_close(descriptor), 0) << "the descriptor was closed by its former owner";
#else
  EXPECT_EQ(::read(descriptor, read, sizeof read), 7);
  EXPECT_EQ(close(descriptor), 0) << "the descriptor was closed by its former owner";
#endif
  EXPECT_EQ(std::string(read), "picture");
}

TEST_F(RegularFile, RefusesWhatIsNoRegularFileSayingWhy) {
  const struct {
    std::string Path;
    TRegularFile::TRefusal Refusal;
    std::string Reason;
  } cases[] = {
      {(fFolder / "missing.png").string(), SystemError, "No such file or directory"},
      {fFolder.string(), Directory, "it is a directory, not a file"},
#ifdef _WIN32
      {"NUL", Device, "it is a device, not a regular file"},
#else
      {"/dev/null", Device, "it is a device, not a regular file"},
#endif
      {Write("large.xml", std::string(2000, 'x')), TooLarge,
       "it is 2000 bytes, more than the 0 MB allowed"},
  };
  for (const auto& c : cases) {
    TRegularFile file(c.Path, 1000);
    EXPECT_FALSE(file.IsOpen()) << c.Path;
    EXPECT_EQ(file.Descriptor(), -1) << c.Path;
    EXPECT_EQ(file.Reason(), c.Reason) << c.Path;
    EXPECT_EQ(file.Refusal(), c.Refusal) << c.Path;
    EXPECT_EQ(file.Error(), c.Refusal == SystemError ? ENOENT : 0) << c.Path;
    std::string read = "left over";
    EXPECT_FALSE(file.ReadAll(read)) << c.Path;
    EXPECT_EQ(read, "") << c.Path;
  }
}

// A pipe nobody writes to: an ordinary open would wait for a writer (POSIX) or connect to it and
// read nothing ever (Windows); it is refused at once instead.
TEST_F(RegularFile, RefusesAPipeWithoutWaiting) {
#ifdef _WIN32
  const std::string path =
      "\\\\.\\pipe\\pelmora-regular-file-" + std::to_string(GetCurrentProcessId());
  HANDLE pipe = CreateNamedPipeA(path.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096, 4096,
                                 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
#else
  const std::string path = (fFolder / "fifo.png").string();
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
#endif
  TRegularFile file(path);
  EXPECT_FALSE(file.IsOpen());
  EXPECT_EQ(file.Reason(), "it is a FIFO (a named pipe), not a regular file");
  EXPECT_EQ(file.Refusal(), Fifo);
#ifdef _WIN32
  CloseHandle(pipe);
#endif
}

#ifndef _WIN32
// Links are followed: a link to a regular file is read, a link to a device refused.
TEST_F(RegularFile, FollowsLinks) {
  const std::string target = Write("photo.png", "picture");
  const fs::path link = fFolder / "link.png", deviceLink = fFolder / "device.png";
  fs::create_symlink(target, link);
  fs::create_symlink("/dev/zero", deviceLink);
  TRegularFile file(link.string());
  std::string read;
  ASSERT_TRUE(file.ReadAll(read)) << file.Reason();
  EXPECT_EQ(read, "picture");
  EXPECT_EQ(TRegularFile(deviceLink.string()).Reason(), "it is a device, not a regular file");
}
#endif

}  // namespace
