/*
 * Sends each call in the SDK's tables to the real host once, with blank arguments, and expects no
 * exception. The .def files are included with SDK_CALL set to SEND_BLANKS, so a row added to a
 * table is tested without a change here.
 */
#include <gtest/gtest.h>

#include "host/Host.h"
#include "platform/sdk/AndroidBridge.h"
#include "support/TestWorld.h"

namespace game::Orvo {
namespace {

template <class Result, class... Args>
void SendBlanks(const char* method, Result (*send)(Args...)) {
    // The arguments are value-initialised: zero, false or an empty string.
    EXPECT_NO_THROW(send(std::decay_t<Args>()...)) << method;
}

// The plus turns the lambda into a function pointer, from which SendBlanks can deduce the result
// and argument types.
#define SEND_BLANKS(Result, Name, method, parameters, ...) \
    SendBlanks(                                            \
        method, +[] parameters { return CallAndroid<Result>(method __VA_OPT__(, ) __VA_ARGS__); });

// The two sides keep their own tables, and most rows are never reached in play.
TEST(PublisherContract, TheHostTakesEveryTabledCallAndAnswersTheRightKind) {
    // Declared before the world that uses its services, so it is destroyed after it.
    host::Host outside;
    test::TestWorld world(test::TestWorld::Assemble(), {.services = outside.Services()});
#define SDK_CALL SEND_BLANKS
#include "platform/sdk/ADCalls.def"
#define SDK_CALL SEND_BLANKS
#include "platform/sdk/CoreCalls.def"
#define SDK_CALL SEND_BLANKS
#include "platform/sdk/CoreForwards.def"
#define SDK_CALL SEND_BLANKS
#include "platform/sdk/TjForwards.def"
}

}  // namespace
}  // namespace game::Orvo
