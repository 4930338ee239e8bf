#pragma once

#include <functional>
#include <memory>
#include <string>

namespace skarn {

// A platform's key-value cloud store. This base is the one shipped: it keeps nothing and never reports.
class CloudStore {
 public:
  using Report = std::function<void(bool isSuccess)>;

  virtual ~CloudStore() = default;
  virtual void Initialize(const Report&) {}
  virtual void Synchronise(const Report&) {}
  virtual void Write(const std::string& /*key*/, const std::string& /*text*/) {}
  virtual std::string Read(const std::string& /*key*/) { return {}; }
  virtual void Remove(const std::string& /*key*/) {}
};

// The game's one record in the cloud store.
class CloudService {
 public:
  void SetStore(std::unique_ptr<CloudStore> replacement) { store = std::move(replacement); }

  // Does nothing while an initialisation is under way or after one has succeeded.
  void Initialize(CloudStore::Report onFinished = {});
  bool IsInitProcess() const { return isInitProcess; }

  void SynchroniseManually();
  void SetDataToCloudServices(const std::string& data);
  std::string ReadDataFromCloudServices();
  void RemoveDataKey();

  bool IsInitialize = false;
  CloudStore::Report onSyncFinished;

 private:
  void onInitializeComplete(bool isSuccess);
  void onStoreDidSynchronise(bool isSuccess);

  std::unique_ptr<CloudStore> store = std::make_unique<CloudStore>();
  CloudStore::Report onInitFinished;
  bool isInitProcess = false;
};

}  // namespace skarn
