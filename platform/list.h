// Checked lists: every access is bounds-tested and a bad index ends the program
// (see platform_fatal_bounds). A negative index counts from the end.
//
// Two storages share one interface:
//  - List<T>: contiguous; elements move when the list grows or shrinks. For plain
//    values (texts, numbers, draw-order entries, links).
//  - StableList<T>: every element lives in its own allocation and never moves while
//    it is in the list. The toolkit keeps its dialogs and widgets here because
//    handlers hold a record by reference while the same call creates widgets
//    (inserting into the sorted widget list) or pushes a modal dialog onto the
//    stack; with stable storage those references stay valid. Copying a
//    StableList copies every element, so record assignment keeps value semantics.
#pragma once

#include <memory>
#include <utility>
#include <vector>

// Writes "bounds: [   n]" and "access: [   i]" to the debug output and standard
// error, then ends the program with error code 9.
[[noreturn]] void platform_fatal_bounds(long long size, long long index);
// Storage could not be obtained: ends the program with error code 7.
[[noreturn]] void platform_fatal_memory();

namespace platform_detail {
inline int checked_index(long long size, long long i) {
    long long j = i < 0 ? size + i : i;
    if (j < 0 || j >= size) platform_fatal_bounds(size, i);
    return static_cast<int>(j);
}
}  // namespace platform_detail

template <class T>
class List {
public:
    List() = default;
    List(std::initializer_list<T> init) : v_(init) {}
    int size() const { return static_cast<int>(v_.size()); }
    bool empty() const { return v_.empty(); }
    T& operator[](long long i) { return v_[platform_detail::checked_index(size(), i)]; }
    const T& operator[](long long i) const { return v_[platform_detail::checked_index(size(), i)]; }
    void reset_size(int n) {
        v_.clear();
        if (n <= 0)
            v_.shrink_to_fit();
        else
            v_.resize(static_cast<size_t>(n));
    }
    void resize(int n) { v_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
    void append(const T& e) { v_.push_back(e); }
    void append(T&& e) { v_.push_back(std::move(e)); }
    void remove_at(long long i) { v_.erase(v_.begin() + platform_detail::checked_index(size(), i)); }
    void insert_at(int i, T e) {
        if (i < 0 || i > size()) platform_fatal_bounds(size(), i);
        v_.insert(v_.begin() + i, std::move(e));
    }
    void reserve(int n) { v_.reserve(static_cast<size_t>(n)); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }

private:
    std::vector<T> v_;
};

template <class T>
class StableList {
public:
    StableList() = default;
    StableList(const StableList& o) { copy_from(o); }
    StableList& operator=(const StableList& o) {
        if (this != &o) copy_from(o);
        return *this;
    }
    StableList(StableList&&) noexcept = default;
    StableList& operator=(StableList&&) noexcept = default;

    int size() const { return static_cast<int>(v_.size()); }
    bool empty() const { return v_.empty(); }
    T& operator[](long long i) { return *v_[platform_detail::checked_index(size(), i)]; }
    const T& operator[](long long i) const { return *v_[platform_detail::checked_index(size(), i)]; }
    void reset_size(int n) {
        v_.clear();
        if (n <= 0) {
            v_.shrink_to_fit();
            return;
        }
        for (int k = 0; k < n; ++k) v_.push_back(std::make_unique<T>());
    }
    // Keeps the first min(old, n) elements where they are; new ones are default.
    void resize(int n) {
        if (n < 0) n = 0;
        while (size() > n) v_.pop_back();
        while (size() < n) v_.push_back(std::make_unique<T>());
    }
    void append(const T& e) { v_.push_back(std::make_unique<T>(e)); }
    void append(T&& e) { v_.push_back(std::make_unique<T>(std::move(e))); }
    void remove_at(long long i) { v_.erase(v_.begin() + platform_detail::checked_index(size(), i)); }
    // Inserts at position i (0..size); no existing element moves in memory.
    T& insert_at(int i, T e) {
        if (i < 0 || i > size()) platform_fatal_bounds(size(), i);
        return **v_.insert(v_.begin() + i, std::make_unique<T>(std::move(e)));
    }

private:
    void copy_from(const StableList& o) {
        std::vector<std::unique_ptr<T>> n;
        n.reserve(o.v_.size());
        for (const auto& p : o.v_) n.push_back(std::make_unique<T>(*p));
        v_ = std::move(n);
    }
    std::vector<std::unique_ptr<T>> v_;
};

template <class L>
int list_size(const L& l) {
    return l.size();
}
template <class L>
void list_reset_size(L& l, int n) {
    l.reset_size(n);
}
template <class L>
void list_resize(L& l, int n) {
    l.resize(n);
}
template <class L, class E>
void list_append(L& l, E&& e) {
    l.append(std::forward<E>(e));
}
template <class L>
void list_remove_at(L& l, long long i) {
    l.remove_at(i);
}
