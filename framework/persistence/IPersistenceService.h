#pragma once
// IPersistenceService: a service that owns a persisted record.
namespace Tarnwick::Persistence {

class IPersistenceService {
 public:
  virtual ~IPersistenceService() = default;
  // Reads the record, or makes a default one when none is stored.
  virtual void Read() = 0;
  virtual void Write() = 0;
  // Back to a default record.
  virtual void Reset() = 0;
};

}  // namespace Tarnwick::Persistence
