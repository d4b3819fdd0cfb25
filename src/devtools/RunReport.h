#pragma once

namespace fathom {

/// Tells a program that watches a developer's run how far the game got: one line on the log for each scene entered,
/// for a level that could not be built, and for the lobby opening. It quits `seconds` of real time after the game
/// settles where the run was headed: in a level, in the lobby it went back to, or, when `intoLevel` is false, in the
/// lobby as it first opens.
void ReportRun(float seconds, bool intoLevel);

/// Writes to `path` every content file read since `Content::RecordFilesRead`, sorted, one a line: what a run leaned
/// on. Says so on stderr when it can't, and gives false.
bool WriteFilesRead(const char* path);

/// The lobby refused to start the run, and said why: the run has settled back in the lobby.
void ReportStartRefused();

}  // namespace fathom
