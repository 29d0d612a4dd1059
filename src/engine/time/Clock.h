#pragma once

namespace engine {

/// The one source of time. Scaled and unscaled game time follow from it, frame by frame.
class Clock {
public:
    virtual ~Clock() = default;

    /// Never goes back.
    virtual double RealSeconds() const = 0;
    /// Unix time. The user may move it either way.
    virtual double WallSeconds() const = 0;
    /// Local time minus UTC, now.
    virtual int UtcOffsetSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    double RealSeconds() const override;
    double WallSeconds() const override;
    int UtcOffsetSeconds() const override;
};

/// Moves only when it is told to. Starts at noon UTC on 1 January 2025.
class ManualClock final : public Clock {
public:
    int utcOffsetSeconds = 0;

    void Advance(double seconds) { real += seconds; }
    void SetWallSeconds(double unixSeconds) { wallAtZero = unixSeconds - real; }

    double RealSeconds() const override { return real; }
    double WallSeconds() const override { return wallAtZero + real; }
    int UtcOffsetSeconds() const override { return utcOffsetSeconds; }

private:
    double real = 0;
    double wallAtZero = 1'735'732'800;
};

}  // namespace engine
