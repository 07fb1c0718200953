/*
 * Stores a port's identity and turns C++ type ids into names fit for log lines.
 */
#include "engine/graph/Port.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine::graph {

Port::Port(GraphNode& node, std::string name, std::string id, PortKind kind)
    : node_(node), name_(std::move(name)), id_(std::move(id)), kind_(kind) {}

std::string ValueTypeName(std::type_index type) {
  int status = 0;
  // __cxa_demangle allocates its result with malloc, hence the free deleter; on failure the raw
  // type name is used.
  std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                        &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  // Shortens the long template name that libstdc++ gives std::string.
  if (name.starts_with("std::__cxx11::basic_string<char")) return "std::string";
  return name;
}

}  // namespace engine::graph
