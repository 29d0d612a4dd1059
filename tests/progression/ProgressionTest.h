#pragma once

#include "core/BareRestaurant.h"
#include "engine/ui/Widgets.h"

namespace test {

/// A bare restaurant to which a test adds the managers and panels that it is about.
class ProgressionTest : public BareRestaurant {
protected:
    using Object = engine::Object;
    template <class T>
    using Ref = engine::Ref<T>;

    /// On an object of its own, with a rectangle.
    template <class T>
    static Ref<T> Add(Ref<Object> parent) {
        const Ref<Object> object = parent->AddChild("Widget");
        object->Add<engine::UIRect>();
        return object->Add<T>();
    }

    template <class T>
    static Ref<T> AddHidden(Ref<Object> parent) {
        const Ref<T> component = Add<T>(parent);
        component->SetActive(false);
        return component;
    }

    template <class T>
    static bool IsShown(Ref<T> component) {
        return component->Owner()->ActiveInHierarchy();
    }

    static int Coins() { return engine::Prefs::GetInt("CoinAmount"); }

    /// From the launch on, a reward waits for `FinishVideo`.
    void UseChannelWithAds() { services.bridge.channel = "vivo"; }
    void FinishVideo(std::string_view placement, bool watched = true);
    void ReloadRestaurant();
    size_t TimesOpened(std::string_view placement) const;
    void MoveClockAndReload(double seconds);
};

}  // namespace test
