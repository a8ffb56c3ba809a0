// IOmbrixAdsListener, IOmbrixAdsListenerIcon: optional observers of the two cross-promotion forms.
// The game registers none; they exist for callers that want to follow an offer's life.
#pragma once

class IOmbrixAdsListener {
public:
    virtual ~IOmbrixAdsListener() = default;
    virtual void onLoad() = 0;
    virtual void onFail() = 0;
    virtual void onClose() = 0;
};

class IOmbrixAdsListenerIcon {
public:
    virtual ~IOmbrixAdsListenerIcon() = default;
    virtual void onLoad() = 0;
    virtual void onFail() = 0;
    virtual void onClose() = 0;
};
