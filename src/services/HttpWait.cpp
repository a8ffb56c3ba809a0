#include "services/HttpWait.h"

HttpWait::HttpWait(platform::HttpRequest request)
    : response_(std::make_shared<std::unique_ptr<platform::HttpResponse>>()) {
    // The callback holds the slot, not this object: it may outlive a routine frame torn down early.
    handle_ = platform::Http::Send(std::move(request), [slot = response_](const platform::HttpResponse& response) {
        *slot = std::make_unique<platform::HttpResponse>(response);
    });
}

HttpWait::~HttpWait() {
    if (!Done()) handle_.Cancel();
}

platform::WaitUntil HttpWait::Wait() const {
    return platform::WaitUntil([slot = response_] { return static_cast<bool>(*slot); });
}
