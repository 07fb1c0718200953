#include "framework/logging/Dbg.h"

#include <vector>

namespace Tarnwick {
namespace {

// The qualified name of the function in a signature such as
// "static std::string a::b::Up<T>::S(int) [with T = int]" or "a::C::F()::<lambda()>":
// the return type and everything from the parameter list on are cut away.
std::string_view QualifiedName(std::string_view signature) {
  int depth = 0;
  std::size_t nameStart = 0;
  for (std::size_t i = 0; i < signature.size(); ++i) {
    const char c = signature[i];
    const bool wordStart = i == 0 || signature[i - 1] == ':' || signature[i - 1] == ' ';
    if (depth == 0 && wordStart && signature.substr(i).starts_with("operator")) {
      // Operator symbols hold brackets of their own: the name runs to the "(" after them.
      const auto open = signature.find('(', i + (signature.substr(i).starts_with("operator()") ? 10 : 8));
      return signature.substr(nameStart, open == std::string_view::npos ? signature.npos : open - nameStart);
    }
    if (c == '<') ++depth;
    else if (c == '>') --depth;
    else if (c == '(' && depth == 0) return signature.substr(nameStart, i - nameStart);
    else if (c == ' ' && depth == 0) nameStart = i + 1;
  }
  return signature.substr(nameStart);
}

// The parts of "a::b::Up<std::pair<int, int> >::Go" split at the "::" outside brackets.
std::vector<std::string_view> ScopeParts(std::string_view name) {
  std::vector<std::string_view> parts;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '<') ++depth;
    else if (name[i] == '>') --depth;
    else if (depth == 0 && name.substr(i).starts_with("::")) {
      parts.push_back(name.substr(start, i - start));
      start = i + 2;
      ++i;
    }
  }
  parts.push_back(name.substr(start));
  return parts;
}

// A class's simple name, without template arguments.
std::string_view SimpleName(std::string_view part) { return part.substr(0, part.find('<')); }

}  // namespace

std::string Dbg::CallerName(std::string_view signature) {
  const auto parts = ScopeParts(QualifiedName(signature));
  const std::string_view method = parts.back();
  if (method.empty()) return {};
  if (parts.size() == 1) return std::string(method);
  return std::string(SimpleName(parts[parts.size() - 2])) + "." + std::string(method);
}

std::string Dbg::Prefix(std::string_view message, std::string_view channel, Caller caller) {
  const std::string name = CallerName(caller.function_name());
  if (name.empty()) return std::string(message);
  std::string out;
  out.reserve(message.size() + name.size() + channel.size() + 16);
  if (!channel.empty()) out.append("[").append(channel).append("] ");
  out.append("<b>[").append(name).append("]:</b> ").append(message);
  return out;
}

void Dbg::Write(engine::LogLevel level, std::string_view message, const engine::Object* context,
                std::string_view channel, const Caller& caller) {
  engine::Log::Write(level, Prefix(message, channel, caller), context);
}

void Dbg::WriteFormatted(engine::LogLevel level, const engine::Object* context, const DbgFormat& format,
                         std::string_view formatted) {
  engine::Log::Write(level, Prefix(formatted, {}, format.caller), context);
}

}  // namespace Tarnwick
