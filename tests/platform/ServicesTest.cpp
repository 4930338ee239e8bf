/*
 * Checks the services around the game: reward videos, the leaderboard sign-in and local reminders.
 * The video tests go through Ask, which makes a request and stores its answer, and AwaitAnswer,
 * which runs the game until the request is over and hands that answer back. Between them the game
 * must be paused and its music silent, and afterwards both must be restored. The other tests put
 * their own platform or scheduler into the service and look at what it was asked to do.
 */
#include <optional>

#include "app/sound/SoundSystem.h"
#include "app/ui/UIBlocker.h"
#include "app/ui/UIService.h"
#include "app/ui/UISplash.h"
#include "data/UserProperty.h"
#include "engine/core/Time.h"
#include "engine/system/Device.h"
#include "platform/ads/ADService.h"
#include "platform/ads/PlaceholderVideo.h"
#include "platform/gameservice/GameService.h"
#include "platform/reminders/LocalNotification.h"
#include "support/GameTest.h"

namespace skarn {

namespace {

using Result = eRewardVideoResult;

class ServicesTest : public GameTest {
 protected:
  void SetUp() override { OpenTitle(); }

  static PlaceholderVideo& video() { return dynamic_cast<PlaceholderVideo&>(*app().ADs->Video); }

  void Ask() {
    answer.reset();
    app().ADs->ReqestShowRewardVideo([this](Result result) {
      EXPECT_TRUE(app().IsPaused());
      // A second answer to the same request would find the first one still stored and fail here.
      EXPECT_FALSE(answer);
      answer = result;
    });
    EXPECT_EQ(app().Sound->Bgm.Source().Volume, 0);
  }
  std::optional<Result> AwaitAnswer(float seconds) {
    // The result of the wait is not looked at: a request that never ends shows as a game still
    // paused or as an empty answer.
    RunUntil([] { return !app().ADs->IsProcessAD(); }, seconds);
    EXPECT_FALSE(app().IsPaused());
    EXPECT_EQ(app().Sound->Bgm.Source().Volume, 1);
    return answer;
  }

  std::optional<Result> answer;
};

TEST_F(ServicesTest, AVideoPaysOnlyWhenWatchedToItsEnd) {
  app().ADs->InitializeRewardVideo();
  Run(0.2f);
  Ask();
  // This comes while the first request is still open and must be ignored, without disturbing the
  // first one's answer.
  app().ADs->ReqestShowRewardVideo([](Result) { ADD_FAILURE() << "a second request was answered"; });
  EXPECT_EQ(AwaitAnswer(6), Result::PLAY_COMPLETE);

  app().UI->CallBlocker();
  Ask();
  Tap("Video/Close");
  EXPECT_EQ(AwaitAnswer(1), Result::UNKNOWN);
  EXPECT_EQ(app().RequestWaitBackkey, 0);
}

TEST_F(ServicesTest, TheGameResumesWhenNoVideoComes) {
  Ask();
  EXPECT_EQ(AwaitAnswer(1), Result::FAIL_LOAD) << "before the service has started";

  app().ADs->InitializeRewardVideo();
  Run(1);
  // Set after the video has had a second to load, so the failure comes from opening it and not
  // from loading.
  video().FailsToOpen = true;
  Ask();
  EXPECT_EQ(AwaitAnswer(7), Result::FAIL_LOAD) << "it never opens";

  Device::SetNetworkReachable(false);
  Ask();
  EXPECT_EQ(AwaitAnswer(1), Result::FAIL_LOAD) << "with no network";
}

TEST_F(ServicesTest, FourFailedLoadsMeanSoldOutForTenMinutes) {
  video().LoadsToFail = 4;
  app().ADs->InitializeRewardVideo();
  Run(10);
  Ask();
  EXPECT_EQ(AwaitAnswer(1), Result::SOLD_OUT);
  Time::SetScale(100);
  // At scale 100 this is 550 game seconds, short of the 600 of the wait; the further second brings
  // it to 650.
  Run(5.5f);
  EXPECT_FALSE(video().IsLoaded());
  Run(1);
  EXPECT_TRUE(video().IsLoaded());
}

TEST_F(ServicesTest, TheGameServiceShowsItsListOnlyWhenSignedIn) {
  struct Platform : GameServicePlatform {
    void SignIn(const std::function<void(bool)>& onFinished) override { onFinished(true); }
    void ShowLeaderboards() override { ++shown; }
    int shown = 0;
  };
  GameService& service = *app().GameService;
  service.ShowLearderboardUI();
  EXPECT_TRUE(app().UI->Blocker->IsActive());
  Run(0.2f);
  EXPECT_FALSE(app().UI->Blocker->IsActive());
  EXPECT_TRUE(app().UI->Splash->IsActive());

  service.SetPlatform(std::make_unique<Platform>());
  // With a refusal on record the quiet sign-in answers false, though this platform would accept.
  // Asking for the list outright still signs in and shows it.
  GameService::writeDeniedCount();
  service.Connect([](bool isConnected) { EXPECT_FALSE(isConnected) << "a refusal holds for the quiet sign-in"; }, true);
  service.ShowLearderboardUI();
  Run(0.2f);
  EXPECT_EQ(dynamic_cast<Platform&>(service.Platform()).shown, 1);
}

TEST_F(ServicesTest, RemindersFallAtNoonOrInTheEvening) {
  struct Scheduler : ReminderScheduler {
    explicit Scheduler(std::vector<double>& hours) : hours(hours) {}
    void Schedule(const std::string&, const std::string&, double delay) override { hours.push_back(delay / 3600); }
    std::vector<double>& hours;
  };
  std::vector<double> hours;
  app().LocalNoti->SetScheduler(std::make_unique<Scheduler>(hours));
  // From 2:00, 40 hours lead to 18:00 the next day, as 27 do from 15:00. From 5:00, 31 hours lead
  // to noon the next day, as 22 do from 14:00.
  for (const auto& [localHour, firstDelay] : {std::pair{2, 40.0}, {5, 31.0}, {14, 22.0}, {15, 27.0}}) {
    const DateTime local = DateTime::From({2030, 1, 15, localHour});
    // Takes the zone's offset off the wanted local time, so the case holds in whatever zone the
    // machine is set to: at nine hours ahead, 14:00 becomes 5:00 UTC.
    Time::SimulateUtc(local - (local.ToLocal() - local));
    hours.clear();
    app().LocalNoti->RegisterNotification();
    EXPECT_EQ(hours, (std::vector{firstDelay, firstDelay + 48})) << "at " << localHour;
  }
  hours.clear();
  UserProperty::PushNotice = false;
  app().LocalNoti->RegisterNotification();
  EXPECT_TRUE(hours.empty());
}

}  // namespace

}  // namespace skarn
