#pragma once
// ReadContext and WriteContext: what a reader of one file carries while it sets fields: the
// file's name, the JSON path being read, where scene references and configuration assets
// come from, and the error count. Every bad value gives one error line,
//   "<file>: <json path>: expected <what>, got <value>"
// and the reader skips that value only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

class Asset;
enum class AssetKind;
class Node;
class Object;

class ReadContext {
 public:
  // Nesting deeper than this is refused, so data shaped like a recursive type cannot
  // exhaust the stack.
  static constexpr std::size_t MAX_DEPTH = 64;

  explicit ReadContext(std::string file) : file_(std::move(file)) {}

  [[nodiscard]] const std::string& file() const { return file_; }

  // Marks a step into the JSON value for the life of the returned scope. Keys are borrowed:
  // they must outlive the scope (keys of the document being read do).
  class Scope {
   public:
    explicit Scope(ReadContext& context) : context_(context) {}
    ~Scope() { context_.path_.pop_back(); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
  };
  [[nodiscard]] Scope At(std::string_view key) {
    path_.emplace_back(key);
    return Scope(*this);
  }
  [[nodiscard]] Scope At(std::size_t index) {
    path_.emplace_back(index);
    return Scope(*this);
  }
  // False (after one error line) when the path is deeper than MAX_DEPTH.
  bool CheckDepth();
  // "/nodes/2/components/0/fields/_speed", or "/" at the top.
  [[nodiscard]] std::string Path() const;

  // Reads outside JSON text into `out`. Whatever the JSON library refuses gives one error
  // line and false, `out` left as it was: a syntax error names its byte, any other fault
  // (a number past the range of a double) the JSON path where it lies:
  //   "<file>: /: expected valid JSON, got a syntax error at byte 17"
  //   "<file>: /scenes/2: expected valid JSON, got number overflow parsing '1e999'"
  bool Parse(std::string_view text, Json& out);
  // Logs "<file>: <path>: expected <what>, got <value>" and answers false.
  bool Expected(std::string_view what, const Json& got);
  // Logs "<file>: <path>: <message>".
  void Error(std::string_view message);
  [[nodiscard]] int errorCount() const { return errors_; }

  // Scene references {"ref": id}: the node with that id in the file being read; unset
  // where the file has no scene objects (configuration assets).
  std::function<Node*(std::int64_t id)> nodeById;
  // Assets {"asset": path}, taken as the field's kind; unset means the current world's
  // Content loads them.
  std::function<std::shared_ptr<Asset>(std::string_view path, AssetKind kind)> assetByPath;

 private:
  std::string file_;
  std::vector<std::variant<std::string_view, std::size_t>> path_;
  int errors_ = 0;
};

class WriteContext {
 public:
  // How a scene reference is written ({"ref": id, ...}); unset writes every reference as null.
  std::function<Json(const Object& object)> refFor;
};

}  // namespace engine
