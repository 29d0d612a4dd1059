#pragma once

namespace game::Nerox {

class NX_SkipSplashLogo {
public:
    /// A hook for before the splash. Stops it from a worker thread, and does not wait.
    static void BeforeSplashScreen();
    static void AsyncSkip();
};

}  // namespace game::Nerox
