#pragma once
#include <cstdint>
#include <ctime>

namespace common {

// The time of day that re-seeds the generator.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since local midnight, fraction included.
    virtual double seconds_since_midnight() = 0;
};

// A uniform generator on [0, 1) with single-precision resolution.
class UniformSource {
public:
    virtual ~UniformSource() = default;
    // The next draw: a whole number of 2^-24 steps, strictly below 1.
    virtual float next() = 0;
    // Mixes a seed into the running state: the sequence goes on from where it
    // stands, so the same seed given again never repeats earlier draws.
    virtual void mix_in(double seed) = 0;
};

// The platform's generator: 64 bits of state, a multiply-xorshift output and
// a re-seeding that costs a few multiplications.
class MixingGenerator final : public UniformSource {
public:
    float next() override;
    void mix_in(double seed) override;

private:
    std::uint64_t state_ = 0x243F6A8885A308D3u;
};

// The machine's local time of day; the calendar is consulted once a second.
class SystemClock final : public Clock {
public:
    double seconds_since_midnight() override;

private:
    std::time_t cached_second_ = -1;
    double cached_since_midnight_ = 0;
};

// A generator together with the clock that re-seeds it.
struct RandomSource {
    UniformSource& generator;
    Clock& clock;

    // Mixes the clock's seconds since midnight into the generator.
    void reseed_from_clock() { generator.mix_in(clock.seconds_since_midnight()); }
    float uniform() { return generator.next(); }
};

// The program's one generator and the system clock.
RandomSource platform_random();

}  // namespace common
