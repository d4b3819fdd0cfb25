/*
 * Takes a shader file apart and builds GLSL from the pieces. The constructor runs a Parser over
 * the file and its includes, which sorts the lines into draw state, properties and GLSL kept with
 * its stage and origin; Finish comes last, as it checks the sections and fills in defaults that
 * depend on the whole file. Code joins a prelude with the lines of a stage, and Locate uses the
 * same list to turn a compiler's positions back into files.
 */
#include "platform/render/ShaderSource.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <sstream>

#include "platform/content/Content.h"

namespace fathom {
namespace {

// In the order of their enumerations.
constexpr std::string_view kBlends[] = {"opaque", "alpha", "additive", "premultiplied", "multiply"};
constexpr std::string_view kCulls[] = {"back", "front", "none"};
constexpr std::string_view kDepths[] = {"write", "test", "off"};
constexpr std::string_view kQueues[] = {"background", "opaque", "transparent", "overlay"};
constexpr std::string_view kTypes[] = {"float", "vec2", "vec3", "vec4", "int", "sampler2D"};

constexpr std::string_view kSharedPrelude = R"(
precision highp float;
precision highp int;
uniform mat4 uView, uProjection, uViewProjection, uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec2 uResolution;
uniform float uTime, uRealTime;
)";

// The locations repeat the numbers in Attribute and must change with them; aModel takes four, 6 to
// 9. With varying defined as out here and as in for fragments, one shared line declares it for
// both stages.
constexpr std::string_view kVertexPrelude = R"(
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aExtra;
layout(location = 6) in mat4 aModel;
layout(location = 10) in float aSeed;
)";

// Textures hold premultiplied colours, so Sample divides the alpha out again: (0.5, 0, 0, 0.5)
// becomes (1, 0, 0, 0.5). The lower bound keeps a clear pixel from dividing by zero.
constexpr std::string_view kFragmentPrelude = R"(
#define varying in
out vec4 fragColor;
vec4 Sample(sampler2D picture, vec2 uv) {
  vec4 premultiplied = texture(picture, uv);
  return vec4(premultiplied.rgb / max(premultiplied.a, 0.001), premultiplied.a);
}
)";

std::string FileOf(const std::string& path) { return path + ".glsl"; }
std::string NameOf(const std::string& path) { return "content/" + FileOf(path); }

/// The names and numbers of a line, without its punctuation and its comment.
std::vector<std::string> Words(std::string line) {
  line = line.substr(0, line.find("//"));
  // Blanks in place of punctuation turn "uniform vec3 uTint = vec3(1, 0, 0);" into uniform, vec3,
  // uTint, vec3, 1, 0, 0, the order that Declare and Fallback count on.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return std::string_view("=(),;\"").find(c) != std::string_view::npos; },
      ' ');
  std::vector<std::string> words;
  std::istringstream stream(line);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

}  // namespace

class ShaderSource::Parser {
 public:
  explicit Parser(ShaderSource& source) : source_(source) {}

  void Read(const std::string& path) {
    included_.push_back(path);
    std::istringstream stream(Content::ReadFile(FileOf(path)));
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
      origin_ = fmt::format("{}:{}", NameOf(path), ++number);
      ReadLine(line);
    }
  }

  void Finish() {
    for (const Stage stage : {Stage::kVertex, Stage::kFragment}) {
      const auto isOfStage = [stage](const Line& line) { return line.stage == stage; };
      if (std::none_of(source_.lines_.begin(), source_.lines_.end(), isOfStage)) {
        Fail("a shader needs a #vertex and a #fragment section");
      }
    }
    DrawState& state = source_.state_;
    const bool opaque = state.blend == DrawState::Blend::kOpaque;
    // An explicit #depth or #queue wins wherever it stands, since the defaults wait here for the
    // final blend. With "#blend additive" alone, depth becomes kTest and the queue kTransparent.
    state.depth = depth_.value_or(opaque ? DrawState::Depth::kWrite : DrawState::Depth::kTest);
    state.queue = queue_.value_or(opaque ? DrawState::Queue::kOpaque : DrawState::Queue::kTransparent);
  }

 private:
  void ReadLine(const std::string& line) {
    words_ = Words(line);
    const std::string first = Word(0);
    if (first == "#vertex") {
      stage_ = Stage::kVertex;
    } else if (first == "#fragment") {
      stage_ = Stage::kFragment;
    } else if (first == "#blend") {
      source_.state_.blend = Choice<DrawState::Blend>(kBlends);
    } else if (first == "#cull") {
      source_.state_.cull = Choice<DrawState::Cull>(kCulls);
    } else if (first == "#depth") {
      depth_ = Choice<DrawState::Depth>(kDepths);
    } else if (first == "#queue") {
      queue_ = Choice<DrawState::Queue>(kQueues);
    } else if (first == "#include") {
      Include(Word(1));
    } else if (first == "uniform" || first == "instanced") {
      Declare(first == "instanced");
    } else {
      // What is no directive of ours passes through untouched, including # lines such as #define
      // and #if.
      source_.lines_.push_back({line, stage_, origin_});
    }
  }

  // A file is read only once, so files that include each other come to an end. The path must be a
  // copy, as Word gives it, because Read overwrites words_.
  void Include(const std::string& path) {
    if (std::find(included_.begin(), included_.end(), path) != included_.end()) return;
    if (!Content::Exists(FileOf(path))) Fail(fmt::format("there is no shader \"{}\"", path));
    // A section opened inside the included file ends with it.
    const std::optional<Stage> outer = stage_;
    Read(path);
    stage_ = outer;
  }

  void Declare(bool instanced) {
    ShaderProperty property{.name = Word(2), .type = Choice<ShaderProperty::Type>(kTypes), .fallback = Fallback()};
    const std::string declaration = fmt::format("{} {};", Word(1), property.name);
    if (instanced) {
      // Relies on the order of Type, where kInt and kTexture follow the vectors.
      if (property.type > ShaderProperty::Type::kVec4) Fail("an instanced property is a float or a vector");
      if (instancedCount_ == Attribute::kInstancedCount) Fail("too many instanced properties");
      // Slots 0 to 4 take locations 11 to 15, the last that Attribute has.
      const unsigned location = Attribute::kFirstInstanced + instancedCount_;
      property.instanceSlot = instancedCount_++;
      // Attributes exist only in the vertex stage, so the line goes there whatever section
      // declares it.
      source_.lines_.push_back(
          {fmt::format("layout(location = {}) in {}", location, declaration), Stage::kVertex, origin_});
    } else {
      source_.lines_.push_back({"uniform " + declaration, stage_, origin_});
    }
    // A uniform may be declared in both stages; the first declaration supplies its type and
    // default. Its place in the list is the index by which materials and programs are asked for
    // it.
    const auto isSame = [&](const ShaderProperty& other) { return other.name == property.name; };
    if (std::none_of(source_.properties_.begin(), source_.properties_.end(), isSame)) {
      source_.properties_.push_back(std::move(property));
    }
  }

  /// As in GLSL, one number fills a whole vector.
  Vec4 Fallback() const {
    // In "vec2(1, 2)" the type's name precedes the numbers, so they start a word later.
    const size_t first = Word(3) == Word(1) ? 4 : 3;
    Vec4 value(0);
    for (size_t at = first; at < words_.size(); ++at) {
      const std::string& word = words_[at];
      const int component = static_cast<int>(at - first);
      if (component == 4 ||
          std::from_chars(word.data(), word.data() + word.size(), value[component]).ec != std::errc()) {
        Fail("declare one property a line, with plain numbers as its default");
      }
    }
    // One number, as in vec3(0.5), fills all four components. With two or more the rest stay 0,
    // and with none all do.
    return words_.size() == first + 1 ? Vec4(value.x) : value;
  }

  template <class Enum>
  Enum Choice(std::span<const std::string_view> names) const {
    const auto found = std::find(names.begin(), names.end(), Word(1));
    if (found == names.end()) Fail(fmt::format("\"{}\" is not one of {}", Word(1), fmt::join(names, ", ")));
    return static_cast<Enum>(found - names.begin());
  }

  std::string Word(size_t index) const { return index < words_.size() ? words_[index] : ""; }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", origin_, reason), true);
  }

  ShaderSource& source_;
  std::vector<std::string> included_;
  std::string origin_;
  std::vector<std::string> words_;
  std::optional<Stage> stage_;
  std::optional<DrawState::Depth> depth_;
  std::optional<DrawState::Queue> queue_;
  unsigned instancedCount_ = 0;
};

ShaderSource::ShaderSource(const std::string& path) : fileName_(NameOf(path)) {
  Parser parser(*this);
  parser.Read(path);
  parser.Finish();
}

std::string ShaderSource::Code(Stage stage) const {
  std::string code =
      fmt::format("{}{}#line 1\n", kSharedPrelude, stage == Stage::kVertex ? kVertexPrelude : kFragmentPrelude);
  for (const Line& line : lines_) {
    if (line.stage.value_or(stage) == stage) code += line.text;
    code += '\n';  // the other stage's lines stay as blanks, so that a line's number is its place in the list
  }
  return code;
}

std::string ShaderSource::Locate(std::string_view messages) const {
  std::vector<std::string> located;
  std::istringstream stream{std::string(messages)};
  for (std::string message; std::getline(stream, message);) {
    size_t number = 0;
    int length = 0;
    // For "0:12(5): error", number becomes 12 and length 7, and the text from the colon on is put
    // behind the line's origin. length stays 0 unless the closing bracket is matched, so other
    // messages pass unchanged.
    std::sscanf(message.c_str(), "0:%zu(%*d)%n", &number, &length);
    const bool known = length > 0 && number >= 1 && number <= lines_.size();
    located.push_back(known ? lines_[number - 1].origin + message.substr(length) : message);
  }
  return fmt::format("{}", fmt::join(located, "\n"));
}

}  // namespace fathom
