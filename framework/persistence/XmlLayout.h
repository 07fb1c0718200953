#pragma once
// XmlLayout<R>: the one description of how a record type stands in its XML file: its class
// name (the root element and the error lines), its type name (its element as a list item;
// the class name unless given) and its members, in declaration order, base class first.
// The writer and the reader both walk this table, so the table is the file format:
//
//   const XmlLayout<SettingsDataAudio>& SettingsDataAudio::XmlMembers() {
//     using L = XmlLayout<SettingsDataAudio>;
//     static const L layout("SettingsDataAudio", {L::Field("master", &SettingsDataAudio::master), ...});
//     return layout;
//   }
//
// Member kinds:
//   Field(name, &R::f)           one element <name>; nothing when the value is null
//   FlatList(itemName, &R::list) one <itemName> per item, straight in the parent element
//   Property(name, get, set)     as a field, read and written through the accessors
// Values: std::string, bool, int32, int64, float, DateTime (XmlConvert forms), enumerations
// with XmlEnumNames, nested records (with their own XmlMembers), std::vector of any of
// these (one element per item, named after the item's type: "string", "int", "float", ...,
// or the record's type name), and the nullable std::optional / std::shared_ptr of them,
// which are left out when null.
//
// Reading matches child elements by name in any order, skips unknown ones, leaves missing
// members as the constructor made them, appends list items to the constructor's list and
// makes each nested record afresh. A value that does not read in its form fails the whole
// document; so do a value element holding elements and a text holding a character XML
// cannot (a control character other than tab, line feed and carriage return).
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "framework/persistence/XmlConvert.h"
#include "framework/persistence/XmlWriter.h"

namespace Tarnwick::Persistence {

template <class R>
class XmlLayout;

// A record type: `static const XmlLayout<R>& XmlMembers();`
template <class R>
concept XmlRecord = requires {
  { R::XmlMembers() } -> std::same_as<const XmlLayout<R>&>;
};

// The member names of an enumeration a record stores, specialised next to the enumeration:
//   template <> struct XmlEnumNames<RenderResolutionIndex> {
//     static constexpr std::pair<RenderResolutionIndex, std::string_view> members[] = {...};
//   };
// A value without a name cannot be written: the record then fails to serialize.
template <class E>
struct XmlEnumNames;

template <class E>
concept XmlEnum = std::is_enum_v<E> && requires { XmlEnumNames<E>::members; };

namespace xml_detail {

// The character content of a value element; false (with error) when it holds elements.
bool ElementText(pugi::xml_node element, std::string& scratch, std::string_view& text, std::string& error);
// Refuses characters XML 1.0 cannot hold (controls other than tab, line feed and return).
bool CheckCharacters(std::string_view text, std::string_view elementName, std::string& error);
// The same for a text read: the element's name is asked for only when it is refused.
bool CheckCharacters(std::string_view text, pugi::xml_node element, std::string& error);
std::string NotValid(std::string_view text, std::string_view form, pugi::xml_node element);

// Calls f(child) for each child element of `parent` until f returns false. Every node call
// is a call into the pugixml library, so type() serves as the end test too (it is
// node_null past the last child).
template <class F>
bool EachElement(pugi::xml_node parent, F&& f) {
  for (pugi::xml_node child = parent.first_child();; child = child.next_sibling()) {
    const pugi::xml_node_type type = child.type();
    if (type == pugi::node_null) return true;
    if (type == pugi::node_element && !f(child)) return false;
  }
}

// An element name against a name the table holds, without measuring the element's: the
// names are short, and most differ in their first character.
[[nodiscard]] inline bool SameName(const char* elementName, std::string_view name) {
  for (const char c : name)
    if (*elementName++ != c) return false;  // a shorter name ends in a NUL here, unlike c
  return *elementName == '\0';
}

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
// The value a nullable holds.
template <class T>
using Held = std::remove_cvref_t<decltype(*std::declval<T&>())>;

template <class T>
[[nodiscard]] bool IsNull(const T& value) {
  if constexpr (IsOptional<T>::value) {
    return !value.has_value();
  } else if constexpr (IsShared<T>::value) {
    return value == nullptr;
  } else {
    return false;
  }
}

template <class T>
constexpr bool IsScalar = std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                          std::is_same_v<T, std::int64_t> || std::is_same_v<T, float> || std::is_same_v<T, DateTime>;

template <class T>
[[nodiscard]] std::string_view ItemName() {  // NUL-terminated
  if constexpr (std::is_same_v<T, std::string>) return "string";
  else if constexpr (std::is_same_v<T, bool>) return "boolean";
  else if constexpr (std::is_same_v<T, std::int32_t>) return "int";
  else if constexpr (std::is_same_v<T, std::int64_t>) return "long";
  else if constexpr (std::is_same_v<T, float>) return "float";
  else if constexpr (std::is_same_v<T, DateTime>) return "dateTime";
  else if constexpr (IsOptional<T>::value || IsShared<T>::value) return ItemName<Held<T>>();
  else if constexpr (XmlRecord<T>) return T::XmlMembers().typeName();
  else static_assert(sizeof(T) == 0, "this type cannot be a list item of a record");
}

template <class T>
bool WriteValue(XmlWriter& writer, std::string_view name, const T& value, std::string& error);
template <class T>
bool ReadValue(pugi::xml_node element, T& value, std::string& error);

// As ReadValue, into a value made just now: a record is then not made afresh once more.
template <class T>
bool ReadFresh(pugi::xml_node element, T& value, std::string& error) {
  if constexpr (XmlRecord<T>) {
    return T::XmlMembers().ReadMembers(value, element, error);
  } else {
    return ReadValue(element, value, error);
  }
}

// One element `name` holding the value.
template <class T>
bool WriteValue(XmlWriter& writer, std::string_view name, const T& value, std::string& error) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (!CheckCharacters(value, name, error)) return false;
    writer.Element(name, value);
    return true;
  } else if constexpr (IsScalar<T>) {
    writer.Element(name, XmlConvert::ToString(value).view());
    return true;
  } else if constexpr (XmlEnum<T>) {
    for (const auto& [member, memberName] : XmlEnumNames<T>::members) {
      if (member == value) {
        writer.Element(name, memberName);
        return true;
      }
    }
    error = fmt::format("Instance validation error: '{}' is not a valid value of <{}>.",
                        static_cast<std::int64_t>(value), name);
    return false;
  } else if constexpr (XmlRecord<T>) {
    writer.BeginElement(name);
    if (!T::XmlMembers().WriteMembers(value, writer, error)) return false;
    writer.EndElement();
    return true;
  } else if constexpr (IsVector<T>::value) {
    using Item = typename T::value_type;
    const std::string_view itemName = ItemName<Item>();
    writer.BeginElement(name);
    for (const Item& item : value) {
      if (IsNull(item)) continue;
      if (!WriteValue(writer, itemName, item, error)) return false;
    }
    writer.EndElement();
    return true;
  } else if constexpr (IsOptional<T>::value || IsShared<T>::value) {
    return WriteValue(writer, name, *value, error);
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a member of a record");
  }
}

template <class T>
bool ReadValue(pugi::xml_node element, T& value, std::string& error) {
  if constexpr (std::is_same_v<T, std::string> || IsScalar<T> || XmlEnum<T>) {
    std::string scratch;
    std::string_view text;
    if (!ElementText(element, scratch, text, error)) return false;
    if constexpr (std::is_same_v<T, std::string>) {
      // What could not be written is not read either (a "&#1;" reference).
      if (!CheckCharacters(text, element, error)) return false;
      value.assign(text);
      return true;
    } else if constexpr (IsScalar<T>) {
      if (XmlConvert::Parse(text, value)) return true;
      error = NotValid(text, ItemName<T>(), element);
      return false;
    } else {
      for (const auto& [member, name] : XmlEnumNames<T>::members) {
        if (name == text) {
          value = member;
          return true;
        }
      }
      error = NotValid(text, "enumeration", element);
      return false;
    }
  } else if constexpr (XmlRecord<T>) {
    value = T{};
    return T::XmlMembers().ReadMembers(value, element, error);
  } else if constexpr (IsVector<T>::value) {
    using Item = typename T::value_type;
    const std::string_view itemName = ItemName<Item>();
    std::size_t count = 0;  // room first, so long lists are not moved while they grow
    EachElement(element, [&count](pugi::xml_node) {
      ++count;
      return true;
    });
    value.reserve(value.size() + count);
    // An item is read in its place: should it fail, the whole record is dropped anyway.
    return EachElement(element, [&](pugi::xml_node child) {
      return !SameName(child.name(), itemName) || ReadFresh(child, value.emplace_back(), error);
    });
  } else if constexpr (IsOptional<T>::value) {
    value.emplace();
    return ReadFresh(element, *value, error);
  } else if constexpr (IsShared<T>::value) {
    value = std::make_shared<Held<T>>();
    return ReadFresh(element, *value, error);
  } else {
    static_assert(sizeof(T) == 0, "this type cannot be a member of a record");
  }
}

}  // namespace xml_detail

template <class R>
class XmlLayout {
 public:
  class Member {
   public:
    [[nodiscard]] const std::string& name() const { return name_; }

   private:
    friend class XmlLayout;
    using Writer = std::function<bool(const R&, XmlWriter& writer, std::string& error)>;
    using Reader = std::function<bool(R&, pugi::xml_node element, std::string& error)>;
    Member(std::string name, Writer write, Reader read)
        : name_(std::move(name)), write_(std::move(write)), read_(std::move(read)) {}

    std::string name_;
    Writer write_;
    Reader read_;
  };

  XmlLayout(std::string className, std::initializer_list<Member> members)
      : XmlLayout(className, className, members) {}
  XmlLayout(std::string className, std::string typeName, std::initializer_list<Member> members)
      : className_(std::move(className)), typeName_(std::move(typeName)), members_(members) {}

  template <class C, class F>
    requires std::derived_from<R, C>
  static Member Field(std::string name, F C::*field) {
    const std::string elementName = name;
    return Member(
        std::move(name),
        [field, elementName](const R& record, XmlWriter& writer, std::string& error) {
          const F& value = record.*field;
          if (xml_detail::IsNull(value)) return true;
          return xml_detail::WriteValue(writer, elementName, value, error);
        },
        [field](R& record, pugi::xml_node element, std::string& error) {
          return xml_detail::ReadValue(element, record.*field, error);
        });
  }

  template <class C, class T>
    requires std::derived_from<R, C>
  static Member FlatList(std::string itemName, std::vector<T> C::*field) {
    const std::string elementName = itemName;
    return Member(
        std::move(itemName),
        [field, elementName](const R& record, XmlWriter& writer, std::string& error) {
          for (const T& item : record.*field) {
            if (xml_detail::IsNull(item)) continue;
            if (!xml_detail::WriteValue(writer, elementName, item, error)) return false;
          }
          return true;
        },
        [field](R& record, pugi::xml_node element, std::string& error) {
          std::vector<T>& list = record.*field;
          if (list.size() == list.capacity()) {  // room for this item and the later ones of its name at once
            const char* name = element.name();
            std::size_t count = 1;
            for (pugi::xml_node next = element.next_sibling(name); next.type() != pugi::node_null;
                 next = next.next_sibling(name))
              ++count;
            list.reserve(list.size() + count);
          }
          return xml_detail::ReadFresh(element, list.emplace_back(), error);
        });
  }

  // get: a const member function returning the value; set: a member function taking it.
  template <class G, class S>
  static Member Property(std::string name, G get, S set) {
    using T = std::remove_cvref_t<std::invoke_result_t<G, const R&>>;
    const std::string elementName = name;
    return Member(
        std::move(name),
        [get, elementName](const R& record, XmlWriter& writer, std::string& error) {
          const T value = std::invoke(get, record);
          if (xml_detail::IsNull(value)) return true;
          return xml_detail::WriteValue(writer, elementName, value, error);
        },
        [set](R& record, pugi::xml_node element, std::string& error) {
          T value{};
          if (!xml_detail::ReadFresh(element, value, error)) return false;
          std::invoke(set, record, std::move(value));
          return true;
        });
  }

  [[nodiscard]] const std::string& className() const { return className_; }
  [[nodiscard]] const std::string& typeName() const { return typeName_; }
  [[nodiscard]] const std::vector<Member>& members() const { return members_; }

  // Writes the record's members inside the element open in `writer`, in table order.
  bool WriteMembers(const R& record, XmlWriter& writer, std::string& error) const {
    for (const Member& member : members_)
      if (!member.write_(record, writer, error)) return false;
    return true;
  }

  // Reads every child element of `element` that names a member.
  bool ReadMembers(R& record, pugi::xml_node element, std::string& error) const {
    std::size_t next = 0;  // files are mostly in table order: look there first
    return xml_detail::EachElement(element, [&](pugi::xml_node child) {
      const std::size_t found = Find(child.name(), next);
      if (found == members_.size()) return true;
      next = found + 1;
      return members_[found].read_(record, child, error);
    });
  }

 private:
  [[nodiscard]] std::size_t Find(const char* name, std::size_t from) const {
    const std::size_t count = members_.size();
    for (std::size_t i = 0, at = from; i < count; ++i, ++at) {
      if (at >= count) at = 0;
      if (xml_detail::SameName(name, members_[at].name_)) return at;
    }
    return count;
  }

  std::string className_;
  std::string typeName_;
  std::vector<Member> members_;
};

}  // namespace Tarnwick::Persistence
