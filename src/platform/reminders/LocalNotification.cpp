/*
 * Works out two local-time reminder slots from the current hour and hands each to the scheduler as
 * a delay in seconds.
 */
#include "platform/reminders/LocalNotification.h"

#include "app/text/Localize.h"
#include "data/UserProperty.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"

namespace skarn {

namespace {

constexpr int kTitleText = 900000000, kFirstBodyText = 110000001, kSecondBodyText = 110000002;
constexpr int kDaysAhead[] = {1, 3};

int ReminderHour(int hourNow) { return hourNow >= 5 && hourNow <= 14 ? 12 : 18; }

}  // namespace

REGISTER_COMPONENT(LocalNotification);

void LocalNotification::RegisterNotification() {
  if (!UserProperty::PushNotice) return;
  const DateTime now = Time::UtcNow().ToLocal();
  const CalendarTime today = now.Calendar();
  // The slot is on today's date and may already be past, but adding a day or more keeps the delay
  // positive. At 23:00 it is 18:00 today, so the first reminder is 19 hours or 68400 seconds away.
  const DateTime slot = DateTime::From({today.Year, today.Month, today.Day, ReminderHour(today.Hour)});
  for (const int days : kDaysAhead) setNotificationInfo((slot + TimeSpan::FromDays(days) - now).TotalSeconds());
}

void LocalNotification::setNotificationInfo(double totalSeconds) {
  const int body = Random::Value() <= 0.5f ? kSecondBodyText : kFirstBodyText;
  scheduler->Schedule(Localize::Word(kTitleText), Localize::Word(body), totalSeconds);
}

}  // namespace skarn
