#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

/// What a routine waits for. Made by `Seconds`, `RealSeconds` and `NextFrame`.
struct Wait {
    enum class Kind { Frame, Scaled, Real };

    Kind kind = Kind::Frame;
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> step) const noexcept;
    void await_resume() const noexcept {}
};

/// A wait counts from when the one before it was due, so a loop keeps its pace at any frame rate.
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
/// Whatever the time scale, and also while the game is in the background.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Real, seconds}; }
inline Wait NextFrame() { return {}; }

/// A coroutine that a component runs (`Component::Run`), or that another routine awaits to its end.
/// Write it as a member function that takes its arguments by value.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) const noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const noexcept {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend class Scheduler;

    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Names a started routine. Harmless when empty or when the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// From inside the routine's own step, that step still runs to its next wait.
    void Stop() const;

private:
    friend class Scheduler;

    explicit RoutineHandle(uint64_t id) : id(id) {}

    uint64_t id = 0;
};

}  // namespace engine
