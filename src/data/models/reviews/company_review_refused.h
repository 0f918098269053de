#pragma once

#include "core/errors/app_exception.h"

#include <QString>

/// A review of a company that the backend refused for whom it is of: the writer's own company,
/// or a company the writer has reviewed already. Told by the reply's `error_code`; the message
/// is the backend's.
class CompanyReviewRefused : public AppException {
public:
    enum class Reason { ownCompany, alreadyReviewed };

    CompanyReviewRefused(Reason reason, QString message, int statusCode);

    [[nodiscard]] Reason reason() const { return _reason; }

private:
    Reason _reason;
};
