/*
 * Sorts the added networks into groups of equal priority and answers in what order to ask them.
 * Init builds the groups; after that GetOrderedSources reads each group from its current index,
 * and UsedSource moves that index on. The index is the only state that changes between requests.
 */
#include "ads/waterfall/Waterfall.h"

#include <algorithm>
#include <array>

namespace qorn::Common {

std::string_view NameOf(AdSource source)
{
    // Listed in the enum's order and picked by its number: Amazon is 3. A network added to one
    // must be added to the other at the same place.
    static constexpr std::array names{"None",        "AdColony",   "AdMob",    "Amazon", "AppLovin",
                                      "AppLovinMAX", "Chartboost", "Facebook", "InMobi", "IronSource",
                                      "Tapjoy",      "Velmora",    "Vungle"};
    return names.at(static_cast<std::size_t>(source));
}

bool PriorityList::HasSource(AdSource source) const
{
    return std::ranges::find(sourceList, source) != sourceList.end();
}

AdSource PriorityList::GetNextSource()
{
    if (sourceList.empty())
        return AdSource::None;
    const AdSource next = sourceList[currentIndex];
    currentIndex = (currentIndex + 1) % sourceList.size();
    return next;
}

void WaterfallBase::Init()
{
    // Equal priorities must be neighbours, because the loop below compares only with the last
    // group.
    std::ranges::stable_sort(sources, std::greater{}, &SourcePriority::priority);
    std::erase_if(sources, [](const SourcePriority& record) { return record.priority <= 0; });
    for (const auto& [source, priority] : sources) {
        if (priorityLists.empty() || priorityLists.back().priority != priority)
            priorityLists.emplace_back().priority = priority;
        priorityLists.back().sourceList.push_back(source);
    }
}

int WaterfallBase::GetOrderedSources(std::vector<AdSource>& list) const
{
    list.clear();
    // Networks {A, B, C} with index 1 are given as B, C, A.
    for (const PriorityList& group : priorityLists)
        std::ranges::rotate_copy(group.sourceList, group.sourceList.begin() + group.currentIndex,
                                 std::back_inserter(list));
    return static_cast<int>(list.size());
}

void WaterfallBase::UsedSource(AdSource source)
{
    // The inner loop ends because HasSource has found the source. With {A, B, C} at index 0, using
    // B leaves index 2, so the next order is C, A, B.
    for (PriorityList& group : priorityLists)
        if (group.HasSource(source))
            while (group.GetNextSource() != source) {
            }
}

} // namespace qorn::Common
