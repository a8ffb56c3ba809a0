// GameSystem: the controller of one match-3 expedition level. It owns the board (a grid of piece
// slots over the board frame), makes and removes pieces, runs the level's timed loops (input,
// fill check, game process) and tells conditions and listeners what happens on the board.
// It never pays loot or changes the survivor itself: conditions, the backpack and the end panel
// do that through their own classes. Every piece changes cells only through swapBlock.
// Its wiring lives in units beside it (BoardPointer, PieceMaker, LevelLoops, LevelWindows,
// LevelSounds, LevelConditionSetup, BoardScene, HintPulse, FirstPlayGuide, MatchPass,
// BoardBoosts); each unit's file defines the members of its concern, so this class never
// includes a unit and a unit knows the board's pieces only through BoardGrid.
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "level/BoardGrid.h"
#include "level/board/CellBoard.h"
#include "level/board/LevelSetup.h"
#include "level/board/PieceBoard.h"
#include "platform/Component.h"
#include "platform/Fields.h"
#include "platform/Input.h"
#include "platform/Routine.h"
#include "platform/Vector.h"

namespace platform {
class SpriteRenderer;
}
class Blocks;
class GameClearCondition;
class GameOverCondition;
class GameSystemMessage;
class LevelDefinition;
struct LevelDefinitionPlaced;

class GameSystem : public PieceBoard {
public:
    // The board's slots and its model (BoardGrid.h).
    using Grid = BoardGrid;

    // Lines (straight runs sharing no piece) and crossings (merged runs), in scan order.
    using Group = std::vector<Blocks*>;
    using MatchResult = std::pair<std::vector<Group>, std::vector<Group>>;

    // Rule numbers of the level.
    static constexpr float GameProcessPeriod = 0.05f;
    static constexpr float InputPeriod = 0.001f;
    static constexpr float FillCheckPeriod = 0.01f;
    static constexpr float DescriptionPeriod = 0.5f;
    static constexpr float HintPulsePeriod = 0.01f;
    static constexpr float HintPulseShare = 0.2f;  // a hinted piece grows by up to a fifth
    static constexpr float HintPulseSlowdown = 6.0f;
    static constexpr int RemoveScore = 10;  // every piece DestroyBlock takes off a cell
    static constexpr int MatchScore = 5;    // every piece removed as part of a matched group
    static constexpr float CreateScale = 1.1f;
    static constexpr float ResinScale = 0.94f;  // the resin drop sprite fills its cell less
    static constexpr int ResinType = 9;
    static constexpr float ScenePieceScale = 1.07f;
    static constexpr float CellBackdropShare = 0.96f;  // of a cell, leaving a seam between cells
    static constexpr int CellSortingOrder = 2;         // over the frame, under every piece
    static constexpr int LanceKind = 15;               // inventory kinds of the two board boosts
    static constexpr int TorchKind = 16;
    static constexpr int LanceIndex = 0;
    static constexpr int TorchIndex = 1;
    // Enemy piece types: 0 makes the survivor bleed, 100 poisons, 101 only wounds.
    static constexpr int BleedEnemyType = 0;
    static constexpr int PoisonEnemyType = 100;
    static constexpr int WoundEnemyType = 101;
    static bool IsEnemyType(int type) {
        return type == BleedEnemyType || type == PoisonEnemyType || type == WoundEnemyType;
    }

    // ---- Level data (from the level file named by the scene, or set directly by tests) ----
    int _maxX = 0;
    int _maxY = 0;
    std::vector<int> _boardshape;   // _maxX * _maxY entries, row-major; 0 = blank cell
    std::vector<bool> _blockEntry;  // one per column: pieces enter at its top board cell
    bool _isPassBlank = false;
    platform::Ref<platform::SpriteRenderer> _background;  // the board frame; fixes the geometry
    platform::Vector2 _blockSize{100, 100};               // one cell, in background pixels
    float _gapX = 0;
    float _gapY = 0;
    std::vector<platform::TemplateRef> _blocks;
    std::vector<platform::TemplateRef> _match4;
    std::vector<platform::TemplateRef> _match5;
    std::vector<platform::TemplateRef> _matchCross;
    std::vector<platform::Ref<GameClearCondition>> _clearCondition;
    std::vector<platform::Ref<GameOverCondition>> _overCondition;
    platform::Ref<platform::GameObject> TutorText, Panel, Description, TurnsEnd;
    platform::Ref<platform::GameObject> DeathWindow, DeathWindowForest, EndWindow, PostEndWindow;
    platform::Ref<platform::GameObject> aud;  // carries the audio source of the match sounds
    std::string Wolf = "hurt", Wolf2 = "hurt", Snake = "hurt", Wood = "match", All = "match";
    // Backdrop drawn under every board cell (blank cells stay open), so the shape reads at a glance.
    std::string _cellSprite;
    platform::Color _cellColor{1, 1, 1, 0.35f};
    // Level-file name (assets/levels/NAME.json) the scene chose; "" when the scene sets the board.
    std::string _levelName;

    // ---- Running level ----
    Grid _boards;
    std::vector<platform::Ref<GameSystemMessage>> _eventObjects;
    int _score = 0;
    bool _isInit = false;
    bool _isFieldFull = false;
    bool _updateHint = false;
    bool _touched = false;
    platform::Ref<Blocks> _touchBlock;
    platform::Ref<Blocks> _swapTest1, _swapTest2;
    platform::Vector2 _lastMoveDir{0, 0};
    platform::Ref<Blocks> _lastMovedBlock1, _lastMovedBlock2;
    int boostIndex = 0;
    bool _boostOn = false;
    bool Called = false;
    bool CalledDeath = false;
    platform::Ref<platform::GameObject> HighlightedBlock;
    bool HintActiveNow = false;
    float HintDelay = 3.0f;
    std::map<int, platform::Vector3> OriginalBlockScale;
    bool _updatePause = false;  // written by the removal-effect counter; no rule reads it

    // ---- Process-wide ----
    static platform::Ref<GameSystem> instance;
    // The five-more-moves offer of this level has been taken; cleared when the controller goes.
    static bool CalledPre;
    // Spends a used board boost (inventory kind); does nothing until a level sets it.
    using BoostOnBacpack = std::function<void(int kind)>;
    static BoostOnBacpack Apply;
    static void Message(int kind);
    // A win, out-of-moves or loss window is on screen (one of the controller's windows, or a
    // level panel that reported itself open), so play has reached a decision.
    static bool EndWindowOpen();
    // The video service has a rewarded video on screen; the loss windows stay hidden meanwhile.
    static bool RewardedVideoOnScreen();
    static void Reset();

    GameSystem();
    ~GameSystem() override;

    void Deserialize(const platform::Fields& f) override;
    // Makes the level file's conditions on the conditions object.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Applies a checked level definition (board, templates); conditions are made by the caller.
    void ApplyLevel(const LevelDefinition& level);

    // ---- Board services ----
    int maxX() const { return _maxX; }
    int maxY() const { return _maxY; }
    int nowScore() const { return _score; }
    Grid& GetBlocks() { return _boards; }
    const Grid& GetBlocks() const { return _boards; }
    int boardshape(int y, int x) const;
    bool IsBoardCell(int x, int y) const { return boardshape(y, x) != 0; }
    // The cell's point relative to the controller (row 0 at the top).
    platform::Vector2 blockPos(int x, int y) const override;
    // A piece placed in the scene joins the grid (the controller set up first); one going away
    // leaves its cell empty.
    void TakeScenePiece(Blocks& piece, int x, int y) override;
    void LetGo(const Blocks& piece, int x, int y) override;
    // The controller a piece stands on.
    static GameSystem* Of(const platform::Ref<PieceBoard>& board) { return static_cast<GameSystem*>(board.get()); }
    // (x, y) of the first cell holding b, columns outer; (-1, -1) when absent.
    platform::Vector2 blockIdx(const Blocks* b) const;
    // The piece under a world point, or nullptr.
    Blocks* indexBlock(platform::Vector2 worldPoint) const;
    // Makes a piece of the template standing in cell (x, y); the caller stores it in the slot.
    Blocks* createBlock(const platform::TemplateRef& templ, int x, int y, float k);
    // Draws a template of the list (neighbour rule before the first full board) and makes it.
    Blocks* createBlock(const std::vector<platform::TemplateRef>& list, int x, int y);
    // Scores, reports and removes the piece of a cell; an empty cell is only cleared.
    void DestroyBlock(int x, int y);
    void DestroyBlock(Blocks* b);
    void DestroyBlockType(int type);
    void EventThrow_UpdateScore();
    void EventThrow_RemoveBlockType(int type);
    void EventThrow_RemoveThreeorMoreBlockType(int type);
    // Builds the grid and starts the loops, once; a piece placed in the scene may call it first.
    void Init();
    void Continue();
    void AnimatorDisable();
    void BoostOn(int index);
    void BoostOff(int index);

    // ---- Input and swaps ----
    void UpdateInput();
    bool swapBlock(platform::Vector2 p1, platform::Vector2 p2);
    bool swapBlock(Blocks* a, Blocks* b);
    bool isBlocksMoveToAnim() const;

    // ---- Matching ----
    MatchResult match3Check() const;
    MatchResult match3Check(const Grid& grid) const;
    static const Group* extractMatch(const MatchResult& result);
    static Group* findListInBlockList(Blocks* b, std::vector<Group>& list, const Group* skip);
    static std::vector<size_t> findListInBlockListAll(Blocks* b, const std::vector<Group>& list);
    static void GetDistinctValues(Group& group);
    void noticeDestroyToNearBlock(Blocks* b);
    void Update3Match();

    // ---- Gravity and refill ----
    void UpdateEntryBlock();
    void UpdateDropdown();
    // The first board cell at or below row s of column x that is empty (through blank cells
    // when the level lets pieces pass them), or -1.
    int findMovableDown(int x, int s) const;
    // Every board cell holds a piece (blank cells do not count).
    bool CheckFieldStable() const;

    // ---- Hints and reshuffle ----
    void UpdateHint();
    // True when some swap of two side neighbours leaves a line on the board.
    bool HasAvailableMove() const;
    std::vector<platform::Vector2> GetAllAvailableMoves() const;
    void HintOnField(std::vector<platform::Vector2> candidates);
    void StartAnim();
    void StopAnim();
    void ShakeBoard();

    // ---- Enemies and the end of a level ----
    void EnemyStrike(int removed, int lastType);
    void DestroyByBoost();
    void CloseBoostTutor();
    void CheckWin();
    void CheckLoss();
    void HideLossWindowsDuringVideo();

    // A one-shot effect sound over the match sounds (a special firing), when sounds are on.
    void PlayEffectSound(const std::string& clip);

    // One game-process tick in the documented order (tests and the bench call it directly).
    void GameProcessTick();
    // A cell the automation would swap first: the first matching swap of the move check's order.
    bool FirstMatchingSwap(platform::Vector2& from, platform::Vector2& to) const;
    // Every board cell holds a piece, no piece moves, no swap or line is pending and no missile
    // flies: the board waits for the player. The end checks and the move check wait for it.
    bool IsSettled() const;
    // A type bomb's missile in flight keeps the board unsettled until it lands or vanishes.
    void TrackMissile(platform::GameObject* missile);
    bool MissileInFlight() const;

private:
    // The units beside the controller, each one concern of its wiring, reach its state.
    friend class BoardBoosts;
    friend class BoardPointer;
    friend class BoardScene;
    friend class FirstPlayGuide;
    friend class HintPulse;
    friend class LevelConditionSetup;
    friend class LevelLoops;
    friend class LevelWindows;
    friend class MatchPass;
    friend class PieceMaker;

    platform::Coroutine fillLoop_, inputLoop_, processLoop_, hintPulse_;
    bool descriptionWaiting_ = false;
    bool movedThisTick_ = false;  // an entry or a fall moved a piece in this tick
    bool movedLastTick_ = false;
    bool piecesReleased_ = false;  // the first accepted swap has freed the frozen pieces
    std::vector<platform::Ref<platform::GameObject>> missiles_;
    std::vector<LevelDefinitionPlaced> guided_, blockers_;
    std::map<std::string, int> templateTypes_;  // piece type of each template, read once

    // The pointer's events kept until the board has read them (BoardPointer), and a press
    // latched for the armed boosts of the game-process tick.
    std::deque<platform::PointerEvent> pending_;
    bool boostPress_ = false;
    bool pressOnInterface_ = false;
    platform::Vector2 boostPressAt_;
    uint64_t latchedFrame_ = ~uint64_t(0);
    void LatchPointer();
    platform::Vector2 BoostPoint() const;

    // The window fields' paths, resolved once the scene stands (LevelWindows).
    struct WindowPath {
        platform::Ref<platform::GameObject>* slot;
        std::string path;
    };
    std::vector<WindowPath> windowPaths_;
    void ResolveWindows();
    static void ShowWindow(const platform::Ref<platform::GameObject>& o);
    static void HideWindow(const platform::Ref<platform::GameObject>& o);

    // Set-up steps, each in its unit: the loops, the scene's pieces, the cell backdrop, the
    // first play's guidance.
    void StartLoops();
    void TakeScenePieces(bool guided);
    void PlacePieces(const std::vector<LevelDefinitionPlaced>& list);
    void DrawCells();
    void OpenGuide();
    void GuidePieceMoved();
    // The first level keeps its hand-set board until its backpack tutorial has been shown once.
    static bool GuidedBoardActive();

    // The pieces as cell codes, for the board's own rules; a piece counts as movable as it is
    // now (frozen by a tutorial or not), or by its nature (only rocks never move).
    enum class Mobility { Now, ByNature };
    // The board's model, its mobility read as asked.
    CellBoard& SyncBoard(Mobility mobility = Mobility::Now) const;
    // The board's cells and entry columns as the fields give them now.
    const LevelSetup& Setup() const;
    mutable LevelSetup setup_;
    void MakeConditions(const LevelDefinition& level);
    std::shared_ptr<LevelDefinition> level_;
    std::string conditionsPath_ = "Conditions";
};
