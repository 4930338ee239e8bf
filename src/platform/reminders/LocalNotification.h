#pragma once

#include <memory>
#include <string>

#include "app/Prelude.h"
#include "engine/scene/Component.h"

namespace skarn {

// A platform's local notifications. This base is the one shipped: it delivers nothing.
class ReminderScheduler {
 public:
  virtual ~ReminderScheduler() = default;
  virtual void Schedule(const std::string& /*title*/, const std::string& /*content*/, double /*delaySeconds*/) {}
  virtual void CancelAll() {}
};

// Calls the player back on the next day and after three days, at noon or in the evening.
class LocalNotification : public Component {
 public:
  void SetScheduler(std::unique_ptr<ReminderScheduler> replacement) { scheduler = std::move(replacement); }

  void RegisterNotification();  // nothing while the option is off
  void CancelAllRegisterNotifications() { scheduler->CancelAll(); }

 private:
  void setNotificationInfo(double totalSeconds);

  std::unique_ptr<ReminderScheduler> scheduler = std::make_unique<ReminderScheduler>();
};

}  // namespace skarn
