#pragma once

#include <memory>

namespace engine {

/// Makes the running engine's sounds heard. Without a sound device it does nothing. A process has at most one.
///
/// A clip is synthesised on a thread of its own when it is first played, and starts when that is done.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();

    bool IsOpen() const { return state != nullptr; }
    /// After each frame, and now and then in the background, where every sound is held. Never waits.
    void Update(bool inBackground);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine
