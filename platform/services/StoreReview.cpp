#include "platform/services/StoreReview.h"

#include "platform/core/Log.h"

namespace Platform {

namespace {

/// There is no store on this machine, so the flow only leaves a line in the log.
class LocalStoreReview final : public StoreReview {
public:
    Task<ReviewInfo> Request() override { co_return ReviewInfo{.ticket = ++m_lastTicket}; }

    Task<EReviewError> Launch(ReviewInfo a_info) override {
        if (a_info.ticket == 0 || a_info.ticket != m_lastTicket) co_return EReviewError::LaunchFailed;
        Log::Info("The player agreed to review the game");
        co_return EReviewError::None;
    }

private:
    int m_lastTicket = 0;
};

} // namespace

std::unique_ptr<StoreReview> StoreReview::MakeLocal() {
    return std::make_unique<LocalStoreReview>();
}

} // namespace Platform
