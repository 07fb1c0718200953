/*
 * Checks a registry that keeps each service under its exact type and in a numbered slot.
 * Registering a service also runs the callbacks waiting for its type, and a request for a type
 * already present runs at once. The fixture has two sibling types and one derived from the first,
 * so that lookup by exact type and lookup by "is a" give different answers.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ServiceFixtures.h"

namespace Tarnwick::ServiceLoader::testing {
namespace {

using Services::ServiceLocator;
using ::testing::ElementsAre;

class Locator : public ::testing::Test {
 protected:
  Trace trace;
  engine::testing::HeadlessWorld w;
  ServiceLocator& locator = w.CreateWith<ServiceLocator>("locator");
  ServiceA& a = w.CreateWith<ServiceA>("a", trace, "A");
  ServiceB& b = w.CreateWith<ServiceB>("b", trace, "B");
  DerivedA& derived = w.CreateWith<DerivedA>("derived", trace, "Derived");

  // The tag tells requests apart in the trace. The cast to a reference throws if the service is
  // not a RecordingService.
  ServiceLocator::RegisterCallback Note(const std::string& tag) {
    return ServiceLocator::RegisterCallback([this, tag](IService& s) {
      trace.push_back(tag + " got " + dynamic_cast<RecordingService&>(s).Name());
    });
  }
};

TEST_F(Locator, FindsByExactTypeOnly) {
  EXPECT_EQ(ServiceLocator::Instance(), &locator);
  EXPECT_EQ(locator.Register(derived), 0);
  EXPECT_EQ(locator.GetService<ServiceA>(), nullptr);  // registered under DerivedA
  EXPECT_EQ(locator.GetService<RecordingService>(true), nullptr);
  EXPECT_FALSE(locator.HasServiceRegistered<ServiceA>());
  EXPECT_EQ(locator.GetService<DerivedA>(), &derived);
  EXPECT_EQ(locator.GetServiceIndex<ServiceA>(), 0);  // "is a", not exact
  EXPECT_EQ(locator.GetServiceIndex<ServiceB>(), -1);
}

TEST_F(Locator, DeregisteringLeavesTheSlotSoIndicesNeverShift) {
  // a takes slot 0 and b slot 1. Deregistering a empties slot 0 without moving b, and a comes back
  // in a new slot 2, so an old index does not come to mean another service.
  locator.Register(a);
  EXPECT_EQ(locator.Register(b), 1);
  EXPECT_TRUE(locator.Deregister(a));
  EXPECT_FALSE(locator.Deregister(a));
  EXPECT_EQ(locator.GetService<ServiceA>(), nullptr);
  EXPECT_EQ(locator.GetServiceIndex(b), 1);
  EXPECT_EQ(locator.GetService<ServiceB>(1), &b);
  EXPECT_EQ(locator.GetService<ServiceA>(0), nullptr);  // empty slot
  EXPECT_EQ(locator.GetService<ServiceB>(7), nullptr);  // outside the list
  EXPECT_EQ(locator.GetService<ServiceA>(1), nullptr);  // another type there: an error
  // Only the lookup with the wrong type is logged as an error; the empty slot and the index
  // outside the list just give null.
  EXPECT_EQ(w.log().Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(locator.Register(a), 2);
}

TEST_F(Locator, SecondServiceOfAnExactTypeIsRefused) {
  auto& another = w.CreateWith<ServiceA>("another", trace, "A2");
  locator.Register(a);
  // The throw leaves the registry as it was: a is still found and the refused service has no
  // index.
  EXPECT_THROW(locator.Register(another), std::logic_error);
  EXPECT_EQ(locator.GetService<ServiceA>(), &a);
  EXPECT_EQ(locator.GetServiceIndex(another), -1);
}

TEST_F(Locator, DestroyedServiceReadsAsAbsent) {
  locator.Register(a);
  // Not deregistered first, so the locator itself has to notice that the object is gone.
  engine::Object::Destroy(&a);
  EXPECT_EQ(locator.GetService<ServiceA>(), nullptr);
  EXPECT_FALSE(locator.HasServiceRegistered<ServiceA>());
}

TEST_F(Locator, CallbacksRunOnceInRequestOrder) {
  locator.RequestCallbackOnRegisterService<ServiceA>(Note("first"));
  locator.RequestCallbackOnRegisterService<ServiceA>(Note("second"));
  locator.Register(derived);  // not the exact type
  EXPECT_THAT(trace, ElementsAre());
  locator.Register(a);
  EXPECT_THAT(trace, ElementsAre("first got A", "second got A"));

  locator.Deregister(a);
  locator.Register(a);
  EXPECT_EQ(trace.size(), 2u);  // each request ran exactly once

  trace.clear();
  locator.RequestCallbackOnRegisterService<ServiceA>(Note("late"));
  EXPECT_THAT(trace, ElementsAre("late got A"));  // before the request returned
}

TEST_F(Locator, FailingCallbackLeavesOnlyThoseBehindItWaiting) {
  locator.RequestCallbackOnRegisterService<ServiceA>(Note("first"));
  locator.RequestCallbackOnRegisterService<ServiceA>(
      ServiceLocator::RegisterCallback([](IService&) { throw std::runtime_error("callback failed"); }));
  locator.RequestCallbackOnRegisterService<ServiceA>(Note("third"));
  // The exception leaves Register after a has been stored, so a stays registered.
  EXPECT_THROW(locator.Register(a), std::runtime_error);
  EXPECT_THAT(trace, ElementsAre("first got A"));
  EXPECT_EQ(locator.GetService<ServiceA>(), &a);

  // The failed request is used up too: registering again neither throws nor repeats the first one,
  // and just the third is left to run.
  locator.Deregister(a);
  locator.Register(a);
  EXPECT_THAT(trace, ElementsAre("first got A", "third got A"));
}

}  // namespace
}  // namespace Tarnwick::ServiceLoader::testing
