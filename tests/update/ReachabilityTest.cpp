/*
 * Drives Send_Ping with a fake clock and a client that plays a script, so that timing and answers
 * are exact. Each script step adds its time to the clock, and each pause the check asks for is
 * recorded and added too. The cases expect the check to stop once two exchanges have been
 * answered, once more than 5000 ms have passed, or at the first error, and fix what its outcome
 * reports then.
 */
#include "update/Reachability.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct Fake_Clock : Ping_Clock {
    int64_t now = 7'000'000;  // far from 0, so that elapsed time must be measured, not read
    std::vector<int> pauses;
    int64_t Now_Ms() override { return now; }
    // Each requested pause is recorded and moves time on, so waits count in the elapsed time.
    void Pause_Ms(int ms) override
    {
        pauses.push_back(ms);
        now += ms;
    }
};

// One exchange of the script: answered or not, and how long it takes on the fake clock.
struct Step {
    // Answer returns the data's length, Silent returns 0, Fail throws Echo_Error and Refuse throws
    // Echo_Permission_Error; ms is the time the exchange takes.
    enum Kind { Answer, Silent, Fail, Refuse } kind;
    int ms;
};
const Step A{Step::Answer, 1};
const Step S{Step::Silent, 400};  // the real client's time-out
const Step F{Step::Fail, 0};
const Step R{Step::Refuse, 0};

// Plays its script exchange by exchange; the last step repeats for ever.
struct Scripted_Client : Echo_Client {
    Fake_Clock& clock;
    std::vector<Step> script;
    int host_ms = 0;
    bool host_fails = false;
    std::vector<std::string> calls;

    Scripted_Client(Fake_Clock& c, std::vector<Step> s) : clock(c), script(std::move(s)) {}

    void Set_Host(const std::string& host) override
    {
        calls.push_back("host " + host);
        // The clock moves even when the lookup then fails, so a slow failing lookup still costs
        // time.
        clock.now += host_ms;
        if (host_fails) throw Echo_Error("no such host");
    }
    int Ping(const std::string& data) override
    {
        // The exchange's index is the number of earlier pings; Set_Host entries start with 'h' and
        // are not counted.
        const size_t exchange = std::count_if(calls.begin(), calls.end(),
                                              [](const std::string& c) { return c[0] == 'p'; });
        calls.push_back("ping " + data);
        // Past the script's end the last step is used again, so {A, S} plays A, S, S, S and so on.
        const Step step = script[std::min(exchange, script.size() - 1)];
        clock.now += step.ms;
        if (step.kind == Step::Fail) throw Echo_Error("send failed");
        if (step.kind == Step::Refuse) throw Echo_Permission_Error("give the program CAP_NET_RAW");
        return step.kind == Step::Answer ? static_cast<int>(data.size()) : 0;
    }
};

std::vector<Step> Repeat(Step step, int times) { return std::vector<Step>(times, step); }

// Joins two scripts, so Repeat(S, 12) + {A, A} is twelve silences and then two answers.
std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

TEST(Reachability, ScriptedDevices)
{
    // ping_res is 1 when the last finished exchange was answered, 2 when it was silent and 0 when
    // none finished before an error; exchanges counts the ones that finished.
    struct Case {
        const char* what;
        std::vector<Step> script;
        int host_ms;
        bool host_fails;
        bool answered;
        int ping_res, exchanges;
        bool error;
    };
    // A silent exchange with its pause takes 410 ms, so twelve of them end at 4920 ms, still
    // within the 5000 ms, and the thirteenth ends the check.
    const Case cases[] = {
        {"answers every time", {A}, 0, false, true, 1, 2, false},
        {"never answers", {S}, 0, false, false, 2, 13, false},
        {"answers once, then stops", {A, S}, 0, false, false, 2, 14, false},
        {"answers are counted, not runs of them", {A, S, A}, 0, false, true, 1, 3, false},
        {"starts answering late", {S, A, S, A}, 0, false, true, 1, 4, false},
        {"two answers in the last moments", Repeat(S, 12) + std::vector{A, A}, 0, false, true, 1,
         14, false},
        {"the second answer comes too late", Repeat(S, 12) + std::vector{A, S, A}, 0, false,
         false, 2, 14, false},
        // The last exchange decides, even when it was the only answer.
        {"5000 ms exactly is not yet too long", {{Step::Silent, 4990}, A}, 0, false, true, 1, 2,
         false},
        {"5001 ms is", {{Step::Silent, 4991}, A}, 0, false, false, 2, 1, false},
        {"looking the name up takes from the time", {S}, 4995, false, false, 2, 1, false},
        {"the address is refused", {A}, 0, true, false, 0, 0, true},
        {"the first send fails", {F}, 0, false, false, 0, 0, true},
        {"a send fails after an answer", {A, F}, 0, false, false, 1, 1, true},
        {"a send fails after silence", {S, F}, 0, false, false, 2, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fake_Clock clock;
        Scripted_Client client(clock, c.script);
        client.host_ms = c.host_ms;
        client.host_fails = c.host_fails;
        // With {Silent 4990, A}, 4990 ms plus a 10 ms pause reach exactly 5000, which still allows
        // the answered exchange; with 4991 the pause reaches 5001 and no second exchange is sent.
        const Ping_Outcome outcome = Send_Ping(client, clock, "192.168.1.20");
        EXPECT_EQ(outcome.answered, c.answered);
        EXPECT_EQ(outcome.ping_res, c.ping_res);
        EXPECT_EQ(outcome.exchanges, c.exchanges);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_FALSE(outcome.socket_refused);
        if (!c.answered) {
            // A failed check whose last exchange was silent gives 1036; one that ended in an error
            // with nothing or an answer before gives 1037.
            EXPECT_EQ(Ping_Failure_Text(outcome), c.ping_res == 2 ? 1036 : 1037);
        }
    }
}

TEST(Reachability, EachExchangeCarriesTheAddressAndPausesOnce)
{
    Fake_Clock clock;
    // With S, A, A the second answer comes on the third exchange, so the host is set once, three
    // pings carry the address as data, and each is followed by one 10 ms pause.
    Scripted_Client client(clock, {S, A, A});
    Send_Ping(client, clock, "10.0.0.7");
    const std::vector<std::string> expected = {"host 10.0.0.7", "ping 10.0.0.7", "ping 10.0.0.7",
                                               "ping 10.0.0.7"};
    EXPECT_EQ(client.calls, expected);
    EXPECT_EQ(clock.pauses, std::vector<int>(3, 10));
}

TEST(Reachability, ErrorsKeepTheirExplanation)
{
    Fake_Clock clock;
    Scripted_Client refused(clock, {R});
    // A refused socket is an error of its own kind and keeps the client's message unchanged.
    const Ping_Outcome outcome = Send_Ping(refused, clock, "10.0.0.7");
    EXPECT_TRUE(outcome.error);
    EXPECT_TRUE(outcome.socket_refused);
    EXPECT_EQ(outcome.error_text, "give the program CAP_NET_RAW");
    EXPECT_EQ(Ping_Failure_Text(outcome), 1037);

    // This check reuses a clock that has already moved on, so it must measure from its own start.
    Scripted_Client failing(clock, {A, F});
    const Ping_Outcome failed = Send_Ping(failing, clock, "10.0.0.7");
    EXPECT_EQ(failed.error_text, "send failed");
    EXPECT_FALSE(failed.socket_refused);
}
