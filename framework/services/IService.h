#pragma once
// IService: what the service locator stores; a marker without operations.
namespace Tarnwick::ServiceLoader {

class IService {
 public:
  virtual ~IService() = default;
};

}  // namespace Tarnwick::ServiceLoader
