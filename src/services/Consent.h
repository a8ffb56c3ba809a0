// Consent: the player's privacy choice as the consent window stored it. Until an acceptance and
// while a decline stands, the push layer does not start and analytics sends nothing; the video stand-in asks for
// nothing personal either way.
#pragma once

class Consent {
public:
    Consent() = delete;
    static bool Declined();
    // The player accepted the privacy policy and has not declined it. Push and analytics start
    // only then; until the player has answered, neither does.
    static bool Accepted();
};
