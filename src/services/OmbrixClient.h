// OmbrixClient: the protocol the two cross-promotion forms share with the maker's service: the offer
// request by key and language, the picture download and the fire-and-forget click report. Every
// answer is checked before use (size, JSON depth, web links only, decodable picture), a failure is
// one log line, and no request ever blocks a frame.
#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/Object.h"
#include "platform/Routine.h"

class OmbrixAdRecord;
namespace platform {
class GameObject;
}

class OmbrixClient {
public:
    static constexpr const char* BaseUrlSetting = "promo.baseUrl";
    static constexpr std::size_t MaxOfferBytes = 64 * 1024;
    static constexpr int OfferMaxDepth = 8;

    struct Form {
        std::string_view pathPrefix;  // "api/startscreen/" or "api/games/"
        OmbrixAdRecord* record = nullptr;
        bool* isLoaded = nullptr;
        std::function<void()> onLoad;  // the form's listener calls, when one is registered
        std::function<void()> onFail;
        // The icon form goes on to the picture even after an unreadable answer, but never fetches
        // an empty address; the full-screen form stops at an unreadable answer.
        bool iconRules = true;
    };

    // "/rus/" on a Russian device, "/eng/" on any other.
    static std::string_view LanguagePart();
    static std::string OfferUrl(std::string_view pathPrefix, const std::string& key);
    static std::string ClickUrl(std::string_view pathPrefix, const std::string& key);

    // A cross-promotion address is configured; without one no offer is requested at all.
    static bool Configured();
    // The offer request, then the picture; a routine of the component that asked.
    static platform::Routine LoadOffer(Form form, std::string key);
    static platform::Routine LoadImage(Form form);
    // Sent and forgotten: it outlives the component that sent it, and its answer is ignored.
    static void SendClick(std::string_view pathPrefix, const std::string& key);

    // The window template each form keeps: loaded once from its file into the empty slot, inactive
    // and kept across scenes. ShowTemplate gives a shown copy of it, or while the slot is empty
    // loads the file by name.
    static void PreloadTemplate(platform::Ref<platform::GameObject>& slot, const char* templatePath);
    static platform::GameObject* ShowTemplate(const platform::Ref<platform::GameObject>& slot,
                                              const char* templatePath);

    // Puts an offer into the popup layout both forms share (picture, caption as plain text, and on
    // a Russian device the download label). False, with one error line, when a part is missing.
    static bool FillLayout(platform::GameObject* root, const OmbrixAdRecord& record);
    static constexpr const char* PicturePath = "Panel/BodyPanel/Image";
    static constexpr const char* CaptionPath = "Panel/BodyPanel/Header/headerText";
    static constexpr const char* DownloadPath = "Panel/BodyPanel/GoBtn";
    static constexpr const char* DownloadLabelPath = "Panel/BodyPanel/GoBtn/Text";
    static constexpr const char* ClosePath = "Panel/BodyPanel/Header/closeBtn";
    static constexpr const char* EnglishDownloadLabel = "Download";
    static constexpr const char* RussianDownloadLabel = "Скачать";
};
