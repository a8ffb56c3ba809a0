// Event: a multicast callback list. Handlers may add or remove handlers (themselves included)
// while the event runs: removed ones are skipped, added ones wait for the next Invoke.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    uint64_t Add(Handler handler) {
        uint64_t id = ++nextId_;
        entries_.push_back({id, std::move(handler), true});
        return id;
    }
    void Remove(uint64_t id) {
        for (auto& e : entries_)
            if (e.id == id) e.live = false;
        if (depth_ == 0) Compact();
    }
    void Clear() {
        for (auto& e : entries_) e.live = false;
        if (depth_ == 0) Compact();
    }
    int Count() const {
        int n = 0;
        for (auto& e : entries_) n += e.live ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        size_t n = entries_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (!entries_[i].live) continue;
            Handler h = entries_[i].handler;  // the list may grow while h runs
            h(args...);
        }
        if (--depth_ == 0) Compact();
    }

private:
    struct Entry {
        uint64_t id;
        Handler handler;
        bool live;
    };
    void Compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.live; });
    }
    std::vector<Entry> entries_;
    uint64_t nextId_ = 0;
    int depth_ = 0;
};

}  // namespace platform
