#pragma once
// Value ports. A ValueOutPort<T> evaluates its getter each time it is read; a ValueInPort<T>
// reads the connected output at that moment, else the value set on the node (which starts as
// the declared default). An output may feed any number of inputs; an input has one source,
// of exactly its own type. Values set on the node read from graph files as fields do (any
// type engine::FieldCodec knows).
#include <functional>
#include <typeindex>
#include <utility>

#include "engine/data/FieldCodec.h"
#include "engine/graph/Port.h"

namespace engine::graph {

class ValueOutPortBase : public Port {
 public:
  ValueOutPortBase(GraphNode& node, std::string name, std::string id, std::type_index type)
      : Port(node, std::move(name), std::move(id), PortKind::ValueOut), type_(type) {}

  [[nodiscard]] std::type_index ValueType() const { return type_; }
  [[nodiscard]] bool IsConnected() const override { return targetCount_ > 0; }

 private:
  friend class ValueInPortBase;
  std::type_index type_;
  int targetCount_ = 0;
};

template <class T>
class ValueOutPort final : public ValueOutPortBase {
 public:
  using Getter = std::function<T()>;

  ValueOutPort(GraphNode& node, std::string name, std::string id, Getter getter)
      : ValueOutPortBase(node, std::move(name), std::move(id), typeid(T)), getter_(std::move(getter)) {}

  [[nodiscard]] T Value() const { return getter_ ? getter_() : T{}; }

 private:
  Getter getter_;
};

class ValueInPortBase : public Port {
 public:
  ValueInPortBase(GraphNode& node, std::string name, std::string id, std::type_index type)
      : Port(node, std::move(name), std::move(id), PortKind::ValueIn), type_(type) {}

  [[nodiscard]] std::type_index ValueType() const { return type_; }
  [[nodiscard]] bool IsConnected() const override { return source_ != nullptr; }
  [[nodiscard]] const ValueOutPortBase* Source() const { return source_; }

  // Sets the value on the node from its file form; false (after ctx's error, value unchanged)
  // when it does not fit.
  virtual bool ReadValue(const Json& json, ReadContext& ctx) = 0;

  // False (and nothing changes) when the types differ or the input already has a source.
  bool ConnectFrom(ValueOutPortBase& source) {
    if (source.ValueType() != type_ || source_) return false;
    source_ = &source;
    ++source.targetCount_;
    return true;
  }

 protected:
  const ValueOutPortBase* source_ = nullptr;

 private:
  std::type_index type_;
};

template <class T>
class ValueInPort final : public ValueInPortBase {
 public:
  ValueInPort(GraphNode& node, std::string name, std::string id, T defaultValue)
      : ValueInPortBase(node, std::move(name), std::move(id), typeid(T)),
        default_(defaultValue),
        value_(std::move(defaultValue)) {}

  [[nodiscard]] T Value() const {
    return source_ ? static_cast<const ValueOutPort<T>*>(source_)->Value() : value_;
  }
  [[nodiscard]] const T& DefaultValue() const { return default_; }
  // The value set on the node; read when nothing is connected.
  [[nodiscard]] const T& OwnValue() const { return value_; }
  void SetValue(T value) { value_ = std::move(value); }
  bool ReadValue(const Json& json, ReadContext& ctx) override {
    T read = value_;  // a failed read may leave its target half-set
    if (!FieldCodec<T>::Read(json, read, ctx)) return false;
    value_ = std::move(read);
    return true;
  }

 private:
  T default_;
  T value_;
};

}  // namespace engine::graph
