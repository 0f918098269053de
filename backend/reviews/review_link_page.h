#pragma once

#include "backend/server/http_types.h"

#include <string>

namespace backend {

/// The words of a review request, its mail and its pages in the client's language: Portuguese
/// or Spanish for a locale of those languages, English otherwise.
struct ReviewWords {
    const char *lang;
    const char *defaultSubject, *hello, *askFor, *rateHere, *testLink;
    const char *pageTitle, *question, *star, *stars, *comment, *send, *thanks, *onGoogle,
        *googleLink, *alreadySent, *linkGone, *ratingNeeded;
};

const ReviewWords &reviewWordsFor(const std::string &locale);

/// The page a review link opens: the company asks how its work on the project went, and a form
/// posts from 1 to 5 stars and a comment back to `formAction`.
Response reviewFormPage(const ReviewWords &words, const std::string &companyName,
    const std::string &projectTitle, const std::string &formAction);

/// What a review link answers a browser after a post or when it can no longer take one.
enum class ReviewLinkOutcome { thanked, alreadySent, gone, ratingNeeded };
/// `googleLink` is offered after the thanks when it is not empty.
Response reviewOutcomePage(int status, const ReviewWords &words, ReviewLinkOutcome outcome,
    const std::string &googleLink = {});

} // namespace backend
