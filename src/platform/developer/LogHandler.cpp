/*
 * Shows caught errors in a popup and halts game time until it is closed. The constructor
 * subscribes HandleLog to the engine's error event and the destructor unsubscribes it through the
 * stored id.
 */
#include "platform/developer/LogHandler.h"

#include "app/App.h"
#include "app/ui/UIService.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Errors.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace skarn {

LogHandler::LogHandler()
    : listener(Errors::OnError().Add([](const std::string& message) { HandleLog(message, "", LogType::Exception); })) {}

LogHandler::~LogHandler() { Errors::OnError().Remove(listener); }

void LogHandler::HandleLog(const std::string& condition, const std::string& stackTrace, LogType type) {
  // Asserts, warnings and plain logs are dropped here; the listener above reports everything as an
  // Exception.
  if (type != LogType::Error && type != LogType::Exception) return;
  const CalendarTime now = Time::UtcNow().ToLocal().Calendar();
  const std::string when =
      Format("{0}-{1:00}-{2:00} {3:00}:{4:00}:{5:00}", now.Year, now.Month, now.Day, now.Hour, now.Minute, now.Second);

  UIService& ui = *App::Instance().UI;
  ui.CallBlocker(false);
  Time::SetScale(0);
  ui.ShowPopupWindow({.WidthSize = 155,
                      .HeightSize = 210,
                      .Title = "이거 스샷 찍어 보내주세요!",
                      .Content = Format("\n {0} {1} \n {2}\n {3}", when, EnumName(type), condition, stackTrace),
                      .RBttnText = "닫기",
                      .LBActive = false,
                      .RBttnAction = [] {
                        // The scale becomes 1 whatever it was before the error, so a slowed or
                        // quickened game resumes at normal speed.
                        Time::SetScale(1);
                        App::Instance().UI->DismissBlocker();
                      }});
}

}  // namespace skarn
