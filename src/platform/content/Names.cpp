#include "platform/content/Names.h"

#include <fmt/core.h>

#include <exception>
#include <map>
#include <utility>
#include <vector>

#include "platform/content/Content.h"
#include "platform/core/Global.h"
#include "platform/core/Text.h"

namespace fathom {
namespace {

struct NameUse {
  const NameKind* kind;
  std::string name;
  std::string place;
};

/// Every name given since the engine started, with the place of its definition, by kind: a kind is there once a field
/// that gives it has been read. And the uses that wait for the read that holds them to complete.
struct NameBook {
  using Places = std::map<std::string, std::string, std::less<>>;  // by name
  std::map<std::string, Places, std::less<>> given;                // by kind
  std::map<std::string, std::string, std::less<>> openedAt;        // by kind: the first field that gave it
  std::vector<NameUse> waiting;
  int reading = 0;  // how many reads are open
};

[[noreturn]] void FailAt(const std::string& place, const std::string& message) {
  if (place.empty()) throw ContentError(message);
  throw ContentError(fmt::format("{}: {}", place, message), true);
}

/// A name that the code asks for, and who asks.
struct CodeNeed {
  const NameKind* kind;
  std::string name;
  std::string user;
};

/// Filled before the engine starts, and so kept through its restarts.
std::vector<CodeNeed>& CodeNeeds() {
  static std::vector<CodeNeed> needs;
  return needs;
}

void OpenAt(const NameKind& kind, const std::string& place) {
  NameBook& book = Global<NameBook>();
  book.given.try_emplace(std::string(kind.name));
  book.openedAt.try_emplace(std::string(kind.name), place);
}

void Check(const NameUse& use) {
  if (Names::Resolves(*use.kind, use.name)) return;
  FailAt(use.place, "there is no " + Names::Said(*use.kind, use.name));
}

/// `here` gives the name, and `blamed` is where a second definition is said to be.
void DefineAt(const NameKind& kind, const std::string& name, const std::string& here, const Node& blamed) {
  NameBook& book = Global<NameBook>();
  book.openedAt.try_emplace(std::string(kind.name), here);
  const auto [first, isNew] = book.given[std::string(kind.name)].try_emplace(name, here);
  if (isNew || first->second == here) return;
  blamed.Fail(fmt::format("{} is given twice, first at {}", Names::Said(kind, name), first->second));
}

}  // namespace

void Names::Define(const NameKind& kind, const std::string& name, const Node& place) {
  DefineAt(kind, name, place.Place(), place);
}

void Names::Open(const NameKind& kind, const Node& place) { OpenAt(kind, place.Place()); }

void Names::DefineFilesIn(const NameKind& kind, const std::string& folder, std::string_view ending, const Node& place) {
  const std::vector<std::string> files = Content::List(folder, ending);
  if (files.empty()) place.Fail(fmt::format("there is no {} file in content/{}", ending, folder));
  OpenAt(kind, place.Place());
  // Each file is where its name is given, so that two fields that hold one folder agree.
  for (const std::string& file : files) {
    DefineAt(kind, std::string(LastSegment(file)), fmt::format("content/{}{}", file, ending), place);
  }
}

void Names::Use(const NameKind& kind, const std::string& name, const Node& place) {
  NameBook& book = Global<NameBook>();
  NameUse use{&kind, name, place.Place()};
  if (book.reading == 0) return Check(use);
  book.waiting.push_back(std::move(use));
}

std::string Names::GivenAt(const NameKind& kind, std::string_view name) {
  const auto& given = Global<NameBook>().given;
  const auto ofKind = given.find(kind.name);
  if (ofKind == given.end()) return {};
  const auto place = ofKind->second.find(name);
  return place == ofKind->second.end() ? std::string() : place->second;
}

std::string Names::Said(const NameKind& kind, const std::string& name) {
  // An id as it is written, and any other name in quotes.
  return ParseNumber<double>(name) ? fmt::format("{} {}", kind.name, name) : fmt::format("{} \"{}\"", kind.name, name);
}

bool Names::Resolves(const NameKind& kind, std::string_view name) {
  const auto& given = Global<NameBook>().given;
  const auto ofKind = given.find(kind.name);
  return ofKind == given.end() || ofKind->second.contains(name);
}

bool Names::NeededByCode(const NameKind& kind, std::vector<std::string> names, std::string_view user) {
  for (std::string& name : names) CodeNeeds().push_back({&kind, std::move(name), std::string(user)});
  return true;
}

bool Names::NeededByCode(const NameKind& kind, std::span<const std::string_view> names, std::string_view user) {
  return NeededByCode(kind, std::vector<std::string>(names.begin(), names.end()), user);
}

std::vector<std::string> Names::Numbered(std::string_view pattern, int first, int last) {
  std::vector<std::string> names;
  for (int number = first; number <= last; ++number) names.push_back(fmt::format(fmt::runtime(pattern), number));
  return names;
}

void Names::CheckNeededByCode() {
  const NameBook& book = Global<NameBook>();
  for (const CodeNeed& need : CodeNeeds()) {
    if (Resolves(*need.kind, need.name)) continue;
    const auto opened = book.openedAt.find(need.kind->name);
    const std::string place = opened == book.openedAt.end() ? std::string() : opened->second;
    FailAt(place, fmt::format("there is no {}, which {}", Said(*need.kind, need.name), need.user));
  }
}

Names::Reading::Reading() : usesBefore_(Global<NameBook>().waiting.size()), unwinding_(std::uncaught_exceptions()) {
  ++Global<NameBook>().reading;
}

Names::Reading::~Reading() {
  NameBook& book = Global<NameBook>();
  --book.reading;
  if (std::uncaught_exceptions() > unwinding_ && book.waiting.size() > usesBefore_) book.waiting.resize(usesBefore_);
}

void Names::Reading::Complete() {
  NameBook& book = Global<NameBook>();
  if (book.reading > 1) return;
  for (const NameUse& use : std::exchange(book.waiting, {})) Check(use);
}

}  // namespace fathom
