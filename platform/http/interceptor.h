#pragma once

#include "http/failure.h"
#include "http/request_options.h"
#include "http/response.h"

#include <qcoro/qcorotask.h>

#include <variant>

namespace http {

/// What an interceptor does with a request: pass it on (changed or not), answer it without
/// sending, or fail it. An answer or failure skips the later request steps; it then goes
/// straight to the caller unless `runFollowing` asks for the response or error steps.
struct RequestStep {
    struct Next {
        RequestOptions options;
    };
    struct Answer {
        Response response;
        bool runFollowing = false;
    };
    struct Fail {
        Failure failure;
        bool runFollowing = false;
    };
    std::variant<Next, Answer, Fail> action;

    static RequestStep next(RequestOptions options) { return { Next { std::move(options) } }; }
    static RequestStep answer(Response response, bool runResponseSteps = false)
    {
        return { Answer { std::move(response), runResponseSteps } };
    }
    static RequestStep fail(Failure failure, bool runErrorSteps = false)
    {
        return { Fail { std::move(failure), runErrorSteps } };
    }
};

/// What an interceptor does with a response: pass it on, answer the caller with it at once
/// (skipping the later response steps), or turn it into a failure.
struct ResponseStep {
    struct Next {
        Response response;
    };
    struct Answer {
        Response response;
    };
    struct Fail {
        Failure failure;
        bool runFollowing = false;
    };
    std::variant<Next, Answer, Fail> action;

    static ResponseStep next(Response response) { return { Next { std::move(response) } }; }
    static ResponseStep answer(Response response) { return { Answer { std::move(response) } }; }
    static ResponseStep fail(Failure failure, bool runErrorSteps = false)
    {
        return { Fail { std::move(failure), runErrorSteps } };
    }
};

/// What an interceptor does with a failure: pass it on, answer the caller with a response
/// instead (a retry that succeeded), or fail the caller at once with this failure.
struct FailureStep {
    struct Next {
        Failure failure;
    };
    struct Answer {
        Response response;
        bool runFollowing = false;
    };
    struct Fail {
        Failure failure;
    };
    std::variant<Next, Answer, Fail> action;

    static FailureStep next(Failure failure) { return { Next { std::move(failure) } }; }
    static FailureStep answer(Response response, bool runResponseSteps = false)
    {
        return { Answer { std::move(response), runResponseSteps } };
    }
    static FailureStep fail(Failure failure) { return { Fail { std::move(failure) } }; }
};

/// One step of a client's chain. Requests, responses and failures pass the chain in list
/// order; each hook passes on unchanged unless overridden.
class Interceptor {
public:
    virtual ~Interceptor() = default;

    virtual QCoro::Task<RequestStep> onRequest(RequestOptions options);
    virtual QCoro::Task<ResponseStep> onResponse(Response response);
    virtual QCoro::Task<FailureStep> onError(Failure failure);
};

} // namespace http
