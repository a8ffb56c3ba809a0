// ProjectConfig: the platform-independent part of the build configuration (application identity,
// ad identifiers, paths), filled from the build settings rather than from code. The game reads only
// the ad ids; the rest is carried for the build tools. It never holds signing data.
#pragma once
#include <string>

struct General {
    std::string CompanyName;
    std::string ProdutName;
    std::string BundleIdentifier;
    std::string Version;
    int BundleVersionCode = 0;
    std::string AdmobAppId;
    std::string Intersitial;
    std::string Banner;
    std::string Rewarded;    // the primary video network's rewarded ad unit
    std::string UnityAppId;  // the fallback video network's game id
    std::string IntersitialTag;
    std::string RewardedTag;
    std::string TextPath;
    std::string LocalizatorPath;
};

class ProjectConfig {
public:
    virtual ~ProjectConfig() = default;

    bool ApplyKeyOnStart = true;   // for the build tools; the game does not read it
    bool ApplyInfoOnStart = false;
    ::General General;

    // Reads the shared part from the settings ("app.*", "ads.*").
    void LoadGeneral();
};
