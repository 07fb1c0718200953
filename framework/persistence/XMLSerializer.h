#pragma once
// XMLSerializer<T>: a record as an XML document (XmlWriter and XmlDocument for the frame,
// the record's XmlLayout for its members). Serialize gives an empty text, and Deserialize null, with the
// reason and the record's fixed error line logged; neither throws. An empty text reads as no
// record without a word.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/persistence/ISerializer.h"
#include "framework/persistence/ITWSerializationCallbackReceiver.h"
#include "framework/persistence/XmlDocument.h"
#include "framework/persistence/XmlLayout.h"
#include "framework/persistence/XmlWriter.h"

namespace Tarnwick::Persistence {

// T may still be incomplete where it names XMLSerializer<T> as its base's argument.
template <class T>
class XMLSerializer final : public ISerializer<T> {
 public:
  XMLSerializer() : xmlSerializer(T::XmlMembers()) { static_assert(XmlRecord<T>, "T describes its XmlMembers"); }

  [[nodiscard]] std::string Serialize(T& serializableObject) override {
    if constexpr (std::is_base_of_v<ITWSerializationCallbackReceiver, T>) serializableObject.OnBeforeSerialize();
    std::string error;
    try {
      std::string text;
      XmlWriter writer(text);
      writer.BeginDocument(xmlSerializer.typeName());
      if (xmlSerializer.WriteMembers(serializableObject, writer, error)) {
        writer.EndElement();
        return text;
      }
    } catch (const std::exception& e) {
      error = e.what();
    }
    XmlDocument::LogSerializeFailure(xmlSerializer.className(), error);
    return {};
  }

  [[nodiscard]] std::unique_ptr<T> Deserialize(std::string_view serializedData) override {
    if (serializedData.empty()) return nullptr;
    std::string error;
    std::unique_ptr<T> result;
    try {
      pugi::xml_document document;
      const pugi::xml_node root = XmlDocument::Parse(serializedData, xmlSerializer.typeName(), document, error);
      if (root) {
        result = std::make_unique<T>();
        if (!xmlSerializer.ReadMembers(*result, root, error)) result.reset();
      }
    } catch (const std::exception& e) {
      error = e.what();
      result.reset();
    }
    if (!result) {
      XmlDocument::LogDeserializeFailure(xmlSerializer.className(), error, serializedData);
      return nullptr;
    }
    if constexpr (std::is_base_of_v<ITWSerializationCallbackReceiver, T>) result->OnAfterDeserialize();
    return result;
  }

 private:
  const XmlLayout<T>& xmlSerializer;
};

}  // namespace Tarnwick::Persistence
