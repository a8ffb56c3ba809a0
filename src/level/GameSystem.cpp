#include "level/GameSystem.h"

#include <algorithm>
#include <cmath>

#include "level/Blocks.h"
#include "level/BoostsKeeper.h"
#include "level/conditions/GameClearCondition.h"
#include "level/conditions/GameOverCondition.h"
#include "level/GameSystemMessage.h"
#include "level/LevelHooks.h"
#include "level/GetPositionOfResource.h"
#include "level/LevelConditionSetup.h"
#include "level/PieceMaker.h"
#include "level/BoardPointer.h"
#include "level/LevelDefinition.h"
#include "level/panels/LevelPanels.h"
#include "level/board/CellBoard.h"
#include "level/board/EndFlow.h"
#include "level/board/LevelSetup.h"
#include "localization/Localizator.h"
#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Mathf.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneLoader.h"
#include "platform/SceneManager.h"
#include "platform/ScriptDriver.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/world/Camera.h"
#include "platform/world/SpriteRenderer.h"
#include "services/FirebaseSendAnalytics.h"
#include "services/UnityAds.h"

using namespace platform;

platform::Ref<GameSystem> GameSystem::instance;
bool GameSystem::CalledPre = false;
GameSystem::BoostOnBacpack GameSystem::Apply = &GameSystem::Message;

namespace {

const char* const SoundsKey = "SoundButton.Sounds";
const char* const TutorialPlayKey = "Tutorial.Play";
const char* const DescriptionKey = "Bush.Tutorial.Step.2";
const char* const GuidedLevel = "Bush";

std::string GuidedBoardKey() { return "Bush.Tutorial.Step.3." + SceneManager::ActiveSceneName(); }

// The first level keeps its hand-set board until its backpack tutorial has been shown once.
bool GuidedBoardActive() {
    return SceneManager::ActiveSceneName() == GuidedLevel && PlayerPrefs::GetInt(GuidedBoardKey(), 0) == 0;
}

bool Shown(const Ref<GameObject>& o) { return o && o->activeSelf(); }
void Show(const Ref<GameObject>& o) {
    if (o && !o->activeSelf()) o->SetActive(true);
}
void Hide(const Ref<GameObject>& o) {
    if (o && o->activeSelf()) o->SetActive(false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Process-wide state

void GameSystem::Message(int /*kind*/) {}

bool GameSystem::EndWindowOpen() {
    if (LevelPanels::AnyOpen()) return true;
    GameSystem* g = instance.get();
    if (!g) return false;
    auto open = [](const Ref<GameObject>& o) { return o && o->activeInHierarchy(); };
    return open(g->EndWindow) || open(g->DeathWindow) || open(g->PostEndWindow) || open(g->DeathWindowForest);
}

void GameSystem::Reset() {
    instance = nullptr;
    CalledPre = false;
    Apply = &GameSystem::Message;
    GameClearCondition::FakeBlock_SpawnPos = {};
}

GameSystem::GameSystem() {
    Expose("Continue", &GameSystem::Continue);
    Expose("AnimatorDisable", &GameSystem::AnimatorDisable);
    Expose("BoostOn", &GameSystem::BoostOn);
    Expose("BoostOff", &GameSystem::BoostOff);
    Expose("CloseBoostTutor", &GameSystem::CloseBoostTutor);
    Expose("StartAnim", &GameSystem::StartAnim);
}

GameSystem::~GameSystem() {
    if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Loading

void GameSystem::Deserialize(const Fields& f) {
    instance = this;
    // Bounded like a level file's board: a hostile size must not allocate gigabytes.
    f.Get("_maxX", _maxX, 0, LevelDefinition::MaxSide);
    f.Get("_maxY", _maxY, 0, LevelDefinition::MaxSide);
    f.Get("_boardshape", _boardshape);
    std::vector<int> entry;
    f.Get("_blockEntry", entry);
    if (!entry.empty()) _blockEntry.assign(entry.begin(), entry.end());
    f.Get("_isPassBlank", _isPassBlank);
    f.Get("_background", _background);
    f.Get("_blockSize", _blockSize);
    f.Get("_gapX", _gapX);
    f.Get("_gapY", _gapY);
    f.Get("_blocks", _blocks);
    f.Get("_match4", _match4);
    f.Get("_match5", _match5);
    f.Get("_matchCross", _matchCross);
    f.Get("HintDelay", HintDelay);
    f.Get("Wolf", Wolf);
    f.Get("Wolf2", Wolf2);
    f.Get("Snake", Snake);
    f.Get("Wood", Wood);
    f.Get("All", All);
    f.Get("_cellSprite", _cellSprite);
    f.Get("_cellColor", _cellColor);
    // Windows live under the scene's canvas, built after this object: their paths are resolved at
    // Start, once every root of the scene exists.
    std::pair<const char*, Ref<GameObject>*> windows[] = {
        {"TutorText", &TutorText},   {"Panel", &Panel},
        {"Description", &Description}, {"TurnsEnd", &TurnsEnd},
        {"DeathWindow", &DeathWindow}, {"DeathWindowForest", &DeathWindowForest},
        {"EndWindow", &EndWindow},   {"PostEndWindow", &PostEndWindow},
        {"aud", &aud}};
    for (auto& [key, slot] : windows) {
        std::string path;
        f.Get(key, path);
        if (!path.empty()) windowPaths_.push_back({slot, path});
    }

    f.Get("level", _levelName);
    if (_levelName.empty()) return;
    std::string error;
    auto level = LevelDefinition::LoadNamed(_levelName, error);
    if (!level) {
        // A broken level file leaves an empty, inert board: the scene still opens and says why.
        Log::Error(error);
        _maxX = _maxY = 0;
        return;
    }
    ApplyLevel(*level);
    f.Get("conditions", conditionsPath_);
    level_ = std::make_shared<LevelDefinition>(*level);
}

void GameSystem::Awake() {
    instance = this;
    if (level_) MakeConditions(*level_);
}

void GameSystem::MakeConditions(const LevelDefinition& level) {
    LevelConditionSetup::Make(*this, level, conditionsPath_);
    guided_ = level.guided;
    blockers_ = level.blockers;
}

void GameSystem::ApplyLevel(const LevelDefinition& level) {
    _maxX = level.width;
    _maxY = level.height;
    _boardshape = level.shape;
    _blockEntry = level.entry;
    _isPassBlank = level.passBlank;
    _blockSize = level.cellSize;
    _gapX = level.gapX;
    _gapY = level.gapY;
    _blocks = level.pieces;
    _match4 = level.line;
    _match5 = level.bomb;
    _matchCross = level.cross;
}

void GameSystem::ResolveSceneObjects() {
    for (auto& w : windowPaths_) {
        GameObject* o = gameObject().Find(w.path);
        if (!o) o = ScriptDriver::ObjectAtPath(w.path);
        if (!o) Log::Warning("GameSystem: no object at \"" + w.path + "\"");
        *w.slot = o;
    }
    windowPaths_.clear();
}

// ---------------------------------------------------------------------------------------------
// Set-up

void GameSystem::Start() {
    instance = this;
    ResolveSceneObjects();
    if (auto* canvas = FindObjectOfType<Canvas>())
        if (!canvas->GetComponent<GetPositionOfResource>()) canvas->gameObject().AddComponent<GetPositionOfResource>();

    // Pieces standing in the scene; inactive ones are templates read by the goals, not the board's.
    std::vector<Blocks*> scenePieces;
    for (Blocks* b : FindObjectsOfType<Blocks>(true))
        if (b->gameObject().activeInHierarchy()) scenePieces.push_back(b);
    for (Blocks* b : scenePieces) {
        auto& s = b->gameObject().transform.localScale;
        s = {s.x * ScenePieceScale, s.y * ScenePieceScale, s.z};
    }
    bool guided = GuidedBoardActive();
    if (!guided) {
        for (Blocks* b : scenePieces) {
            Vector2 p = b->pos();
            if (_boards.At(int(p.x), int(p.y)) == b) _boards.Set(int(p.x), int(p.y), nullptr);
            DestroyImmediate(&b->gameObject());
        }
    }

    for (auto* m : FindObjectsOfType<GameSystemMessage>(true)) _eventObjects.push_back(m);
    Init();
    DrawCells();

    // Pieces the level design stands on the board from the start.
    auto place = [&](const std::vector<LevelDefinition::Placed>& list) {
        for (auto& p : list)
            if (!_boards.At(p.x, p.y))
                if (Blocks* b = createBlock(p.piece, p.x, p.y, CreateScale)) _boards.Set(p.x, p.y, b);
    };
    if (guided) place(guided_);
    place(blockers_);
}

void GameSystem::TakeScenePiece(Blocks& piece, int x, int y) {
    Init();
    // The board's model reads the use type the piece takes at init.
    piece.init(this);
    _boards.Set(x, y, &piece);
}

void GameSystem::LetGo(const Blocks& piece, int x, int y) { _boards.Forget(x, y, &piece); }

void GameSystem::DrawCells() {
    if (_cellSprite.empty()) return;
    GameObject* holder = Engine::Get().CreateObject("Cells", &gameObject());
    Vector2 size{_blockSize.x / Sprite::PixelsPerUnit * CellBackdropShare, _blockSize.y / Sprite::PixelsPerUnit * CellBackdropShare};
    for (int y = 0; y < _maxY; ++y)
        for (int x = 0; x < _maxX; ++x) {
            if (!IsBoardCell(x, y)) continue;
            GameObject* cell = Engine::Get().CreateObject("Cell", holder);
            Vector2 p = blockPos(x, y);
            cell->transform.localPosition = {p.x, p.y, 0};
            auto* sr = cell->AddComponent<SpriteRenderer>();
            sr->SetSprite(_cellSprite);
            sr->size = size;
            sr->color = _cellColor;
            sr->sortingOrder = CellSortingOrder;
        }
}

void GameSystem::Init() {
    if (_isInit) return;
    _boardshape = Setup().shape();
    _blockEntry = Setup().entry();
    _boards = Grid(_maxY, _maxX, _boardshape);
    fillLoop_ = StartCoroutine(FillCheck());
    _isInit = true;
    Apply = [](int kind) { BoostsKeeper::ApplyBoost(static_cast<BoostsKeeper::Kind>(kind)); };
    Ref<GameSystem> self(this);
    BoostsKeeper::Activate = [self](int index) {
        if (self) self->BoostOn(index);
    };
    BoostsKeeper::Deactivate = [self](int index) {
        if (self) self->BoostOff(index);
    };
    inputLoop_ = StartCoroutine(InputLoop());
    processLoop_ = StartCoroutine(GameProcess());
    if (PlayerPrefs::GetInt(TutorialPlayKey, 0) == 0) {
        Show(TutorText);
        Show(Panel);
        FirebaseSendAnalytics::SendProgressEvent("Main_TutorStep", 2);
    }
}

void GameSystem::OnDestroy() {
    CalledPre = false;
    if (instance == this) instance = nullptr;
}

void GameSystem::Continue() { CalledPre = true; }

void GameSystem::AnimatorDisable() {
    for (auto& c : gameObject().Components())
        if (c->TypeName() == "Animator") c->SetEnabled(false);
}

void GameSystem::BoostOn(int index) {
    _boostOn = true;
    boostIndex = index;
}

void GameSystem::BoostOff(int index) {
    _boostOn = false;
    boostIndex = index;
}

// ---------------------------------------------------------------------------------------------
// Loops

Routine GameSystem::FillCheck() {
    for (;;) {
        co_await WaitForSeconds(FillCheckPeriod);
        if (CheckFieldStable()) {
            _isFieldFull = true;
            co_return;
        }
    }
}

Routine GameSystem::InputLoop() {
    for (;;) {
        co_await WaitForSeconds(InputPeriod);
        UpdateInput();
    }
}

Routine GameSystem::GameProcess() {
    for (;;) {
        co_await WaitForSeconds(GameProcessPeriod);
        GameProcessTick();
    }
}

void GameSystem::GameProcessTick() {
    movedLastTick_ = movedThisTick_;
    movedThisTick_ = false;
    CheckWin();
    if (!Called) CheckLoss();
    HideLossWindowsDuringVideo();
    if (_updateHint) UpdateHint();
    UpdateEntryBlock();
    UpdateDropdown();
    Update3Match();
    pointer_.Latch();
    if (_boostOn && (Input::PointerHeld() || pointer_.BoostPressed())) DestroyByBoost();
    pointer_.ClearBoostPress();
    HintOnField(GetAllAvailableMoves());
}

// ---------------------------------------------------------------------------------------------
// Geometry

int GameSystem::boardshape(int y, int x) const {
    if (x < 0 || y < 0 || x >= _maxX || y >= _maxY) return 0;
    size_t i = size_t(y) * size_t(_maxX) + size_t(x);
    return i < _boardshape.size() ? _boardshape[i] : 1;
}

Vector2 GameSystem::blockPos(int x, int y) const {
    LevelSetup::Layout layout{_blockSize.x, _blockSize.y, _gapX, _gapY, 0, 0, Sprite::PixelsPerUnit};
    if (SpriteRenderer* bg = _background.get()) {
        Vector2 size = bg->DrawSize();
        layout.frameW = size.x;
        layout.frameH = size.y;
    }
    auto [px, py] = Setup().CellPosition(x, y, layout);
    return {px, py};
}

const LevelSetup& GameSystem::Setup() const {
    // The fields are the level as authored (or as a test sets it); the set-up follows them.
    if (setup_.width() != _maxX || setup_.height() != _maxY || setup_.shape() != _boardshape ||
        setup_.entry() != _blockEntry)
        setup_.Assign(_maxX, _maxY, _boardshape, _blockEntry);
    return setup_;
}

Vector2 GameSystem::blockIdx(const Blocks* b) const {
    if (!b) return {-1, -1};
    for (int x = 0; x < _maxX; ++x)
        for (int y = 0; y < _maxY; ++y)
            if (_boards.At(x, y) == b) return {float(x), float(y)};
    return {-1, -1};
}

Blocks* GameSystem::indexBlock(Vector2 worldPoint) const {
    Vector2 local = gameObject().InverseTransformPoint(worldPoint);
    for (int x = 0; x < _maxX; ++x)
        for (int y = 0; y < _maxY; ++y) {
            Blocks* b = _boards.At(x, y);
            if (!b) continue;
            Vector2 half{0.25f, 0.25f};
            if (SpriteRenderer* sr = b->_sprite.get())
                if (sr->sprite) half = sr->sprite->WorldSize() * 0.25f;
            Vector3 p = b->gameObject().transform.localPosition;
            if (std::fabs(p.x - local.x) < half.x && std::fabs(p.y - local.y) < half.y) return b;
        }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Making and removing pieces

Blocks* GameSystem::createBlock(const TemplateRef& templ, int x, int y, float k) {
    return pieces_.Make(*this, templ, x, y, k);
}

Blocks* GameSystem::createBlock(const std::vector<TemplateRef>& list, int x, int y) {
    return pieces_.Draw(*this, list, x, y, !GuidedBoardActive() && !_isFieldFull);
}

void GameSystem::DestroyBlock(int x, int y) {
    Blocks* b = _boards.At(x, y);
    if (b) {
        // A piece whose own removal is already running (a chain came back to it) is finished by
        // that outer call; scoring it again would pay twice.
        if (b->_isDestroy) return;
        _score += RemoveScore;
        EventThrow_RemoveBlockType(b->type());
        std::string typeText = std::to_string(b->type());
        for (auto& c : _overCondition)
            if (c && c->overType() == GameOverCondition::OverType::HEALTH)
                c->gameObject().SendMessage("message", typeText, SendMessageOptions::RequireReceiver);
        b->destroyEvent();
        Destroy(&b->gameObject());
    }
    _boards.Set(x, y, nullptr);
}

void GameSystem::DestroyBlock(Blocks* b) {
    if (!b) return;
    Vector2 p = b->pos();
    int x = int(p.x), y = int(p.y);
    // The piece may have left the board already (removed by a special earlier in this pass):
    // then its old cell may hold something else, which must stay.
    Blocks* there = _boards.At(x, y);
    if (there && there != b) return;
    DestroyBlock(x, y);
}

void GameSystem::DestroyBlockType(int type) {
    for (int x = 0; x < _maxX; ++x)
        for (int y = 0; y < _maxY; ++y)
            if (Blocks* b = _boards.At(x, y); b && b->type() == type) DestroyBlock(x, y);
}

void GameSystem::EventThrow_UpdateScore() {
    for (auto& e : _eventObjects)
        if (e) e->UpdateScore(_score);
}

void GameSystem::EventThrow_RemoveBlockType(int type) {
    for (auto& e : _eventObjects)
        if (e) e->RemoveBlock(type);
}

void GameSystem::EventThrow_RemoveThreeorMoreBlockType(int type) {
    for (auto& e : _eventObjects)
        if (e) e->RemoveThreeOrMore(type);
}

// ---------------------------------------------------------------------------------------------
// Input and swaps

void GameSystem::UpdateInput() { pointer_.Poll(*this); }

bool GameSystem::swapBlock(Vector2 p1, Vector2 p2) {
    int x1 = int(p1.x), y1 = int(p1.y), x2 = int(p2.x), y2 = int(p2.y);
    Blocks* a = _boards.At(x1, y1);
    Blocks* b = _boards.At(x2, y2);
    if ((a && !a->_canMove) || (b && !b->_canMove)) {
        // A caller that moved the codes ahead (gravity, the reshuffle) gets them back as they are.
        _boards.Set(x1, y1, a);
        _boards.Set(x2, y2, b);
        return false;
    }
    if (a) {
        a->movePos(x2, y2);
        // The first accepted swap frees pieces a tutorial froze; a piece its template makes
        // immovable (a rock) stays where it is for the whole level.
        if (!piecesReleased_) {
            piecesReleased_ = true;
            for (Blocks* piece : FindObjectsOfType<Blocks>(true)) {
                piece->SetEnabled(true);
                piece->_canMove = !piece->Immovable();
            }
        }
        Hide(TutorText);
        Hide(Panel);
        if (!descriptionWaiting_ && Description && !Description->activeSelf()) {
            descriptionWaiting_ = true;
            StartCoroutine(WaitForDescription());
        }
        StopAnim();
    }
    if (b) b->movePos(x1, y1);
    _boards.Set(x2, y2, a);
    _boards.Set(x1, y1, b);
    _updateHint = true;
    return true;
}

bool GameSystem::swapBlock(Blocks* a, Blocks* b) {
    if (!a || !b) return false;
    return swapBlock(a->pos(), b->pos());
}

bool GameSystem::isBlocksMoveToAnim() const { return _boards.AnyGliding(); }

Routine GameSystem::WaitForDescription() {
    while (Description && !Description->activeSelf()) {
        co_await WaitForSeconds(DescriptionPeriod);
        if (!Description) break;
        if (PlayerPrefs::GetInt(DescriptionKey, 0) == 0 && CheckFieldStable()) {
            Description->SetActive(true);
            PlayerPrefs::SetInt(DescriptionKey, 1);
        }
        // Once the window has been seen in an earlier run there is nothing left to wait for.
        if (PlayerPrefs::GetInt(DescriptionKey, 0) == 1) break;
    }
    descriptionWaiting_ = false;
}

// ---------------------------------------------------------------------------------------------
// Matching

GameSystem::MatchResult GameSystem::match3Check() const { return match3Check(_boards); }

GameSystem::Group* GameSystem::findListInBlockList(Blocks* b, std::vector<Group>& list, const Group* skip) {
    for (auto& g : list) {
        if (&g == skip) continue;
        if (std::find(g.begin(), g.end(), b) != g.end()) return &g;
    }
    return nullptr;
}

std::vector<size_t> GameSystem::findListInBlockListAll(Blocks* b, const std::vector<Group>& list) {
    std::vector<size_t> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (std::find(list[i].begin(), list[i].end(), b) != list[i].end()) out.push_back(i);
    return out;
}

void GameSystem::GetDistinctValues(Group& group) {
    Group out;
    out.reserve(group.size());
    for (Blocks* b : group)
        if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    group.swap(out);
}

const GameSystem::Group* GameSystem::extractMatch(const MatchResult& result) {
    if (!result.first.empty()) return &result.first.front();
    if (!result.second.empty()) return &result.second.front();
    return nullptr;
}

GameSystem::MatchResult GameSystem::match3Check(const Grid& grid) const { return ToPieces(ScanGrid(grid), grid); }

CellBoard::Scan GameSystem::ScanGrid(const Grid& grid) {
    // Every cell counts, so a piece passing through a blank cell lines up where it stands.
    return grid.Codes().FindMatches();
}

GameSystem::MatchResult GameSystem::ToPieces(const CellBoard::Scan& scan, const Grid& grid) {
    MatchResult result;
    auto carry = [&](const std::vector<CellBoard::Group>& from, std::vector<Group>& to) {
        to.reserve(from.size());
        for (const auto& g : from) {
            Group& out = to.emplace_back();
            out.reserve(g.size());
            for (int cell : g)
                if (Blocks* b = grid.At(cell % grid.cols(), cell / grid.cols())) out.push_back(b);
        }
    };
    carry(scan.lines, result.first);
    carry(scan.crossings, result.second);
    return result;
}

void GameSystem::noticeDestroyToNearBlock(Blocks* b) {
    Vector2 p = b->pos();
    int x = int(p.x), y = int(p.y);
    const int dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (Blocks* n = _boards.At(x + dx[i], y + dy[i])) n->nearBlockDestroyed();
}

void GameSystem::Update3Match() {
    // Most passes meet a board with no line and no swap to settle: nothing to do, whether or not
    // pieces glide, so the cheaper question comes first.
    if (!_swapTest1 && !_boards.Codes().AnyLine()) return;
    if (isBlocksMoveToAnim()) return;
    CellBoard::Scan scan = ScanGrid(_boards);
    MatchResult found = ToPieces(scan, _boards);
    auto& lines = found.first;
    auto& crossings = found.second;

    auto tally = [this](const std::vector<Group>& groups) {
        for (const Group& g : groups) {
            for (Blocks* p : g) {
                Vector3 w = p->gameObject().Position();
                GameClearCondition::FakeBlock_SpawnPos = {w.x, w.y};
            }
            if (g.size() >= 3)
                for (size_t i = 0; i + 2 < g.size(); ++i) EventThrow_RemoveThreeorMoreBlockType(g.back()->type());
        }
    };
    tally(lines);
    tally(crossings);

    if (_swapTest1) {
        if (!lines.empty() || !crossings.empty()) {
            // The message reaches every component of an object, so an object that holds both a
            // moves limit and a turns goal is told once: each condition counts the swap once.
            std::vector<GameObject*> told;
            auto tell = [&](GameObject& o) {
                if (std::find(told.begin(), told.end(), &o) != told.end()) return;
                told.push_back(&o);
                o.SendMessage("message", "move", SendMessageOptions::RequireReceiver);
            };
            for (auto& c : _overCondition)
                if (c && c->overType() == GameOverCondition::OverType::MOVE) tell(c->gameObject());
            for (auto& c : _clearCondition)
                if (c && c->clearType() == GameClearCondition::ClearType::TURNS) tell(c->gameObject());
        } else if (Blocks* a = _swapTest1.get(); a && !a->IsDestroying()) {
            // A partner that went during the swap (a bomb firing) leaves nothing to swap back.
            if (Blocks* b = _swapTest2.get(); b && !b->IsDestroying()) swapBlock(a, b);
        }
        _swapTest1 = nullptr;
        _swapTest2 = nullptr;
    }

    // The swap's pieces, by the cells they stand in now, choose where a special appears.
    auto cellOf = [this](const Ref<Blocks>& r) {
        Blocks* b = r.get();
        if (!b) return -1;
        Vector2 p = b->pos();
        int x = int(p.x), y = int(p.y);
        return _boards.At(x, y) == b ? y * _maxX + x : -1;
    };
    int moved1 = cellOf(_lastMovedBlock1), moved2 = cellOf(_lastMovedBlock2);
    int removed = 0;
    int lastType = 0;
    auto remove = [&](const Group& g, const CellBoard::Group& cells, bool crossing) {
        CellBoard::Special kind = CellBoard::SpecialOf(cells, crossing);
        int target = CellBoard::SpecialCell(cells, moved1, moved2);
        for (Blocks* p : g) {
            ++removed;
            lastType = p->type();
            noticeDestroyToNearBlock(p);
            DestroyBlock(p);
        }
        const std::vector<TemplateRef>* list = kind == CellBoard::Special::Line   ? &_match4
                                               : kind == CellBoard::Special::Bomb  ? &_match5
                                               : kind == CellBoard::Special::Cross ? &_matchCross
                                                                                   : nullptr;
        int x = target % _maxX, y = target / _maxX;
        if (!list || list->empty() || _boards.At(x, y)) return;
        if (Blocks* b = createBlock(*list, x, y)) _boards.Set(x, y, b);
    };
    for (size_t i = 0; i < lines.size(); ++i) remove(lines[i], scan.lines[i], false);
    for (size_t i = 0; i < crossings.size(); ++i) remove(crossings[i], scan.crossings[i], true);
    if (removed > 2) {
        EnemyStrike(removed, lastType);
        PlayMatchSound(lastType, removed - 2);
    }
    if (removed >= 1) {
        _score += MatchScore * removed;
        EventThrow_UpdateScore();
    }
}

void GameSystem::PlayMatchSound(int lastType, int times) {
    if (PlayerPrefs::GetInt(SoundsKey, 1) != 1 || !aud) return;
    const std::string& clip = lastType == BleedEnemyType   ? Wolf2
                              : lastType == WoundEnemyType ? Wolf
                              : lastType == PoisonEnemyType ? Snake
                              : lastType == 2              ? Wood
                                                           : All;
    AudioSource* source = aud->GetComponent<AudioSource>();
    if (!source) return;
    for (int i = 0; i < times; ++i) {
        // Each play restarts the same source, so the player hears one sound per pass.
        source->clip = clip;
        source->Play();
    }
}

void GameSystem::PlayEffectSound(const std::string& clip) {
    if (PlayerPrefs::GetInt(SoundsKey, 1) != 1 || !aud) return;
    if (AudioSource* source = aud->GetComponent<AudioSource>()) source->PlayOneShot(clip);
}

// ---------------------------------------------------------------------------------------------
// Gravity and refill

void GameSystem::UpdateEntryBlock() {
    for (auto [x, top] : Setup().EntryCells()) {
        if (_boards.At(x, top)) continue;
        if (Blocks* b = createBlock(_blocks, x, top)) {
            _boards.Set(x, top, b);
            _updateHint = true;
            movedThisTick_ = true;
        }
    }
}

int GameSystem::findMovableDown(int x, int s) const {
    SyncBoard();
    return _boards.Codes().FindFallTarget(x, s, _isPassBlank);
}

void GameSystem::UpdateDropdown() {
    for (const CellBoard::Move& m : SyncBoard().Gravity(_isPassBlank)) {
        Vector2 from{float(m.from % _maxX), float(m.from / _maxX)}, to{float(m.to % _maxX), float(m.to / _maxX)};
        if (swapBlock(to, from)) movedThisTick_ = true;
    }
}

bool GameSystem::CheckFieldStable() const {
    for (int y = 0; y < _maxY; ++y)
        for (int x = 0; x < _maxX; ++x)
            if (boardshape(y, x) != 0 && !_boards.At(x, y)) return false;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Move check, hints and reshuffle

CellBoard& GameSystem::SyncBoard(Mobility mobility) const {
    CellBoard& codes = _boards.Codes();
    if (mobility == Mobility::Now) _boards.RefreshMobility();
    codes.UseMobilityByNature(mobility == Mobility::ByNature);
    return codes;
}

bool GameSystem::FirstMatchingSwap(Vector2& from, Vector2& to) const {
    if (_maxX <= 0 || _maxY <= 0) return false;
    int fx, fy, tx, ty;
    if (!SyncBoard().FirstLegalMove(fx, fy, tx, ty)) return false;
    from = {float(fx), float(fy)};
    to = {float(tx), float(ty)};
    return true;
}

bool GameSystem::HasAvailableMove() const {
    if (_maxX <= 0 || _maxY <= 0) return false;
    // A guided board frozen for its animation is not dead: only rocks count as immovable here.
    CellBoard& codes = _boards.Codes();
    codes.UseMobilityByNature(true);
    bool found = codes.HasMove();
    codes.UseMobilityByNature(false);
    return found;
}

bool GameSystem::IsSettled() const {
    if (!CheckFieldStable() || isBlocksMoveToAnim() || _swapTest1 || movedThisTick_ || movedLastTick_ ||
        MissileInFlight())
        return false;
    return !_boards.Codes().AnyLine();
}

void GameSystem::TrackMissile(GameObject* missile) {
    std::erase_if(missiles_, [](const Ref<GameObject>& m) { return !m || m->IsDestroying(); });
    if (missile) missiles_.push_back(missile);
}

bool GameSystem::MissileInFlight() const {
    for (auto& m : missiles_)
        if (m && !m->IsDestroying()) return true;
    return false;
}

void GameSystem::UpdateHint() {
    // Mid-cascade the board is not what the player will face: wait until it stands still and
    // full, keeping the request.
    if (!IsSettled()) return;
    // Once a window has decided the play, the board behind it stays as the player left it: no
    // banner behind the win window, no reshuffle under it.
    if (EndWindowOpen()) return;
    _updateHint = false;
    if (HasAvailableMove()) return;
    if (_isFieldFull) {
        Show(TurnsEnd);
        ShakeBoard();
    }
}

std::vector<Vector2> GameSystem::GetAllAvailableMoves() const {
    std::vector<Vector2> out;
    if (isBlocksMoveToAnim() || HighlightedBlock || !CheckFieldStable()) return out;
    CellBoard& codes = SyncBoard(Mobility::ByNature);
    for (auto [x, y] : codes.MoveCandidates()) out.push_back({float(x), float(y)});
    codes.UseMobilityByNature(false);
    return out;
}

void GameSystem::HintOnField(std::vector<Vector2> candidates) {
    if (isBlocksMoveToAnim() || HighlightedBlock || !CheckFieldStable() || HintActiveNow || EndWindowOpen()) return;
    // A line waiting for the next pass is not a dead board.
    if (_swapTest1 || _boards.Codes().AnyLine()) return;
    CellBoard& codes = SyncBoard();
    std::vector<std::pair<int, int>> cells;
    cells.reserve(candidates.size());
    for (Vector2 c : candidates) cells.push_back({int(c.x), int(c.y)});
    int cell = codes.PickHint(std::move(cells), IsEnemyType, [](int n) { return Random::Range(0, n); });
    if (cell < 0) {
        Show(TurnsEnd);
        ShakeBoard();
        return;
    }
    Blocks* b = _boards.At(cell % _maxX, cell / _maxX);
    HighlightedBlock = &b->gameObject();
    Invoke("StartAnim", HintDelay);
    HintActiveNow = true;
}

void GameSystem::StartAnim() {
    GameObject* o = HighlightedBlock.get();
    if (!_isFieldFull || !o || o->IsDestroying()) return;
    Blocks* b = o->GetComponent<Blocks>();
    if (!b) return;
    if (!OriginalBlockScale.count(b->type())) OriginalBlockScale[b->type()] = o->transform.localScale;
    if (hintPulse_) StopCoroutine(hintPulse_);
    hintPulse_ = StartCoroutine(AnimateHint(o));
}

Routine GameSystem::AnimateHint(Ref<GameObject> target) {
    for (;;) {
        co_await WaitForSeconds(HintPulsePeriod);
        GameObject* o = target.get();
        if (!HintActiveNow || !o) co_return;
        Blocks* b = o->GetComponent<Blocks>();
        if (!b) co_return;
        Vector3 s = OriginalBlockScale[b->type()];
        float v = Time::Now() / HintPulseSlowdown;
        o->transform.localScale = {s.x + Mathf::PingPong(v, HintPulseShare * s.x),
                                   s.y + Mathf::PingPong(v, HintPulseShare * s.y), s.z};
    }
}

void GameSystem::StopAnim() {
    if (!_isFieldFull) {
        HighlightedBlock = nullptr;
        return;
    }
    CancelInvoke("StartAnim");
    if (hintPulse_) {
        StopCoroutine(hintPulse_);
        hintPulse_ = {};
    }
    if (!OriginalBlockScale.empty())
        for (Blocks* b : FindObjectsOfType<Blocks>(true)) {
            auto it = OriginalBlockScale.find(b->type());
            if (it != OriginalBlockScale.end()) b->gameObject().transform.localScale = it->second;
        }
    HintActiveNow = false;
    HighlightedBlock = nullptr;
}

void GameSystem::ShakeBoard() {
    for (const CellBoard::Move& m : SyncBoard().Reshuffle([] { return Random::Range(0, 2) == 0; }))
        swapBlock(Vector2{float(m.from % _maxX), float(m.from / _maxX)}, Vector2{float(m.to % _maxX), float(m.to / _maxX)});
}

// ---------------------------------------------------------------------------------------------
// Enemies, boosts, win and loss

void GameSystem::EnemyStrike(int removed, int lastType) {
    if (removed <= 2 || !IsEnemyType(lastType) || _overCondition.empty() || !_overCondition[0]) return;
    GameObject& target = _overCondition[0]->gameObject();
    std::vector<GameOverCondition*> takers;
    for (auto* c : target.GetComponents<GameOverCondition>())
        if (c->AttackReferenceType() == lastType) takers.push_back(c);
    if (takers.empty()) return;
    for (auto* c : takers) c->SetCountAttack(removed - 2);
    target.SendMessage("message", std::to_string(lastType), SendMessageOptions::RequireReceiver);
    for (auto* c : takers)
        if (c->IsAlive()) c->SetCountAttack(0);
}

void GameSystem::DestroyByBoost() {
    // The press of this tick, even one already released, else where the pointer is held.
    Blocks* p = indexBlock(pointer_.BoostPoint());
    if (!p || !IsEnemyType(p->type())) return;
    if (boostIndex == LanceIndex) {
        DestroyBlock(p);
        CloseBoostTutor();
        _boostOn = false;
        if (Apply) Apply(LanceKind);
    } else if (boostIndex == TorchIndex) {
        Vector2 cell = p->pos();
        int c = int(cell.x), r = int(cell.y);
        int secondCell = SyncBoard().TorchSecond(c, r, IsEnemyType);
        Blocks* second = secondCell < 0 ? nullptr : _boards.At(secondCell % _maxX, secondCell / _maxX);
        DestroyBlock(p);
        // The torch is spent whenever it burned an enemy, a lone one on the bottom row included.
        _boostOn = false;
        if (Apply) Apply(TorchKind);
        if (second) DestroyBlock(second);
    }
}

void GameSystem::CloseBoostTutor() {
    Engine::Get().VisitAll(true, [](GameObject* o) {
        for (auto& c : o->Components())
            if (c->IsAlive() && c->TypeName() == "TutorialBoostUsage") c->ReceiveMessage("Close", {});
    });
}

bool GameSystem::RewardedVideoOnScreen() { return UnityAds::VideoOnScreen(); }

void GameSystem::CheckWin() {
    EndFlow::WinState state;
    for (auto& c : _clearCondition)
        if (c && c->isClear()) state.anyClear = true;
    state.called = Called;
    state.hasWindows = EndWindow && DeathWindow;
    state.deathUp = Shown(DeathWindow);
    state.calledDeath = CalledDeath;
    EndFlow::Win win = EndFlow::WinCheck(state, [this] { return IsSettled(); });
    if (win == EndFlow::Win::No) return;
    if (win == EndFlow::Win::OpenOverTheOffer) Hide(DeathWindow);
    Hide(PostEndWindow);
    EndFlow::WinReport report = EndFlow::WinReports(SceneManager::ActiveSceneName(), LevelHooks::Episode());
    for (const std::string& key : report.missions) LevelHooks::PlayedOnLocation(Localizator::GetTextValue(key));
    for (const auto& [key, value] : report.flags) PlayerPrefs::SetInt(key, value);
    Show(EndWindow);
    Called = true;
}

void GameSystem::CheckLoss() {
    std::vector<EndFlow::Condition> conditions;
    conditions.reserve(_overCondition.size());
    for (auto& c : _overCondition) {
        if (!c) continue;
        EndFlow::Over kind = EndFlow::Over::Move;
        switch (c->overType()) {
            case GameOverCondition::OverType::HEALTH: kind = EndFlow::Over::Health; break;
            case GameOverCondition::OverType::DAMAGE: kind = EndFlow::Over::Damage; break;
            case GameOverCondition::OverType::MOVE: kind = EndFlow::Over::Move; break;
            case GameOverCondition::OverType::TIME: kind = EndFlow::Over::Time; break;
        }
        conditions.push_back({kind, c->isOver()});
    }
    EndFlow::LossState state;
    state.video = RewardedVideoOnScreen();
    state.deathUp = Shown(DeathWindow);
    state.postUp = Shown(PostEndWindow);
    state.calledPre = CalledPre;
    state.calledDeath = CalledDeath;
    state.forest = SceneManager::ActiveSceneName() == "Forest" && DeathWindowForest;
    EndFlow::LossWindows w = EndFlow::Loss(conditions, state, [this] { return IsSettled(); });
    CalledDeath = w.calledDeath;
    if (w.showDeath) Show(DeathWindow);
    else if (w.hide) Hide(DeathWindow);
    if (w.showPost) Show(PostEndWindow);
    else if (w.hide) Hide(PostEndWindow);
    if (w.showForest) Show(DeathWindowForest);
}

void GameSystem::HideLossWindowsDuringVideo() {
    if (!RewardedVideoOnScreen()) return;
    Hide(DeathWindow);
    Hide(PostEndWindow);
}
