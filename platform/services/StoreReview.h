#pragma once

#include "platform/core/Reflection.h"
#include "platform/core/Task.h"
#include "platform/services/Service.h"

namespace Platform {

enum class EReviewError { None, StoreNotFound, RequestFailed, LaunchFailed };
ENUM_NAMES(EReviewError, None, StoreNotFound, RequestFailed, LaunchFailed)

/// The store's leave to ask for a review, or why there is none.
struct ReviewInfo {
    EReviewError error = EReviewError::None;
    int ticket = 0;
};

/// The store's own dialogue for rating the game. It never tells what the player did there.
class StoreReview : public Service<StoreReview> {
public:
    static std::unique_ptr<StoreReview> MakeLocal();
    virtual ~StoreReview() = default;

    virtual Task<ReviewInfo> Request() = 0;
    virtual Task<EReviewError> Launch(ReviewInfo a_info) = 0;
};

} // namespace Platform
