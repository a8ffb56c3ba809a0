// HttpWait: one web request awaited by a timed routine: `HttpWait web(request); co_await web.Wait();`.
// When the routine stops early (its owner disabled or destroyed) the request is cancelled with it,
// so no answer is ever handled for an owner that is gone. It never blocks a frame.
#pragma once
#include <memory>

#include "platform/Http.h"
#include "platform/Routine.h"

class HttpWait {
public:
    explicit HttpWait(platform::HttpRequest request);
    ~HttpWait();
    HttpWait(const HttpWait&) = delete;
    HttpWait& operator=(const HttpWait&) = delete;

    bool Done() const { return static_cast<bool>(*response_); }
    // Valid once Done().
    const platform::HttpResponse& Response() const { return **response_; }
    platform::WaitUntil Wait() const;

private:
    platform::HttpHandle handle_;
    std::shared_ptr<std::unique_ptr<platform::HttpResponse>> response_;
};
