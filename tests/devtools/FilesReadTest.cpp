#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "devtools/RunReport.h"
#include "platform/content/Content.h"
#include "support/Stage.h"

namespace fathom {
namespace {

using testing::ElementsAre;

/// The lines of a written list that name the files this test reads: other tests of the program read more.
std::vector<std::string> ListedOfOurs(const std::string& path) {
  std::vector<std::string> ours;
  std::ifstream list(path);
  for (std::string line; std::getline(list, line);) {
    if (line.starts_with("shelf/") || line == "tables/scenes.yaml") ours.push_back(line);
  }
  return ours;
}

TEST(FilesRead, ListsEveryFileOfTheRunSortedThroughIncludesAndRestarts) {
  Content::RecordFilesRead();
  Stage stage;
  stage.Write("shelf/books", "{first: !include shelf/cover, count: 2}");
  stage.Write("shelf/cover", "{title: 海}");
  stage.Write("shelf/unopened", "{title: 山}");
  Content::Document("shelf/books");
  Content::Document("tables/scenes");  // from the shipped content's folder
  EXPECT_THROW(Content::ReadFile("shelf/missing.yaml"), ContentError);

  stage.Restart();  // a new engine forgets what it was given, but not what was read
  stage.Write("shelf/after", "{}");
  Content::Document("shelf/after");

  const std::string list = stage.DataFolder() + "/read.txt";
  ASSERT_TRUE(WriteFilesRead(list.c_str()));
  EXPECT_THAT(ListedOfOurs(list),
              ElementsAre("shelf/after.yaml", "shelf/books.yaml", "shelf/cover.yaml", "tables/scenes.yaml"));
  EXPECT_FALSE(WriteFilesRead((stage.DataFolder() + "/no/such/folder/read.txt").c_str()));
}

}  // namespace
}  // namespace fathom
