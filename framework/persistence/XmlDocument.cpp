/*
 * Checks the frame of an XML record text and supplies the text extraction, character checks and
 * error wording that the templates of XmlLayout share. Parse loads the text into the caller's
 * document and returns a node inside it, so that document must outlive the node and whatever is
 * read through it. Failures come back as a false or empty result with the reason in error, which
 * the serializer then hands to one of the two log functions.
 */
#include "framework/persistence/XmlDocument.h"

#include <fmt/format.h>

#include "framework/logging/Dbg.h"
#include "framework/persistence/XmlLayout.h"

namespace Tarnwick::Persistence {

namespace {

// 1-based line of a byte offset, for the parser's message.
int LineOf(std::string_view text, std::ptrdiff_t offset) {
  // Clamping keeps the iterator inside the text whatever offset the parser reports.
  const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
  return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// The unsigned type matters: bytes of multi-byte UTF-8 characters are 0x80 and up, and as negative
// chars they would count as below 0x20.
bool Refused(unsigned char c) { return c < 0x20 && c != '\t' && c != '\n' && c != '\r'; }

// One pass without branches first: texts almost never hold one.
bool AllAllowed(std::string_view text) {
  bool bad = false;
  for (const char c : text) bad |= Refused(static_cast<unsigned char>(c));
  return !bad;
}

// The text must hold a refused character, or the search result could not be dereferenced; both
// callers test AllAllowed first.
std::string RefusedCharacter(std::string_view text, std::string_view elementName) {
  const auto u = static_cast<unsigned char>(
      *std::find_if(text.begin(), text.end(), [](char c) { return Refused(static_cast<unsigned char>(c)); }));
  return fmt::format("'\\x{:02X}', hexadecimal value 0x{:02X}, is an invalid character in <{}>.", u, u,
                     elementName);
}

}  // namespace

namespace xml_detail {

// The view handed out points into the document or into scratch, so both must stay alive and
// unchanged while it is used. An element without children gives an empty text, not an error.
bool ElementText(pugi::xml_node element, std::string& scratch, std::string_view& text, std::string& error) {
  const auto isText = [](pugi::xml_node_type type) { return type == pugi::node_pcdata || type == pugi::node_cdata; };
  const pugi::xml_node first = element.first_child();
  const pugi::xml_node_type firstType = first.type();
  if (firstType == pugi::node_null) {
    text = {};
    return true;
  }
  if (isText(firstType) && first.next_sibling().type() == pugi::node_null) {  // the usual case: one piece of text
    text = first.value();
    return true;
  }
  // Text broken up by a CDATA section comes as several nodes, joined here in order: "a", CDATA "b"
  // and "c" give "abc". A lone child element also gets here and is refused in the loop.
  scratch.clear();
  for (pugi::xml_node child = first; child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) {
      error = fmt::format("There is an error in XML document: <{}> holds the element <{}> where a value belongs.",
                          element.name(), child.name());
      return false;
    }
    if (isText(child.type())) scratch += child.value();
  }
  text = scratch;
  return true;
}

bool CheckCharacters(std::string_view text, std::string_view elementName, std::string& error) {
  if (AllAllowed(text)) return true;
  error = RefusedCharacter(text, elementName);
  return false;
}

bool CheckCharacters(std::string_view text, pugi::xml_node element, std::string& error) {
  if (AllAllowed(text)) return true;
  error = RefusedCharacter(text, element.name());
  return false;
}

std::string NotValid(std::string_view text, std::string_view form, pugi::xml_node element) {
  return fmt::format("There is an error in XML document: '{}' is not a valid {} value of <{}>.", text, form,
                     element.name());
}

}  // namespace xml_detail

namespace XmlDocument {

pugi::xml_node Parse(std::string_view text, const std::string& rootName, pugi::xml_document& document,
                     std::string& error) {
  // The single-white-space flag keeps a value made only of blanks, which the default flags would
  // drop. load_buffer works on its own copy, so text need not outlive the document.
  const pugi::xml_parse_result result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single,
                           pugi::encoding_utf8);
  if (!result) {
    error = fmt::format("There is an error in XML document (line {}): {}.", LineOf(text, result.offset),
                        result.description());
    return {};
  }
  // pugixml takes fragments; a document has exactly one element at its top and no text there.
  pugi::xml_node root;
  // A second element is noticed because root is already set; stray text at the top ends with the
  // same message.
  for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata || (node.type() == pugi::node_element && root)) {
      error = "There is an error in XML document: there is more than one root element.";
      return {};
    }
    if (node.type() == pugi::node_element) root = node;
  }
  if (!root) {
    error = "There is an error in XML document: root element is missing.";
    return {};
  }
  // The comparison is exact, case included, and comes before any member is read, so a text of
  // another record type is refused as a whole.
  if (rootName != root.name()) {
    error = fmt::format("There is an error in XML document: <{}> was not expected.", root.name());
    return {};
  }
  return root;
}

// The default for caller is taken where this function is called, so it is passed on explicitly;
// otherwise the lines would be tagged with this helper.
void LogSerializeFailure(std::string_view className, std::string_view error, Dbg::Caller caller) {
  Dbg::LogError(error, {}, caller);
  Dbg::LogError(fmt::format(
      "Object of type {} couldn\u00B4t be serialized. Check the object structure against XML serialization rules.",
      className), {}, caller);
}

void LogDeserializeFailure(std::string_view className, std::string_view error, std::string_view text,
                           Dbg::Caller caller) {
  // The particular reason goes out first, then the fixed line with the whole refused text.
  Dbg::LogError(error, {}, caller);
  Dbg::LogError(fmt::format(
      "Object of type {} couldn\u00B4t be deserialized, delete corresponding SaveGame.\nSerialized Data:\n\"{}\"",
      className, text), {}, caller);
}

}  // namespace XmlDocument

}  // namespace Tarnwick::Persistence
