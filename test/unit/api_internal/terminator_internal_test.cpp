// The adapter between a client terminator and the environment's poll.
#include <gtest/gtest.h>

#include "api/cpp/terminator_internal.h"
#include "env/env.h"
#include "node/node_manager.h"
#include "option/options.h"

namespace vorlanix::test {

namespace {

// Client whose answer the test can flip between polls, and which counts how often it was asked.
class ToggleTerminator : public Terminator
{
 public:
  bool terminate() override
  {
    ++d_calls;
    return d_answer;
  }
  bool d_answer = false;
  int d_calls = 0;
};

}  // namespace

TEST(TerminatorInternal, PassesTheClientsAnswer)
{
  vorx::NodeManager nm;
  vorx::option::Options options;
  vorx::Env env(nm, options);
  ToggleTerminator client;
  TerminatorInternal adapter(&client);
  env.configure_terminator(&adapter);
  EXPECT_FALSE(env.terminate());
  client.d_answer = true;
  EXPECT_TRUE(env.terminate());
  // Two polls gave two client calls, so the adapter neither caches an answer nor asks twice.
  EXPECT_EQ(client.d_calls, 2);
}

TEST(TerminatorInternal, NullClientNeverStops)
{
  // A null client is accepted and reads as a client that does not ask to stop.
  TerminatorInternal adapter(nullptr);
  EXPECT_FALSE(adapter.terminate());
}

}  // namespace vorlanix::test
