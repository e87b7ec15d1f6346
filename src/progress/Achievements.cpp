/*
 * Reads the table of achievements, notes which ones a found word completes, and works out how far
 * along each is. An achievement covers a run of table rows, its extent: one row per word for those
 * that ask for specific words, else a single row. Won flags are kept per row in the player's
 * progress, and an achievement is complete when all rows of its extent are won. The table has to
 * be loaded first, as the extents come from it.
 */
#include "progress/Achievements.h"

#include "progress/PlayerProgress.h"
#include "progress/TableRows.h"
#include "support/Data.h"
#include "support/TextHandler.h"

namespace qorn {
namespace {

using enum AchievementType;

// KindIn has only the position of a name to go by, so the order must follow AchievementType.
constexpr std::string_view kindNames[] = {"INVALIDTYPE", "FINDSPECIFICWORDS", "FINDXWORDS", "COMPLETEXSECTIONS",
                                          "FINDXSECRET"};

// Nothing for the kinds that count nothing.
std::optional<int> CountSoFar(AchievementType type)
{
    switch (type) {
    case FINDXWORDS: return Player().GetNumberOfWordsFound();
    case COMPLETEXSECTIONS: return Player().GetNumberOfSectionsCompleted();
    case FINDXSECRET: return Player().GetNumberOfSecretWordsFound();
    default: return std::nullopt;
    }
}

ProgressPopup PopupFor(const AchievementData& achievement)
{
    switch (achievement.type) {
    case FINDXWORDS: return ProgressPopup::ACHIEVEMENT_X_WORDS_FOUND;
    case COMPLETEXSECTIONS: return ProgressPopup::ACHIEVEMENT_X_SECTIONS_FOUND;
    case FINDXSECRET: return ProgressPopup::ACHIEVEMENT_X_SECRETS_FOUND;
    default:
        // An achievement for several specific words has a popup of its own; with a num of 1 or
        // less the one for a single word is used.
        return achievement.num > 1 ? ProgressPopup::ACHIEVEMENT_SPECIFIC_WORDS_FOUND
                                   : ProgressPopup::ACHIEVEMENT_SPECIFIC_WORD_FOUND;
    }
}

int PerCent(int part, int whole)
{
    // Rounds down, so 2 of 3 gives 66, and 100 appears only when the goal is reached. Going past
    // the goal stays at 100, and a goal of 0 gives 0 and avoids a division by zero.
    return whole > 0 ? std::min(part * 100 / whole, 100) : 0;
}

} // namespace

void Achievements::setupAchievements()
{
    Data::LoadTable("QORN_Achievements", [this](std::string_view table) { return Load(table); });
}

bool Achievements::Load(std::string_view table)
{
    const std::vector<TableRow> rows = ReadRows(table, achievements.size(), 6);
    // Filled apart from the live table, so a refused table leaves the earlier achievements and
    // extents untouched. The transform does not check bounds: there must be no more rows than
    // `read` has places.
    decltype(achievements) read;
    std::ranges::transform(rows, read.begin(), [](const TableRow& cells) {
        return AchievementData{
            .type = KindIn<AchievementType>(cells[0], kindNames),
            .title = std::string(cells[1]),
            .task1 = std::string(cells[2]),
            .task2 = std::string(cells[3]),
            .word = std::string(cells[4]),
            .num = NumberIn(cells[5]),
        };
    });

    decltype(extents) found;
    // If the first achievement asks for 3 words and the next counts words, the extents are {0, 3}
    // and {3, 1}. A table that runs out of rows before each achievement has its extent is refused.
    int next = 0;
    for (Extent& extent : found) {
        if (next >= std::ssize(rows))
            return false;
        // At least one row is taken even when num is 0, so the walk moves on each time.
        extent = {next, read[next].type == FINDSPECIFICWORDS ? std::max(read[next].num, 1) : 1};
        next += extent.rows;
    }
    // Catches a last achievement that claims more rows than are left: starting at row 9 of 10 with
    // a num of 3, it would end at 12.
    if (next > std::ssize(rows))
        return false;

    achievements = std::move(read);
    extents = found;
    return true;
}

void Achievements::seeIfAchievement(std::string_view word)
{
    whichAchievement = 0;
    for (const Extent extent : extents) {
        // MarkRows must run first, so that RowsWon counts the new rows. It is false when nothing
        // new was won, which keeps a completed achievement from being announced again.
        if (MarkRows(extent, word) && RowsWon(extent) == extent.rows) {
            whichAchievement = extent.first;
            Player().onPopupWanted(PopupFor(achievements[extent.first]));
        }
    }
}

// True when a row was newly won.
bool Achievements::MarkRows(Extent extent, std::string_view word)
{
    const AchievementData& head = achievements[extent.first];
    const std::optional<int> soFar = CountSoFar(head.type);
    bool marked = false;
    for (int row = extent.first; row < extent.first + extent.rows; ++row) {
        // An empty optional compares as less than any number, so a kind that counts nothing is not
        // met here. Specific words must equal the message text exactly.
        const bool met = head.type == FINDSPECIFICWORDS ? Message(achievements[row].word) == word : soFar >= head.num;
        if (met && !Player().GetAchievementWon(row)) {
            Player().SetAchievementWon(row);
            marked = true;
        }
    }
    return marked;
}

const std::array<int, Achievements::count>& Achievements::getAchievementPerCent()
{
    for (int index = 0; index < count; ++index) {
        const AchievementData& head = At(index);
        // For specific words the progress is the share of rows won; for the rest it is the count
        // so far against num. The result is a reference to a member, so the next call overwrites
        // it.
        achievementPerCent[index] = head.type == FINDSPECIFICWORDS
                                        ? PerCent(RowsWon(extents[index]), extents[index].rows)
                                        : PerCent(CountSoFar(head.type).value_or(0), head.num);
    }
    return achievementPerCent;
}

int Achievements::IndexOfRow(int row) const
{
    // Walks back from the last achievement to the one whose extent starts at or before the row.
    // With extents {0, 3} and {3, 1}, row 2 belongs to index 0 and row 3 to index 1.
    int index = count - 1;
    while (index > 0 && extents[index].first > row)
        --index;
    return index;
}

int Achievements::RowsWon(Extent extent)
{
    int won = 0;
    for (int row = extent.first; row < extent.first + extent.rows; ++row)
        won += Player().GetAchievementWon(row);
    return won;
}

} // namespace qorn
