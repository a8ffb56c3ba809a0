// Consent: the player's privacy choice as the consent window stored it. While a decline stands,
// analytics and push notifications record and send nothing; the video stand-in asks for nothing
// personal either way.
#pragma once

class Consent {
public:
    Consent() = delete;
    static bool Declined();
};
