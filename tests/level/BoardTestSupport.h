// Small boards for the level's tests: a controller on a fresh headless engine, filled from rows
// of letters, with recording listeners and conditions. Nothing here runs frames unless asked, so
// each rule can be stepped one tick at a time.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FreshProcess.h"
#include "level/Blocks.h"
#include "level/CreamBlock.h"
#include "level/conditions/GameClearCondition.h"
#include "level/conditions/GameOverCondition.h"
#include "level/GameSystem.h"
#include "level/GameSystemMessage.h"
#include "level/LevelComponents.h"
#include "level/Match4Blocks.h"
#include "level/Match5Blocks.h"
#include "level/MatchCrossBlocks.h"
#include "level/BoostsKeeper.h"
#include "platform/Engine.h"
#include "platform/Fields.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/world/SpriteRenderer.h"

namespace leveltest {

// Records every board event in order.
class EventLog : public GameSystemMessage {
public:
    std::vector<int> removed, credits, scores;
    void MoveBlock() override {}
    void UpdateScore(int score) override { scores.push_back(score); }
    void RemoveBlock(int type) override { removed.push_back(type); }
    void RemoveThreeOrMore(int type) override { credits.push_back(type); }
};

// A move limit or an enemy taker, recording the reports it hears.
class ProbeOver : public GameOverCondition {
public:
    OverType kind = OverType::MOVE;
    int reference = NoAttackType;
    bool over = false;
    int countAttack = 0;
    std::vector<std::string> heard;
    std::vector<int> attackSizes;  // countAttack at each report of its own type
    bool isOver() override { return over; }
    void message(std::string type) override {
        heard.push_back(type);
        if (reference != NoAttackType && type == std::to_string(reference)) attackSizes.push_back(countAttack);
    }
    OverType overType() override { return kind; }
    int AttackReferenceType() const override { return reference; }
    void SetCountAttack(int units) override { countAttack = units; }
};

class ProbeClear : public GameClearCondition {
public:
    ClearType kind = ClearType::SCORE;
    bool clear = false;
    std::vector<std::string> heard;
    ProbeClear() {
        Expose("message", [this](const platform::MessageArg& a) { heard.push_back(a.AsString()); });
    }
    bool isClear() override { return clear; }
    ClearType clearType() override { return kind; }
    // Lets a test listen to a named message on the condition's object.
    void On(std::string name, std::function<void(const platform::MessageArg&)> fn) {
        Expose(std::move(name), std::move(fn));
    }
};

// Letters: 'A'.. 'Z' plain pieces of types 1..26, 'w' bleeding enemy (0), 's' poisoning enemy
// (100), 'k' wounding enemy (101), 'r' cream piece, '4' line piece, '5' type bomb, '+' cross
// piece, '.' an empty board cell, ' ' a blank cell.
inline int TypeOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
    switch (c) {
        case 'w': return 0;
        case 's': return 100;
        case 'k': return 101;
        case 'r': return 60;
        case '4': return 50;
        case '5': return 51;
        case '+': return 52;
    }
    return -1;
}

class Board {
public:
    explicit Board(const std::vector<std::string>& rows, uint64_t seed = 7) {
        platform::EngineOptions o;
        o.seed = seed;
        o.hasSeed = true;
        engine = std::make_unique<platform::Engine>(o);
        // Without a data folder the save outlives the engine: every board starts from none.
        platform::PlayerPrefs::DeleteAll();
        FreshProcess();
        root = engine->CreateObject("Board");
        sys = root->AddComponent<GameSystem>();
        sys->_maxY = int(rows.size());
        sys->_maxX = int(rows[0].size());
        sys->_boardshape.clear();
        for (auto& r : rows)
            for (char c : r) sys->_boardshape.push_back(c == ' ' ? 0 : 1);
        sys->_blockEntry.assign(size_t(sys->_maxX), false);
        // The controller's set-up clears pieces standing before it, so it runs on the empty board.
        engine->Frame();
        for (int y = 0; y < sys->_maxY; ++y)
            for (int x = 0; x < sys->_maxX; ++x) {
                char c = rows[size_t(y)][size_t(x)];
                if (TypeOf(c) >= 0) Put(c, x, y);
            }
        log = root->AddComponent<EventLog>();
        sys->_eventObjects.push_back(log);
        sys->_isFieldFull = true;
    }

    Blocks* Put(char c, int x, int y) {
        platform::GameObject* o = engine->CreateObject(std::string("piece ") + c, root);
        auto* sr = o->AddComponent<platform::SpriteRenderer>();
        sr->SetSprite("emoji:🪵@180");
        Blocks* b = nullptr;
        switch (c) {
            case 'r': b = o->AddComponent<CreamBlock>(); break;
            case '4': b = o->AddComponent<Match4Blocks>(); break;
            case '5': {
                auto* bomb = o->AddComponent<Match5Blocks>();
                bomb->_effect = platform::TemplateRef{"Level/Effects/Missile"};
                b = bomb;
                break;
            }
            case '+': b = o->AddComponent<MatchCrossBlocks>(); break;
            default: b = o->AddComponent<Blocks>();
        }
        b->_type = TypeOf(c);
        b->init(sys);
        b->movePos(x, y);
        platform::Vector2 p = sys->blockPos(x, y);
        o->transform.localPosition = {p.x, p.y, 0};
        b->_isAnimation = false;
        sys->_boards.Set(x, y, b);
        return b;
    }

    // Lands every gliding piece at its cell, as if the glide had finished.
    void Land() {
        for (int y = 0; y < sys->_maxY; ++y)
            for (int x = 0; x < sys->_maxX; ++x)
                if (Blocks* b = At(x, y)) {
                    platform::Vector2 p = sys->blockPos(x, y);
                    b->gameObject().transform.localPosition = {p.x, p.y, 0};
                    b->_isAnimation = false;
                }
    }

    Blocks* At(int x, int y) const { return sys->_boards.At(x, y); }

    // The board as letters again (types mapped back; '?' for an unknown type).
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (int y = 0; y < sys->_maxY; ++y) {
            std::string r;
            for (int x = 0; x < sys->_maxX; ++x) {
                if (!sys->IsBoardCell(x, y)) {
                    r += ' ';
                    continue;
                }
                Blocks* b = At(x, y);
                if (!b) {
                    r += '.';
                    continue;
                }
                int t = b->type();
                char c = '?';
                if (t >= 1 && t <= 26) c = char('A' + t - 1);
                for (char k : std::string("wskr45+"))
                    if (TypeOf(k) == t) c = k;
                r += c;
            }
            out.push_back(r);
        }
        return out;
    }

    ProbeOver* AddOver(GameOverCondition::OverType kind, int reference = GameOverCondition::NoAttackType,
                       platform::GameObject* on = nullptr) {
        if (!on) on = engine->CreateObject("Over", root);
        auto* c = on->AddComponent<ProbeOver>();
        c->kind = kind;
        c->reference = reference;
        sys->_overCondition.push_back(c);
        return c;
    }

    ProbeClear* AddClear(GameClearCondition::ClearType kind) {
        auto* c = engine->CreateObject("Clear", root)->AddComponent<ProbeClear>();
        c->kind = kind;
        sys->_clearCondition.push_back(c);
        return c;
    }

    std::unique_ptr<platform::Engine> engine;
    platform::GameObject* root = nullptr;
    GameSystem* sys = nullptr;
    EventLog* log = nullptr;
};

// The level's components, registered once per test binary.
struct Registered {
    Registered() { RegisterLevelComponents(); }
};
inline const Registered registered;

// The special pieces of long matches, as the level scenes give them.
inline const std::vector<platform::TemplateRef> LineTemplates{{"Level/Specials/Line"}};
inline const std::vector<platform::TemplateRef> BombTemplates{{"Level/Specials/Bomb"}};
inline const std::vector<platform::TemplateRef> CrossTemplates{{"Level/Specials/Cross"}};

// A board that makes the three special pieces of long matches.
inline void WithSpecials(Board& b) {
    b.sys->_match4 = LineTemplates;
    b.sys->_match5 = BombTemplates;
    b.sys->_matchCross = CrossTemplates;
}

// How many pieces of `type` stand on the board.
inline int CountType(const Board& b, int type) {
    int n = 0;
    for (int y = 0; y < b.sys->maxY(); ++y)
        for (int x = 0; x < b.sys->maxX(); ++x)
            if (Blocks* p = b.At(x, y); p && p->type() == type) ++n;
    return n;
}

// An inactive window object under the board, as a level's panels start.
inline platform::GameObject* Window(Board& b, const char* name) {
    platform::GameObject* o = b.engine->CreateObject(name, b.root);
    o->SetActive(false);
    return o;
}

}  // namespace leveltest
