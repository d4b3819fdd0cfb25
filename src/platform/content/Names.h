#pragma once

// Content names things by id or by name: an enemy by its id, a sound by its file, a string by its number. Each name
// is given once and may be used anywhere. A use that leads nowhere, or a name given twice, is a mistake at its line.
// A kind can be judged once a field that gives it has been read, even one that gave no names, as an emptied table:
// until then, as when a test loads one service alone, its uses pass.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/Node.h"

namespace fathom {

/// One kind of name, such as "enemy".
struct NameKind {
  std::string_view name;  // as a mistake says it
};

namespace Names {

/// Content gives `name` at `place`. Given already at another place, it is a mistake at this one that names the first.
/// The same place read again, as when a scene is built once more, gives nothing new.
void Define(const NameKind& kind, const std::string& name, const Node& place);

/// Content has read a field that gives names of that kind, at `place`, whether or not it gave any: from now on, a use
/// of the kind must resolve. The first such field is where a name that the code needs is said to be missing.
void Open(const NameKind& kind, const Node& place);

/// Each file in or below `folder` with that ending gives its name, at `place`. A folder without one is a mistake.
void DefineFilesIn(const NameKind& kind, const std::string& folder, std::string_view ending, const Node& place);

/// Content uses `name` at `place`. It must resolve once the outermost read is complete, when all that the read brought
/// in has been given; outside any read it must resolve at once.
void Use(const NameKind& kind, const std::string& name, const Node& place);

/// Where the name is given; empty when it isn't.
std::string GivenAt(const NameKind& kind, std::string_view name);
/// As a mistake says it: `enemy 101`, `sound "bite"`.
std::string Said(const NameKind& kind, const std::string& name);

/// Whether a use of `name` passes now: it is given, or no field that gives its kind has been read.
bool Resolves(const NameKind& kind, std::string_view name);

/// The code asks for these names itself, as a screen that shows a sprite by a name of its own. `user` finishes the
/// mistake "there is no sprite "X", which ...", as in "the lobby shows". Called where the names are declared, before
/// the engine starts: `const bool kNeeded = Names::NeededByCode(kSprite, {"HEADICON_ADD"}, "the card tiles show");`
bool NeededByCode(const NameKind& kind, std::vector<std::string> names, std::string_view user);
bool NeededByCode(const NameKind& kind, std::span<const std::string_view> names, std::string_view user);
/// `pattern` filled with each number from `first` to `last`: `Numbered("UI_State_{:02}", 1, 9)`.
std::vector<std::string> Numbered(std::string_view pattern, int first, int last);
/// Throws a `ContentError` for the first name the code needs that isn't given, at the field that gives its kind.
/// A kind that no field has given yet passes.
void CheckNeededByCode();

/// Open while content is read into objects. When the outermost one completes, every use made while it was open is
/// checked; one that ends by a throw drops its uses, since what made them is left out.
class Reading {
 public:
  Reading();
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;
  ~Reading();

  /// Throws a `ContentError` at the first use that leads nowhere. Only the outermost read checks.
  void Complete();

 private:
  size_t usesBefore_;
  int unwinding_;
};

}  // namespace Names
}  // namespace fathom
