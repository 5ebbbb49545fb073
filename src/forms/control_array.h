// An indexed group of controls or menu items under one name, addressed by index as the game
// writes it: DSP(98), CharArea(0), barBuild(11).
//
// Only the indexes that were added exist; the gaps between them are not members. Members keep
// their address for the life of the group, so a backend may hold on to them. Asking for an index
// that was never added is a programming error and throws std::out_of_range (use Exists or Find
// where the index is not known to exist).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

template <typename T>
class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // Makes the member `index` (an index that exists already keeps its member).
    T& Add(int16_t index) {
        auto& slot = members_[index];
        if (!slot) {
            slot = std::make_unique<T>();
            slot->index_ = index;
        }
        return *slot;
    }

    T& operator()(int16_t index) { return *Checked(index); }
    const T& operator()(int16_t index) const { return *Checked(index); }

    bool Exists(int16_t index) const { return members_.count(index) != 0; }
    T* Find(int16_t index) {
        auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second.get();
    }
    const T* Find(int16_t index) const {
        auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second.get();
    }

    // The indexes that exist, in increasing order.
    std::vector<int16_t> Indexes() const {
        std::vector<int16_t> out;
        out.reserve(members_.size());
        for (const auto& [index, member] : members_) out.push_back(index);
        return out;
    }
    size_t Count() const { return members_.size(); }

    // Calls f(index, member) for every member in increasing index order.
    template <typename F>
    void ForEach(F&& f) {
        for (auto& [index, member] : members_) f(index, *member);
    }
    template <typename F>
    void ForEach(F&& f) const {
        for (const auto& [index, member] : members_) f(index, static_cast<const T&>(*member));
    }

private:
    T* Checked(int16_t index) const {
        auto it = members_.find(index);
        if (it == members_.end()) throw std::out_of_range("no member " + std::to_string(index) + " in this group");
        return it->second.get();
    }

    std::map<int16_t, std::unique_ptr<T>> members_;
};
