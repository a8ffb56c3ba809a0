/*
 * Keeps one surviving copy subscribed to the engine log while it is enabled, and turns each logged
 * error into a stored 0.
 */
#include "services/ADS.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

platform::Ref<ADS> ADS::instanceRef;

void ADS::Awake() {
    if (instanceRef && instanceRef != this) {
        platform::Destroy(&gameObject());
        return;
    }
    instanceRef = this;
    platform::DontDestroyOnLoad(&gameObject());
}

void ADS::OnEnable() {
    // Only the registered copy subscribes, and a nonzero subscription_ stops it from subscribing
    // twice.
    if (instanceRef != this || subscription_) return;
    subscription_ = platform::Log::Subscribe([](platform::LogSeverity severity, const std::string&) {
        if (severity == platform::LogSeverity::Error) platform::PlayerPrefs::SetInt(ShowWhenLeaveKey, 0);
    });
}

void ADS::OnDisable() {
    if (!subscription_) return;
    platform::Log::Unsubscribe(subscription_);
    subscription_ = 0;
}

void ADS::OnDestroy() {
    // Does nothing after an earlier OnDisable, which leaves subscription_ at 0.
    OnDisable();
    if (instanceRef == this) instanceRef = nullptr;
}

void ADS::Reset() { instanceRef = nullptr; }
