/*
 * Tests the template helpers: the check that the '$' signs of a template come in pairs, and the
 * keyword lists offered for a given variant, template kind and direction.
 */
#include "core/mqtt/TopicTemplate.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace lumicor {
namespace {

// Keeps only the keyword texts, so a list can be compared in order.
QStringList keywords(int variant, int topicTemplate, int pubSub)
{
    QStringList result;
    for (const TemplateKeyword& keyword : templateKeywords(variant, topicTemplate, pubSub))
        result << keyword.keyword;
    return result;
}

TEST(TopicTemplate, DollarCountMustBeEven)
{
    EXPECT_FALSE(errorInTopicTemplate(QString()));
    EXPECT_FALSE(errorInTopicTemplate(QStringLiteral("{\"v\":$VALUE$}")));
    EXPECT_FALSE(errorInTopicTemplate(QStringLiteral("$VALUE$$TIME$")));
    // Three '$' signs: the last keyword is left open.
    EXPECT_TRUE(errorInTopicTemplate(QStringLiteral("$VALUE$$TIME")));
    EXPECT_TRUE(errorInTopicTemplate(QStringLiteral("$VALUE")));
}

TEST(TopicTemplate, KeywordsByVariantAndDirection)
{
    // Variant 9 offers no keywords for this direction even though its templates are still checked.
    EXPECT_TRUE(keywords(9, 1, 0).isEmpty());
    EXPECT_EQ(keywords(3, 1, 1), QStringList{"$VALUE$"});
    EXPECT_EQ(keywords(3, 1, 0), (QStringList{"$VALUE$", "$DESC$", "$TIME$"}));
    EXPECT_EQ(keywords(0, 1, 1), (QStringList{"$TIME$", "$DESC$"}));
    EXPECT_EQ(keywords(11, 1, 0).size(), 15);
    EXPECT_TRUE(keywords(3, 0, 0).isEmpty()) << "a topic has no keyword list";
    // Besides its text, each keyword carries the catalogue entry that describes it.
    EXPECT_EQ(templateKeywords(24, 1, 0).front().descriptionEntry, 1744);
}

}  // namespace
}  // namespace lumicor
