// The window's message queue: first in, first out, in a ring that only grows when it is full,
// so that posting the timer's tick and the player's keys pass after pass allocates nothing.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/window.h"

namespace platform {

class MessageRing {
public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const MSG& front() const { return ring_[head_]; }
    const MSG& operator[](std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }

    void push_back(const MSG& msg) {
        if (count_ == ring_.size()) {
            Grow();
        }
        ring_[(head_ + count_) % ring_.size()] = msg;
        ++count_;
    }
    void pop_front() {
        head_ = (head_ + 1) % ring_.size();
        --count_;
    }
    void clear() { head_ = count_ = 0; }

    // Keeps only the messages for which keep(msg) is true, in their order.
    template <typename Keep>
    void Filter(Keep keep) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count_; ++i) {
            MSG m = (*this)[i];
            if (keep(m)) {
                ring_[(head_ + kept++) % ring_.size()] = m;
            }
        }
        count_ = kept;
    }

    class const_iterator {
    public:
        const_iterator(const MessageRing* q, std::size_t i) : q_(q), i_(i) {}
        const MSG& operator*() const { return (*q_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return i_ != other.i_; }

    private:
        const MessageRing* q_;
        std::size_t i_;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

private:
    void Grow() {
        std::vector<MSG> bigger(ring_.empty() ? 16 : ring_.size() * 2);
        for (std::size_t i = 0; i < count_; ++i) {
            bigger[i] = (*this)[i];
        }
        ring_.swap(bigger);
        head_ = 0;
    }

    std::vector<MSG> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace platform
