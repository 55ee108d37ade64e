// TSystemNewFile, the same cases on every system (on Windows under Wine, scripts/windows.sh): a
// file is written whole and named, a name that exists is never replaced, and a file that was not
// named, because its write failed or its name was taken, leaves nothing behind.
#include "system/new_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/resource.h>
#include <csignal>
#endif

namespace {

namespace fs = std::filesystem;

class NewFile : public testing::Test {
 protected:
  void SetUp() override {
    fFolder = fs::temp_directory_path() /
              ("pelmora-new-file-" +
               std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(fFolder);
    fs::create_directories(fFolder);
  }
  void TearDown() override { fs::remove_all(fFolder); }

  std::string At(const std::string& Name) const { return (fFolder / Name).string(); }
  static std::string Read(const std::string& Path) {
    std::ifstream stream(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
  }
  // The names in the folder, sorted, joined by spaces.
  std::string Listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(fFolder))
      names.insert(entry.path().filename().string());
    std::string listing;
    for (const std::string& name : names) listing += (listing.empty() ? "" : " ") + name;
    return listing;
  }

  fs::path fFolder;
};

TEST_F(NewFile, IsWrittenWholeThenNamed) {
  const std::string bytes(300000, '\xd8');
  {
    TSystemNewFile file;
    ASSERT_EQ(file.Create(At(".photo.jpg.part")), TNewFileOutcome::Done);
    ASSERT_EQ(file.Write(bytes.data(), bytes.size()), TNewFileOutcome::Done) << file.Error();
    ASSERT_EQ(file.Name(At("photo.jpg")), TNewFileOutcome::Done) << file.Error();
  }
  EXPECT_EQ(Listing(), "photo.jpg");
  EXPECT_EQ(Read(At("photo.jpg")), bytes);
}

// Each way a name that exists could be replaced: creating it, naming a new file so, renaming
// another file so. The file there keeps its bytes, and the new file goes when it is dropped.
TEST_F(NewFile, NeverReplacesANameThatExists) {
  std::ofstream(At("photo.jpg"), std::ios::binary) << "the first photo";
  std::ofstream(At("other.jpg"), std::ios::binary) << "another photo";
  {
    TSystemNewFile taken;
    EXPECT_EQ(taken.Create(At("photo.jpg")), TNewFileOutcome::NameTaken);

    TSystemNewFile file;
    ASSERT_EQ(file.Create(At(".new.part")), TNewFileOutcome::Done);
    ASSERT_EQ(file.Write("new", 3), TNewFileOutcome::Done);
    EXPECT_EQ(file.Name(At("photo.jpg")), TNewFileOutcome::NameTaken);

    int error = 0;
    EXPECT_EQ(TSystemNewFile::Rename(At("other.jpg"), At("photo.jpg"), error),
              TNewFileOutcome::NameTaken);
  }
  EXPECT_EQ(Listing(), "other.jpg photo.jpg");
  EXPECT_EQ(Read(At("photo.jpg")), "the first photo");
  EXPECT_EQ(Read(At("other.jpg")), "another photo");
}

TEST_F(NewFile, FailuresSayWhyAndLeaveNothing) {
  TSystemNewFile nowhere;
  EXPECT_EQ(nowhere.Create(At("missing/photo.jpg")), TNewFileOutcome::Failed);
  EXPECT_EQ(nowhere.Error(), ENOENT);
  {
    TSystemNewFile file;
    ASSERT_EQ(file.Create(At(".photo.jpg.part")), TNewFileOutcome::Done);
    ASSERT_EQ(file.Write("photo", 5), TNewFileOutcome::Done);
    EXPECT_EQ(file.Name(At("missing/photo.jpg")), TNewFileOutcome::Failed);
    EXPECT_EQ(file.Error(), ENOENT);
  }
  EXPECT_EQ(Listing(), "");
}

#ifndef _WIN32
// A write that fails half way (here the process's file size limit, as a full disk would) is
// reported, and the part written goes with the file.
TEST_F(NewFile, AFailedWriteLeavesNothing) {
  rlimit before{};
  getrlimit(RLIMIT_FSIZE, &before);
  const auto signal = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit = before;
  limit.rlim_cur = 100000;
  setrlimit(RLIMIT_FSIZE, &limit);
  {
    TSystemNewFile file;
    const std::string bytes(300000, 'x');
    ASSERT_EQ(file.Create(At(".photo.jpg.part")), TNewFileOutcome::Done);
    EXPECT_EQ(TSystemNewFile::SizeLimit(), 100000);
    EXPECT_EQ(file.Write(bytes.data(), bytes.size()), TNewFileOutcome::Failed);
    EXPECT_EQ(file.Error(), EFBIG);
  }
  setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, signal);
  EXPECT_EQ(Listing(), "");
}
#endif

}  // namespace
