/*
 * Pins down what happens when handlers interfere with the broadcaster that is calling them:
 * subscribing, unsubscribing, saying again, destroying it or throwing. The MIC owns the right to
 * say, and its Broadcaster hands out subscriptions that are called in the order they were made.
 */
#include "app/events/Broadcaster.h"

#include <gtest/gtest.h>

namespace skarn {
namespace {

TEST(Broadcaster, ChangesDuringASayCountFromTheNextOne) {
  Broadcaster<int>::MIC mic;
  std::string heard;
  // Declared ahead of the first handler, which captures it by reference and calls it after it has
  // been assigned below.
  Unsubscribe dropB;
  mic.Broadcaster().SubscribeOnce([&](int) {
    heard += 'a';
    dropB();
    mic.Broadcaster().Subscribe([&](int) { heard += 'd'; });
  });
  dropB = mic.Broadcaster().Subscribe([&](int) { heard += 'b'; });
  mic.Broadcaster().Subscribe([&](int word) { heard += std::to_string(word); });
  // The first say gives "ab1": b is still heard though just dropped, and d is not heard yet. The
  // second gives "2d", as a ran once and b is gone.
  mic.Say(1);
  mic.Say(2);
  EXPECT_EQ(heard, "ab12d");
}

TEST(Broadcaster, AOnceHandlerRunsOnceWhenTheEventIsSaidFromWithin) {
  Broadcaster<>::MIC mic;
  int calls = 0;
  for (int i = 0; i < 2; ++i) {
    mic.Broadcaster().SubscribeOnce([&] {
      ++calls;
      mic.Say();
    });
  }
  // The first handler says again, and that inner say runs the second handler. When the outer say
  // gets to the second handler it must pass over it, so the calls are 2 and not more.
  mic.Say();
  EXPECT_EQ(calls, 2);
}

TEST(Broadcaster, AHandlerMayDestroyTheOwnerAndBeUnsubscribedAfterIt) {
  auto mic = std::make_unique<Broadcaster<>::MIC>();
  int calls = 0;
  Subscriptions held;
  // The first handler destroys the MIC in the middle of its own say. The second handler must still
  // be called, and clearing the subscriptions afterwards must not touch the destroyed owner.
  held.Add(mic->Broadcaster().Subscribe([&] { mic.reset(); }));
  held.Add(mic->Broadcaster().Subscribe([&] { ++calls; }));
  mic->Say();
  held.Clear();
  EXPECT_EQ(calls, 1);
}

TEST(Broadcaster, AnExceptionSkipsOnlyTheRestOfThatSay) {
  Broadcaster<>::MIC mic;
  int calls = 0;
  // The throw keeps the counter from running in the first say. The once handler is used up even
  // though it threw, so the second say gets through and counts 1.
  mic.Broadcaster().SubscribeOnce([] { throw std::runtime_error("no"); });
  mic.Broadcaster().Subscribe([&] { ++calls; });
  EXPECT_THROW(mic.Say(), std::runtime_error);
  mic.Say();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace skarn
