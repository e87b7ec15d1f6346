// The order in which networks are asked for one kind of advert. Groups are walked from the highest priority down,
// and within a group the networks take turns. Asking never changes the order: only UsedSource does.
#pragma once

#include <string_view>
#include <vector>

namespace qorn::Common {

enum class AdSource {
    None,
    AdColony,
    AdMob,
    Amazon,
    AppLovin,
    AppLovinMAX,
    Chartboost,
    Facebook,
    InMobi,
    IronSource,
    Tapjoy,
    Velmora,
    Vungle,
};

std::string_view NameOf(AdSource source);

struct SourcePriority {
    AdSource source = AdSource::None;
    int priority = 1;

    void Fields(auto& field)
    {
        field("source", source);
        field("priority", priority);
    }
};

// The networks of one priority.
struct PriorityList {
    int priority = 0;
    std::vector<AdSource> sourceList;
    std::size_t currentIndex = 0; // whose turn it is

    bool HasSource(AdSource source) const;

    // Passes the turn on. None when the group is empty.
    AdSource GetNextSource();

    void Fields(auto& field)
    {
        field("priority", priority);
        field("sourceList", sourceList);
        field("currentIndex", currentIndex);
    }
};

class WaterfallBase {
public:
    void AddSource(AdSource source, int priority) { sources.push_back({source, priority}); }
    int NumSources() const { return static_cast<int>(sources.size()); }

    // Builds the groups, once all sources are added. Of equals, the one added first leads.
    void Init();

    // Refills the list and gives its length.
    int GetOrderedSources(std::vector<AdSource>& list) const;

    // Sends the source to the back of its group.
    void UsedSource(AdSource source);

    void Fields(auto& field)
    {
        field("priorityLists", priorityLists);
        field("sources", sources);
    }

private:
    std::vector<PriorityList> priorityLists;
    std::vector<SourcePriority> sources;
};

using BannerWaterfall = WaterfallBase;

class Waterfall : public WaterfallBase {
public:
    // The first source that `canShowFunc(id, source)` accepts, or None.
    AdSource GetBestSourceAvailable(int id, auto canShowFunc, bool used)
    {
        GetOrderedSources(orderedSources);
        for (const AdSource source : orderedSources) {
            if (!canShowFunc(id, source))
                continue;
            if (used)
                UsedSource(source);
            return source;
        }
        return AdSource::None;
    }

private:
    std::vector<AdSource> orderedSources;
};

} // namespace qorn::Common
