/*
 * Shows an error box and returns false when the owner is invalid or the row lies outside
 * 1..storedTopics; otherwise returns the user's answer to the confirmation.
 */
#include "ui/mqtt/TopicDeletion.h"

namespace lumicor {

bool confirmTopicDeletion(AppContext& context, bool ownerValid, int row, int storedTopics, int noTopicEntry,
                          int questionEntry)
{
    if (!ownerValid || row < 1 || row > storedTopics) {
        context.boxes().error(context.text(noTopicEntry));
        return false;
    }
    return context.boxes().confirm(context.text(questionEntry));
}

}  // namespace lumicor
