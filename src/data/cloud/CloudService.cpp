/*
 * Keeps one cloud record, under a name taken from the settings, and guards the start of its store.
 * Initialising and synchronising answer through callbacks, while reads, writes and removals go
 * straight to the store. Success is remembered; a failed start may be tried again later.
 */
#include "data/cloud/CloudService.h"

#include <utility>

#include "data/Settings.h"

namespace skarn {
namespace {

std::string RecordName() { return Settings::Text("cloud.SKH_DATA_KEY"); }

}  // namespace

void CloudService::Initialize(CloudStore::Report onFinished) {
  if (isInitProcess || IsInitialize) return;
  isInitProcess = true;
  onInitFinished = std::move(onFinished);
  store->Initialize([this](bool isSuccess) { onInitializeComplete(isSuccess); });
}

void CloudService::onInitializeComplete(bool isSuccess) {
  if (isSuccess) IsInitialize = true;
  // Success is already set when the report runs, but the process flag still stands, so calling
  // Initialize from inside it does nothing.
  if (const auto report = std::exchange(onInitFinished, nullptr)) report(isSuccess);
  isInitProcess = false;
}

void CloudService::SynchroniseManually() {
  store->Synchronise([this](bool isSuccess) { onStoreDidSynchronise(isSuccess); });
}

void CloudService::onStoreDidSynchronise(bool isSuccess) {
  if (const auto report = onSyncFinished) report(isSuccess);
}

void CloudService::SetDataToCloudServices(const std::string& data) { store->Write(RecordName(), data); }
std::string CloudService::ReadDataFromCloudServices() { return store->Read(RecordName()); }
void CloudService::RemoveDataKey() { store->Remove(RecordName()); }

}  // namespace skarn
