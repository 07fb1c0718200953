#pragma once
// XmlDocument: reading a record file's frame (one root element of the record's name;
// the declared encoding is ignored, the text is UTF-8), and the two error lines of a record
// that could not be written or read. XmlWriter writes the frame, XmlLayout the members.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "framework/logging/Dbg.h"

namespace Tarnwick::Persistence::XmlDocument {

// The root element when the text is one well-formed element named rootName; else empty,
// with the reason in error.
pugi::xml_node Parse(std::string_view text, const std::string& rootName, pugi::xml_document& document,
                     std::string& error);

// The two error lines of a record that could not be written, or read from `text`, tagged
// with the serializer's method.
void LogSerializeFailure(std::string_view className, std::string_view error,
                         Dbg::Caller caller = Dbg::Caller::current());
void LogDeserializeFailure(std::string_view className, std::string_view error, std::string_view text,
                           Dbg::Caller caller = Dbg::Caller::current());

}  // namespace Tarnwick::Persistence::XmlDocument
