/*
 * Checks what Dbg puts in the log: level, message, context and the bold tag naming the calling
 * class and method. NavigationRequestHandler supplies call sites with known names, and a
 * HeadlessWorld created before the calls collects the entries. CallerName, which cuts
 * "Class.Method" out of a compiler's function signature, is also tested directly on sample
 * signatures. The assertion forms come last, as they differ in when they log and carry no tag.
 */
#include "framework/logging/Dbg.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessWorld.h"

namespace {

using engine::LogLevel;
using Tarnwick::Dbg;

// A caller with the class and method names a real call site has.
struct NavigationRequestHandler {
  // The expected messages spell out this class and its method names, so renaming either breaks the
  // tests.
  void ApplyNavigationRequest() { Dbg::LogError("no target"); }
  void ApplyWithChannel() { Dbg::LogError("no target", "Input"); }
  void ApplyFormatted(const std::string& arg) { Dbg::LogErrorFormat("Request {0} of {1}", arg, 2); }
  void ApplyInLambda() {
    // The call sits in the lambda's own function, yet the tag is expected to name the enclosing
    // method.
    auto report = [] { Dbg::LogWarning(42); };
    report();
  }
};

TEST(Dbg, TagsTheCallingClassAndMethod) {
  engine::testing::HeadlessWorld world;
  NavigationRequestHandler handler;
  handler.ApplyNavigationRequest();
  handler.ApplyWithChannel();
  handler.ApplyInLambda();

  const auto& entries = world.log().entries;
  // Stops the test on a wrong count, as the lines below index into the entries.
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].level, LogLevel::Error);
  EXPECT_EQ(entries[0].message, "<b>[NavigationRequestHandler.ApplyNavigationRequest]:</b> no target");
  EXPECT_EQ(entries[1].message, "[Input] <b>[NavigationRequestHandler.ApplyWithChannel]:</b> no target");
  EXPECT_EQ(entries[2].level, LogLevel::Warning);
  EXPECT_EQ(entries[2].message, "<b>[NavigationRequestHandler.ApplyInLambda]:</b> 42");
}

// The tag goes on the format; arguments that look like format items or tags stay text.
TEST(Dbg, FormatFormsTagTheFormatBeforeFillingIt) {
  struct Case {
    std::string arg;
    std::string expected;
  };
  // Arguments chosen to show up a wrong order of work. Were the filled text filled a second time,
  // the argument "{1}" would come out as 2; the fourth one imitates a tag and must not be taken
  // for the real one.
  const Case cases[] = {
      {"A", "<b>[NavigationRequestHandler.ApplyFormatted]:</b> Request A of 2"},
      {"{0}", "<b>[NavigationRequestHandler.ApplyFormatted]:</b> Request {0} of 2"},
      {"{1}", "<b>[NavigationRequestHandler.ApplyFormatted]:</b> Request {1} of 2"},
      {"<b>[X.Y]:</b> ", "<b>[NavigationRequestHandler.ApplyFormatted]:</b> Request <b>[X.Y]:</b>  of 2"},
      {"", "<b>[NavigationRequestHandler.ApplyFormatted]:</b> Request  of 2"},
  };
  for (const auto& c : cases) {
    // A new world for each case starts with an empty log, so exactly one entry is expected.
    engine::testing::HeadlessWorld world;
    NavigationRequestHandler().ApplyFormatted(c.arg);
    ASSERT_EQ(world.log().entries.size(), 1u) << c.arg;
    EXPECT_EQ(world.log().entries[0].level, LogLevel::Error);
    EXPECT_EQ(world.log().entries[0].message, c.expected) << c.arg;
  }
}

TEST(Dbg, CallerNameFromCompilerSignatures) {
  // The result is the last two names before the parameter list, without return type, template
  // arguments or trailing qualifiers. In "a::b::Up<std::pair<int, int> >::Go()::<lambda()>" the
  // lambda part is dropped too, which leaves Up.Go. The parentheses of operator() are part of a
  // name, and Cooperator merely contains the word operator. A free function gets its namespace in
  // place of a class.
  const std::pair<const char*, const char*> cases[] = {
      {"void Roadmoor::NavigationRequestHandler::ApplyNavigationRequest(int)",
       "NavigationRequestHandler.ApplyNavigationRequest"},
      {"static std::string a::b::Up<T>::S(int, const char*) [with T = int; std::string = std::basic_string<char>]",
       "Up.S"},
      {"std::pair<int, int> a::b::C::F() const &", "C.F"},
      {"a::b::Up<std::pair<int, int> >::Go()::<lambda()>", "Up.Go"},
      {"void a::b::C::operator()() const", "C.operator()"},
      {"bool a::Cooperator::operator<(const a::Cooperator&) const", "Cooperator.operator<"},
      {"a::b::C::~C()", "C.~C"},
      {"void a::b::Free()", "b.Free"},
      {"int main()", "main"},
      {"", ""},
  };
  for (const auto& [signature, expected] : cases) EXPECT_EQ(Dbg::CallerName(signature), expected) << signature;
}

TEST(Dbg, ContextReachesTheEntry) {
  engine::testing::HeadlessWorld world;
  engine::Node& node = world.CreateNode("Dashboard");
  // The format form takes the context first, since its arguments follow the format; the plain form
  // takes it last.
  Dbg::LogErrorFormat(&node, "broken {0}", true);
  Dbg::Log("note", &node);
  const auto& entries = world.log().entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].context, "Dashboard");
  // The tag in front names the class that the TEST macro generates, so just the end of the message
  // is compared.
  EXPECT_TRUE(entries[0].message.ends_with("]:</b> broken True"));
  EXPECT_EQ(entries[1].level, LogLevel::Info);
  EXPECT_EQ(entries[1].context, "Dashboard");
}

TEST(Dbg, AssertionForms) {
  engine::testing::HeadlessWorld world;
  Dbg::AssertWarning(true, "hidden");
  Dbg::AssertFormatWarning(true, "hidden {0}", 1);
  // Assert, AssertFormat and the LogAssertion forms leave no entry even on a false condition. The
  // two warning forms log, but not while their condition holds.
  Dbg::Assert(false, "never logged");
  Dbg::AssertFormat(false, "never {0}", 1);
  Dbg::LogAssertion("never");
  Dbg::LogAssertionFormat("never {0}", 1);
  EXPECT_TRUE(world.log().entries.empty());

  Dbg::AssertWarning(false, "shown");
  Dbg::AssertFormatWarning(false, "shown {0}", 7);
  const auto& entries = world.log().entries;
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].level, LogLevel::Warning);
  // The whole message is compared, which shows that no caller tag is added here.
  EXPECT_EQ(entries[0].message, "shown");
  EXPECT_EQ(entries[1].message, "shown 7");
}

}  // namespace
