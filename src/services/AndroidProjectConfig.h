// AndroidProjectConfig: the Android build's configuration asset, the shared part plus the Android
// record with its store account. Components reach it through a field of their scene naming the
// asset ("Android"); it is built once from the build settings and never written by the game.
#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "services/KeyData.h"
#include "services/ProjectConfig.h"

struct Android {
    bool CustomKeyStore = false;
    std::shared_ptr<const ::KeyData> KeyData;
    bool EnableOmbrix = false;
    std::string OmbrixId;  // the full-screen offer's key
    bool EnableServices = false;
    std::string PlayServicesId;
};

class AndroidProjectConfig : public ProjectConfig {
public:
    static constexpr std::string_view AssetName = "Android";

    ::Android Android;

    void Apply() {}  // the build tools' hook; nothing to do in the game

    // The asset a scene field names; nullptr and one error line for an unknown name.
    static std::shared_ptr<const AndroidProjectConfig> Find(std::string_view assetName);
    // Built from the current settings (tests change settings and build a fresh one).
    static std::shared_ptr<AndroidProjectConfig> FromSettings();
    static void Reset();  // forgets the built asset
};
