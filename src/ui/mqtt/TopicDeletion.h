#pragma once

#include "core/app/AppContext.h"

namespace lumicor {

// "Delete Row" on the stored topics of one owner (a broker user or a bridge): a row that is not
// one of the owner's stored topics is refused with noTopicEntry; otherwise questionEntry is
// asked. True when the topic is to be deleted.
bool confirmTopicDeletion(AppContext& context, bool ownerValid, int row, int storedTopics, int noTopicEntry,
                          int questionEntry);

}  // namespace lumicor
