#pragma once
// XmlDocument: the frame every record file shares, around the members XmlLayout writes:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <SettingsData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <version>0</version>
//     <languageCode />
//   </SettingsData>
//
// Two spaces per level, one element a line, lines ending in a line feed, none after the
// root. The declared "utf-16" is what the game has always written; the text is UTF-8 and the
// declaration is ignored on reading. A carriage return inside a text is written as a
// reference so that it reads back.
#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "framework/logging/Dbg.h"

namespace Tarnwick::Persistence::XmlDocument {

// The declaration and the root element with the two namespace declarations.
pugi::xml_node Begin(pugi::xml_document& document, const std::string& rootName);
[[nodiscard]] std::string Print(const pugi::xml_document& document);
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
