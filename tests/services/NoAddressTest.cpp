// The build as shipped names no service address: a whole start, the consent, the camp and the map
// must not ask the web client for anything, so no request and no name lookup leave the machine.
#include <gtest/gtest.h>

#include "ServicesTestSupport.h"
#include "app/GameRegistry.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "services/ManagerNotify.h"
#include "services/OmbrixClient.h"
#include "services/PrivacyPolicyApplyWindow.h"

using servicestest::ServicesTest;

namespace {

class NoAddressTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        RegisterGameComponents();
        ASSERT_TRUE(platform::Settings::Load(platform::Settings::DefaultPath()));
    }
};

TEST_F(NoAddressTest, TheShippedSettingsNameNoAddressAndTheGameAsksTheWebClientForNothing) {
    EXPECT_EQ(platform::Settings::Get(ManagerNotify::BaseUrlSetting), "");
    EXPECT_EQ(platform::Settings::Get(OmbrixClient::BaseUrlSetting), "");
    EXPECT_FALSE(platform::Settings::GetBool(platform::Http::PlainLoopbackSetting));

    engine->LoadSceneNow("Start");
    Frames(120);
    auto* consent = platform::FindObjectOfType<PrivacyPolicyApplyWindow>(true);
    ASSERT_NE(consent, nullptr) << "the first run shows the consent window";
    consent->CheckBoxChanged();
    consent->ApplyPolicy();
    Frames(240);
    ManagerNotify::BuildPostNotifiaction(60, "ManagerNotify.PushText.Build.Bonfire");
    for (const char* scene : {"Home", "Map", "Start"}) {
        engine->LoadSceneNow(scene);
        Frames(120);
    }
    EXPECT_EQ(platform::Http::Asked(), 0u);
}

}  // namespace
