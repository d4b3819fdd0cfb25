#include "platform/content/YamlReader.h"

#include <fmt/core.h>
#include <yaml.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/content/Content.h"

namespace fathom {

/// Turns one file's YAML into nodes, as the parser's events arrive, so that a file which stands for far more than it
/// holds is refused before it is built.
class YamlReader {
 public:
  explicit YamlReader(std::string_view file) : file_(file) {}
  YamlReader(const YamlReader&) = delete;
  YamlReader& operator=(const YamlReader&) = delete;
  ~YamlReader() {
    if (parsing_) yaml_parser_delete(&parser_);
  }

  Node Read() {
    if (Content::SizeOf(std::string(file_)) > static_cast<std::uintmax_t>(kLargestFile))
      At(1).Fail(fmt::format("it is larger than {} MiB", kLargestFile >> 20));
    bytes_ = Content::ReadFile(std::string(file_));
    BlankEndsBeforeTheValue();
    if (!yaml_parser_initialize(&parser_)) throw std::bad_alloc();
    parsing_ = true;
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());

    Next();  // the stream's start
    if (Next().type == YAML_STREAM_END_EVENT) return At(1);
    root_ = Next();
    Node root = ReadValue(root_, 0);
    valueRead_ = true;
    Next();  // the document's end
    if (Next().type == YAML_DOCUMENT_START_EVENT) At(Next().line).Fail(kOutside);
    return root.IsNull() ? At(1) : root;
  }

 private:
  static constexpr int kDeepest = 100;  // reading a value, and every walk over one, goes down one call a level
  // An alias is written once but read wherever it is used, so a small file can stand for an enormous tree. The
  // largest table has a few thousand values and 21 KB of text.
  static constexpr int64_t kMostValues = 250'000;
  static constexpr int64_t kMostText = 16 << 20;
  // Two hundred times the largest file written by hand, and small enough to read at once. A list at one value a line
  // reaches the value budget in a quarter of this.
  static constexpr int64_t kLargestFile = 4 << 20;
  static constexpr const char* kOutside = "this stands outside the value above: a file holds one";

  /// What one event says, copied out of the parser's.
  struct Event {
    yaml_event_type_t type = YAML_NO_EVENT;
    int line = 1;
    size_t column = 0;
    bool flow = false;  // a list or map in brackets
    std::string anchor;
    std::string tag;
    std::string text;
    bool plain = false;
  };

  /// What a value costs, with everything that its aliases and includes stand for.
  struct Size {
    int64_t values = 0;
    int64_t text = 0;
  };

  /// A value written with an anchor, for each alias of it to copy.
  struct Anchored {
    Node node;
    Size size;
    int height = 0;
  };

  static Size Measure(const Node& node) {
    Size size{1, static_cast<int64_t>(node.key_.size() + node.text_.size())};
    for (const Node& child : node.children_) {
      const Size inner = Measure(child);
      size.values += inner.values;
      size.text += inner.text;
    }
    return size;
  }

  static bool IsNull(const Event& scalar) {
    static const std::set<std::string, std::less<>> kNulls = {"", "~", "null", "Null", "NULL"};
    return scalar.plain && scalar.tag.empty() && kNulls.contains(scalar.text);
  }

  Node At(int line) const {
    Node node;
    node.file_ = file_;
    node.line_ = line;
    return node;
  }

  static std::string Text(const char* text, size_t length) { return text ? std::string(text, length) : ""; }
  static std::string Text(const unsigned char* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

  Event Next() {
    yaml_event_t raw;
    if (!yaml_parser_parse(&parser_, &raw)) FailToParse();
    Event event{.type = raw.type, .line = static_cast<int>(raw.start_mark.line) + 1, .column = raw.start_mark.column};
    switch (raw.type) {
      case YAML_ALIAS_EVENT: event.anchor = Text(raw.data.alias.anchor); break;
      case YAML_SCALAR_EVENT:
        event.anchor = Text(raw.data.scalar.anchor);
        event.tag = Text(raw.data.scalar.tag);
        event.text = Text(reinterpret_cast<const char*>(raw.data.scalar.value), raw.data.scalar.length);
        event.plain = raw.data.scalar.style == YAML_PLAIN_SCALAR_STYLE;
        break;
      case YAML_SEQUENCE_START_EVENT:
        event.anchor = Text(raw.data.sequence_start.anchor);
        event.tag = Text(raw.data.sequence_start.tag);
        event.flow = raw.data.sequence_start.style == YAML_FLOW_SEQUENCE_STYLE;
        break;
      case YAML_MAPPING_START_EVENT:
        event.anchor = Text(raw.data.mapping_start.anchor);
        event.tag = Text(raw.data.mapping_start.tag);
        event.flow = raw.data.mapping_start.style == YAML_FLOW_MAPPING_STYLE;
        break;
      default: break;
    }
    yaml_event_delete(&raw);
    return event;
  }

  /// The parser takes a document's end marker ("...") before any document for the start of one with no value, and
  /// refuses it, where it ends none. Each becomes blank, which keeps every line and column where it was.
  void BlankEndsBeforeTheValue() {
    static constexpr std::string_view kMark = "...";
    static constexpr std::string_view kOrderMark = "\xEF\xBB\xBF";
    static constexpr std::string_view kSpace = " \t\r";
    const auto isBlank = [](std::string_view text) {
      const size_t first = text.find_first_not_of(kSpace);
      return first == std::string_view::npos || text[first] == '#';
    };
    for (size_t line = bytes_.starts_with(kOrderMark) ? kOrderMark.size() : 0; line < bytes_.size();) {
      const size_t end = std::min(bytes_.find('\n', line), bytes_.size());
      const std::string_view text = std::string_view(bytes_).substr(line, end - line);
      const std::string_view rest = text.substr(std::min(text.size(), kMark.size()));
      if (text.starts_with(kMark) && (rest.empty() || (kSpace.find(rest[0]) != kSpace.npos && isBlank(rest)))) {
        bytes_.replace(line, kMark.size(), kMark.size(), ' ');
      } else if (!isBlank(text)) {
        return;
      }
      line = end + 1;
    }
  }

  [[noreturn]] void FailToParse() const {
    const std::string problem = parser_.problem ? parser_.problem : "it can't be read";
    if (parser_.error == YAML_READER_ERROR) {
      // The bytes themselves are wrong, before any line is known.
      const size_t end = std::min<size_t>(parser_.problem_offset, bytes_.size());
      At(1 + static_cast<int>(std::count(bytes_.begin(), bytes_.begin() + static_cast<ptrdiff_t>(end), '\n')))
          .Fail(fmt::format("{} (byte {})", problem, parser_.problem_offset));
    }
    const yaml_mark_t& problemMark = parser_.problem_mark;
    const yaml_mark_t& contextMark = parser_.context_mark;
    const Node place = At(static_cast<int>(problemMark.line) + 1);
    if (parser_.error == YAML_PARSER_ERROR) {
      // A bracket that isn't closed: the parser gives up on it where it opened, or the text ends inside it.
      if (!flows_.empty() && (IsAt(contextMark, flows_.back()) || IsTheEnd(problemMark))) {
        At(flows_.back().line)
            .Fail(flows_.back().type == YAML_MAPPING_START_EVENT ? "end of map flow not found"
                                                                 : "end of sequence flow not found");
      }
      // Something after the value, or a line at the left edge that doesn't go on with the list or map which it is.
      const bool pastTheValue = IsAt(contextMark, root_) && contextMark.column == 0 && problemMark.column == 0 &&
                                problemMark.line > contextMark.line;
      if (valueRead_ || pastTheValue) place.Fail(kOutside);
    }
    if (!parser_.context || contextMark.line == problemMark.line) place.Fail(problem);
    place.Fail(fmt::format("{} ({} that begins on line {})", problem, parser_.context, contextMark.line + 1));
  }

  static bool IsAt(const yaml_mark_t& mark, const Event& event) {
    return static_cast<int>(mark.line) + 1 == event.line && mark.column == event.column;
  }

  /// Whether the parser has run out of text there. It ends the text on a line of its own.
  bool IsTheEnd(const yaml_mark_t& mark) const {
    const auto breaks = static_cast<size_t>(std::count(bytes_.begin(), bytes_.end(), '\n'));
    const bool lastLineEnds = bytes_.empty() || bytes_.back() == '\n';
    return mark.column == 0 && mark.line == breaks + (lastLineEnds ? 0 : 1);
  }

  void Count(const Node& node, const Size& size) {
    read_.values += size.values;
    read_.text += size.text;
    if (read_.values > kMostValues) node.Fail(fmt::format("it stands for more than {} values", kMostValues));
    if (read_.text > kMostText) node.Fail(fmt::format("it stands for more than {} MiB of text", kMostText >> 20));
  }

  /// The value that begins with `event`, with all that it holds. A map's value is placed on its key's line.
  Node ReadValue(const Event& event, int depth, std::optional<int> line = std::nullopt) {
    Node node = At(line.value_or(event.line));
    if (event.type == YAML_ALIAS_EVENT) return ReadAlias(event, depth, line);
    if (depth > kDeepest) node.Fail("nested too deeply");
    if (event.tag == "!include") {
      if (event.type != YAML_SCALAR_EVENT) node.Fail("!include takes the name of a file");
      Node included = node.Blame([&] { return Content::Document(event.text); });
      const Size size = Measure(included);
      Count(node, size);
      if (!event.anchor.empty()) Keep(event.anchor, {included, size, 0});
      return included;
    }
    Count(node, {1, std::ssize(event.text)});
    if (event.tag.size() > 1) node.Fail(fmt::format("unknown tag {}", event.tag));

    const Size before = read_;
    const int outerDeepest = std::exchange(deepest_, depth);
    if (!event.anchor.empty()) {
      anchors_.erase(event.anchor);
      open_.insert(event.anchor);
    }
    if (event.type == YAML_SCALAR_EVENT) {
      node.kind_ = IsNull(event) ? Node::Kind::kNull : Node::Kind::kText;
      if (!node.IsNull()) node.text_ = event.text;
    } else if (event.type == YAML_SEQUENCE_START_EVENT) {
      node.kind_ = Node::Kind::kList;
      if (event.flow) flows_.push_back(event);
      for (Event item = Next(); item.type != YAML_SEQUENCE_END_EVENT; item = Next()) {
        node.children_.push_back(ReadValue(item, depth + 1));
      }
    } else {
      node.kind_ = Node::Kind::kMap;
      if (event.flow) flows_.push_back(event);
      std::unordered_set<std::string> keys;
      for (Event key = Next(); key.type != YAML_MAPPING_END_EVENT; key = Next()) {
        std::string name = KeyOf(key);
        if (!keys.insert(name).second) At(key.line).Fail(fmt::format("\"{}\" is given twice", name));
        Count(node, {0, std::ssize(name)});
        node.children_.push_back(ReadValue(Next(), depth + 1, key.line));
        node.children_.back().key_ = std::move(name);
        node.children_.back().keyLine_ = key.line;
        node.children_.back().keyFile_ = file_;
      }
    }
    if (event.flow) flows_.pop_back();
    if (!event.anchor.empty()) {
      const Size size{read_.values - before.values + 1, read_.text - before.text + std::ssize(event.text)};
      Keep(event.anchor, {node, size, deepest_ - depth});
    }
    deepest_ = std::max(outerDeepest, deepest_);
    return node;
  }

  /// Each anchored value is kept as a copy until the file is read, and those copies are bounded as well.
  void Keep(const std::string& anchor, Anchored anchored) {
    open_.erase(anchor);
    kept_.values += anchored.size.values;
    kept_.text += anchored.size.text;
    if (kept_.values > kMostValues || kept_.text > kMostText) {
      anchored.node.Fail(
          fmt::format("its anchors hold more than {} values or {} MiB of text", kMostValues, kMostText >> 20));
    }
    anchors_[anchor] = std::move(anchored);
  }

  /// A copy of the anchored value, which keeps the lines where it was written.
  Node ReadAlias(const Event& alias, int depth, std::optional<int> line) {
    const Node place = At(alias.line);
    const auto found = anchors_.find(alias.anchor);
    if (found == anchors_.end()) {
      if (open_.contains(alias.anchor)) place.Fail(fmt::format("*{} stands inside the value it names", alias.anchor));
      place.Fail(fmt::format("there is no &{} above *{}", alias.anchor, alias.anchor));
    }
    const Anchored& anchored = found->second;
    if (depth + anchored.height > kDeepest) place.Fail("nested too deeply");
    deepest_ = std::max(deepest_, depth + anchored.height);
    Count(place, anchored.size);
    Node copy = anchored.node;
    copy.key_.clear();
    if (line) copy.line_ = *line;
    return copy;
  }

  std::string KeyOf(const Event& key) {
    if (key.tag.size() > 1) At(key.line).Fail(fmt::format("unknown tag {}", key.tag));
    if (key.type == YAML_SCALAR_EVENT && !IsNull(key)) {
      if (!key.anchor.empty()) {
        Node text = At(key.line);
        text.kind_ = Node::Kind::kText;
        text.text_ = key.text;
        Keep(key.anchor, {std::move(text), {1, std::ssize(key.text)}, 0});
      }
      return key.text;
    }
    if (key.type == YAML_ALIAS_EVENT) {
      const auto found = anchors_.find(key.anchor);
      if (found != anchors_.end() && found->second.node.IsText()) return found->second.node.text_;
    }
    At(key.line).Fail("a key must be a single value");
  }

  std::string_view file_;
  std::string bytes_;
  yaml_parser_t parser_{};
  bool parsing_ = false;
  Size read_;
  Size kept_;
  int deepest_ = 0;  // the deepest level reached within the value being read
  std::map<std::string, Anchored> anchors_;
  std::set<std::string> open_;  // anchors whose values are still being read
  Event root_;                  // where the file's value begins
  bool valueRead_ = false;
  std::vector<Event> flows_;  // the brackets still open, the innermost last
};

Node ReadYaml(std::string_view file) { return YamlReader(file).Read(); }

}  // namespace fathom
