#pragma once

#include <QString>
#include <vector>

namespace lumicor {

// Error_In_Topic_Template: keywords are written between two "$", so an odd count of "$" is an
// error. Keywords are not compared with any list.
bool errorInTopicTemplate(const QString& text);

struct TemplateKeyword {
    QString keyword;        // "$VALUE$"
    int descriptionEntry;   // catalogue entry of its description
};

// The keywords the gateway model understands in a payload template (topicTemplate 1), for a
// publish (pubSub 0) or subscribe (pubSub 1) rule. A topic (topicTemplate 0) has none.
std::vector<TemplateKeyword> templateKeywords(int productVariant, int topicTemplate, int pubSub);

}  // namespace lumicor
