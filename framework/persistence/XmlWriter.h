#pragma once
// XmlWriter: writes a record file's text straight from the member tables, in the one form
// every record file has:
//
//   <?xml version="1.0" encoding="utf-16"?>
//   <SettingsData xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
//     <version>0</version>
//     <audioSettings>
//       <master>1</master>
//     </audioSettings>
//     <languageCode />
//   </SettingsData>
//
// Two spaces per level, one element a line, lines ending in a line feed and none after the
// root; an element without content closes itself. In texts &, < and > are escaped, and a
// carriage return becomes "&#xD;" so that it reads back (a reader turns a raw one into a
// line feed). The declared "utf-16" is what the game has always written; the text is UTF-8.
// Element names come from the member tables and are written as they stand.
#include <string>
#include <string_view>
#include <vector>

namespace Tarnwick::Persistence {

class XmlWriter {
 public:
  explicit XmlWriter(std::string& out) : out_(out) {}

  // The declaration, then the root's start tag with the two namespace declarations.
  void BeginDocument(std::string_view rootName);
  void BeginElement(std::string_view name);
  void EndElement();
  // <name>text</name>, or <name /> for an empty text.
  void Element(std::string_view name, std::string_view text);

 private:
  void StartLine();
  void Escaped(std::string_view text);

  std::string& out_;
  std::vector<std::string_view> open_;
  bool startTagOpen_ = false;
};

}  // namespace Tarnwick::Persistence
