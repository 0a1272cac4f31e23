#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace vl {

enum class Duplicates { Keep, Remove };

/// Takes one item from each list in turn until all are empty or `cutoff` items are merged. What it takes is
/// removed from the lists.
template <class T>
std::vector<T> mergeAll(std::vector<std::vector<T>>& lists, std::optional<size_t> cutoff = {},
                        Duplicates duplicates = Duplicates::Keep) {
    std::vector<T> merged;
    while (!std::ranges::all_of(lists, &std::vector<T>::empty)) {
        for (std::vector<T>& list : lists) {
            if (merged.size() == cutoff)
                return merged;
            if (list.empty())
                continue;
            if (duplicates == Duplicates::Keep || std::ranges::find(merged, list.front()) == merged.end())
                merged.push_back(std::move(list.front()));
            list.erase(list.begin());
        }
    }
    return merged;
}

/// Hands a list out page by page. There is no way back.
template <class T>
class list_pagination {
public:
    explicit list_pagination(std::vector<T> list, size_t items_per_page = 20)
        : list_(std::move(list)), perPage_(std::max<size_t>(items_per_page, 1)) {}

    size_t pages() const { return (list_.size() + perPage_ - 1) / perPage_; }
    size_t current_page() const { return currentPage_; }

    /// The items not handed out yet, a page of them at most. A page number only sets `current_page`.
    std::vector<T> next(std::optional<size_t> page = {}) {
        currentPage_ = page.value_or(currentPage_ + 1);
        const size_t first = used_;
        used_ = std::min(used_ + perPage_, list_.size());
        return std::vector<T>(list_.begin() + first, list_.begin() + used_);
    }

private:
    std::vector<T> list_;
    size_t perPage_;
    size_t used_ = 0;
    size_t currentPage_ = 0;
};

}  // namespace vl
