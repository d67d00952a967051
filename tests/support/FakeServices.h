#pragma once

#include "platform/core/Waits.h"
#include "platform/services/Advertising.h"
#include "platform/services/Analytics.h"
#include "platform/services/Haptics.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/StoreReview.h"

// Services that answer as a test tells them and remember what they were asked. With the engine running:
//     auto& ads = Advertising::Provide<FakeAdvertising>();

namespace Platform {

/// Keeps each advertisement up until `watched` has a value; the caller hears within two frames from then.
class FakeAdvertising final : public Advertising {
public:
    bool IsReady() const override { return ready; }
    bool IsLoaded(EKind) const override { return loaded; }
    void SetBannerShown(bool a_shown) override { bannerShown = a_shown; }
    void SetTexts(AdTexts a_texts) override { texts = std::move(a_texts); }

    bool ready = true;
    bool loaded = true;
    std::optional<bool> watched = true;

    bool bannerShown = false;
    AdTexts texts;
    std::vector<std::string> placements;

private:
    Task<bool> Present(EKind, std::string a_placement) override {
        placements.push_back(a_placement);
        while (!watched) co_await NextFrame();
        co_return *watched;
    }
};

class FakeAnalytics final : public Analytics {
public:
    void Report(const AnalyticsEvent& a_event) override { events.push_back(a_event); }

    std::vector<AnalyticsEvent> events;
};

class FakeHaptics final : public Haptics {
public:
    void PlayLightImpact() override { ++impacts; }

    int impacts = 0;
};

/// The local service, whose `Contents` tell what is scheduled, with a permission request that waits for `permission`.
class FakeNotifications final : public LocalNotifications {
public:
    void Initialize(const NotificationChannel& a_channel) override { channel = a_channel; }

    Task<bool> RequestPermission() override {
        while (!permission) co_await NextFrame();
        co_return *permission;
    }

    std::optional<bool> permission = true;
    NotificationChannel channel;
};

/// Each step takes one frame.
class FakeStoreReview final : public StoreReview {
public:
    Task<ReviewInfo> Request() override {
        co_await NextFrame();
        co_return ReviewInfo{.error = requestError};
    }

    Task<EReviewError> Launch(ReviewInfo) override {
        ++launches;
        co_await NextFrame();
        co_return launchError;
    }

    EReviewError requestError = EReviewError::None;
    EReviewError launchError = EReviewError::None;
    int launches = 0;
};

} // namespace Platform
