#pragma once
// Services for the start-up tests: each records its steps into a shared trace and can look
// services up through the locator while it starts.
#include <functional>
#include <string>
#include <vector>

#include "engine/testing/HeadlessWorld.h"
#include "framework/services/AbstractNeedInitService.h"
#include "framework/services/ServiceLocator.h"

namespace Tarnwick::ServiceLoader::testing {

using Trace = std::vector<std::string>;

class RecordingService : public AbstractNeedInitService {
 public:
  RecordingService(Trace& trace, std::string name) : trace(trace), name(std::move(name)) {}
  [[nodiscard]] std::string Name() const override { return name; }
  void InitService() override {
    trace.push_back("init " + name);
    if (onInit) onInit();
  }
  void Close() override {}
  void AfterAllInitialized() override { trace.push_back("after " + name); }

  std::function<void()> onInit;

 private:
  Trace& trace;
  std::string name;
};

// Distinct exact types, so several can sit in one locator.
class ServiceA : public RecordingService {
  using RecordingService::RecordingService;
};
class ServiceB : public RecordingService {
  using RecordingService::RecordingService;
};
class ServiceC : public RecordingService {
  using RecordingService::RecordingService;
};
class DerivedA : public ServiceA {
  using ServiceA::ServiceA;
};

}  // namespace Tarnwick::ServiceLoader::testing
