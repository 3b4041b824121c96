#pragma once
// The time a broker test may take and the user's wish to stop it, asked by every step that waits.
// Steps wait in short slices so that a cancel is seen quickly.
#include <algorithm>
#include <atomic>
#include <chrono>

class Test_Deadline {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Slice{100};

    Test_Deadline(std::chrono::milliseconds limit, const std::atomic<bool>* cancel)
        : end_(Clock::now() + limit), cancel_(cancel)
    {
    }

    bool Cancelled() const { return cancel_ && cancel_->load(); }
    bool Passed() const { return Clock::now() >= end_; }
    // The wait is over, by the clock or by the user; the test tells which when it reports.
    bool Over() const { return Cancelled() || Passed(); }
    // How long the next wait may last: a slice, or less when the end is nearer.
    std::chrono::milliseconds Next_Wait() const
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end_ - Clock::now());
        return std::clamp(left, std::chrono::milliseconds(0), Slice);
    }

private:
    Clock::time_point end_;
    const std::atomic<bool>* cancel_;
};
