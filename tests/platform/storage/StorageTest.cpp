/*
 * Exercises the storage layer on real files: plain files, gzip packing and the preferences store.
 * Paths lie in the data folder of a Stage, and Restart stands for a new launch of the program. The
 * tests look at what is left on disk after a success and after a failure, since a failed operation
 * must leave the earlier content alone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "platform/render/Picture.h"
#include "platform/storage/Files.h"
#include "platform/storage/Gzip.h"
#include "platform/storage/Preferences.h"
#include "support/FullDisk.h"
#include "support/Stage.h"

namespace fathom {
namespace {

TEST(Files, AWriteReplacesTheWholeContentAndARenameNeverOverwrites) {
  Stage stage;
  const std::string first = stage.DataFolder() + "/not/yet/made/first";
  const std::string second = stage.DataFolder() + "/second";
  WriteFile(first, BytesOf("a long first draft"));
  // The second text is shorter, so a write that didn't cut the file would leave the tail of the
  // first. The first write also has to make the missing folders.
  WriteFile(first, BytesOf("short"));
  WriteFile(second, BytesOf("other"));

  EXPECT_THROW(RenameFile(first, second), StorageError);
  EXPECT_EQ(TextOf(ReadFile(second)), "other");

  RemoveFile(second);
  // Removing a file that is already gone is not an error.
  RemoveFile(second);
  RenameFile(first, second);
  EXPECT_EQ(TextOf(ReadFile(second)), "short");
  EXPECT_THROW(ReadFile(first), StorageError);
}

TEST(Files, AWriterReplacesALinkOrAPipeAtItsNameUnopenedAndStopsAtAFolder) {
  Stage stage;
  const std::string elsewhere = stage.DataFolder() + "/elsewhere";
  const std::string at = stage.DataFolder() + "/written";
  const struct {
    const char* what;
    std::function<void()> make;
  } things[] = {{"a link", [&] { std::filesystem::create_symlink(elsewhere, at); }},
                {"a pipe", [&] { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
                {"a folder", [&] { std::filesystem::create_directory(at); }}};
  const struct {
    const char* writer;
    std::function<bool()> write;
  } writers[] = {{"a file",
                  [&] {
                    try {
                      WriteFile(at, BytesOf("new"));
                      return true;
                    } catch (const StorageError& failure) {
                      EXPECT_EQ(failure.what(), "cannot create " + at + ": Is a directory");
                      return false;
                    }
                  }},
                 {"a picture", [&] { return Picture(2, 2).WritePng(at); }}};
  for (const auto& thing : things) {
    for (const auto& writer : writers) {
      SCOPED_TRACE(testing::Message() << writer.writer << " in place of " << thing.what);
      std::filesystem::remove_all(at);
      WriteFile(elsewhere, BytesOf("someone else's"));
      thing.make();

      const bool folder = std::filesystem::is_directory(at);
      EXPECT_EQ(writer.write(), !folder);
      // symlink_status doesn't follow links, so a link left in place can't pass for a regular
      // file.
      const std::filesystem::file_status left = std::filesystem::symlink_status(at);
      EXPECT_EQ(std::filesystem::is_directory(left), folder);
      EXPECT_EQ(std::filesystem::is_regular_file(left), !folder);
      EXPECT_TRUE(ReadFile(elsewhere) == BytesOf("someone else's")) << "written through the link";
    }
  }
}

TEST(Gzip, RefusesAStreamThatIsCutShortAlteredOrTooLarge) {
  Bytes packed = Gzip(Bytes(20000, 'x'));
  ASSERT_EQ(Gunzip(packed), Bytes(20000, 'x'));
  EXPECT_EQ(Gunzip(Gzip({})), Bytes{});

  // Every proper prefix has to fail, the empty one included; an empty content is valid only as a
  // packed stream.
  for (size_t size = 0; size < packed.size(); ++size) EXPECT_THROW(Gunzip({packed.data(), size}), StorageError) << size;
  // A gzip stream ends in four bytes of checksum and four of length, so the sixth byte from the
  // end belongs to the checksum.
  packed[packed.size() - 6] ^= 1;  // in the checksum
  EXPECT_THROW(Gunzip(packed), StorageError);
  // So many equal bytes pack into little, so the limit has to hold for the unpacked size.
  EXPECT_THROW(Gunzip(Gzip(Bytes(kMaxStoredBytes + 1))), StorageError);
}

TEST(Preferences, OutliveALaunchUntilTheyAreDeleted) {
  Stage stage;
  Global<Preferences>().SetInt("count", -7);
  Global<Preferences>().SetText("name", "鲲\n\"1\"");

  stage.Restart();
  EXPECT_EQ(Global<Preferences>().GetInt("count"), -7);
  EXPECT_EQ(Global<Preferences>().GetText("name"), "鲲\n\"1\"");
  // A value stored as another type gives the fallback.
  EXPECT_EQ(Global<Preferences>().GetInt("name", 5), 5);
  Global<Preferences>().DeleteAll();

  stage.Restart();
  EXPECT_FALSE(Global<Preferences>().Has("count"));
}

TEST(Preferences, ADamagedFileGivesAnEmptyStoreAndAFullDiskKeepsTheOldFile) {
  Stage stage;
  const std::string path = stage.DataFolder() + "/store";
  WriteFile(path, BytesOf(R"({"count": 3)"));
  Preferences store(path);
  EXPECT_FALSE(store.Has("count"));
  store.SetInt("count", 1);
  store.Save();

  store.SetInt("count", 2);
  {
    const FullDisk full;
    // The failed save is logged instead of thrown. The file keeps 1 while the store keeps 2 in
    // memory, so the later save can still write it.
    store.Save();
  }
  EXPECT_EQ(stage.log.TakeErrors("not saved"), 1);
  EXPECT_EQ(Preferences(path).GetInt("count"), 1);

  store.Save();
  EXPECT_EQ(Preferences(path).GetInt("count"), 2);
}

}  // namespace
}  // namespace fathom
