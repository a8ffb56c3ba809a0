/*
 * Keeps elapsed time, a building flag and a finished flag for each id in static arrays. AddSecond,
 * AddTime and DeltaAsume all go through Advance, which sets the finished flag. The setters change
 * memory only, so SaveAllBuildingsParameters has to follow if a change is to last. For time spent
 * away, SaveOutDate stores the leaving date and DeltaAsume credits the interval to the buildings
 * in progress, which requires their flags to be loaded first.
 */
#include "camp/BuildingsState.h"

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Time.h"
#include "survivor/NISTTime.h"
#include "survivor/TutorialGate.h"

using platform::PlayerPrefs;
using Id = BuildingsState::BuildingsTimeParameters;

std::array<float, BuildingsState::TimedCount> BuildingsState::BuildTimes = {60, 600, 900, 1200};
bool BuildingsState::RememberBuild = false;
std::array<float, BuildingsState::IdentifierCount> BuildingsState::_BuildTimes{};
std::array<bool, BuildingsState::IdentifierCount> BuildingsState::_isBuilding{};
std::array<bool, BuildingsState::IdentifierCount> BuildingsState::_isFinish{};

namespace {
// An invalid id becomes 0, which keeps the access in bounds but points at a real entry. Callers
// therefore test Valid, or GetBuilidngState, before they write.
size_t Index(Id id) {
    int i = static_cast<int>(id);
    return i >= 0 && i < BuildingsState::IdentifierCount ? size_t(i) : 0;
}
bool Valid(Id id) { return static_cast<int>(id) >= 0 && static_cast<int>(id) < BuildingsState::IdentifierCount; }
}  // namespace

std::string BuildingsState::NameOf(Id id) {
    // The order follows the id values, and the names form part of the stored keys, so renaming one
    // would lose its saved state.
    static const char* const names[] = {"Fire",   "Hut",    "Palisade",    "Raft",        "Bonfire",
                                        "Canopy", "Abatis", "LargeCanopy", "LargeAbatis", "LargeBonfire"};
    return Valid(id) ? names[Index(id)] : "";
}

void BuildingsState::LoadAllBuildingsParameters() {
    for (int i = 0; i < IdentifierCount; ++i) {
        std::string n = NameOf(static_cast<Id>(i));
        _BuildTimes[size_t(i)] = PlayerPrefs::GetFloat("BuildingsTimeParameters._BuildTimes" + n, 0);
        // Any stored text other than "false" reads as true; a missing key reads as false.
        _isBuilding[size_t(i)] = PlayerPrefs::GetString("BuildingsTimeParameters._isBuilding" + n, "false") != "false";
        _isFinish[size_t(i)] = PlayerPrefs::GetString("BuildingsTimeParameters._isFinish" + n, "false") != "false";
    }
}

void BuildingsState::SaveAllBuildingsParameters() {
    for (int i = 0; i < IdentifierCount; ++i) {
        std::string n = NameOf(static_cast<Id>(i));
        PlayerPrefs::SetFloat("BuildingsTimeParameters._BuildTimes" + n, _BuildTimes[size_t(i)]);
        PlayerPrefs::SetString("BuildingsTimeParameters._isBuilding" + n, _isBuilding[size_t(i)] ? "true" : "false");
        PlayerPrefs::SetString("BuildingsTimeParameters._isFinish" + n, _isFinish[size_t(i)] ? "true" : "false");
    }
}

void BuildingsState::ClearAllBuildingsParameters() {
    _BuildTimes.fill(0);
    _isBuilding.fill(false);
    _isFinish.fill(false);
    SaveAllBuildingsParameters();
}

void BuildingsState::SetBuilidngState(Id id) {
    if (Valid(id)) _isBuilding[Index(id)] = true;
}
void BuildingsState::SetBuilidngFinishState(Id id) {
    if (Valid(id)) _isFinish[Index(id)] = true;
}
bool BuildingsState::GetBuilidngState(Id id) { return Valid(id) && _isBuilding[Index(id)]; }
bool BuildingsState::GetBuilidngFinishState(Id id) { return Valid(id) && _isFinish[Index(id)]; }
float BuildingsState::GetBuilidngCurrentTime(Id id) { return Valid(id) ? _BuildTimes[Index(id)] : 0; }

// With a build time of 600, an elapsed 590 plus 15 gives 605, so the building is finished and no
// longer in progress. The elapsed time keeps the 605.
void BuildingsState::Advance(Id id, float seconds) {
    size_t i = Index(id);
    _BuildTimes[i] += seconds;
    // Buildings without a build time never finish by time.
    if (i < size_t(TimedCount) && _BuildTimes[i] >= BuildTimes[i]) {
        _isBuilding[i] = false;
        _isFinish[i] = true;
    }
}

void BuildingsState::AddSecond(Id id) {
    // Both end steps are included. The freeze applies to this per-frame path only, not to AddTime
    // or DeltaAsume.
    if (int step = TutorialGate::MainStep(); step >= FrozenFirstStep && step <= FrozenLastStep) return;
    if (!GetBuilidngState(id)) return;
    Advance(id, platform::Time::DeltaTime());
}

void BuildingsState::AddTime(Id id, float time) {
    if (!GetBuilidngState(id)) return;
    platform::Log::Info("Add time call");
    // A negative time counts as zero, so progress never runs backwards.
    Advance(id, time >= 0 ? time : 0);
}

void BuildingsState::SaveOutDate() {
    PlayerPrefs::SetString(OutTimeKey, platform::Clock::Format(NISTTime::GetNISTDate()));
}

void BuildingsState::ClearOutDate() { PlayerPrefs::SetString(OutTimeKey, ""); }

// The stored date is left in place, so a second call without ClearOutDate or SaveOutDate in
// between would credit the same absence again.
void BuildingsState::DeltaAsume() {
    std::string text = PlayerPrefs::GetString(OutTimeKey, "");
    if (text.empty()) return;
    // A date that does not parse counts as the earliest date: the whole interval is credited.
    auto then = platform::Clock::Parse(text).value_or(platform::DateTime{0});
    double away = platform::Clock::Seconds(then, NISTTime::GetNISTDate());
    // A present date earlier than the stored one credits nothing.
    if (away < 0) return;
    for (int i = 0; i < IdentifierCount; ++i)
        if (_isBuilding[size_t(i)]) Advance(static_cast<Id>(i), static_cast<float>(away));
}

// Restores the starting values in memory without touching the stored ones, whereas
// ClearAllBuildingsParameters also saves the cleared state.
void BuildingsState::Reset() {
    _BuildTimes.fill(0);
    _isBuilding.fill(false);
    _isFinish.fill(false);
    RememberBuild = false;
    BuildTimes = {60, 600, 900, 1200};
}
