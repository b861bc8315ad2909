/*
 * Posts work to the queue from other threads and from queued work itself, then turns GLib's
 * default main context by hand until all of it has run, and checks the order and the thread.
 */
#include "platform/main_loop_queue.h"

#include <glib.h>
#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace sorvanta {
namespace {

// A command's channel messages and its answer are posted from its task
// thread; the page must see them in that order, whatever else is posted.
TEST(MainLoopQueue, RunsWorkInPostingOrderOnTheLoopThread) {
  MainLoopQueue queue;
  constexpr int kPerThread = 500;
  std::vector<int> seen_a;
  std::vector<int> seen_b;
  // These vectors have no lock; they rely on the work running on the loop thread alone, which the
  // end of the test checks.
  std::vector<std::thread::id> threads;
  auto producer = [&](std::vector<int>& seen) {
    for (int i = 0; i < kPerThread; ++i) {
      queue.post([&seen, &threads, i] {
        seen.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
  };
  std::thread a(producer, std::ref(seen_a));
  std::thread b(producer, std::ref(seen_b));
  a.join();
  b.join();
  while (seen_a.size() + seen_b.size() < 2 * kPerThread) g_main_context_iteration(nullptr, TRUE);

  // Each producer's own order is fixed, but how the two mix is not, so they are compared apart.
  std::vector<int> expected(kPerThread);
  for (int i = 0; i < kPerThread; ++i) expected[i] = i;
  EXPECT_EQ(seen_a, expected);
  EXPECT_EQ(seen_b, expected);
  for (std::thread::id id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST(MainLoopQueue, WorkPostedByWorkRunsAfterIt) {
  MainLoopQueue queue;
  std::vector<std::string> order;
  queue.post([&] {
    // Posted while "outer" runs, when "second" is already waiting, so it has to come last.
    queue.post([&] { order.push_back("inner"); });
    order.push_back("outer");
  });
  queue.post([&] { order.push_back("second"); });
  while (order.size() < 3) g_main_context_iteration(nullptr, TRUE);
  EXPECT_EQ(order, (std::vector<std::string>{"outer", "second", "inner"}));
}

}  // namespace
}  // namespace sorvanta
