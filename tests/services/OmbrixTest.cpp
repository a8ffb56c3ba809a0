/*
 * Exercises the promotion offers, both the corner icon with its popup and the full-screen window,
 * against a loopback web server. An offer arrives as JSON with a caption, a link and a picture
 * address; the picture is fetched next, and the icon moves to its corner only once that has
 * decoded. The tests set the server's answers, build a small start screen, wait until nothing is
 * in flight, and then look at the scene, the opened links and the request counts. Loaded offers
 * outlast the scene, so tests with several cases drop the engine, call FreshProcess() and run
 * SetUp() again for each one.
 */
#include <SDL.h>
#include "platform/ImageLibrary.h"

#include "platform/sdk/WebPicture.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ServicesTestSupport.h"
#include "platform/Log.h"
#include "platform/LoopbackServer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/IconScript.h"
#include "services/OmbrixAdRecord.h"
#include "services/OmbrixAdsSchedulerIcon.h"
#include "services/OmbrixAdsScheduler.h"
#include "services/OmbrixClient.h"

using platform::GameObject;
using servicestest::ServicesTest;
using testsupport::LoopbackServer;

namespace {

// The paths in the tests spell this key out as well, so a change here has to be made there too.
constexpr const char* IconKey = "icon-key-1";
constexpr const char* StoreLink = "https://play.google.com/store/apps/details?id=com.example.raft";

// A real picture, made the way any image tool would write it.
std::string PngBytes(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 240, 160, 60, 255));
    std::string path = (std::filesystem::temp_directory_path() / ("veltrana-offer-" + std::to_string(::getpid()) + ".png")).string();
    // The picture passes through a temporary file because SavePng() writes to a path; the process
    // id in its name keeps parallel runs apart.
    platform::ImageLibrary::SavePng(surface, path);
    SDL_FreeSurface(surface);
    // Binary mode matters, as a text stream may change line-end bytes on some platforms and spoil
    // the picture.
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::filesystem::remove(path);
    return bytes.str();
}

class OmbrixTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        platform::Settings::Set("promo.baseUrl", server.Url("/"));
        platform::Settings::Set("promo.iconKey", IconKey);
        // Records links instead of starting a browser. The function holds a pointer to this
        // fixture, so it must not be called once the fixture is gone.
        platform::Device::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        // The usual answers for a decodable picture and for the click report. Tests that need a
        // bad picture replace the first one after SetUp().
        server.Answer("/pic.png", 200, PngBytes(64, 64), "image/png");
        server.Answer("/api/startscreen/icon-key-1/click/", 200, "ok", "text/plain");
    }
    std::string Offer(const std::string& caption, bool withImage = true, const std::string& url = StoreLink) {
        // Built as JSON and then dumped, so quotes or markup in a caption are escaped properly.
        nlohmann::json offer = {{"caption", caption}, {"url", url}};
        if (withImage) offer["image"] = server.Url("/pic.png");
        return offer.dump();
    }
    // The language part carries both of its slashes: "/eng/" gives
    // /api/startscreen/icon-key-1/eng/.
    void AnswerOffer(const std::string& language, std::string body, int status = 200) {
        server.Answer("/api/startscreen/icon-key-1" + language, status, std::move(body));
    }

    // The start screen's part: a canvas and the icon's starter.
    void OpenStartScreen() {
        platform::SceneLoader::BuildObject(
            {{"name", "Canvas"}, {"rect", {{"anchor", "stretch"}}}, {"components", {{{"type", "Canvas"}}}}}, nullptr, "test");
        platform::SceneLoader::BuildObject({{"name", "Menu"}, {"components", {{{"type", "IconScript"}}}}}, nullptr, "test");
        Frames(2);
    }
    // Searches the scene anew on each call and gives null when there is no icon, for example after
    // the start screen has been destroyed.
    static OmbrixAdsSchedulerIcon* Icon() { return platform::FindObjectOfType<OmbrixAdsSchedulerIcon>(); }
    // The icon object exists before its picture does and waits elsewhere, so being on screen is
    // judged by its position and not by whether it exists.
    static bool OnScreen() { return Icon() && Icon()->gameObject().rect().anchoredPosition == OmbrixAdsSchedulerIcon::CornerPosition; }
    static GameObject* Popup() { return Icon() ? Icon()->intersitialObj.get() : nullptr; }
    // Gives null when the popup, the named part or its text component is missing, so check the
    // result where that can happen.
    static platform::Text* PopupText(const char* path) {
        GameObject* part = Popup() ? Popup()->Find(path) : nullptr;
        return part ? part->GetComponent<platform::Text>() : nullptr;
    }
    // Waits until the service has nothing more in flight, then a few frames for the icon to react.
    void Settle() {
        // The picture download is counted apart from the offer request, so both counts have to be
        // zero.
        EXPECT_TRUE(FramesUntil(
            [] { return platform::Http::Pending() == 0 && platform::WebPicture::InFlight() == 0; }));
        Frames(3);
    }
    size_t RequestsTo(const std::string& path) const {
        // Counts from the start of the server, which lives through all the cases of one test. Such
        // tests note the count first and compare the difference.
        size_t n = 0;
        for (const auto& r : server.Requests()) n += r.path == path;
        return n;
    }

    LoopbackServer server;
    // The links handed to the opener, in order. It is not cleared by SetUp().
    std::vector<std::string> opened;
};

TEST_F(OmbrixTest, TheOfferFollowsTheDeviceLanguageAndTheIconComesOnScreenWithItsPicture) {
    struct Case {
        const char* device;
        const char* languagePart;
        const char* label;
    };
    // German stands for a language without offers of its own: it gets the English path and label,
    // and only Russian gets the Russian ones.
    for (const Case& c : {Case{"de", "/eng/", "Download"}, Case{"ru", "/rus/", "Скачать"}, Case{"en", "/eng/", "Download"}}) {
        // The order matters: the engine and its objects go first, then the state kept for the
        // whole process, and SetUp() puts back the settings and answers that the next case needs.
        engine.reset();
        FreshProcess();
        SetUp();
        // Set before the start screen opens, because the language decides which path the offer is
        // requested from.
        platform::Device::SetLanguageCode(c.device);
        AnswerOffer(c.languagePart, Offer("Raft <b>Rush</b>"));
        size_t before = RequestsTo(std::string("/api/startscreen/icon-key-1") + c.languagePart);

        OpenStartScreen();
        ASSERT_TRUE(Icon()) << c.device;
        EXPECT_EQ(Icon()->gameObject().parent()->name(), "Canvas") << c.device;
        EXPECT_FALSE(OnScreen()) << c.device << ": off-screen until the picture is there";
        Settle();

        EXPECT_EQ(RequestsTo(std::string("/api/startscreen/icon-key-1") + c.languagePart), before + 1) << c.device;
        EXPECT_TRUE(OmbrixAdsIcon::IsLoaded()) << c.device;
        ASSERT_TRUE(OnScreen()) << c.device;
        EXPECT_TRUE(Icon()->GetComponent<platform::Button>()->interactable());
        EXPECT_EQ(Icon()->GetComponent<platform::Image>()->sprite, OmbrixAdIcon._sprite);
        ASSERT_TRUE(Icon()->GetComponent<platform::Button>()->Click());
        ASSERT_TRUE(Popup() && Popup()->activeInHierarchy()) << c.device;
        EXPECT_EQ(PopupText(OmbrixClient::DownloadLabelPath)->GetText(), c.label) << c.device;
        platform::Text* caption = PopupText(OmbrixClient::CaptionPath);
        EXPECT_EQ(caption->GetText(), "Raft <b>Rush</b>") << "the caption is shown as it came";
        EXPECT_FALSE(caption->richText) << "and never read as markup";
    }
}

TEST_F(OmbrixTest, ABrokenOfferLeavesTheIconOffScreen) {
    struct Case {
        const char* what;
        int status;
        std::string offer;
        // Null when the case expects no particular log text.
        const char* logged;
    };
    const Case cases[] = {
        {"no image member", 200, R"({"caption":"Raft","url":"https://example.com/raft"})", nullptr},
        {"malformed reply", 200, R"({"caption":"Raft","image":)", "not readable JSON"},
        {"not an object", 200, R"(["caption","image","url"])", nullptr},
        {"image is not a text", 200, R"({"caption":"Raft","image":7})", "image"},
        {"server error", 500, "oops", "WWW Error: HTTP 500"},
    };
    for (const auto& c : cases) {
        engine.reset();
        FreshProcess();
        SetUp();
        platform::LogCapture log;
        AnswerOffer("/eng/", c.offer, c.status);
        // Taken before the start screen opens, since the server still counts the requests of
        // earlier cases.
        size_t pictures = RequestsTo("/pic.png");

        OpenStartScreen();
        Settle();
        // Gives a late picture request or a late move of the icon time to show.
        Frames(30);

        EXPECT_FALSE(OnScreen()) << c.what;
        EXPECT_FALSE(OmbrixAdsIcon::IsLoaded()) << c.what;
        EXPECT_EQ(RequestsTo("/pic.png"), pictures) << c.what << ": no picture is fetched";
        if (c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.what;
    }
}

TEST_F(OmbrixTest, APictureThatIsTooLargeOrDoesNotDecodeIsDroppedLikeAFailedDownload) {
    struct Case {
        const char* what;
        std::function<void(LoopbackServer&)> picture;
    };
    // Covers size, content and status. The last argument of Huge() decides whether the length is
    // left out, in which case the download has to be stopped by the bytes that arrive. A width of
    // 1025 is already too much, even at a height of 4.
    const Case cases[] = {
        {"over 2 MiB", [](LoopbackServer& s) { s.Huge("/pic.png", 3 * 1024 * 1024, false); }},
        {"over 2 MiB without a length", [](LoopbackServer& s) { s.Huge("/pic.png", 3 * 1024 * 1024, true); }},
        {"not a picture", [](LoopbackServer& s) { s.Answer("/pic.png", 200, "<html>hello</html>", "image/png"); }},
        {"truncated picture", [](LoopbackServer& s) { s.Answer("/pic.png", 200, PngBytes(8, 8).substr(0, 30), "image/png"); }},
        {"missing picture", [](LoopbackServer& s) { s.Answer("/pic.png", 404, "", "text/plain"); }},
        {"a header of 40000 x 40000", [](LoopbackServer& s) {
             // In a PNG the width starts at byte 16, after the 8-byte signature and the length and
             // type of the first chunk, and the height follows. Each takes four bytes, highest
             // first, and 0x9c40 is 40000. The length of 8 is given because the text contains zero
             // bytes. The picture data is still that of 8 x 8, so the refusal concerns the stated
             // size.
             std::string png = PngBytes(8, 8);
             png.replace(16, 8, std::string("\x00\x00\x9c\x40\x00\x00\x9c\x40", 8));
             s.Answer("/pic.png", 200, png, "image/png");
         }},
        {"1025 pixels wide", [](LoopbackServer& s) { s.Answer("/pic.png", 200, PngBytes(1025, 4), "image/png"); }},
    };
    for (const auto& c : cases) {
        engine.reset();
        FreshProcess();
        SetUp();
        AnswerOffer("/eng/", Offer("Raft"));
        // Has to come after SetUp(), which sets the good picture for the same path.
        c.picture(server);

        OpenStartScreen();
        Settle();

        EXPECT_FALSE(OnScreen()) << c.what;
        EXPECT_FALSE(OmbrixAdsIcon::IsLoaded()) << c.what;
        EXPECT_FALSE(OmbrixAdIcon._sprite) << c.what;
    }
}

TEST_F(OmbrixTest, FramesKeepRunningWhileTheServiceStalls) {
    // The request is taken but gets no answer, so it stays pending for the whole test.
    server.Stall("/api/startscreen/icon-key-1/eng/");
    OpenStartScreen();
    ASSERT_TRUE(FramesUntil([&] { return server.RequestCount() == 1; }));

    constexpr int FramesWhileStalled = 120;
    int ranWhilePending = 0;
    // Runs frames singly, so that the pending count can be read after each one. Reaching 120 shows
    // both that the frames kept returning and that the request really hung throughout.
    for (int i = 0; i < FramesWhileStalled; ++i) {
        engine->Frame();
        if (platform::Http::Pending() == 1) ++ranWhilePending;
    }
    EXPECT_EQ(ranWhilePending, FramesWhileStalled) << "every frame returned while the request hung";
    EXPECT_FALSE(OnScreen());
}

TEST_F(OmbrixTest, DownloadReportsOneClickAndOpensTheStoreLink) {
    AnswerOffer("/eng/", Offer("Raft"));
    OpenStartScreen();
    Settle();
    ASSERT_TRUE(OnScreen());
    Icon()->onCallIntersitial();
    GameObject* go = Popup()->Find(OmbrixClient::DownloadPath);
    ASSERT_TRUE(go);

    ASSERT_TRUE(go->GetComponent<platform::Button>()->Click());
    // The report is on its way even when the start screen goes at once.
    platform::Destroy(&Icon()->gameObject());
    // Waits on the web client alone and not on the icon, so it works although the icon has just
    // been destroyed.
    Settle();

    EXPECT_EQ(opened, std::vector<std::string>{StoreLink});
    EXPECT_EQ(RequestsTo("/api/startscreen/icon-key-1/click/"), 1u);
    EXPECT_FALSE(Popup() && Popup()->activeInHierarchy());
    EXPECT_TRUE(Events().empty()) << "no listener, so no popup events";
}

TEST_F(OmbrixTest, OnlyWebLinksFromTheServiceAreOpened) {
    // The store's own market scheme is refused as well, and so is an empty link. The icon still
    // appears in these cases, because only the opening of the link is held back.
    for (const char* link : {"javascript:alert(1)", "file:///etc/passwd", "market://details?id=x", ""}) {
        engine.reset();
        FreshProcess();
        SetUp();
        AnswerOffer("/eng/", Offer("Raft", true, link));
        OpenStartScreen();
        Settle();
        ASSERT_TRUE(OnScreen()) << link;
        // Calls the handler directly, so the link check has to hold without the popup having been
        // opened.
        Icon()->onDownload();
        Settle();
        EXPECT_TRUE(opened.empty()) << link;
    }
}

TEST_F(OmbrixTest, ThePopupCloseButtonOnlyHidesIt) {
    AnswerOffer("/eng/", Offer("Raft"));
    OpenStartScreen();
    Settle();
    // Opens the popup, which is looked up through the icon on the next line.
    Icon()->onCallIntersitial();
    GameObject* close = Popup()->Find(OmbrixClient::ClosePath);
    ASSERT_TRUE(close && close->GetComponent<platform::Button>()->Click());
    EXPECT_FALSE(Popup()->activeInHierarchy());
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(RequestsTo("/api/startscreen/icon-key-1/click/"), 0u);
}

// The full-screen form.

TEST_F(OmbrixTest, TheFullScreenOfferUsesTheGamesPathAndStopsAtAnUnreadableAnswer) {
    platform::Device::SetLanguageCode("ru");
    // JSON that breaks off, under the same key and path that the second load uses.
    server.Answer("/api/games/offer-key/rus/", 200, "{broken");
    auto* context = platform::SceneLoader::BuildObject({{"name", "Caller"}, {"components", {{{"type", "ADS"}}}}}, nullptr, "t");
    OmbrixAds::LoadAd("offer-key", *context->GetComponent<ADS>());
    Settle();
    EXPECT_EQ(RequestsTo("/api/games/offer-key/rus/"), 1u);
    EXPECT_TRUE(OmbrixAd.key.empty()) << "the key is kept only with a readable answer";
    // The offer request is the only one, so no picture was asked for after the unreadable answer.
    EXPECT_EQ(server.RequestCount(), 1u);

    server.Answer("/api/games/offer-key/rus/", 200, Offer("Плот"));
    server.Answer("/api/games/offer-key/click/", 200, "ok", "text/plain");
    // The same key is loaded again, which shows that a failed load does not block the next one.
    OmbrixAds::LoadAd("offer-key", *context->GetComponent<ADS>());
    Settle();
    ASSERT_TRUE(OmbrixAds::IsLoaded());
    EXPECT_EQ(OmbrixAd.key, "offer-key");

    GameObject* window = OmbrixAds::Show();
    ASSERT_TRUE(window);
    // Gives the new window a frame before its texts are read.
    Frames(1);
    EXPECT_EQ(window->Find(OmbrixClient::CaptionPath)->GetComponent<platform::Text>()->GetText(), "Плот");
    EXPECT_EQ(window->Find(OmbrixClient::DownloadLabelPath)->GetComponent<platform::Text>()->GetText(), "Скачать");
    ASSERT_TRUE(window->Find(OmbrixClient::DownloadPath)->GetComponent<platform::Button>()->Click());
    Settle();
    EXPECT_EQ(opened, std::vector<std::string>{StoreLink});
    EXPECT_EQ(RequestsTo("/api/games/offer-key/click/"), 1u);
    // The download button also closes the window, so no scheduler may be left in the scene.
    EXPECT_FALSE(platform::FindObjectOfType<OmbrixAdsScheduler>());
}

}  // namespace

namespace {

// A scene that holds the preloading components fills each form's template slot once, with an
// inactive copy that lives on across scenes; showing the form copies that template.
TEST_F(OmbrixTest, APreloadingComponentFillsTheSlotThatTheOfferThenUses) {
    // One holder carries both components, so both slots are filled within a single frame.
    GameObject* holder = platform::SceneLoader::BuildObject(
        {{"name", "Promotion"}, {"components", {{{"type", "OmbrixAdsIcon"}}, {{"type", "OmbrixAds"}}}}}, nullptr, "t");
    ASSERT_TRUE(holder);
    Frames(1);
    GameObject* icon = OmbrixAdsIcon::Template.get();
    GameObject* offer = OmbrixAds::Template.get();
    ASSERT_TRUE(icon && offer);
    // Templates stay inactive, so they are neither shown nor run; only the copies made from them
    // become active.
    EXPECT_FALSE(icon->activeSelf());
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_FALSE(platform::FindObjectOfType<OmbrixAdsScheduler>()) << "an inactive template starts nothing";

    // The slot's own data is what a copy is made of.
    auto node = std::make_shared<nlohmann::json>(*offer->source->at);
    (*node)["children"].push_back({{"name", "FromTheSlot"}});
    // The source may be shared, so it is copied and changed there rather than in place. Its at
    // member is a plain pointer into the JSON that data owns, so both must be set to the new node
    // together.
    auto marked = std::make_shared<platform::ObjectSource>(*offer->source);
    marked->data = node;
    marked->at = node.get();
    offer->source = marked;
    // The scene change leaves the holder behind, so the template must not depend on it.
    platform::SceneManager::LoadScene("ServicesOther");
    Frames(2);
    ASSERT_TRUE(OmbrixAds::Template) << "the template outlives the scene that loaded it";
    GameObject* window = OmbrixAds::Show();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->activeInHierarchy());
    EXPECT_TRUE(window->Find("FromTheSlot"));
    // The suffix shows that the window is a copy and not the template itself, which stays
    // available for the next call.
    EXPECT_EQ(window->name(), "OmbrixAdsCanvas(Clone)");

    // A second holder keeps the loaded template.
    platform::SceneLoader::BuildObject({{"name", "Again"}, {"components", {{{"type", "OmbrixAds"}}}}}, nullptr, "t");
    Frames(1);
    // The same object as before, so a filled slot is not loaded a second time and the change made
    // to it above is kept.
    EXPECT_EQ(OmbrixAds::Template.get(), offer);
}

}  // namespace
