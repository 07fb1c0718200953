/*
 * Appends XML straight to the caller's string, never going back over what is written. A start tag
 * stays without its '>' until a child's StartLine closes it or EndElement makes it self-closing.
 * Every BeginElement, the root's included, needs its own EndElement, innermost first, because
 * names come off a stack.
 */
#include "framework/persistence/XmlWriter.h"

namespace Tarnwick::Persistence {

void XmlWriter::BeginDocument(std::string_view rootName) {
  out_ += "<?xml version=\"1.0\" encoding=\"utf-16\"?>";
  BeginElement(rootName);
  out_ += " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";
}

void XmlWriter::StartLine() {
  if (startTagOpen_) {
    out_ += '>';
    startTagOpen_ = false;
  }
  out_ += '\n';
  out_.append(2 * open_.size(), ' ');
}

void XmlWriter::BeginElement(std::string_view name) {
  StartLine();
  out_ += '<';
  out_ += name;
  // Only a view is kept, so the name's characters must stay alive until the matching EndElement
  // writes them again.
  open_.push_back(name);
  startTagOpen_ = true;
}

void XmlWriter::EndElement() {
  const std::string_view name = open_.back();
  open_.pop_back();
  if (startTagOpen_) {
    out_ += " />";
    startTagOpen_ = false;
    return;
  }
  out_ += '\n';
  out_.append(2 * open_.size(), ' ');
  out_ += "</";
  out_ += name;
  out_ += '>';
}

void XmlWriter::Element(std::string_view name, std::string_view text) {
  StartLine();
  out_ += '<';
  out_ += name;
  if (text.empty()) {
    out_ += " />";
    return;
  }
  out_ += '>';
  Escaped(text);
  out_ += "</";
  out_ += name;
  out_ += '>';
}

void XmlWriter::Escaped(std::string_view text) {
  std::size_t plain = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string_view entity;
    switch (text[i]) {
      case '&': entity = "&amp;"; break;
      case '<': entity = "&lt;"; break;
      case '>': entity = "&gt;"; break;
      case '\r': entity = "&#xD;"; break;
      default: continue;
    }
    // Copies the run before this character in one go: "a<b" appends "a", then the entity, and the
    // append after the loop adds "b".
    out_.append(text, plain, i - plain);
    out_ += entity;
    plain = i + 1;
  }
  out_.append(text, plain);
}

}  // namespace Tarnwick::Persistence
