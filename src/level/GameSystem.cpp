/*
 * Runs the match board: it holds the pieces in _boards and on each tick refills, drops, matches
 * and reacts to input. Deserialize reads the authored fields or a named level, Awake makes that
 * level's conditions, and Start takes the scene's pieces and calls Init, which builds the grid,
 * connects the boosts and starts the loops. Gravity, hints and reshuffles are worked out on the
 * cell codes of CellBoard and carried over to the pieces by swapBlock, so codes and pieces have to
 * stay in step. DestroyBlock removes a piece, adds to the score and notifies the listeners.
 */
#include "level/GameSystem.h"

#include <algorithm>
#include <cmath>

#include "level/Blocks.h"
#include "level/BoostsKeeper.h"
#include "level/GameSystemMessage.h"
#include "level/GetPositionOfResource.h"
#include "level/LevelDefinition.h"
#include "level/conditions/GameClearCondition.h"
#include "level/conditions/GameOverCondition.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/world/SpriteRenderer.h"
#include "services/UnityAds.h"

using namespace platform;

platform::Ref<GameSystem> GameSystem::instance;
bool GameSystem::CalledPre = false;
GameSystem::BoostOnBacpack GameSystem::Apply = &GameSystem::Message;

namespace {

const char* const GuidedLevel = "Bush";

// Has to equal the key that BushBackpack stores, its TutorialKeyBase plus the scene name: once
// that tutorial has been shown, the board no longer counts as guided.
std::string GuidedBoardKey() { return "Bush.Tutorial.Step.3." + SceneManager::ActiveSceneName(); }

}  // namespace

bool GameSystem::GuidedBoardActive() {
    return SceneManager::ActiveSceneName() == GuidedLevel && PlayerPrefs::GetInt(GuidedBoardKey(), 0) == 0;
}

// ---------------------------------------------------------------------------------------------
// Process-wide state

void GameSystem::Message(int /*kind*/) {}

void GameSystem::ShowWindow(const Ref<GameObject>& o) {
    if (o && !o->activeSelf()) o->SetActive(true);
}

void GameSystem::HideWindow(const Ref<GameObject>& o) {
    if (o && o->activeSelf()) o->SetActive(false);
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
    // HintOnField schedules StartAnim by this string, so the name has to stay the same there if it
    // changes here.
    Expose("StartAnim", &GameSystem::StartAnim);
}

GameSystem::~GameSystem() {
    // A newer controller may have put itself into the static already, and the old one must not
    // clear it.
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
    // An absent or empty list leaves the member as it was.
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
    std::pair<const char*, Ref<GameObject>*> windows[] = {{"TutorText", &TutorText},
                                                          {"Panel", &Panel},
                                                          {"Description", &Description},
                                                          {"TurnsEnd", &TurnsEnd},
                                                          {"DeathWindow", &DeathWindow},
                                                          {"DeathWindowForest", &DeathWindowForest},
                                                          {"EndWindow", &EndWindow},
                                                          {"PostEndWindow", &PostEndWindow},
                                                          {"aud", &aud}};
    for (auto& [key, slot] : windows) {
        std::string path;
        f.Get(key, path);
        // Keeps the address of the member next to its path, so this object must not move in memory
        // before ResolveWindows has used it.
        if (!path.empty()) windowPaths_.push_back({slot, path});
    }

    f.Get("level", _levelName);
    // Without a level name the fields read above are the board itself, and Awake has no level to
    // make conditions from.
    if (_levelName.empty()) return;
    std::string error;
    auto level = LevelDefinition::LoadNamed(_levelName, error);
    if (!level) {
        // A broken level file leaves an empty, inert board: the scene still opens and says why.
        Log::Error(error);
        _maxX = _maxY = 0;
        return;
    }
    // The level file wins over the board fields read from the scene above.
    ApplyLevel(*level);
    f.Get("conditions", conditionsPath_);
    // The conditions are made in Awake, so the parsed level has to outlive this call.
    level_ = std::make_shared<LevelDefinition>(*level);
}

void GameSystem::Awake() {
    instance = this;
    if (level_) MakeConditions(*level_);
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

// ---------------------------------------------------------------------------------------------
// Set-up

void GameSystem::Start() {
    instance = this;
    ResolveWindows();
    if (auto* canvas = FindObjectOfType<Canvas>())
        if (!canvas->GetComponent<GetPositionOfResource>()) canvas->gameObject().AddComponent<GetPositionOfResource>();

    // Asked once, so that taking the scene's pieces and placing the guided ones below go by the
    // same answer.
    bool guided = GuidedBoardActive();
    TakeScenePieces(guided);
    // The argument also brings in listeners on inactive objects.
    for (auto* m : FindObjectsOfType<GameSystemMessage>(true)) _eventObjects.push_back(m);
    Init();
    DrawCells();
    // Pieces the level design stands on the board from the start.
    if (guided) PlacePieces(guided_);
    PlacePieces(blockers_);
}

void GameSystem::TakeScenePiece(Blocks& piece, int x, int y) {
    // The grid has to exist before a piece can be set on it, and this may be the first call to
    // need it.
    Init();
    // The board's model reads the use type the piece takes at init.
    piece.init(this);
    _boards.Set(x, y, &piece);
}

void GameSystem::LetGo(const Blocks& piece, int x, int y) { _boards.Forget(x, y, &piece); }

void GameSystem::Init() {
    // TakeScenePiece and Start both call this. A second run would replace the grid and lose the
    // pieces already on it.
    if (_isInit) return;
    _boardshape = Setup().shape();
    _blockEntry = Setup().entry();
    // Grid takes the height first, while At and Set take x first.
    _boards = Grid(_maxY, _maxX, _boardshape);
    _isInit = true;
    Apply = [](int kind) { BoostsKeeper::ApplyBoost(static_cast<BoostsKeeper::Kind>(kind)); };
    // The callbacks are static and can outlast this controller, so they hold a Ref and do nothing
    // once it is gone.
    Ref<GameSystem> self(this);
    BoostsKeeper::Activate = [self](int index) {
        if (self) self->BoostOn(index);
    };
    BoostsKeeper::Deactivate = [self](int index) {
        if (self) self->BoostOff(index);
    };
    StartLoops();
    OpenGuide();
}

void GameSystem::OnDestroy() {
    // The flag is static and would otherwise carry over into the next level.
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

void GameSystem::GameProcessTick() {
    // UpdateHint runs before this tick's refill and gravity, while movedThisTick_ is still false,
    // so IsSettled has to see the last tick's movement as well.
    movedLastTick_ = movedThisTick_;
    movedThisTick_ = false;
    CheckWin();
    if (!Called) CheckLoss();
    HideLossWindowsDuringVideo();
    if (_updateHint) UpdateHint();
    // The order matters: new pieces enter first, gravity can move them in the same tick, and
    // matching then sees the result of both.
    UpdateEntryBlock();
    UpdateDropdown();
    Update3Match();
    LatchPointer();
    // boostPress_ lets a press count even when the pointer is no longer held. It is cleared right
    // after, so one press serves one tick at most.
    if (_boostOn && (Input::PointerHeld() || boostPress_)) DestroyByBoost();
    boostPress_ = false;
    HintOnField(GetAllAvailableMoves());
}

// ---------------------------------------------------------------------------------------------
// Geometry

int GameSystem::boardshape(int y, int x) const {
    // Cells off the board read as 0, which CheckFieldStable takes as no cell. A cell on the board
    // but past the end of a short list reads as 1, so it is open. With _maxX 5, x 3 and y 2 read
    // index 13.
    if (x < 0 || y < 0 || x >= _maxX || y >= _maxY) return 0;
    size_t i = size_t(y) * size_t(_maxX) + size_t(x);
    return i < _boardshape.size() ? _boardshape[i] : 1;
}

Vector2 GameSystem::blockPos(int x, int y) const {
    LevelSetup::Layout layout{_blockSize.x, _blockSize.y, _gapX, _gapY, 0, 0, Sprite::PixelsPerUnit};
    // Without a background the frame stays 0 by 0 in the layout.
    if (SpriteRenderer* bg = _background.get()) {
        Vector2 size = bg->DrawSize();
        layout.frameW = size.x;
        layout.frameH = size.y;
    }
    auto [px, py] = Setup().CellPosition(x, y, layout);
    return {px, py};
}

// Refills the cached set-up only when size, shape or entry differ from the fields, so it can be
// asked for on each tick. The reference always leads to the same object, which a later call
// refills after a field has changed.
const LevelSetup& GameSystem::Setup() const {
    // The fields are the level as authored (or as a test sets it); the set-up follows them.
    if (setup_.width() != _maxX || setup_.height() != _maxY || setup_.shape() != _boardshape ||
        setup_.entry() != _blockEntry)
        setup_.Assign(_maxX, _maxY, _boardshape, _blockEntry);
    return setup_;
}

// Finds the piece by comparing pointers over the whole board. {-1, -1} stands for null or for a
// piece not on the board, so test it before using it as a cell.
Vector2 GameSystem::blockIdx(const Blocks* b) const {
    if (!b) return {-1, -1};
    for (int x = 0; x < _maxX; ++x)
        for (int y = 0; y < _maxY; ++y)
            if (_boards.At(x, y) == b) return {float(x), float(y)};
    return {-1, -1};
}

// ---------------------------------------------------------------------------------------------
// Making and removing pieces

void GameSystem::DestroyBlock(int x, int y) {
    Blocks* b = _boards.At(x, y);
    if (b) {
        // A piece whose own removal is already running (a chain came back to it) is finished by
        // that outer call; scoring it again would pay twice.
        if (b->_isDestroy) return;
        _score += RemoveScore;
        EventThrow_RemoveBlockType(b->type());
        std::string typeText = std::to_string(b->type());
        // Only conditions of the HEALTH type hear of the removal here, and they get the type
        // number as text.
        for (auto& c : _overCondition)
            if (c && c->overType() == GameOverCondition::OverType::HEALTH)
                c->gameObject().SendMessage("message", typeText, SendMessageOptions::RequireReceiver);
        b->destroyEvent();
        Destroy(&b->gameObject());
    }
    // The cell is emptied last, so destroyEvent runs while the piece is still in its place. A cell
    // that was empty from the start just stays empty, with no score and no events.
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
    // Each cell is read again at its turn, because the removal of an earlier piece may have
    // emptied it.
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

bool GameSystem::swapBlock(Vector2 p1, Vector2 p2) {
    int x1 = int(p1.x), y1 = int(p1.y), x2 = int(p2.x), y2 = int(p2.y);
    Blocks* a = _boards.At(x1, y1);
    Blocks* b = _boards.At(x2, y2);
    // One frozen piece refuses the whole swap. An empty cell never does, which is what lets
    // gravity move a piece into a gap.
    if ((a && !a->_canMove) || (b && !b->_canMove)) {
        // A caller that moved the codes ahead (gravity, the reshuffle) gets them back as they are.
        _boards.Set(x1, y1, a);
        _boards.Set(x2, y2, b);
        return false;
    }
    // Only a piece at p1 sets off the release and the guidance. UpdateDropdown passes the landing
    // cell as p1, so a fall into an empty cell does not count as the first move.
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
        GuidePieceMoved();
        StopAnim();
    }
    if (b) b->movePos(x1, y1);
    _boards.Set(x2, y2, a);
    _boards.Set(x1, y1, b);
    // The new arrangement may have no moves left, so a check is requested here; UpdateHint makes
    // it once the board has settled.
    _updateHint = true;
    return true;
}

bool GameSystem::swapBlock(Blocks* a, Blocks* b) {
    if (!a || !b) return false;
    return swapBlock(a->pos(), b->pos());
}

bool GameSystem::isBlocksMoveToAnim() const { return _boards.AnyGliding(); }

// ---------------------------------------------------------------------------------------------
// Matching

GameSystem::MatchResult GameSystem::match3Check() const { return match3Check(_boards); }

// Passing a group already found as `skip` looks for another one that shares the piece. The pointer
// leads into `list` and must not be used after the list has grown or lost groups.
GameSystem::Group* GameSystem::findListInBlockList(Blocks* b, std::vector<Group>& list, const Group* skip) {
    for (auto& g : list) {
        if (&g == skip) continue;
        if (std::find(g.begin(), g.end(), b) != g.end()) return &g;
    }
    return nullptr;
}

// The indices come in ascending order, so a caller that erases groups by them has to go from the
// last to the first.
std::vector<size_t> GameSystem::findListInBlockListAll(Blocks* b, const std::vector<Group>& list) {
    std::vector<size_t> out;
    for (size_t i = 0; i < list.size(); ++i)
        if (std::find(list[i].begin(), list[i].end(), b) != list[i].end()) out.push_back(i);
    return out;
}

// Keeps the first occurrence of each piece and the order: a, b, a, c becomes a, b, c.
void GameSystem::GetDistinctValues(Group& group) {
    Group out;
    out.reserve(group.size());
    for (Blocks* b : group)
        if (std::find(out.begin(), out.end(), b) == out.end()) out.push_back(b);
    group.swap(out);
}

// A group in `first` wins over one in `second`. The pointer leads into `result`, which has to stay
// alive while it is used.
const GameSystem::Group* GameSystem::extractMatch(const MatchResult& result) {
    if (!result.first.empty()) return &result.first.front();
    if (!result.second.empty()) return &result.second.front();
    return nullptr;
}

// Tells the four side neighbours but not the diagonal ones; a CreamBlock among them then has
// itself removed. The position comes from the piece, so it must still exist when this is called.
// At the edge this asks for cells such as x = -1, for which At has to answer null.
void GameSystem::noticeDestroyToNearBlock(Blocks* b) {
    Vector2 p = b->pos();
    int x = int(p.x), y = int(p.y);
    const int dx[] = {0, 0, -1, 1}, dy[] = {-1, 1, 0, 0};
    for (int i = 0; i < 4; ++i)
        if (Blocks* n = _boards.At(x + dx[i], y + dy[i])) n->nearBlockDestroyed();
}

// ---------------------------------------------------------------------------------------------
// Gravity and refill

void GameSystem::UpdateEntryBlock() {
    for (auto [x, top] : Setup().EntryCells()) {
        if (_boards.At(x, top)) continue;
        // When no piece could be made the cell stays empty and is tried again on the next tick.
        if (Blocks* b = createBlock(_blocks, x, top)) {
            _boards.Set(x, top, b);
            _updateHint = true;
            movedThisTick_ = true;
        }
    }
}

int GameSystem::findMovableDown(int x, int s) const {
    // The fall target is searched on the codes, which first have to take over the pieces' present
    // mobility.
    SyncBoard();
    return _boards.Codes().FindFallTarget(x, s, _isPassBlank);
}

void GameSystem::UpdateDropdown() {
    // Gravity moves the codes first and returns its moves; swapBlock then brings the pieces after
    // them, and on a refusal writes the cells back as they were. Cells are numbered row by row:
    // with _maxX 5, cell 13 is x 3, y 2.
    for (const CellBoard::Move& m : SyncBoard().Gravity(_isPassBlank)) {
        Vector2 from{float(m.from % _maxX), float(m.from / _maxX)}, to{float(m.to % _maxX), float(m.to / _maxX)};
        if (swapBlock(to, from)) movedThisTick_ = true;
    }
}

bool GameSystem::CheckFieldStable() const {
    // Tests that the board is full, not that it is still: gliding pieces pass, so callers that
    // need a resting board also ask isBlocksMoveToAnim.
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
    // ByNature leaves its flag standing on codes that other methods share, so the caller has to
    // switch it off when done, as GetAllAvailableMoves does.
    codes.UseMobilityByNature(mobility == Mobility::ByNature);
    return codes;
}

bool GameSystem::FirstMatchingSwap(Vector2& from, Vector2& to) const {
    if (_maxX <= 0 || _maxY <= 0) return false;
    int fx, fy, tx, ty;
    // `from` and `to` are written only when a swap was found; otherwise they keep the caller's
    // values.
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
    // A full, resting board that still shows a line is about to be matched, so it does not count
    // as settled.
    return !_boards.Codes().AnyLine();
}

void GameSystem::TrackMissile(GameObject* missile) {
    // Each call also drops missiles that are gone or being destroyed, so the list does not grow
    // over a long level. A null argument only does this clearing.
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
    // Cleared only after both early returns, so a request made during a cascade stays pending. The
    // swaps of a reshuffle set it again, and the new arrangement is checked in its turn.
    _updateHint = false;
    if (HasAvailableMove()) return;
    if (_isFieldFull) {
        ShowWindow(TurnsEnd);
        ShakeBoard();
    }
}

std::vector<Vector2> GameSystem::GetAllAvailableMoves() const {
    std::vector<Vector2> out;
    // An empty result can mean "not now" as well as "no moves". HintOnField therefore repeats
    // these tests before it takes the lack of a candidate for a dead board.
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
    // On a full, resting board without a line, no cell to hint at counts as a dead board, so the
    // banner and the reshuffle follow.
    if (cell < 0) {
        ShowWindow(TurnsEnd);
        ShakeBoard();
        return;
    }
    // Using `b` without a null check relies on CheckFieldStable above, which found a piece in each
    // open cell.
    Blocks* b = _boards.At(cell % _maxX, cell / _maxX);
    HighlightedBlock = &b->gameObject();
    Invoke("StartAnim", HintDelay);
    // GameProcessTick calls this method on each tick; the flag keeps a second hint from being
    // scheduled on top of this one.
    HintActiveNow = true;
}

void GameSystem::ShakeBoard() {
    // Reshuffle works on the codes and returns its swaps, which have to be applied to the pieces
    // in the same order to reach the same arrangement. Its callback is an even coin toss, since
    // Range(0, 2) yields 0 or 1.
    for (const CellBoard::Move& m : SyncBoard().Reshuffle([] { return Random::Range(0, 2) == 0; }))
        swapBlock(Vector2{float(m.from % _maxX), float(m.from / _maxX)},
                  Vector2{float(m.to % _maxX), float(m.to / _maxX)});
}

// ---------------------------------------------------------------------------------------------
// Enemies, boosts, win and loss

bool GameSystem::RewardedVideoOnScreen() { return UnityAds::VideoOnScreen(); }
